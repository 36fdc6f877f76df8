/*
 * Tests bundles, which are zip archives whose entries become named, typed assets. Archives come
 * from the bundle writer when they should be good, and from libzip directly when they need names
 * the writer refuses. Assets are loaded on request and shared between callers until the bundle is
 * unloaded. Bad input must end in a null result and a logged error, never in altered content,
 * which one test checks by changing each byte of an archive in turn.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include "platform/io/Bundle.h"
#include "platform/io/BundleWriter.h"
#include "platform/objects/RawAsset.h"
#include "platform/objects/Template.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::World;

// Row and table types mirror the JSON below; the names given in Reflect are the JSON keys.
struct NoticeRow {
  int id = 0;
  std::string info;
  void Reflect(Fields& f) { f("id", id)("info", info); }
};
struct NoticeTable {
  std::vector<NoticeRow> itemList;
  void Reflect(Fields& f) { f("itemList", itemList); }
};

// Entries are added out of alphabetical order on purpose, so the listing test can see them sorted.
// It holds two tables, a template and a plain text.
std::string LanguagePack() {
  BundleWriter w;
  w.Add("GameNoticeTable.json", R"({"itemList": [{"id": 7, "info": "notice"}]})");
  w.Add("GameLanguageTable.json", R"({"itemList": [{"id": 1, "info": "text"}]})");
  w.Add("Effects/Spark.template.json", R"({"name": "Spark"})");
  w.Add("readme.txt", "pack of texts");
  return *w.Write();
}

// A zip made with libzip directly, so that entry names can be anything.
std::string RawZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  // The archive is written to a growing memory buffer instead of a file.
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  // zip_close releases the archive's reference to the buffer; this extra one keeps it readable
  // afterwards and is given back by zip_source_free.
  zip_source_keep(out);
  for (const auto& [name, bytes] : entries) {
    // With the last argument 0, libzip neither copies nor frees the bytes. They are read during
    // zip_close, so entries must stay alive until then.
    zip_source_t* data = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    EXPECT_GE(zip_file_add(za, name.c_str(), data, ZIP_FL_ENC_RAW), 0) << name;
  }
  EXPECT_EQ(zip_close(za), 0);
  zip_source_open(out);
  // The position at the end gives the size; the second seek goes back to the start for the read.
  zip_source_seek(out, 0, SEEK_END);
  std::string bytes(static_cast<std::size_t>(zip_source_tell(out)), '\0');
  zip_source_seek(out, 0, SEEK_SET);
  zip_source_read(out, bytes.data(), bytes.size());
  zip_source_close(out);
  zip_source_free(out);
  zip_error_fini(&error);
  return bytes;
}

TEST(BundleTest, ListsAndLoadsTypedAssetsInBundleOrder) {
  World world;
  auto bundle = Bundle::OpenBytes(LanguagePack(), "language/chinese.bundle");
  ASSERT_TRUE(bundle);
  // Sorted by name with the type suffix removed: ".template.json" goes as a whole, and the folder
  // stays part of the name. Capitals sort before "readme".
  EXPECT_EQ(bundle->assetNames(), (std::vector<std::string>{"Effects/Spark", "GameLanguageTable",
                                                            "GameNoticeTable", "readme"}));
  EXPECT_TRUE(bundle->Contains("GameNoticeTable"));
  EXPECT_FALSE(bundle->Contains("GameNoticeTable.json"));

  auto notices = bundle->LoadAsset<NoticeTable>("GameNoticeTable");
  ASSERT_TRUE(notices);
  EXPECT_EQ(notices->itemList.at(0).info, "notice");
  // Loading again with the same type returns the same object, not a second copy.
  EXPECT_EQ(notices.get(), bundle->LoadAsset<NoticeTable>("GameNoticeTable").get());
  // A type mismatch is a quiet null: the error list is still empty further down.
  EXPECT_FALSE(bundle->LoadAsset<NoticeTable>("readme"));  // text, not a data asset
  EXPECT_EQ(bundle->LoadAsset<RawAsset>("readme")->text(), "pack of texts");
  auto spark = bundle->LoadAsset<Template>("Effects/Spark");
  ASSERT_TRUE(spark);
  EXPECT_TRUE(spark->Instantiate());

  // Takes the assets that fit the type and skips the others, while RawAsset fits all four entries.
  auto tables = bundle->LoadAllAssets<NoticeTable>();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "GameLanguageTable");
  EXPECT_EQ(tables[1].name, "GameNoticeTable");
  EXPECT_EQ(tables[1].asset.get(), notices.get());
  EXPECT_EQ(bundle->LoadAllAssets<RawAsset>().size(), 4u);
  EXPECT_TRUE(world.errors.empty());

  // Unloading keeps what was loaded alive and loads nothing more.
  std::weak_ptr<const NoticeTable> weak = notices;
  bundle->Unload();
  EXPECT_FALSE(bundle->loaded());
  EXPECT_EQ(notices->itemList.at(0).id, 7);
  EXPECT_FALSE(bundle->LoadAsset<NoticeTable>("GameLanguageTable"));
  EXPECT_EQ(world.errors.size(), 1u);
  notices.reset();
  tables.clear();
  EXPECT_TRUE(weak.expired());
}

TEST(BundleTest, WritingIsDeterministic) {
  BundleWriter a, b;
  a.Add("b.json", "{}");
  a.Add("a/x.txt", "x");
  b.Add("a/x.txt", "x");
  b.Add("b.json", "{}");
  // Same entries in opposite order give identical bytes, so a digest of a bundle depends on its
  // content alone. One extra space in an entry is enough to change it.
  EXPECT_EQ(*a.Write(), *b.Write());
  BundleWriter c;
  c.Add("b.json", "{ }");
  c.Add("a/x.txt", "x");
  EXPECT_NE(*a.Write(), *c.Write());

  testing::LogCapture log;
  BundleWriter bad;
  bad.Add("../escape.json", "{}");
  // The bad name shows up as a failed Write, with one error logged.
  EXPECT_FALSE(bad.Write());
  EXPECT_EQ(log.Count(LogType::Error), 1);

  auto empty = Bundle::OpenBytes(*BundleWriter().Write(), "empty");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->assetNames().empty());
}

TEST(BundleTest, HostileEntryNamesRefuseTheWholeBundle) {
  const char* names[] = {"../escape.json", "/etc/passwd", "a/../../b.json", "a\\b.json",
                         "C:evil.json",    "a//b.json",   "./a.json",       "bad\x01name",
                         "dir/..",         "x/"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    testing::LogCapture log;
    // A valid entry goes first, so the null result shows that one bad name rejects the whole
    // archive and is not merely skipped.
    std::vector<std::pair<std::string, std::string>> entries = {{"ok.json", "{}"}, {name, "{}"}};
    // "x/" alone is an ordinary folder entry; it becomes a conflict only when a file "x" sits
    // beside it.
    if (std::string(name) == "x/") entries.push_back({"x", "{}"});  // a file and a folder
    EXPECT_FALSE(Bundle::OpenBytes(RawZip(entries), "hostile.bundle"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Mentions("hostile.bundle")) << name;
  }
  // A folder entry alone is harmless.
  EXPECT_TRUE(Bundle::OpenBytes(RawZip({{"dir/", ""}, {"dir/a.json", "{}"}}), "folders"));
}

TEST(BundleTest, TruncatedOrDamagedArchivesFailCleanly) {
  World world;
  const std::string good = LanguagePack();
  // Cuts range from nothing to a single missing byte, and each must log exactly one error.
  for (std::size_t n : {std::size_t{0}, std::size_t{4}, std::size_t{30}, good.size() / 2,
                        good.size() - 1, good.size() - 22}) {
    SCOPED_TRACE(n);
    world.errors.clear();
    EXPECT_FALSE(Bundle::OpenBytes(good.substr(0, n), "cut.bundle"));
    EXPECT_EQ(world.errors.size(), 1u);
  }
  EXPECT_FALSE(Bundle::OpenBytes("not a zip at all, just text", "text.bundle"));

  // Every single-byte change: refused, or each asset either reads as before or fails logged.
  auto original = Bundle::OpenBytes(good, "good");
  // Contents of the undamaged pack, to compare each altered archive against.
  std::vector<std::string> before;
  for (const auto& a : original->LoadAllAssets<RawAsset>()) before.push_back(a.asset->bytes());
  int refused = 0, damaged = 0;
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::string bytes = good;
    // XOR with a nonzero value changes the byte whatever it was, so no round tests the intact
    // archive.
    bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    world.errors.clear();
    auto bundle = Bundle::OpenBytes(bytes, "flipped");
    if (!bundle) {
      ++refused;
      EXPECT_FALSE(world.errors.empty());
      continue;
    }
    for (const std::string& name : bundle->assetNames()) {
      auto asset = bundle->LoadAsset<RawAsset>(name);
      bool same = false;
      // Compared with all the former contents, not by name: a change inside an entry name can
      // rename an asset and leave its bytes intact.
      for (const std::string& b : before) same = same || (asset && asset->bytes() == b);
      if (!asset) ++damaged;
      EXPECT_TRUE(same || !asset) << "byte " << i << " changed " << name << " silently";
    }
  }
  // Both outcomes must occur at least once; otherwise the loop could pass without having reached
  // one of the failure paths.
  EXPECT_GT(refused, 0);
  EXPECT_GT(damaged, 0);
}

TEST(BundleTest, OpensFromAFile) {
  World world;
  TempAssets assets;
  assets.Write("config/configpackage.bundle", LanguagePack());
  auto bundle = Bundle::OpenFile(assets.assets() / "config/configpackage.bundle");
  ASSERT_TRUE(bundle);
  // A bundle opened from a file is named after its full path.
  EXPECT_EQ(bundle->name(), (assets.assets() / "config/configpackage.bundle").string());
  EXPECT_FALSE(Bundle::OpenFile(assets.assets() / "missing.bundle"));
  // One error in total: the missing file logs it, and the successful open logged none.
  EXPECT_EQ(world.errors.size(), 1u);
}

}  // namespace
}  // namespace engine
