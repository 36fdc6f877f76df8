// The static calls of the core services reach the current runtime's service: what one world
// leaves behind, the next one never sees.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/GameTime.h"
#include "core/curves/Curve.h"
#include "core/events/EventGenerator.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/NodePool.h"
#include "core/pools/PoolCtrl.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "platform/base/Delegate.h"
#include "tests/core/CoreTestSupport.h"

namespace varnos {
namespace {

class Leaf : public PooledNode {
 public:
  void ResetData() override {}
};

// Knows no text at all; the test cares only about whether a source is set, not what it returns.
class NoTexts : public LanguageSource {
 public:
  const std::string* FindLanguageText(std::int32_t) const override { return nullptr; }
};

// One service under test. Both functions act on whichever world is current, so the same pair can
// be applied to two worlds in turn.
struct Case {
  const char* service;
  // Leaves something behind in the current world.
  std::function<void()> use;
  // True when the current world's service holds nothing.
  std::function<bool()> clean;
};

TEST(RuntimeServicesTest, EachWorldStartsWithItsOwnServices) {
  // Static storage lets the captureless lambda below take its address, and it outlives each world
  // that holds the pointer.
  static NoTexts texts;
  const std::vector<Case> cases = {
      {"timers", [] { TimerManager::StartTimer(5.0f, TimeMode::Once, [] {}); },
       [] { return TimerManager::timerCount() == 0 && TimerManager::GenerInstanceID() == 1; }},
      {"tweens", [] { Curve::StartCurve(Ease::Type::Linear, 0.0f, 1.0f, 5.0f, [](float) {}); },
       [] { return Curve::nowCurveCount() == 0 && Curve::GenerInstanceID() == 1; }},
      {"event bus",
       [] {
         EventGenerator::BindGenerator().RegisterEvent(
             GeneratorType::Attack,
             EventCallback::Bind(engine::NewDelegateToken(), [](const EventArgs*) {}));
       },
       [] { return !EventGenerator::HasRegisterEvent(GeneratorType::Attack); }},
      {"node pool", [] { NodePool::ReplacePool(std::make_unique<Leaf>()); },
       [] { return NodePool::Count<Leaf>() == 0; }},
      {"object pool", [] { GameObjectPool::Instance(); },
       [] { return PoolCtrl::FindPool("GameObjectPool") == nullptr; }},
      {"settings events", [] { GameSetting::BGMMuteChange.Add([](bool) {}); },
       [] { return GameSetting::BGMMuteChange.empty(); }},
      {"server clock", [] { GameTime::SetCurrentServerTime(5000); },
       [] { return GameTime::sCurrentServerTime() == 0 && !GameTime::gameStop(); }},
      {"texts", [] { LanguageManager::Instance().SetSource(&texts); },
       [] { return LanguageManager::Instance().source() == nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    {
      testing::CoreWorld world;
      // For timers and tweens the check itself draws the first id, so it can hold only once in a
      // world. In the next world an id of 1 shows that the counter started over too.
      ASSERT_TRUE(c.clean());
      c.use();
      // Shows that the check can fail; otherwise the last one would prove nothing.
      EXPECT_FALSE(c.clean());
      world.Step();
    }
    // Created only after the first world's scope has closed, so the two are never alive together.
    testing::CoreWorld next;
    EXPECT_TRUE(c.clean());
  }
}

TEST(RuntimeServicesTest, StaticCallsUseTheRuntimesServiceObjects) {
  testing::CoreWorld world;
  engine::Services& services = world.runtime.services();
  SGFireEventSet* bus = &EventGenerator::BindGenerator();
  // The same address means that the static call works on the runtime's own object and not on a
  // separate global one.
  EXPECT_EQ(bus, services.Find<SGFireEventSet>());
  LanguageManager* texts = &LanguageManager::Instance();
  EXPECT_EQ(texts, services.Find<LanguageManager>());
  // Timers started through the static calls run in this world's frames.
  int fired = 0;
  TimerManager::StartFramer(1, TimeMode::Once, [&fired] { ++fired; });
  // Three frames for a framer due after one, so a second firing would show up in the count.
  world.Steps(3);
  EXPECT_EQ(fired, 1);
}

TEST(RuntimeServicesTest, RemovalsWithoutARuntimeDoNothing) {
  // Owners that go after their world drop their timers and tweens safely.
  TimerManager::Remover(1);
  TimerManager::RemoverQuiet(1);
  Curve::RemoverCurve(1);
  Curve::RemoverCurveQuiet(1);
  // The node is owned by the unique_ptr, so it is freed even when no pool takes it.
  NodePool::ReplacePool(std::make_unique<Leaf>());
  NodePool::ClearPool();
  PoolCtrl::Clear();
  GameObjectPool::DestroyInstance();
  // None of the calls above may create a runtime as a side effect.
  EXPECT_EQ(engine::Runtime::Current(), nullptr);
}

}  // namespace
}  // namespace varnos
