/*
 * Packs small content trees into temporary folders and inspects the result, then does the same
 * with the content that ships. The fixture writes the same input for its tests, and Tree and
 * ReadVersionTable turn an output folder into values that can be compared. The last test packs the
 * real content again, expects the built assets to match it byte for byte, and then loads them
 * through the engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/JsonText.h"
#include "platform/base/Md5.h"
#include "platform/io/Bundle.h"
#include "platform/objects/RawAsset.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Template.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "tools/pack/Packer.h"
#include "tools/samplegen/SampleContent.h"

namespace varnos::tools {
namespace {

namespace fs = std::filesystem;
using engine::File;
using engine::testing::LogCapture;
using engine::testing::TempFolder;

// ASSERT returns from this helper alone: a failed write marks the test as failed, but the caller
// runs on.
void Write(const fs::path& file, const std::string& text) {
  File::CreateDirectories(file.parent_path());
  ASSERT_TRUE(File::WriteAtomic(file, text));
}

// Every file under a folder with its bytes, by relative path.
std::map<std::string, std::string> Tree(const fs::path& root) {
  // The map sorts by relative path, so trees under different roots compare equal with == whatever
  // order the folders are walked in. Empty folders leave no trace in it.
  std::map<std::string, std::string> out;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out[fs::relative(e.path(), root).string()] = *File::ReadAll(e.path());
  return out;
}

// One row of the table, kept as text: the bundle's path under the assets folder, its version, its
// size in units of 1024 bytes, the MD5 of the whole bundle file in hex, and the local mark.
struct VersionLine {
  std::string shortPath, version, size, md5, local;
};
// A missing file reads as an empty table, so callers check the number of rows. Rows without
// exactly five parts are reported and left out; an empty last part counts as missing, since
// getline yields nothing after a final comma.
std::vector<VersionLine> ReadVersionTable(const fs::path& file) {
  std::vector<VersionLine> lines;
  std::istringstream in(File::ReadAll(file).value_or(""));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::stringstream s(line);
    for (std::string part; std::getline(s, part, ',');) f.push_back(part);
    EXPECT_EQ(f.size(), 5u) << line;
    if (f.size() == 5) lines.push_back({f[0], f[1], f[2], f[3], f[4]});
  }
  return lines;
}

class PackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write(content / "resources/Stage/LaunchStage.template.json", R"({"name": "LaunchStage"})");
    Write(content / "resources/Music/click.wav", "RIFF");
    Write(content / "resources/.hidden", "skipped");
    Write(content / "scenes/Empty.scene.json", R"({"objects": []})");
    Write(content / "bundles/config/configpackage/MobTable.json", R"({"itemList": [{"id": 1}]})");
    Write(content / "bundles/config/configpackage/MapTable.json", R"({"itemList": []})");
    Write(content / "bundles/Scene/Dungeon/Dungeon.scene.json",
          R"({"objects": [{"name": "Cave"}]})");
  }
  // Must stay above content and assets, whose initial values are built from it.
  TempFolder root;
  fs::path content = root / "content";
  fs::path assets = root / "assets";
  LogCapture log;
};

TEST_F(PackerTest, BundlesRoundTripAndTheVersionTableDescribesThem) {
  Packer packer;
  ASSERT_TRUE(packer.Pack(content, assets));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(*File::ReadAll(assets / "Resources/Music/click.wav"), "RIFF");
  EXPECT_FALSE(File::Exists(assets / "Resources/.hidden"));
  EXPECT_TRUE(File::Exists(assets / "Scenes/Empty.scene.json"));

  auto lines = ReadVersionTable(assets / "VersionNum.txt");
  ASSERT_EQ(lines.size(), 2u);
  // Folders two levels below bundles become the bundles: bundles/Scene/Dungeon gives
  // Scene/Dungeon.bundle. Scene comes before config because capitals sort first in byte order.
  EXPECT_EQ(lines[0].shortPath, "Scene/Dungeon.bundle");
  EXPECT_EQ(lines[1].shortPath, "config/configpackage.bundle");
  for (const VersionLine& l : lines) {
    SCOPED_TRACE(l.shortPath);
    auto bytes = File::ReadAll(assets / l.shortPath);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(l.version, "1");
    EXPECT_EQ(l.md5, engine::Md5::HexOf(*bytes));
    // A bundle of 1536 bytes has 1.5 here. The tolerance allows for digits lost when the number
    // was written as text.
    EXPECT_NEAR(std::stod(l.size), bytes->size() / 1024.0, 1e-6);
    EXPECT_EQ(l.local, "1");
  }
  auto config = engine::Bundle::OpenFile(assets / "config/configpackage.bundle");
  ASSERT_TRUE(config);
  // Assets go by file name without extension, in sorted order, although SetUp wrote MobTable
  // first.
  EXPECT_EQ(config->assetNames(), (std::vector<std::string>{"MapTable", "MobTable"}));
  EXPECT_EQ(config->LoadAsset<engine::RawAsset>("MobTable")->text(),
            R"({"itemList": [{"id": 1}]})");
}

TEST_F(PackerTest, PackingIsDeterministic) {
  Packer packer;
  ASSERT_TRUE(packer.Pack(content, assets));
  auto first = Tree(assets);
  // Another target folder shows that the output does not depend on where it is written.
  ASSERT_TRUE(packer.Pack(content, root / "again"));
  EXPECT_EQ(first, Tree(root / "again"));
  // A folder the packer made itself may be replaced, unlike the foreign one in
  // RefusesToReplaceAFolderItDidNotMake, and nothing of the old run may add to or change the
  // result.
  ASSERT_TRUE(packer.Pack(content, assets));  // over its own output
  EXPECT_EQ(first, Tree(assets));
}

TEST_F(PackerTest, BadContentFailsThePackAndLeavesNoVersionTable) {
  struct Case {
    const char* file;
    const char* text;
  };
  // The four files are JSON cut short inside a bundle, a template that is not JSON, a file under
  // scenes without the .scene.json ending, and a file directly under bundles that belongs to no
  // bundle. The last two hold valid JSON, so it is their place or name that fails the pack.
  for (Case c : {Case{"bundles/config/configpackage/Broken.json", "{\"itemList\": ["},
                 Case{"resources/UIPrefab/Broken.template.json", "{,}"},
                 Case{"scenes/Loose.json", "{}"}, Case{"bundles/stray.json", "{}"}}) {
    SCOPED_TRACE(c.file);
    // A fresh copy for each case keeps one broken file from failing the next pack, and the cleared
    // log makes the error counted below belong to this case.
    TempFolder other;
    fs::copy(content, other / "content", fs::copy_options::recursive);
    Write(other / "content" / c.file, c.text);
    log.Clear();
    Packer packer;
    EXPECT_FALSE(packer.Pack(other / "content", other / "assets"));
    EXPECT_GE(log.Count(engine::LogType::Error), 1);
    EXPECT_FALSE(File::Exists(other / "assets/VersionNum.txt"));
  }
}

TEST_F(PackerTest, RefusesToReplaceAFolderItDidNotMake) {
  // A single file that did not come from a pack is enough for a refusal, and it must survive it.
  Write(root / "mine/notes.txt", "keep me");
  Packer packer;
  EXPECT_FALSE(packer.Pack(content, root / "mine"));
  EXPECT_EQ(*File::ReadAll(root / "mine/notes.txt"), "keep me");
}

// The content that ships: every file reads as what its name says, with nothing logged.
TEST(ShippedContentTest, BuiltAssetsLoadCompletely) {
  const fs::path built = VARNOS_ASSETS_DIR;
  TempFolder fresh;
  LogCapture log;
  Packer packer;
  ASSERT_TRUE(packer.Pack(fs::path(VARNOS_SOURCE_DIR) / "content", fresh.path() / "assets"));
  // The build adds the generated samples after packing.
  ASSERT_TRUE(varnos::tools::SampleContent().Write(fresh.path() / "assets/Resources"));
  // A copy that may be edited: the font comes from outside the content folder, so it is taken out
  // before the trees are compared. erase returning 1 also proves that the build did put it there.
  auto builtTree = Tree(built);
  // The build adds the UI font from its Debian package beside the packed content.
  EXPECT_EQ(builtTree.erase("Resources/Font/wqy-microhei.ttc"), 1u);
  EXPECT_EQ(builtTree, Tree(fresh.path() / "assets")) << "the build's assets are out of date";

  engine::testing::World world;
  // The path is a global setting that Resources and SceneManager load through; it is cleared near
  // the end so that later tests do not see it.
  engine::Application::SetPackagedAssetsPath(built.string());
  for (const char* stage : {"LaunchStage", "LoginStage", "TownStage"}) {
    auto t = engine::Resources::Load<engine::Template>(std::string("Stage/") + stage);
    ASSERT_TRUE(t) << stage;
    EXPECT_TRUE(t->Instantiate());
  }
  for (auto& e : fs::recursive_directory_iterator(built / "Resources")) {
    if (!e.is_regular_file()) continue;
    std::string rel = fs::relative(e.path(), built / "Resources").generic_string();
    // Splits the path into the kind and the name, and the name is what Resources::Load takes.
    auto parts = engine::AssetPath::Split(rel);
    // UI templates need the UI libraries: tests/content instantiates them with all linked.
    bool ui = rel.rfind("UIPrefab/", 0) == 0 || rel.rfind("Prefabs/UIHead/", 0) == 0;
    // Templates outside the UI folders are loaded and instantiated. Data files and UI templates
    // are only parsed as JSON, and other kinds are passed over here.
    if (parts.kind == engine::AssetKind::Template && !ui) {
      auto t = engine::Resources::Load<engine::Template>(parts.name);
      ASSERT_TRUE(t) << rel;
      EXPECT_TRUE(t->Instantiate()) << rel;
    } else if (parts.kind == engine::AssetKind::Data || ui) {
      std::string error;
      EXPECT_TRUE(engine::JsonText::TryParse(*File::ReadAll(e.path()), error)) << rel << error;
    }
  }
  EXPECT_TRUE(engine::SceneManager::IsBuiltInScene("Empty"));
  auto empty = engine::SceneManager::LoadSceneAsync("Empty");
  // The load is asynchronous, and one step of the world must be enough to finish it.
  world.Step();
  EXPECT_TRUE(empty->isDone());
  EXPECT_EQ(empty->error(), "");
  for (const VersionLine& l : ReadVersionTable(built / "VersionNum.txt")) {
    auto bundle = engine::Bundle::OpenFile(built / l.shortPath);
    ASSERT_TRUE(bundle) << l.shortPath;
    for (const auto& a : bundle->LoadAllAssets<engine::RawAsset>()) {
      std::string error;
      EXPECT_TRUE(engine::JsonText::TryParse(a.asset->bytes(), error)) << a.name << error;
    }
  }
  engine::Application::SetPackagedAssetsPath({});
  // Checked last, so it covers the packing and all the loads above, including errors that were
  // logged while the call itself succeeded.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  for (const std::string& e : world.errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace varnos::tools
