#include "combat/CombatRound.h"

#include <gtest/gtest.h>

#include "core/events/EventGenerator.h"
#include "core/events/GeneratorType.h"
#include "tests/combat/CombatFixture.h"

namespace varnos::testing {
namespace {

using CombatRoundTest = CombatTest;

TEST_F(CombatRoundTest, TheFixtureDrawsItsActorsAsModels) {
  ASSERT_NE(hero(), nullptr);
  EXPECT_TRUE(hero()->CanContinueTurn());
  Mob* mob = Enemy(4, 9);
  ASSERT_NE(mob, nullptr);
  EXPECT_TRUE(mob->CanContinueTurn());
  EXPECT_EQ(mob->modelType(), ModelType::model3D);
  EXPECT_TRUE(combat->IsPlayerOperation());
}

}  // namespace
}  // namespace varnos::testing
