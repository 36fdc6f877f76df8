// The local save's commit of a large map record (encode, encrypt, write and sync, one atomic
// replacement) and its read back, against encoding, encrypting and writing the same record with
// one synced write of its own (File::WriteAtomic: the file and its folder synced), so that the
// ratio is the commit's own work. The commit of the scene and the map together (the autosave's
// two records, written in two phases) is measured beside the same two records written that
// way. Each commit prints its syncs and renames; the ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/FileCallCounter.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchSave.h"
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
  bench::ScratchSave save;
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

// The file calls made per iteration.
struct FileCalls {
  long long syncs = bench::Syncs(), renames = bench::Renames();
  void Report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["syncs"] = static_cast<double>(bench::Syncs() - syncs) / n;
    state.counters["renames"] = static_cast<double>(bench::Renames() - renames) / n;
  }
};

NFMsg::CurScene Scene() {
  NFMsg::CurScene scene;
  scene.set_hashindex(41);
  scene.set_scenename("Town1");
  for (int i = 0; i < 6; ++i) scene.add_partners()->set_id(1000 + i);
  return scene;
}

void BM_CommitMap(benchmark::State& state) {
  Store& s = TheStore();
  const FileCalls calls;
  for (auto _ : state) {
    varnos::GameDataBase::ProtobufSave("Town1", s.map, true);
    if (!varnos::GameDataBase::EndProtobuf()) state.SkipWithError("commit failed");
  }
  calls.Report(state);
  state.counters["bytes"] = static_cast<double>(FileBytes());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes()));
}

void BM_CommitSceneAndMap(benchmark::State& state) {
  Store& s = TheStore();
  const NFMsg::CurScene scene = Scene();
  const FileCalls calls;
  for (auto _ : state) {
    varnos::GameDataBase::ProtobufSave("SceneDataManager", scene, true);
    varnos::GameDataBase::ProtobufSave("Town1", s.map, true);
    if (!varnos::GameDataBase::EndProtobuf()) state.SkipWithError("commit failed");
  }
  calls.Report(state);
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

// Encode, encrypt and one synced write of a record's file of its own, in the same folder.
bool WriteRecord(const google::protobuf::Message& record, const std::string& path) {
  std::unique_ptr<google::protobuf::Message> copy(record.New());
  copy->CopyFrom(record);  // as the commit's queue holds it
  std::string bytes, error;
  if (!varnos::SaveRecord::Encode(*copy, bytes, error)) return false;
  return engine::File::WriteAtomic(path, engine::Des::Encrypt(bytes, varnos::MainGame::crypticKey(),
                                                              varnos::MainGame::crypticIV()));
}

// The baselines.
void BM_EncodeEncryptWrite(benchmark::State& state) {
  Store& s = TheStore();
  const std::string path = s.save.folder + "/plain-map.data";
  const FileCalls calls;
  for (auto _ : state)
    if (!WriteRecord(s.map, path)) state.SkipWithError("write failed");
  calls.Report(state);
}

void BM_EncodeEncryptWriteSceneAndMap(benchmark::State& state) {
  Store& s = TheStore();
  const NFMsg::CurScene scene = Scene();
  const FileCalls calls;
  for (auto _ : state) {
    if (!WriteRecord(scene, s.save.folder + "/plain-scene.data") ||
        !WriteRecord(s.map, s.save.folder + "/plain-map.data"))
      state.SkipWithError("write failed");
  }
  calls.Report(state);
}

BENCHMARK(BM_EncodeEncryptWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeEncryptWriteSceneAndMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitSceneAndMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeEncrypt)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Ratio>{
      {"BM_CommitMap", "BM_EncodeEncryptWrite"},
      {"BM_ReadMap", "BM_EncodeEncryptWrite"},
      {"BM_EncodeEncrypt", "BM_EncodeEncryptWrite"},
      {"BM_CommitSceneAndMap", "BM_EncodeEncryptWriteSceneAndMap"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
