// The cloud save's package of a save folder of 200 records (about 5 MB): packing it against a
// bare read of the same files, and restoring it (written into a new folder and swapped in)
// against a bare write of the same files with the same syncs; the ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/ScratchSave.h"
#include "core/MainGame.h"
#include "data/UploadData.h"
#include "data/save/GameDataBase.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/objects/Runtime.h"

namespace {

constexpr int kRecords = 200;
constexpr std::size_t kRecordBytes = 25'600;

struct SaveFolder {
  engine::Runtime runtime;
  bench::ScratchSave save;
  SaveFolder() {
    std::mt19937 random(7);
    for (int i = 0; i < kRecords; ++i) {
      std::string bytes(kRecordBytes, '\0');
      for (char& c : bytes) c = static_cast<char>(random());
      // A quarter in the permanent folder, the rest in the clearable one, as a save holds them.
      const std::string path =
          (i % 4 == 0 ? varnos::GameDataBase::dontClearChacePath()
                      : varnos::GameDataBase::clearChacePath()) +
          varnos::GameDataBase::GetHashKey("record" + std::to_string(i), true) + ".data";
      engine::File::CreateDirectories(std::filesystem::path(path).parent_path());
      if (!engine::File::WriteAtomic(path, bytes)) std::abort();
      paths.push_back(path);
      contents.push_back(std::move(bytes));
    }
    package = *varnos::UploadData::PackageData();
  }
  std::vector<std::string> paths;
  std::vector<std::string> contents;
  std::string package;
};

SaveFolder& TheFolder() {
  static SaveFolder folder;
  return folder;
}

void BM_BareRead(benchmark::State& state) {
  SaveFolder& s = TheFolder();
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const std::string& path : s.paths) bytes += engine::File::ReadAll(path)->size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.package.size()));
}

void BM_PackageData(benchmark::State& state) {
  SaveFolder& s = TheFolder();
  for (auto _ : state) {
    auto package = varnos::UploadData::PackageData();
    if (!package || package->size() != s.package.size()) state.SkipWithError("packing failed");
  }
  state.counters["bytes"] = static_cast<double>(s.package.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.package.size()));
}

// The baseline of a restore: the same files written (each synced, as the restore writes them)
// into a new folder, which then replaces the old one.
void BM_BareWrite(benchmark::State& state) {
  SaveFolder& s = TheFolder();
  const std::string scratch = s.save.folder + "/bare";
  for (auto _ : state) {
    engine::File::CreateDirectories(scratch + "/Data");
    for (std::size_t i = 0; i < s.contents.size(); ++i)
      if (!engine::File::WriteAtomic(scratch + "/Data/" + std::to_string(i) + ".data",
                                     s.contents[i]))
        state.SkipWithError("write failed");
    engine::File::RemoveTree(scratch);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.package.size()));
}

void BM_UnpackageData(benchmark::State& state) {
  SaveFolder& s = TheFolder();
  for (auto _ : state) {
    if (!varnos::UploadData::UnpackageData(s.package)) state.SkipWithError("restore failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.package.size()));
}

BENCHMARK(BM_BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackageData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackageData)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(
      {{"BM_PackageData", "BM_BareRead"}, {"BM_UnpackageData", "BM_BareWrite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
