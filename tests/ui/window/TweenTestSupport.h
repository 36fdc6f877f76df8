#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "tests/support/ui/UiFixtures.h"
#include "ui/window/CurveNode.h"

namespace varnos::testing {

constexpr double kFrame = 1.0 / 60;
// A tween's first frame only starts its clock and the strict end test adds one more; each
// further chain level may add the same again.
constexpr float kSlackPerLevel = 2.5f * static_cast<float>(kFrame);

// A UI world driven at 60 frames a second.
class TweenWorld : public engine::testing::UiWorld {
 public:
  engine::GameObject* Object(const std::string& name) { return engine::GameObject::Create(name); }
  void RunFor(double seconds) { Steps(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
  static float now() { return engine::Time::realtimeSinceStartup(); }
};

// Counts the calls of the callbacks it hands out and notes the time of the first.
struct Calls {
  int count = 0;
  float at = -1;
  std::function<void()> Callback() {
    return [this] {
      if (count++ == 0) at = TweenWorld::now();
    };
  }
};

inline CurveNode PositionNode(engine::GameObject* go, float duration,
                              engine::Vector3 to = {100, 0, 0}) {
  CurveNode n;
  n.tweenType = TweenType::TweenPosition;
  n.gameobject = go;
  n.duration = duration;
  n.vecForm = {0, 0, 0};
  n.vecTo = to;
  return n;
}

}  // namespace varnos::testing
