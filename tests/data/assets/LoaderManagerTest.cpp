/*
 * Drives the loader at three levels: tables read straight from bundles built in memory, loads that
 * run over several frames through the downloader, and language texts layered from local files and
 * a downloaded pack. The first fixture calls the table loads itself, so results can be looked up
 * as soon as they return. The other fixtures write bundle files, list them in the device table,
 * start a load and step the world until a flag or callback reports the end. A bundle has to be
 * packaged before the request that should find it. Log lines are counted beside the lookups,
 * because a row left out or a table not found shows up there.
 */
#include "data/assets/LoaderManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/LanguageManager.h"
#include "data/tables/ConfigTables.h"
#include "platform/io/BundleWriter.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/LogCapture.h"

namespace varnos {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LogCapture;
using EResult = AssetLoader::EResult;

// Throw-away tables over the loader's generic paths.
struct CountRow {
  std::int32_t id = 0;
  std::string name;
  int inited = 0;
  // Shared by all rows of the type, so the count would run on from test to test; the fixture's
  // constructor sets it back to 0.
  static inline int inits = 0;
  void Init() {
    // Both counters rise before the throw below, so a row whose Init fails has still been counted.
    ++inits;
    ++inited;
    // The name acts as a switch: a row named "throw" fails here, and the exception's text is
    // expected again in the loader's log line.
    if (name == "throw") throw std::runtime_error("bad column");
  }
  void Reflect(engine::Fields& f) { f("id", id)("name", name); }
};
// The table's name is also its asset name: rows come from CountTable.json in the bundle, and log
// lines call the table CountTable.
VARNOS_DATA_TABLE(CountTable, CountRow, id)

struct SceneRow {
  std::string scene;
  std::int32_t level = 0;
  void Reflect(engine::Fields& f) { f("scene", scene)("level", level); }
};
// Keyed by text, so this table goes through LoadStringTable and the String lookups instead of the
// int ones.
VARNOS_DATA_TABLE(SceneTable, SceneRow, scene)

struct TextRow {
  std::int32_t id = 0;
  std::string data;
  void Reflect(engine::Fields& f) { f("id", id)("data", data); }
};
VARNOS_DATA_TABLE(TextTable, TextRow, id)

struct AbsentRow {
  std::int32_t id = 0;
  void Reflect(engine::Fields& f) { f("id", id); }
};
// No test packs an AbsentTable.json, so loading this table takes the not-found path each time.
VARNOS_DATA_TABLE(AbsentTable, AbsentRow, id)

std::shared_ptr<engine::Bundle> MakeBundle(const std::map<std::string, std::string>& assets,
                                           std::string name = "test.bundle") {
  engine::BundleWriter writer;
  for (const auto& [path, text] : assets) writer.Add(path, text);
  auto bytes = writer.Write();
  // ASSERT_TRUE cannot be used in a function that returns a value. This records the failure and
  // carries on, and value_or keeps the next line from reading a result that is not there.
  EXPECT_TRUE(bytes);
  return engine::Bundle::OpenBytes(bytes.value_or(""), std::move(name));
}

// Keeps the order of the rows, so that a test can compare the order as well as the keys.
std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<const CountRow>>& rows) {
  std::vector<std::int32_t> ids;
  for (const auto& r : rows) ids.push_back(r->id);
  return ids;
}

// The loader over bundles handed to it directly.
class LoaderTablesTest : public ::testing::Test {
 protected:
  LoaderTablesTest() {
    // The members are built before this body runs, so the world and the log capture already stand
    // when the loader is created.
    CountRow::inits = 0;
    loader = engine::GameObject::Create("root")->AddComponent<LoaderManager>();
  }
  // Asks for all three tables whatever the bundle holds. A test that passes only CountTable.json
  // therefore also gets a "== NULL" error for SceneTable and for AbsentTable.
  void Load(const std::map<std::string, std::string>& assets) {
    auto bundle = MakeBundle(assets);
    loader->LoadTable<CountTable>(*bundle, &CountRow::id, LoaderManager::kInit);
    loader->LoadStringTable<SceneTable>(*bundle, &SceneRow::scene);
    loader->LoadTable<AbsentTable>(*bundle, &AbsentRow::id);
  }

  // Members are built in this order and destroyed in reverse, so the world outlives the log
  // capture.
  engine::testing::World world;
  LogCapture log;
  LoaderManager* loader = nullptr;
};

TEST_F(LoaderTablesTest, RowsAreFiledByKeyAndRepeatedKeysLeftOut) {
  // The keys are 5, 7, 5, 0 and -3. The second 5 is dropped, which leaves four rows filed, four
  // Init calls and one error line.
  Load({{"CountTable.json", R"({"itemList": [{"id": 5, "name": "first"}, {"id": 7},
                                             {"id": 5, "name": "second"}, {"id": 0},
                                             {"id": -3}]})"}});
  auto five = loader->GetConfigData<CountRow>(5);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->name, "first");
  EXPECT_EQ(five->inited, 1);
  // The repeated row is neither filed nor initialised.
  EXPECT_EQ(CountRow::inits, 4);
  EXPECT_EQ(log.Count(engine::LogType::Error, "_path = CountTable has repetid = 5"), 1u);
  // Zero and negative ids are ordinary keys; rows are shared, not copied.
  EXPECT_TRUE(loader->GetConfigData<CountRow>(0));
  EXPECT_TRUE(loader->GetConfigData<CountRow>(-3));
  EXPECT_FALSE(loader->GetConfigData<CountRow>(6));
  EXPECT_EQ(loader->GetConfigData<CountRow>(7).get(), loader->GetConfigData<CountRow>(7).get());

  auto all = loader->GetAllConfigData<CountRow>();
  ASSERT_TRUE(all);
  // The list follows the order of the file, not the order of the keys.
  EXPECT_THAT(Ids(*all), ElementsAre(5, 7, 0, -3));
  // The caller gets a list of its own: emptying it must leave the loader's four rows in place.
  all->clear();
  EXPECT_EQ(loader->GetAllConfigData<CountRow>()->size(), 4u);
  EXPECT_EQ(*loader->TableNameOf(RowTypeOf<CountRow>()), "CountTable");
}

TEST_F(LoaderTablesTest, MissingAndUnreadableTablesStayUnloaded) {
  // The array and the outer object are never closed. The row with id 1 is complete, yet the whole
  // table is refused, so no part of a broken file gets in.
  Load({{"CountTable.json", "{\"itemList\": [{\"id\": 1}"}});
  EXPECT_FALSE(loader->GetConfigData<CountRow>(1));
  EXPECT_FALSE(loader->GetAllConfigData<CountRow>());
  EXPECT_FALSE(loader->GetConfigData<AbsentRow>(1));
  EXPECT_FALSE(loader->GetAllConfigData<AbsentRow>());
  // The name is handed out as a pointer, which is null for a row type whose table was not loaded.
  EXPECT_EQ(loader->TableNameOf(RowTypeOf<AbsentRow>()), nullptr);
  // The unreadable table gets two lines: the reader's, with bundle and table name and the reason,
  // and the general one that the absent tables get too.
  EXPECT_EQ(log.Count(engine::LogType::Error, "test.bundle:CountTable: not valid JSON"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadTable: CountTable == NULL"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadTable: AbsentTable == NULL"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadTable: SceneTable == NULL"), 1u);
}

TEST_F(LoaderTablesTest, BadRowsAreLeftOutAndTheRestLoads) {
  // Of five rows two survive: the id "2" is text and is not converted, the third row has no id,
  // and key 4 throws in Init. That leaves 1 and 5.
  Load({{"CountTable.json", R"({"itemList": [{"id": 1}, {"id": "2"}, {"name": "no id"},
                                             {"id": 4, "name": "throw"}, {"id": 5}]})"},
        {"SceneTable.json", R"({"itemList": [{"level": 3}, {"scene": "Scene1"}]})"}});
  auto all = loader->GetAllConfigData<CountRow>();
  ASSERT_TRUE(all);
  EXPECT_THAT(Ids(*all), ElementsAre(1, 5));
  // The index in the message is the row's position in itemList counted from 0, so itemList[1] is
  // the row with the text id.
  EXPECT_EQ(log.Count(engine::LogType::Error, "CountTable: itemList[1].id: expected a 32-bit"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "CountTable: itemList[2]: no \"id\""), 1u);
  // A failing Init leaves its row out, not the table.
  EXPECT_EQ(log.Count(engine::LogType::Error,
                      "CountTable: the row of key 4: Init failed: bad column; row left out"),
            1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "SceneTable: itemList[0]: no \"scene\""), 1u);
  EXPECT_TRUE(loader->GetStringConfigData<SceneRow>("Scene1"));
}

TEST_F(LoaderTablesTest, TextKeysAreExactAndTheListsTellLoadedFromRegistered) {
  // Before the first load the list is null. The end of this test sets that against the empty list
  // that remains after ClearTable.
  EXPECT_FALSE(loader->GetAllStringConfigData<SceneRow>());
  // Case counts, so "Scene1" and "scene1" are two keys. The third row repeats the first and is
  // dropped, and the empty string is a key like the others, which makes three rows.
  Load({{"SceneTable.json", R"({"itemList": [{"scene": "Scene1", "level": 1},
                                             {"scene": "scene1", "level": 2},
                                             {"scene": "Scene1", "level": 3},
                                             {"scene": "", "level": 4}]})"}});
  EXPECT_EQ(loader->GetStringConfigData<SceneRow>("Scene1")->level, 1);
  EXPECT_EQ(loader->GetStringConfigData<SceneRow>("scene1")->level, 2);
  EXPECT_FALSE(loader->GetStringConfigData<SceneRow>("SCENE1"));
  EXPECT_FALSE(loader->GetStringConfigData<SceneRow>("Scene1 "));
  EXPECT_EQ(loader->GetStringConfigData<SceneRow>("")->level, 4);
  EXPECT_EQ(log.Count(engine::LogType::Error, "_path = SceneTable has repetid = Scene1"), 1u);
  EXPECT_EQ(loader->GetAllStringConfigData<SceneRow>()->size(), 3u);
  // Int-keyed and text-keyed lookups do not see each other's tables.
  EXPECT_FALSE(loader->GetAllConfigData<SceneRow>());

  // Holds the row across ClearTable. The shared pointer keeps it alive after the table has let go
  // of it.
  auto kept = loader->GetStringConfigData<SceneRow>("Scene1");
  loader->ClearTable();
  // Registered but not loaded: an empty list, not nothing; rows handed out stay valid.
  auto after = loader->GetAllStringConfigData<SceneRow>();
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->empty());
  EXPECT_FALSE(loader->GetStringConfigData<SceneRow>("Scene1"));
  EXPECT_EQ(kept->level, 1);
}

TEST_F(LoaderTablesTest, IntLookupsFallThroughToTheLanguageStore) {
  // Read takes the JSON text directly, so no bundle is needed to fill the language store.
  auto texts = TableReader::Read<TextTable>(
      R"({"itemList": [{"id": 10, "data": "built in"}, {"id": 10, "data": "again"}]})", "t", 0);
  loader->LoadLanguage<TextTable>(texts, &TextRow::id);
  // The first row of a key wins within one table too: "again" is dropped.
  EXPECT_EQ(loader->GetConfigData<TextRow>(10)->data, "built in");
  EXPECT_EQ(loader->GetAllConfigData<TextRow>()->size(), 1u);
  // The message names the table type, TextTable, and not the label "t" that was passed to Read.
  EXPECT_EQ(log.Count(engine::LogType::Error, "_path = TextTable has repetid = 10"), 1u);
  // A second layer adds new ids only; the table survives ClearTable, not ClearLanguage.
  loader->LoadLanguage<TextTable>(
      TableReader::Read<TextTable>(
          R"({"itemList": [{"id": 10, "data": "pack"}, {"id": 11, "data": "new"}]})", "t", 0),
      &TextRow::id);
  EXPECT_EQ(loader->GetConfigData<TextRow>(10)->data, "built in");
  EXPECT_EQ(loader->GetConfigData<TextRow>(11)->data, "new");
  loader->ClearTable();
  EXPECT_TRUE(loader->GetConfigData<TextRow>(11));
  loader->ClearLanguage();
  EXPECT_FALSE(loader->GetConfigData<TextRow>(11));
  // ClearLanguage takes the registration away with the rows, so the list is null here. ClearTable
  // leaves an empty list for its tables.
  EXPECT_FALSE(loader->GetAllConfigData<TextRow>());
  // A missing language table is logged and still registered.
  loader->LoadLanguage<TextTable>(nullptr, &TextRow::id);
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadTable: TextTable == NULL"), 1u);
  // Loading a null table makes the list non-null but empty, so a caller can tell it from a table
  // that was never loaded.
  EXPECT_TRUE(loader->GetAllConfigData<TextRow>()->empty());
}

TEST_F(LoaderTablesTest, UnreadTablesFindNothing) {
  // Nothing is loaded in this test: lookups by int and by text have to answer with null for row
  // types the loader holds no table for.
  EXPECT_FALSE(loader->GetConfigData<MallItemData>(1));
  EXPECT_FALSE(loader->GetConfigData<PlayerData>(1));
  EXPECT_FALSE(loader->GetAllConfigData<MallItemData>());
  EXPECT_FALSE(loader->GetAllStringConfigData<MapData>());
  EXPECT_FALSE(loader->GetStringConfigData<MapData>("Scene1"));
}

// --- loads through the bundle downloader ----------------------------------------------------

std::string BundleBytes(const std::map<std::string, std::string>& assets) {
  // Gives the raw bytes, since the flow tests need them both as a file and for the hash. A failed
  // write yields an empty string here and does not fail the test by itself.
  engine::BundleWriter writer;
  for (const auto& [path, text] : assets) writer.Add(path, text);
  return writer.Write().value_or("");
}

// Six rows with five different names, each name for one case: Scene1 loads, Dungeon1 sits in the
// second group, Lost has a row but no layout file, Broken has a bad size, and Moved is listed
// under both groups.
constexpr const char* kGroupTable = R"({"itemList": [
  {"id": "Scene1", "groupName": "tilemapgroup0"},
  {"id": "Dungeon1", "groupName": "tilemapgroup1"},
  {"id": "Lost", "groupName": "tilemapgroup0"},
  {"id": "Broken", "groupName": "tilemapgroup0"},
  {"id": "Moved", "groupName": "tilemapgroup1"},
  {"id": "Moved", "groupName": "tilemapgroup0"}]})";
// The area lists the same id as the only tile, 16385; the layout test expects one entry from
// GetTriggerArea(1, 1).
constexpr const char* kLayout = R"({"width": 4, "height": 4, "startX": 1, "startY": 2,
  "tileDatas": [{"id": 16385, "spriteId": 3, "sceneObjType": 1}],
  "tileAreas": [{"id": 7, "triggerArea": [16385]}]})";

class LoaderFlowTest : public ::testing::Test {
 protected:
  LoaderFlowTest() {
    loader = env.root->AddComponent<LoaderManager>();
    // Drops the errors recorded up to here, so that a test starts with an empty list.
    env.world.errors.clear();
  }
  // A bundle in the packaged assets, listed local in the device table.
  void Package(const std::string& shortPath, const std::map<std::string, std::string>& assets) {
    // Built once and used twice: the file and the listed MD5 must come from the same bytes, or the
    // entry would not match the file.
    std::string bytes = BundleBytes(assets);
    env.folders.Write(shortPath, bytes);
    env.List(shortPath, engine::Md5::HexOf(bytes), true);
  }
  void PackageConfig() {
    // Only two of the configuration tables are packed. The load is still expected to succeed, with
    // an error line for a table the bundle lacks, such as MobTable.
    Package("config/configpackage.bundle",
            {{"MapTable.json", R"({"itemList": [{"id": 1, "scene": "Scene1", "Number": 3}]})"},
             {"MaskWordTable.json", R"({"itemList": [{"id": 1, "word": "admin"}]})"}});
  }
  void PackageGroup0() {
    // The table that maps names to groups lies inside the first group's own bundle, so without
    // this bundle the loader knows no map at all. There is no Lost.json in it, which the failure
    // test relies on.
    Package("tilemap/tilemapgroup0.bundle", {{"TileMapGroupTable.json", kGroupTable},
                                             {"Scene1.json", kLayout},
                                             {"Moved.json", kLayout},
                                             {"Broken.json", R"({"width": -1, "height": 4})"}});
  }
  // Steps the world until the condition holds. Wrap it in ASSERT_TRUE, so that a load that never
  // ends stops the test before later lines read results that are not there.
  bool Until(const std::function<bool()>& done) { return env.RunUntil(done); }

  testing::LoaderWorld env;
  LogCapture log;
  LoaderManager* loader = nullptr;
};

TEST_F(LoaderFlowTest, TheConfigurationLoadReadsTheTablesAndTheMapGroups) {
  PackageConfig();
  PackageGroup0();
  loader->StartLoadConfig();
  // Starting only queues the work: two downloads are counted, the configuration bundle and the
  // first map group, and the result stays Unknown until frames have run.
  EXPECT_FALSE(loader->configComplete);
  EXPECT_EQ(loader->mDownLoadMaxCount, 2);
  EXPECT_EQ(loader->configResult, EResult::Unknown);
  ASSERT_TRUE(Until([&] { return loader->configComplete; }));
  EXPECT_EQ(loader->configResult, EResult::Success);
  EXPECT_FLOAT_EQ(loader->loadTableProgress, 1.0f);
  // Both counters return to 0 at the end, which leaves them ready for another load.
  EXPECT_EQ(loader->mDownloadPendings, 0);
  EXPECT_EQ(loader->mDownLoadMaxCount, 0);
  // The column "Number" of MapTable is read into protectTownLevel, hence the 3 from the packaged
  // row.
  EXPECT_EQ(loader->GetStringConfigData<MapData>("Scene1")->protectTownLevel, 3);
  EXPECT_EQ(loader->GetConfigData<MaskWordData>(1)->word, "admin");
  EXPECT_EQ(log.Count(engine::LogType::Log, "Load Config Finished!!"), 1u);
  // The tables the bundle lacks are named, the others are not.
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadTable: MobTable == NULL"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadTable: MapTable == NULL"), 0u);
  // The map groups: a map named twice goes to the later row's group, the count counts both.
  EXPECT_EQ(loader->tileMapGroupCount(), 5u);
  EXPECT_EQ(loader->GetTileMapGroupData("Moved")->groupName, "tilemapgroup0");
  EXPECT_EQ(log.Count(engine::LogType::Log, "InitMapGroup success count = 6"), 1u);
  // The group's bundle stays open after the load, which is why layouts of this group can later be
  // delivered within the call.
  EXPECT_TRUE(loader->HasTileMapBundle("tilemapgroup0"));
}

// The tables are read while the frame's loading budget lasts: with room for all, the load ends
// in the frame the bundles are reported; with room for one step a frame, the progress rises
// table by table and the load ends with the last one.
TEST_F(LoaderFlowTest, TheTablesAreReadAsFarAsTheFramesBudgetAllows) {
  PackageConfig();
  PackageGroup0();
  {
    // The braces end this scope, and with it the 60-second budget, before the zero budget below is
    // set.
    testing::BudgetScope budget(std::chrono::seconds(60));
    loader->StartLoadConfig();
    env.world.Step();
    EXPECT_TRUE(loader->configComplete);
    EXPECT_EQ(loader->GetConfigData<MaskWordData>(1)->word, "admin");
  }

  // Even a budget of zero lets one step through per frame; otherwise this load would never end.
  testing::BudgetScope budget(std::chrono::microseconds(0));
  loader->StartLoadConfig();
  std::vector<float> progress;
  // The cap of 200 frames turns a load that never finishes into a failed assertion below instead
  // of an endless loop.
  for (int frame = 0; frame < 200 && !loader->configComplete; ++frame) {
    env.world.Step();
    progress.push_back(loader->loadTableProgress);
  }
  ASSERT_TRUE(loader->configComplete);
  // Equal neighbours count as sorted, so frames in which the progress does not move are allowed;
  // only a fall fails.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  // One table per frame: every table's step is seen in its own frame.
  EXPECT_GE(progress.size(), ConfigBundleTables::size);
  // A single 1.0, at the end, also shows that the second load does not begin with the full
  // progress of the first, and that it completes in the frame that reaches 1.
  EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
  EXPECT_EQ(loader->GetConfigData<MaskWordData>(1)->word, "admin");
  EXPECT_EQ(log.Count(engine::LogType::Log, "Load Config Finished!!"), 2u);
}

// Without the configuration bundle the load ends, reports why, and claims nothing.
TEST_F(LoaderFlowTest, AConfigurationBundleThatCannotBeHadIsReportedNotCompleted) {
  PackageGroup0();  // the config bundle is not in the version table: its download fails
  loader->StartLoadConfig();
  // Waits on the result and not on configComplete, because a failed load never sets that flag.
  ASSERT_TRUE(Until([&] { return loader->configResult != EResult::Unknown; }));
  EXPECT_EQ(loader->configResult, EResult::Failed);
  EXPECT_FALSE(loader->configComplete);
  EXPECT_EQ(loader->mDownloadPendings, 0);
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadConfig: config/configpackage.bundle ERROR ="),
            1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Load Config Failed!! Failed"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Log, "Load Config Finished!!"), 0u);
  // A few more frames, to catch a completion that might be reported late, after the failure.
  env.world.Steps(5);
  EXPECT_FALSE(loader->configComplete);

  // Once the bundle is there a new load completes.
  PackageConfig();
  loader->StartLoadConfig();
  // The new load puts the result back to Unknown at once. Without that, the old Failed could be
  // taken for the outcome of this load.
  EXPECT_EQ(loader->configResult, EResult::Unknown);
  ASSERT_TRUE(Until([&] { return loader->configComplete; }));
  EXPECT_EQ(loader->configResult, EResult::Success);
  EXPECT_TRUE(loader->GetConfigData<MaskWordData>(1));
}

TEST_F(LoaderFlowTest, AMissingFirstMapGroupIsLoggedAndTheLoadStillCompletes) {
  PackageConfig();
  // The first map group is not packaged here. Unlike the configuration bundle it is not required:
  // the load completes with an empty name table.
  loader->StartLoadConfig();
  ASSERT_TRUE(Until([&] { return loader->configComplete; }));
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the TileMapGroupTable !!"), 1u);
  EXPECT_EQ(loader->tileMapGroupCount(), 0u);
  EXPECT_FALSE(loader->HasTileMapBundle("tilemapgroup0"));
}

TEST_F(LoaderFlowTest, LayoutsAreDeliveredOnceInitialisedAndCached) {
  PackageConfig();
  PackageGroup0();
  loader->StartLoadConfig();
  ASSERT_TRUE(Until([&] { return loader->configComplete; }));
  // The configuration load has logged the tables its bundle lacks. They are cleared so that the
  // check for no errors at the end covers the layout requests alone.
  env.world.errors.clear();

  // The group bundle is open: delivered within the call.
  std::vector<std::shared_ptr<const TileMapTable>> got;
  // Captures the list by reference, so the list has to outlive each request that holds this
  // callback.
  auto keep = [&](const std::shared_ptr<const TileMapTable>& t) { got.push_back(t); };
  loader->GetTileMapTable("Scene1", keep);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->startY, 2);
  EXPECT_EQ(got[0]->GetTriggerArea(1, 1).size(), 1u);
  loader->GetTileMapTable("Scene1", keep);
  ASSERT_EQ(got.size(), 2u);
  // The same pointer twice: the second request is served from the table kept by the first, not
  // from a new read.
  EXPECT_EQ(got[0], got[1]);
  EXPECT_TRUE(env.world.errors.empty());
}

// A layout that will not come is answered with a failure, and no missing bundle is read.
TEST_F(LoaderFlowTest, LayoutsThatCannotComeAreAnsweredWithAFailure) {
  PackageConfig();
  PackageGroup0();
  loader->StartLoadConfig();
  ASSERT_TRUE(Until([&] { return loader->configComplete; }));
  std::vector<EResult> failures;
  int delivered = 0;
  auto ok = [&](const std::shared_ptr<const TileMapTable>&) { ++delivered; };
  auto failed = [&](EResult r) { failures.push_back(r); };

  // No group row has this name, so the answer comes within the call and no frame is stepped.
  loader->GetTileMapTable("Nowhere", ok, failed);
  EXPECT_THAT(failures, ElementsAre(EResult::NotFound));
  EXPECT_EQ(
      log.Count(engine::LogType::Error, "Nowhere Can not find the TileMapGroupData name = Nowhere"),
      1u);
  // This name has a group row and the group's bundle is open, but the bundle holds no such layout.
  // The result is NotFound again, told apart from the case above only by its log line.
  loader->GetTileMapTable("Lost", ok, failed);
  EXPECT_THAT(failures, ElementsAre(EResult::NotFound, EResult::NotFound));
  EXPECT_EQ(log.Count(engine::LogType::Error, "error!! tmgdata.groupName can not find the Lost"),
            1u);

  // tilemapgroup1 is in no version table: its download fails after the loader's tries.
  loader->GetTileMapTable("Dungeon1", ok, failed);
  // This failure needs frames, since it comes from a download. It is the third entry, after the
  // two NotFound ones.
  ASSERT_TRUE(Until([&] { return failures.size() == 3; }));
  EXPECT_EQ(failures[2], EResult::Failed);
  EXPECT_EQ(delivered, 0);
  EXPECT_FALSE(loader->HasTileMapBundle("tilemapgroup1"));

  // The failure is not kept: once the group exists the layout comes.
  Package("tilemap/tilemapgroup1.bundle", {{"Dungeon1.json", kLayout}});
  loader->GetTileMapTable("Dungeon1", ok, failed);
  ASSERT_TRUE(Until([&] { return delivered == 1; }));
  EXPECT_EQ(failures.size(), 3u);
  // Without a failure callback a failure is only logged.
  loader->GetTileMapTable("Nowhere", ok);
  EXPECT_EQ(failures.size(), 3u);
  // A layout of no sensible size is refused as it is read, and not kept.
  for (int i = 0; i < 2; ++i) loader->GetTileMapTable("Broken", ok, failed);
  EXPECT_THAT(failures, ElementsAre(EResult::NotFound, EResult::NotFound, EResult::Failed,
                                    EResult::VerifyFaile, EResult::VerifyFaile));
  EXPECT_EQ(log.Count(engine::LogType::Error, "The layout of Broken is refused: its size -1 x 4"),
            2u);
  EXPECT_EQ(delivered, 1);
}

TEST_F(LoaderFlowTest, TwoRequestsWhileTheGroupDownloadsGiveOneLayout) {
  // The configuration load opens only the first group, so a layout of this one still has to wait
  // for its bundle.
  Package("tilemap/tilemapgroup1.bundle", {{"Dungeon1.json", kLayout}});
  PackageConfig();
  PackageGroup0();
  loader->StartLoadConfig();
  ASSERT_TRUE(Until([&] { return loader->configComplete; }));
  std::vector<std::shared_ptr<const TileMapTable>> got;
  auto keep = [&](const std::shared_ptr<const TileMapTable>& t) { got.push_back(t); };
  loader->GetTileMapTable("Dungeon1", keep);
  loader->GetTileMapTable("Dungeon1", keep);
  // Neither request is answered within the call, so the second arrives while the first is still
  // waiting.
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(Until([&] { return got.size() == 2; }));
  // Both callbacks get the same table, so the waiting requests share one layout.
  EXPECT_EQ(got[0], got[1]);
}

TEST_F(LoaderFlowTest, AGroupNameThatIsNoPlainNameIsRefused) {
  std::vector<EResult> results;
  // Taken from the tilemap folder, this name would lead to the configuration bundle. It is
  // answered within the call, with a null bundle and NotFound, and no frame is stepped.
  loader->GetTileMapAB("../config/configpackage",
                       [&](const std::shared_ptr<engine::Bundle>& b, EResult r) {
                         EXPECT_FALSE(b);
                         results.push_back(r);
                       });
  EXPECT_THAT(results, ElementsAre(EResult::NotFound));
  EXPECT_EQ(log.Count(engine::LogType::Error, "not a tile-map group name"), 1u);
}

// --- language texts -------------------------------------------------------------------------

class LoaderLanguageTest : public LoaderFlowTest {
 protected:
  void WriteBuiltIn() {
    // Built-in texts are plain files under Resources, one for the texts and one for the notices,
    // so they need neither a bundle nor an entry in the device table.
    env.folders.Write("Resources/LocalLanguage/Chinese.json",
                      R"({"itemList": [{"id": 10, "data": "built-in ten {0}"}]})");
    env.folders.Write(
        "Resources/LocalLanguage/ChineseNotice.json",
        R"({"itemList": [{"id": 900000, "type": 2, "info": "Download {0}?", "time": 1}]})");
  }
  void PackagePack() {
    // Id 10 repeats a built-in id and 11 is new, which shows which side wins. OtherTable is one
    // the test expects to be passed over without an error.
    Package("language/chinese.bundle",
            {{"GameLanguageTable.json",
              R"({"itemList": [{"id": 10, "data": "pack ten"}, {"id": 11, "data": "eleven"}]})"},
             {"LoadingTipsTable.json", R"({"itemList": [{"id": 1, "info": "tip"}]})"},
             {"GameNoticeTable.json", R"({"itemList": [{"id": 5, "info": "note"}]})"},
             {"OtherTable.json", R"({"itemList": [{"id": 1}]})"}});
  }
  // The id 0 stands for no routine started, and the runtime is not asked about it.
  bool RoutineRunning() { return routine && env.world.runtime.routines().IsRunning(routine); }

  engine::RoutineId routine = 0;
};

TEST_F(LoaderLanguageTest, BuiltInTextsThenThePackOnTop) {
  WriteBuiltIn();
  PackagePack();
  loader->LoadLoaclLanguage();
  EXPECT_EQ(loader->GetConfigData<GameLanguageData>(10)->data, "built-in ten {0}");
  EXPECT_EQ(loader->GetConfigData<GameNoticeData>(900000)->info, "Download {0}?");
  // Loading tips come only with the pack, so there is nothing to find yet.
  EXPECT_FALSE(loader->GetConfigData<LoadingTipsData>(1));
  // The placeholder {0} takes the first argument: "built-in ten {0}" with 3 gives "built-in ten
  // 3".
  EXPECT_EQ(LanguageManager::Instance().GetLanguage(10, {3}), "built-in ten 3");

  routine = loader->StartRoutine(loader->DownLoadLanguageResult());
  EXPECT_FALSE(loader->languageComplete);
  // Waits for the routine to end and not for languageComplete, which a failed pack would never
  // set.
  ASSERT_TRUE(Until([&] { return !RoutineRunning(); }));
  EXPECT_TRUE(loader->languageComplete);
  EXPECT_TRUE(loader->mLoadLanguageComplete);
  EXPECT_FLOAT_EQ(loader->loadLanguageProgress, 1.0f);
  // The built-in text stays: the pack only adds ids that are not there yet, so "pack ten" is
  // dropped and logged as repeated.
  EXPECT_EQ(loader->GetConfigData<GameLanguageData>(10)->data, "built-in ten {0}");
  EXPECT_EQ(loader->GetConfigData<GameLanguageData>(11)->data, "eleven");
  EXPECT_EQ(loader->GetConfigData<LoadingTipsData>(1)->info, "tip");
  EXPECT_EQ(loader->GetConfigData<GameNoticeData>(5)->info, "note");
  EXPECT_EQ(log.Count(engine::LogType::Error, "_path = GameLanguageTable has repetid = 10"), 1u);
  // The repeated id is the only error of the whole run, which also covers the pack's unknown
  // table.
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Log, "Success Load Language = language/chinese.bundle"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Log, "Load Language Finished!!"), 1u);

  // The built-in texts again replace the whole store.
  loader->LoadLoaclLanguage();
  EXPECT_FALSE(loader->GetConfigData<GameLanguageData>(11));
}

TEST_F(LoaderLanguageTest, MissingBuiltInTextsAreLogged) {
  loader->LoadLoaclLanguage();
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadTable: GameNoticeTable == NULL"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadTable: GameLanguageTable == NULL"), 1u);
  // An unknown id gives a readable text with the id in it, not an empty string, so a gap shows on
  // screen.
  EXPECT_EQ(LanguageManager::Instance().GetLanguage(10), "can not find the language id = 10");
}

// A pack that cannot be had ends its routine instead of polling forever.
TEST_F(LoaderLanguageTest, AFailedPackEndsTheRoutine) {
  WriteBuiltIn();
  loader->LoadLoaclLanguage();
  routine = loader->StartRoutine(loader->DownLoadLanguageResult());
  ASSERT_TRUE(Until([&] { return !RoutineRunning(); }));
  // The two flags differ here: mLoadLanguageComplete says that the attempt is over,
  // languageComplete that the pack was loaded.
  EXPECT_TRUE(loader->mLoadLanguageComplete);
  EXPECT_FALSE(loader->languageComplete);
  EXPECT_EQ(log.Count(engine::LogType::Error, "LoadLanguage: language/chinese.bundle ERROR = "),
            1u);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Load Language ended without the language pack"),
            1u);
  EXPECT_EQ(loader->GetConfigData<GameLanguageData>(10)->data, "built-in ten {0}");
}

TEST_F(LoaderLanguageTest, DisplayNamesOfTheLanguages) {
  // The names are empty until SetLanguageText has run. A language without a name, such as
  // ChineseTraditional, still gives an empty string afterwards.
  EXPECT_EQ(loader->GetLanguageText(LanguageType::Chinese), "");
  loader->SetLanguageText();
  EXPECT_EQ(loader->GetLanguageText(LanguageType::Chinese), "中文");
  EXPECT_EQ(loader->GetLanguageText(LanguageType::Korean), "사랑한다");
  EXPECT_EQ(loader->GetLanguageText(LanguageType::ChineseTraditional), "");
}

}  // namespace
}  // namespace varnos
