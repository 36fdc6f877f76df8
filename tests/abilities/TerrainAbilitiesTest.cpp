#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "abilities/CallMobNode.h"
#include "abilities/ChangeMobXingTaiNode.h"
#include "abilities/CreateSceneObjNode.h"
#include "abilities/ZhongTreeImpact.h"
#include "tests/abilities/CombatKindsFixture.h"

namespace varnos::testing {
namespace {

using T = AbilityType;

using TerrainAbilitiesTest = CombatKindsTest;

// The planter stands at (0, 1) in the map's corner, striking a mob at (0, 2); of the floors
// around it, (0, 0) and (1, 2) are free, (1, 1) holds a rock.
class TreePlantingTest : public CombatKindsTest {
 protected:
  TreePlantingTest() {
    owner = Enemy(0, 1);
    target = Enemy(0, 2);
    Rock(1, 1);
    tree = Give<ZhongTreeImpact>(owner, T::ZhongTree);  // within 1 cell, resource 11
  }
  // A strike that plants on the free floor of that draw.
  PerformNodePtr Plant(std::uint32_t draw) { return Strike(owner, target, {0, draw}, {}); }

  Mob* owner = nullptr;
  Mob* target = nullptr;
  ZhongTreeImpact* tree = nullptr;
};

TEST_F(TreePlantingTest, ATreeMarksItsCellAtOnceAndEveryMarkIsReleasedAtTheRoundEnd) {
  ASSERT_NE(tree, nullptr);
  // A cell in column 0 and row 0, then a second tree in the same round.
  PerformNodePtr first = Plant(0);
  auto made = Find<CreateSceneObjNode>(first.get());
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->xPos(), 0);
  EXPECT_EQ(made[0]->yPos(), 0);
  EXPECT_EQ(made[0]->layer(), 3);
  EXPECT_EQ(made[0]->type(), SceneObjType::Wall);
  EXPECT_EQ(made[0]->resourceID(), 11);
  EXPECT_EQ(made[0]->relevance(), 0);
  EXPECT_TRUE(manager->IsObstacle(0, 0));
  PerformNodePtr second = Plant(1);
  made = Find<CreateSceneObjNode>(second.get());
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->xPos(), 1);
  EXPECT_EQ(made[0]->yPos(), 2);
  EXPECT_TRUE(manager->IsObstacle(1, 2));
  EXPECT_TRUE(rolls.rolls.empty());

  EXPECT_EQ(ImpactHooks::ExitRound(*owner), nullptr);
  EXPECT_FALSE(manager->IsObstacle(0, 0));
  EXPECT_FALSE(manager->IsObstacle(1, 2));
  EXPECT_TRUE(tree->planted().empty());
}

TEST_F(TreePlantingTest, NoFreeFloorNoTreeAndADroppedAbilityReleasesItsMarks) {
  ASSERT_NE(tree, nullptr);
  Plant(0);
  ASSERT_TRUE(manager->IsObstacle(0, 0));
  owner->RemoveImpact(tree->abilityInfo.get());
  EXPECT_FALSE(manager->IsObstacle(0, 0));

  Rock(0, 0);
  Rock(1, 2);
  ASSERT_NE(Give(owner, T::ZhongTree), nullptr);
  EXPECT_EQ(Count(Strike(owner, target, {0}, {}).get(), "CreateSceneObjNode"), 0);
  EXPECT_TRUE(rolls.rolls.empty());
  EXPECT_FALSE(manager->IsObstacle(0, 0));
}

TEST_F(TerrainAbilitiesTest, MonstersAreCalledOutOfTheWallsOfTheirKind) {
  SetTypes(3, 0);
  Mob* owner = Enemy(5, 9);
  Mob* target = Enemy(5, 10);
  // Two walls of the kind within 2 cells, one beyond.
  for (auto [x, y] : {std::pair{4, 10}, {6, 10}, {8, 12}}) ASSERT_NE(Rock(x, y), nullptr);

  // A landed strike calls one monster, at the wall of the draw.
  ASSERT_NE(Give(owner, T::ZiRanZhiLi), nullptr);
  PerformNodePtr strike = Strike(owner, target, {0, 1}, {});
  EXPECT_TRUE(rolls.rolls.empty());
  EXPECT_EQ(Count(strike.get(), "CallMobNode"), 1);
  for (const CallMobNode* call : Find<CallMobNode>(strike.get()))
    const_cast<CallMobNode*>(call)->RunNode();
  auto* called = dynamic_cast<Mob*>(manager->GetSceneActor(6, 10));
  ASSERT_NE(called, nullptr);
  EXPECT_EQ(called->configID(), kMob);
  EXPECT_EQ(manager->GetSceneActor(4, 10), nullptr);

  // Hurt, the guardian calls one at every such wall left; a failed roll calls none.
  owner->abilityImpacts.clear();
  auto* guard = Give(owner, T::ZiRanShouHu);
  ASSERT_NE(guard, nullptr);
  DamageValue hurt;
  rolls.Add({50});
  EXPECT_EQ(guard->OnHurt(target, hurt), nullptr);
  rolls.Add({0});
  PerformNodePtr calls =
      ImpactHooks::Damage(*owner, target, PropertyAtkType::Physical, 5, 14, false);
  EXPECT_EQ(Count(calls.get(), "CallMobNode"), 1);  // (6, 10) holds a mob now
  // With no wall of the kind in range the node is there, empty.
  SetTypes(2, 0);
  rolls.Add({0});
  PerformNodePtr none = guard->OnHurt(target, hurt);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(static_cast<CompositeNode*>(none.get())->cmdList().empty());
  EXPECT_TRUE(rolls.rolls.empty());
}

TEST_F(TerrainAbilitiesTest, AMonsterChangesFormNearTheFloorOrWallOfItsKind) {
  struct Case {
    const char* what;
    std::int32_t layerChoice;  // roundParam
    std::int32_t kind;         // rateParam
    std::int32_t floorType;
    std::int32_t rockType;
    bool hero;
    bool changes;
  };
  const Case cases[] = {
      {"near a floor of the kind", 0, 2, 2, 0, false, true},
      {"no floor of the kind", 0, 2, 1, 2, false, false},
      {"near a wall of the kind", 1, 3, 0, 3, false, true},
      {"no wall of the kind", 1, 3, 3, 1, false, false},
      {"any other layer choice", 2, 2, 2, 2, false, false},
      {"the hero", 0, 2, 2, 2, true, false},
  };
  int x = -2;  // each mob on cells of its own
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetTypes(c.rockType, c.floorType);
    EditRank(T::XingTai, [&](AbilityRankData& r) {
      r.roundParam = c.layerChoice;
      r.rateParam = c.kind;
    });
    x += 2;
    Actor* owner = c.hero ? static_cast<Actor*>(hero()) : Enemy(x, x + 2);
    ASSERT_NE(owner, nullptr);
    if (!c.hero) {
      ASSERT_NE(Rock(x + 1, x + 3), nullptr);
    }
    owner->abilityImpacts.clear();
    ASSERT_NE(Give(owner, T::XingTai), nullptr);  // within 1 cell, into mob 4
    PerformNodePtr node = ImpactHooks::EnterRound(*owner);
    auto changes = Find<ChangeMobXingTaiNode>(node.get());
    ASSERT_EQ(changes.size(), c.changes ? 1u : 0u);
    if (!c.changes) continue;
    // At every round start while it holds.
    EXPECT_EQ(Find<ChangeMobXingTaiNode>(ImpactHooks::EnterRound(*owner).get()).size(), 1u);
    node->RunNode();
    EXPECT_EQ(owner->configID(), 4);
  }
}

}  // namespace
}  // namespace varnos::testing
