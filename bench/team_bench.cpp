// The damage formula and the combat value of a formation of 5 partners with full attribute sets,
// each beside a plain loop over the same numbers; and one autosave tick (3 records built and
// committed) beside the same bytes through the same file steps and syncs, so that its ratio is the
// encoding and encryption. Ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/ScratchSave.h"
#include "bench/SyncedCommit.h"
#include "core/MainGame.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/save/GameDataBase.h"
#include "data/save/SaveRecords.pb.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/GameParamData.h"
#include "data/team/GameUtils.h"
#include "data/team/ITallyBook.h"
#include "data/team/TeamManager.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace {

using varnos::PropertyType;

// Table ids run from 1 to this number, and partner row i points at property row i.
constexpr int kPartners = 5;
// The saved map also gets this many walk points, one beside each object.
constexpr int kMapObjects = 500;

// Every attribute of the property table set, as a full partner row would have it.
std::vector<PropertyType> AllTypes() {
  std::vector<PropertyType> types;
  for (const auto& m : engine::EnumInfoOf<PropertyType>().members())
    if (m.value != 0) types.push_back(static_cast<PropertyType>(m.value));
  return types;
}

// A fixed ledger that stands in for a fighter: a read is one array access, so the formula's own
// work dominates the timing. Slots nobody sets read as 0.
class Book : public varnos::ITallyBook {
 public:
  std::int32_t values[64] = {};
  std::int32_t GetProperty(PropertyType type) const override {
    // The mask keeps the index within 0 to 63 whatever the type; a type of 70 would read slot 6.
    // The writes in World are not masked, so the types set there must lie below 64 themselves.
    return values[static_cast<int>(type) & 63];
  }
};

// The state all the benchmarks share. The constructor fills the tables first, then the team that
// refers to them, then the save hooks. Those hooks are static and two of them capture this, so a
// World must not be moved or destroyed while a save can still run.
struct World {
  World() : clock(std::make_shared<engine::ManualClock>()), runtime(clock) {
    auto param = std::make_shared<varnos::GameParamData>();
    param->kParam = 50;
    param->qParam = 100;
    varnos::GameParamData::Instance = param;

    loader = engine::GameObject::Create("root")->AddComponent<varnos::LoaderManager>();
    auto properties = std::make_shared<varnos::PropertyTable>();
    auto partners = std::make_shared<varnos::PartnerTable>();
    for (int i = 1; i <= kPartners; ++i) {
      varnos::PropertyData row;
      row.id = i;
      properties->itemList.push_back(row);
      varnos::PartnerData partner;
      partner.id = i;
      partner.propertyID = i;
      partners->itemList.push_back(partner);
    }
    // Every field of the row: set through the table's reflection would need JSON; the row's
    // attribute set is what the partners read, so it is filled directly after Init.
    loader->LoadIntConfig<varnos::PropertyTable>(properties, &varnos::PropertyData::id,
                                                 varnos::LoaderManager::kInit);
    // The loop takes each row by reference, since a copy would lose the values. They differ by row
    // and by type: in row 2 a type of value 10 gets 100 + 10 * 2 = 120.
    for (auto& row : properties->itemList)
      for (PropertyType t : AllTypes())
        row.attributeSet.SetAttributeValue(static_cast<int>(t), 100 + static_cast<int>(t) * row.id);
    loader->LoadIntConfig<varnos::PartnerTable>(partners, &varnos::PartnerData::id,
                                                varnos::LoaderManager::kInit);
    // Weights count in ten-thousandths, as the baseline's division shows: a type of value 10
    // weighs 2510, about a quarter of its attribute.
    for (PropertyType t : AllTypes())
      (*varnos::GameUtils::combatValueParam)[t] = 2500 + static_cast<int>(t);

    registry = varnos::GameDataManager::NewManager();
    registry->InitGameData();
    team = varnos::TeamManager::Instance();
    // Partners get ids 101 to 105 over table rows 1 to 5, all with the same formation value; the
    // formation is updated once, after the last is added.
    for (int i = 1; i <= kPartners; ++i) {
      varnos::MsgPartner m;
      m.id = 100 + i;
      m.configID = i;
      m.level = 20;
      m.formation = 1;
      team->AddPartner(m);
    }
    team->UpdateFormation();

    // Ids stay unique while the other fields cycle, so the records are not all alike: object 499
    // has sprite 199, type 16 and direction 3.
    for (int i = 0; i < kMapObjects; ++i) {
      auto* o = map.add_objdata();
      o->set_nowid(i);
      o->set_spriteid(i % 300);
      o->set_sceneobjtype(i % 21);
      o->set_relevanceid(i);
      o->set_direction(i % 4);
      map.add_walkpoint(i);
    }
    varnos::GameDataManager::saveTileMap = [this] {
      varnos::GameDataBase::ProtobufSave("Town1", map, true);
    };
    varnos::GameDataManager::saveCurScene = [this] {
      // The index grows with each save, so no two scene records in a run hold the same content.
      scene.set_hashindex(scene.hashindex() + 1);
      scene.set_scenename("Town1");
      // The scene message is reused from save to save; without the clear each save would append
      // another five partners and the record would keep growing.
      scene.clear_partners();
      for (const auto& [id, partner] : team->partners())
        *scene.add_partners() = partner->GetNFMsg();
      varnos::GameDataBase::ProtobufSave("SceneDataManager", scene, true);
    };
    // This record is built anew on each save and captures nothing; its 600-character string makes
    // up most of its size.
    varnos::GameDataManager::saveCurPurchase = [] {
      NFMsg::Purchase purchase;
      auto* wait = purchase.add_waits();
      wait->set_transaction_id("GPA.1234-5678-9012-34567");
      wait->set_verifystr(std::string(600, 'r'));
      varnos::GameDataBase::ProtobufSave("IapManager", purchase,
                                         varnos::GameDataBase::purchaseCanClear);
    };
    registry->canSave = true;

    attacker.values[static_cast<int>(PropertyType::PhysicalAttack)] = 1000;
    attacker.values[static_cast<int>(PropertyType::PoJia)] = 2000;
    attacker.values[static_cast<int>(PropertyType::Critical)] = 3000;
    attacker.values[static_cast<int>(PropertyType::CriticalDamage)] = 5000;
    defender.values[static_cast<int>(PropertyType::PhysicalDefense)] = 500;
    defender.values[static_cast<int>(PropertyType::KangBao)] = 1000;
    // A fixed seed gives every run of the program the same sequence of draws.
    engine::Random::InitState(5);
  }

  // Paths of the three files the hooks above write. Names and folders must match those hooks, or
  // BM_SyncedWrite asks for the size of a file that isn't there and file_size throws.
  std::vector<std::string> RecordFiles() const {
    std::vector<std::string> paths;
    for (const char* name : {"Town1", "SceneDataManager"})
      paths.push_back(varnos::GameDataBase::clearChacePath() +
                      varnos::GameDataBase::GetHashKey(name, true) + ".data");
    paths.push_back(varnos::GameDataBase::GetPath(varnos::GameDataBase::purchaseCanClear) +
                    varnos::GameDataBase::GetHashKey("IapManager", true) + ".data");
    return paths;
  }

  // Must stay declared before runtime, whose initialiser reads it. No benchmark here advances it.
  std::shared_ptr<engine::ManualClock> clock;
  engine::Runtime runtime;
  // As a member it exists before the constructor's body runs, and so before any save.
  bench::ScratchSave save{"varnos-team"};
  varnos::LoaderManager* loader = nullptr;
  varnos::GameDataManager* registry = nullptr;
  varnos::TeamManager* team = nullptr;
  NFMsg::SaveTileMap map;
  NFMsg::CurScene scene;
  Book attacker;
  Book defender;
};

// Built on the first call and kept until the program exits. Each benchmark calls it ahead of its
// timed loop, so the set-up is never measured.
World& TheWorld() {
  static World world;
  return world;
}

void BM_DamageCalculate(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state)
    benchmark::DoNotOptimize(varnos::GameUtils::DamageCalculate(
        10, varnos::PropertyAtkType::Physical, w.attacker, w.defender, 100, 0));
}

// Baseline of the formula: the same seven ledger reads and one random draw, summed.
void BM_LedgerReads(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) {
    std::int32_t sum = engine::Random::Range(0, 10000);
    // PhysicalAttack stands twice on purpose, to make seven reads. With the values set in World
    // they add 13500 to the draw.
    for (PropertyType t :
         {PropertyType::Critical, PropertyType::KangBao, PropertyType::PhysicalAttack,
          PropertyType::PhysicalDefense, PropertyType::PoJia, PropertyType::CriticalDamage,
          PropertyType::PhysicalAttack})
      sum += (t == PropertyType::KangBao || t == PropertyType::PhysicalDefense ? w.defender
                                                                               : w.attacker)
                 .GetProperty(t);
    benchmark::DoNotOptimize(sum);
  }
}

void BM_FormationCombatValue(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) benchmark::DoNotOptimize(w.team->GetTeamCombatValue());
}

// Baseline of the combat value: the same weights times the same numbers from plain arrays.
void BM_PlainWeightedSum(benchmark::State& state) {
  World& w = TheWorld();
  // Weights and values are both collected in the iteration order of combatValueParam, so index i
  // means the same type in each. The copying is done before timing starts.
  std::vector<std::int32_t> weights;
  for (auto [type, weight] : *varnos::GameUtils::combatValueParam) weights.push_back(weight);
  std::vector<std::vector<std::int32_t>> values;
  for (const auto& p : w.team->GetFormationPartner(false)) {
    std::vector<std::int32_t> v;
    for (auto [type, weight] : *varnos::GameUtils::combatValueParam)
      v.push_back(p->GetProperty(type));
    values.push_back(v);
  }
  for (auto _ : state) {
    std::int32_t sum = 0;
    // Each product is divided on its own and truncated before it is added: 2510 * 120 / 10000
    // gives 30, not 30.12.
    for (const auto& v : values)
      for (std::size_t i = 0; i < weights.size(); ++i) sum += weights[i] * v[i] / 10000;
    benchmark::DoNotOptimize(sum);
  }
}

void BM_AutosaveTick(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) {
    // The request and the tick together make one autosave. A flag still set after the tick means
    // nothing was committed, and the benchmark then reports an error instead of a time.
    w.registry->TrySaveData();
    w.registry->Tick();
    if (w.registry->mbTrySave) state.SkipWithError("save refused");
  }
}

// Baseline of the tick: the same three files' bytes through the commit's file steps and syncs.
void BM_SyncedWrite(benchmark::State& state) {
  World& w = TheWorld();
  // One real save first, so that the files exist and their encoded sizes can be read. Only the
  // sizes are taken over; the contents are filler.
  w.registry->SaveData();
  std::vector<std::string> contents;
  for (const std::string& path : w.RecordFiles())
    contents.emplace_back(std::filesystem::file_size(path), 'x');
  std::size_t total = 0;
  for (const auto& c : contents) total += c.size();
  for (auto _ : state) {
    if (!bench::SyncedCommit(w.save.folder, contents)) state.SkipWithError("write failed");
  }
  // The bytes of one iteration, all three files together, not a rate.
  state.counters["bytes"] = static_cast<double>(total);
}

BENCHMARK(BM_LedgerReads);
BENCHMARK(BM_DamageCalculate);
BENCHMARK(BM_PlainWeightedSum);
BENCHMARK(BM_FormationCombatValue);
BENCHMARK(BM_SyncedWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutosaveTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Each pair names the measured benchmark first and its baseline second. The strings repeat the
  // names registered above, so a renamed function must be renamed here too.
  bench::RatioReporter reporter({{"BM_DamageCalculate", "BM_LedgerReads"},
                                 {"BM_FormationCombatValue", "BM_PlainWeightedSum"},
                                 {"BM_AutosaveTick", "BM_SyncedWrite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
