/*
 * Gives the team tests their surroundings: fakes that record calls or answer from maps, a helper
 * that files table rows, and a fixture that joins them to a fresh world. The fixture's constructor
 * installs the fakes and the game parameters. A test then loads rows, makes a team with NewTeam,
 * acts on it and reads the fakes or the team's events. Rows that the team needs while starting
 * must be loaded before NewTeam.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/text/LanguageManager.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/GameParamData.h"
#include "data/team/GameUtils.h"
#include "data/team/IBagCounts.h"
#include "data/team/IGameNotice.h"
#include "data/team/IGameRequests.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/IStageChanger.h"
#include "data/team/ITechnology.h"
#include "data/team/TeamManager.h"
#include "tests/data/LogCapture.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {

// Language texts by id.
class FakeTexts : public LanguageSource {
 public:
  std::map<std::int32_t, std::string> texts;
  // An unknown id gives null, which differs from a text that is present but empty. The pointer
  // leads into the map and stays valid while other entries are added, until its own entry is
  // erased.
  const std::string* FindLanguageText(std::int32_t id) const override {
    auto it = texts.find(id);
    return it == texts.end() ? nullptr : &it->second;
  }
};

// Every request as its line.
class FakeRequests : public IGameRequests {
 public:
  // Kept in call order, with the number after a space: SendTaskShowNpc(11) leaves "cTaskShowNpc
  // 11". Tests compare these strings exactly, so the wording and the order both matter.
  std::vector<std::string> lines;
  void SendLocalSave(std::int64_t id) override {
    lines.push_back("cLocalSave " + std::to_string(id));
  }
  void SendTaskShowNpc(std::int32_t npc) override {
    lines.push_back("cTaskShowNpc " + std::to_string(npc));
  }
  void SendTeamOver() override { lines.push_back("cTeamOver"); }
  void SendQueryGameInfo() override { lines.push_back("cQueryGameInfo"); }
};

// Notes ids in call order and shows nothing. The text arguments of a notice are dropped, so a test
// can check which notice came but not what it said.
class FakeNotice : public IGameNotice {
 public:
  std::vector<bool> stops;
  std::vector<std::int32_t> voiceovers;
  std::vector<std::int32_t> confirms;
  std::vector<std::int32_t> notices;
  // Holds the callback of the latest confirm window and is empty before the first one. The fake
  // does not run it: a test that wants the player to agree has to call it.
  std::function<void()> lastConfirm;
  void SetStopNotice(bool stop) override { stops.push_back(stop); }
  void ShowNotcie(std::int32_t id, const std::vector<std::string>&) override {
    notices.push_back(id);
  }
  void QueueVoiceover(std::shared_ptr<GameEventInfo> event) override {
    // Only the id is kept, so the fake does not prolong the event's life. The event must not be
    // null.
    voiceovers.push_back(event->eventID());
  }
  void ShowConfrimWindow(std::int32_t id, std::function<void()> confirm) override {
    confirms.push_back(id);
    lastConfirm = std::move(confirm);
  }
};

class FakeSound : public ISoundPlayer {
 public:
  std::vector<std::string> played;
  void PlaySound(std::string_view clip, bool loop) override {
    // A looping clip gets " loop" after its name, which lets one string show both arguments. The
    // clip is copied because a string_view does not own its text.
    played.push_back(std::string(clip) + (loop ? " loop" : ""));
  }
};

class FakeStage : public IStageChanger {
 public:
  std::vector<std::pair<std::string, StageParam>> changes;
  void ChangeStage(std::string_view scene, const StageParam& param) override {
    // Keeps copies of the scene name and the parameters; no stage is actually changed.
    changes.emplace_back(std::string(scene), param);
  }
};

class FakeTechnology : public ITechnology {
 public:
  std::map<std::int32_t, std::int32_t> bonus;
  std::int32_t fishTime = 0;
  std::int32_t GetTechnologyNumById(std::int32_t id) const override {
    // An id without an entry gives a bonus of 0, so a test fills in just the technologies it cares
    // about.
    auto it = bonus.find(id);
    return it == bonus.end() ? 0 : it->second;
  }
  std::int32_t GetTechnologyFishTime() const override { return fishTime; }
};

class FakeBag : public IBagCounts {
 public:
  std::map<std::int32_t, std::int32_t> counts;
  std::int32_t GetItemCount(std::int32_t id, std::int32_t place) const override {
    auto it = counts.find(id);
    // Counts apply to the kBag place alone; another place gives 0 even for an id that is in the
    // map.
    return place == kBag && it != counts.end() ? it->second : 0;
  }
};

// Files rows as the loader does at start-up: under their id (or, for the text-keyed tables,
// their text key), initialised where the row type asks for it.
template <class Table>
void LoadRows(LoaderManager* loader, std::vector<typename Table::RowType> rows) {
  using Row = typename Table::RowType;
  auto table = std::make_shared<Table>();
  table->itemList = std::move(rows);
  // The two text-keyed row types are picked by name before the general test for an init step. With
  // if constexpr the branches not taken are not instantiated, so a row type without a scene or
  // property member still compiles.
  if constexpr (std::is_same_v<Row, MapData>) {
    loader->LoadStringConfig<Table>(table, &Row::scene, LoaderManager::kInit);
  } else if constexpr (std::is_same_v<Row, PropertyNameData>) {
    loader->LoadStringConfig<Table>(table, &Row::property);
  } else if constexpr (RowWithInit<Row>) {
    // A row type with an init step must be filed with kInit, or its rows would be stored without
    // that step.
    loader->LoadIntConfig<Table>(table, &Row::id, LoaderManager::kInit);
  } else {
    loader->LoadIntConfig<Table>(table, &Row::id);
  }
}

// The same as an object for the row sets that take a loader.
struct RowLoader {
  // Not owned; it has to outlive this object.
  LoaderManager* loader;
  template <class Table>
  void Load(std::vector<typename Table::RowType> rows) {
    LoadRows<Table>(loader, std::move(rows));
  }
};

// A loader to hand rows to, the language texts, the neighbours' fakes installed and a live team
// state, in a world of its own (which ends every service and table of the test with it).
class TeamTest : public ::testing::Test {
 protected:
  TeamTest() {
    // The world member already exists when this body runs, because members are built first. The
    // root object owns the loader, so the fixture keeps a plain pointer to it.
    loader = engine::GameObject::Create("root")->AddComponent<LoaderManager>();
    LanguageManager::Instance().SetSource(&texts);
    IGameRequests::SetCurrent(&requests);
    IGameNotice::SetCurrent(&notice);
    ISoundPlayer::SetCurrent(&sound);
    IStageChanger::SetCurrent(&stage);
    ITechnology::SetCurrent(&technology);
    IBagCounts::SetCurrent(&bag);
    // Some tests calculate with these values: maxVp is the base of the vitality sum, and
    // dailyTaskMax decides whether a deleted daily task is offered again.
    auto param = std::make_shared<GameParamData>();
    param->kParam = 50;
    param->qParam = 100;
    param->maxVp = 100;
    param->dailyTaskMax = 5;
    param->braveTaskWaitTime = 300;
    params = param;
    GameParamData::Instance = param;
  }

  // Files rows under their id (or, for the text-keyed tables, their text key).
  template <class Table>
  void Load(std::vector<typename Table::RowType> rows) {
    LoadRows<Table>(loader, std::move(rows));
  }

  // A live team state, as the registry makes it.
  TeamManager& NewTeam() {
    // The new manager is built before the assignment destroys the old one, and Init runs after
    // that. References to the old team and subscriptions on it end here.
    team = std::make_unique<TeamManager>();
    team->Init();
    return *team;
  }

  // Fills the fields named in the map and leaves the others at their defaults: Property(1,
  // {{MaxHp, 200}}) gives row 1 with 200 hp.
  static PropertyData Property(std::int32_t id, std::map<PropertyType, std::int32_t> values) {
    PropertyData row;
    row.id = id;
    for (auto [type, v] : values) {
      switch (type) {
        case PropertyType::MaxHp:
          row.MaxHp = v;
          break;
        case PropertyType::MaxHpRate:
          row.MaxHpRate = v;
          break;
        case PropertyType::PhysicalAttack:
          row.PhysicalAttack = v;
          break;
        case PropertyType::PhysicalDefense:
          row.PhysicalDefense = v;
          break;
        case PropertyType::Critical:
          row.Critical = v;
          break;
        case PropertyType::MaxMp:
          row.MaxMp = v;
          break;
        default:
          // Marks the test as failed but carries on, so the row is still returned. FAIL could not
          // be used here, because it returns from the function without a value.
          ADD_FAILURE() << "no field for the attribute in this helper";
      }
    }
    return row;
  }
  static PartnerData Partner(std::int32_t id, std::int32_t propertyID, std::int32_t modelID = 0) {
    PartnerData row;
    row.id = id;
    row.propertyID = propertyID;
    row.modelID = modelID;
    return row;
  }
  // The default arguments give a partner that stands outside the formation and is not dying.
  static MsgPartner Msg(std::int64_t id, std::int32_t configID, std::int32_t formation = 0,
                        std::int32_t dying = 0) {
    MsgPartner m;
    m.id = id;
    m.configID = configID;
    m.formation = formation;
    m.dying = dying;
    return m;
  }

  // The fakes outlive the world that points at them.
  FakeTexts texts;
  FakeRequests requests;
  FakeNotice notice;
  FakeSound sound;
  FakeStage stage;
  FakeTechnology technology;
  FakeBag bag;
  engine::testing::World world;
  LogCapture log;
  LoaderManager* loader = nullptr;
  std::shared_ptr<const GameParamData> params;
  // Declared last and so destroyed first, while the world, the loader and the fakes are still
  // there.
  std::unique_ptr<TeamManager> team;
};

}  // namespace varnos::testing
