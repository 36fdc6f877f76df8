#include "abilities/PathUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abilities/HeadTextNode.h"
#include "core/pools/NodePool.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/MsgCombin.h"
#include "data/team/TeamManager.h"
#include "tests/abilities/ActorMapFixture.h"

namespace varnos {
namespace {

using P = PropertyType;

constexpr std::int32_t kRecipe = 95;
constexpr std::int32_t kItem = 96;
constexpr std::int32_t kWallSprite = 40;

// A wall of 100 hit points.
class Block : public LifeTarget {
 public:
  std::int32_t GetPartProperty(PropertyType type, PropertyPart part) const override {
    return type == PropertyType::MaxHp && (static_cast<int>(part) & 1) ? 100 : 0;
  }
};

// Names targets by their cells.
std::string Cell(const SceneObj& obj) {
  return std::to_string(obj.xPos()) + "," + std::to_string(obj.yPos());
}

// A bouncing and exploding combat item whose recipe reaches `range` cells; at stage 2 every
// kill explodes in turn.
class PathUtilsTest : public ::testing::Test {
 protected:
  PathUtilsTest() {
    CombinData recipe;
    recipe.id = kRecipe;
    recipe.levelIDs = kRecipe;
    recipe.upIDs = "9501,9502";
    CombinLevelData level;
    level.id = kRecipe * 1000 + 1;
    level.rangeParam = 2;
    CombinUpData stage2;
    stage2.id = 9502;
    stage2.probability = 100;
    map.rows->Load<CombinTable>({recipe});
    map.rows->Load<CombinLevelTable>({level});
    map.rows->Load<CombinUpTable>({stage2});
    item.id = kItem;
    item.matID = kRecipe;
    item.bullettPath = "ArrowBullet";
    item.bulletExplosionPath = "ArrowHit";
    ResourcesData reflecting;
    reflecting.id = kWallSprite + 1;
    reflecting.wallType = 1;
    map.rows->LoadSample<ResourcesTable>(&ResourcesData::id, {reflecting});
    team.Init();
  }
  void SetRange(std::int32_t range) {
    CombinLevelData level;
    level.id = kRecipe * 1000 + 1;
    level.rangeParam = range;
    map.rows->Load<CombinLevelTable>({level});
  }

  testing::ActorMapFixture map;
  TeamManager team;
  BagItemData item;
  std::vector<std::string> hits;
};

TEST_F(PathUtilsTest, ABouncingProjectileVisitsEachLivingEnemyInRangeOnce) {
  Actor* first = map.AddActor(3, 3, {{P::MaxHp, 100}});
  Actor* second = map.AddActor(3, 5, {{P::MaxHp, 100}});
  Actor* third = map.AddActor(3, 7, {{P::MaxHp, 100}});
  map.AddActor(4, 5, {{P::MaxHp, 100}}, AttackTargetCamp::partner);  // never chosen
  auto node = NodePool::GetNode<MobBulletNode>();
  PathUtils::OnPerformTanTanNode(first, node.get(), item,
                                 [&](ParallelNode&, Actor& a) { hits.push_back(Cell(a)); });
  EXPECT_EQ(hits, (std::vector<std::string>{"3,3", "3,5", "3,7"}));
  EXPECT_EQ(first->intParam, 0);
  EXPECT_EQ(second->intParam, 1);
  EXPECT_EQ(third->intParam, 2);
  EXPECT_EQ(node->waitingObjects(), std::vector<SceneObj*>{first});

  // With range 0 only the first target is hit.
  SetRange(0);
  hits.clear();
  auto lone = NodePool::GetNode<MobBulletNode>();
  PathUtils::OnPerformTanTanNode(first, lone.get(), item,
                                 [&](ParallelNode&, Actor& a) { hits.push_back(Cell(a)); });
  EXPECT_EQ(hits, std::vector<std::string>{"3,3"});
}

TEST_F(PathUtilsTest, ExplosionsGoOnThroughTheActorsTheyKillFromTheSecondStage) {
  SetRange(1);
  auto kill = [&](ParallelNode&, LifeTarget& t) {
    hits.push_back(Cell(t));
    t.SettleHurt(nullptr, 1000);
  };
  // Stage 1: one explosion, whatever it kills.
  Actor* a = map.AddActor(3, 4, {{P::MaxHp, 100}});
  map.AddActor(3, 5, {{P::MaxHp, 100}});
  auto once = PathUtils::PerformDeathDeathNode(a, item, kill);
  ASSERT_EQ(once->cmdList().size(), 1u);
  EXPECT_EQ(hits, (std::vector<std::string>{"3,4", "3,5"}));

  // Stage 2 with certainty: each actor killed explodes in turn, half a second after the last;
  // a wall killed does not.
  MsgCombin stage;
  stage.configID = kRecipe;
  stage.up = 2;
  team.OpenCombin(stage, true);
  Actor* c = map.AddActor(6, 6, {{P::MaxHp, 100}});
  map.AddActor(6, 7, {{P::MaxHp, 100}});
  map.AddActor(6, 8, {{P::MaxHp, 100}});
  auto* wall = map.Adopt(std::make_unique<Block>(), 7, 6, 3, SceneObj::kNoSprite);
  wall->tallyBook.SetLifeTarget(wall);
  wall->tallyBook.set_curHp(100);
  hits.clear();
  auto chain = PathUtils::PerformDeathDeathNode(c, item, kill);
  std::vector<std::string> shape;
  for (const auto& n : chain->cmdList()) shape.emplace_back(n->nodeName());
  EXPECT_EQ(hits, (std::vector<std::string>{"6,6", "6,7", "7,6", "6,8"}));
  // c dies in its own blast and goes off again at once (it is the first target, which waits
  // for nothing) with nothing left to hit; then d and e, each after a wait.
  EXPECT_EQ(shape, (std::vector<std::string>{"ParallelNode", "ParallelNode", "WaitTimeNode",
                                             "ParallelNode", "WaitTimeNode", "ParallelNode"}));
}

// An item whose recipe row is gone reaches its target alone: no range, no later stage.
TEST_F(PathUtilsTest, AnItemWithoutItsRecipeReachesItsTargetOnly) {
  item.matID = 999;
  Actor* first = map.AddActor(3, 3, {{P::MaxHp, 100}});
  map.AddActor(3, 4, {{P::MaxHp, 100}});
  map.AddActor(4, 4, {{P::MaxHp, 100}});
  struct Case {
    const char* path;
    std::function<std::size_t()> plan;
  };
  const Case cases[] = {
      {"bounce",
       [&] {
         auto node = NodePool::GetNode<MobBulletNode>();
         PathUtils::OnPerformTanTanNode(first, node.get(), item,
                                        [&](ParallelNode&, Actor& a) { hits.push_back(Cell(a)); });
         return std::size_t{1};
       }},
      {"explosion",
       [&] {
         auto chain =
             PathUtils::PerformDeathDeathNode(first, item, [&](ParallelNode&, LifeTarget& t) {
               hits.push_back(Cell(t));
               t.SettleHurt(nullptr, 1000);
             });
         return chain->cmdList().size();
       }},
  };
  for (const Case& c : cases) {
    hits.clear();
    EXPECT_EQ(c.plan(), 1u) << c.path;
    EXPECT_EQ(hits, std::vector<std::string>{"3,3"}) << c.path;
  }
}

TEST_F(PathUtilsTest, AReflectingProjectileBouncesBetweenItsTargetAndAWall) {
  Actor* shooter = map.AddActor(2, 2, {{P::MaxHp, 100}}, AttackTargetCamp::partner);
  Actor* target = map.AddActor(5, 5, {{P::MaxHp, 500}});
  auto* wall = map.Adopt(std::make_unique<LifeTarget>(), 5, 7, 3, kWallSprite);
  ASSERT_TRUE(wall->GetResourcesData());
  auto record = [&](ParallelNode&, LifeTarget& t) { hits.push_back(Cell(t)); };
  auto node = NodePool::GetNode<MobBulletNode>();
  PathUtils::OnPerformSuperBulletNode(shooter, target, node.get(), 3, 2, record);
  EXPECT_EQ(hits, (std::vector<std::string>{"5,5", "5,7", "5,5", "5,7", "5,5"}));
  EXPECT_EQ(target->intParam, 3);

  // Without a reflecting wall in range only the first hit.
  hits.clear();
  auto alone = NodePool::GetNode<MobBulletNode>();
  PathUtils::OnPerformSuperBulletNode(shooter, target, alone.get(), 3, 1, record);
  EXPECT_EQ(hits, std::vector<std::string>{"5,5"});
}

}  // namespace
}  // namespace varnos
