// The map manager's actor queries over a small fixture map: camps, ranges by the shown cell and
// by the ledger cell, the facing line, living and dead actors, mobs made by items, and the
// occupancy that follows the ledger while a round is planned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/AttackTargetCamp.h"
#include "actors/Mob.h"
#include "actors/NPC.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ItemRows.h"
#include "tests/world/manager/MapManagerFixture.h"

namespace varnos::testing {
namespace {

using Camp = AttackTargetCamp;

// Shared ground for the query tests: tables with one walking mob, one flying mob and one NPC, then
// a bound map with 64 floor cells. The method Mob below hides the class of that name, so the tests
// write varnos::Mob when they mean the class.
class TileMapActorQueryTest : public MapManagerTest {
 protected:
  void SetUp() override {
    ModelData model;
    model.id = 1;
    model.modelType = ModelType::sprit2D;
    model.resourcesID = 1;
    Load<ModelTable>({model});
    MobData walker, flyer;
    walker.id = 1;
    walker.modelID = 1;
    walker.propertyId = 1;
    // Copied after the walker's model and property ids are set, so the flyer shares both and
    // differs only in id and move type.
    flyer = walker;
    flyer.id = 2;
    flyer.moveType = MoveType::fly;
    Load<MobTable>({walker, flyer});
    NpcData npc;
    npc.id = 1;
    npc.modelID = 1;
    npc.propertyId = 1;
    Load<NpcTable>({npc});
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 100}})});
    Bind();
    // The grid is staggered: for each x the cells run from y = x to x + 7, so x = 2 has y 2 to 9.
    // The 8 x 8 = 64 floors are what the random mob test counts on.
    for (int x = 0; x < 8; ++x)
      for (int y = x; y < x + 8; ++y) Floor(x, y);
  }
  // Sets the camp after creation, so a test's camp replaces whatever the creation gave. EXPECT is
  // used because ASSERT cannot stand in a function that returns a value.
  Actor* Mob(int x, int y, Camp camp, std::int32_t id = 1) {
    Actor* actor = manager->CreateMob(x, y, id);
    EXPECT_NE(actor, nullptr);
    EXPECT_TRUE(actor->canvas) << "the fixture's mobs are shown";
    actor->targetCamp = camp;
    return actor;
  }
  // Gives a braced list a type EXPECT_EQ can compare. The comparison includes order, so the tests
  // also pin the order of the actor list.
  static std::vector<Actor*> L(std::initializer_list<Actor*> list) { return list; }
};

// Distances are taken per axis: b is 2 away from a in both x and y and still counts as within 2. c
// is 1 away and d is 5 away.
TEST_F(TileMapActorQueryTest, QueriesByCampRangeAndLine) {
  Actor* a = Mob(2, 4, Camp::enemy);
  Actor* b = Mob(4, 6, Camp::enemy);
  Actor* c = Mob(3, 4, Camp::partner);
  Actor* d = Mob(7, 9, Camp::neutral);
  Actor* dead = Mob(2, 5, Camp::enemy);
  // At (2, 5) this enemy is within 1 of a, so only its zero HP keeps it out of the results. The
  // feigning one has its HP but is left out too.
  dead->tallyBook.set_curHp(0);
  Actor* feigning = Mob(5, 7, Camp::enemy);
  feigning->tallyBook.set_isSpuriousDeath(true);
  // Facing right is +x, so the line from (2, 4) meets c at (3, 4). c is of another camp, which
  // leaves the same-camp line empty.
  a->SetMoveDir(MoveDirection::Right);
  // Fills the second camp argument when a case wants one camp only; c, a partner within range 1,
  // must then stay out.
  const Camp noCamp = static_cast<Camp>(4);

  struct Case {
    const char* query;
    std::vector<Actor*> got, want;
  };
  // Results come in creation order, whatever the order of the camps asked for: neutral before
  // enemy still gives a, b, d. The centre actor counts as in range of itself, at distance 0.
  const Case cases[] = {
      {"all living", manager->GetActors(), L({a, b, c, d})},
      {"enemies", manager->GetActorByCamp({Camp::enemy}), L({a, b})},
      {"enemies and neutrals", manager->GetActorByCamp({Camp::neutral, Camp::enemy}), L({a, b, d})},
      {"2 around a, shown cells",
       manager->GetActorByCampAndRange(a, 2, {Camp::enemy, Camp::partner}), L({a, b, c})},
      {"1 around a, shown cells",
       manager->GetActorByCampAndRange(a, 1, {Camp::enemy, Camp::partner}), L({a, c})},
      {"no object: the camps", manager->GetActorByCampAndRange(nullptr, 0, {Camp::neutral}),
       L({d})},
      {"range 1, one camp", manager->GetActorByRange(2, 4, 1, Camp::enemy, noCamp), L({a})},
      {"range 1, two camps", manager->GetActorByRange(2, 4, 1, Camp::enemy, Camp::partner),
       L({a, c})},
      {"same camp within 2",
       manager->GetRangeActors(a, FindCampType::some, FindRangType::inRange, 2), L({a, b})},
      {"other camps beyond 2",
       manager->GetRangeActors(a, FindCampType::diff, FindRangType::outRange, 2), L({d})},
      {"any camp beyond 0",
       manager->GetRangeActors(a, FindCampType::all, FindRangType::outRange, 0), L({b, c, d})},
      {"the line ahead, any camp", manager->GetFontActors(a, FindCampType::all, 3), L({c})},
      {"the line ahead, same camp", manager->GetFontActors(a, FindCampType::some, 3), L({})},
      {"a line of 0", manager->GetFontActors(a, FindCampType::all, 0), L({})},
  };
  for (const Case& c2 : cases) EXPECT_EQ(c2.got, c2.want) << c2.query;

  // The second argument is left out of the draw, so the random pick has one possible result here,
  // and none for the only neutral.
  EXPECT_EQ(manager->GetRandomActorByCamp(Camp::enemy, a), b);
  EXPECT_EQ(manager->GetRandomActorByCamp(Camp::neutral, d), nullptr);
  EXPECT_EQ(manager->GetSceneActor(3, 4), c);
  EXPECT_EQ(manager->GetSceneActor(3, 5), nullptr);
  // Mob lookups see dead mobs; the count sees the living that no item made.
  EXPECT_TRUE(manager->HasMob(1));
  // The table has a row 2, but no such mob was made: the lookup asks the map, not the table.
  EXPECT_FALSE(manager->HasMob(2));
  EXPECT_EQ(manager->GetMobByConfig(1), a);
  // Six mobs were made; the dead one and the feigning one do not count. Giving b item data then
  // takes the count to 3.
  EXPECT_EQ(manager->GetMobCount(), 4);
  dynamic_cast<varnos::Mob*>(b)->mBagItemData = std::make_shared<BagItemData>();
  EXPECT_EQ(manager->GetMobCount(), 3);
}

TEST_F(TileMapActorQueryTest, TheOccupancyFollowsThePlannedCellAndTheMoveReregisters) {
  Actor* a = Mob(2, 4, Camp::enemy);
  Actor* b = Mob(4, 6, Camp::enemy);
  // Planned: b will stand at (3, 4). The occupancy follows at once, the registry does not.
  b->tallyBook.set_curXpos(3);
  b->tallyBook.set_curYpos(4);
  // Call this after both ledger coordinates are set: it moves b's occupancy entry to the cell they
  // name.
  manager->UpdateRealSceneObj(b);
  EXPECT_EQ(manager->GetRealSceneObj(3, 4, 6), nullptr);
  EXPECT_EQ(manager->GetRealSceneObj(3, 3, 4), b);
  EXPECT_EQ(manager->GetSceneObj(3, 4, 6), b);
  EXPECT_FALSE(manager->CanWalk(MoveType::normal, 3, 4));
  EXPECT_TRUE(manager->CanWalk(MoveType::normal, 4, 6));
  // Range 0 around the planned cell finds b, so this query measures by the ledger cell, not the
  // shown one.
  EXPECT_EQ(manager->GetActorByRange(3, 4, 0, Camp::enemy, Camp::enemy), L({b}));

  // Played: the object moves; it is registered at its new cell and last in the actor list.
  std::vector<std::string> moves;
  // The callback receives the cell the actor left, hence "4,6" for a move to (3, 4); the leading 1
  // says it was b.
  manager->actionActorCoordinateChange.Add([&](Actor* who, int x, int y) {
    moves.push_back(std::to_string(who == b) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  b->SetPosition(map->CoordinateToPostion(3, 4));
  EXPECT_EQ(moves, std::vector<std::string>{"1 4,6"});
  EXPECT_EQ(manager->GetSceneObj(3, 3, 4), b);
  EXPECT_EQ(manager->GetSceneObj(3, 4, 6), nullptr);
  EXPECT_EQ(manager->GetRealSceneObj(3, 3, 4), b);
  EXPECT_EQ(manager->actors(), L({a, b}));
  // b was already last, so its own move could not show the reordering. Moving a does: it goes
  // behind b.
  a->SetPosition(map->CoordinateToPostion(2, 5));
  EXPECT_EQ(manager->actors(), L({b, a}));
}

// The registry holds b at (4, 6) while the occupancy holds it at (3, 4). A removal that cleared
// only the shown cell would leave (3, 4) blocked with nobody there.
TEST_F(TileMapActorQueryTest, ATargetRemovedWhilePlannedElsewhereLeavesNoOccupancy) {
  Actor* a = Mob(2, 4, Camp::enemy);
  Actor* b = Mob(4, 6, Camp::enemy);
  b->tallyBook.set_curXpos(3);
  b->tallyBook.set_curYpos(4);
  manager->UpdateRealSceneObj(b);
  ASSERT_EQ(manager->GetRealSceneObj(3, 3, 4), b);
  ASSERT_TRUE(manager->RemoveSceneObjByData(b, true, false));
  // Gone from both its shown and its planned cell; the cell is free to walk again.
  EXPECT_EQ(manager->GetRealSceneObj(3, 3, 4), nullptr);
  EXPECT_EQ(manager->GetRealSceneObj(3, 4, 6), nullptr);
  EXPECT_TRUE(manager->CanWalk(MoveType::normal, 3, 4));
  EXPECT_EQ(manager->GetActorByRange(3, 4, 0, Camp::enemy, Camp::enemy), L({}));
  EXPECT_EQ(manager->GetRealSceneObj(3, 2, 4), a);
}

TEST_F(TileMapActorQueryTest, ServerNpcsRandomMobsAndTheActorDeathCallback) {
  // An NPC restored with the saved home key of a server-made NPC is recognised.
  NFMsg::SceneObjData saved;
  saved.set_nowid(GM::GetPoint(3, 5, 8));
  saved.set_spriteid(-1);
  saved.set_sceneobjtype(static_cast<std::int32_t>(SceneObjType::NPC));
  saved.set_relevanceid(1);
  NFMsg::SceneObjDynamic dynamic;
  dynamic.set_nowid(saved.nowid());
  // The home key has no layer, unlike the current key, which names layer 3. CheckDraw turns false
  // for it once an NPC carries it as its old id.
  dynamic.set_oldid(GM::GetPoint(2, 2));
  dynamic.set_intparam1(40);
  EXPECT_TRUE(manager->CheckDraw(GM::GetPoint(2, 2)));
  SceneObj* npc = manager->CreateSceneObj(&saved, &dynamic, std::string("Old Tom"));
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->oldSceneObjID, GM::GetPoint(2, 2));
  EXPECT_FALSE(manager->CheckDraw(GM::GetPoint(2, 2)));
  ASSERT_TRUE(dynamic_cast<NPC*>(npc)->npcInfo);
  EXPECT_EQ(dynamic_cast<NPC*>(npc)->npcInfo->name(), "Old Tom");
  EXPECT_EQ(manager->GetNpcList().size(), 1u);

  // Random mobs go on floor cells the mob may enter, each cell once.
  auto mobs = [&] {
    int n = 0;
    manager->GetSceneObjs(SceneObjType::Mob, [&](SceneObj*) { ++n; });
    return n;
  };
  // Asks for far more mobs than there are free cells, so the result shows that the filling stops
  // when the cells run out.
  manager->CreateRondomMob(1, 1000);
  EXPECT_EQ(mobs(), 64 - 1);  // the NPC's cell is taken
  for (Actor* actor : manager->actors())
    EXPECT_EQ(manager->GetSceneObjs(3, actor->xPos(), actor->yPos())->sceneObjs().size(), 1u);
  // There is no mob row 77, and no cell is free either; the count must not change.
  manager->CreateRondomMob(77, 3);
  EXPECT_EQ(mobs(), 64 - 1);

  std::vector<Actor*> died;
  manager->actionActorDie.Add([&](Actor* who) { died.push_back(who); });
  Actor* first = manager->actors().back();
  manager->OnActorDie(first);
  EXPECT_EQ(died, L({first}));

  // Removing a mob's icon schedules no minimap rebuild; a wall-like tile's does.
  manager->BuildMinMapTileMap(0);
  // The rebuild count was just set to 0, so a value seen after this call can only come from the
  // call itself.
  manager->RemoverMinMapIcon(first);
  EXPECT_EQ(manager->minMapBuildFrame(), 0);
  manager->RemoverMinMapIcon(manager->GetSceneObj(1, 0, 0));
  EXPECT_EQ(manager->minMapBuildFrame(), TileMapManager::kMinMapIconFrames);
}

// The third argument picks the table row, the fourth is the server's own id, and it is the latter
// that ends up in the info record.
TEST_F(TileMapActorQueryTest, DreamlandCreatorsCarryTheServersIdsAndTheSkillDraw) {
  Actor* mob = manager->CreateMobDreamLand(2, 4, 1, 900001);
  ASSERT_NE(mob, nullptr);
  EXPECT_EQ(dynamic_cast<varnos::Mob*>(mob)->mobInfo->id, 900001);
  Actor* npc = manager->CreateNpcDreamLand(3, 4, 1, 900002, std::string("Wisp"));
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(dynamic_cast<NPC*>(npc)->npcInfo->id, 900002);
  EXPECT_EQ(dynamic_cast<NPC*>(npc)->npcInfo->name(), "Wisp");
  // The sleep state is held twice, on the actor and in its ledger, and both must be set at
  // creation.
  EXPECT_TRUE(npc->isSleep());
  EXPECT_TRUE(npc->tallyBook.isSleep());

  // The skill list is optional: an unset list and an empty one both give the default skill.
  EXPECT_EQ(manager->RandomNpcSkill(), TileMapManager::kDefaultNpcSkill);
  manager->npcSkills.emplace();
  EXPECT_EQ(manager->RandomNpcSkill(), TileMapManager::kDefaultNpcSkill);
  manager->npcSkills = std::vector<std::string>{"40010", "40011"};
  // The draw is random, so each result is checked for membership in the list, not for a sequence.
  // The list holds strings; the draw returns them as numbers.
  for (int i = 0; i < 8; ++i) {
    const std::int32_t skill = manager->RandomNpcSkill();
    EXPECT_TRUE(skill == 40010 || skill == 40011) << skill;
  }
}

}  // namespace
}  // namespace varnos::testing
