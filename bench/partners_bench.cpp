// The partners feature: the property sets of a formation of 9 partners recomputed after one
// equipment change, beside a bare sum over the same rows; and the formation window's redraw with
// 30 partners, beside setting the same labels and sprites directly, with the allocations of each
// redraw. Ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "core/MainGame.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/MsgEquip.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/ItemsFeature.h"
#include "features/partners/FormationWindow.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "ui/window/UIManager.h"

namespace {

using varnos::PropertyType;

// The first nine of the 31 partners added below, the main character among them, form the
// formation.
constexpr int kFormation = 9;
constexpr int kPartners = 30;
constexpr int kLevel = 20;
constexpr int kWeapon = 1001;
constexpr std::int64_t kPiece = 9000;

// Takes the types from the enum's own member list, so a new property joins both the setup and the
// baseline sum without a change here. The member with value 0 is left out.
std::vector<PropertyType> AllTypes() {
  std::vector<PropertyType> types;
  for (const auto& m : engine::EnumInfoOf<PropertyType>().members())
    if (m.value != 0) types.push_back(static_cast<PropertyType>(m.value));
  return types;
}

// Wraps the rows in a table and registers it with the loader, keyed by id. Row types that have an
// Init take the overload with kInit. Row comes from the table's RowType and not from the argument,
// which is why a call can pass a braced list such as {model}.
template <class Table, class Row = typename Table::RowType>
void File(varnos::LoaderManager& loader, std::vector<Row> rows) {
  auto table = std::make_shared<Table>();
  table->itemList = std::move(rows);
  if constexpr (varnos::RowWithInit<Row>)
    loader.LoadIntConfig<Table>(table, &Row::id, varnos::LoaderManager::kInit);
  else
    loader.LoadIntConfig<Table>(table, &Row::id);
}

// Partners of rows 2 to 31 (row 1 is the main character) with base, growth and book rows whose
// every attribute is set, a weapon with five properties worn by the first, and the formation
// window over the packed templates.
struct World {
  // The clock member is declared ahead of the runtime, so it is already built when the runtime's
  // constructor receives it. The steps in the body depend on order too: the tables are filed
  // before the managers are created, and the managers exist before partners and equipment are
  // added.
  World() : clock(std::make_shared<engine::ManualClock>()), runtime(clock) {
    engine::Log::SetStderr(false);
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    auto param = std::make_shared<varnos::GameParamData>();
    param->hirePartnerCost = 10;
    varnos::GameParamData::Instance = param;
    engine::GameObject* root = engine::GameObject::Create("MainGame");
    root->AddComponent<varnos::MainGame>();
    runtime.SetRootObject(root);
    loader = root->AddComponent<varnos::LoaderManager>();

    // Row 1 serves as base, row 2 as growth and row 3 as the book. With the fill below, the type
    // of value 4 gets 104, 108 and 112 in them.
    auto properties = std::make_shared<varnos::PropertyTable>();
    for (int id : {1, 2, 3}) {
      varnos::PropertyData row;
      row.id = id;
      properties->itemList.push_back(row);
    }
    loader->LoadIntConfig<varnos::PropertyTable>(properties, &varnos::PropertyData::id,
                                                 varnos::LoaderManager::kInit);
    // The sets are what the partners read: filled after Init, every attribute.
    for (auto& row : properties->itemList)
      for (PropertyType t : AllTypes())
        row.attributeSet.SetAttributeValue(static_cast<int>(t), 100 + static_cast<int>(t) * row.id);
    std::vector<varnos::PartnerData> partners;
    // One row more than kPartners, as row 1 is the main character. The rows differ only in id, so
    // each partner draws on the same base and growth, which lets the baseline use one set of
    // arrays.
    for (int id = 1; id <= kPartners + 1; ++id) {
      varnos::PartnerData row;
      row.id = id;
      row.propertyID = 1;
      row.levelProperty = 2;
      row.modelID = 1;
      partners.push_back(row);
    }
    File<varnos::PartnerTable>(*loader, partners);
    varnos::ModelData model;
    model.id = 1;
    // The same weaponType as the weapon row below, so that the model and the weapon match.
    model.weaponType = 1;
    File<varnos::ModelTable>(*loader, {model});
    std::vector<varnos::EquipExPropertyData> equipProperties;
    // Row i maps to the property of value i; the first number of each pair in the equipment text
    // below refers to these ids.
    for (int i = 1; i <= 5; ++i) {
      varnos::EquipExPropertyData row;
      row.id = i;
      row.attribute = static_cast<PropertyType>(i);
      equipProperties.push_back(row);
    }
    File<varnos::EquipExPropertyTable>(*loader, equipProperties);
    varnos::BagItemData weapon;
    weapon.id = kWeapon;
    weapon.itemType = static_cast<int>(varnos::ItemSubType::Weapon);
    weapon.weaponType = 1;
    File<varnos::BagItemTable>(*loader, {weapon});
    varnos::GameUtils::Init();

    varnos::ItemsFeature::Install();
    team = std::make_unique<varnos::TeamManager>();
    team->Init();
    bag = std::make_unique<varnos::BagManager>();
    bag->Init();
    // Runs from 0 to kPartners inclusive, giving 31 partners with ids 100 to 130 and config rows 1
    // to 31. Ids 100 to 108 are flagged as in the formation. The entry propBooks[3] = 2 stands for
    // the two books that the baseline adds as book[i] * 2.
    for (int i = 0; i <= kPartners; ++i) {
      varnos::MsgPartner m;
      m.id = 100 + i;
      m.configID = i + 1;
      m.level = kLevel;
      m.formation = i < kFormation ? 1 : 0;
      m.propBooks[3] = 2;
      team->AddPartner(m);
    }
    team->UpdateFormation();
    team->set_formation_count(kFormation);
    team->set_gold(100000);
    // The list 1,50;2,40;3,30;4,20;5,10 holds the weapon's five property values. The baseline
    // repeats them as 50, 40, 30, 20, 10, so the two have to be changed together.
    auto equip = varnos::MsgEquip::Parse(std::to_string(kPiece) + "*" + std::to_string(kWeapon) +
                                         "*101*0*10*10*1,50;2,40;3,30;4,20;5,10*0*0*1*0*0");
    // Stops at once in any build type, because without the piece the equipment benchmark would
    // have nothing to put on.
    if (!equip) std::abort();
    bag->AddEquip(*equip);
    piece = bag->FindEquip(kPiece);
    // Taken last, after the partners are added and UpdateFormation has run. The benchmark then
    // works on this stored list and does not pay for looking it up.
    formation = team->GetFormationPartner(false);
  }

  std::shared_ptr<engine::ManualClock> clock;
  engine::Runtime runtime;
  varnos::LoaderManager* loader = nullptr;
  std::unique_ptr<varnos::TeamManager> team;
  std::unique_ptr<varnos::BagManager> bag;
  std::shared_ptr<varnos::EquipItemInfo> piece;
  std::vector<std::shared_ptr<varnos::PartnerInfo>> formation;
};

// One world serves all the benchmarks here, so what one changes, such as the first partner's
// weapon, is what the next one finds.
World& TheWorld() {
  static World world;
  return world;
}

// One change: the first partner's weapon comes off or goes on; then the formation recomputes.
void BM_RecomputeNineAfterAnEquipmentChange(benchmark::State& state) {
  World& w = TheWorld();
  bool worn = true;
  for (auto _ : state) {
    // Odd iterations pass null and even ones pass the piece, so the time is an average over taking
    // the weapon off and putting it on.
    worn = !worn;
    w.formation.front()->SetEquip(varnos::ItemSubType::Weapon, worn ? w.piece : nullptr);
    // Starts at 1 because the front partner has its change through SetEquip; the other eight are
    // asked to recompute explicitly.
    for (std::size_t i = 1; i < w.formation.size(); ++i) w.formation[i]->UpdatePropertyChange();
    benchmark::DoNotOptimize(w.formation.back()->GetProperty(PropertyType::MaxHp));
  }
}

// Baseline: the same rows as plain arrays: base + growth x level / 100, two books and, for the
// first partner, the weapon's five values, every attribute summed for the 9 partners.
void BM_BareSumOfTheSameRows(benchmark::State& state) {
  World& w = TheWorld();
  const std::vector<PropertyType> types = AllTypes();
  // Flattens one property row into an array in the order of types, so that the same index means
  // the same attribute in base, growth and book. This lookup happens before the timed loop.
  auto values = [&](std::int32_t id) {
    std::vector<std::int32_t> v;
    auto row = w.loader->GetConfigData<varnos::PropertyData>(id);
    for (PropertyType t : types) v.push_back(row->attributeSet.GetAttributeValue(t));
    return v;
  };
  const std::vector<std::int32_t> base = values(1), growth = values(2), book = values(3);
  const std::vector<std::int32_t> weapon{50, 40, 30, 20, 10};
  std::vector<std::vector<std::int32_t>> sums(kFormation, std::vector<std::int32_t>(types.size()));
  bool worn = true;
  for (auto _ : state) {
    worn = !worn;
    // Each sum is written afresh, so nothing carries over between iterations. For the type of
    // value 4 it is 104 + 108 * 20 / 100 + 112 * 2 = 104 + 21 + 224 = 349, the division dropping
    // the fraction of 21.6.
    for (int p = 0; p < kFormation; ++p) {
      std::vector<std::int32_t>& s = sums[static_cast<std::size_t>(p)];
      for (std::size_t i = 0; i < types.size(); ++i)
        s[i] = base[i] + growth[i] * kLevel / 100 + book[i] * 2;
      if (p == 0 && worn)
        for (std::size_t i = 0; i < weapon.size(); ++i) s[i] += weapon[i];
    }
    benchmark::DoNotOptimize(sums.back().front());
  }
}

// Opens the window on the first call only and runs 30 frames so that it can settle before anything
// is measured. A null result is kept as well, so callers check for it and skip their benchmark.
varnos::FormationWindow* Window() {
  World& w = TheWorld();
  static varnos::FormationWindow* window = [&w] {
    auto* opened = varnos::UIManager::Instance()->OpenWindow<varnos::FormationWindow>();
    for (int i = 0; i < 30; ++i) w.runtime.Frame();
    return opened;
  }();
  return window;
}

void BM_FormationRedrawThirty(benchmark::State& state) {
  varnos::FormationWindow* window = Window();
  if (!window) {
    state.SkipWithError("no formation window");
    return;
  }
  long long allocs = 0;
  for (auto _ : state) {
    const long long before = bench::Allocations();
    window->RefreshUI();
    allocs += bench::Allocations() - before;
  }
  // Counts the whole cell list, while the baseline counts only cells that hold a partner. Compare
  // the two counters before reading the ratio.
  state.counters["cells"] = static_cast<double>(window->partnerCells().size());
  state.counters["allocs_per_redraw"] = static_cast<double>(allocs) / state.iterations();
}

// Baseline: the same cells' labels and sprites set directly to the texts a redraw shows.
void BM_SetTheSameLabelsDirectly(benchmark::State& state) {
  varnos::FormationWindow* window = Window();
  if (!window) {
    state.SkipWithError("no formation window");
    return;
  }
  // Holds copies of the texts, so the timed loop reads nothing back from the labels it sets.
  struct Texts {
    varnos::FormationPartnerUI* cell;
    std::string name, level, combat, hp, mp, icon, rare;
  };
  std::vector<Texts> texts;
  for (const auto& ref : window->partnerCells()) {
    varnos::FormationPartnerUI* cell = ref.get();
    // A cell that is gone or has no partner is left out, as the loop below uses the cell pointer
    // unchecked.
    if (!cell || !cell->partnerInfo()) continue;
    texts.push_back({cell, cell->mLabName->text(), cell->mLabLevel->text(),
                     cell->mLabCombatValue->text(), cell->mLabHp->text(), cell->mLabMp->text(),
                     cell->mSprIcon->spriteName(), cell->mSprRare->spriteName()});
  }
  long long allocs = 0;
  for (auto _ : state) {
    // Reads the counter around the sets alone, as the redraw benchmark does, so the two allocation
    // figures can be compared.
    const long long before = bench::Allocations();
    for (const Texts& t : texts) {
      t.cell->mLabName->SetText(t.name);
      t.cell->mLabLevel->SetText(t.level);
      t.cell->mLabCombatValue->SetText(t.combat);
      t.cell->mLabHp->SetText(t.hp);
      t.cell->mLabMp->SetText(t.mp);
      t.cell->mSprIcon->SetSpriteName(t.icon);
      t.cell->mSprRare->SetSpriteName(t.rare);
    }
    allocs += bench::Allocations() - before;
  }
  state.counters["cells"] = static_cast<double>(texts.size());
  state.counters["allocs_per_redraw"] = static_cast<double>(allocs) / state.iterations();
}

// Benchmarks run in the order of registration by default, so the label baseline is the first to
// open the window and the redraw then reuses it.
BENCHMARK(BM_BareSumOfTheSameRows);
BENCHMARK(BM_RecomputeNineAfterAnEquipmentChange);
BENCHMARK(BM_SetTheSameLabelsDirectly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormationRedrawThirty)->Unit(benchmark::kMicrosecond);

}  // namespace

// The reporter gets the measured benchmark first and its baseline second in each pair. The names
// must match the registered functions exactly, and the compiler cannot check that.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Ratio>{
      {"BM_RecomputeNineAfterAnEquipmentChange", "BM_BareSumOfTheSameRows"},
      {"BM_FormationRedrawThirty", "BM_SetTheSameLabelsDirectly"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
