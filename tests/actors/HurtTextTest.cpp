#include <gtest/gtest.h>

#include "actors/HurtTextCtrl.h"
#include "actors/HurtTextHead.h"
#include "tests/actors/ActorFixture.h"

namespace varnos::testing {
namespace {

using Color = HurtText::TextColorType;
using Move = HurtText::MoveType;

class HurtTextTest : public ActorTest {
 protected:
  // One frame of the map stage: the clock moves on, then the queues are ticked.
  void Frame(double seconds = 1.0 / 60) {
    Step(1, seconds);
    HurtTextCtrl::OnUpdate();
  }
  static std::size_t Waiting(const LifeTarget* target) {
    const ActorHurt* queue = HurtTextCtrl::Find(target);
    return queue ? queue->count() : 0;
  }
};

TEST_F(HurtTextTest, ATargetsTextsLeaveInOrderMoreThanATenthOfASecondApart) {
  Mob* mob = NewMob(4, 8);
  Mob* other = NewMob(5, 9);
  ASSERT_TRUE(mob && other);
  Step(10);  // past the first tenth of a second
  for (const char* v : {"-1", "-2", "-3"}) mob->SetHurtValue(v, Color::phy, Move::Left, 14);
  other->SetHurtValue("-9", Color::phy, Move::Right, 14);
  HurtTextCtrl::OnUpdate();
  // Both targets release at once; the second of one target waits its turn.
  EXPECT_EQ(Waiting(mob), 2u);
  EXPECT_EQ(HurtTextCtrl::Find(other), nullptr);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Waiting(mob), 2u);
  Frame(0.02);  // now more than 0.1 s after the first
  EXPECT_EQ(Waiting(mob), 1u);
  for (int i = 0; i < 7; ++i) Frame();
  EXPECT_EQ(HurtTextCtrl::Find(mob), nullptr);
  EXPECT_EQ(HurtTextCtrl::queueCount(), 0u);

  // A dropped queue starts again from time 0: the next text leaves at once.
  mob->SetHurtValue("-4", Color::phy, Move::Left, 14);
  EXPECT_EQ(HurtTextCtrl::Find(mob)->time, 0.0f);
  HurtTextCtrl::OnUpdate();
  EXPECT_EQ(HurtTextCtrl::Find(mob), nullptr);
}

TEST_F(HurtTextTest, TheNumberIsSpelledInTheFontOfItsColour) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  Step(10);
  struct Case {
    const char* value;
    Color color;
    const char* spelled;
  };
  for (Case c : {Case{"12", Color::fir, "fir1fir2"}, Case{"0", Color::miss, "miss0"},
                 Case{"-3/5", Color::hui, "hui-hui3huilhui5"}}) {
    ActorHurt queue;
    queue.AddText(c.value, c.color, Move::Middle, 14);
    HurtTextHead* shown = queue.Update(*mob);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->text.get(), nullptr);
    EXPECT_EQ(shown->text->text(), c.spelled);
    EXPECT_EQ(shown->text->fontSize(), 14);
  }
}

// A queue holds its target weakly: a target that leaves the map with texts waiting drops its
// queue at the next tick, before or after a text of another target, and nothing of it is read.
TEST_F(HurtTextTest, ATargetThatLeavesWithTextsWaitingDropsItsQueue) {
  struct Case {
    const char* what;
    bool otherFirst;
  };
  for (const Case& c : {Case{"alone", false}, Case{"behind another target", true}}) {
    SCOPED_TRACE(c.what);
    Mob* other = NewMob(5, 9);
    Mob* mob = NewMob(4, 8);
    ASSERT_TRUE(mob && other);
    Step(10);
    if (c.otherFirst) other->SetHurtValue("-9", Color::phy, Move::Right, 14);
    for (const char* v : {"-1", "-2"}) mob->SetHurtValue(v, Color::phy, Move::Left, 14);
    const LifeTarget* gone = mob;
    manager->RemoveSceneObjByData(mob, true, true);
    Step();
    Frame();
    EXPECT_EQ(HurtTextCtrl::Find(gone), nullptr);
    EXPECT_EQ(HurtTextCtrl::queueCount(), 0u);
    manager->RemoveSceneObjByData(other, true, true);
    Step();
  }
}

TEST_F(HurtTextTest, ATargetWithoutACanvasShowsNothing) {
  PartsTarget bare;
  bare.SetHurtValue("-5", Color::phy, Move::Middle, 14);
  EXPECT_EQ(HurtTextCtrl::queueCount(), 0u);
}

}  // namespace
}  // namespace varnos::testing
