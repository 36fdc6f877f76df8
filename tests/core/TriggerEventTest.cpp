/*
 * Drives a trigger zone and a second box through overlap and separation in a stepped test world,
 * and checks which handlers run, in what order and with which collider. A table of cases turns the
 * three handlers on or off, and one zone and one component serve all the cases, so both the
 * handlers and the recorded list are set afresh in each round.
 */
#include "core/TriggerEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/core/CoreTestSupport.h"

namespace varnos::testing {
namespace {

engine::BoxCollider* Box(const char* name, const engine::Vector3& at) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(at);
  return go->AddComponent<engine::BoxCollider>();
}

// The handlers that are set hear their report with the other collider; the unset ones are
// skipped, and a component made by name from a template works the same.
TEST(TriggerEventTest, EachSetHandlerHearsItsReportWithTheOtherCollider) {
  CoreWorld world;
  engine::BoxCollider* zone = Box("zone", {0, 0, 0});
  zone->SetIsTrigger(true);
  engine::BoxCollider* hero = Box("hero", {5, 0, 0});
  auto* events = dynamic_cast<TriggerEvent*>(zone->gameObject()->AddComponent("TriggerEvent"));
  ASSERT_NE(events, nullptr);
  std::vector<std::string> heard;
  // The returned handler keeps a reference to heard, so the list must outlive the handlers stored
  // on the component.
  auto note = [&heard](const char* what) -> TriggerEvent::Handler {
    return [&heard, what](engine::Collider* other) {
      heard.push_back(std::string(what) + " " + (other ? other->gameObject()->name() : "?"));
    };
  };
  struct Case {
    bool enter, stay, exit;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {true, true, true, {"enter hero", "stay hero", "exit hero"}},
      {true, false, true, {"enter hero", "exit hero"}},
      {false, false, false, {}},
  };
  for (const Case& c : cases) {
    heard.clear();
    events->onTriggerEnter = c.enter ? note("enter") : TriggerEvent::Handler();
    events->onTriggerStay = c.stay ? note("stay") : TriggerEvent::Handler();
    events->onTriggerExit = c.exit ? note("exit") : TriggerEvent::Handler();
    hero->transform()->SetPosition({0, 0, 0});
    // The first step reports the enter and the second the stay; after the move back to x = 5, the
    // third reports the exit.
    world.Step();
    world.Step();
    hero->transform()->SetPosition({5, 0, 0});
    world.Step();
    EXPECT_EQ(heard, c.heard);
  }
}

}  // namespace
}  // namespace varnos::testing
