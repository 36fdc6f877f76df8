/*
 * Checks which tween ids a CurveCtrl lists, when an id leaves the list and which callbacks a
 * cancel holds back. The tests start tweens through the controller, and stepping the world in
 * quarter seconds lets the static Curve tick move them. The first tick after a start begins play
 * at the from value, so a tween of 0.25 s ends in the second tick.
 */
#include "core/curves/CurveCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/curves/Curve.h"
#include "tests/core/CoreTestSupport.h"

namespace varnos {
namespace {

using T = Ease::Type;

class CurveCtrlTest : public testing::CoreTest {
 protected:
  void Frame() { world.Step(0.25); }
};

TEST_F(CurveCtrlTest, ANormalEndLeavesTheListBeforeTheCallerCallback) {
  CurveCtrl ctrl;
  std::vector<std::int64_t> seenAtEnd;
  ctrl.StartCurve(7, T::Linear, 0.0f, 1.0f, 0.25f, nullptr, [&] {
    seenAtEnd = ctrl.allid();
    // Starts id 7 again from inside its own end callback. If the controller dropped the id only
    // after this callback, it would drop the new entry too, and the check after the second frame
    // would find an empty list.
    ctrl.StartCurve(7, T::Linear, 0.0f, 1.0f, 0.25f, nullptr);
  });
  EXPECT_EQ(ctrl.allid(), (std::vector<std::int64_t>{7}));
  Frame();
  Frame();
  EXPECT_TRUE(seenAtEnd.empty());
  EXPECT_EQ(ctrl.allid(), (std::vector<std::int64_t>{7}));
  Frame();
  Frame();
  EXPECT_TRUE(ctrl.allid().empty());
}

TEST_F(CurveCtrlTest, StopAllCancelsWithoutEndCallbacks) {
  CurveCtrl idle;
  idle.StopAll();
  EXPECT_TRUE(idle.allid().empty());

  CurveCtrl ctrl;
  int ends = 0;
  ctrl.StartCurve(T::Linear, 0.0f, 1.0f, 0.25f, nullptr, [&] { ++ends; });
  ctrl.StartCurve("", engine::Vector3(), engine::Vector3(1, 1, 1), 0.25f, nullptr, [&] { ++ends; });
  ctrl.StartCurve(40, T::Linear, engine::Color(), engine::Color(1, 1, 1), 0.25f, nullptr,
                  [&] { ++ends; });
  EXPECT_EQ(ctrl.allid().size(), 3u);
  Frame();
  ctrl.StopAll();
  EXPECT_TRUE(ctrl.allid().empty());
  Frame();
  Frame();
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Curve::nowCurveCount(), 0);
}

TEST_F(CurveCtrlTest, AGivenIdIsListedOnceAndGoesWhenItsTweenEnds) {
  CurveCtrl ctrl;
  ctrl.StartCurve(3, "", 0.0f, 1.0f, 0.25f, nullptr);
  ctrl.StartCurve(3, "", 0.0f, 2.0f, 0.25f, nullptr);
  EXPECT_EQ(ctrl.allid(), (std::vector<std::int64_t>{3}));
  Frame();
  Frame();
  EXPECT_TRUE(ctrl.allid().empty());
}

TEST_F(CurveCtrlTest, ADirectCancelLeavesTheIdListedUntilStopAll) {
  CurveCtrl ctrl;
  ctrl.StartCurve(4, T::Linear, 0.0f, 1.0f, 5.0f, nullptr);
  Curve::RemoverCurve(4);
  // A cancel made through Curve runs no end callback, so the controller does not hear of it and
  // keeps the id.
  EXPECT_EQ(ctrl.allid(), (std::vector<std::int64_t>{4}));
  ctrl.StopAll();
  EXPECT_TRUE(ctrl.allid().empty());
}

TEST_F(CurveCtrlTest, AnOwnerDestroyedDuringATickGetsNoFurtherCallbacks) {
  // The owner's callbacks read the owner: once it is gone they must not run.
  struct Owner {
    CurveCtrl curves;
    std::vector<float> values;
  };
  auto owner = std::make_unique<Owner>();
  Owner* o = owner.get();
  // Registered first, so it steps before the owner's tweens.
  Curve::StartCurve(1000, T::Linear, 0.0f, 1.0f, 5.0f, [&](float) { owner.reset(); });
  o->curves.StartCurve(
      T::Linear, 0.0f, 1.0f, 0.25f, [o](float v) { o->values.push_back(v); },
      [o] { o->values.push_back(-1); });
  o->curves.StartCurve(T::Linear, 0.0f, 1.0f, 5.0f, [o](float v) { o->values.push_back(v); });
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(owner, nullptr);
  // Only tween 1000 is left: destroying the owner destroyed its controller, which took both of its
  // tweens out of the scheduler.
  EXPECT_EQ(Curve::nowCurveCount(), 1);
}

}  // namespace
}  // namespace varnos
