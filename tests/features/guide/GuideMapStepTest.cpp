#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/NPC.h"
#include "combat/MainWindow.h"
#include "core/events/EventGenerator.h"
#include "data/tables/ItemRows.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideMapStep.h"
#include "features/guide/GuideNpcTalk.h"
#include "features/guide/GuideWalkClick.h"
#include "features/guide/GuideWindow.h"
#include "platform/ui/PointerInput.h"
#include "tests/combat/CombatFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// The combat fixture's map (the hero at (4, 8) facing +y) under the main play screen, with a
// guide manager ticked by the test.
class GuideMapStepTest : public CombatTest {
 protected:
  GuideMapStepTest() {
    engine::PointerInput::Reset();
    main = UIManager::Instance()->OpenWindow<MainWindow>();
    for (int i = 0; i < 30; ++i) Frame();
    guide = std::make_unique<GuideManager>();
    guide->Init();
    texts.texts[9201] = "talk";
    texts.texts[9202] = "walk there";
  }
  ~GuideMapStepTest() override { guide.reset(); }

  void Show(std::int32_t type, const std::string& param) {
    GuideData row;
    row.id = 1;
    row.type = type;
    row.param = param;
    row.noticeType = 1;
    row.noticeLanID = 9201;
    row.helpNoticeLanID = 9202;
    GuideGroupData group;
    group.id = 7;
    group.startid = 1;
    group.endid = 1;
    Load<GuideTable>({row});
    Load<GuideGroupTable>({group});
    guide->ReSetGuide();
    guide->OnUpdate();
    guide->OnUpdate();
  }
  GuideBase* Step() { return guide->nowGuide() ? guide->nowGuide()->guide.get() : nullptr; }
  engine::Transform* Control(const char* path) { return main->transform()->Find(path); }
  void Finish() {
    guide->OnUpdate();
    guide->OnUpdate();
  }
  GuideMapStep* MapStep() { return dynamic_cast<GuideMapStep*>(Step()); }
  // The hero on a cell, facing one way, as a walk would leave it.
  void Place(int x, int y, MoveDirection facing) {
    const int fromX = hero()->xPos(), fromY = hero()->yPos();
    hero()->SetPostion(x, y);
    hero()->FaceToObj(facing);
    team->OnCoordinateChange(fromX, fromY);
  }
  void ShowButton(const char* path) {
    if (engine::Transform* b = Control(path)) b->gameObject()->SetActive(true);
  }
  static void UseItem(ItemSubType type) {
    auto row = std::make_shared<BagItemData>();
    row->id = 9700 + static_cast<int>(type);
    row->itemType = static_cast<int>(type);
    const std::shared_ptr<const BagItemData> used = row;
    EventGenerator::FireEvent(GeneratorType::UseItem, std::int32_t{4}, std::int32_t{9}, used,
                              std::int32_t{0});
  }

  MainWindow* main = nullptr;
  std::unique_ptr<GuideManager> guide;
};

TEST_F(GuideMapStepTest, AWalkStepLeadsAlongThePathAndEndsOnAnyTargetCell) {
  Show(100, "4,10,9,9,5");  // the trailing 5 is no cell
  ASSERT_NE(Step(), nullptr);
  ASSERT_TRUE(Step()->hasShow());
  EXPECT_EQ(Step()->GetGuideTransform(), Control("op/btn0"));
  ASSERT_NE(UIManager::Instance()->FindWindow<GuideWindow>(), nullptr);
  const std::size_t handlers = team->actionCoordinateChange.size();
  hero()->SetPostion(4, 9);
  team->OnCoordinateChange(4, 8);
  EXPECT_FALSE(static_cast<GuideWalkClick*>(Step())->hasArrive());
  hero()->SetPostion(9, 9);
  team->OnCoordinateChange(4, 9);
  EXPECT_TRUE(static_cast<GuideWalkClick*>(Step())->hasArrive());
  Finish();
  EXPECT_TRUE(guide->HasFinishGuide(7));
  EXPECT_EQ(team->actionCoordinateChange.size(), handlers - 1);
}

TEST_F(GuideMapStepTest, AWalkStepWhoseHeroStandsOnATargetIsDoneAtOnce) {
  Show(100, "4,8");
  ASSERT_NE(Step(), nullptr);
  EXPECT_TRUE(static_cast<GuideWalkClick*>(Step())->hasArrive());
  Finish();
  EXPECT_TRUE(guide->HasFinishGuide(7));
}

TEST_F(GuideMapStepTest, AMapStartFinishesAShownMapStepSoItsTeamHandlersAreNotAddedTwice) {
  const std::size_t before = team->actionCoordinateChange.size();
  Show(100, "4,12");
  ASSERT_TRUE(Step() && Step()->hasShow());
  EXPECT_EQ(team->actionCoordinateChange.size(), before + 1);
  guide->ReSetGuide();
  EXPECT_EQ(team->actionCoordinateChange.size(), before);
  guide->OnUpdate();
  guide->OnUpdate();
  ASSERT_TRUE(Step() && Step()->hasShow());
  EXPECT_EQ(team->actionCoordinateChange.size(), before + 1);
}

TEST_F(GuideMapStepTest, AnNpcTalkStepPointsAtTheOperateButtonWhenFacedElseAtTheMoveButton) {
  NpcData row;
  row.id = 40;
  row.modelID = kHeroModel;
  row.propertyId = kMobProperty;
  row.level = 1;
  Load<NpcTable>({row});
  auto* npc = dynamic_cast<NPC*>(manager->CreateNpc(4, 10, 40));
  ASSERT_NE(npc, nullptr);
  Show(101, "4,10");
  ASSERT_TRUE(Step() && Step()->hasShow());
  // One cell away: led with the move button, the help text.
  EXPECT_EQ(Step()->GetGuideTransform(), Control("op/btn0"));
  EXPECT_EQ(Step()->noticeString(), "walk there");
  hero()->SetPostion(4, 9);
  if (engine::Transform* op = Control("bottomright/op")) op->gameObject()->SetActive(true);
  EXPECT_EQ(Step()->GetGuideTransform(), Control("bottomright/op"));
  EXPECT_EQ(Step()->noticeString(), "talk");
  EventGenerator::FireEvent(GeneratorType::TalkNpc, npc);
  Finish();
  EXPECT_TRUE(guide->HasFinishGuide(7));
}

TEST_F(GuideMapStepTest, AMobAttackStepLeadsAlongThePathThenPointsAtAttackAndEndsOnThatMobsDeath) {
  Mob* mob = Enemy(4, 11);
  Mob* other = Enemy(6, 12);
  ASSERT_NE(mob, nullptr);
  ASSERT_NE(other, nullptr);
  const std::size_t dieHandlers = manager->actionActorDie.size();
  Show(102, "4,11");
  ASSERT_TRUE(Step() && Step()->hasShow());
  // Led along the path, the help text; faced, the attack button with the main text.
  EXPECT_EQ(Step()->GetGuideTransform(), Control("op/btn0"));
  EXPECT_EQ(Step()->noticeString(), "walk there");
  Place(5, 11, MoveDirection::Forward);
  EXPECT_EQ(Step()->GetGuideTransform(), Control("op/btn3"));
  Place(4, 10, MoveDirection::Forward);
  ShowButton("bottomright/attack");
  EXPECT_EQ(Step()->GetGuideTransform(), Control("bottomright/attack"));
  EXPECT_EQ(Step()->noticeString(), "talk");
  // Only the remembered mob's death ends it; the map handler goes with the step.
  manager->OnActorDie(other);
  EXPECT_FALSE(MapStep()->hasArrive());
  manager->OnActorDie(mob);
  EXPECT_TRUE(MapStep()->hasArrive());
  Finish();
  EXPECT_TRUE(guide->HasFinishGuide(7));
  EXPECT_EQ(manager->actionActorDie.size(), dieHandlers);
}

TEST_F(GuideMapStepTest, AResourceStepPointsAtOperateWhenFacedAndEndsWhenThatObjectIsWorked) {
  SceneObj* rock = Rock(4, 11);
  SceneObj* elsewhere = Rock(6, 13);
  ASSERT_NE(rock, nullptr);
  Show(103, "4,11,3");
  ASSERT_TRUE(Step() && Step()->hasShow());
  EXPECT_EQ(Step()->GetGuideTransform(), Control("op/btn0"));
  Place(4, 10, MoveDirection::Forward);
  ShowButton("bottomright/op");
  EXPECT_EQ(Step()->GetGuideTransform(), Control("bottomright/op"));
  EventGenerator::FireEvent(GeneratorType::LiveSkill, elsewhere);
  EXPECT_FALSE(MapStep()->hasArrive());
  EventGenerator::FireEvent(GeneratorType::LiveSkill, rock);
  EXPECT_TRUE(MapStep()->hasArrive());
  Finish();
  EXPECT_TRUE(guide->HasFinishGuide(7));
}

// The two item steps end on the use of an item of their sub type, wherever the hero stands; until
// the hero faces the way they ask they lead with the move button straight towards the cell.
TEST_F(GuideMapStepTest, TheItemStepsLeadStraightAndEndOnTheUseOfTheirItemKind) {
  const std::size_t handlers = team->actionCoordinateChange.size();
  struct Case {
    std::int32_t type;
    const char* param;
    bool mob;
  };
  for (const Case& c : {Case{104, "7,4,10,6,9", false}, Case{105, "7,4,10", true}}) {
    SCOPED_TRACE(c.type);
    Place(4, 8, MoveDirection::Forward);
    if (c.mob) {
      ASSERT_NE(Enemy(4, 10), nullptr);
    }
    Show(c.type, c.param);
    ASSERT_TRUE(Step() && Step()->hasShow());
    EXPECT_EQ(team->actionCoordinateChange.size(), handlers + 1);
    // Facing away: the move button towards (4, 10), straight, not along a path.
    Place(4, 8, MoveDirection::Left);
    EXPECT_EQ(Step()->GetGuideTransform(), Control("op/btn0"));
    // Faced the right way with no quick-bar cell of the kind shown: no target.
    Place(4, 9, MoveDirection::Forward);
    EXPECT_EQ(Step()->GetGuideTransform(), nullptr);
    UseItem(ItemSubType(6));
    EXPECT_FALSE(MapStep()->hasArrive());
    UseItem(ItemSubType(7));
    EXPECT_TRUE(MapStep()->hasArrive());
    Finish();
    EXPECT_TRUE(guide->HasFinishGuide(7));
    EXPECT_EQ(team->actionCoordinateChange.size(), handlers);
    // A new manager: the group is finished for this one.
    guide = std::make_unique<GuideManager>();
    guide->Init();
  }
}

}  // namespace
}  // namespace varnos::testing
