// The configuration load: a generated configuration of all 72 tables (the sample tables' rows
// repeated under new keys up to about 20 MB of JSON) loaded through LoaderManager from its
// packaged bundle, against parsing the same JSON texts with nlohmann-json alone in the same run
// ("vs_bare_parse" is the loader's time over the bare parse's). Also the lookups by key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/base/Debuger.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/LoaderManager.h"
#include "data/assets/VersionNumInfo.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TableReader.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/Md5.h"
#include "platform/io/BundleWriter.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kTargetBytes = 22'000'000;
constexpr std::int32_t kIdStride = 10'000;  // above every sample id

// Each table's key member and whether it is a text, from the table declarations.
struct KeyMember {
  std::string name;
  bool text = false;
};
std::map<std::string, KeyMember> KeyMembers() {
  std::map<std::string, KeyMember> keys;
  varnos::ForEachTable(varnos::ConfigBundleTables{}, [&keys]<class Table>() {
    using Row = typename Table::RowType;
    const auto& schema = varnos::TableReader::Schema::Of<Row>();
    const int index = varnos::TableReader::IndexOf(Table::kKey);
    using Key = std::decay_t<decltype(std::declval<Row&>().*Table::kKey)>;
    keys[std::string(Table::kTableName)] = {schema.name(static_cast<std::size_t>(index)),
                                            std::is_same_v<Key, std::string>};
  });
  return keys;
}

// The 72 table texts: each sample table's rows repeated, every copy under keys of its own.
std::map<std::string, std::string> Generate() {
  namespace fs = std::filesystem;
  const std::map<std::string, KeyMember> keys = KeyMembers();
  const fs::path folder = fs::path(VARNOS_SOURCE_DIR) / "content/bundles/config/configpackage";
  std::map<std::string, nlohmann::json> samples;
  std::size_t sampleBytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    auto text = engine::File::ReadAll(entry.path());
    if (!text) continue;
    sampleBytes += text->size();
    samples[entry.path().stem().string()] = nlohmann::json::parse(*text)["itemList"];
  }
  const int copies = static_cast<int>(kTargetBytes / (sampleBytes ? sampleBytes : 1)) + 1;
  std::map<std::string, std::string> texts;
  for (auto& [name, rows] : samples) {
    std::string out = "{\"itemList\": [\n";
    bool first = true;
    auto found = keys.find(name);
    const KeyMember key = found == keys.end() ? KeyMember{} : found->second;
    for (int k = 0; k < copies; ++k) {
      for (nlohmann::json row : rows) {
        if (!key.name.empty() && row.contains(key.name)) {
          nlohmann::json& value = row[key.name];
          if (key.text && k > 0) {
            value = value.get<std::string>() + "_" + std::to_string(k);
          } else if (!key.text && value.is_number_integer()) {
            value = k * kIdStride + value.get<std::int32_t>();
          }
        }
        out += first ? "  " : ",\n  ";
        out += row.dump();
        first = false;
      }
    }
    out += "\n]}\n";
    texts[name] = std::move(out);
  }
  return texts;
}

// A packaged assets folder holding the generated configuration bundle and an empty first
// tile-map group, and a runtime with an asset loader and the configuration loader.
struct Fixture {
  Fixture() {
    texts = Generate();
    for (const auto& [name, text] : texts) bytes += text.size();
    root = std::filesystem::temp_directory_path() / ("varnos-bench-" + std::to_string(::getpid()));
    engine::Application::SetPackagedAssetsPath(root.string());
    engine::Application::SetPersistentDataPath((root / "data").string());
    engine::Log::SetStderr(false);
    varnos::Debuger::SetDebugerMask(0);

    engine::BundleWriter config;
    for (const auto& [name, text] : texts) config.Add(name + ".json", text);
    engine::BundleWriter group;
    group.Add("TileMapGroupTable.json", R"({"itemList": []})");
    rt = std::make_unique<engine::Runtime>(clock);
    auto* go = engine::GameObject::Create("root");
    assets = go->AddComponent<varnos::AssetLoader>();
    for (auto [path, writer] : {std::pair{"config/configpackage.bundle", &config},
                                std::pair{"tilemap/tilemapgroup0.bundle", &group}}) {
      std::string zip = writer->Write().value();
      engine::File::CreateDirectories((root / path).parent_path());
      engine::File::WriteAtomic(root / path, zip);
      auto info = std::make_shared<varnos::VersionNumInfo>();
      info->shortUrl = path;
      info->md5 = engine::Md5::HexOf(zip);
      info->islocal = true;
      assets->assetBundleVersions.Set(path, info);
      bundleBytes += zip.size();
    }
    loader = go->AddComponent<varnos::LoaderManager>();
  }
  ~Fixture() {
    rt.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  void Load() {
    loader->StartLoadConfig();
    while (loader->configResult == varnos::AssetLoader::EResult::Unknown) {
      clock->Advance(1.0 / 60);
      rt->Frame();
    }
    if (!loader->configComplete) std::abort();
  }

  std::map<std::string, std::string> texts;
  std::size_t bytes = 0;
  std::size_t bundleBytes = 0;
  std::filesystem::path root;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> rt;
  varnos::AssetLoader* assets = nullptr;
  varnos::LoaderManager* loader = nullptr;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// The bare parse's mean time per load over all its runs so far (repetitions included).
double gBareParseTotal = 0;
std::int64_t gBareParseRuns = 0;

void SetBytes(benchmark::State& state, const Fixture& f) {
  state.SetBytesProcessed(static_cast<std::int64_t>(f.bytes) * state.iterations());
  state.counters["json_MB"] = static_cast<double>(f.bytes) / 1e6;
}

// The baseline: each table text parsed into a JSON tree (and freed) by nlohmann-json alone.
void BM_BareParse(benchmark::State& state) {
  Fixture& f = Shared();
  double total = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    for (const auto& [name, text] : f.texts) {
      auto json = nlohmann::json::parse(text);
      benchmark::DoNotOptimize(json);
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    total += seconds;
    state.SetIterationTime(seconds);
  }
  gBareParseTotal += total;
  gBareParseRuns += state.iterations();
  SetBytes(state, f);
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

void Ratio(benchmark::State& state, double total) {
  if (gBareParseRuns > 0)
    state.counters["vs_bare_parse"] = total / static_cast<double>(state.iterations()) /
                                      (gBareParseTotal / static_cast<double>(gBareParseRuns));
}

// The same texts through the table reader into their row classes (no bundle, no filing).
void BM_TableReaderOnly(benchmark::State& state) {
  Fixture& f = Shared();
  double total = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    varnos::ForEachTable(varnos::ConfigBundleTables{}, [&]<class Table>() {
      auto table =
          varnos::TableReader::Read<Table>(f.texts.at(std::string(Table::kTableName)), "bench", -1);
      benchmark::DoNotOptimize(table);
    });
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    total += seconds;
    state.SetIterationTime(seconds);
  }
  Ratio(state, total);
  SetBytes(state, f);
}
BENCHMARK(BM_TableReaderOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The whole configuration load: bundle file read and opened, every table inflated, read,
// filed by key and initialised.
void BM_LoaderManagerLoad(benchmark::State& state) {
  Fixture& f = Shared();
  double total = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    f.Load();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    total += seconds;
    state.SetIterationTime(seconds);
  }
  Ratio(state, total);
  SetBytes(state, f);
  state.counters["bundle_MB"] = static_cast<double>(f.bundleBytes) / 1e6;
  auto mobs = f.loader->GetAllConfigData<varnos::MobData>();
  state.counters["mob_rows"] = mobs ? static_cast<double>(mobs->size()) : 0;
}
BENCHMARK(BM_LoaderManagerLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// Lookups of rows that are there, by random id, and of one that is not.
void BM_GetConfigDataById(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.loader->configComplete) f.Load();
  auto mobs = f.loader->GetAllConfigData<varnos::MobData>().value();
  std::vector<std::int32_t> ids;
  std::mt19937 rng(7);
  for (int i = 0; i < 4096; ++i) ids.push_back(mobs[rng() % mobs.size()]->id);
  std::size_t i = 0;
  for (auto _ : state) {
    auto row = f.loader->GetConfigData<varnos::MobData>(ids[i++ & 4095]);
    benchmark::DoNotOptimize(row);
  }
  state.counters["rows"] = static_cast<double>(mobs.size());
}
BENCHMARK(BM_GetConfigDataById);

void BM_GetConfigDataMissing(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.loader->configComplete) f.Load();
  for (auto _ : state) {
    auto row = f.loader->GetConfigData<varnos::MobData>(-1);
    benchmark::DoNotOptimize(row);
  }
}
BENCHMARK(BM_GetConfigDataMissing);

void BM_GetStringConfigData(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.loader->configComplete) f.Load();
  const std::vector<std::string> scenes{"Scene1", "Dungeon1_17", "Challenge1_200"};
  std::size_t i = 0;
  for (auto _ : state) {
    auto row = f.loader->GetStringConfigData<varnos::MapData>(scenes[i++ % scenes.size()]);
    benchmark::DoNotOptimize(row);
  }
}
BENCHMARK(BM_GetStringConfigData);

}  // namespace

BENCHMARK_MAIN();
