/*
 * Exercises AssetLoader's bundle downloads inside a LoaderWorld, which supplies the loader, a
 * loopback asset server and a world stepped by hand. A test serves, lists or packages bundles,
 * requests them by short path and steps the world, then checks the recorded completions, the
 * running and waiting queues and the number of requests the server saw. Packaged bundles end in
 * the first step and hanging replies never end, which makes slot use and time-outs countable in
 * steps. A small suite at the end checks the text for download sizes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "platform/io/Bundle.h"
#include "platform/io/BundleCache.h"
#include "platform/objects/RawAsset.h"
#include "platform/objects/Time.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::testing {
namespace {

using EResult = AssetLoader::EResult;
using Reply = engine::testing::LoopbackHttpServer::Reply;

// A download with this reply keeps its slot until it is stopped or times out, so queue lengths do
// not depend on how fast the server answers.
Reply Hang() {
  Reply r;
  r.neverAnswer = true;
  return r;
}

// Missing bundles and missing assets give different marker texts, so a failed comparison shows
// which of the two was absent. The text is copied into a string that no longer depends on the
// bundle.
std::string NoteOf(const std::shared_ptr<engine::Bundle>& bundle) {
  if (!bundle) return "<no bundle>";
  auto note = bundle->LoadAsset<engine::RawAsset>("Note");
  return note ? std::string(note->text()) : "<no note>";
}

class AssetLoaderTest : public ::testing::Test {
 protected:
  // Downloads a bundle until its completion: that into `done`, the note of its bundle back.
  std::string Fetch(const std::string& shortPath, std::vector<Completion>& done) {
    // The note is read inside the callback because a NotExist bundle is released after its
    // completion. `done` must be empty on entry, or the wait below ends at once, before this
    // download has completed.
    std::string note;
    w.loader->DownLoad(
        shortPath,
        [&done, &note](AssetRequest& www, EResult r) {
          done.push_back({&www, r, www.error(), www.assetBundle() != nullptr});
          note = NoteOf(www.assetBundle());
        },
        nullptr, WWWExistType::NotExist);
    EXPECT_TRUE(w.RunUntil([&] { return !done.empty(); }));
    return note;
  }

  LoaderWorld w;
};

TEST_F(AssetLoaderTest, DownloadsThroughTheBundleCacheAndReleasesANotExistBundle) {
  std::string bytes = w.Serve("config/configpackage.bundle", "tables");
  std::vector<Completion> done;
  std::vector<float> progress;
  std::string note;
  auto handle = w.loader->DownLoad(
      "config/configpackage.bundle",
      [&](AssetRequest& www, EResult r) {
        done.push_back({&www, r, www.error(), www.assetBundle() != nullptr});
        note = NoteOf(www.assetBundle());
      },
      [&](float p) { progress.push_back(p); }, WWWExistType::NotExist);
  // A handle comes back when a download is started or joined. A bundle that is already kept gives
  // null, as a later test shows.
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->shortURL, "config/configpackage.bundle");
  ASSERT_TRUE(w.RunUntil([&] { return !done.empty(); }));

  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].result, EResult::Success);
  EXPECT_TRUE(done[0].hadBundle);
  EXPECT_EQ(note, "tables");
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  EXPECT_EQ(w.server.CountRequests("/assets/config/configpackage.bundle"), 1u);
  // The cache entry is found by short path and digest together, so a bundle listed with a new
  // digest is not answered from the old bytes.
  EXPECT_TRUE(
      engine::BundleCache::IsCached("config/configpackage.bundle", engine::Md5::HexOf(bytes)));
  // The callback saw the bundle, but the loader keeps none for NotExist: a lookup by path finds
  // nothing afterwards.
  EXPECT_EQ(w.loader->GetAssetBundle("config/configpackage.bundle"), nullptr);
  EXPECT_TRUE(w.loader->processingDownloads().empty());

  // The next request is served from the cache, without asking the server.
  done.clear();
  w.loader->DownLoad("config/configpackage.bundle", w.Record(done), nullptr,
                     WWWExistType::NotExist);
  ASSERT_TRUE(w.RunUntil([&] { return !done.empty(); }));
  EXPECT_EQ(done[0].result, EResult::Success);
  // The count is still 1, so the second completion cannot have come from the server.
  EXPECT_EQ(w.server.CountRequests("/assets/config/configpackage.bundle"), 1u);
}

TEST_F(AssetLoaderTest, RequestsForTheSamePathJoinOneDownload) {
  w.Serve("language/chinese.bundle", "texts");
  std::vector<Completion> first, second;
  auto a = w.loader->DownLoad("language/chinese.bundle", w.Record(first), nullptr,
                              WWWExistType::NotExist);
  auto b = w.loader->DownLoad("language/chinese.bundle", w.Record(second), nullptr,
                              WWWExistType::AlwaysExist);  // a joined request's kind is ignored
  EXPECT_EQ(a, b);
  ASSERT_TRUE(w.RunUntil([&] { return !first.empty() && !second.empty(); }));
  // The extra steps would bring out a callback that is called twice.
  w.world.Steps(3);

  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // Both callbacks get the same request object, so what one of them does to it is visible to the
  // other.
  EXPECT_EQ(first[0].www, second[0].www);
  EXPECT_EQ(second[0].result, EResult::Success);
  EXPECT_EQ(w.server.CountRequests("/assets/language/chinese.bundle"), 1u);
  EXPECT_EQ(w.loader->GetAssetBundle("language/chinese.bundle"), nullptr);  // NotExist kept
}

TEST_F(AssetLoaderTest, AJoinedRequestChangesTheTimeOutByTheRule) {
  w.List("a.bundle", engine::Md5::HexOf("a"), false);
  w.List("b.bundle", engine::Md5::HexOf("b"), false);
  w.server.SetReply("/assets/a.bundle", Hang());
  w.server.SetReply("/assets/b.bundle", Hang());
  std::vector<Completion> a, b;
  // Two pairs show the rule for joining. For "a", 5 seconds joined with no limit gives no limit.
  // For "b", 5 joined with 3 stays at 5, so the longer one holds.
  w.loader->DownloadInSeconds("a.bundle", 5, w.Record(a), nullptr, WWWExistType::NotExist);
  w.loader->DownLoad("a.bundle", nullptr, nullptr, WWWExistType::NotExist);  // no time-out wins
  w.loader->DownloadInSeconds("b.bundle", 5, w.Record(b), nullptr, WWWExistType::NotExist);
  w.loader->DownloadInSeconds("b.bundle", 3, nullptr, nullptr, WWWExistType::NotExist);  // 5 kept

  // At 4 seconds a limit of 3 would already have ended "b". The next step brings the total to 5.5
  // and passes the limit of 5.
  w.world.Step(4.0);  // real time, as the manual clock advances it
  EXPECT_TRUE(b.empty());
  w.world.Step(1.5);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].result, EResult::TimeOut);
  // After 105.5 seconds "a" is still running. It is the one entry left in the running list, since
  // "b" gave up its slot when it timed out.
  w.world.Step(100.0);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(w.loader->processingDownloads().size(), 1u);
}

TEST_F(AssetLoaderTest, TimeOutCountsRealTimeAndIsNotRetried) {
  w.List("slow.bundle", engine::Md5::HexOf("x"), false);
  w.server.SetReply("/assets/slow.bundle", Hang());
  // Game time stands still from here on, so a time-out that counted scaled time would never be
  // reached.
  engine::Time::SetTimeScale(0);
  std::vector<Completion> done;
  w.loader->DownloadInSeconds("slow.bundle", 20, w.Record(done), nullptr, WWWExistType::NotExist);
  // The request must have reached the server before the clock jumps, or the count of 1 at the end
  // would prove nothing.
  ASSERT_TRUE(w.RunUntil([&] { return w.server.CountRequests("/assets/slow.bundle") == 1; }));
  EXPECT_TRUE(done.empty());
  w.world.Step(20.0);
  // The scale is static and is restored before the next ASSERT, which could leave the test early
  // and keep time stopped for later tests.
  engine::Time::SetTimeScale(1);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].result, EResult::TimeOut);
  // A failed reply is tried again, but a time-out is final: further steps bring no second
  // completion and no second request.
  w.world.Steps(5);
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(w.server.CountRequests("/assets/slow.bundle"), 1u);
  EXPECT_TRUE(w.loader->processingDownloads().empty());
  EXPECT_TRUE(w.loader->pendingDownloads().empty());
}

TEST_F(AssetLoaderTest, KeptBundlesAnswerAtOnceUntilUnloadedOrTheirTimeIsUp) {
  w.Serve("tilemap/tilemapgroup0.bundle", "maps");
  w.Serve("Scene/Scene1.bundle", "scene");
  std::vector<Completion> done;
  w.loader->DownLoad("tilemap/tilemapgroup0.bundle", w.Record(done), nullptr,
                     WWWExistType::AlwaysExist);
  w.loader->DownLoad("Scene/Scene1.bundle", w.Record(done), nullptr, WWWExistType::ExistTime);
  ASSERT_TRUE(w.RunUntil([&] { return done.size() == 2; }));

  done.clear();
  auto handle = w.loader->DownLoad("tilemap/tilemapgroup0.bundle", w.Record(done), nullptr,
                                   WWWExistType::NotExist);
  // No download was started, so there is no handle to return. The callback has already run by this
  // point.
  EXPECT_EQ(handle, nullptr);
  ASSERT_EQ(done.size(), 1u);  // synchronously
  EXPECT_EQ(done[0].result, EResult::Success);
  // The kept bundle was just asked for as NotExist and is still there: the kind of a later request
  // does not shorten its life.
  EXPECT_EQ(NoteOf(w.loader->GetAssetBundle("tilemap/tilemapgroup0.bundle")), "maps");

  // The ExistTime bundle lasts about wwwExistTime seconds of real time, also while paused.
  engine::Time::SetTimeScale(0);
  EXPECT_NE(w.loader->GetAssetBundle("Scene/Scene1.bundle"), nullptr);
  // Checked at about 4 and about 6 seconds, on both sides of the limit, so the exact frame in
  // which the bundle is dropped does not matter.
  w.world.Steps(4, 1.0);
  EXPECT_NE(w.loader->GetAssetBundle("Scene/Scene1.bundle"), nullptr);
  w.world.Steps(2, 1.0);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(w.loader->GetAssetBundle("Scene/Scene1.bundle"), nullptr);

  // The shared pointer keeps the bundle object alive past the unload, so its loaded() state can
  // still be asked.
  auto kept = w.loader->GetAssetBundle("tilemap/tilemapgroup0.bundle");
  auto note = kept->LoadAsset<engine::RawAsset>("Note");
  w.loader->UnloadCache("tilemap/tilemapgroup0.bundle");
  // Unloading a path that is not kept must pass without effect.
  w.loader->UnloadCache("not/kept.bundle");
  EXPECT_EQ(w.loader->GetAssetBundle("tilemap/tilemapgroup0.bundle"), nullptr);
  EXPECT_FALSE(kept->loaded());
  ASSERT_NE(note, nullptr);  // loaded assets outlive the bundle
  EXPECT_EQ(note->text(), "maps");
}

// Packaged bundles end at their start; the others hang on the server.
void PackageOrHang(LoaderWorld& w, const std::string& path, bool packaged) {
  if (packaged) {
    w.Package(path, path);
  } else {
    // The path has to be listed, or the download would fail without a request and free its slot.
    // The digest is a filler, as no bytes arrive to be checked against it.
    w.List(path, engine::Md5::HexOf(path), false);
    w.server.SetReply("/assets/" + path, Hang());
  }
}

TEST_F(AssetLoaderTest, TenRunAtOnceAndWaitingDownloadsTakeTheSlotsThatFree) {
  BudgetScope budget(std::chrono::seconds(60));  // room for every step
  // Bundles 0, 1, 10 and 11 are packaged and end quickly. The eight from 2 to 9 hang and hold
  // their slots.
  for (int i = 0; i < 12; ++i)
    PackageOrHang(w, "b" + std::to_string(i) + ".bundle", i < 2 || i >= 10);
  std::vector<Completion> done;
  for (int i = 0; i < 12; ++i)
    w.loader->DownLoad("b" + std::to_string(i) + ".bundle", w.Record(done), nullptr,
                       WWWExistType::NotExist);
  // Ten start inside the DownLoad calls, before a frame has run. The other two wait in the order
  // of their requests, so "b10.bundle" is first.
  EXPECT_EQ(w.loader->processingDownloads().size(), 10u);
  ASSERT_EQ(w.loader->pendingDownloads().size(), 2u);
  EXPECT_EQ(w.loader->pendingDownloads()[0]->shortURL, "b10.bundle");

  // b0 and b1 end in the frame step; b10 and b11 take their slots, end at their start and are
  // reported in the same frame's late step.
  w.world.Step();
  // The four are b0, b1, b10 and b11, which leaves the eight hanging ones running and nothing
  // waiting.
  EXPECT_EQ(done.size(), 4u);
  EXPECT_TRUE(w.loader->pendingDownloads().empty());
  EXPECT_EQ(w.loader->processingDownloads().size(), 8u);

  // With ten hanging, more requests wait however many frames pass.
  for (int i = 0; i < 3; ++i) {
    std::string path = "h" + std::to_string(i) + ".bundle";
    PackageOrHang(w, path, false);
    w.loader->DownLoad(path, nullptr, nullptr, WWWExistType::NotExist);
  }
  w.world.Steps(5);
  // Eight are hanging and three more were added, which makes eleven: ten run and one waits.
  EXPECT_EQ(w.loader->processingDownloads().size(), 10u);
  EXPECT_EQ(w.loader->pendingDownloads().size(), 1u);
}

// A frame whose loading budget is spent starts one waiting download, and one that ends after
// the frame step is reported in the next frame.
TEST_F(AssetLoaderTest, ASpentBudgetLeavesTheRestOfTheWorkToLaterFrames) {
  // A budget of zero still allows one step per frame, so the queue keeps moving however little
  // time is left.
  BudgetScope budget(std::chrono::microseconds(0));  // one step per frame
  w.loader->maxDownloads = 1;
  for (int i = 0; i < 3; ++i) PackageOrHang(w, "p" + std::to_string(i) + ".bundle", true);
  std::vector<Completion> done;
  for (int i = 0; i < 3; ++i)
    w.loader->DownLoad("p" + std::to_string(i) + ".bundle", w.Record(done), nullptr,
                       WWWExistType::NotExist);
  ASSERT_EQ(w.loader->pendingDownloads().size(), 2u);
  // With one slot and one step per frame, the three packaged bundles complete one after another:
  // frame 1 gives 1 completion, frame 2 gives 2 and frame 3 gives 3.
  for (std::size_t frame = 1; frame <= 3; ++frame) {
    w.world.Step();
    EXPECT_EQ(done.size(), frame);
  }
  EXPECT_TRUE(w.loader->pendingDownloads().empty());
  EXPECT_TRUE(w.loader->processingDownloads().empty());
}

TEST_F(AssetLoaderTest, AFailingDownloadIsTriedFourTimesAndReportsFailedOnce) {
  w.Serve("broken.bundle", "x");
  // Replaces the good reply that Serve set up. The bundle stays listed, so the loader does ask the
  // server.
  w.server.SetReply("/assets/broken.bundle", {500, "server error"});
  std::vector<Completion> done;
  w.loader->DownLoad("broken.bundle", w.Record(done), nullptr, WWWExistType::NotExist);
  ASSERT_TRUE(w.RunUntil([&] { return !done.empty(); }));
  w.world.Steps(5);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].result, EResult::Failed);
  EXPECT_NE(done[0].error.find("500"), std::string::npos);
  // One first try and three more. The callback hears of the last one only, with the server's
  // status in its error text.
  EXPECT_EQ(w.server.CountRequests("/assets/broken.bundle"), 4u);
  ASSERT_FALSE(w.world.errors.empty());
  EXPECT_NE(w.world.errors.back().find("Failed to download broken.bundle, "), std::string::npos);
}

TEST_F(AssetLoaderTest, ARetryThatSucceedsReportsSuccess) {
  std::string bytes = w.Serve("flaky.bundle", "ok");
  // The queued replies are used up first, one per request, and then the standing reply from Serve
  // answers. Two busy replies and one good one make the 3 requests counted below.
  w.server.QueueReply("/assets/flaky.bundle", {503, "busy"});
  w.server.QueueReply("/assets/flaky.bundle", {503, "busy"});
  std::vector<Completion> done;
  w.loader->DownLoad("flaky.bundle", w.Record(done), nullptr, WWWExistType::NotExist);
  ASSERT_TRUE(w.RunUntil([&] { return !done.empty(); }));
  EXPECT_EQ(done[0].result, EResult::Success);
  EXPECT_EQ(w.server.CountRequests("/assets/flaky.bundle"), 3u);
}

// Downloaded bytes are checked against the version table's MD5 before they are cached or
// opened: a mismatch is a failed try.
TEST_F(AssetLoaderTest, BytesThatDoNotMatchTheirMd5AreAFailedTry) {
  std::string good = w.Serve("config/configpackage.bundle", "good");
  std::string tampered = MakeBundle("tampered");
  // The wrong bytes are a well-formed bundle sent with status 200, so nothing but the digest can
  // tell them from the right ones.
  w.server.QueueReply("/assets/config/configpackage.bundle",
                      {200, tampered, "application/octet-stream"});
  std::vector<Completion> done;
  EXPECT_EQ(Fetch("config/configpackage.bundle", done), "good");
  ASSERT_FALSE(done.empty());
  EXPECT_EQ(done[0].result, EResult::Success);
  EXPECT_EQ(w.server.CountRequests("/assets/config/configpackage.bundle"), 2u);

  // Always tampered: four tries, Failed, nothing cached.
  w.List("other.bundle", engine::Md5::HexOf(good), false);
  w.server.SetReply("/assets/other.bundle", {200, tampered, "application/octet-stream"});
  done.clear();
  w.loader->DownLoad("other.bundle", w.Record(done), nullptr, WWWExistType::NotExist);
  ASSERT_TRUE(w.RunUntil([&] { return !done.empty(); }));
  EXPECT_EQ(done[0].result, EResult::Failed);
  EXPECT_FALSE(done[0].hadBundle);
  EXPECT_NE(done[0].error.find("MD5"), std::string::npos);
  EXPECT_EQ(w.server.CountRequests("/assets/other.bundle"), 4u);
  EXPECT_FALSE(engine::BundleCache::IsCached("other.bundle", engine::Md5::HexOf(good)));
}

// A bundle missing from the device table makes no request: it must still end, with Failed,
// and free its slot.
TEST_F(AssetLoaderTest, ABundleMissingFromTheVersionTableFailsAndFreesItsSlot) {
  // With one slot, the listed bundle can start only after the unlisted one has ended and given it
  // back.
  w.loader->maxDownloads = 1;
  w.Serve("listed.bundle", "listed");
  std::vector<Completion> missing, listed;
  w.loader->DownLoad("unlisted.bundle", w.Record(missing), nullptr, WWWExistType::NotExist);
  w.loader->DownLoad("listed.bundle", w.Record(listed), nullptr, WWWExistType::NotExist);
  EXPECT_EQ(w.loader->pendingDownloads().size(), 1u);
  ASSERT_TRUE(w.RunUntil([&] { return !listed.empty(); }));

  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].result, EResult::Failed);
  EXPECT_EQ(listed[0].result, EResult::Success);
  EXPECT_EQ(w.server.CountRequests("/assets/unlisted.bundle"), 0u);
  bool logged = false;
  // The comparison is evaluated before |=, so `logged` turns true once one entry matches. The
  // whole list is searched because other errors may stand before or after it.
  for (const auto& e : w.world.errors) logged |= e == "Version number error, unlisted.bundle";
  EXPECT_TRUE(logged);
}

TEST_F(AssetLoaderTest, ShortPathsOutsideTheExpectedFormAreRefused) {
  std::vector<Completion> done;
  for (const char* path :
       {"../escape.bundle", "/abs.bundle", "a\\b.bundle", "x.txt", "a b.bundle"}) {
    // The paths are put in the version table, so the refusal comes from their form and not from a
    // missing entry. They cover a parent folder, a leading slash, a backslash, a foreign extension
    // and a space.
    w.List(path, engine::Md5::HexOf("x"), false);
    w.loader->DownLoad(path, w.Record(done), nullptr, WWWExistType::NotExist);
  }
  w.world.Steps(3);
  ASSERT_EQ(done.size(), 5u);
  for (const auto& c : done) EXPECT_EQ(c.result, EResult::Failed);
  EXPECT_TRUE(w.server.requests().empty());
}

TEST_F(AssetLoaderTest, LocalBundlesComeFromThePackagedAssets) {
  w.Package("config/configpackage.bundle", "packaged");
  std::vector<Completion> done;
  std::string note;
  w.loader->DownLoad(
      "config/configpackage.bundle",
      [&](AssetRequest& www, EResult r) {
        done.push_back({&www, r, www.error(), www.assetBundle() != nullptr});
        note = NoteOf(www.assetBundle());
        // Runs inside the callback, while the request still exists. The address must be the
        // packaged one, as the same short path could also be asked from the server.
        EXPECT_EQ(www.url(), AssetLoader::PackagedBundleRoot() + "config/configpackage.bundle");
      },
      nullptr, WWWExistType::NotExist);
  // One step is enough for a packaged bundle, since no network is involved.
  w.world.Step();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].result, EResult::Success);
  EXPECT_EQ(note, "packaged");
  EXPECT_TRUE(w.server.requests().empty());
}

// A packaged bundle whose bytes are not those its version table names is fetched, with that
// digest, from the asset server; without a server it fails at once.
TEST_F(AssetLoaderTest, ADamagedPackagedBundleIsDownloadedUnderItsDigest) {
  engine::testing::LogCapture log;
  std::string intact = w.Package("config/configpackage.bundle", "packaged");
  std::string damaged = intact;
  // XOR with a nonzero value always changes the byte, while the length stays the same. Only a
  // check of the content can notice the damage.
  damaged[damaged.size() / 2] ^= 0x5A;
  // Overwrites the packaged file but leaves the version table with the digest of the intact bytes.
  // The server's copy matches that digest.
  w.folders.Write("config/configpackage.bundle", damaged);
  w.server.SetReply("/assets/config/configpackage.bundle",
                    {200, intact, "application/octet-stream"});
  std::vector<Completion> done;
  EXPECT_EQ(Fetch("config/configpackage.bundle", done), "packaged");
  ASSERT_FALSE(done.empty());
  EXPECT_EQ(done[0].result, EResult::Success);
  EXPECT_EQ(w.server.CountRequests("/assets/config/configpackage.bundle"), 1u);
  EXPECT_TRUE(log.Mentions("AssetLoader: the packaged config/configpackage.bundle is damaged"));

  // No asset server to ask: one failure, no retry of what cannot change.
  w.loader->useLocalAsset = true;
  w.loader->Init();
  done.clear();
  Fetch("config/configpackage.bundle", done);
  ASSERT_FALSE(done.empty());
  EXPECT_EQ(done[0].result, EResult::Failed);
  EXPECT_NE(done[0].error.find("no asset server is known"), std::string::npos) << done[0].error;
  // Still the one request from the first half: the failure in local mode asked no server.
  EXPECT_EQ(w.server.CountRequests("/assets/config/configpackage.bundle"), 1u);
}

TEST_F(AssetLoaderTest, AStoppedDownloadEndsSilently) {
  w.List("s.bundle", engine::Md5::HexOf("s"), false);
  w.server.SetReply("/assets/s.bundle", Hang());
  std::vector<Completion> done;
  engine::testing::LogCapture log;
  auto handle = w.loader->DownLoad("s.bundle", w.Record(done), nullptr, WWWExistType::NotExist);
  // The flag is set on the handle after the download has started and takes effect as the world
  // steps. The slot is freed, but no result reaches the callback, so the log is the only trace.
  handle->stop = true;
  w.world.Steps(3);
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(w.loader->processingDownloads().empty());
  EXPECT_TRUE(log.Mentions("Failed to download s.bundle, Stop."));
}

TEST_F(AssetLoaderTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  w.Package("p.bundle", "p");
  std::vector<Completion> done;
  w.loader->DownLoad(
      "p.bundle", [](AssetRequest&, EResult) { throw std::runtime_error("bad table"); }, nullptr,
      WWWExistType::NotExist);
  // Joins the download above, so its callback runs as the second of two after the first has
  // thrown. The logged text counts them from one, hence "1 of 2".
  w.loader->DownLoad("p.bundle", w.Record(done), nullptr, WWWExistType::NotExist);
  w.world.Steps(2);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].result, EResult::Success);
  ASSERT_FALSE(w.world.errors.empty());
  EXPECT_NE(w.world.errors[0].find("p.bundle completion callback 1 of 2"), std::string::npos);
}

TEST_F(AssetLoaderTest, WithoutTheLocalCacheBundlesAreFetchedPlainly) {
  // Without the local cache the version table is not needed for a download: "unlisted.bundle"
  // succeeds here, while with the cache on such a path fails without a request.
  w.loader->enableAssetBundleLocalCache = false;
  std::string bytes = w.Serve("plain.bundle", "plain");
  std::vector<Completion> done;
  w.server.SetReply("/assets/unlisted.bundle", {200, MakeBundle("u"), "application/octet-stream"});
  w.loader->DownLoad("plain.bundle", w.Record(done), nullptr, WWWExistType::NotExist);
  w.loader->DownLoad("unlisted.bundle", w.Record(done), nullptr, WWWExistType::NotExist);
  ASSERT_TRUE(w.RunUntil([&] { return done.size() == 2; }));
  for (const auto& c : done) EXPECT_EQ(c.result, EResult::Success);
  // The digest is the right one for these bytes, so a false answer means that nothing was stored.
  EXPECT_FALSE(engine::BundleCache::IsCached("plain.bundle", engine::Md5::HexOf(bytes)));
}

// The asset-server layout and the packaged-bundle location never change.
TEST_F(AssetLoaderTest, BundleRootFollowsTheServerPathAndTheFixedLayout) {
  EXPECT_STREQ(engine::Bundle::kExtension, ".bundle");
  EXPECT_STREQ(AssetLoader::kAssetFolder, "assets/");
  EXPECT_EQ(AssetLoader::PackagedBundleRoot(),
            "file://" + engine::Application::packagedAssetsPath() + "/");

  // Blanks at both ends are removed, backslashes become slashes, and the scheme and a missing
  // final slash are added before the asset folder is appended. An address with a port is kept as
  // it is.
  struct Case {
    const char* server;
    const char* root;
  } cases[] = {
      {"cdn.example.com/game/", "http://cdn.example.com/game/assets/"},
      {"  cdn.example.com\\game  ", "http://cdn.example.com/game/assets/"},
      {"10.0.0.1:8080", "http://10.0.0.1:8080/assets/"},
      // None given: no address (never "http:///assets/") until the version check gives one.
      {"", ""},
      {"  ", ""},
  };
  for (const Case& c : cases) {
    w.loader->assetSeverPath = c.server;
    // The root is worked out in Init, so a changed server path has no effect on it until Init runs
    // again.
    w.loader->Init();
    EXPECT_EQ(w.loader->pathURL(), c.root) << c.server;
  }
  w.loader->useLocalAsset = true;
  w.loader->Init();
  EXPECT_EQ(w.loader->pathURL(), AssetLoader::PackagedBundleRoot());
}

}  // namespace
}  // namespace varnos::testing

namespace varnos {
namespace {

// 1023 is still shown in KB, and 1024 is divided to give "1.0MB". 2047.99 / 1024 is just under 2
// and rounds up to "2.0MB". As a float, 1075.2 / 1024 lies slightly below 1.05 and is still
// expected as "1.1MB", so plain printf rounding to one decimal, which gives 1.0, would fail this
// case.
TEST(DownloadSizeTextTest, KilobytesUpTo1023AndMegabytesFrom1024WithOneDecimal) {
  struct Case {
    float kb;
    const char* text;
  } cases[] = {{800, "800.0KB"}, {1023, "1023.0KB"}, {1024, "1.0MB"},    {1536, "1.5MB"},
               {3.5f, "3.5KB"},  {0, "0.0KB"},       {1075.2f, "1.1MB"}, {2047.99f, "2.0MB"}};
  for (const Case& c : cases) EXPECT_EQ(AssetLoader::DownloadSizeText(c.kb), c.text) << c.kb;
}

}  // namespace
}  // namespace varnos
