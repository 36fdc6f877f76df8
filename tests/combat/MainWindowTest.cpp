/*
 * Drives the open play screen by touches and direct calls, and checks what reaches the combat, the
 * team, the network and the other windows. A touch is injected at a widget's projected screen
 * position, and frames are then run so that the window can tell a tap from a hold. Rounds are
 * counted as soon as they are asked for, but they must be played out before the next action is
 * taken. The layout tests read widget positions, either after a direct Layout call or after the
 * screen size has changed.
 */
#include "combat/MainWindow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/MainPartnerUI.h"
#include "data/tables/MapRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TownRows.h"
#include "data/team/LiveSkillInfo.h"
#include "data/team/MapType.h"
#include "data/team/MsgTask.h"
#include "data/team/TaskType.h"
#include "features/items/BagWindow.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/TextLabel.h"
#include "tests/combat/CombatFixture.h"
#include "ui/notice/GameNotice.h"
#include "ui/notice/NoticeWindow.h"
#include "ui/notice/TipsWindow.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// The main play screen over the combat fixture's map, driven by injected touches.
class MainWindowTest : public CombatTest {
 protected:
  // Touches left by an earlier test are dropped before the window opens, and 30 frames let it
  // settle. A constructor cannot hold a fatal assertion, so each test checks the window pointer
  // itself.
  MainWindowTest() {
    engine::PointerInput::Reset();
    window = UIManager::Instance()->OpenWindow<MainWindow>();
    for (int i = 0; i < 30; ++i) Frame();
  }
  // Projects through the UI camera, as the injected touches are in screen coordinates. Without a
  // camera the world position is used unchanged.
  engine::Vector2 ScreenOf(engine::Transform* t) {
    engine::Camera* camera = UIManager::Instance()->uiCamera();
    engine::Vector3 p = camera ? camera->WorldToScreenPoint(t->position()) : t->position();
    return {p.x, p.y};
  }
  // Worked out anew on each call, so it stays right after the layout has moved the buttons.
  engine::Vector2 Button(int i) { return ScreenOf(window->mListButton[i]->transform()); }

  MainWindow* window = nullptr;
};

TEST_F(MainWindowTest, ATapIsOneStepRequestAndAHoldWalksEveryFrame) {
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->mListButton.size(), 4u);
  // A tap on right, released after 0.15 s: the hero only turns (one request).
  engine::PointerInput::Press(0, Button(1));
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_FALSE(window->isPressMove());
  engine::PointerInput::Release(0, Button(1));
  Frame();
  EXPECT_EQ(hero()->moveDir(), MoveDirection::Right);
  // Turning costs no round; only the step below does.
  EXPECT_EQ(combat->nowRound(), 0);
  // A second tap steps one cell.
  engine::PointerInput::Press(0, Button(1));
  // No frame runs between press and release, yet the round is counted on the next line, so the
  // step is asked for by the touch events themselves.
  engine::PointerInput::Release(0, Button(1));
  EXPECT_EQ(combat->nowRound(), 1);
  EXPECT_EQ(hero()->tallyBook.curXpos(), 5);
  // The step has to finish first, or the hold below would begin while the hero cannot act.
  PlayOut();

  // Held on forward: hold mode from the 0.2 s mark; the finger's quadrant walks every frame.
  engine::PointerInput::Press(0, Button(0));
  for (int i = 0; i < 11; ++i) Frame();
  // At 60 frames a second, 11 frames are 0.183 s, just short of the mark; the twelfth reaches 0.2
  // s.
  EXPECT_FALSE(window->isPressMove());
  Frame();
  EXPECT_TRUE(window->isPressMove());
  EXPECT_EQ(window->pressMoveDirection(), MoveDirection::Forward);
  // The first request turns the hero forward; the next one walks.
  Frame();
  EXPECT_EQ(hero()->moveDir(), MoveDirection::Forward);
  // Still the round of the earlier tap, as the hero faced right and this request only turned him.
  EXPECT_EQ(combat->nowRound(), 1);
  Frame();
  EXPECT_EQ(combat->nowRound(), 2);
  // The finger stays down throughout. While a round plays no new one starts, and the first frame
  // after it walks again without a new touch.
  PlayOut();
  Frame();
  EXPECT_EQ(combat->nowRound(), 3);
  engine::PointerInput::Release(0, Button(0));
  Frame();
  EXPECT_FALSE(window->isPressMove());
}

// The quadrants are divided by the axes, not by the diagonals, so the cases cover each quadrant
// and each half axis. Straight up counts as forward, and straight down as right.
TEST_F(MainWindowTest, TheJoystickTakesTheQuadrantOfTheFingerAroundThePadCentre) {
  ASSERT_NE(window, nullptr);
  struct Case {
    float dx, dy;
    MoveDirection dir;
  };
  const Case cases[] = {{30, 30, MoveDirection::Forward}, {0, 40, MoveDirection::Forward},
                        {-40, 0, MoveDirection::Left},    {-30, 30, MoveDirection::Left},
                        {40, 0, MoveDirection::Right},    {0, -40, MoveDirection::Right},
                        {30, -30, MoveDirection::Right},  {-30, -30, MoveDirection::Backward}};
  engine::PointerInput::Press(0, Button(2));
  engine::PointerInput::Move(0, Button(2) + engine::Vector2(0, -20));
  EXPECT_TRUE(window->isPressMove());  // a drag starts hold mode at once
  // Read after hold mode has begun, as the offsets of the cases are measured from this point and
  // not from the button pressed.
  const engine::Vector3 c = window->holdCentre();
  for (const Case& k : cases) {
    engine::PointerInput::Move(0, engine::Vector2(c.x + k.dx, c.y + k.dy));
    // The finger is never lifted between the cases, so each frame must replace the direction of
    // the case before.
    Frame();
    EXPECT_EQ(window->pressMoveDirection(), k.dir) << k.dx << "," << k.dy;
  }
  engine::PointerInput::Release(0, Button(2));
}

TEST_F(MainWindowTest, LayoutFollowsTheScreenShapeAndThePartnerCount) {
  ASSERT_NE(window, nullptr);
  // Wider than 2.1: the pad stands 100 in from the left side (800 units out), the buttons at
  // -160 from the right one.
  window->Layout(2400, 1080);
  // The pad's position is its centre, so half its width is added to the place of its left edge: at
  // 2400 by 1080 that edge is at -700.
  const float pad = MainWindow::kPadHalf;
  EXPECT_FLOAT_EQ(window->mWidgetWalk->localPosition().x, -800 + 100 + pad);
  EXPECT_EQ(window->mTrAttack->localPosition().x, -160);
  EXPECT_EQ(window->mTrLsOp->localPosition().x, -160);
  // The buttons' parent sits on the right side, so their -160 is an offset from it and puts them
  // at 640 from the middle.
  EXPECT_FLOAT_EQ(window->mTrAttack->parent()->localPosition().x, 800);
  window->Layout(1920, 1080);
  // 1920 / 1080 is 1.78, below 2.1. Half the width is now 640, and the pad's left edge lies 45
  // beyond the side.
  EXPECT_FLOAT_EQ(window->mWidgetWalk->localPosition().x, -640 - 45 + pad);
  EXPECT_EQ(window->mTrAttack->localPosition().x, -60);
  // One partner in the formation: one cell shown.
  team->UpdateFormation();
  window->RefreshPartners();
  // Each further partner adds 90 to both numbers: for three, 190 + 180 = 370 and 105 + 180 = 285.
  EXPECT_EQ(window->mTrBag->localPosition().x, 190);
  EXPECT_EQ(window->mSprPartnerBg->width(), 105);
  EXPECT_TRUE(window->mListMainPartnerUI[0]->gameObject()->activeSelf());
  EXPECT_FALSE(window->mListMainPartnerUI[1]->gameObject()->activeSelf());
  // Three: the bag moves to 370 and the background is 285 wide; the lead partner comes first.
  Load<PartnerTable>({Partner(1, kMobProperty, kHeroModel), Partner(2, kMobProperty, kHeroModel),
                      Partner(3, kMobProperty, kHeroModel)});
  // Added in reverse, third before second, so the order of the cells checked below cannot simply
  // be the order of adding.
  team->AddPartner(Msg(1003, 3, 2));
  team->AddPartner(Msg(1002, 2, 3));
  team->UpdateFormation();
  window->RefreshPartners();
  EXPECT_EQ(window->mTrBag->localPosition().x, 370);
  EXPECT_EQ(window->mSprPartnerBg->width(), 285);
  ASSERT_TRUE(window->mListMainPartnerUI[2]->gameObject()->activeSelf());
  EXPECT_EQ(window->mListMainPartnerUI[0]->partnerInfo()->partnerID(), 1);
  EXPECT_EQ(window->mListMainPartnerUI[1]->partnerInfo()->partnerID(), 2);
}

TEST_F(MainWindowTest, AScreenResizeLaysTheOpenScreenOutAgainAndAClosedOneNot) {
  ASSERT_NE(window, nullptr);
  engine::RenderSystem& screen = engine::RenderSystem::Get();
  // The render system is shared by all tests, so its size is kept here and put back at the end.
  const int width = screen.screenWidth(), height = screen.screenHeight();
  struct Case {
    int width, height;
    float buttons;
  };
  // Goes wide, narrow and wide again, so both changes of shape are seen. The last case also leaves
  // the buttons at -160 for the check of the closed screen.
  for (const Case& c : {Case{2400, 1080, -160}, Case{1920, 1080, -60}, Case{2400, 1080, -160}}) {
    screen.SetScreenSize(c.width, c.height);
    // The window picks the new size up while frames run, not inside SetScreenSize.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(window->mTrAttack->localPosition().x, c.buttons) << c.width;
    EXPECT_EQ(window->mTrLsOp->localPosition().x, c.buttons) << c.width;
  }
  // A closed screen is laid out when it opens, not on a resize meanwhile.
  UIManager::Instance()->CloseWindow(window, false);
  // Gives the closing time to finish, so that the resize meets a closed window.
  for (int i = 0; i < 30; ++i) Frame();
  screen.SetScreenSize(1920, 1080);
  for (int i = 0; i < 3; ++i) Frame();
  // An open screen would have moved to -60 at this size, as the second case showed.
  EXPECT_EQ(window->mTrAttack->localPosition().x, -160);
  screen.SetScreenSize(width, height);
}

TEST_F(MainWindowTest, TheBagButtonOpensTheBagOnItsBagTab) {
  ASSERT_NE(window, nullptr);
  // Emptied here so that the error count at the end covers only this tap.
  log.Clear();
  // The button's tap, as a finger gives it.
  const engine::Vector2 at = ScreenOf(window->mTrBag.get());
  engine::PointerInput::Press(0, at);
  engine::PointerInput::Release(0, at);
  for (int i = 0; i < 5; ++i) Frame();
  auto* opened = UIManager::Instance()->FindWindow<BagWindow>();
  ASSERT_NE(opened, nullptr);
  EXPECT_NE(opened->openState, GuiOpenState::Closed);
  EXPECT_EQ(opened->tab(), BagWndTab::bag);
  EXPECT_EQ(log.Count(engine::LogType::Error, "BagWndTab"), 0u);
}

TEST_F(MainWindowTest, TheAttackButtonFiresOnlyWhenThePlayerMayAct) {
  ASSERT_NE(window, nullptr);
  Mob* mob = Enemy(4, 9);
  TeamManager::Instance()->set_aotoCombat(true);
  TeamManager::Instance()->set_aotoCombat(false);
  PlayOut();
  // Switching automatic combat on and off may have played rounds of its own, so the test counts
  // from the number found here.
  const std::int32_t rounds = combat->nowRound();
  window->OnAttack();
  EXPECT_EQ(combat->nowRound(), rounds + 1);
  // The tally book takes the damage as soon as the round is worked out, while hp() still holds the
  // older, higher value because the round has not been played.
  EXPECT_LT(mob->tallyBook.curHp(), mob->hp());
  // While the round plays the button only clicks.
  window->OnAttack();
  EXPECT_EQ(combat->nowRound(), rounds + 1);
}

TEST_F(MainWindowTest, APartnerSwitchIsRefusedForADownPartnerOrABuffedHeroElseRequested) {
  ASSERT_NE(window, nullptr);
  // The last part reads the request that was sent, which needs a connection.
  Connect();
  Load<PartnerTable>({Partner(1, kMobProperty, kHeroModel), Partner(2, kMobProperty, kHeroModel)});
  auto second = team->AddPartner(Msg(1002, 2, 2));
  BuffData curse;
  curse.id = 77;
  curse.negative = 1;
  Load<BuffTable>({curse});
  // Down: no request.
  second->SetHp(0);
  window->OnClickPartner(second);
  EXPECT_FALSE(team->isForceOperation());
  // The hero under a negative buff: no request either.
  second->SetHp(500);
  hero()->AddBuff(nullptr, 77);
  window->OnClickPartner(second);
  EXPECT_FALSE(team->isForceOperation());
  hero()->RemoveBuff(77);
  // Otherwise the controls are held until the answer and the switch is asked for.
  window->OnClickPartner(second);
  EXPECT_TRUE(team->isForceOperation());
  // The request carries the partner's config id 2, not its record id 1002.
  EXPECT_EQ(Sent(1).back(), "cChangePartner 2");
}

TEST_F(MainWindowTest, TheTaskTrackerShowsTheFirstTaskByKindAndHidesOnADreamland) {
  ASSERT_NE(window, nullptr);
  TaskData daily, branch;
  daily.id = 1;
  daily.Type = static_cast<int>(TaskType::daily);
  daily.nameLid = 811;
  daily.simpleDesLid = 812;
  daily.conditionCount = 3;
  // A copy, so both kinds share the description and the count; only the id, the kind and the name
  // tell them apart.
  branch = daily;
  branch.id = 2;
  branch.Type = static_cast<int>(TaskType::branch);
  branch.nameLid = 813;
  Load<TaskTable>({daily, branch});
  MapData dream;
  dream.scene = "Dream1";
  dream.mapType = static_cast<std::int32_t>(MapType::dreamland);
  Load<MapTable>({dream});
  texts.texts[811] = "Fetch water";
  texts.texts[812] = "Fill the trough";
  texts.texts[813] = "The lost ring";
  engine::GameObject* tracker = window->mTrNewbieTask->gameObject();
  // No task: hidden, labels empty.
  team->UpdateTask(std::vector<MsgTask>{});
  EXPECT_FALSE(tracker->activeSelf());
  EXPECT_EQ(window->mLabTaskName->text(), "");
  // The second value is the id of the task row, so this is the daily task and the 2 below is the
  // branch one.
  team->AddTask(MsgTask{100, 1, 0});
  EXPECT_TRUE(tracker->activeSelf());
  EXPECT_EQ(window->mLabTaskName->text(), "Fetch water");
  EXPECT_EQ(window->mLabTaskCondition->text(), "Fill the trough");
  // A branch task comes before a daily one.
  team->AddTask(MsgTask{101, 2, 0});
  EXPECT_EQ(window->mLabTaskName->text(), "The lost ring");
  team->nowSceneName = "Dream1";
  // The scene name is set directly, so the refresh is called by hand. Both tasks are still in the
  // team; the map alone hides them.
  team->actionTaskRefresh();
  EXPECT_FALSE(tracker->activeSelf());
  EXPECT_EQ(window->mLabTaskCondition->text(), "");
}

TEST_F(MainWindowTest, TheVitalityTipsCountTheTitleAndTheVitalityTechnology) {
  ASSERT_NE(window, nullptr);
  texts.texts[141] = "Vitality";
  // The word before the last placeholder lets the search below find that value and not an equal
  // number elsewhere in the text.
  texts.texts[142] = "{0}/{1} used {2} of {3} rate {4}";
  struct Case {
    std::int32_t technology;
    const char* rate;
  };
  for (const Case& c : {Case{0, "rate 5"}, Case{3, "rate 8"}}) {
    // The bonus is added to the rate and not multiplied: 5 + 0 = 5 and 5 + 3 = 8.
    technology.bonus[16] = c.technology;
    window->OnClickVpTips();
    auto* tips = UIManager::Instance()->FindWindow<TipsWindow>();
    ASSERT_NE(tips, nullptr);
    EXPECT_NE(tips->mLabText->text().find(c.rate), std::string::npos) << tips->mLabText->text();
  }
}

TEST_F(MainWindowTest, TheActionButtonGathersOnlyWithEnoughLifeSkillValue) {
  ASSERT_NE(window, nullptr);
  GameNotice::Init();
  GameNoticeData low;
  low.id = 20;
  low.info = "{0} too weak";
  Load<GameNoticeTable>({low});
  texts.texts[23001] = "Logging";
  LiveSkillData logging;
  logging.id = 1;
  logging.nameLid = 23001;
  logging.property = "MaxHp,50";
  Load<LiveSkillTable>({logging});
  // Covers the cost of 1 asked by the tree, so only the life skill value decides.
  team->set_vp(10);
  team->UpdateFormation();
  // The tree in front of the hero asks for the team's whole value, then one more.
  const std::int32_t value = team->GetLiveSkillInfo(1)->nowValue();
  ASSERT_GT(value, 0);
  Rock(4, 9);
  int gathered = 0;
  EventListener listener;
  listener.RegisterEvent(GeneratorType::LiveSkill,
                         EventCallback::Bind(7001, [&](const EventArgs*) { ++gathered; }));
  PlayOut();
  // One above the team's value is refused and the exact value gathers, so the limit itself is
  // enough. The row is loaded again under the same id, and the object on the map is not replaced.
  for (std::int32_t asked : {value + 1, value}) {
    ResourcesData tree;
    tree.id = kRock + 1;
    tree.liveSkill = 1;
    tree.liveValue = asked;
    tree.costVp = 1;
    Load<ResourcesTable>({tree});
    window->OnLsOp();
  }
  EXPECT_EQ(gathered, 1);
  auto* notices = UIManager::Instance()->FindWindow<NoticeWindow>();
  ASSERT_NE(notices, nullptr);
  // A notice may be on show or still waiting its turn, so both lists are read. The exact
  // comparison proves that the passing try added none.
  std::vector<std::string> shown;
  for (const auto& line : notices->showingNotice())
    if (line && line->mLabInfo) shown.push_back(line->mLabInfo->text());
  for (const auto& waiting : notices->waitingNotice()) shown.push_back(waiting.mStrInfo);
  EXPECT_EQ(shown, std::vector<std::string>{"Logging too weak"});
}

}  // namespace
}  // namespace varnos::testing
