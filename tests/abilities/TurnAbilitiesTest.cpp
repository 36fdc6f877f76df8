#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "abilities/AttackNode.h"
#include "abilities/ChongZhuangImpact.h"
#include "abilities/ChongZhuangNode.h"
#include "abilities/JiaoHuaTwoImpact.h"
#include "abilities/MobBulletNode.h"
#include "abilities/perform/SequenceNode.h"
#include "core/pools/NodePool.h"
#include "tests/abilities/CombatKindsFixture.h"

namespace varnos::testing {
namespace {

using T = AbilityType;

class TurnAbilitiesTest : public CombatKindsTest {
 protected:
  // The abilities' turn decision; whether one took the turn, and what they gave.
  bool Decide(Actor* actor, PerformNodePtr* nodes = nullptr) {
    auto turn = NodePool::GetNode<SequenceNode>();
    bool taken = ImpactHooks::BehaviorAI(*actor, *turn);
    if (nodes) *nodes = std::move(turn);
    return taken;
  }
};

TEST_F(TurnAbilitiesTest, AHurtChargerThatHasNotStrayedMayGainTheChargeBuff) {
  Mob* owner = Enemy(5, 9);
  ASSERT_NE(Give(owner, T::ChongZhuang), nullptr);
  rolls.Add({0});
  PerformNodePtr hurt =
      ImpactHooks::Damage(*owner, hero(), PropertyAtkType::Physical, 10, 14, false);
  EXPECT_EQ(Count(hurt.get(), "AddBuffNode"), 1);
  EXPECT_EQ(owner->tallyBook.GetBuffOverlay(kCharge), 1);
  EXPECT_TRUE(rolls.rolls.empty());
  // Immobile, it neither gains it nor rolls.
  owner->ResetTallyBook();
  owner->tallyBook.set_isImmobility(true);
  rolls.Add({0});
  hurt = ImpactHooks::Damage(*owner, hero(), PropertyAtkType::Physical, 10, 14, false);
  EXPECT_EQ(Count(hurt.get(), "AddBuffNode"), 0);
  EXPECT_EQ(rolls.rolls.size(), 1u);
}

TEST_F(TurnAbilitiesTest, AChargeRunsTheFreeCellsAheadAndStrikesWhatStandsBeyond) {
  struct Case {
    const char* what;
    int column;
    std::optional<int> mobAt;   // steps ahead
    std::optional<int> rockAt;  // steps ahead
    std::int32_t rockType;
    int run;           // cells charged, 0 for none
    bool wallBuff;     // the owner hurts itself on a listed wall
    bool emptyImpact;  // an object was struck with no effect
  };
  // countParam 3, intParam 80, listed walls 1 and 3.
  const Case cases[] = {
      {"a free line, then a mob", 1, 4, {}, 0, 3, false, false},
      {"a mob after one cell", 2, 2, {}, 0, 1, false, false},
      {"a listed wall at once", 3, {}, 1, 3, 0, true, false},
      {"an unlisted wall at once", 5, {}, 1, 2, 0, false, true},
      {"nothing within reach", 6, {}, {}, 0, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetTypes(c.rockType, 0);
    Mob* owner = Enemy(c.column, c.column);
    owner->FaceToObj(MoveDirection::Forward);
    Mob* struck = c.mobAt ? Enemy(c.column, c.column + *c.mobAt) : nullptr;
    if (c.rockAt) {
      ASSERT_NE(Rock(c.column, c.column + *c.rockAt), nullptr);
    }
    ASSERT_NE(Give(owner, T::ChongZhuang), nullptr);

    // A new charge buff is not yet in its first round.
    owner->AddBuff(nullptr, kCharge);
    EXPECT_FALSE(Decide(owner));
    owner->OnTurnBuff(BuffRoundType::turn);

    PerformNodePtr turn;
    ASSERT_TRUE(Decide(owner, &turn));
    auto runs = Find<ChongZhuangNode>(turn.get());
    ASSERT_EQ(runs.size(), c.run > 0 ? 1u : 0u);
    if (c.run > 0) {
      EXPECT_EQ(runs[0]->distance(), c.run);
    }
    if (struck) {
      EXPECT_EQ(struck->tallyBook.curHp(), 920);
      EXPECT_EQ(Count(turn.get(), "EffectNode"), 1);
    }
    EXPECT_EQ(owner->tallyBook.GetBuffOverlay(kStun), c.wallBuff ? 1 : 0);
    const auto* sequence = static_cast<const CompositeNode*>(turn.get());
    ASSERT_EQ(sequence->cmdList().size(), 1u);
    const auto* impact = dynamic_cast<const ParallelNode*>(sequence->cmdList()[0].get());
    if (c.emptyImpact) {
      ASSERT_NE(impact, nullptr);
      EXPECT_TRUE(impact->cmdList().empty());
    }

    // Its second round gives no charge.
    owner->OnTurnBuff(BuffRoundType::turn);
    EXPECT_FALSE(Decide(owner));
  }
}

TEST_F(TurnAbilitiesTest, AHurtOfItsElementMakesTheOwnerStepAwayBackFirstThenAsideThenForward) {
  // Facing Right (+x) at (5, 9): Left, then Forward, Backward and Right.
  struct Case {
    std::vector<std::pair<int, int>> rocks;
    std::optional<std::pair<int, int>> to;
  };
  const Case cases[] = {
      {{}, std::pair{4, 9}},
      {{{4, 9}}, std::pair{5, 10}},
      {{{4, 9}, {5, 10}}, std::pair{5, 8}},
      {{{4, 9}, {5, 10}, {5, 8}}, std::pair{6, 9}},
      {{{4, 9}, {5, 10}, {5, 8}, {6, 9}}, std::nullopt},
  };
  Mob* owner = Enemy(5, 9);
  auto* impact = Give<JiaoHuaTwoImpact>(owner, T::JiaoHuaTwo);  // fire
  ASSERT_NE(impact, nullptr);
  std::vector<SceneObj*> placed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rocks.size());
    for (SceneObj* r : placed) manager->RemoveSceneObjByData(r, true, true);
    placed.clear();
    for (auto [x, y] : c.rocks) placed.push_back(Rock(x, y));
    owner->ResetTallyBook();
    manager->UpdateRealSceneObj(owner);
    owner->FaceToObj(MoveDirection::Right);
    // Another element leaves it be.
    ImpactHooks::Damage(*owner, nullptr, PropertyAtkType::Ice, 10, 14, false);
    EXPECT_FALSE(Decide(owner));
    ImpactHooks::Damage(*owner, nullptr, PropertyAtkType::Fire, 10, 14, false);
    EXPECT_TRUE(impact->hurt());
    PerformNodePtr turn;
    EXPECT_EQ(Decide(owner, &turn), c.to.has_value());
    EXPECT_FALSE(impact->hurt()) << "the hurt is forgotten either way";
    if (c.to) {
      EXPECT_EQ(owner->tallyBook.curXpos(), c.to->first);
      EXPECT_EQ(owner->tallyBook.curYpos(), c.to->second);
    }
  }
}

TEST_F(TurnAbilitiesTest, EveryAttackBecomesAShotBouncingOffAReflectingWall) {
  // The shooter, three cells ahead of the hero and facing it.
  Mob* owner = Enemy(4, 11, kBulletMob);
  ASSERT_NE(owner, nullptr);
  owner->FaceToObj(MoveDirection::Backward);
  ASSERT_NE(Give(owner, T::SuperBullet), nullptr);  // 3 hits within 2 cells, thunder
  struct Case {
    std::int32_t wallType;
    int hits;
  };
  // Type 1 reflects: the shot goes back and forth until the hero was hit three times.
  for (const Case& c : {Case{0, 1}, Case{1, 3}}) {
    SCOPED_TRACE(c.wallType);
    SetTypes(c.wallType, 0);
    SceneObj* rock = Rock(3, 6);
    Ledger(hero(), 1000);
    PerformNodePtr turn;
    ASSERT_TRUE(Decide(owner, &turn));
    auto attacks = Find<AttackNode>(turn.get());
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0]->hurter(), hero());
    EXPECT_FLOAT_EQ(attacks[0]->attackSpeed(), 1.0f);
    auto shots = Find<MobBulletNode>(turn.get());
    ASSERT_FALSE(shots.empty());
    EXPECT_FLOAT_EQ(shots[0]->height(), MobBulletNode::kHeight);
    EXPECT_EQ(hero()->intParam, c.hits);
    EXPECT_LT(hero()->tallyBook.curHp(), 1000);
    manager->RemoveSceneObjByData(rock, true, true);
  }
  // Without a target in reach it lets the owner move normally.
  Mob* alone = Enemy(9, 18, kBulletMob);
  ASSERT_NE(Give(alone, T::SuperBullet), nullptr);
  EXPECT_FALSE(Decide(alone));
}

}  // namespace
}  // namespace varnos::testing
