/*
 * Drives the UI elements shown over heads in a simulated world: most tests take a name bar from
 * UIHeadPool, call it, move time on with world.Step and read back its widgets. The pool is one
 * shared instance, so a bar that completes can be handed out again with the state it was left in.
 * Because the tests choose the length of each step, changes that run over time are checked just
 * before and just after they are due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/curves/Curve.h"
#include "platform/base/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "tests/core/CoreTestSupport.h"
#include "ui/head/UIHeadPool.h"
#include "ui/head/UIName.h"

namespace varnos::testing {
namespace {

class UIHeadTest : public ::testing::Test {
 protected:
  UIHeadTest() { engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR); }
  ~UIHeadTest() override { engine::Application::SetPackagedAssetsPath({}); }

  // Records a failure and still returns null, because the ASSERT macros cannot be used in a
  // function that returns a value. Callers therefore assert on the result before they dereference
  // it.
  UIName* NameBar() {
    UIName* bar = UIHeadPool::Instance().GetUIHead<UIName>(UIHeadPool::kUIName);
    EXPECT_NE(bar, nullptr);
    return bar;
  }
  static std::shared_ptr<BuffInfo> Buff(const std::string& icon, bool hidden) {
    auto row = std::make_shared<BuffData>();
    row->icon = icon;
    row->ignoreShow = hidden ? 1 : 0;
    return std::make_shared<BuffInfo>(row);
  }

  CoreWorld world;
};

// Panels of template orders 5, 1 and 3; the one of order 3 is switched off.
TEST_F(UIHeadTest, OrdersGoToTheActivePanelsInTemplateOrder) {
  engine::GameObject* go = engine::GameObject::Create("Head");
  std::vector<engine::WidgetPanel*> panels;
  for (int order : {5, 1, 3}) {
    auto* p = engine::GameObject::Create("P", go->transform())->AddComponent<engine::WidgetPanel>();
    p->SetSortingOrder(order);
    panels.push_back(p);
  }
  // The orders have to be set before this component is added, since its list is checked right
  // away: sorted as 1, 3, 5, it holds panels 1, 2 and 0.
  auto* head = go->AddComponent<UIHeadBase>();
  ASSERT_EQ(head->renderOrders.size(), 3u);
  EXPECT_EQ(head->renderOrders[0].panel.get(), panels[1]);
  EXPECT_EQ(head->renderOrders[2].panel.get(), panels[0]);

  panels[2]->gameObject()->SetActive(false);
  // Numbers are handed out from 100 upwards to the panels that are on. The one switched off keeps
  // its 3 and uses up no number, so the next panel gets 101.
  head->RenderOrder(100);
  EXPECT_EQ(panels[1]->sortingOrder(), 100);
  EXPECT_EQ(panels[2]->sortingOrder(), 3);
  EXPECT_EQ(panels[0]->sortingOrder(), 101);
  panels[1]->SetEnabled(false);
  head->RenderOrder(7);
  EXPECT_EQ(panels[0]->sortingOrder(), 7);
}

TEST_F(UIHeadTest, ElementWithADurationCompletesByItselfAndReturnsToThePool) {
  struct Case {
    float duration;
    bool completes;
  };
  for (const Case& c : {Case{0, false}, Case{0.5f, true}}) {
    SCOPED_TRACE(c.duration);
    UIName* bar = NameBar();
    ASSERT_NE(bar, nullptr);
    bar->duration = c.duration;
    int completions = 0;
    auto back = bar->actionComplete;
    // The callback the bar came with is kept and called from the counting one; it is what puts the
    // bar back under the cache root.
    bar->actionComplete = [&](UIHeadBase* e) {
      ++completions;
      back(e);
    };
    bar->Play();
    double started = engine::Time::timeAsDouble();
    world.Steps(5, 0.1);  // 0.5 s: not yet more than the duration
    EXPECT_EQ(completions, 0);
    // Now 0.55 s have passed, more than 0.5, while a duration of 0 still completes nothing.
    world.Step(0.05);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_GT(engine::Time::timeAsDouble() - started, 0.5);
    if (c.completes) {
      EXPECT_EQ(bar->transform()->parent(), UIHeadPool::Instance().cacheRoot()->transform());
      EXPECT_EQ(NameBar(), bar);  // taken again from the pool
    }
    // Clears the timer before the pass ends, since the callback set above refers to locals of this
    // pass.
    bar->duration = 0;
  }
}

TEST_F(UIHeadTest, PoolGivesNothingForAMissingTemplate) {
  EXPECT_EQ(UIHeadPool::Instance().GetUIHead<UIName>("Prefabs/UIHead/None"), nullptr);
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_EQ(world.errors[0], "can not create _name = Prefabs/UIHead/None");
}

TEST_F(UIHeadTest, HealthDropMovesTheBarAtOnceAndTheTrailOverTime) {
  UIName* bar = NameBar();
  ASSERT_NE(bar, nullptr);
  world.Step();
  EXPECT_FLOAT_EQ(bar->plan->fillAmount(), 1);
  // The first argument becomes the local position, the second the new share of health. The slider
  // jumps to 0.4 within the call, while plan is tweened down from 1 and is still on its way after
  // 0.15 s.
  bar->PlayHp({1, 2, 0}, 0.4f);
  EXPECT_FLOAT_EQ(bar->slider->value(), 0.4f);
  EXPECT_EQ(bar->transform()->localPosition(), engine::Vector3(1, 2, 0));
  world.Step(0.0001);  // the tweens start with the next tick
  world.Step(0.15);
  float reached = bar->plan->fillAmount();
  EXPECT_LT(reached, 1.0f);
  EXPECT_GT(reached, 0.4f);
  EXPECT_FLOAT_EQ(bar->plan->color().a, 1.0f);  // the flash has ended

  // A second drop restarts the trail from where it stands.
  bar->PlayHp({1, 2, 0}, 0.2f);
  world.Step(0.0001);
  EXPECT_NEAR(bar->plan->fillAmount(), reached, 0.01);
  world.Steps(4, 0.1);
  EXPECT_FLOAT_EQ(bar->plan->fillAmount(), 0.2f);

  // SetValue uses no tween: both widgets show 0.9 without a step in between, upwards as well as
  // down.
  bar->SetValue({0, 0, 0}, 0.9f);
  EXPECT_FLOAT_EQ(bar->plan->fillAmount(), 0.9f);
  EXPECT_FLOAT_EQ(bar->slider->value(), 0.9f);
}

TEST_F(UIHeadTest, BuffIconsSkipHiddenBuffsAndAreKeptForReuse) {
  UIName* bar = NameBar();
  ASSERT_NE(bar, nullptr);
  auto a = Buff("burn", false), b = Buff("secret", true), c = Buff("slow", false);
  bar->UpdateBuff({a.get(), b.get(), c.get()});
  ASSERT_EQ(bar->buffList.size(), 2u);
  EXPECT_EQ(bar->buffList[0]->spriteName(), "burn");
  EXPECT_EQ(bar->buffList[1]->spriteName(), "slow");
  EXPECT_TRUE(bar->buffList[1]->gameObject()->activeSelf());

  // With one buff left the first icon is reused, and the second stays in the list but is switched
  // off.
  bar->UpdateBuff({c.get()});
  ASSERT_EQ(bar->buffList.size(), 2u);
  EXPECT_EQ(bar->buffList[0]->spriteName(), "slow");
  EXPECT_FALSE(bar->buffList[1]->gameObject()->activeSelf());
}

TEST_F(UIHeadTest, CombatMarkLiftsTheName) {
  UIName* bar = NameBar();
  ASSERT_NE(bar, nullptr);
  bar->ShowCombat(true);
  EXPECT_TRUE(bar->mTrCombat->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->nameLab->transform()->localPosition().y, 20);
  bar->ShowCombat(false);
  EXPECT_FALSE(bar->mTrCombat->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->nameLab->transform()->localPosition().y, 0);
}

TEST_F(UIHeadTest, KindsSetFramesAndColoursAndTheLevelEndsWhite) {
  struct Case {
    UINameTarget kind;
    const char* background;
    const char* head;
    engine::Color level;
    engine::Color name;
  };
  const engine::Color white = engine::Color::white();
  const Case cases[] = {
      {UINameTarget::red, "redback", "redhead", {0.91f, 0.19f, 0.14f, 1}, white},
      {UINameTarget::redboss, "redback", "redboss", {1, 0.92f, 0, 1}, white},
      {UINameTarget::green, "greenback", "greenhead", {0.55f, 0.79f, 0.06f, 1}, white},
      {UINameTarget::yellow, "yellowback", "yellowhead", {1, 0.75f, 0, 1}, {1, 0.75f, 0, 1}},
  };
  UIName* bar = NameBar();
  ASSERT_NE(bar, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    bar->SetUINameTarget(c.kind);
    EXPECT_EQ(bar->mSliBackground->spriteName(), c.background);
    EXPECT_EQ(bar->mSprBk->spriteName(), c.head);
    EXPECT_EQ(bar->levelLab->color(), c.level);
    EXPECT_EQ(bar->nameLab->color(), c.name);
  }
  EXPECT_EQ(bar->levelLab->effectColor(), engine::Color(0, 0, 0, 1));
  // The value 9 matches none of the kinds, so the frame of the last case, yellow, stays in place.
  bar->SetUINameTarget(static_cast<UINameTarget>(9));
  EXPECT_EQ(bar->mSprBk->spriteName(), "yellowhead");
  // Setting the level turns its label white, whatever colour the kind had given it.
  bar->UpdateLevel(12);
  EXPECT_EQ(bar->levelLab->text(), "12");
  EXPECT_EQ(bar->levelLab->color(), white);
}

}  // namespace
}  // namespace varnos::testing
