/*
 * Runs the launch, login, reconnection and SDK start-up code in one process, with frames advanced
 * by hand. A test usually calls a handler with the outcome it wants, steps the CoreWorld so that
 * states, timers and deferred callbacks get their turn, then compares a recorded log with the
 * exact expected one. The first fixture puts recording services behind the stages, while the
 * second starts the real RootServices over local SDK components. Much of what is touched is
 * process-wide (application paths, preferences, the current server, SDK hooks), so set-up must
 * come before the root is started or a stage is created, and several values are put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/MainGame.h"
#include "core/MsgServer.h"
#include "core/Stage.h"
#include "core/events/EventGenerator.h"
#include "core/fsm/FsmMachine.h"
#include "data/GameDataManager.h"
#include "data/UploadData.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "features/commerce/AdsManager.h"
#include "features/commerce/IapManager.h"
#include "features/commerce/PaymentCallbacks.h"
#include "features/commerce/ShopManager.h"
#include "net/messages/LoadUserEndAck.h"
#include "net/messages/LoginMessages.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/BillingPlugin.h"
#include "platform/sdk/IapSDK.h"
#include "platform/sdk/LocalShareSDK.h"
#include "platform/sdk/LocalSocialGameSDK.h"
#include "platform/sdk/NativeUtils.h"
#include "platform/sdk/PayAppSdk.h"
#include "platform/sdk/StorePlugin.h"
#include "platform/ui/WidgetRoot.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "render/canvas/ActorCanvasPool.h"
#include "stages/AccountWeb.h"
#include "stages/LaunchStage.h"
#include "stages/LoginStage.h"
#include "stages/RootServices.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/FakeRootServices.h"
#include "tests/support/base/StorageFixtures.h"
#include "ui/window/UIManager.h"
#include "ui/windows/UIAdaption.h"

namespace varnos::testing {
namespace {

using Log = std::vector<std::string>;

// The packed sample content, a root object that ticks timers and recording services.
class StagesTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the temporary folder exists by the time
  // its path is handed to Application. Preferences and credentials go to memory, which keeps a
  // test from reading or changing what is stored on the machine.
  StagesTest() {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    world.root->DontDestroyOnLoad();
    reconnects = 0;
    EventGenerator::BindGenerator().RegisterEvent(
        GeneratorType::Reconnect,
        EventCallback::Bind(engine::NewDelegateToken(), [this](const EventArgs* args) {
          // An event whose payload is not a bool is recorded as false instead of being dropped.
          // Each Reconnect event therefore adds exactly one entry, and comparing the whole vector
          // checks how many events fired as well as their values.
          auto* one = dynamic_cast<const EventArgs1<bool>*>(args);
          reconnectResults.push_back(one && one->param1);
        }));
  }
  // These settings are static and would otherwise carry over into the next test of the same
  // process, a requested quit above all. The body runs before the members are destroyed, so the
  // data path is cleared while its folder still exists.
  ~StagesTest() override {
    engine::Application::SetPackagedAssetsPath({});
    engine::Application::SetPersistentDataPath({});
    engine::Application::ResetQuit();
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
  }

  // Gives the name of the first current state, or an empty string when there is no machine or no
  // state has been entered yet. A test that looks too early thus gets a readable mismatch, not a
  // null access.
  std::string Active(fsm::State* state) const {
    if (!state || state->currentStates().empty()) return "";
    return state->currentStates().front()->name();
  }
  // Asks whichever stage is current, so once the launch stage has handed over, this gives a state
  // of its successor.
  std::string LaunchState() const {
    Stage* stage = Stage::curstage();
    return stage ? Active(stage->mainloop()) : "";
  }

  // Declared first and so destroyed last: the world and the services are gone before the folder
  // they may use is removed.
  engine::testing::TempFolder data;
  CoreWorld world;
  FakeRootServices services;
  std::vector<bool> reconnectResults;
  int reconnects = 0;
};

TEST_F(StagesTest, TheLaunchStageOffersEachVersionOutcomeAsItsNotice) {
  auto* launch = Stage::CreateStage<LaunchStage>();
  ASSERT_NE(launch, nullptr);
  world.Steps(2);
  // No asset loader: the check fails and the player is offered a retry.
  EXPECT_EQ(LaunchState(), "checkVersion");
  EXPECT_EQ(services.Count("open LaunchWindow"), 1);
  EXPECT_EQ(services.Count("confirm 900004"), 1);
  // Runs the callback kept from the latest confirm window. The repeated check fails within this
  // call, which is why the count rises to 2 with no frame in between.
  services.lastConfirm();
  EXPECT_EQ(services.Count("confirm 900004"), 2);  // a fresh check, failed again

  using Reach = engine::NetworkReachability;
  // One outcome of the version check, with the download size in kilobytes and the one notice and
  // its parameters that must follow.
  struct Case {
    VersionResult result;
    std::vector<std::string> paths;
    float size;
    Reach reach;
    const char* notice;
    std::vector<std::string> params;
  };
  // The first two rows sit on either side of the unit change: 1023 stays in kilobytes as
  // "1023.0KB", while 1024 is divided by 1024 and shown as "1.0MB". They also differ in the
  // network type, and each has its own notice id. The remaining rows have nothing to download and
  // expect no parameters.
  const Case cases[] = {
      {VersionResult::ResUpdate,
       {"a.bundle"},
       1023,
       Reach::ReachableViaCarrierDataNetwork,
       "confirm 900000",
       {"1023.0KB"}},
      {VersionResult::ResUpdate,
       {"a.bundle"},
       1024,
       Reach::ReachableViaLocalAreaNetwork,
       "confirm 900001",
       {"1.0MB"}},
      {VersionResult::BinaryUpdate,
       {},
       0,
       Reach::ReachableViaLocalAreaNetwork,
       "confirm 900002",
       {}},
      {VersionResult::VersionError,
       {},
       0,
       Reach::ReachableViaLocalAreaNetwork,
       "confirm 900006",
       {}},
      {VersionResult::Error, {}, 0, Reach::ReachableViaLocalAreaNetwork, "confirm 900004", {}},
  };
  // Reachability is a process-wide setting that each row overwrites, so the value found here is
  // put back after the loop.
  const Reach reach = engine::Application::internetReachability();
  for (const Case& c : cases) {
    // Clearing per row lets the equality below prove that exactly one notice was shown. The
    // parameters are not part of the log, so the rows expecting none also show that the previous
    // row's size text was replaced.
    services.log.clear();
    engine::Application::SetInternetReachability(c.reach);
    launch->OnVersionChecked(c.result, c.size, c.paths);
    EXPECT_EQ(services.log, (Log{c.notice})) << engine::EnumName(c.result);
    EXPECT_EQ(services.lastParams, c.params);
    // A frame is run after the notice to show that the stage keeps waiting in the same state for
    // the player's answer.
    world.Step();
    EXPECT_EQ(LaunchState(), "checkVersion");
  }
  engine::Application::SetInternetReachability(reach);
  // Cancel quits.
  services.lastCancel();
  // The callback just run belongs to the notice of the table's last row, the Error outcome.
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Application::ResetQuit();
  // A failed download offers the check again, never the download.
  services.log.clear();
  launch->OnDownloaded(AssetLoader::EResult::VerifyFaile);
  EXPECT_EQ(services.log, (Log{"confirm 900004"}));
}

// A configuration load that fails used to leave the stage waiting for good.
TEST_F(StagesTest, AFailedTableLoadIsOfferedAgainAndAGoodOneLeadsToTheLoginStage) {
  world.root->AddComponent<LoaderManager>();  // on the root object, as the game's
  auto* launch = Stage::CreateStage<LaunchStage>();
  world.Step();
  // The outcome is handed in directly because the stage's own check cannot succeed without an
  // AssetLoader. That failed check has its own 900004 notice, which the counts below include.
  launch->OnVersionChecked(VersionResult::NoUpdate, 0, {});
  world.Steps(3);
  EXPECT_EQ(LaunchState(), "LoadTableState");
  ASSERT_NE(LoaderManager::Instance(), nullptr);
  // Without a bundle loader the configuration bundle cannot be had.
  for (int i = 0; i < 10 && services.Count("confirm 900004") < 2; ++i) world.Step();
  EXPECT_EQ(services.Count("confirm 900004"), 2);  // the first check's, then the tables'
  EXPECT_EQ(LaunchState(), "LoadTableState");
  world.Steps(3);
  EXPECT_EQ(services.Count("confirm 900004"), 2);  // offered once per failure

  // The retry with the packaged bundles at hand loads the tables and moves on.
  AssetLoader* assets = world.root->AddComponent<AssetLoader>();
  // Both switches are set before Init, and Init comes before the confirm callback runs, so the
  // retry finds a loader that is ready with the packaged content.
  assets->useLocalAsset = true;
  assets->enableAssetBundleLocalCache = false;
  assets->Init();
  services.lastConfirm();
  // Loading is spread over frames, so the loop stops at the stage change and gives up after 200
  // frames. The assertion that follows tells the two endings apart.
  for (int i = 0; i < 200 && Stage::GetCurStageType() != StageType::LoginStage; ++i) world.Step();
  ASSERT_EQ(Stage::GetCurStageType(), StageType::LoginStage);
  EXPECT_TRUE(LoaderManager::Instance()->configComplete);
  world.Steps(2);
  EXPECT_EQ(Active(Stage::curstage()->mainloop()), "LoadServersState");
  EXPECT_EQ(services.Count("open LoginWindow"), 1);
  EXPECT_EQ(services.Count("destroy LaunchWindow"), 1);  // a frame after the login stage came
}

// The language pack is not waited for: without it the built-in texts stay and the stage goes on.
TEST_F(StagesTest, AMissingLanguagePackLeavesTheBuiltInTextsAndTheLaunchGoesOn) {
  // The packaged content without its language folder.
  engine::testing::TempFolder assetsCopy;
  for (const auto& entry : std::filesystem::directory_iterator(VARNOS_ASSETS_DIR)) {
    // Links to the entries stand in the new folder in place of copies, so the content is the same
    // except that the language folder is absent.
    if (entry.path().filename() != "language")
      std::filesystem::create_symlink(entry.path(), assetsCopy / entry.path().filename().string());
  }
  // Replaces the path set by the fixture, and must do so before the loader is initialised for its
  // content to come from this folder.
  engine::Application::SetPackagedAssetsPath(assetsCopy.path().string());
  world.root->AddComponent<LoaderManager>();
  AssetLoader* assets = world.root->AddComponent<AssetLoader>();
  assets->useLocalAsset = true;
  assets->enableAssetBundleLocalCache = false;
  assets->Init();

  Stage::CreateStage<LaunchStage>();
  world.Step();
  static_cast<LaunchStage*>(Stage::curstage())->OnVersionChecked(VersionResult::NoUpdate, 0, {});
  LoaderManager* loader = LoaderManager::Instance();
  ASSERT_NE(loader, nullptr);
  // mLoadLanguageComplete says that the load has ended, whatever its result, and languageComplete
  // says that it succeeded. The combination true and false is what shows a pack that was tried and
  // not found.
  for (int i = 0; i < 200 && !loader->mLoadLanguageComplete; ++i) world.Step();
  ASSERT_TRUE(loader->mLoadLanguageComplete);  // the pack's load ended, and failed
  EXPECT_FALSE(loader->languageComplete);
  for (int i = 0; i < 200 && Stage::GetCurStageType() != StageType::LoginStage; ++i) world.Step();
  EXPECT_EQ(Stage::GetCurStageType(), StageType::LoginStage);
  EXPECT_TRUE(loader->configComplete);
  EXPECT_EQ(services.Count("confirm 900004"), 0);
  EXPECT_NE(loader->FindLanguageText(1), nullptr);  // a built-in text
}

TEST_F(StagesTest, RegistrationRepliesAnswerTheCallerAndShowTheirNotices) {
  // posted tells whether the request itself went through; reply is the body, which is empty for
  // the failed post.
  struct Case {
    const char* what;
    bool posted;
    const char* reply;
    bool ok;
    Log log;
  };
  // A reply is either a bare code or an account number, a bar and a server. The code "wrong" is
  // answered with false and no notice, while "<html>" fits neither form and is treated like a
  // failed post. In "123|0" the account is 123 and the 0 means that it has no server yet, which
  // still counts as success.
  const Case cases[] = {
      {"wrong", true, "wrong", false, {}},
      {"unknown account", true, "0", false, {"notice 74"}},
      {"name taken", true, "1", false, {"notice 73"}},
      {"failed post", false, "", false, {"notice 900009"}},
      {"unreadable reply", true, "<html>", false, {"notice 900009"}},
      {"account without server", true, "123|0", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.log.clear();
    // Starts empty so that a callback that was never run can be told from one that was given
    // false.
    std::optional<bool> answer;
    AccountWeb::Instance().OnRegisterReply("player", "secret", c.posted, c.reply,
                                           [&](bool ok) { answer = ok; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.ok);
    EXPECT_EQ(services.log, c.log);
  }
  // Read after the last row, the only one that succeeds, so these are the values a successful
  // registration leaves behind.
  EXPECT_EQ(MainGame::gameServerID(), "player");
  EXPECT_EQ(MainGame::gameServerMima(), "secret");
  EXPECT_EQ(MainGame::accountID(), 123);
  EXPECT_FALSE(MainGame::curServer());
}

TEST_F(StagesTest, TheServerOfALoginReplyBecomesTheChosenOne) {
  auto* game = world.root->AddComponent<MainGame>();
  // Has the same id, 5, as the server in the reply below, but another name and port. The list must
  // still hold one entry afterwards, with port 9000, which shows that a known id is updated in
  // place of being added again.
  game->AddServer({5, "old", "127.0.0.1", 1, 0});
  int fired = 0;
  EventGenerator::BindGenerator().RegisterEvent(
      GeneratorType::AccountLoginSuccess,
      EventCallback::Bind(engine::NewDelegateToken(), [&](const EventArgs* args) {
        auto* one = dynamic_cast<const EventArgs1<std::optional<MsgServer>>*>(args);
        // Counts an event only if its payload really carries the server named Main, so a result of
        // 1 covers the content as well as the number of events.
        fired += one && one->param1 && one->param1->name == "Main";
      }));
  // Read as account 9, then server id 5, its name, address and port 9000. The caller passes no
  // callback here, which the handler has to accept.
  AccountWeb::Instance().OnRegisterReply("p", "s", true, "9|5,Main,127.0.0.1,9000,1", nullptr);
  EXPECT_EQ(fired, 1);
  ASSERT_TRUE(MainGame::curServer());
  EXPECT_EQ(MainGame::curServer()->name, "Main");
  ASSERT_EQ(game->GetMsgServers().size(), 1u);
  EXPECT_EQ(game->GetMsgServers()[0].port, 9000);
}

TEST_F(StagesTest, APasswordOnlyGoesToAnHttpsOrLoopbackServer) {
  struct Case {
    const char* base;
    bool safe;
  };
  const Case cases[] = {
      {"https://accounts.example/", true},
      {"HTTPS://accounts.example", true},
      {"http://127.0.0.1:8080/", true},
      {"http://127.9.8.7/", true},
      {"http://localhost:99/x", true},
      {"http://[::1]:80/", true},
      {"http://accounts.example/", false},
      {"http://127.0.0.1.evil.example/", false},
      {"http://127.0.0.1@evil.example/", false},
      {"ftp://127.0.0.1/", false},
      {"127.0.0.1:80", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(AccountWeb::IsSafeBase(c.base), c.safe) << c.base;

  const std::string before = MainGame::wwwIp();
  MainGame::SetWwwIp("http://accounts.example/");
  std::optional<bool> answer;
  AccountWeb::Instance().RegisterAccount("p", "s", 1, [&](bool ok) { answer = ok; });
  MainGame::SetWwwIp(before);
  // The refusal arrives before RegisterAccount returns. The comparison also fails if the callback
  // was never run, since an empty optional is not equal to false.
  EXPECT_EQ(answer, false);
  EXPECT_EQ(services.log, (Log{"notice 900008"}));
}

TEST_F(StagesTest, ReconnectionPaths) {
  auto* game = world.root->AddComponent<MainGame>();
  game->SetEnabled(false);  // the world's own root ticks the timers
  AccountWeb& web = AccountWeb::Instance();
  // No chosen server: false at once.
  web.Reconnect();
  EXPECT_EQ(reconnectResults, (std::vector<bool>{false}));
  // From here on a server is chosen, so the calls below get past the early answer checked above.
  MainGame::SetCurServer(MsgServer{1, "Main", "127.0.0.1", 1, 0});
  // A failed version request reports false and keeps the client running.
  for (const char* reply : {"", "107000,x,0"}) {
    reconnectResults.clear();
    // The empty row stands for a request that failed, so posted is derived from it. The other row
    // arrives but has three fields, where the accepted replies further down have four.
    web.OnVersionReply(reply[0] != '\0', reply);
    EXPECT_EQ(reconnectResults, (std::vector<bool>{false})) << reply;
    EXPECT_FALSE(engine::Application::quitRequested());
  }
  // Another game version still quits.
  web.OnVersionReply(true, "1,x,0,abc");
  // This reply has all four fields, so it is readable, and its version 1 differs from the game's
  // own. That leads to a quit request and leaves isReconnect unset.
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Application::ResetQuit();
  EXPECT_FALSE(game->isReconnect);

  // The same version connects and waits for one connection event.
  const std::string same = std::to_string(GameSetting::gameVersion()) + ",x,0,abc";
  reconnectResults.clear();
  web.OnVersionReply(true, same);
  EXPECT_TRUE(game->isReconnect);
  EXPECT_TRUE(web.subscribed());
  NetworkManager& network = NetworkManager::Instance();
  // Raises the connection result by hand, so the test does not depend on a real server. The first
  // result ends the subscription, which is what keeps one attempt from being reported twice.
  network.networkNotif(NetworkType::ConnectFail);
  EXPECT_EQ(services.Count("notice 71"), 1);
  EXPECT_FALSE(web.subscribed());
  network.networkNotif(NetworkType::ConnectFail);  // no longer heard
  EXPECT_EQ(services.Count("notice 71"), 1);
  EXPECT_EQ(reconnectResults, (std::vector<bool>{false}));
  EXPECT_FALSE(game->isReconnect);

  // A connection that does not finish the user load in 10 seconds fails; the timer id stays.
  reconnectResults.clear();
  web.OnVersionReply(true, same);
  network.networkNotif(NetworkType::ConnectSucceed);
  // The id is kept to show that the second attempt below reuses this timer and does not start
  // another beside it.
  const std::int64_t timer = game->mTimerHashValue;
  EXPECT_NE(timer, 0);
  EXPECT_TRUE(game->isReconnect);
  // 20 steps of 0.25 s make 5 s, half of the limit.
  world.Steps(20, 0.25);
  EXPECT_TRUE(reconnectResults.empty());
  web.OnVersionReply(true, same);
  network.networkNotif(NetworkType::ConnectSucceed);  // restarts the same timer
  EXPECT_EQ(game->mTimerHashValue, timer);
  // Another 8 s pass, 13 s since the first connection but only 8 s since the restart. Silence here
  // proves that the second connection set the count back to zero. The 12 steps that follow bring
  // it to 11 s, past the limit of 10.
  world.Steps(32, 0.25);
  EXPECT_TRUE(reconnectResults.empty());
  world.Steps(12, 0.25);
  EXPECT_EQ(reconnectResults, (std::vector<bool>{false}));
  EXPECT_FALSE(game->isReconnect);
  network.DisconnectToServer();
}

// With the packed content, so that the UI root is the real one.
TEST_F(StagesTest, StartUpPlacesTheSoundManagerTheScreenFitAndSetsTheModelCacheLimit) {
  // Takes the place of the fixture's recording services as the current ones, so nothing below is
  // written to their log.
  RootServices& real = RootServices::Install();
  EXPECT_EQ(IRootServices::current(), &real);
  real.OnRootStarted(*world.root);
  EXPECT_NE(AudioSourceManager::Instance(), nullptr);
  EXPECT_EQ(AudioSourceManager::Instance()->gameObject(), world.root);
  // Starting the root again must find the sound manager already there and add no second one.
  real.OnRootStarted(*world.root);
  EXPECT_EQ(world.root->GetComponents<AudioSourceManager>().size(), 1u);
  // The UI root adapts to the screen's shape, once.
  ASSERT_NE(UIManager::Instance()->uiRoot(), nullptr);
  EXPECT_EQ(UIManager::Instance()->uiRoot()->gameObject()->GetComponents<UIAdaption>().size(), 1u);
  // Both values are tried in turn to show that the limit can be lowered to 10 and raised to 40
  // again.
  for (bool low : {true, false}) {
    real.SetActorCanvasLimit(low);
    EXPECT_EQ(ActorCanvasPool::Instance().limitNum(), low ? 10 : 40);
  }
}

// Notices by id, in the order shown.
class NoticeLog : public IGameNotice {
 public:
  // Registers itself as the current notice receiver for as long as it lives. The destructor sets
  // the receiver to null, not to an earlier one, so two of these must not overlap.
  NoticeLog() { IGameNotice::SetCurrent(this); }
  ~NoticeLog() override { IGameNotice::SetCurrent(nullptr); }
  void SetStopNotice(bool) override {}
  void QueueVoiceover(std::shared_ptr<GameEventInfo>) override {}
  void ShowConfrimWindow(std::int32_t, std::function<void()>) override {}
  void ShowNotcie(std::int32_t id, const std::vector<std::string>&) override {
    shown.push_back(id);
  }
  std::vector<std::int32_t> shown;
};

// A runtime whose root object has been created and started over the real services.
class SdkWiringTest : public ::testing::Test {
 protected:
  // Only a reference is held: the services object is not owned by the fixture and is shared by its
  // tests.
  SdkWiringTest() : services(RootServices::Install()) {}

  // Creation has to come before start, the order in which the root object goes through them.
  void CreateAndStart() {
    services.OnRootCreated(*world.root);
    services.OnRootStarted(*world.root);
  }

  engine::testing::OwnStorage storage;
  CoreWorld world;
  RootServices& services;
  // Declared last and so destroyed first, which withdraws the notice receiver before the world is
  // torn down.
  NoticeLog notices;
};

TEST_F(SdkWiringTest, StartUpAttachesEachSdkComponentOnceAndListensToTheKeyChainOnce) {
  // Has to be set before start-up, because the sharing component takes the list of installed
  // clients when it is placed on the root.
  services.shareClients = {engine::ShareSDK::PlatformType::QQ};
  CreateAndStart();
  CreateAndStart();  // a second start places nothing twice
  engine::GameObject& root = *world.root;
  EXPECT_EQ(root.GetComponents<engine::NativeUtils>().size(), 1u);
  EXPECT_EQ(root.GetComponents<engine::IapSDK>().size(), 1u);
  EXPECT_EQ(root.GetComponents<engine::ShareSDK>().size(), 1u);
  ASSERT_NE(engine::IapSDK::Instance(), nullptr);
  EXPECT_EQ(engine::IapSDK::Instance()->gameObject(), &root);
  EXPECT_EQ(services.shareSDK(), root.GetComponent<engine::ShareSDK>());
  EXPECT_EQ(engine::NativeUtils::actionKeyChainValue.size(), 1u);
  // The key-chain answer reaches the listener and changes nothing.
  root.GetComponent<engine::NativeUtils>()->GetKeyChainValue("account");
  // The stand-in takes the executable's setting of installed clients.
  EXPECT_TRUE(MainGame::IsShareClientValid(MainGame::SharePlatform::QQ));
  EXPECT_FALSE(MainGame::IsShareClientValid(MainGame::SharePlatform::WeChat));
}

TEST_F(SdkWiringTest, TheSocialLoginNamesTheTeamsUserOnceInTwoSecondsAndTheExitLogsItOut) {
  CreateAndStart();
  auto* social = dynamic_cast<engine::LocalSocialGameSDK*>(engine::SocialGameSDK::Instance());
  ASSERT_NE(social, nullptr);
  EXPECT_EQ(social->gameObject(), world.root);
  // Without a team nothing is asked.
  GameUtils::LoginSocialGame();
  world.Step();
  EXPECT_TRUE(social->calls.empty());
  auto team = std::make_unique<TeamManager>();
  team->Init();
  team->id = 7700000001;
  team->set_name("Ayla");
  // The time of the last login is static and may have been set earlier. At zero, the next call is
  // not held back by the two-second limit.
  GameUtils::lastLoginTime = 0;
  // The service knows the user by another name: the profile first, then the window.
  GameUtils::LoginSocialGame();
  EXPECT_EQ(social->calls, std::vector<std::string>{"Login 7700000001"});
  world.Step();
  world.Step();
  EXPECT_EQ(social->calls,
            (std::vector<std::string>{"Login 7700000001", "UpdateProfile Ayla  0", "ShowWindow"}));
  // One second later: ignored; past two seconds: the name matches, the window opens at once.
  world.Steps(60);
  // At 60 frames a second, the 2 frames above and these 60 make about 1.03 s since the login, so
  // the call is dropped and the log keeps its 3 entries. The next 75 frames bring it to 137, about
  // 2.28 s, and the login is allowed again.
  GameUtils::LoginSocialGame();
  EXPECT_EQ(social->calls.size(), 3u);
  world.Steps(75);
  social->calls.clear();
  GameUtils::LoginSocialGame();
  world.Step();
  EXPECT_EQ(social->calls, (std::vector<std::string>{"Login 7700000001", "ShowWindow"}));
  // The exit logs out a user the service reports, and asks nothing without one.
  services.LogoutSocialUser();
  // The first call has already logged the user out, so this one finds nobody and the count of
  // Logout stays at 1.
  services.LogoutSocialUser();
  EXPECT_EQ(social->calls.back(), "Logout");
  EXPECT_EQ(std::count(social->calls.begin(), social->calls.end(), "Logout"), 1);
  // An answer without a user opens nothing.
  social->calls.clear();
  social->refuseLogin = true;
  // 150 frames are 2.5 s, enough to get past the limit, so that a missing window is due to the
  // refused login and not to a dropped call.
  world.Steps(150);
  GameUtils::LoginSocialGame();
  world.Steps(2);
  EXPECT_EQ(social->calls, std::vector<std::string>{"Login 7700000001"});
}

// The commerce feature's seams, as the executable installs them at start.
TEST_F(SdkWiringTest, StartUpFillsTheCommerceSeams) {
  CreateAndStart();
  // A seam is a slot that holds a function. These checks look only at whether start-up filled the
  // slot and do not call what is in it.
  EXPECT_TRUE(*engine::IapSDK::requstVerify);
  EXPECT_TRUE(*engine::IapSDK::payProduct);
  EXPECT_TRUE(*GameDataManager::saveCurPurchase);
  EXPECT_TRUE(*GameDataManager::adsUpdate);
  EXPECT_TRUE(AssetLoader::savePackage->pack && AssetLoader::savePackage->unpack);
  EXPECT_TRUE(UploadData::ui->notice && UploadData::ui->confirm && UploadData::ui->waiting);
  EXPECT_EQ(world.root->GetComponents<PaymentCallbacks>().size(), 1u);
  EXPECT_NE(engine::StorePlugin::current(), nullptr);
  EXPECT_NE(engine::PayAppSdk::current(), nullptr);
  EXPECT_NE(engine::BillingPlugin::current(), nullptr);
  EXPECT_NE(engine::AdsSdk::current(), nullptr);
  // The shop, purchase and advert managers are made at every login.
  GameDataManager::Instance()->InitGameData();
  EXPECT_NE(ShopManager::Instance(), nullptr);
  EXPECT_NE(IapManager::Instance(), nullptr);
  EXPECT_NE(AdsManager::Instance(), nullptr);
}

TEST_F(SdkWiringTest, ASharingComponentAlreadyOnTheRootIsTheOneHooked) {
  // Placed before start-up, which must then use this component and attach its two handlers to it,
  // adding no second one.
  auto* own = world.root->AddComponent<engine::LocalShareSDK>();
  CreateAndStart();
  EXPECT_EQ(world.root->GetComponents<engine::ShareSDK>().size(), 1u);
  EXPECT_EQ(services.shareSDK(), own);
  EXPECT_TRUE(own->authHandler);
  EXPECT_TRUE(own->shareHandler);
}

TEST_F(SdkWiringTest, PlatformNumbersMapBothWays) {
  using P = MainGame::SharePlatform;
  using Sdk = engine::ShareSDK::PlatformType;
  // One table serves both directions, so a platform mapped correctly one way but not back is
  // caught. The game side passes plain integers, hence the casts, and Other pairs with Unknown.
  const std::pair<P, Sdk> pairs[] = {
      {P::SinaWeibo, Sdk::SinaWeibo}, {P::WechatMoments, Sdk::WeChatMoments},
      {P::QZone, Sdk::QZone},         {P::Mail, Sdk::Mail},
      {P::WeChat, Sdk::WeChat},       {P::QQ, Sdk::QQ},
      {P::Other, Sdk::Unknown},
  };
  for (auto [game, sdk] : pairs) {
    EXPECT_EQ(RootServices::ToSdkPlatform(static_cast<std::int32_t>(game)), sdk)
        << engine::EnumName(game);
    EXPECT_EQ(RootServices::FromSdkPlatform(sdk), static_cast<std::int32_t>(game))
        << engine::EnumName(sdk);
  }
}

TEST_F(SdkWiringTest, ShareAndAuthorisationResultsReachTheRootObjectOnALaterFrame) {
  using State = engine::ShareSDK::ResponseState;
  CreateAndStart();
  auto* share = dynamic_cast<engine::LocalShareSDK*>(services.shareSDK());
  ASSERT_NE(share, nullptr);
  // The answers are used up in order, one per share call: the first succeeds, the second is
  // cancelled and the third fails.
  share->script = {{State::Success, {}}, {State::Cancel, {}}, {State::Fail, {}}};
  for (auto platform : {MainGame::SharePlatform::WechatMoments, MainGame::SharePlatform::QZone,
                        MainGame::SharePlatform::Mail}) {
    MainGame::ShowPlatformType(platform, "nosuchpicture");
  }
  // The numbers are the SDK's own platform values, so this also shows that the game's platform was
  // converted before the call.
  EXPECT_EQ(share->calls, (std::vector<std::string>{"ShowShareContent 23", "ShowShareContent 6",
                                                    "ShowShareContent 18"}));
  EXPECT_EQ(share->lastContent.shareType, 4);
  // A platform answers from its own thread: nothing runs inside the call.
  EXPECT_TRUE(notices.shown.empty());
  // One frame delivers all three waiting results, in the order in which the shares were made.
  world.Step();
  EXPECT_EQ(notices.shown,
            (std::vector<std::int32_t>{MainGame::kShareSuccessNotice, MainGame::kShareCancelNotice,
                                       MainGame::kShareFailNotice}));

  engine::testing::LogCapture log;
  share->script = {{State::Fail, {{"error_code", "7"}, {"error_msg", "denied"}}}};
  share->Authorize(engine::ShareSDK::PlatformType::SinaWeibo);
  // The failure is already known to the SDK, but its code and message are logged only when the
  // next frame handles it.
  EXPECT_FALSE(log.Mentions("error code"));
  world.Step();
  EXPECT_TRUE(log.Mentions("fail! error code = 7; error msg = denied"));
}

TEST_F(SdkWiringTest, PurchasesLeftUnverifiedAreSentAgainWhenTheFirstUserLoadEnds) {
  using Result = engine::IapSDK::VerifyPruchaseResult;
  CreateAndStart();
  engine::IapSDK* iap = engine::IapSDK::Instance();
  ASSERT_NE(iap, nullptr);
  // As the saved record hands them back at login.
  engine::IapSDK::AddPurchaseTransaction({"t1", "receipt1", "", Result::none, 0});
  // This record has an empty receipt and the next one has already passed, so t1 alone has both a
  // receipt and an open result, which is what makes it go out again.
  engine::IapSDK::AddPurchaseTransaction({"t2", "", "", Result::none, 0});
  engine::IapSDK::AddPurchaseTransaction({"t3", "receipt3", "p3", Result::pass, 0});
  std::vector<std::string> verified;
  // Replaces the hook that start-up installed, so it must come after CreateAndStart. It only notes
  // the id and gives no verdict, which is why t1 is still open at the end.
  engine::IapSDK::requstVerify = [&verified](const std::string& id, const std::string&) {
    verified.push_back(id);
  };
  engine::testing::LogCapture quiet;
  Message::LoadUserEndAck end;
  LoginMessages::Instance().OnLoadUserEndAck(end);
  EXPECT_EQ(verified, std::vector<std::string>{"t1"});
  const auto table = engine::IapSDK::GetPurchaseTransactions();
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].result, Result::none);  // waits for the server's verdict
  EXPECT_EQ(table[1].result, Result::fail);  // no receipt: never verifiable
  EXPECT_EQ(table[2].result, Result::pass);
}

}  // namespace
}  // namespace varnos::testing
