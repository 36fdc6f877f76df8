// The local save's commit of a large map record (encode, encrypt, write and sync the temporary,
// the commit flag twice, rename) and its read back, against writing the same number of bytes
// with the same file work and syncs (a synced temporary, the flag twice, rename) in the same
// folder, so that the ratio is the encoding and encryption; the ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/SyncedCommit.h"
#include "core/MainGame.h"
#include "data/save/GameDataBase.h"
#include "data/save/SaveRecord.h"
#include "data/save/SaveRecords.pb.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Des.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/objects/Runtime.h"

namespace {

constexpr int kObjects = 5'000;

NFMsg::SaveTileMap BigMap() {
  NFMsg::SaveTileMap map;
  for (int i = 0; i < kObjects; ++i) {
    auto* o = map.add_objdata();
    o->set_nowid((3 << 28) | ((i % 120) << 14) | (i / 120));
    o->set_spriteid(i % 300);
    o->set_sceneobjtype(i % 21);
    o->set_relevanceid(10'000 + i);
    o->set_direction(i % 4);
    auto* d = map.add_objdynamic();
    d->set_nowid(o->nowid());
    d->set_oldid(o->nowid());
    d->set_intparam1(i % 7 == 0 ? -1 : 250);
    d->set_intparam2(i & 0x10);
    d->set_intparam3(i % 50);
    if (i % 10 == 0) d->add_buffs()->set_buffid(i);
    map.add_walkpoint(((i % 120) << 14) | (i / 120));
  }
  map.mutable_playerdyn()->set_intparam1(900);
  return map;
}

struct Store {
  // The save store's queue, folders and owner belong to a runtime.
  engine::Runtime runtime;
  Store() {
    engine::Log::SetStderr(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "varnos-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    engine::Application::SetPersistentDataPath(folder);
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    varnos::MainGame::SetEdsKey("5f0c2a9e-7b14-4d3e-a6c8-91e2d4b7f035");
    varnos::GameDataBase::saveOwner = [] { return varnos::GameDataBase::SaveOwner{7, 2}; };
  }
  ~Store() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
  NFMsg::SaveTileMap map = BigMap();
};

Store& TheStore() {
  static Store store;
  return store;
}

std::size_t FileBytes() {
  return static_cast<std::size_t>(
      std::filesystem::file_size(varnos::GameDataBase::clearChacePath() +
                                 varnos::GameDataBase::GetHashKey("Town1", true) + ".data"));
}

void BM_CommitMap(benchmark::State& state) {
  Store& s = TheStore();
  for (auto _ : state) {
    varnos::GameDataBase::ProtobufSave("Town1", s.map, true);
    if (!varnos::GameDataBase::EndProtobuf()) state.SkipWithError("commit failed");
  }
  state.counters["bytes"] = static_cast<double>(FileBytes());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes()));
}

void BM_ReadMap(benchmark::State& state) {
  Store& s = TheStore();
  varnos::GameDataBase::ProtobufSave("Town1", s.map, true);
  varnos::GameDataBase::EndProtobuf();
  for (auto _ : state) {
    int objects = 0;
    varnos::GameDataBase::PBDeSerialize<NFMsg::SaveTileMap>(
        "Town1", [&](NFMsg::SaveTileMap& m) { objects = m.objdata_size(); }, true);
    if (objects != kObjects) state.SkipWithError("read failed");
  }
  state.counters["bytes"] = static_cast<double>(FileBytes());
}

// The CPU part of a commit alone.
void BM_EncodeEncrypt(benchmark::State& state) {
  Store& s = TheStore();
  for (auto _ : state) {
    NFMsg::SaveTileMap copy = s.map;
    std::string bytes, error;
    varnos::SaveRecord::Encode(copy, bytes, error);
    benchmark::DoNotOptimize(
        engine::Des::Encrypt(bytes, varnos::MainGame::crypticKey(), varnos::MainGame::crypticIV()));
  }
}

// The baseline: the same number of bytes through the commit's file steps and syncs.
void BM_SyncedWrite(benchmark::State& state) {
  Store& s = TheStore();
  varnos::GameDataBase::ProtobufSave("Town1", s.map, true);
  varnos::GameDataBase::EndProtobuf();
  const std::vector<std::string> contents{std::string(FileBytes(), 'x')};
  for (auto _ : state) {
    if (!bench::SyncedCommit(s.folder, contents)) state.SkipWithError("write failed");
  }
  state.counters["bytes"] = static_cast<double>(contents[0].size());
}

BENCHMARK(BM_SyncedWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeEncrypt)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter({bench::RatioReporter::Ratio{"", "BM_SyncedWrite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
