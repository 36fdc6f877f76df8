/*
 * Places mobs and rocks around one fixed origin and checks which of them the CombatUtils searches
 * return, and in what order. The fixture puts the searcher in place before a test body runs; each
 * test then adds its actors, sets their camp, sleep or hit points, and calls a search from the
 * origin. Those fields are changed between calls on the same actors, so later expectations depend
 * on the state that earlier lines left behind. Forward raises y and right raises x, which is how
 * the literal cells are to be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/CombatUtils.h"
#include "data/tables/RewardRows.h"
#include "tests/combat/CombatFixture.h"

namespace varnos::testing {
namespace {

// The searcher stands at (5, 10) in the partner camp; every other actor placed is a mob.
class TargetingTest : public CombatTest {
 protected:
  // The searches take their origin as arguments besides the searcher, so this pair serves both.
  // The cells in the tests are literals laid out around it, so moving it means moving them too.
  static constexpr int X = 5;
  static constexpr int Y = 10;

  TargetingTest() {
    // The cost of 5 lies between the 10 and the 4 vp that the life skill test gives the team.
    ResourcesData rock;
    rock.id = kRock + 1;
    rock.liveSkill = 3;
    rock.costVp = 5;
    Load<ResourcesTable>({rock});
    searcher = Enemy(X, Y);
    // At puts mobs in the enemy camp unless told otherwise, and that camp is hostile to partner,
    // so a plain At(x, y) makes a target.
    searcher->targetCamp = AttackTargetCamp::partner;
  }

  Mob* At(int x, int y, AttackTargetCamp camp = AttackTargetCamp::enemy) {
    Mob* mob = Enemy(x, y);
    if (mob) mob->targetCamp = camp;
    return mob;
  }
  // Comparing cells as text lets a failed expectation print where the search went.
  static std::string Cell(const SceneObj* obj) {
    return obj ? std::to_string(obj->xPos()) + "," + std::to_string(obj->yPos()) : "none";
  }
  // The cells a search returns one after the other, each found target struck down before the
  // next search.
  std::vector<std::string> Order(AttackType type, int range) {
    std::vector<std::string> cells;
    // Each pass needs the search to reject a target with 0 hit points: if it were returned again,
    // the loop would not end. The last argument is false, so sleepers are left out as well.
    while (Actor* found = CombatUtils::GetAttackTarget(searcher, type, range, X, Y, false)) {
      cells.push_back(Cell(found));
      found->tallyBook.set_curHp(0);
    }
    return cells;
  }

  Mob* searcher = nullptr;
};

TEST_F(TargetingTest, CampsAreHostileByTheTable) {
  using C = AttackTargetCamp;
  struct Case {
    C a, b;
    bool hostile;
  };
  const Case cases[] = {
      {C::partner, C::enemy, true},    {C::partner, C::robit, true},
      {C::enemy, C::robit, true},      {C::partner, C::partner, false},
      {C::robit, C::robit, false},     {C::enemy, C::enemy, false},
      {C::partner, C::neutral, false}, {C::enemy, C::neutral, false},
      {C::neutral, C::neutral, false},
  };
  Mob* a = At(2, 3);
  Mob* b = At(2, 4);
  // The same two mobs are relabelled for each row and asked in both directions, so hostility has
  // to be symmetric.
  for (const Case& c : cases) {
    a->targetCamp = c.a;
    b->targetCamp = c.b;
    EXPECT_EQ(CombatUtils::IsEnemy(a, b), c.hostile)
        << static_cast<int>(c.a) << static_cast<int>(c.b);
    EXPECT_EQ(CombatUtils::IsEnemy(b, a), c.hostile)
        << static_cast<int>(c.b) << static_cast<int>(c.a);
  }
  EXPECT_FALSE(CombatUtils::IsEnemy(a, nullptr));
  struct Other {
    C camp;
    std::array<C, 2> fights;
  };
  // The arrays compare element by element, so the order of the two camps counts. Neutral yields
  // partner twice although IsEnemy denies that pair, so this result alone does not tell whether
  // two actors are hostile.
  const Other others[] = {{C::partner, {C::enemy, C::robit}},
                          {C::enemy, {C::partner, C::robit}},
                          {C::robit, {C::partner, C::enemy}},
                          {C::neutral, {C::partner, C::partner}}};
  for (const Other& o : others) {
    a->targetCamp = o.camp;
    EXPECT_EQ(CombatUtils::GetOtherTargetCamp(a), o.fights) << static_cast<int>(o.camp);
  }
}

TEST_F(TargetingTest, EachStyleSearchesItsCellsInItsOrder) {
  struct Case {
    AttackType type;
    int range;
    // Cells are listed in the order of placement, which differs from the expected order, so a
    // search that returned mobs as they were created would fail.
    std::vector<std::pair<int, int>> cells;
    std::vector<std::string> order;
  };
  // Thunder and Range go by ascending x, then ascending y, whatever the facing: with reach 1,
  // (4,10) comes first and (6,10) after (5,11).
  const std::vector<Case> cases = {
      // Ring by ring: forward, right, backward, left at distance 1, then at distance 2.
      {AttackType::Common,
       2,
       {{7, 10}, {5, 9}, {5, 12}, {4, 10}, {6, 10}},
       {"6,10", "5,9", "4,10", "5,12", "7,10"}},
      {AttackType::Thunder,
       1,
       {{6, 10}, {5, 11}, {5, 9}, {4, 10}},
       {"4,10", "5,9", "5,11", "6,10"}},
      {AttackType::Range,
       1,
       {{6, 11}, {6, 10}, {6, 9}, {5, 11}, {5, 9}, {4, 11}, {4, 10}, {4, 9}},
       {"4,9", "4,10", "4,11", "5,9", "5,11", "6,9", "6,10", "6,11"}},
  };
  for (const Case& c : cases) {
    std::vector<Mob*> placed;
    for (auto [x, y] : c.cells) placed.push_back(At(x, y));
    EXPECT_EQ(Order(c.type, c.range), c.order) << static_cast<int>(c.type);
    // The cases share cells such as (6,10), so the struck mobs must go before the next case places
    // its own.
    for (Mob* m : placed) manager->RemoveSceneObjByData(m, true, false);
  }
  // Styles outside the four, and a reach below 1, find nothing.
  At(5, 11);
  // A live enemy stands next to the searcher, so null here comes from the style or the reach and
  // not from an empty map.
  EXPECT_EQ(CombatUtils::GetAttackTarget(searcher, AttackType::None, 3, X, Y, false), nullptr);
  EXPECT_EQ(CombatUtils::GetAttackTarget(searcher, AttackType::Common, 0, X, Y, false), nullptr);
}

TEST_F(TargetingTest, CommonSeesPastWallsAndSkipsSleepersAndFriends) {
  Rock(5, 11);
  Mob* behind = At(5, 12);
  At(6, 10, AttackTargetCamp::partner);
  Mob* sleeper = At(4, 10);
  sleeper->tallyBook.set_isSleep(true);
  // At distance 1 the rock, the friend and the sleeper are all passed over, which leaves (5,12) at
  // distance 2. With the last argument true the sleeper counts, and it is nearer.
  EXPECT_EQ(CombatUtils::GetAttackTarget(searcher, AttackType::Common, 2, X, Y, false), behind);
  EXPECT_EQ(CombatUtils::GetAttackTarget(searcher, AttackType::Common, 2, X, Y, true), sleeper);
}

TEST_F(TargetingTest, BulletIsStoppedByWallsAndAFirstSleeperSpoilsItsDirection) {
  Rock(5, 12);
  At(5, 13);
  Mob* sleeper = At(6, 10);
  sleeper->tallyBook.set_isSleep(true);
  At(7, 10);
  Mob* back = At(5, 8);
  // Forward ends at the rock before (5,13), and right ends at the sleeper before the awake mob at
  // (7,10), so the mob two cells back is what remains.
  EXPECT_EQ(CombatUtils::GetAttackTarget(searcher, AttackType::Bullet, 3, X, Y, false), back);
  EXPECT_EQ(CombatUtils::GetAttackTarget(searcher, AttackType::Bullet, 3, X, Y, true), sleeper);
}

TEST_F(TargetingTest, AStraightLineStopsAtWallsAndForcesOnlyTheFirstActorMet) {
  const auto F = MoveDirection::Forward;
  Mob* friendly = At(5, 11, AttackTargetCamp::partner);
  Mob* enemy = At(5, 12);
  // Forced: the first actor whatever its camp; unforced, friends are passed over.
  EXPECT_EQ(CombatUtils::GetDirTarget(searcher, F, 3, X, Y, true, true), friendly);
  EXPECT_EQ(CombatUtils::GetDirTarget(searcher, F, 3, X, Y, true, false), enemy);
  // Neutral is not hostile to partner either, so the unforced line still passes over this mob to
  // the enemy behind it.
  friendly->targetCamp = AttackTargetCamp::neutral;
  EXPECT_EQ(CombatUtils::GetDirTarget(searcher, F, 3, X, Y, true, false), enemy);
  // An enemy that cannot be attacked ends the search with nothing.
  enemy->tallyBook.set_isSleep(true);
  EXPECT_EQ(CombatUtils::GetDirTarget(searcher, F, 3, X, Y, false, false), nullptr);
  // A wall stops the line and is the target.
  manager->RemoveSceneObjByData(friendly, true, false);
  // Removing the friend frees (5,11) for the rock. The enemy is still at (5,12), so getting the
  // rock shows that the line went no further.
  SceneObj* rock = Rock(5, 11);
  EXPECT_EQ(CombatUtils::GetDirTarget(searcher, F, 3, X, Y, true, false), rock);
  EXPECT_EQ(CombatUtils::GetDirTarget(searcher, F, 0, X, Y, true, false), nullptr);
}

TEST_F(TargetingTest, APiercingLineCollectsEnemiesUpToTheFirstWall) {
  const auto R = MoveDirection::Right;
  Mob* first = At(6, 10);
  At(7, 10, AttackTargetCamp::partner);
  Mob* second = At(8, 10);
  SceneObj* rock = Rock(9, 10);
  // The list runs from near to far and includes the wall that ends it. The cast is needed because
  // the search returns LifeTarget pointers.
  std::vector<LifeTarget*> expected{first, second, dynamic_cast<LifeTarget*>(rock)};
  EXPECT_EQ(CombatUtils::GetDirTargets(searcher, R, 5, X, Y, true, false), expected);
  // With force the friend is taken too.
  EXPECT_EQ(CombatUtils::GetDirTargets(searcher, R, 5, X, Y, true, true).size(), 4u);
  // One that cannot be attacked ends the walk.
  second->tallyBook.set_curHp(0);
  // The walk ends at (8,10) without adding that mob, so the rock at (9,10) is not collected any
  // more.
  EXPECT_EQ(CombatUtils::GetDirTargets(searcher, R, 5, X, Y, true, false),
            std::vector<LifeTarget*>{first});
}

TEST_F(TargetingTest, ALifeSkillObjectIsANeighbourTheTeamCanAffordForwardFirst) {
  TeamManager& t = *TeamManager::Instance();
  t.set_vp(10);
  Rock(6, 10);
  // The rock on the right was placed first, yet the forward one is expected: direction decides,
  // not age. The mob at (5,9) is a neighbour too but no life skill object.
  SceneObj* front = Rock(5, 11);
  At(5, 9);
  EXPECT_EQ(CombatUtils::GetLiveSkillObject(X, Y), front);
  t.set_vp(4);
  EXPECT_EQ(CombatUtils::GetLiveSkillObject(X, Y), nullptr);
}

}  // namespace
}  // namespace varnos::testing
