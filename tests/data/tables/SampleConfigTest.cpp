// The sample configuration under content/: every table loads from the packed bundle without an
// error, its rows keep their keys apart, and what one row names exists in the table it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/FormatError.h"
#include "core/text/SharesUtil.h"
#include "data/tables/ConfigTables.h"
#include "platform/base/File.h"
#include "platform/io/Bundle.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

// Holds one JSON file per table, named after the table. The field order test reads these directly,
// because it needs the text as written; the table rows used by the other tests come from the
// packed bundle below.
const std::filesystem::path kSourceFolder =
    std::filesystem::path(VARNOS_SOURCE_DIR) / "content/bundles/config/configpackage";
const std::filesystem::path kBundle =
    std::filesystem::path(VARNOS_ASSETS_DIR) / "config/configpackage.bundle";

// Declared without a body because it is used just inside decltype, to turn the list of table types
// into a tuple with one element per table. std::get by type needs each table to appear once in
// that list.
template <class... Tables>
std::tuple<Tables...> TupleOf(TableList<Tables...>);
using AllTables = decltype(TupleOf(ConfigBundleTables{}));

// The key of a row, by the member its table declares, as text.
template <class Row>
std::string KeyText(const Row& row) {
  // The text stays empty if no configuration table has this row type.
  std::string text;
  ForEachTable(ConfigBundleTables{}, [&]<class Table>() {
    // The test must be made at compile time: for any other table, applying its kKey to this row
    // would not compile.
    if constexpr (std::is_same_v<typename Table::RowType, Row>) {
      const auto& key = row.*Table::kKey;
      if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
        text = key;
      } else {
        // Numbers become decimal text, so that int and text keys can share one set type and be
        // compared with Reference::key.
        text = std::to_string(key);
      }
    }
  });
  return text;
}

// Loads every table once for the whole suite, the way the loader will: from the packed bundle,
// each row initialised after it is read.
class SampleConfigTest : public ::testing::Test {
 protected:
  // The order matters: the world exists before a row's Init runs, and the log capture starts
  // before the bundle is opened, so that messages from opening, loading and initialising all end
  // up in errors_.
  static void SetUpTestSuite() {
    // The rows' Init set the runtime's global parameters.
    world_ = std::make_unique<engine::testing::World>();
    tables_ = std::make_unique<AllTables>();
    log_ = std::make_unique<LogCapture>();
    bundle_ = engine::Bundle::OpenFile(kBundle);
    // bundle_ stays null and the tables stay empty; the tests on the bundle's contents and on
    // loading assert on the pointer first.
    if (!bundle_) return;
    ForEachTable(ConfigBundleTables{}, []<class Table>() {
      auto asset = bundle_->LoadAsset<Table>(Table::kTableName);
      // The table keeps its default state with no rows, which the loading test then reports by
      // table name.
      if (!asset) return;
      Table& table = std::get<Table>(*tables_);
      // The suite works on its own copy. Init runs after the assignment, on the very rows the
      // tests will read.
      table = *asset;
      if constexpr (RowWithInit<typename Table::RowType>) {
        for (auto& row : table.itemList) row.Init();
      }
    });
    // The records have to be copied out before the capture that owns them is destroyed. They are
    // sorted by type later, in the loading test.
    errors_ = log_->records();
    log_.reset();
  }
  // Lets go in the reverse of the order of creation: bundle, tables, then the world that the rows'
  // Init worked in. Unload is skipped when the bundle never opened.
  static void TearDownTestSuite() {
    if (bundle_) bundle_->Unload();
    bundle_.reset();
    tables_.reset();
    world_.reset();
  }

  // Hands out a reference into the shared tuple, valid until TearDownTestSuite. A table outside
  // ConfigBundleTables does not compile here.
  template <class Table>
  static const std::vector<typename Table::RowType>& Rows() {
    return std::get<Table>(*tables_).itemList;
  }

  // GoogleTest builds a new fixture object for each test, so what is loaded once for the suite has
  // to live in static members.
  static inline std::unique_ptr<engine::testing::World> world_;
  static inline std::unique_ptr<AllTables> tables_;
  static inline std::unique_ptr<LogCapture> log_;
  static inline std::shared_ptr<engine::Bundle> bundle_;
  static inline std::vector<LogCapture::Record> errors_;
};

// Comparing the two sets finds both a table missing from the bundle and an asset that belongs to
// no table.
TEST_F(SampleConfigTest, TheBundleHoldsExactlyTheConfigurationTables) {
  ASSERT_NE(bundle_, nullptr) << kBundle;
  std::set<std::string> expected;
  ForEachTable(ConfigBundleTables{},
               [&expected]<class Table>() { expected.emplace(Table::kTableName); });
  std::vector<std::string> names = bundle_->assetNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  // A set merges repeats, so an asset name listed twice would pass the comparison above and shows
  // up just in the count.
  EXPECT_EQ(names.size(), expected.size());
}

TEST_F(SampleConfigTest, EveryTableLoadsAndInitialisesWithoutAnError) {
  ASSERT_NE(bundle_, nullptr);
  // Records of other types, such as warnings, are let through.
  for (const LogCapture::Record& r : errors_) {
    EXPECT_NE(r.type, LogType::Error) << r.message;
    EXPECT_NE(r.type, LogType::Exception) << r.message;
  }
  ForEachTable(ConfigBundleTables{}, []<class Table>() {
    const auto& rows = Rows<Table>();
    EXPECT_FALSE(rows.empty()) << Table::kTableName;
    // Keys are compared as text, one set per table, so the same id may occur in two different
    // tables.
    std::set<std::string> keys;
    for (const auto& row : rows)
      EXPECT_TRUE(keys.insert(KeyText(row)).second)
          << Table::kTableName << " repeats the key " << KeyText(row);
  });
  ASSERT_EQ(Rows<GameParamTable>().size(), 1u);
  // An ASSERT, since the next line dereferences the pointer.
  ASSERT_NE(GameParamData::Instance, nullptr);
  EXPECT_NE(GameParamData::Instance->protectQParam, 0);
}

// The first row of each source file spells out every table field, in declared order, so that
// the files double as the tables' column lists.
TEST_F(SampleConfigTest, TheFirstRowOfEachFileListsEveryFieldInOrder) {
  ForEachTable(ConfigBundleTables{}, []<class Table>() {
    std::optional<std::string> text =
        engine::File::ReadAll(kSourceFolder / (std::string(Table::kTableName) + ".json"));
    // A missing file ends the check of this table alone, because the ASSERT returns from the
    // lambda; the other tables are still compared.
    ASSERT_TRUE(text) << Table::kTableName;
    // ordered_json keeps the members as the file has them. The default json type sorts them by
    // name, and the comparison of order would then mean nothing.
    auto json = nlohmann::ordered_json::parse(*text);
    ASSERT_FALSE(json["itemList"].empty()) << Table::kTableName;
    std::vector<std::string> keys;
    for (const auto& item : json["itemList"][0].items()) keys.push_back(item.key());
    // A default-made row is enough, as it is the names of its reflected fields that matter and not
    // their values.
    typename Table::RowType row;
    std::vector<std::string> fields;
    for (const engine::NamedField& f : engine::CollectFields(row)) fields.push_back(f.name);
    // Comparing vectors catches a missing field, an extra one and two that changed places.
    EXPECT_EQ(keys, fields) << Table::kTableName;
  });
}

// Where one row names a row of another table.
struct Reference {
  // Text for the failure message saying where the reference stands, such as "MobData.modelID of
  // 7".
  std::string from;
  // A row name such as "ModelData", not the table name, because the map of known keys is built by
  // kRowName.
  std::string target;
  // Always text, in the form KeyText gives, so that scene names and numeric ids are looked up the
  // same way.
  std::string key;
};

// Gathers references without judging them. Each method suits one way a column can hold its ids,
// and all of them end in Id or Scene, which decide whether there is a reference at all. The lookup
// comes afterwards, over refs.
class References {
 public:
  // An id of 0 means that nothing is named and is dropped. A negative id is recorded, and so fails
  // the lookup unless a row has that key.
  void Id(const std::string& from, std::string_view target, std::int32_t id) {
    if (id != 0) refs.push_back({from, std::string(target), std::to_string(id)});
  }
  // Each number goes through Id, so a 0 inside the list is skipped while its neighbours are still
  // recorded.
  void List(const std::string& from, std::string_view target, std::string_view text) {
    for (std::int32_t id : SharesUtil::GetIntListByComma(text)) Id(from, target, id);
  }
  // For columns of number pairs whose first half is the id: from a pair of 5 and 20 it records 5
  // and ignores 20.
  void Keys(const std::string& from, std::string_view target, std::string_view text) {
    for (const auto& [key, value] : Pairs(from, text)) Id(from, target, key);
  }
  // The counterpart of Keys for columns with the id in the second half: from a pair of 5 and 20 it
  // records 20.
  void Values(const std::string& from, std::string_view target, std::string_view text) {
    for (const auto& [key, value] : Pairs(from, text)) Id(from, target, value);
  }
  // Maps are keyed by their scene name, so the name itself is the key to look up. An empty name
  // means no scene.
  void Scene(const std::string& from, std::string_view scene) {
    if (!scene.empty()) refs.push_back({from, "MapData", std::string(scene)});
  }
  void Scenes(const std::string& from, std::string_view text) {
    for (const std::string& scene : SharesUtil::GetStringListByComma(text)) Scene(from, scene);
  }

  // Repeats are kept, so that when a row is missing each place that names it is reported.
  std::vector<Reference> refs;

 private:
  // Text that does not parse becomes a test failure naming the field, and the empty result lets
  // the remaining rows be examined. Left uncaught, the exception would end the whole test at the
  // first bad column.
  static OrderedMap<std::int32_t, std::int32_t> Pairs(const std::string& from,
                                                      std::string_view text) {
    try {
      return SharesUtil::GetIntDic(text, ";", ",");
    } catch (const FormatError& e) {
      ADD_FAILURE() << from << ": " << e.what();
      return {};
    }
  }
};

// Works in three steps: collect the keys of all tables, walk the rows to gather what they name,
// then look each reference up. With the keys complete beforehand, tables may refer to each other
// or to themselves, as BuffData does through resistanceBuffID, in any order.
TEST_F(SampleConfigTest, WhatARowNamesExists) {
  std::map<std::string, std::set<std::string>, std::less<>> keys;
  ForEachTable(ConfigBundleTables{}, [&keys]<class Table>() {
    // The entry is created even for a table without rows, so a target not found in this map is a
    // name no configuration table carries.
    auto& set = keys[std::string(Table::kRowName)];
    for (const auto& row : Rows<Table>()) set.insert(KeyText(row));
  });

  References r;
  auto at = [](std::string_view row, std::string_view field, const std::string& key) {
    return std::string(row) + "." + std::string(field) + " of " + key;
  };
  for (const auto& x : Rows<PartnerTable>()) {
    auto k = KeyText(x);
    r.Id(at("PartnerData", "modelID", k), "ModelData", x.modelID);
    r.Id(at("PartnerData", "propertyID", k), "PropertyData", x.propertyID);
    r.Id(at("PartnerData", "levelProperty", k), "PropertyData", x.levelProperty);
    r.List(at("PartnerData", "awakeIDs", k), "PartnerAwakeData", x.awakeIDs);
    r.List(at("PartnerData", "abilitys", k), "AbilityData", x.abilitys);
  }
  for (const auto& x : Rows<PartnerAwakeTable>())
    r.Keys(at("PartnerAwakeData", "items", KeyText(x)), "BagItemData", x.items);
  for (const auto& x : Rows<MobTable>()) {
    auto k = KeyText(x);
    r.Id(at("MobData", "modelID", k), "ModelData", x.modelID);
    r.Id(at("MobData", "propertyId", k), "PropertyData", x.propertyId);
    // abilitys holds pairs here and in NpcData, while PartnerData has a plain list under the same
    // name; that is why this is Keys and not List.
    r.Keys(at("MobData", "abilitys", k), "AbilityData", x.abilitys);
    r.List(at("MobData", "buffs", k), "BuffData", x.buffs);
    r.Id(at("MobData", "resourcesID", k), "ResourcesData", x.resourcesID);
    r.Id(at("MobData", "closeDialogID", k), "DialogData", x.closeDialogID);
  }
  for (const auto& x : Rows<NpcTable>()) {
    auto k = KeyText(x);
    r.Id(at("NpcData", "modelID", k), "ModelData", x.modelID);
    r.Id(at("NpcData", "propertyId", k), "PropertyData", x.propertyId);
    r.List(at("NpcData", "gameEvents", k), "GameEventData", x.gameEvents);
    r.List(at("NpcData", "dialogIDs", k), "GameDialogData", x.dialogIDs);
    r.List(at("NpcData", "taskDialogIDs", k), "DialogData", x.taskDialogIDs);
    r.Id(at("NpcData", "attackGameEvent", k), "GameEventData", x.attackGameEvent);
    r.Id(at("NpcData", "helpGameEvent", k), "GameEventData", x.helpGameEvent);
    r.Id(at("NpcData", "disappearGameEvent", k), "GameEventData", x.disappearGameEvent);
    r.Scene(at("NpcData", "transferScene", k), x.transferScene);
    r.Keys(at("NpcData", "abilitys", k), "AbilityData", x.abilitys);
    r.Id(at("NpcData", "resourcesID", k), "ResourcesData", x.resourcesID);
    r.Id(at("NpcData", "dieCreateItem", k), "BagItemData", x.dieCreateItem);
    r.List(at("NpcData", "TaskIDs", k), "TaskData", x.TaskIDs);
    auto taskDialogs = SharesUtil::GetIntListByComma(x.taskDialogIDs);
    // The column is left empty or filled with exactly four entries; three or five fail, even if
    // every dialog exists.
    EXPECT_TRUE(taskDialogs.empty() || taskDialogs.size() == 4) << "NpcData " << k;
  }
  for (const auto& x : Rows<SummonTable>())
    r.Keys(at("SummonData", "mobid", KeyText(x)), "MobData", x.mobid);
  for (const auto& x : Rows<SpecPropertyTable>())
    r.Id(at("SpecPropertyData", "abilityID", KeyText(x)), "AbilityData", x.abilityID);
  for (const auto& x : Rows<AbilityTable>())
    r.List(at("AbilityData", "abilityRankIDs", KeyText(x)), "AbilityRankData", x.abilityRankIDs);
  for (const auto& x : Rows<AbilityRankTable>()) {
    auto k = KeyText(x);
    r.Keys(at("AbilityRankData", "needItem", k), "BagItemData", x.needItem);
    r.Id(at("AbilityRankData", "buffId", k), "BuffData", x.buffId);
    r.Id(at("AbilityRankData", "propertyID", k), "PropertyData", x.propertyID);
    r.List(at("AbilityRankData", "mobIdParam", k), "MobData", x.mobIdParam);
  }
  for (const auto& x : Rows<BuffTable>()) {
    r.Id(at("BuffData", "propertyId", KeyText(x)), "PropertyData", x.propertyId);
    r.Id(at("BuffData", "resistanceBuffID", KeyText(x)), "BuffData", x.resistanceBuffID);
  }
  for (const auto& x : Rows<FireWallTable>())
    r.Id(at("FireWallData", "combinID", KeyText(x)), "CombinData", x.combinID);
  for (const auto& x : Rows<FlamethrowerTable>()) {
    r.Id(at("FlamethrowerData", "normalResourcesID", KeyText(x)), "ResourcesData",
         x.normalResourcesID);
    r.Id(at("FlamethrowerData", "highResourcesID", KeyText(x)), "ResourcesData", x.highResourcesID);
  }
  for (const auto& x : Rows<BagItemTable>()) {
    auto k = KeyText(x);
    r.Id(at("BagItemData", "resourcesID", k), "ResourcesData", x.resourcesID);
    r.Id(at("BagItemData", "matID", k), "CombinData", x.matID);
    r.Id(at("BagItemData", "composeItemID", k), "BagItemData", x.composeItemID);
    r.Id(at("BagItemData", "liveSkillID", k), "LiveSkillData", x.liveSkillID);
  }
  for (const auto& x : Rows<CombinTable>()) {
    auto k = KeyText(x);
    r.Keys(at("CombinData", "needItem", k), "BagItemData", x.needItem);
    // Takes the id the row itself gives for level 1 rather than parsing the column here.
    r.Id(at("CombinData", "levelIDs", k), "CombinLevelData", x.GetLevelID(1));
    r.List(at("CombinData", "upIDs", k), "CombinUpData", x.upIDs);
    r.Id(at("CombinData", "targetItem", k), "BagItemData", x.targetItem);
    r.Id(at("CombinData", "groupID", k), "CombinGroupData", x.groupID);
  }
  for (const auto& x : Rows<CombinLevelTable>()) {
    r.Keys(at("CombinLevelData", "needItem", KeyText(x)), "BagItemData", x.needItem);
    r.Id(at("CombinLevelData", "buffID", KeyText(x)), "BuffData", x.buffID);
  }
  for (const auto& x : Rows<CombinUpTable>()) {
    r.Keys(at("CombinUpData", "needItem", KeyText(x)), "BagItemData", x.needItem);
    r.Id(at("CombinUpData", "buffID", KeyText(x)), "BuffData", x.buffID);
  }
  for (const auto& x : Rows<EquipSuitTable>())
    r.Id(at("EquipSuitData", "ability", KeyText(x)), "AbilityData", x.ability);
  for (const auto& x : Rows<MapTable>()) {
    auto k = KeyText(x);
    r.Id(at("MapData", "mapGroup", k), "MapGroupData", x.mapGroup);
    r.Keys(at("MapData", "mapResourceLimitCount", k), "ResourcesData", x.mapResourceLimitCount);
    r.List(at("MapData", "tileAreas", k), "MapTileAreaData", x.tileAreas);
    r.List(at("MapData", "challengeIds", k), "ChallengeData", x.challengeIds);
    r.Id(at("MapData", "curChallenge", k), "ChallengeData", x.curChallenge);
    r.Id(at("MapData", "needPassChallenge", k), "ChallengeData", x.needPassChallenge);
    r.List(at("MapData", "mercenaryLevel", k), "MercenaryData", x.mercenaryLevel);
  }
  // The positive map numbers, which the dreamland, endless and task rows below are checked
  // against; it has to be filled before them.
  std::set<std::int32_t> towns;
  for (const auto& x : Rows<MapTable>())
    if (x.Number > 0) towns.insert(x.Number);
  for (const auto& x : Rows<MapTileAreaTable>()) {
    r.Id(at("MapTileAreaData", "gameEventID", KeyText(x)), "GameEventData", x.gameEventID);
    r.List(at("MapTileAreaData", "conditions", KeyText(x)), "MapTileAreaConditionData",
           x.conditions);
  }
  // pos is read as a list of mobs for this one type; for other types it is not treated as a
  // reference.
  for (const auto& x : Rows<MapTileAreaConditionTable>())
    if (x.type == 101) r.List(at("MapTileAreaConditionData", "pos", KeyText(x)), "MobData", x.pos);
  for (const auto& x : Rows<PortalTable>())
    r.Scene(at("PortalData", "sceneName", KeyText(x)), x.sceneName);
  for (const auto& x : Rows<DreamlandTable>()) {
    r.Id(at("DreamlandData", "itemid", KeyText(x)), "BagItemData", x.itemid);
    r.List(at("DreamlandData", "useitemid", KeyText(x)), "BagItemData", x.useitemid);
    // The id is the town number times 100: 300 belongs to town 3, while 305 fails for its
    // remainder.
    EXPECT_TRUE(x.id % 100 == 0 && towns.contains(x.id / 100)) << "DreamlandData " << x.id;
  }
  for (const auto& x : Rows<EndlessTable>()) {
    r.Id(at("EndlessData", "rewardID", KeyText(x)), "RewardData", x.rewardID);
    // Integer division drops the last three digits, so ids 3000 to 3999 all belong to town 3.
    EXPECT_TRUE(towns.contains(x.id / 1000)) << "EndlessData " << x.id;
  }
  for (const auto& x : Rows<TaskTable>()) {
    auto k = KeyText(x);
    r.Id(at("TaskData", "reward", k), "RewardData", x.reward);
    r.List(at("TaskData", "conditionGameEvent", k), "GameEventData", x.conditionGameEvent);
    r.Id(at("TaskData", "AcceptNpc", k), "NpcData", x.AcceptNpc);
    r.Id(at("TaskData", "Npc", k), "NpcData", x.Npc);
    // conditionTarget names an item just for this condition type, so for the others its number is
    // not looked up. BraveTaskData below does the same with its own type number.
    if (x.conditiontype == 13)
      r.Id(at("TaskData", "conditionTarget", k), "BagItemData", x.conditionTarget);
    // A town of 0 is accepted as no town.
    EXPECT_TRUE(x.town == 0 || towns.contains(x.town)) << "TaskData " << k;
  }
  for (const auto& x : Rows<BraveTaskTable>()) {
    auto k = KeyText(x);
    r.Id(at("BraveTaskData", "finishAward", k), "RewardData", x.finishAward);
    r.Id(at("BraveTaskData", "releaseAward", k), "RewardData", x.releaseAward);
    if (x.conditionType == 4)
      r.Id(at("BraveTaskData", "conditionTarget", k), "BagItemData", x.conditionTarget);
  }
  for (const auto& x : Rows<NewbieTaskTable>())
    r.Id(at("NewbieTaskData", "reward", KeyText(x)), "RewardData", x.reward);
  for (const auto& x : Rows<GameEventTable>()) {
    auto k = KeyText(x);
    r.Id(at("GameEventData", "dialogID", k), "DialogData", x.dialogID);
    r.Id(at("GameEventData", "partnerID", k), "PartnerData", x.partnerID);
    r.Id(at("GameEventData", "needGameEventID", k), "GameEventData", x.needGameEventID);
    r.Id(at("GameEventData", "needItem", k), "BagItemData", x.needItem);
    r.Id(at("GameEventData", "rewardID", k), "RewardData", x.rewardID);
    r.Id(at("GameEventData", "tileAreaID", k), "MapTileAreaData", x.tileAreaID);
    r.Id(at("GameEventData", "taskID", k), "TaskData", x.taskID);
  }
  // The number of steps for each achievement type. An achievement's id is its type times 100 plus
  // the step, counted from 1, and the two are checked against each other in both directions.
  std::map<std::int32_t, std::int32_t> steps;
  for (const auto& x : Rows<AchievementTypeTable>()) steps[x.id] = x.count;
  for (const auto& x : Rows<AchievementTable>()) {
    r.Id(at("AchievementData", "rewardID", KeyText(x)), "RewardData", x.rewardID);
    r.Scenes(at("AchievementData", "conditionStringParam", KeyText(x)), x.conditionStringParam);
    // With a count of 4, type 3 allows 301 to 304; 300 and 305 fail, and so does an id whose type
    // has no row.
    auto type = steps.find(x.id / 100);
    EXPECT_TRUE(type != steps.end() && x.id % 100 >= 1 && x.id % 100 <= type->second)
        << "AchievementData " << x.id << " is no step of a type";
  }
  // The other direction: each step up to the count must have its row, so a gap between 301 and 304
  // is reported as a missing AchievementData.
  for (const auto& [type, count] : steps)
    for (std::int32_t step = 1; step <= count; ++step)
      r.Id("AchievementTypeData.count of " + std::to_string(type), "AchievementData",
           type * 100 + step);
  for (const auto& x : Rows<ChallengeTable>()) {
    auto k = KeyText(x);
    r.Scene(at("ChallengeData", "scene", k), x.scene);
    r.Id(at("ChallengeData", "rewardID", k), "RewardData", x.rewardID);
    r.Id(at("ChallengeData", "buffID", k), "BuffData", x.buffID);
    r.List(at("ChallengeData", "mats", k), "BagItemData", x.mats);
  }
  for (const auto& x : Rows<GloryWarTable>())
    r.Id(at("GloryWarData", "mob", KeyText(x)), "MobData", x.mob);
  for (const auto& x : Rows<HandbookTable>())
    r.Id(at("HandbookData", "modelID", KeyText(x)), "ModelData", x.modelID);
  for (const auto& x : Rows<TitleTable>()) {
    r.Id(at("TitleData", "propertyID", KeyText(x)), "PropertyData", x.propertyID);
    r.Id(at("TitleData", "liveskill", KeyText(x)), "LiveSkillData", x.liveskill);
  }
  for (const auto& x : Rows<ShopTable>()) {
    r.List(at("ShopData", "items", KeyText(x)), "ShopItemData", x.items);
    r.Id(at("ShopData", "refreshItemID", KeyText(x)), "BagItemData", x.refreshItemID);
  }
  for (const auto& x : Rows<ShopItemTable>())
    r.Id(at("ShopItemData", "itemID", KeyText(x)), "BagItemData", x.itemID);
  for (const auto& x : Rows<SellItemTable>())
    r.Id(at("SellItemData", "itemid", KeyText(x)), "BagItemData", x.itemid);
  for (const auto& x : Rows<RechargeAwardTable>())
    r.Id(at("RechargeAwardData", "rewardID", KeyText(x)), "RewardData", x.rewardID);
  for (const auto& x : Rows<SignTable>())
    r.Id(at("SignData", "itemid", KeyText(x)), "BagItemData", x.itemid);
  for (const auto& x : Rows<HeadIconTable>())
    r.Id(at("HeadIconData", "partnerid", KeyText(x)), "PartnerData", x.partnerid);
  for (const auto& x : Rows<DialogTable>()) {
    auto k = KeyText(x);
    // Id drops 0 but would record a negative number as a reference, so those are kept out here.
    if (x.modelID > 0) r.Id(at("DialogData", "modelID", k), "ModelData", x.modelID);
    r.Id(at("DialogData", "nextid", k), "DialogData", x.nextid);
    // Goes through the row's own opList, so the choices checked are the ones the row itself hands
    // out.
    for (std::int32_t choice : x.opList())
      r.Id(at("DialogData", "opStr", k), "DialogChoiceData", choice);
  }
  for (const auto& x : Rows<DialogChoiceTable>()) {
    auto k = KeyText(x);
    auto param = at("DialogChoiceData", "opParam", k);
    r.Id(at("DialogChoiceData", "nextDialog", k), "DialogData", x.nextDialog);
    // What opParam holds depends on the type of the choice, so each case picks both the target
    // table and the way to read the text.
    switch (x.dialogChoiceType()) {
      case DialogChoiceType::done:
        r.List(param, "GameEventData", x.opParam);
        break;
      case DialogChoiceType::shop:
        r.List(param, "ShopData", x.opParam);
        break;
      case DialogChoiceType::sell:
        r.List(param, "SellData", x.opParam);
        break;
      // The whole text is one scene name and is not split at commas.
      case DialogChoiceType::transfer:
        r.Scene(param, x.opParam);
        break;
      case DialogChoiceType::task:
        r.List(param, "TaskData", x.opParam);
        break;
      // These parameters are ids of ChallengeData, not of EndlessData as the name of the choice
      // might suggest.
      case DialogChoiceType::endless:
        r.List(param, "ChallengeData", x.opParam);
        break;
      case DialogChoiceType::gambling:
      case DialogChoiceType::nine:
      case DialogChoiceType::cardgame:
        r.Keys(param, "BagItemData", x.opParam);
        break;
      // A type without a case above must leave opParam empty. A new type that takes a parameter
      // therefore fails here until it gets a case of its own.
      default:
        EXPECT_EQ(x.opParam, "") << param;
        break;
    }
  }
  for (const auto& x : Rows<GameDialogTable>()) {
    auto k = KeyText(x);
    r.Id(at("GameDialogData", "dialogID", k), "DialogData", x.dialogID);
    r.List(at("GameDialogData", "partnerID", k), "PartnerData", x.partnerID);
    r.List(at("GameDialogData", "needGameEventID", k), "GameEventData", x.needGameEventID);
  }
  // The events of a story are numbered from its id: story 2 with a count of 3 needs GameEventData
  // 2001, 2002 and 2003.
  for (const auto& x : Rows<StoryTable>())
    for (std::int32_t i = 1; i <= x.count; ++i)
      r.Id(at("StoryData", "count", KeyText(x)), "GameEventData", x.id * 1000 + i);
  for (const auto& x : Rows<GuideTable>())
    r.Id(at("GuideData", "openFun", KeyText(x)), "TaskData", x.openFun);
  for (const auto& x : Rows<GuideGroupTable>()) {
    auto k = KeyText(x);
    // Both ends are included and the steps have no gaps: a group from 5 to 7 needs guides 5, 6 and
    // 7.
    for (std::int32_t step = x.startid; step <= x.endid; ++step)
      r.Id(at("GuideGroupData", "startid", k), "GuideData", step);
    r.Id(at("GuideGroupData", "frontid", k), "GuideGroupData", x.frontid);
    r.Id(at("GuideGroupData", "nextid", k), "GuideGroupData", x.nextid);
    r.Scene(at("GuideGroupData", "sceneName", k), x.sceneName);
  }
  // The highest level of each TreeData row, gathered first so that the level rows can be held
  // against it.
  std::map<std::int32_t, std::int32_t> maxLevels;
  for (const auto& x : Rows<TreeTable>()) maxLevels[x.id] = x.maxLevel;
  for (const auto& x : Rows<TreeLevelTable>()) {
    // A level row's id is the tree times 100 plus the level: 405 is level 5 of tree 4, and passes
    // if that tree exists with a maxLevel of at least 5.
    auto tree = maxLevels.find(x.id / 100);
    EXPECT_TRUE(tree != maxLevels.end() && x.id % 100 >= 1 && x.id % 100 <= tree->second)
        << "TreeLevelData " << x.id << " is no level of a technology";
    r.Keys(at("TreeLevelData", "needCondition", KeyText(x)), "TreeData", x.needCondition);
  }
  for (const auto& x : Rows<ScienceTable>()) {
    r.Id(at("ScienceData", "needChangeID", KeyText(x)), "ChallengeData", x.needChangeID);
    r.Id(at("ScienceData", "frontScience", KeyText(x)), "ScienceData", x.frontScience);
  }
  for (const auto& x : Rows<HangUpTable>()) {
    auto k = KeyText(x);
    r.Id(at("HangUpData", "needChallengeID", k), "ChallengeData", x.needChallengeID);
    r.Id(at("HangUpData", "needLiveSkill", k), "LiveSkillData", x.needLiveSkill);
    r.Id(at("HangUpData", "itemID", k), "BagItemData", x.itemID);
    // The column holds the id of the range without its last three digits: 2 stands for row 2000. A
    // 0 stays 0 after the product and so still means no range.
    r.Id(at("HangUpData", "rangeID", k), "HangUpRangeData", x.rangeID * 1000);
  }
  for (const auto& x : Rows<MercenaryTable>()) {
    auto k = KeyText(x);
    r.Id(at("MercenaryData", "needOpen", k), "HandbookData", x.needOpen);
    r.List(at("MercenaryData", "reward", k), "RewardData", x.reward);
    r.Id(at("MercenaryData", "needChapter", k), "ChallengeData", x.needChapter);
    r.Id(at("MercenaryData", "needAchieve", k), "AchievementData", x.needAchieve);
    auto thresholds = SharesUtil::GetIntListByComma(x.battleEffectiveness);
    // tipLid and battleEffectiveness must have five entries each, and the thresholds must not fall
    // from one to the next; equal neighbours pass.
    EXPECT_EQ(SharesUtil::GetIntListByComma(x.tipLid).size(), 5u) << "MercenaryData " << k;
    EXPECT_EQ(thresholds.size(), 5u) << "MercenaryData " << k;
    EXPECT_TRUE(std::is_sorted(thresholds.begin(), thresholds.end())) << "MercenaryData " << k;
  }
  for (const auto& x : Rows<RewardTable>())
    r.List(at("RewardData", "itemIds", KeyText(x)), "RewardItemData", x.itemIds);
  for (const auto& x : Rows<RewardItemTable>())
    r.Keys(at("RewardItemData", "itemId", KeyText(x)), "BagItemData", x.itemId);
  for (const auto& x : Rows<ResourcesTable>()) {
    auto k = KeyText(x);
    r.Id(at("ResourcesData", "liveSkill", k), "LiveSkillData", x.liveSkill);
    r.Id(at("ResourcesData", "itemID", k), "BagItemData", x.itemID);
    r.Id(at("ResourcesData", "propertyId", k), "PropertyData", x.propertyId);
    // Here the resource id is the second half of each pair, hence Values.
    r.Values(at("ResourcesData", "dissolveResources", k), "ResourcesData", x.dissolveResources);
    r.Id(at("ResourcesData", "liveSkillResources", k), "ResourcesData", x.liveSkillResources);
    r.Id(at("ResourcesData", "dieResources", k), "ResourcesData", x.dieResources);
    // An index of 6 names row 7. The guard is needed because adding 1 to an unset 0 would give 1
    // and pass for a real reference.
    if (x.cutResources > 0)  // the sprite index itself, one below the row id
      r.Id(at("ResourcesData", "cutResources", k), "ResourcesData", x.cutResources + 1);
    r.Id(at("ResourcesData", "buffID", k), "BuffData", x.buffID);
  }
  // Rows the client's own rules name by id: the mercenaries open once this challenge is passed.
  r.Id("the mercenary unlock", "ChallengeData", 204);
  for (const auto& x : Rows<PropertyNameTable>()) {
    // The key of this table is the name of a PropertyType member. Text that does not parse fails,
    // and so does None, though it is a member.
    auto type = engine::EnumParse<PropertyType>(x.property);
    EXPECT_TRUE(type && *type != PropertyType::None) << "PropertyNameData " << x.property;
  }

  // With nothing gathered, the loop below would pass without having checked a single reference.
  ASSERT_FALSE(r.refs.empty());
  for (const Reference& ref : r.refs) {
    auto table = keys.find(ref.target);
    // An unknown target is a mistake in this test's own table names, so it stops here; a missing
    // row is just recorded, and one run lists them all.
    ASSERT_NE(table, keys.end()) << ref.target;
    EXPECT_TRUE(table->second.contains(ref.key))
        << ref.from << " names " << ref.target << " " << ref.key << ", which does not exist";
  }
}

// A buff's effect is a template of the sample resources, and a damage over time divides by its
// intParam (0 would be an error on every round it hurts).
TEST_F(SampleConfigTest, EveryBuffShowsAnEffectThatExistsAndDamagesByANonZeroDivisor) {
  // An effect name is a file here without its ending: "Fire" would be Fire.template.json.
  const std::filesystem::path effects =
      std::filesystem::path(VARNOS_SOURCE_DIR) / "content/resources/Prefabs/Effect";
  // Without rows the loop would pass having checked nothing.
  ASSERT_FALSE(Rows<BuffTable>().empty());
  for (const BuffData& buff : Rows<BuffTable>()) {
    // Adds the buff's key to failures inside the loop, whose own messages do not say which row
    // they come from.
    SCOPED_TRACE("BuffData " + KeyText(buff));
    // A buff without an effect is allowed and leaves the name empty.
    if (!buff.buffEffectName.empty()) {
      EXPECT_TRUE(std::filesystem::exists(effects / (buff.buffEffectName + ".template.json")))
          << buff.buffEffectName;
    }
    if (buff.buffStatus == BuffStatus::HpDamage) {
      EXPECT_NE(buff.intParam, 0);
    }
  }
}

// A weapon is the template of that name under the weapon root, which the client adds itself: a
// row that spells the root out names a template that is not there.
TEST_F(SampleConfigTest, EveryWeaponARowNamesIsATemplateUnderTheWeaponRoot) {
  // The name is joined to this folder as it stands: "Sword" leads to Weapon/Sword.template.json,
  // whereas "Weapon/Sword" would lead to Weapon/Weapon/Sword.template.json.
  const std::filesystem::path weapons =
      std::filesystem::path(VARNOS_SOURCE_DIR) / "content/resources/Weapon";
  // Weapons come from two tables, so each is stored with a label of its origin and one loop can
  // check them all.
  std::vector<std::pair<std::string, std::string>> named;
  for (const ModelData& model : Rows<ModelTable>())
    named.emplace_back("ModelData.initWeapon of " + KeyText(model), model.initWeapon);
  for (const BagItemData& item : Rows<BagItemTable>())
    named.emplace_back("BagItemData.weaponPath of " + KeyText(item), item.weaponPath);
  // Counts just the rows that name a weapon, since most of the value of this test would be lost if
  // all names were empty and the loop skipped them; the final check demands at least one.
  std::size_t checked = 0;
  for (const auto& [from, weapon] : named) {
    if (weapon.empty()) continue;
    ++checked;
    EXPECT_TRUE(std::filesystem::exists(weapons / (weapon + ".template.json")))
        << from << " names \"" << weapon << "\", which is no template under Weapon/";
  }
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace varnos
