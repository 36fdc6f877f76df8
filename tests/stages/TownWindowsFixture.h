/*
 * Each test case starts with a hero in town, connected to a loopback server, and an NPC within
 * three cells if a free spot is found. The constructor builds an asset overlay, connects, installs
 * the guide and only then enters the map, because the arrival already uses all three. Tests feed
 * answer lines straight to the dispatcher; the windows these open write into the fixture's list
 * through a global pointer, and lines sent in reply are read back from the server. The destructor
 * clears the global pointers and settings so that nothing refers to a finished fixture.
 */
#pragma once

// The town stage over the packed sample content with stand-in templates for the feature windows
// it opens (each records what it was given), a scripted guide, a loopback game server and one
// NPC placed beside the hero.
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

// What the stand-in windows were given, in order.
struct Opened {
  std::string window;
  UIManager::ParamList params;
  std::string myName, npcName;
  std::int32_t sum = 0, perMax = 0;
  std::function<void(bool)> callback;
};
// Points at the running fixture's list. It must be set before a recording window opens, since
// Record() uses it unchecked.
inline std::vector<Opened>* opened = nullptr;

// Records each opening with parameters (the parameters reach a window as it opens; its own
// opening hook waits for its first frame).
class RecordingWindow : public MyWindow {
  ENGINE_COMPONENT(RecordingWindow, MyWindow)

 protected:
  void OnSetWndParamList(const ParamList& params) override { Record().params = params; }
  static constexpr std::string_view kCopy = "(Clone)";
  // Adds an entry on each call, so a window given both parameters and a game would appear twice.
  // The returned reference holds only until the next entry is added, as the vector may then move
  // its contents.
  Opened& Record() {
    Opened o;
    o.window = gameObject()->name();
    if (o.window.ends_with(kCopy)) o.window.resize(o.window.size() - kCopy.size());
    opened->push_back(std::move(o));
    return opened->back();
  }
};

// The windows the map start opens, recorded by name as each opens.
inline std::vector<std::string>* arrivals = nullptr;
class ArrivalWindow : public MyWindow {
  ENGINE_COMPONENT(ArrivalWindow, MyWindow)

 protected:
  void OnRegisterEvent() override {
    std::string name = gameObject()->name();
    if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
    // With no list set, the name is dropped and the window opens as usual.
    if (arrivals) arrivals->push_back(name);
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
    // Kept so that the test can end the game itself, calling it with true for a win or false for a
    // loss.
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
  // Tests change this between arrivals to switch the offer of guidance on or off.
  bool due = true;
  int resets = 0;
};

// Words given out in order, then 0.
class ScriptedSource : public engine::RandomSource {
 public:
  explicit ScriptedSource(std::deque<std::uint32_t> words) : words_(std::move(words)) {}
  void Seed(std::uint64_t) override {}
  std::uint32_t Next() override {
    // An exhausted script keeps giving 0 instead of failing, so a test need list only the draws it
    // cares about.
    if (words_.empty()) return 0;
    std::uint32_t w = words_.front();
    words_.pop_front();
    return w;
  }

 private:
  std::deque<std::uint32_t> words_;
};

// The packed sample content seen through links, with the stand-in windows' templates added.
inline std::filesystem::path OverlayAssets(const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  const fs::path from(VARNOS_ASSETS_DIR);
  const fs::path prefabs = fs::path("Resources") / "UIPrefab";
  std::function<void(const fs::path&)> link = [&](const fs::path& rel) {
    fs::create_directories(to / rel);
    for (const fs::directory_entry& e : fs::directory_iterator(from / rel)) {
      const fs::path child = rel / e.path().filename();
      // Only folders on the way to the prefabs become real ones: "Resources" begins
      // "Resources/UIPrefab" and is entered, while a sibling such as "Resources/Stage" is linked
      // whole. The prefab folder has to be real, or templates added to it would land in the packed
      // content behind the link.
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
      {kGuidanceWindow, "ArrivalWindow"},
      {"ChallengeWindow", "ArrivalWindow"},
      {"HangUpAwardWindow", "ArrivalWindow"},
      {"SignWindow", "ArrivalWindow"},
  };
  for (const auto& [name, type] : windows) {
    // The type written here has to match a class name given to ENGINE_COMPONENT above, as the
    // template names its component by text.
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
    // Set before the map is entered, so that a recording window opened during arrival already has
    // a list to write to.
    opened = &windows;
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
    // Connecting finishes over several frames; each one runs Step(), whose network update moves it
    // along.
    EXPECT_TRUE(setup->Until([] { return NetworkManager::Instance().Connected(); }));
    IGuideManager::SetInstance(&guide);
    MapStageSetup::Enter(1, 0, 0, true);
    EXPECT_TRUE(setup->InMap("Scene1"));
    // A floor near the hero, with nothing on the actor layer there or on the next cell east
    // (where the answers that miss the NPC point).
    TileMapManager* map = TileMapManager::current();
    Player* hero = Player::Instance();
    // A constructor cannot use ASSERT macros, so a failed setup leaves npc null and the tests that
    // need it check it first.
    if (!map || !hero) return;
    auto free = [&](int x, int y) {
      return map->IsEmptyFloor(x, y) && !map->GetSceneObj(3, x, y) &&
             !(x == hero->xPos() && y == hero->yPos());
    };
    // Tries up to 49 cells around the hero, column by column, and stops at the first NPC made. The
    // hero's own cell counts as taken, which also rules out the cell just west of it.
    for (int dx = -3; dx <= 3 && !npc; ++dx) {
      for (int dy = -3; dy <= 3 && !npc; ++dy) {
        const int x = hero->xPos() + dx;
        const int y = hero->yPos() + dy;
        if (free(x, y) && free(x + 1, y)) npc = dynamic_cast<NPC*>(map->CreateNpc(x, y, kNpcId));
      }
    }
    if (npc) {
      // Both are written as the answer lines carry a position: an NPC at (7, 9) gives "7 9" and "8
      // 9".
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
  // Skips the socket, so the handler has run by the time this returns and its windows can be
  // checked at once.
  static void Answer(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // The lines the server read, tags and fields, once there are `count`; the map's reports of
  // the NPCs it makes are left out.
  std::vector<std::string> Sent(std::size_t count) {
    // The list is rebuilt on each pass, and left-out lines do not count towards the number
    // awaited. After ten seconds whatever came is returned, so the caller's comparison shows the
    // lines. More than `count` may come back if they had already arrived.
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
    // These casts need the exact stored type: the missing game event must be a null shared_ptr of
    // its own type, as an empty value would throw.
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
    // A window that was never made and one that is closed both give false.
    MyWindow* w = UIManager::Instance()->FindWindow(window);
    return w && w->hasOpen();
  }

  // Declared first and so destroyed last, since the guide manager holds its address until the
  // destructor clears it.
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

}  // namespace varnos::testing
