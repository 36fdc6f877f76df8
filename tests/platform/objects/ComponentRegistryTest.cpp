/*
 * Checks the process-wide table that maps class names to component types. The first test walks all
 * registered names and creates what can be created; the second registers a probe name twice. The
 * probe stays in the table afterwards, so both tests allow for it and can run in either order.
 */
#include "platform/objects/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

constexpr const char* kProbe = "RegistryDuplicateProbe";

// Every class linked into this program (the test programs link every library): two classes of
// one name would make one another's objects from templates.
TEST(ComponentRegistryTest, EveryRegisteredNameIsUniqueAndNamesItsClass) {
  std::vector<std::string> refused = ComponentRegistry::RefusedNames();
  std::erase(refused, kProbe);  // refused on purpose below
  EXPECT_EQ(refused, std::vector<std::string>{});

  const std::vector<std::string> names = ComponentRegistry::Names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const ComponentType* type = ComponentRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->name, name);
    // The root class has no registered base to be checked against.
    if (name == Component::StaticTypeName()) continue;
    EXPECT_TRUE(ComponentRegistry::IsA(name, Component::StaticTypeName()))
        << name << ": its base '" << type->baseName << "' is not registered";
    // Types without a create function have nothing to make.
    if (!type->create) continue;
    // Made unattached: the class, not its behaviour, is under test.
    std::unique_ptr<Component> made(ComponentRegistry::Create(name));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->TypeName(), name);
  }
}

TEST(ComponentRegistryTest, ASecondClassOfTheSameNameIsRefused) {
  testing::World world;
  ComponentType first;
  first.name = kProbe;
  first.baseName = "Component";
  first.hasUpdate = true;
  // Differs from the first in both fields, so the checks below can tell which of the two was kept.
  ComponentType second = first;
  second.hasUpdate = false;
  second.baseName = "Transform";

  // When the tests are repeated in one process, the probe is already there from the previous pass,
  // and registering the first again would be refused.
  const bool fresh = ComponentRegistry::Find(kProbe) == nullptr;
  if (fresh) {
    EXPECT_TRUE(ComponentRegistry::Register(first));
  }
  const std::vector<std::string> earlier = ComponentRegistry::RefusedNames();
  // Refusals add up over repeated passes, so the test compares counts before and after.
  const auto before = std::count(earlier.begin(), earlier.end(), kProbe);
  EXPECT_FALSE(ComponentRegistry::Register(second));
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find(std::string("'") + kProbe + "' is registered twice"),
            std::string::npos)
      << world.errors[0];
  const ComponentType* kept = ComponentRegistry::Find(kProbe);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->hasUpdate);
  EXPECT_EQ(kept->baseName, "Component");
  const std::vector<std::string> refused = ComponentRegistry::RefusedNames();
  EXPECT_EQ(std::count(refused.begin(), refused.end(), kProbe), before + 1);
}

}  // namespace
}  // namespace engine
