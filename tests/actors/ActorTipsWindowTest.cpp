// The actor tips window through the window manager, headless, and one mob's tips drawn by the
// SDL back end against its golden (VARNOS_UPDATE_GOLDENS=1 rewrites it; skipped without a
// display).
#include <gtest/gtest.h>

#include <any>

#include "abilities/BuffImpact.h"
#include "actors/ActorBuffItemUI.h"
#include "actors/ActorTipsWindow.h"
#include "actors/Mob.h"
#include "actors/MobInfo.h"
#include "core/curves/Curve.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TableReader.h"
#include "data/tables/TextRows.h"
#include "data/team/GameUtils.h"
#include "tests/actors/ActorFixture.h"
#include "tests/platform/sdl/GoldenImage.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

// The rows of one mob's tips: a named model of a race, its element, and three buffs.
void LoadTipsRows(LoaderManager& loader) {
  loader.LoadLanguage<GameLanguageTable>(
      TableReader::Read<GameLanguageTable>(
          R"json({"itemList": [{"id": 21, "data": "({0})"}, {"id": 108, "data": "Human|Beast"},
                           {"id": 501, "data": "Grunt"}, {"id": 601, "data": "Might"},
                           {"id": 602, "data": "Sleep"}, {"id": 603, "data": "Rage"},
                           {"id": 611, "data": "Strength rises"},
                           {"id": 10009, "data": "Fire attack"}]})json",
          "test"),
      &GameLanguageData::id);
  loader.LoadIntConfig<ModelTable>(
      TableReader::Read<ModelTable>(
          R"json({"itemList": [{"id": 1, "nameLid": 501, "modelType": "model3D", "race": 2,
                            "actorPath": "Mob/Grunt", "uiPreview": "PartnerPreview"}]})json",
          "test"),
      &ModelData::id, LoaderManager::kInit);
  loader.LoadIntConfig<MobTable>(
      TableReader::Read<MobTable>(
          R"json({"itemList": [{"id": 1, "modelID": 1, "level": 2, "atkType": "Fire"}]})json",
          "test"),
      &MobData::id, LoaderManager::kInit);
  loader.LoadIntConfig<BuffTable>(TableReader::Read<BuffTable>(
                                      R"json({"itemList": [
                {"id": 1, "nameLanID": 601, "desLanID": 611, "roundCount": 3, "maxOverlay": 5},
                {"id": 2, "nameLanID": 602, "roundCount": 99999},
                {"id": 3, "nameLanID": 603, "roundCount": 0}]})json",
                                      "test"),
                                  &BuffData::id, LoaderManager::kInit);
  loader.LoadStringConfig<PropertyNameTable>(
      TableReader::Read<PropertyNameTable>(
          R"json({"itemList": [{"property": "FireAttack", "nameLid": 10009}]})json", "test"),
      &PropertyNameData::property);
}

// A mob of the tips rows standing off the map, with its three buffs.
std::unique_ptr<Mob> TipsMob() {
  auto mob = std::make_unique<Mob>();
  mob->mobInfo = MobInfo::NewMobInfo(1, 0);
  mob->actorInfo = mob->mobInfo;
  BuffImpact* might = mob->AddBuff(nullptr, 1);
  mob->AddBuff(nullptr, 1);
  might->SetCurRound(1);
  mob->AddBuff(nullptr, 2);
  mob->AddBuff(nullptr, 3);
  return mob;
}

std::vector<ActorBuffItemUI*> Cells(ActorTipsWindow& window) {
  std::vector<ActorBuffItemUI*> cells;
  for (BetterScrollObject* cell : window.mScrollBuff->cells())
    if (auto* buff = dynamic_cast<ActorBuffItemUI*>(cell); buff && buff->nowBuff())
      cells.push_back(buff);
  return cells;
}

class ActorTipsTest : public testing::ActorTest {
 protected:
  ActorTipsTest() {
    LoadTipsRows(*loader);
    // The fixture's texts stand in for the language tables.
    texts.texts = {{21, "({0})"},           {108, "Human|Beast"},  {501, "Grunt"},
                   {601, "Might"},          {602, "Sleep"},        {603, "Rage"},
                   {611, "Strength rises"}, {10009, "Fire attack"}};
    GameUtils::Init();
  }
};

TEST_F(ActorTipsTest, ShowsTheActorsNamesAndOneCellPerBuffAndClosesWithoutAnActor) {
  auto mob = TipsMob();
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  auto* window = ui->OpenWindowByParam<ActorTipsWindow>(static_cast<Actor*>(mob.get()));
  ASSERT_NE(window, nullptr);
  world.Steps(3);
  EXPECT_TRUE(window->hasOpen());
  EXPECT_EQ(window->mLabName->text(), "Grunt");
  EXPECT_EQ(window->mLabRace->text(), "Beast");
  EXPECT_EQ(window->mLabAttack->text(), "Fire attack");
  std::vector<ActorBuffItemUI*> cells = Cells(*window);
  ASSERT_EQ(cells.size(), 3u);
  // Rounds left for a lasting buff, none for one of 99999 or 0 rounds; a count only for a
  // buff that stacks.
  EXPECT_EQ(cells[0]->mLabName->text(), "Might(2)");
  EXPECT_EQ(cells[0]->mLabNum->text(), "2");
  EXPECT_EQ(cells[0]->mLabDes->text(), "Strength rises");
  EXPECT_EQ(cells[1]->mLabName->text(), "Sleep");
  EXPECT_EQ(cells[1]->mLabNum->text(), "");
  EXPECT_EQ(cells[2]->mLabName->text(), "Rage");

  window->OnClickClose();
  world.Steps(30);
  EXPECT_FALSE(window->hasOpen());

  window = ui->OpenWindowByParam<ActorTipsWindow>(std::string("not an actor"));
  world.Steps(30);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->hasOpen());
}

// Buffs that end while the window is open leave the cells what they showed: the list holds
// nothing of the buffs themselves (ASan reads a freed buff otherwise).
TEST_F(ActorTipsTest, BuffsThatEndWhileTheWindowIsOpenLeaveItsSnapshotReadable) {
  auto mob = TipsMob();
  auto* window =
      UIManager::Instance()->OpenWindowByParam<ActorTipsWindow>(static_cast<Actor*>(mob.get()));
  ASSERT_NE(window, nullptr);
  world.Steps(3);
  ASSERT_EQ(Cells(*window).size(), 3u);
  mob->RemoveBuff(2);
  mob->RemoveBuff(1);
  ASSERT_EQ(mob->buffImpacts.size(), 1u);
  // The cells are bound again (a scroll, a refresh) and read their entries.
  window->mScrollBuff->RefreshCurrent();
  world.Steps(3);
  std::vector<ActorBuffItemUI*> cells = Cells(*window);
  ASSERT_EQ(cells.size(), 3u);
  for (ActorBuffItemUI* cell : cells) cell->RefreshUI();
  EXPECT_EQ(cells[0]->mLabName->text(), "Might(2)");
  EXPECT_EQ(cells[1]->mLabName->text(), "Sleep");
  EXPECT_EQ(cells[2]->mLabName->text(), "Rage");
  // Opened again, it shows what the actor has now.
  window->RefreshUI();
  world.Steps(3);
  cells = Cells(*window);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->mLabName->text(), "Rage");
}

// Stands in for the root object's loop: timers and tweens before every other object updates.
class TipsFrameDriver : public engine::Component {
  ENGINE_COMPONENT(TipsFrameDriver, engine::Component)
 protected:
  void Update() override {
    TimerManager::Tick();
    Curve::Tick();
  }
};

class ActorTipsGoldenTest : public engine::testing::GoldenTest {
 protected:
  void SetUp() override {
    GoldenTest::SetUp();
    if (IsSkipped()) return;
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<TipsFrameDriver>();
    loader = loop->AddComponent<LoaderManager>();
    world->runtime.SetRootObject(loop);
    LoadTipsRows(*loader);
    GameUtils::Init();
  }
  LoaderManager* loader = nullptr;
};

TEST_F(ActorTipsGoldenTest, AMobsTipsLookAsTheirGolden) {
  auto mob = TipsMob();
  ASSERT_NE(
      UIManager::Instance()->OpenWindowByParam<ActorTipsWindow>(static_cast<Actor*>(mob.get())),
      nullptr);
  world->Steps(60);
  Capture();
  EXPECT_GT(sdl->trianglesDrawn(), 0);
  Compare("actor_tips_window");
  UIManager::Instance()->DestoryWnds();
}

}  // namespace
}  // namespace varnos
