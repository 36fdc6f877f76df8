/*
 * Covers the MD5 helper and the on-disk cache that stores downloaded bundles under their digest.
 * Store checks the bytes against the digest before writing, and Open and IsCached answer for
 * exactly the version asked for. A cached copy lives at BundleCache/<bundle path>/<digest> in the
 * data folder, and storing a new version removes the former one. The rest of the tests feed the
 * cache wrong bytes, names that point elsewhere, a cut file and a pipe.
 */
#include <gtest/gtest.h>

#include "platform/base/Md5.h"
#include "platform/io/Bundle.h"
#include "platform/io/BundleCache.h"
#include "platform/io/BundleWriter.h"
#include "platform/objects/RawAsset.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::World;

// Builds the bytes of a bundle with one asset. Different texts give different bytes and so
// different digests, which is how the tests get two versions.
std::string Pack(const std::string& text) {
  BundleWriter w;
  w.Add("GameParamTable.json", text);
  return *w.Write();
}

TEST(Md5Test, KnownDigests) {
  EXPECT_EQ(Md5::HexOf(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5::HexOf("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_TRUE(Md5::IsHex("9e107d9d372bb6826bd81d3542a419d6"));
  // Digests name cache files, so one spelling is accepted: 32 lowercase hex digits. Uppercase
  // fails, as do 31 digits and a path, whose dots and slashes are not hex digits.
  EXPECT_FALSE(Md5::IsHex("9E107D9D372BB6826BD81D3542A419D6"));
  EXPECT_FALSE(Md5::IsHex("9e107d9d372bb6826bd81d3542a419d"));
  EXPECT_FALSE(Md5::IsHex("../../../../../../../../../etc/x"));
}

class BundleCacheTest : public ::testing::Test {
 protected:
  TempAssets assets;  // the data folder the cache lives in
  World world;
  const std::string v1 = Pack(R"({"v": 1})");
  const std::string v2 = Pack(R"({"v": 2})");
};

TEST_F(BundleCacheTest, KeepsOneVersionPerShortPathAndNeverServesAnother) {
  const std::string path = "config/configpackage.bundle";
  EXPECT_FALSE(BundleCache::IsCached(path, Md5::HexOf(v1)));
  ASSERT_TRUE(BundleCache::Store(path, Md5::HexOf(v1), v1));
  EXPECT_TRUE(BundleCache::IsCached(path, Md5::HexOf(v1)));
  // The bundle path becomes a folder and the digest the file name inside it.
  EXPECT_TRUE(File::Exists(assets.data() / "BundleCache" / path / Md5::HexOf(v1)));
  auto bundle = BundleCache::Open(path, Md5::HexOf(v1));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<RawAsset>("GameParamTable")->text(), R"({"v": 1})");

  EXPECT_FALSE(BundleCache::IsCached(path, Md5::HexOf(v2)));
  // Asking for a version that is not cached gives null and logs no error, as the check at the end
  // confirms; the older copy is not offered instead.
  EXPECT_FALSE(BundleCache::Open(path, Md5::HexOf(v2)));

  ASSERT_TRUE(BundleCache::Store(path, Md5::HexOf(v2), v2));
  EXPECT_FALSE(BundleCache::IsCached(path, Md5::HexOf(v1)));  // replaced
  EXPECT_EQ(BundleCache::Open(path, Md5::HexOf(v2))->LoadAsset<RawAsset>("GameParamTable")->text(),
            R"({"v": 2})");
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(BundleCacheTest, RefusesBytesThatDoNotMatchTheirVersion) {
  // The digest belongs to v1 but the bytes are v2, so nothing may be stored under either.
  EXPECT_FALSE(BundleCache::Store("language/chinese.bundle", Md5::HexOf(v1), v2));
  EXPECT_EQ(world.errors.size(), 1u);
  EXPECT_FALSE(BundleCache::IsCached("language/chinese.bundle", Md5::HexOf(v1)));
}

TEST_F(BundleCacheTest, NamesFromOutsideNeverLeaveTheCacheFolder) {
  struct Case {
    const char* path;
    std::string version;
  };
  // The first three have a valid digest for v1, so the path alone must cause the refusal. The last
  // three have a good path and a malformed version.
  const Case cases[] = {{"../outside.bundle", Md5::HexOf(v1)},
                        {"/tmp/abs.bundle", Md5::HexOf(v1)},
                        {"a/../../b.bundle", Md5::HexOf(v1)},
                        {"ok.bundle", "../../../../../../../../../../../x"},
                        {"ok.bundle", "ABCDEF0123456789ABCDEF0123456789"},
                        {"ok.bundle", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " @ " + c.version);
    world.errors.clear();
    EXPECT_FALSE(BundleCache::Store(c.path, c.version, v1));
    // Counted before Open and IsCached run, so the single error comes from Store.
    EXPECT_EQ(world.errors.size(), 1u);
    EXPECT_FALSE(BundleCache::Open(c.path, c.version));
    EXPECT_FALSE(BundleCache::IsCached(c.path, c.version));
  }
  // This is where the first case would land, one level above the cache folder.
  EXPECT_FALSE(File::Exists(assets.data() / "outside.bundle"));
  EXPECT_TRUE(File::List(assets.data().parent_path()).size() <= 2u);  // assets, data
}

TEST_F(BundleCacheTest, ADamagedCachedCopyIsRemoved) {
  const std::string path = "tilemap/tilemapgroup0.bundle";
  ASSERT_TRUE(BundleCache::Store(path, Md5::HexOf(v1), v1));
  auto file = assets.data() / "BundleCache" / path / Md5::HexOf(v1);
  // Overwrites the cached file behind the cache's back with its first half, while its name still
  // promises the full content.
  ASSERT_TRUE(File::WriteAtomic(file, v1.substr(0, v1.size() / 2)));
  testing::LogCapture log;
  EXPECT_FALSE(BundleCache::Open(path, Md5::HexOf(v1)));
  // A warning, not an error: the copy is deleted, so the bundle counts as not cached and can be
  // stored again.
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_FALSE(File::Exists(file));
}

// A cached copy that is a pipe is refused at once with a log line, as if not cached, and a new
// download's copy replaces it.
TEST_F(BundleCacheTest, ACachedCopyThatIsAPipeIsRefusedWithoutWaiting) {
  const std::string path = "tilemap/tilemapgroup0.bundle";
  auto file = assets.data() / "BundleCache" / path / Md5::HexOf(v1);
  // Nothing has been stored yet, so the folder that is to hold the pipe must be made first.
  ASSERT_TRUE(File::CreateDirectories(file.parent_path()));
  testing::PipeAt pipe(file);
  testing::LogCapture log;
  // Opening a pipe for reading normally blocks until a writer appears, and here there is none; the
  // call has to notice the file type beforehand.
  EXPECT_FALSE(BundleCache::Open(path, Md5::HexOf(v1)));
  EXPECT_TRUE(log.Mentions(file.string() + "': it is a pipe"));
  ASSERT_TRUE(BundleCache::Store(path, Md5::HexOf(v1), v1));
  EXPECT_TRUE(BundleCache::Open(path, Md5::HexOf(v1)));
}

}  // namespace
}  // namespace engine
