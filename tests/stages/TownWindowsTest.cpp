// The windows the town opens, over the packed sample content: for the server's answers to an
// NPC's talk contest and mini-games (fed through the dispatcher) the NPC named by the answer is
// found and checked, the contest's or the game's window opens with its values, and a won game
// continues the NPC's dialog and reports the win to the server; on arrival the first-time
// operation guidance when it is due, and the guide rebuilds its steps; an unlocked handbook
// entry asks for its pop-up. The feature windows are stand-ins that record what they get.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "actors/NPC.h"
#include "actors/NpcDialog.h"
#include "actors/NpcInfo.h"
#include "actors/Player.h"
#include "core/events/EventGenerator.h"
#include "data/HandbookManager.h"
#include "data/team/GameEventInfo.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "net/messages/GameReslutReq.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/File.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "stages/NpcGames.h"
#include "stages/PlayerStage.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/FakeRootServices.h"
#include "tests/stages/MapStageSetup.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/IGamblingGame.h"
#include "ui/window/IGuideManager.h"
#include "ui/window/INineGame.h"
#include "ui/window/UIManager.h"
#include "world/manager/TileMapManager.h"

namespace varnos::testing {
namespace {

// What the stand-in windows were given, in order.
struct Opened {
  std::string window;
  UIManager::ParamList params;
  std::string myName, npcName;
  std::int32_t sum = 0, perMax = 0;
  std::function<void(bool)> callback;
};
std::vector<Opened>* opened = nullptr;

// Records each opening with parameters (the parameters reach a window as it opens; its own
// opening hook waits for its first frame).
class RecordingWindow : public MyWindow {
  ENGINE_COMPONENT(RecordingWindow, MyWindow)

 protected:
  void OnSetWndParamList(const ParamList& params) override { Record().params = params; }
  static constexpr std::string_view kCopy = "(Clone)";
  Opened& Record() {
    Opened o;
    o.window = gameObject()->name();
    if (o.window.ends_with(kCopy)) o.window.resize(o.window.size() - kCopy.size());
    opened->push_back(std::move(o));
    return opened->back();
  }
};

class RecordingGamblingWindow : public RecordingWindow, public IGamblingGame {
  ENGINE_COMPONENT(RecordingGamblingWindow, RecordingWindow)

 public:
  void OnOpenGame(const std::string& myName, const std::string& npcName, std::int32_t sum,
                  std::int32_t perMax, std::function<void(bool)> callback) override {
    Opened& o = Record();
    o.myName = myName;
    o.npcName = npcName;
    o.sum = sum;
    o.perMax = perMax;
    o.callback = std::move(callback);
  }
};

class RecordingNineWindow : public RecordingWindow, public INineGame {
  ENGINE_COMPONENT(RecordingNineWindow, RecordingWindow)

 public:
  void OpenGame(std::function<void(bool)> callback) override {
    Record().callback = std::move(callback);
  }
};

constexpr const char* kGuidanceWindow = "OperationGuidanceWindow";

class FakeGuide : public IGuideManager {
 public:
  void UpdateGuide() override {}
  bool ShowOperationGuidance() const override { return due; }
  void ReSetGuide() override { ++resets; }
  bool due = true;
  int resets = 0;
};

// Words given out in order, then 0.
class ScriptedSource : public engine::RandomSource {
 public:
  explicit ScriptedSource(std::deque<std::uint32_t> words) : words_(std::move(words)) {}
  void Seed(std::uint64_t) override {}
  std::uint32_t Next() override {
    if (words_.empty()) return 0;
    std::uint32_t w = words_.front();
    words_.pop_front();
    return w;
  }

 private:
  std::deque<std::uint32_t> words_;
};

// The packed sample content seen through links, with the stand-in windows' templates added.
std::filesystem::path OverlayAssets(const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  const fs::path from(VARNOS_ASSETS_DIR);
  const fs::path prefabs = fs::path("Resources") / "UIPrefab";
  std::function<void(const fs::path&)> link = [&](const fs::path& rel) {
    fs::create_directories(to / rel);
    for (const fs::directory_entry& e : fs::directory_iterator(from / rel)) {
      const fs::path child = rel / e.path().filename();
      if (e.is_directory() && prefabs.string().starts_with(child.string()))
        link(child);
      else
        fs::create_symlink(e.path(), to / child);
    }
  };
  link({});
  const std::pair<const char*, const char*> windows[] = {
      {NpcGames::kGamblingGameWindow, "RecordingGamblingWindow"},
      {NpcGames::kNineWindow, "RecordingNineWindow"},
      {NpcGames::kTalkBurstWindow, "RecordingWindow"},
      {NpcDialog::kDialogWindow, "RecordingWindow"},
      {kGuidanceWindow, "RecordingWindow"},
  };
  for (const auto& [name, type] : windows) {
    engine::File::WriteAtomic(to / prefabs / (std::string(name) + ".template.json"),
                              std::string(R"({"name": ")") + name +
                                  R"(", "layer": 5, "components": [{"type": "WidgetPanel"}, )" +
                                  R"({"type": ")" + type + R"("}]})");
  }
  return to;
}

class TownWindowsTest : public ::testing::Test {
 protected:
  TownWindowsTest() {
    engine::Application::SetPackagedAssetsPath(OverlayAssets(assets.path()).string());
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    world.root->DontDestroyOnLoad();
    services.connected = true;
    setup = std::make_unique<MapStageSetup>(*world.root, services, [this] { Step(); });
    opened = &windows;
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
    EXPECT_TRUE(setup->Until([] { return NetworkManager::Instance().Connected(); }));
    IGuideManager::SetInstance(&guide);
    MapStageSetup::Enter(1, 0, 0, true);
    EXPECT_TRUE(setup->InMap("Scene1"));
    // A floor near the hero, with nothing on the actor layer there or on the next cell east
    // (where the answers that miss the NPC point).
    TileMapManager* map = TileMapManager::current();
    Player* hero = Player::Instance();
    if (!map || !hero) return;
    auto free = [&](int x, int y) {
      return map->IsEmptyFloor(x, y) && !map->GetSceneObj(3, x, y) &&
             !(x == hero->xPos() && y == hero->yPos());
    };
    for (int dx = -3; dx <= 3 && !npc; ++dx) {
      for (int dy = -3; dy <= 3 && !npc; ++dy) {
        const int x = hero->xPos() + dx;
        const int y = hero->yPos() + dy;
        if (free(x, y) && free(x + 1, y)) npc = dynamic_cast<NPC*>(map->CreateNpc(x, y, kNpcId));
      }
    }
    if (npc) {
      at = std::to_string(npc->xPos()) + " " + std::to_string(npc->yPos());
      elsewhere = std::to_string(npc->xPos() + 1) + " " + std::to_string(npc->yPos());
    }
  }
  ~TownWindowsTest() override {
    opened = nullptr;
    IGuideManager::SetInstance(nullptr);
    engine::Random::SetSource(nullptr);
    NetworkManager::Instance().DisconnectToServer();
    UIManager::Instance()->DestoryWnds();
    engine::Application::SetPackagedAssetsPath({});
    engine::Application::SetPersistentDataPath({});
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
  }

  void Step() {
    world.Step();
    NetworkManager::Instance().Update();
  }
  static void Answer(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // The lines the server read, tags and fields, once there are `count`; the map's reports of
  // the NPCs it makes are left out.
  std::vector<std::string> Sent(std::size_t count) {
    std::vector<std::string> lines;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      lines.clear();
      for (const auto& m : server.messages()) {
        if (m.tag == "cTaskShowNpc") continue;
        std::string line = m.tag;
        for (const auto& f : m.fields) line += " " + f;
        lines.push_back(line);
      }
      if (lines.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < end);
    return lines;
  }
  std::vector<std::string> Windows() const {
    std::vector<std::string> names;
    for (const Opened& o : windows) names.push_back(o.window);
    return names;
  }
  // The dialog the won game continued: the NPC's info, no game event, the dialog id.
  void ExpectDialog(const Opened& o, std::int32_t dialog) const {
    ASSERT_EQ(o.window, NpcDialog::kDialogWindow);
    ASSERT_EQ(o.params.size(), 4u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<NpcInfo>>(o.params[0]), npc->npcInfo);
    EXPECT_EQ(std::any_cast<std::shared_ptr<GameEventInfo>>(o.params[1]), nullptr);
    EXPECT_EQ(std::any_cast<std::int32_t>(o.params[2]), dialog);
    EXPECT_NO_THROW(std::any_cast<NpcDialog::OptionHandler>(o.params[3]));
  }

  static constexpr std::int32_t kNpcId = 1;
  static constexpr std::int32_t kGambling = 8801;  // next dialog 4
  static constexpr std::int32_t kNine = 8802;      // next dialog 3
  static constexpr std::int32_t kCardGame = 8803;

  static bool Open(std::string_view window) {
    MyWindow* w = UIManager::Instance()->FindWindow(window);
    return w && w->hasOpen();
  }

  FakeGuide guide;
  engine::testing::TempFolder assets;
  engine::testing::TempFolder data;
  CoreWorld world;
  FakeRootServices services;
  LoopbackGameServer server;
  std::unique_ptr<MapStageSetup> setup;
  std::vector<Opened> windows;
  NPC* npc = nullptr;
  std::string at, elsewhere;
};

TEST_F(TownWindowsTest, AWonGamblingGameContinuesTheDialogAndReportsTheWinALostOneSendsNothing) {
  ASSERT_NE(npc, nullptr);
  // The starting count is drawn first (20 + 39), then the largest take (3 + 1).
  engine::Random::SetSource(std::make_unique<ScriptedSource>(std::deque<std::uint32_t>{39, 1}));
  Answer("sPlayGame " + std::to_string(kGambling) + " " + at + " " + std::to_string(kNpcId));
  engine::Random::SetSource(nullptr);
  ASSERT_EQ(Windows(), std::vector<std::string>{NpcGames::kGamblingGameWindow});
  Opened game = windows[0];
  EXPECT_EQ(game.myName, Player::Instance()->partnerInfo()->name());
  EXPECT_EQ(game.npcName, npc->npcInfo->name());
  EXPECT_FALSE(game.npcName.empty());
  EXPECT_EQ(game.sum, 59);
  EXPECT_EQ(game.perMax, 4);
  ASSERT_TRUE(game.callback);

  game.callback(false);
  EXPECT_EQ(windows.size(), 1u);
  game.callback(true);
  ASSERT_EQ(windows.size(), 2u);
  ExpectDialog(windows[1], 4);
  // The loss sent nothing: the win is the only line.
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cGameReslut 11 1"});
}

TEST_F(TownWindowsTest, AWonSlidingPuzzleReportsItsOwnType) {
  ASSERT_NE(npc, nullptr);
  Answer("sPlayGame " + std::to_string(kNine) + " " + at + " " + std::to_string(kNpcId));
  ASSERT_EQ(Windows(), std::vector<std::string>{NpcGames::kNineWindow});
  ASSERT_TRUE(windows[0].callback);
  windows[0].callback(true);
  ASSERT_EQ(windows.size(), 2u);
  ExpectDialog(windows[1], 3);
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cGameReslut 12 1"});
}

TEST_F(TownWindowsTest, TheTalkContestOpensWithTheOfferedLinesAndTheRandomNumbers) {
  ASSERT_NE(npc, nullptr);
  // Parts that are not numbers are skipped.
  Answer("sTalkBurst " + std::to_string(kNpcId) + " " + at + " 3,x,7 17,,5,9z");
  ASSERT_EQ(Windows(), std::vector<std::string>{NpcGames::kTalkBurstWindow});
  const UIManager::ParamList& p = windows[0].params;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(std::any_cast<NPC*>(p[0]), npc);
  EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(p[1]), (std::vector<std::int32_t>{3, 7}));
  EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(p[2]), (std::vector<std::int32_t>{17, 5}));
}

TEST_F(TownWindowsTest, AnAnswerThatNamesNoNpcOrNoGameOpensNothing) {
  ASSERT_NE(npc, nullptr);
  const std::string id = std::to_string(kNpcId);
  const std::string other = std::to_string(kNpcId + 1);
  struct Case {
    std::string line;
    std::string error;  // empty: nothing logged
  };
  const Case cases[] = {
      {"sTalkBurst " + id + " " + elsewhere + " 1 1", "OnTalkBurst xpos ypos error !!"},
      {"sTalkBurst " + other + " " + at + " 1 1", "OnTalkBurst npcID error !!"},
      {"sPlayGame " + std::to_string(kGambling) + " " + elsewhere + " " + id,
       "OnPlayGame xpos ypos error !!"},
      {"sPlayGame " + std::to_string(kGambling) + " " + at + " " + other,
       "OnPlayGame npcID error !!"},
      // No option row; a card game has no window of its own.
      {"sPlayGame 999999 " + at + " " + id, ""},
      {"sPlayGame " + std::to_string(kCardGame) + " " + at + " " + id, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::testing::LogCapture log;
    Answer(c.line);
    EXPECT_TRUE(windows.empty());
    if (!c.error.empty()) {
      std::string all;
      for (const auto& r : log.records()) all += r.message + "\n";
      EXPECT_TRUE(log.Mentions(c.error)) << all;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), c.error.empty() ? 0 : 1);
  }
  // Nothing was reported to the server before a marker line.
  Message::GameReslutReq marker;
  NetworkManager::Instance().SendMsgToServer(marker);
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cGameReslut 0 0"});
}

TEST_F(TownWindowsTest, ArrivingOffersTheOperationGuidanceOnlyBeforeAnyTownWhenTheGuideSaysSo) {
  // The new team has reached no town and the guide has no group finished.
  EXPECT_TRUE(Open(kGuidanceWindow));
  EXPECT_EQ(guide.resets, 1);
  TeamManager* team = TeamManager::Instance();
  struct Case {
    std::int32_t townNumber;
    bool due;
    bool offered;
  };
  const Case cases[] = {{0, true, true}, {0, false, false}, {1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.townNumber) + (c.due ? " due" : " not due"));
    UIManager::Instance()->DistoryWindow(kGuidanceWindow);
    team->set_townNumber(c.townNumber);
    guide.due = c.due;
    const int resets = guide.resets;
    // A reconnection runs the arrival again.
    EventGenerator::FireEvent(GeneratorType::Reconnect, true);
    EXPECT_EQ(Open(kGuidanceWindow), c.offered);
    EXPECT_EQ(guide.resets, resets + 1);
  }
}

TEST_F(TownWindowsTest, AnUnlockedHandbookEntryAsksForItsPopUp) {
  HandbookManager* handbook = HandbookManager::Instance();
  ASSERT_NE(handbook, nullptr);
  ASSERT_NE(handbook->GetHandbookInfo(2), nullptr);
  // Held back, the pop-up waits in the queue, where it can be read.
  GameNotice::set_stopNotice(true);
  GameNotice::popShowWndNodeQu().clear();
  handbook->OpenHandBook(2);
  handbook->OpenHandBook(999999);  // no such entry
  ASSERT_EQ(GameNotice::popShowWndNodeQu().size(), 1u);
  EXPECT_EQ(GameNotice::popShowWndNodeQu().front().psType, PopShowType::handBook);
  EXPECT_EQ(GameNotice::popShowWndNodeQu().front().param, 2);
  EXPECT_TRUE(handbook->GetHandbookInfo(2)->isOpen);
  GameNotice::popShowWndNodeQu().clear();
  GameNotice::set_stopNotice(false);
}

}  // namespace
}  // namespace varnos::testing
