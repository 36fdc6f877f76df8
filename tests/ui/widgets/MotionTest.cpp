#include <gtest/gtest.h>

#include "platform/objects/Time.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/Rotate.h"
#include "ui/widgets/StraightAround.h"
#include "ui/widgets/WinRotation.h"

namespace varnos::testing {
namespace {

class MotionTest : public WidgetTest {
 protected:
  // A target at (x, 0) whose widget spans (-100, -50) to (100, 50) about it.
  engine::Transform* Target(float x) {
    engine::GameObject* go = engine::GameObject::Create("Target", Root());
    go->transform()->SetLocalPosition({x, 0, 0});
    Sprite(go->transform())->SetDimensions(200, 100);
    return go->transform();
  }
  engine::Vector3 Local(engine::Transform* target, const StraightAround* s) {
    return target->InverseTransformPoint(s->transform()->position());
  }
};

void ExpectAt(float x, float y, const engine::Vector3& p) {
  EXPECT_NEAR(p.x, x, 1e-3);
  EXPECT_NEAR(p.y, y, 1e-3);
}

TEST_F(MotionTest, AFollowerRunsClockwiseRoundItsTargetOneEdgeAFrame) {
  engine::Transform* target = Target(300);
  auto* s = engine::GameObject::Create("Follower", Root())->AddComponent<StraightAround>();
  s->SetTarget(target);
  ExpectAt(-100, -50, s->currentPoint);
  struct Step {
    float seconds;
    float x, y;
  };
  // 200 units a second: up the left edge in 0.5 s, along the top in 1 s, down in 0.5 s.
  const Step path[] = {{0.25f, -100, 0}, {0.3f, -100, 50},  {0.5f, 0, 50},  {0.6f, 100, 50},
                       {0.25f, 100, 0},  {0.25f, 100, -50}, {1, -100, -50}, {0.1f, -100, -30}};
  for (const Step& p : path) {
    s->Step(p.seconds);
    ExpectAt(p.x, p.y, s->currentPoint);
  }
  ExpectAt(-100, -30, Local(target, s));

  // Moved: measured again and back to the lower-left corner.
  target->SetLocalPosition({320, 0, 0});
  s->Step(0.25f);
  ExpectAt(-100, 0, s->currentPoint);
  // Switched off: the follower waits where it is.
  target->gameObject()->SetActive(false);
  s->Step(0.25f);
  ExpectAt(-100, 0, s->currentPoint);
  target->gameObject()->SetActive(true);
  s->Step(0.25f);
  ExpectAt(-100, 50, s->currentPoint);
}

TEST_F(MotionTest, ATemplateTargetIsMeasuredOnTheFirstFrameEvenAtTheOrigin) {
  engine::Transform* target = Target(0);
  auto* s = engine::GameObject::Create("Follower", Root())->AddComponent<StraightAround>();
  s->mTarget = engine::Ref<engine::Transform>(target);
  world.Step(0.25);
  ExpectAt(-100, 0, s->currentPoint);
}

TEST_F(MotionTest, RotationsFollowTheGameClock) {
  engine::GameObject* spinner = engine::GameObject::Create("Spinner", Root());
  auto* rotate = spinner->AddComponent<Rotate>();
  engine::GameObject* win = engine::GameObject::Create("Win", Root());
  win->transform()->SetLocalEulerAngles({0, 0, 33});
  win->AddComponent<WinRotation>()->rotationDir = {0, 0, 90};
  world.Steps(4, 0.1);
  EXPECT_EQ(spinner->transform()->localEulerAngles().z, 0);  // not while autoRotate is off
  rotate->autoRotate = true;
  world.Steps(2, 0.1);
  // -500 degrees a second for 0.2 s.
  EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 260, 1e-2);
  double clock = engine::Time::timeAsDouble();
  EXPECT_NEAR(win->transform()->localEulerAngles().z, static_cast<float>(90 * clock), 1e-2);
  world.Steps(14, 0.1);  // the game clock reads 2 s
  EXPECT_NEAR(engine::Time::time(), 2, 1e-3);
  EXPECT_NEAR(win->transform()->localEulerAngles().z, 180, 1e-2);
}

}  // namespace
}  // namespace varnos::testing
