#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/CombatUtils.h"
#include "tests/combat/CombatFixture.h"
#include "world/grid/FindPath.h"
#include "world/objects/ISceneObjMap.h"

namespace varnos::testing {
namespace {

enum SearchRow : std::int32_t {
  kThunderModel = 20,  // Thunder, reach 2
  kRangeModel = 21,    // Range (the eight neighbours)
  kThunderMob = 20,
  kRangeMob = 21,
};

// Every cell of the 16 by 16 map floored, with mobs of every attack style. Each case places its
// actors, then the searcher visits every free cell in every facing: the search that skips maps with
// no enemy near must find what the search over every cell in reach finds, along the same path.
class NearSearchTest : public CombatTest {
 protected:
  static constexpr int kSize = 16;

  NearSearchTest() {
    for (auto [x, y] : Cells())
      if (x < 0 || x >= 10 || y >= x + 10) Floor(x, y);
    ModelData thunder = models.back();
    thunder.id = kThunderModel;
    thunder.attackType = AttackType::Thunder;
    thunder.attackRange = 2;
    AddModel(thunder);
    ModelData range = thunder;
    range.id = kRangeModel;
    range.attackType = AttackType::Range;
    range.attackRange = 1;
    AddModel(range);
    MobData row = mobs.back();
    row.id = kThunderMob;
    row.modelID = kThunderModel;
    AddMob(row);
    row.id = kRangeMob;
    row.modelID = kRangeModel;
    AddMob(row);
  }

  // The map cells of the tile map's columns and rows.
  static std::vector<std::pair<int, int>> Cells() {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < kSize; ++row)
      for (int column = 0; column < kSize; ++column)
        cells.emplace_back(column - row / 2, column - row / 2 + row);
    return cells;
  }

  static void Place(Actor* actor, int x, int y) {
    actor->SetPosition(Utils::CoordinationToPoint(x, y));
    actor->ResetTallyBook();
  }

  // The search as it ran before: every cell in reach tried for a target.
  static Actor* FullSearch(Actor* actor, std::vector<XyNode>& path) {
    path.clear();
    ISceneObjMap* map = ISceneObjMap::Current();
    Actor* found = nullptr;
    auto result = FindPath::Find(
        actor->tallyBook.curXpos(), actor->tallyBook.curYpos(), actor->moveDir(),
        [&](const XyNode& cell) {
          found = actor->FindAttackTarget(cell.x, cell.y, false);
          return found != nullptr;
        },
        [&](const XyNode& cell) { return map->CanWalk(actor, cell.x, cell.y); });
    if (!result) return nullptr;
    path = std::move(*result);
    return found;
  }

  static std::string Describe(const Actor* target, const std::vector<XyNode>& path) {
    std::string text =
        target ? "target " + std::to_string(target->xPos()) + "," + std::to_string(target->yPos())
               : "no target";
    for (const XyNode& cell : path) text += " " + cell.ToString();
    return text;
  }

  // The searcher on every free cell and in every facing; the number of searches that found a
  // target.
  int CompareEverywhere(Actor* searcher) {
    int found = 0;
    for (auto [x, y] : Cells()) {
      if (manager->GetSceneActor(x, y) && manager->GetSceneActor(x, y) != searcher) continue;
      if (manager->GetSceneObj(3, x, y) && manager->GetSceneObj(3, x, y) != searcher) continue;
      Place(searcher, x, y);
      for (MoveDirection dir : {MoveDirection::Forward, MoveDirection::Right,
                                MoveDirection::Backward, MoveDirection::Left}) {
        searcher->FaceToObj(dir);
        std::vector<XyNode> near, full;
        Actor* a = searcher->AttackNearlyTarget(near);
        Actor* b = FullSearch(searcher, full);
        EXPECT_EQ(Describe(a, near), Describe(b, full))
            << "searcher at " << x << "," << y << " facing " << static_cast<int>(dir);
        found += b != nullptr;
      }
    }
    return found;
  }
};

TEST_F(NearSearchTest, EveryCellFindsTheTargetAndPathOfTheFullSearch) {
  struct Case {
    const char* name;
    std::int32_t searcher;
    // The hero's cell, its ledger cell (where a planned move put it) and whether it sleeps.
    int heroX, heroY, ledgerX, ledgerY;
    bool heroAsleep;
    std::vector<std::pair<int, int>> rocks, robits, friends;
    bool finds;  // whether any search finds a target at all
  };
  // Cells are map cells: row y - x, column x + row / 2, both 0 to 15.
  const std::vector<Case> cases = {
      {"common, the hero in a corner", kMob3D, 0, 0, 0, 0, false, {}, {}, {{8, 12}}, true},
      {"common, the hero asleep", kMob3D, 4, 8, 4, 8, true, {}, {}, {}, false},
      {"common, the hero's ledger moved", kMob3D, 0, 0, 15, 15, false, {}, {}, {}, true},
      {"common, walls around the hero",
       kMob3D,
       4,
       12,
       4,
       12,
       false,
       {{4, 13}, {5, 12}, {4, 11}, {2, 11}, {3, 14}},
       {},
       {},
       true},
      {"bullet, walls in its lines",
       kBulletMob,
       6,
       14,
       6,
       14,
       false,
       {{6, 11}, {3, 14}, {8, 14}},
       {},
       {},
       true},
      {"thunder, a robit beside the sleeping hero",
       kThunderMob,
       2,
       10,
       2,
       10,
       true,
       {},
       {{10, 13}},
       {},
       true},
      {"range, the hero far off", kRangeMob, 7, 22, 7, 22, false, {}, {}, {{0, 1}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player* player = hero();
    ASSERT_NE(player, nullptr);
    Place(player, c.heroX, c.heroY);
    player->tallyBook.set_isSleep(c.heroAsleep);
    player->tallyBook.set_curXpos(c.ledgerX);
    player->tallyBook.set_curYpos(c.ledgerY);
    player->tallyBook.UpdataWalkable();
    std::vector<SceneObj*> placed;
    for (auto [x, y] : c.rocks) placed.push_back(Rock(x, y));
    for (auto [x, y] : c.robits) {
      Mob* robit = Enemy(x, y);
      ASSERT_NE(robit, nullptr);
      robit->targetCamp = AttackTargetCamp::robit;
      placed.push_back(robit);
    }
    for (auto [x, y] : c.friends) placed.push_back(Enemy(x, y));
    Mob* searcher = Enemy(1, 1, c.searcher);
    ASSERT_NE(searcher, nullptr);

    const int found = CompareEverywhere(searcher);
    EXPECT_EQ(found > 0, c.finds) << found;

    manager->RemoveSceneObjByData(searcher, true, false);
    for (SceneObj* obj : placed) manager->RemoveSceneObjByData(obj, true, false);
    player->tallyBook.RestoreWalkable();
    player->tallyBook.set_isSleep(false);
  }
}

TEST_F(NearSearchTest, NoEnemyWithinTheSearchAndTheStylesReachMeansNoTarget) {
  Mob* searcher = Enemy(0, 0, kBulletMob);
  ASSERT_NE(searcher, nullptr);
  Player* player = hero();
  ASSERT_NE(player, nullptr);
  // Bullets reach 3 cells: a target 12 cells off may be shot from the search's last ring.
  Place(player, 12, 12);
  EXPECT_TRUE(CombatUtils::MayFindAttackTarget(searcher, 0, 0, FindPath::kRange, false));
  Place(player, 13, 13);
  EXPECT_FALSE(CombatUtils::MayFindAttackTarget(searcher, 0, 0, FindPath::kRange, false));
  // Friends never count; an enemy that cannot be struck does not either.
  Mob* other = Enemy(1, 2);
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(CombatUtils::MayFindAttackTarget(searcher, 0, 0, FindPath::kRange, false));
  Place(player, 2, 2);
  player->tallyBook.set_isSleep(true);
  EXPECT_FALSE(CombatUtils::MayFindAttackTarget(searcher, 0, 0, FindPath::kRange, false));
  EXPECT_TRUE(CombatUtils::MayFindAttackTarget(searcher, 0, 0, FindPath::kRange, true));
}

}  // namespace
}  // namespace varnos::testing
