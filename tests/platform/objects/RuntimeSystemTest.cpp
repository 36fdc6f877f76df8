/*
 * Lets a runtime system and a component write into one shared list during a single frame, so the
 * final comparison shows the order in which their callbacks run, and checks that a system made in
 * one runtime is not found in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

struct PhaseLog final : RuntimeSystem {
  std::vector<std::string>* log = nullptr;
  void OnFrame(FramePhase phase) override {
    if (!log) return;
    if (phase == FramePhase::Physics) log->push_back("physics");
    if (phase == FramePhase::Animation) log->push_back("animation");
    if (phase == FramePhase::Render) log->push_back("render");
  }
};

class PhaseProbe final : public Component {
  ENGINE_COMPONENT(PhaseProbe, Component)
 public:
  std::vector<std::string>* log = nullptr;
  void Update() override { log->push_back("update"); }
  void LateUpdate() override { log->push_back("late"); }
};

TEST(RuntimeSystems, RunAtTheirFramePointsAndLiveWithTheRuntime) {
  std::vector<std::string> log;
  {
    testing::World w;
    EXPECT_EQ(w.runtime.FindSystem<PhaseLog>(), nullptr);
    PhaseLog& s = w.runtime.System<PhaseLog>();
    EXPECT_EQ(&w.runtime.System<PhaseLog>(), &s);
    s.log = &log;
    GameObject::Create("probe")->AddComponent<PhaseProbe>()->log = &log;
    w.Step();
  }
  // Update falls between the physics and animation phases, LateUpdate between animation and
  // render. The list is declared outside the block, so it outlives the world that writes to it.
  EXPECT_EQ(log, (std::vector<std::string>{"physics", "update", "animation", "late", "render"}));
  testing::World fresh;
  EXPECT_EQ(fresh.runtime.FindSystem<PhaseLog>(), nullptr);
}

}  // namespace
}  // namespace engine
