#pragma once

#include <gtest/gtest.h>

#include "core/Curve.h"
#include "core/CurvePool.h"
#include "core/EventGenerator.h"
#include "core/GameObjectPool.h"
#include "core/NodePool.h"
#include "core/PoolCtrl.h"
#include "core/TimerManager.h"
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

// A runtime on a manual clock whose root object ticks tweens and timers; the process-wide
// services start empty and are emptied again afterwards.
class CoreWorld : public engine::testing::World {
 public:
  CoreWorld() {
    ResetServices();
    root = engine::GameObject::Create("root");
    root->AddComponent<RootTicker>();
    runtime.SetRootObject(root);
  }
  ~CoreWorld() {
    GameObjectPool::DestroyInstance();
    ResetServices();
  }

  static void ResetServices() {
    Curve::Reset();
    CurvePool::loader = nullptr;
    TimerManager::Reset();
    EventGenerator::Release();
    NodePool::ClearPool();
    PoolCtrl::Clear();
    GameObjectPool::loader = nullptr;
  }

  engine::GameObject* root = nullptr;
};

class CoreTest : public ::testing::Test {
 protected:
  CoreWorld world;
};

}  // namespace varnos::testing
