/*
 * Supplies the fixture, the fake services and the table rows that the item tests share.
 * LoadItemRows files a small linked set of rows through whatever loader it is given, and
 * ItemsFixture runs it over its base world, installs the feature and builds a team and a bag.
 * Tests then drive the state with Dispatch and lines built by ItemRecord and EquipRecord, and read
 * the results from the recording fakes. The fakes are reached through global current pointers,
 * which the fixture sets on construction and must reset before its members go.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventListener.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "data/team/IMapItemCounts.h"
#include "data/team/ItemInfo.h"
#include "features/items/BagManager.h"
#include "features/items/IItemUse.h"
#include "features/items/ItemsFeature.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {

// Every toast shown, with its arguments.
class ToastNotice : public FakeNotice {
 public:
  struct Shown {
    std::int32_t id;
    std::vector<std::string> params;
  };
  std::vector<Shown> shown;
  void ShowNotcie(std::int32_t id, const std::vector<std::string>& params) override {
    // The arguments are copied, so they can still be read after the caller's strings are gone.
    shown.push_back({id, params});
  }
  std::vector<std::int32_t> ids() const {
    std::vector<std::int32_t> out;
    for (const Shown& s : shown) out.push_back(s.id);
    return out;
  }
};

class FakeMapCounts : public IMapItemCounts {
 public:
  // Tests write the counts directly. An id that is not listed counts as 0, so no map limit is
  // reached unless a test asks for it.
  std::map<std::int32_t, std::int32_t> counts;
  std::int32_t GetMapItemCount(std::int32_t id) const override {
    auto it = counts.find(id);
    return it == counts.end() ? 0 : it->second;
  }
};

// The map stage's item uses, recorded.
class FakeItemUse : public IItemUse {
 public:
  // True from the start, so requests that need the player's operation pass until a test turns it
  // off.
  bool playerOperation = true;
  std::vector<std::int32_t> used;     // UseItem, by row id
  std::vector<std::int32_t> bagUsed;  // UseBagItem, by row id
  bool IsPlayerOperation() const override { return playerOperation; }
  void UseItem(const std::shared_ptr<ItemInfo>& item) override { used.push_back(item->configId()); }
  void UseBagItem(const std::shared_ptr<ItemInfo>& item) override {
    bagUsed.push_back(item->configId());
  }
};

// Item row ids and partner ids of the tests.
struct ItemIds {
  // The fixture inherits these names, so tests use them unqualified. These are table row ids; the
  // ids of single bag items are chosen by each test.
  static constexpr std::int32_t kSword = 1, kGoldSword = 2, kRing = 3, kMat = 10, kBomb = 11,
                                kDrawing = 12, kRune = 13, kBlood = 14, kFragment = 15, kMaDao = 16,
                                kStaff = 17;
  // Ids of the team's members, not of partner rows: kAyla is built from row 1 and kBorin from row
  // 2.
  static constexpr std::int64_t kAyla = 501, kBorin = 502;

  static BagItemData Item(std::int32_t id, ItemSubType type, std::int32_t quality,
                          std::string icon) {
    BagItemData row;
    row.id = id;
    row.itemType = static_cast<std::int32_t>(type);
    row.quality = quality;
    row.icon = std::move(icon);
    // The text ids follow from the row id: the bomb, 11, has its name at 1011 and its description
    // at 2011. The texts filed by LoadItemRows rely on the same offsets.
    row.nameLid = 1000 + id;
    row.desLid = 2000 + id;
    return row;
  }
};

// The tests' item, property, recipe, suit, ability, model and partner rows and their texts,
// filed through `load` (anything with Load<Table>(rows)); the item rows are also kept in
// `itemRows`.
template <class Loader>
void LoadItemRows(Loader& load, std::map<std::int32_t, std::string>& texts,
                  std::vector<BagItemData>& itemRows) {
  using P = PropertyType;
  using I = ItemIds;
  auto Item = &ItemIds::Item;
  BagItemData sword = Item(I::kSword, ItemSubType::Weapon, 1, "icon_sword");
  // Weapon type 1 matches the model of kAyla's row, and the staff's type 2 that of kBorin's.
  sword.weaponType = 1;
  sword.repairCost = 2;
  sword.weaponPath = "Weapon/sword02";
  BagItemData gold = Item(I::kGoldSword, ItemSubType::Weapon, 5, "icon_sword_gold");
  gold.weaponType = 1;
  gold.repairCost = 3;
  BagItemData staff = Item(I::kStaff, ItemSubType::Weapon, 2, "icon_staff");
  staff.weaponType = 2;
  BagItemData ring = Item(I::kRing, ItemSubType::Ring, 3, "icon_ring");
  BagItemData mat = Item(I::kMat, ItemSubType::Mat, 1, "icon_iron");
  // No item row has this id, so composing the material leads to no drawing.
  mat.composeItemID = 99;
  BagItemData bomb = Item(I::kBomb, ItemSubType::Bomb, 2, "icon_bomb");
  bomb.costMp = 10;
  bomb.addCostMp = 5;
  bomb.weaponType = 100;
  // Points to recipe 1 below, which in turn names the bomb as its target.
  bomb.matID = 1;
  bomb.mapUseLimit = 2;
  bomb.atkType = 1;
  BagItemData drawing = Item(I::kDrawing, ItemSubType::Drawing, 2, "icon_drawing");
  // No recipe 7 is filed here; a test that needs the drawing's recipe loads the row itself.
  drawing.matID = 7;
  BagItemData rune = Item(I::kRune, ItemSubType::FuWen, 4, "icon_rune");
  BagItemData blood = Item(I::kBlood, ItemSubType::Blood, 1, "icon_potion_hp");
  blood.costMp = 3;
  BagItemData fragment = Item(I::kFragment, ItemSubType::Mat, 2, "icon_fragment");
  // The fragment leads to the drawing and the drawing to its recipe, a chain that the compose
  // check has to follow.
  fragment.composeItemID = I::kDrawing;
  BagItemData madao = Item(I::kMaDao, ItemSubType::MaDao, 2, "icon_madao");
  itemRows = {sword, gold, staff, ring, mat, bomb, drawing, rune, blood, fragment, madao};
  load.template Load<BagItemTable>(itemRows);
  load.template Load<BagItemTable>(itemRows);

  // These ids are the first numbers in an equipment record's base properties: "2,20" is 20 of
  // PhysicalAttack.
  EquipExPropertyData hp, atk, def;
  hp.id = 1;
  hp.attribute = P::MaxHp;
  atk.id = 2;
  atk.attribute = P::PhysicalAttack;
  def.id = 3;
  def.attribute = P::PhysicalDefense;
  load.template Load<EquipExPropertyTable>({hp, atk, def});
  // Sockets count their properties in a table of their own, so id 2 is Dodge here but
  // PhysicalAttack in the base properties.
  SlotPropertyData slotHp, slotDodge;
  slotHp.id = 1;
  slotHp.attribute = P::MaxHp;
  slotHp.value = 100;
  slotDodge.id = 2;
  slotDodge.attribute = P::Dodge;
  slotDodge.value = 1500;
  load.template Load<SlotPropertyTable>({slotHp, slotDodge});
  PropertyNameData hpName, atkName, defName, dodgeName, criticalName;
  hpName.property = "MaxHp";
  hpName.nameLid = 801;
  hpName.combatValue = 10000;
  atkName.property = "PhysicalAttack";
  atkName.nameLid = 802;
  atkName.combatValue = 20000;
  defName.property = "PhysicalDefense";
  defName.nameLid = 803;
  dodgeName.property = "Dodge";
  dodgeName.nameLid = 804;
  dodgeName.perRate = 100;
  dodgeName.isRateProperty = 1;
  criticalName.property = "Critical";
  criticalName.perRate = 100;
  criticalName.isRateProperty = 1;
  load.template Load<PropertyNameTable>({hpName, atkName, defName, dodgeName, criticalName});

  // Recipe 1 makes the bomb: levels 12001..12004, stages 21..23.
  CombinData recipe;
  recipe.id = 1;
  recipe.levelIDs = 12;
  recipe.upIDs = "21,22,23";
  recipe.targetItem = I::kBomb;
  CombinData bare;
  // A recipe without levels or stages. The team does not start with it, so tests also use it as a
  // recipe that exists but is not known.
  bare.id = 2;
  bare.targetItem = I::kMat;
  load.template Load<CombinTable>({recipe, bare});
  std::vector<CombinLevelData> levels;
  for (int lv = 1; lv <= 4; ++lv) {
    CombinLevelData row;
    // Each level's values grow with its number, so a wrong row shows at once: level 3 is row 12003
    // with probability 30, intParam 90, countParam 3 and rangeParam 4.
    row.id = 12000 + lv;
    row.probability = 10 * lv;
    row.intParam = 30 * lv;
    row.rateParam = 500;
    row.countParam = lv;
    row.roundParam = 2;
    row.rangeParam = lv + 1;
    row.buffID = 40;
    levels.push_back(row);
  }
  load.template Load<CombinLevelTable>(levels);
  CombinUpData s1, s2, s3;
  // Each stage raises the highest level by one, from 2 to 4. The first has no description, the
  // other two have texts with an {intParam} to fill in.
  s1.id = 21;
  s1.maxLevel = 2;
  s2.id = 22;
  s2.maxLevel = 3;
  s2.probability = 30;
  s2.intParam = 1;
  s2.desLid = 3022;
  s3.id = 23;
  s3.maxLevel = 4;
  s3.intParam = 3;
  s3.desLid = 3023;
  load.template Load<CombinUpTable>({s1, s2, s3});
  BuffData buff;
  buff.id = 40;
  buff.roundCount = 3;
  buff.hpDamage = 25;
  buff.hpDamagePercent = 7;
  // The chain runs from the recipe's level rows to buff 40 and from there to property row 60,
  // filed further down.
  buff.propertyId = 60;
  load.template Load<BuffTable>({buff});

  // Suits: colour 1 with two runes, colour 2 with two and with three.
  std::vector<EquipSuitData> suits;
  // Each array gives row id, colour, number of runes and ability. The abilities 70 to 72 are filed
  // right below.
  for (auto [id, colour, count, ability] :
       {std::array{1, 1, 2, 70}, std::array{2, 2, 2, 71}, std::array{3, 2, 3, 72}}) {
    EquipSuitData row;
    row.id = id;
    row.type = colour;
    row.count = count;
    row.ability = ability;
    suits.push_back(row);
  }
  load.template Load<EquipSuitTable>(suits);
  std::vector<AbilityData> abilities;
  for (int id : {70, 71, 72}) {
    AbilityData row;
    row.id = id;
    row.nameLID = 700 + id;
    row.desLID = 800 + id;
    // Ability 70 gets the rank "700", 71 gets "710" and 72 gets "720"; rank rows with these ids
    // follow.
    row.abilityRankIDs = std::to_string(id * 10);
    abilities.push_back(row);
  }
  load.template Load<AbilityTable>(abilities);
  std::vector<AbilityRankData> ranks;
  for (int id : {700, 710, 720}) {
    AbilityRankData row;
    row.id = id;
    ranks.push_back(row);
  }
  load.template Load<AbilityRankTable>(ranks);

  ModelData swordsman, mage;
  swordsman.id = 1;
  swordsman.weaponType = 1;
  mage.id = 2;
  mage.weaponType = 2;
  load.template Load<ModelTable>({swordsman, mage});
  // Row 60 is the property set of buff 40.
  PropertyData partnerSet, buffSet;
  partnerSet.id = 1;
  partnerSet.MaxHp = 100;
  buffSet.id = 60;
  buffSet.MaxHp = 500;
  buffSet.Critical = 1500;
  load.template Load<PropertyTable>({partnerSet, buffSet});
  PartnerData first, second;
  first.id = 1;
  first.propertyID = 1;
  first.modelID = 1;
  second.id = 2;
  second.propertyID = 1;
  second.modelID = 2;
  load.template Load<PartnerTable>({first, second});

  // Text 3 is one string split at the bars, and callers pick an operation's name by its position,
  // so entries must not be reordered. The braces in the descriptions are placeholders for row
  // values.
  for (auto [id, text] : std::initializer_list<std::pair<std::int32_t, const char*>>{
           {3, "装备|卸下|使用|打磨|符文|锁定|解锁|合成|丢弃"},
           {39, "Durable"},
           {44, "Equip"},
           {45, "Use"},
           {76, "Mana"},
           {96, "Count"},
           {99, "Broken"},
           {156, "Empty socket"},
           {801, "HP"},
           {802, "ATK"},
           {803, "DEF"},
           {804, "Dodge"},
           {1000 + I::kSword, "Sword"},
           {1000 + I::kGoldSword, "Gold sword"},
           {1000 + I::kBomb, "Fire bomb"},
           {1000 + I::kDrawing, "Bomb drawing"},
           {1000 + I::kRune, "Fire rune"},
           {2000 + I::kSword, "A plain sword."},
           {2000 + I::kGoldSword, "The sword of the old kings."},
           {2000 + I::kMat, "Iron."},
           {2000 + I::kBomb, "Deals {intParam} in {rangeParam}."},
           {3022, "Throws {intParam} more"},
           {3023, "Costs {intParam} less"}})
    texts[id] = text;
}

// The item rows of the tests (ids of their own), language texts, the items feature installed,
// the handlers registered, a live team with two partners and a live bag. Base is TeamTest or a
// test world built on it.
template <class Base>
class ItemsFixture : public Base, public ItemIds {
 public:
 protected:
  ItemsFixture() {
    // The fakes are put in place before the feature, team and bag are created, so these find them
    // from the start.
    IGameNotice::SetCurrent(&toasts);
    IMapItemCounts::SetCurrent(&mapCounts);
    IItemUse::SetCurrent(&use);
    FixtureLoad load{this};
    // The texts and rows come before the team, because the partners added below refer to rows 1
    // and 2 of the partner table.
    LoadItemRows(load, this->texts.texts, itemRows);
    GameUtils::Init();

    ItemsFeature::Install();
    MsgManager::Instance().InitMsg();
    TeamManager& t = this->NewTeam();
    t.AddPartner(TeamTest::Msg(kAyla, 1, 1));
    t.AddPartner(TeamTest::Msg(kBorin, 2, 1));
    bag = std::make_unique<BagManager>();
    bag->Init();
  }

  ~ItemsFixture() override {
    // The fakes go before the world that points at them.
    IGameNotice::SetCurrent(&this->notice);
    IMapItemCounts::SetCurrent(nullptr);
    IItemUse::SetCurrent(nullptr);
  }

  // Files rows through the test's loader.
  struct FixtureLoad {
    ItemsFixture* fixture;
    template <class Table>
    void Load(std::vector<typename Table::RowType> rows) {
      // Table is named by the caller, so a braced list of rows can become the vector without
      // deduction. The template keyword is needed because the fixture's type depends on Base.
      fixture->template Load<Table>(std::move(rows));
    }
  };

  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // A bus handler with a token of its own.
  template <class F>
  EventCallback On(F&& f) {
    // The counter is raised first, so the first handler gets 1001 and no two handlers of a fixture
    // share a token.
    return EventCallback::Bind(++handlerTokens, std::forward<F>(f));
  }
  // The current scene becomes a map of that type.
  void SetMap(MapType type) {
    MapData map;
    map.id = 90;
    map.scene = "Here";
    map.mapType = static_cast<std::int32_t>(type);
    // The row and the team carry the same scene name, which ties the current scene to this map
    // type. Calling it again with another type switches the map in the middle of a test.
    this->template Load<MapTable>({map});
    this->team->nowSceneName = "Here";
  }
  // More item rows beside the fixture's (a row of an id already held replaces it).
  void AddItems(const std::vector<BagItemData>& rows) {
    for (const BagItemData& row : rows) {
      // The old row is removed first, so an id stays unique in the list. The whole list is then
      // filed again, which keeps the fixture's rows beside the new ones.
      std::erase_if(itemRows, [&row](const BagItemData& r) { return r.id == row.id; });
      itemRows.push_back(row);
    }
    this->template Load<BagItemTable>(itemRows);
  }
  std::shared_ptr<PartnerInfo> Partner(std::int64_t id) { return this->team->GetPartner(id); }
  // A bag item record: "id,config,count,place,slots,lock".
  static std::string ItemRecord(std::int64_t id, std::int32_t config, std::int32_t count,
                                std::int32_t place = 0, const char* slots = "0",
                                const char* lock = "0") {
    // Always six parts: ItemRecord(77, kMat, 3) gives "77,10,3,0,0,0", an unlocked item without
    // slots.
    return std::to_string(id) + "," + std::to_string(config) + "," + std::to_string(count) + "," +
           std::to_string(place) + "," + slots + "," + lock;
  }
  // An equipment record with base properties (MsgExProperty entries) and sockets.
  static std::string EquipRecord(std::int64_t id, std::int32_t config, std::int64_t partner,
                                 std::int32_t quality = 1, const char* base = "1,50;2,20",
                                 const char* ex = "0", const char* slot1 = "0",
                                 const char* slot2 = "0", const char* lock = "0",
                                 std::int32_t durable = 10) {
    // The text has the lock before the quality and the sockets, unlike the parameters.
    // EquipRecord(20, kSword, 0) gives "20*1*0*0*10*10*1,50;2,20*0*0*1*0*0", an unworn piece with
    // two empty socket parts.
    return std::to_string(id) + "*" + std::to_string(config) + "*" + std::to_string(partner) +
           "*0*" + std::to_string(durable) + "*10*" + base + "*" + ex + "*" + lock + "*" +
           std::to_string(quality) + "*" + slot1 + "*" + slot2;
  }

  // The current item rows, kept so that AddItems can file them again together with new ones.
  std::vector<BagItemData> itemRows;
  engine::DelegateToken handlerTokens = 1000;
  ToastNotice toasts;
  FakeMapCounts mapCounts;
  FakeItemUse use;
  // Declared last and so destroyed first, while the fakes above and the base world still exist.
  std::unique_ptr<BagManager> bag;
};

using ItemsTest = ItemsFixture<TeamTest>;

}  // namespace varnos::testing
