#pragma once

#include <gtest/gtest.h>

#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "platform/objects/Time.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {

// Ticks the scheduler and the timers each frame, as the root object does.
class RootTicker : public engine::Component {
  ENGINE_COMPONENT(RootTicker, engine::Component)
 protected:
  void Update() override {
    Curve::Tick();
    TimerManager::Tick();
  }
};

// A runtime on a manual clock whose root object ticks tweens and timers. The services are the
// runtime's own: each world starts with fresh ones.
class CoreWorld : public engine::testing::World {
 public:
  CoreWorld() {
    root = engine::GameObject::Create("root");
    root->AddComponent<RootTicker>();
    runtime.SetRootObject(root);
  }

  engine::GameObject* root = nullptr;
};

class CoreTest : public ::testing::Test {
 protected:
  CoreWorld world;
};

}  // namespace varnos::testing
