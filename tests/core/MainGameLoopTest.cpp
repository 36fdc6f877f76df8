/*
 * Runs the game's root component frame by frame over recording services and checks what it calls
 * and in which order. The fixture adds the component to the root object, each step of the world
 * runs one frame, and the fake services append a word to a shared log that the tests compare. The
 * same fixture covers pause, resume and exit, sharing, the server table and guest accounts. The
 * tests at the end parse login replies on their own, without a world.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/LoginState.h"
#include "core/MainGame.h"
#include "core/MsgLogin.h"
#include "core/Stage.h"
#include "core/curves/Curve.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/File.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/render/Texture2D.h"
#include "tests/core/FakeRootServices.h"
#include "tests/core/ProbeStages.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {
namespace {

using Log = std::vector<std::string>;

// A runtime whose root object is the game's, over recording services.
class MainGameLoopTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the world and the recording services exist
  // when the component is added and its first log entry is made. Both stores are switched to
  // memory first, which keeps the tests away from the saved data of the machine.
  MainGameLoopTest() {
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    // The heartbeat tests take long frames whole.
    engine::Time::SetMaximumDeltaTime(100);
    root = engine::GameObject::Create("MainGame");
    world.runtime.SetRootObject(root);
    game = root->AddComponent<MainGame>();
  }
  ~MainGameLoopTest() override {
    // The limit is static engine state and outlives the fixture, so it goes back to a third of a
    // second for later tests.
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
  }

  // The log entries of one frame of `seconds`.
  Log Frame(double seconds = 1.0 / 60) {
    // Cleared before the step, so the result holds the entries of this frame alone. The log also
    // stays filled afterwards, which lets a caller look at it again.
    services.log.clear();
    world.Step(seconds);
    return services.log;
  }

  StageAssets assets;
  engine::testing::World world;
  FakeRootServices services;
  engine::GameObject* root = nullptr;
  MainGame* game = nullptr;
};

TEST_F(MainGameLoopTest, StartUpRunsTheServicesAndMakesTheLaunchStage) {
  // Adding the component creates the services. Starting them waits for the first frame, as the
  // entries after the step show.
  EXPECT_EQ(services.log, (Log{"created"}));
  EXPECT_EQ(MainGame::Instance(), game);
  EXPECT_TRUE(root->surviveSceneLoad());
  services.log.clear();
  world.Step();
  // Only the first two entries are pinned; the same frame may log more.
  ASSERT_GE(services.log.size(), 2u);
  EXPECT_EQ(services.log[0], "started");
  EXPECT_EQ(services.log[1], "limit");  // not a low-end device: the full model cache
  EXPECT_EQ(engine::Time::targetFrameRate(), MainGame::kTargetFrameRate);
  EXPECT_EQ(Stage::GetCurStageType(), StageType::LaunchStage);
}

TEST_F(MainGameLoopTest, EachFrameRunsTheFixedSequenceAndTicksTheDataOnEveryFourthFrame) {
  world.Step();  // start-up
  services.connected = true;
  LoginState::SetAnswered(true);
  // The timer fires on each frame and writes into the services' log, which makes its place among
  // the other calls visible.
  TimerManager::StartFramer(1, TimeMode::Loop, [this] { services.log.push_back("timer"); });
  Frame();
  // Step 1 (heartbeat) comes before the network pump, the timers after it.
  Log frame = Frame(10.5);
  // The 10.5 s frame alone takes the heartbeat clock past ten seconds, so the heartbeat falls in
  // this frame.
  ASSERT_GE(frame.size(), 3u);
  EXPECT_EQ(frame[0], "heart");
  EXPECT_EQ(frame[1], "network");
  EXPECT_EQ(frame[2], "timer");
}

TEST_F(MainGameLoopTest, TheDataManagersTickOnEveryFourthFrameLastOfAll) {
  // Frames 3, 7, 11, ... counting the first as 1.
  std::vector<int> dataFrames;
  for (int i = 0; i < 12; ++i) {
    Log f = Frame();
    // Looking at the last entry, not just for any, also proves that nothing logs after the data
    // managers.
    if (!f.empty() && f.back() == "data") dataFrames.push_back(MainGame::mainFrame());
    // The test is on the low two bits of the counter: 3, 7 and 11 end in binary 11, while 4 and 8
    // end in 00.
    EXPECT_EQ(MainGame::isUpdateFrame(), (MainGame::mainFrame() & 3) == 3);
  }
  EXPECT_EQ(dataFrames, (std::vector<int>{3, 7, 11}));
  EXPECT_EQ(MainGame::mainFrame(), 12);
}

TEST_F(MainGameLoopTest, TheHeartbeatClockSendsOnlyPastTenSecondsWhileLoggedIn) {
  struct Case {
    const char* what;
    bool connected;
    bool answered;
    std::vector<double> frames;
    int hearts;
    float clockAfter;
  };
  // The limit is strict. Frames of 4 and 6 s leave the clock at exactly 10 with nothing sent;
  // another 0.5 s sends once and sets it to 0. Without a connection or an answered login the clock
  // also ends at 0, but nothing is sent.
  const Case cases[] = {
      {"exactly ten seconds send nothing", true, true, {4, 6}, 0, 10},
      {"past ten send once and reset", true, true, {4, 6, 0.5}, 1, 0},
      {"not connected: reset without a send", false, true, {10.5}, 0, 0},
      {"login not answered: no heartbeat", true, false, {10.5}, 0, 0},
  };
  // Start-up runs in a frame of zero length, so it adds nothing to the heartbeat clock.
  world.Step(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->HeartConn();  // nothing counted from the last case
    services.connected = c.connected;
    int hearts = 0;
    for (double seconds : c.frames) {
      // Set again before each frame, because a frame without a connection clears the flag.
      LoginState::SetAnswered(c.answered);
      // The frame runs inside the condition and fills the log before the count reads it.
      hearts +=
          Frame(seconds).empty()
              ? 0
              : static_cast<int>(std::count(services.log.begin(), services.log.end(), "heart"));
    }
    EXPECT_EQ(hearts, c.hearts);
    EXPECT_FLOAT_EQ(game->heartBeatTime(), c.clockAfter);
    // Reset the clock for the next case.
    services.connected = false;
    while (game->heartBeatTime() != 0) Frame(10.5);
  }
}

TEST_F(MainGameLoopTest, AnUnansweredLoginIsForgottenWhenTheConnectionDrops) {
  world.Step();
  services.connected = true;
  LoginState::SetAnswered(true);
  // A connected frame leaves the flag alone, so its loss below comes from the dropped connection
  // and not from a frame as such.
  Frame();
  EXPECT_TRUE(LoginState::answered());
  services.connected = false;
  Frame();
  EXPECT_FALSE(LoginState::answered());
}

TEST_F(MainGameLoopTest, PauseSavesAndResumeSendsTheStoreCommentOnceLateEnough) {
  world.Step();
  world.runtime.SetApplicationPause(true);
  // Pausing logs hungUpSet first and the save last.
  EXPECT_EQ(services.log.back(), "save");
  EXPECT_EQ(services.log[services.log.size() - 2], "hungUpSet");
  game->GoAppStoreComment();
  const float opened = game->commentTime();
  // A comment time of 0 means that none is waiting, so the recorded opening time has to be above
  // it.
  EXPECT_GT(opened, 0);
  services.log.clear();
  world.Step(10);
  world.runtime.SetApplicationPause(false);
  EXPECT_EQ(services.Count("comment 0"), 0);  // too soon: kept for a later resume
  EXPECT_EQ(game->commentTime(), opened);
  world.Step(20);
  services.log.clear();
  // The store page was opened 30 s ago by now and the connection is up, so this resume sends the
  // comment and sets the time back to 0. The next resume then has nothing left to send.
  services.connected = true;
  world.runtime.SetApplicationPause(false);
  EXPECT_EQ(services.log, (Log{"comment 0", "hungUpGet"}));
  EXPECT_EQ(game->commentTime(), 0);
  services.log.clear();
  world.runtime.SetApplicationPause(false);
  EXPECT_EQ(services.log, (Log{"hungUpGet"}));
}

TEST_F(MainGameLoopTest, ExitSavesThenClosesTheConnection) {
  world.Step();
  services.log.clear();
  world.runtime.Shutdown();
  // The order matters as much as the calls: the data is saved before the connection closes, and
  // the logout comes last.
  EXPECT_EQ(services.log, (Log{"save", "disconnect", "logout"}));
  // The static instance is cleared on exit, so it does not point at a destroyed component.
  EXPECT_EQ(MainGame::Instance(), nullptr);
}

TEST_F(MainGameLoopTest, ShareResultsSendTheirCommentAndShowTheirNotice) {
  using S = MainGame::ShareState;
  using P = MainGame::SharePlatform;
  struct Case {
    S state;
    P platform;
    Log log;
  };
  // A success sends a comment whose number depends on the platform, except for mail, which has
  // none, and then shows notice 97. Failure and cancelling show their own notice without a
  // comment, and the begin state does nothing.
  const Case cases[] = {
      {S::Success, P::SinaWeibo, {"comment 3", "notice 97"}},
      {S::Success, P::WechatMoments, {"comment 2", "notice 97"}},
      {S::Success, P::QZone, {"comment 1", "notice 97"}},
      {S::Success, P::Mail, {"notice 97"}},
      {S::Fail, P::QZone, {"notice 98"}},
      {S::Cancel, P::QZone, {"notice 99"}},
      {S::Begin, P::QZone, {}},
  };
  for (const Case& c : cases) {
    services.log.clear();
    MainGame::OnShareResult(c.state, c.platform);
    EXPECT_EQ(services.log, c.log)
        << engine::EnumName(c.state) << " " << engine::EnumName(c.platform);
  }
}

TEST_F(MainGameLoopTest, ASharePicturesTheResourceOrFallsBackToTheWebPicture) {
  using P = MainGame::SharePlatform;
  using Content = IRootServices::ShareContent;
  // The test writes files of its own into this directory before the first share, so it has to
  // exist.
  engine::File::CreateDirectories(assets.data());
  // Two pixels, bottom one red, so that a picture written upside down shows.
  engine::Texture2D picture(1, 2);
  picture.SetPixel(0, 0, engine::Color32(255, 0, 0, 255));
  picture.SetPixel(0, 1, engine::Color32(0, 0, 255, 255));
  assets.Write("Resources/sharetex.png", picture.EncodeToPNG());
  services.appleID = "42";
  services.mail = "friends@example.org";
  const std::string store = std::string(MainGame::kAppStorePage) + "42";
  const auto title = LanguageManager::Instance().GetLanguage(MainGame::kShareTitleText);
  const auto text = LanguageManager::Instance().GetLanguage(MainGame::kShareText);
  // If both texts were equal, a share with title and text exchanged would still pass.
  ASSERT_NE(title, text);
  struct Case {
    const char* name;
    P platform;
    std::string picture;
    Content expected;
  };
  const std::string localPath = assets.data().string() + "/sharetex.png";
  const std::string stalePath = assets.data().string() + "/gone.png";
  // A picture found among the resources is written to the data directory and shared by path, with
  // an empty title link and type 0. When there is none, the path is empty and the web picture, the
  // store link and type 4 take over. Mail fills the three recipient fields as well.
  const Case cases[] = {
      {"the resource picture",
       P::QZone,
       "sharetex",
       {localPath, "", title, "", text, "korbane", store, "", "", "", 0}},
      {"no such picture",
       P::SinaWeibo,
       "gone",
       {"", MainGame::kSharePictureUrl, title, store, text, "korbane", store, "", "", "", 4}},
      {"mail goes to the game's address",
       P::Mail,
       "gone",
       {"", MainGame::kSharePictureUrl, title, store, text, "korbane", store, "friends@example.org",
        "friends@example.org", "friends@example.org", 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A picture left by an earlier share never stands for the current one.
    engine::File::WriteAtomic(localPath, "old");
    // Both names get an old file before each case, so the share has to overwrite the one and
    // delete the other.
    engine::File::WriteAtomic(stalePath, "old");
    services.log.clear();
    MainGame::ShowPlatformType(c.platform, c.picture);
    // The log carries the platform's number, which shows that the enum value reaches the services
    // unchanged.
    EXPECT_EQ(services.log, Log{"share " + std::to_string(static_cast<int>(c.platform))});
    const Content& got = services.lastShare;
    EXPECT_EQ(got.imagePath, c.expected.imagePath);
    EXPECT_EQ(got.imageUrl, c.expected.imageUrl);
    EXPECT_EQ(got.title, c.expected.title);
    EXPECT_EQ(got.titleUrl, c.expected.titleUrl);
    EXPECT_EQ(got.text, c.expected.text);
    EXPECT_EQ(got.comment, c.expected.comment);
    EXPECT_EQ(got.url, c.expected.url);
    EXPECT_EQ(got.recipients, c.expected.recipients);
    EXPECT_EQ(got.ccRecipients, c.expected.ccRecipients);
    EXPECT_EQ(got.bccRecipients, c.expected.bccRecipients);
    EXPECT_EQ(got.shareType, c.expected.shareType);
    // The failed lookup must also remove the file of that name, or an old picture would stay
    // behind under it.
    if (c.picture == "gone") {
      EXPECT_FALSE(engine::File::Exists(stalePath));
    }
  }
  // The last written picture is the resource's, pixel for pixel and the right way up.
  MainGame::ShowPlatformType(P::QZone, "sharetex");
  auto bytes = engine::File::ReadAll(localPath);
  ASSERT_TRUE(bytes);
  // Decoded pixels are compared, not file bytes, since the same picture can be encoded as PNG in
  // more than one way.
  auto written = engine::Texture2D::DecodePng(*bytes, localPath);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->pixels(), picture.pixels());
}

TEST_F(MainGameLoopTest, ClientChecksAskTheSharingServicesAndAnswerFalseWithoutThem) {
  services.shareClients = {static_cast<std::int32_t>(MainGame::SharePlatform::QQ)};
  EXPECT_TRUE(MainGame::IsShareClientValid(MainGame::SharePlatform::QQ));
  EXPECT_FALSE(MainGame::IsShareClientValid(MainGame::SharePlatform::WeChat));
  // With no current services, the check answers false and the share returns quietly. The pointer
  // is global, so the test sets it back before it ends.
  IRootServices::SetCurrent(nullptr);
  EXPECT_FALSE(MainGame::IsShareClientValid(MainGame::SharePlatform::QQ));
  MainGame::ShowPlatformType(MainGame::SharePlatform::QQ, "gone");  // nothing to hand it to
  IRootServices::SetCurrent(&services);
}

TEST_F(MainGameLoopTest, TheServerTableKeepsFirstOrderAndReplacesById) {
  game->AddServer({5, "a", "127.0.0.1", 9000, 0});
  game->AddServer({2, "b", "127.0.0.1", 9001, 0});
  // The repeated id 5 overwrites the first entry in place: the list keeps two servers, and "c"
  // stands at index 0 where "a" was.
  game->AddServer({5, "c", "127.0.0.1", 9002, 3});
  auto list = game->GetMsgServers();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "c");
  EXPECT_EQ(list[1].serverID, 2);
}

// The decimal text of a signed 32-bit integer, as the account server keeps it: an optional
// minus, no leading zero, no plus, within -2147483648..2147483646.
bool IsGuestPasswordForm(const std::string& text) {
  std::int32_t value = 0;
  // from_chars takes a minus but no plus, fails on empty text and on 2147483648, and stops at the
  // first character that is no digit.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12a", whose parse stops after 12. Writing the value back refuses "007"
  // and "-0", which would come out as "7" and "0".
  return error == std::errc() && end == text.data() + text.size() &&
         std::to_string(value) == text && value != std::numeric_limits<std::int32_t>::max();
}

TEST_F(MainGameLoopTest, AGuestAccountGetsAGuidNameAndARandomIntegerPassword) {
  EXPECT_TRUE(MainGame::RandomRegister());
  const std::string name = MainGame::gameServerID();
  const std::string password = MainGame::gameServerMima();
  // 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(name.size(), 36u);
  EXPECT_TRUE(IsGuestPasswordForm(password)) << password;
  // Tries the checker itself on one text for each kind of refusal, so that its approvals above and
  // below mean something.
  for (const char* text : {"+5", "007", "-0", "2147483647", "2147483648", "12a", ""})
    EXPECT_FALSE(IsGuestPasswordForm(text)) << text;
  // Only in the credential store, never in the plain preferences.
  EXPECT_FALSE(engine::Prefs::HasKey(MainGame::gameServerMimaKey));
  // From the OS, not the game's seeded source: the same seed draws different passwords, of
  // both signs over a few draws.
  std::set<std::string> drawn;
  bool negative = false, positive = false;
  for (int i = 0; i < 32; ++i) {
    // With the seed reset before each draw, a password taken from the seeded source would come out
    // the same 32 times.
    engine::Random::InitState(42);
    const std::string p = MainGame::NewGuestPassword();
    EXPECT_TRUE(IsGuestPasswordForm(p)) << p;
    // The longest value is -2147483648, ten digits and a minus.
    EXPECT_LE(p.size(), 11u);  // fits the register window's fields
    drawn.insert(p);
    (p[0] == '-' ? negative : positive) = true;
  }
  // Among 2^32 values, 32 even draws form 496 pairs, so a chance repeat happens about once in nine
  // million runs.
  EXPECT_EQ(drawn.size(), 32u);
  EXPECT_TRUE(negative && positive);
  // An account already stored stays.
  EXPECT_TRUE(MainGame::RandomRegister());
  // The second registration also reports success but leaves the stored name and password as they
  // were.
  EXPECT_EQ(MainGame::gameServerID(), name);
  EXPECT_EQ(MainGame::gameServerMima(), password);
}

TEST_F(MainGameLoopTest, APasswordLeftInThePreferencesMovesToTheCredentialStoreOnce) {
  engine::Prefs::SetString(MainGame::gameServerMimaKey, "old-secret");
  // The first read does the move: it returns the old text, stores it as a credential and deletes
  // the preference.
  EXPECT_EQ(MainGame::gameServerMima(), "old-secret");
  EXPECT_FALSE(engine::Prefs::HasKey(MainGame::gameServerMimaKey));
  EXPECT_EQ(engine::CredentialStore::Get(MainGame::gameServerMimaKey), "old-secret");
  EXPECT_EQ(MainGame::gameServerMima(), "old-secret");
  // With the credential gone as well, the password reads as empty, so no other copy was kept.
  engine::CredentialStore::Delete(MainGame::gameServerMimaKey);
  EXPECT_EQ(MainGame::gameServerMima(), "");
}

TEST(MsgLoginTest, RepliesAreReadWithTheirOptionalServer) {
  struct Case {
    const char* reply;
    bool ok;
    std::int64_t id;
    bool server;
  };
  // Empty parts between bars are skipped, so "||77||5,..." has 77 as its id and the next part as
  // its server. A bad id fails the whole reply even if the server is good, while a bad server is
  // just left out.
  const Case cases[] = {
      {"123|0", true, 123, false},
      {"123", true, 123, false},
      {"||77||5,Main,127.0.0.1,9000,1", true, 77, true},
      {"9|5,Main,127.0.0.1", true, 9, false},  // a server record too short is none
      {"abc|5,Main,127.0.0.1,9000,1", false, 0, false},
      {"", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    auto login = MsgLogin::Parse(c.reply);
    ASSERT_EQ(login.has_value(), c.ok);
    // A refused reply holds no value, so the checks below must not dereference it.
    if (!c.ok) continue;
    EXPECT_EQ(login->id, c.id);
    EXPECT_EQ(login->server.has_value(), c.server);
  }
  auto login = MsgLogin::Parse("1|5,Main,10.1.2.3,9000,3");
  ASSERT_TRUE(login && login->server);
  EXPECT_EQ(*login->server, (MsgServer{5, "Main", "10.1.2.3", 9000, 3}));
  // A port has 16 bits, so 65535 is the highest.
  EXPECT_FALSE(MsgServer::Parse("5,Main,host,99999,0"));  // no such port
}

}  // namespace
}  // namespace varnos::testing
