/*
 * Checks that ModelInfo puts "Actor/" before a row's path, and that a null row or an id without a
 * row gives an empty path instead of a crash.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/team/ModelInfo.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

TEST(ModelInfoTest, ActorPathIsUnderActor) {
  struct Case {
    const char* rowPath;
    const char* expected;
  };
  // The empty row path must stay empty: a bare "Actor/" would look like a real path.
  for (Case c : {Case{"Partner/Aldric", "Actor/Partner/Aldric"},
                 Case{"Mob/Slime", "Actor/Mob/Slime"}, Case{"", ""}}) {
    auto row = std::make_shared<ModelData>();
    row->actorPath = c.rowPath;
    EXPECT_EQ(ModelInfo(row).actorPath(), c.expected) << c.rowPath;
  }
  EXPECT_EQ(ModelInfo(nullptr).actorPath(), "");
}

TEST(ModelInfoTest, MissingRowIsLoggedAndHasNoPath) {
  engine::testing::World world;
  ModelInfo info = ModelInfo::NewModelInfo(999);
  EXPECT_EQ(info.modelData(), nullptr);
  EXPECT_EQ(info.actorPath(), "");
  // Exactly one error, so a lookup that logs twice fails too.
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("999"), std::string::npos);
}

}  // namespace
}  // namespace varnos
