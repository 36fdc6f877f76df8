#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "abilities/ActorMoveWatch.h"
#include "abilities/AreaImpact.h"
#include "abilities/AttackAreaAddBuffImpact.h"
#include "abilities/FloorBuffImpact.h"
#include "abilities/GuangHuanDirImpact.h"
#include "abilities/GuangHuanImpact.h"
#include "abilities/LianJiImpact.h"
#include "abilities/NvLiZhuTwoImpact.h"
#include "abilities/SceneSquare.h"
#include "abilities/SheShouTwoAImpact.h"
#include "abilities/WallBuffImpact.h"
#include "data/tables/RewardRows.h"
#include "tests/abilities/AbilityKindCases.h"
#include "tests/combat/CombatFixture.h"

namespace varnos {
namespace {

using testing::Give;
using testing::GiveAs;
using testing::kAuraBuff;
using testing::kFails;
using testing::kMarkBuff;
using testing::Play;
using Camp = AttackTargetCamp;
using P = PropertyType;

// Sample abilities that look at the map.
enum : std::int32_t {
  kArea = 9106,               // +30 PhysicalAttack while 1 to 1 actors of its camp share its cell
  kGuangHuan = 9107,          // the aura buff on its camp within 2 cells
  kGuangHuanDir = 9108,       // the aura buff on other camps 1 and 2 cells ahead
  kAttackAreaAddBuff = 9111,  // 50 %: the mark on other camps within 1 cell
  kSheShouTwoA = 9124,        // 30 % less per target struck this round
  kFloorBuff = 9125,          // +30 PhysicalAttack standing on a floor of type 3
  kWallBuff = 9126,           // +30 PhysicalAttack per wall of type 2 or 3 within 1 cell
  kLianJi = 9131,             // below 50 %, 50 %: 2 extra turns; later turns 60 %
  kNvLiZhuTwo = 9138,         // 25 fire attack per actor of its camp within 2 cells
};

// A fixture on a map manager (the actor fixture's floor at x <= y < x + 10) with the kinds'
// sample rows beside its own.
template <class Base>
class KindRowsOn : public Base {
 protected:
  KindRowsOn()
      : variants([this](const std::vector<AbilityData>& a, const std::vector<AbilityRankData>& r) {
          FileAbilities(a, r);
        }) {
    this->template Load<BuffTable>(testing::KindRows<BuffTable>());
    auto properties = testing::KindRows<PropertyTable>();
    properties.push_back(
        Base::Property(testing::kMobProperty, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}}));
    properties.push_back(Base::Property(testing::kSmallProperty, {{P::MaxHp, 100}}));
    this->template Load<PropertyTable>(properties);
    FileAbilities({}, {});
  }
  void FileAbilities(std::vector<AbilityData> a, std::vector<AbilityRankData> r) {
    auto abilities = testing::KindRows<AbilityTable>();
    abilities.insert(abilities.end(), a.begin(), a.end());
    this->template Load<AbilityTable>(abilities);
    auto ranks = testing::KindRows<AbilityRankTable>();
    ranks.insert(ranks.end(), r.begin(), r.end());
    this->template Load<AbilityRankTable>(ranks);
  }
  Mob* At(int x, int y, Camp camp, std::int32_t mobId = testing::kMob) {
    Mob* mob = this->NewMob(x, y, mobId);
    EXPECT_TRUE(mob);
    if (mob) mob->targetCamp = camp;
    return mob;
  }
  // A planned move that has been played: ledger, occupancy and shown cell.
  void Walk(Actor* a, int x, int y) {
    a->tallyBook.set_curXpos(x);
    a->tallyBook.set_curYpos(y);
    this->manager->UpdateRealSceneObj(a);
    a->SetPosition(this->map->CoordinateToPostion(x, y));
  }
  static std::int32_t Attack(const AbilityImpact* impact) {
    return impact->GetProperty(P::PhysicalAttack);
  }

  testing::ScriptedRolls rolls;
  testing::KindVariants variants;
};

using MapKindTest = KindRowsOn<testing::ActorTest>;

TEST_F(MapKindTest, AnAreaBonusFollowsTheCountOfItsCampAround) {
  Mob* owner = At(4, 6, Camp::partner);
  AbilityImpact* alone = GiveAs<AreaImpact>(owner, kArea);
  std::int32_t pairId = variants.Make(kArea, [](auto&, auto& r) {
    r.intParam = 1;
    r.maxIntParam = 2;
  });
  AbilityImpact* pair = Give(owner, pairId);
  EXPECT_EQ(Attack(alone), 0) << "no count before the first round start or move";
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(Attack(alone), 30);
  EXPECT_EQ(Attack(pair), 30);

  Mob* ally = At(4, 9, Camp::partner);
  Mob* second = At(5, 9, Camp::partner);
  At(5, 6, Camp::enemy);  // next to it, of another camp
  struct Step {
    Actor* who;
    int x, y;
    std::int32_t alone, pair;
  };
  const Step steps[] = {
      {ally, 4, 7, 30, 30},   // two within 1 cell
      {second, 5, 7, 30, 0},  // three
      {second, 5, 9, 30, 30},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    Walk(s.who, s.x, s.y);
    EXPECT_EQ(Attack(alone), s.alone);
    EXPECT_EQ(Attack(pair), s.pair);
  }
  // Removed, it follows the moves no more.
  owner->RemoveImpact(pair->abilityInfo.get());
  Walk(ally, 4, 8);
  EXPECT_EQ(Attack(alone), 30);
}

TEST_F(MapKindTest, AWatchLetsGoOfAMapThatWentFirst) {
  int moves = 0;
  ActorMoveWatch watch;
  {
    auto other = std::make_unique<TileMapManager>();
    TileMapManager::SetCurrent(other.get());
    watch.Start([&] { ++moves; });
    TileMapManager::SetCurrent(manager.get());
    EXPECT_TRUE(watch.watching());
    other->actionActorCoordinateChange(nullptr, 0, 0);
    EXPECT_EQ(moves, 1);
  }
  EXPECT_FALSE(watch.watching());
  watch.Stop();
  // Started again, it watches the current map only.
  watch.Start([&] { ++moves; });
  manager->actionActorCoordinateChange(nullptr, 0, 0);
  EXPECT_EQ(moves, 2);
}

TEST_F(MapKindTest, AnAuraFollowsEveryMoveOfEveryActor) {
  Mob* owner = At(4, 6, Camp::partner);
  Mob* ally = At(4, 8, Camp::partner);
  Mob* far = At(4, 9, Camp::partner);
  Mob* foe = At(5, 6, Camp::enemy);
  auto* aura = GiveAs<GuangHuanImpact>(owner, kGuangHuan);
  ASSERT_TRUE(aura);
  EXPECT_EQ(aura->holders(), (std::vector<Actor*>{owner, ally}));
  EXPECT_TRUE(owner->HasBuff(kAuraBuff));
  EXPECT_TRUE(ally->HasBuff(kAuraBuff));
  EXPECT_FALSE(far->HasBuff(kAuraBuff));
  EXPECT_FALSE(foe->HasBuff(kAuraBuff));
  EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/guanHuan1"), 1);

  // Leaving the range takes the buff at that very move; coming in gives it.
  Walk(ally, 3, 9);
  EXPECT_FALSE(ally->HasBuff(kAuraBuff));
  Walk(far, 4, 7);
  EXPECT_TRUE(far->HasBuff(kAuraBuff));
  EXPECT_EQ(aura->holders(), (std::vector<Actor*>{owner, far}));
  // A holder taken off the map is forgotten.
  ASSERT_TRUE(manager->RemoveSceneObjByData(far, true, false));
  Walk(ally, 3, 8);
  EXPECT_TRUE(ally->HasBuff(kAuraBuff));
  EXPECT_EQ(aura->holders(), (std::vector<Actor*>{owner, ally}));
  EXPECT_EQ(ally->FindBuffImpact(kAuraBuff)->releaseActor.get(), owner);

  // Disabled, it takes every buff back.
  owner->RemoveImpact(aura->abilityInfo.get());
  EXPECT_FALSE(owner->HasBuff(kAuraBuff));
  EXPECT_FALSE(ally->HasBuff(kAuraBuff));
  Walk(ally, 4, 8);
  EXPECT_FALSE(ally->HasBuff(kAuraBuff));
}

TEST_F(MapKindTest, AFacingAuraReachesTheLineAhead) {
  Mob* owner = At(4, 6, Camp::partner);
  owner->SetMoveDir(MoveDirection::Forward);  // +y
  Mob* ahead = At(4, 7, Camp::enemy);
  Mob* allyAhead = At(4, 8, Camp::partner);
  Mob* right1 = At(5, 6, Camp::enemy);
  Mob* right2 = At(6, 6, Camp::enemy);
  auto* aura = GiveAs<GuangHuanDirImpact>(owner, kGuangHuanDir);
  ASSERT_TRUE(aura);
  EXPECT_EQ(aura->holders(), (std::vector<Actor*>{ahead}));
  EXPECT_FALSE(allyAhead->HasBuff(kAuraBuff));
  // Turned, it looks again at its next round start.
  owner->SetMoveDir(MoveDirection::Right);  // +x
  EXPECT_EQ(aura->holders(), (std::vector<Actor*>{ahead}));
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(aura->holders(), (std::vector<Actor*>{right1, right2}));
  EXPECT_FALSE(ahead->HasBuff(kAuraBuff));
  EXPECT_TRUE(right2->HasBuff(kAuraBuff));
}

TEST_F(MapKindTest, AnElementalAttackForEveryActorOfItsCampAround) {
  Mob* owner = At(4, 6, Camp::partner);
  AbilityImpact* impact = GiveAs<NvLiZhuTwoImpact>(owner, kNvLiZhuTwo);
  impact->propertySet.SetAttributeValue(P::PhysicalAttack, 7);
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(impact->GetProperty(P::FireAttack), 25) << "alone, it counts itself";
  At(4, 8, Camp::partner);
  At(5, 7, Camp::partner);
  At(4, 9, Camp::partner);  // 3 cells away
  At(5, 6, Camp::enemy);
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(impact->GetProperty(P::FireAttack), 75);
  EXPECT_EQ(impact->GetProperty(P::PhysicalAttack), 7) << "the other entries stay";
}

TEST_F(MapKindTest, AStrikeMarksTheOtherCampAroundTheStriker) {
  Mob* owner = At(4, 6, Camp::partner);
  Mob* struck = At(4, 7, Camp::enemy);
  Mob* beside = At(5, 6, Camp::enemy);
  Mob* far = At(4, 8, Camp::enemy);
  Mob* ally = At(3, 6, Camp::partner);
  AbilityImpact* impact = GiveAs<AttackAreaAddBuffImpact>(owner, kAttackAreaAddBuff);
  rolls.Add({kFails, kFails, 50});
  Play(ImpactHooks::Strike(*owner, *struck, PropertyAtkType::Physical, 100, 0));
  EXPECT_FALSE(struck->HasBuff(kMarkBuff));
  rolls.Add({kFails, kFails, 49});
  PerformNodePtr strike = ImpactHooks::Strike(*owner, *struck, PropertyAtkType::Physical, 100, 0);
  EXPECT_EQ(testing::CountNodes(strike.get(), "AddBuffNode"), 2);
  Play(strike);
  EXPECT_TRUE(struck->HasBuff(kMarkBuff));
  EXPECT_TRUE(beside->HasBuff(kMarkBuff));
  EXPECT_FALSE(far->HasBuff(kMarkBuff));
  EXPECT_FALSE(ally->HasBuff(kMarkBuff));
  EXPECT_EQ(beside->FindBuffImpact(kMarkBuff)->releaseActor.get(), owner);
  // Nobody around: nothing.
  Walk(owner, 9, 18);
  rolls.Add({0});
  EXPECT_EQ(impact->OnEndHitTarget(struck, {}), nullptr);
  EXPECT_TRUE(rolls.rolls.empty());
}

// The combat fixture (a hero at (4, 8)) with the kinds' rows and a mob that shoots 3 cells.
class KindRoundTest : public KindRowsOn<testing::CombatTest> {
 protected:
  // Plans the actor's round on its own: every turn of its passes.
  static void PlanTurns(Actor* actor) {
    actor->OnEnterRound(nullptr);
    while (actor->nowTurnCount < actor->maxTurnCount) {
      ++actor->nowTurnCount;
      actor->ExecuteTurn();
    }
    actor->OnExitRound();
  }
};

TEST_F(KindRoundTest, ExtraTurnsOfARoundStrikeWeakerAfterTheFirst) {
  Mob* fighter = At(5, 10, Camp::partner);
  Mob* foe = At(5, 11, Camp::enemy);
  GiveAs<LianJiImpact>(fighter, kLianJi);
  fighter->set_hp(400);
  fighter->ResetTallyBook();
  rolls.Add({49});  // the extra turns' roll at the round start
  PlanTurns(fighter);
  EXPECT_EQ(fighter->maxTurnCount, 3);
  EXPECT_EQ(foe->tallyBook.curHp(), 1000 - 100 - 60 - 60);
}

TEST_F(KindRoundTest, APiercingShotWeakensWithEveryActorOnItsLine) {
  Mob* shooter = At(5, 10, Camp::partner, testing::kBulletMob);
  GiveAs<SheShouTwoAImpact>(shooter, kSheShouTwoA);
  ASSERT_TRUE(shooter->canBulletThrough);
  Mob* first = At(5, 11, Camp::enemy);
  Mob* second = At(5, 12, Camp::enemy);
  Mob* third = At(5, 13, Camp::enemy);
  Mob* beyond = At(5, 14, Camp::enemy);
  PlanTurns(shooter);
  EXPECT_EQ(first->tallyBook.curHp(), 900);
  EXPECT_EQ(second->tallyBook.curHp(), 930);
  EXPECT_EQ(third->tallyBook.curHp(), 960);
  EXPECT_EQ(beyond->tallyBook.curHp(), 1000);
  // The next round counts from the first again.
  PlanTurns(shooter);
  EXPECT_EQ(first->tallyBook.curHp(), 800);
}

// Floors and walls around actors on the actor fixture's map: its floors (type 4), water (as a
// floor of type 3, as a wall of type 3), rocks (walls of type 2) and fixed blocks (type 5).
class TerrainKindTest : public MapKindTest {
 protected:
  TerrainKindTest() {
    auto row = [](std::int32_t sprite, std::int32_t floor, std::int32_t wall) {
      ResourcesData r;
      r.id = sprite + 1;
      r.floorType = floor;
      r.wallType = wall;
      return r;
    };
    Load<ResourcesTable>({row(testing::kFloor, 4, 0), row(testing::kWater, 3, 3),
                          row(testing::kRock, 0, 2), row(testing::kFixedZ, 0, 5)});
  }
  // The cell's floor replaced by another (or by none).
  void Refloor(int x, int y, std::optional<std::int32_t> sprite) {
    manager->RemoveSceneObj(x, y, 1);
    if (sprite) {
      ASSERT_TRUE(Floor(x, y, *sprite));
    }
  }
  void Block(int x, int y, std::int32_t sprite) {
    ASSERT_TRUE(Put(SceneObjType::Wall, x, y, 3, sprite));
  }
};

TEST_F(TerrainKindTest, FloorsUnderAndAroundTheOwner) {
  Refloor(5, 7, testing::kWater);
  Refloor(7, 12, std::nullopt);
  struct Case {
    std::int32_t mode;
    int x, y;
    std::int32_t want;
  };
  const Case cases[] = {
      {0, 5, 7, 30},                // on a listed floor
      {0, 5, 9, 0},                 // on another floor
      {0, 7, 12, 0},                // on no floor
      {1, 6, 8, 30},                // a listed floor within 1 cell
      {1, 7, 9, 0},                 // 2 cells away
      {2, 7, 9, 30},                // none within 1 cell
      {2, 6, 8, 0},  {3, 5, 7, 0},  // a mode of its own never holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    std::int32_t id = variants.Make(kFloorBuff, [&](auto&, auto& r) { r.intParam = c.mode; });
    Mob* owner = At(c.x, c.y, Camp::partner);
    // Active, it looks at once.
    AbilityImpact* impact = GiveAs<FloorBuffImpact>(owner, id);
    EXPECT_EQ(Attack(impact), c.want);
    ImpactHooks::EnterRound(*owner);
    EXPECT_EQ(Attack(impact), c.want);
    manager->RemoveSceneObjByData(owner, true, false);
  }
  // Each move of the owner looks again.
  Mob* walker = At(5, 9, Camp::partner);
  AbilityImpact* impact = Give(walker, kFloorBuff);
  EXPECT_EQ(Attack(impact), 0);
  walker->tallyBook.set_curXpos(5);
  walker->tallyBook.set_curYpos(7);
  ImpactHooks::Move(*walker);
  EXPECT_EQ(Attack(impact), 30);
}

TEST_F(TerrainKindTest, WallsOfTheListedTypesAround) {
  Block(6, 9, testing::kRock);
  Block(6, 10, testing::kWater);
  Block(8, 11, testing::kRock);
  Block(7, 11, testing::kFixedZ);  // not listed
  Block(9, 12, testing::kWater);   // 2 cells from (7, 10)
  Block(3, 6, testing::kFixedZ);
  std::int32_t none = variants.Make(kWallBuff, [](auto&, auto& r) { r.intParam = 2; });
  // A reach beyond any map from a bad row is cut to the map's size, not walked for ever.
  std::int32_t everywhere = variants.Make(
      kWallBuff, [](auto&, auto& r) { r.countParam = std::numeric_limits<std::int32_t>::max(); });
  struct Case {
    std::int32_t ability;
    int x, y;
    std::int32_t want;
  };
  const Case cases[] = {
      {kWallBuff, 7, 10, 90},    // three listed walls: three times the row
      {kWallBuff, 3, 5, 0},      // only an unlisted one
      {everywhere, 7, 10, 120},  // all four listed walls
      {none, 7, 10, 0},          // three listed walls
      {none, 10, 13, 0},         // one listed wall
      {none, 3, 5, 30},          // none listed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ability) + " at " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    Mob* owner = At(c.x, c.y, Camp::partner);
    AbilityImpact* impact = GiveAs<WallBuffImpact>(owner, c.ability);
    EXPECT_EQ(Attack(impact), 0) << "only a round start looks";
    ImpactHooks::EnterRound(*owner);
    EXPECT_EQ(Attack(impact), c.want);
    ImpactHooks::Move(*owner);
    EXPECT_EQ(Attack(impact), c.want);
    manager->RemoveSceneObjByData(owner, true, false);
  }
}

// Every search of the square around an owner stops at the cap, whatever reach a row gives, and
// a negative reach finds nothing.
TEST_F(TerrainKindTest, TheSquareWalkIsCappedAndANegativeReachFindsNothing) {
  Block(6, 9, testing::kRock);
  Block(9, 12, testing::kWater);
  constexpr int kHuge = std::numeric_limits<std::int32_t>::max();
  constexpr int kLeast = std::numeric_limits<std::int32_t>::min();
  auto occupants = [](int range) {
    int n = 0;
    SceneSquare::Occupants(7, 10, 3, range, [&n](SceneObj*) { ++n; });
    return n;
  };
  auto walls = [](int range) {
    int n = 0;
    SceneSquare::OfType(7, 10, 3, range, SceneObjType::Wall, [&n](SceneObj*) { ++n; });
    return n;
  };
  struct Case {
    int range;
    int found;
    bool floor;
  };
  const Case cases[] = {{kLeast, 0, false},
                        {-1, 0, false},
                        {1, 1, true},
                        {3, 2, true},
                        {SceneSquare::kMaxRange + 1, 2, true},
                        {kHuge, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    EXPECT_EQ(occupants(c.range), c.found);
    EXPECT_EQ(walls(c.range), c.found);
    EXPECT_EQ(SceneSquare::RandomEmptyFloor(7, 10, c.range) != nullptr, c.floor);
  }
}

}  // namespace
}  // namespace varnos
