/*
 * Covers a wall's life from its rows and save record through strikes, dissolving and death to its
 * reuse. The fixture's crate carries every special value, the bare rock has a row without a
 * property id, and kOpen has no resource row, so a test chooses its case by sprite. MakeWall goes
 * through Create, and world calls are recorded in f.calls, which tests clear after their set-up so
 * that only the wall's own actions remain. Walls are pooled: a destroyed wall comes back as the
 * next one, so release has to reset its state.
 */
#include "world/kinds/Wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/AddBuffNode.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/ItemRows.h"
#include "platform/physics/BoxCollider.h"
#include "tests/world/kinds/KindsFixture.h"

namespace varnos {
namespace {

using testing::KindsFixture;

constexpr std::int32_t kWallProperty = 990001;
constexpr std::int32_t kMeleeBuff = 1;
constexpr std::int32_t kWater = testing::kBuffObject;  // a floor sprite whose row spreads

// Walls of three rows: a crate that cracks (hit points 30, three strikes, surface sprite 7),
// gives way to floor type 5 and buffs its melee attackers; a rock whose row names no property
// row; and the spreading water's row.
struct WallFixture : KindsFixture {
  WallFixture() {
    PropertyData property;
    property.id = kWallProperty;
    property.MaxHp = 30;
    property.PhysicalDefense = 4;
    rows->Load<PropertyTable>({property});
    ResourcesData crate = Resource(testing::kCrate);
    crate.propertyId = kWallProperty;
    crate.wallType = Wall::kCrackingWall;
    crate.cutCount = 3;
    crate.cutResources = testing::kOpen;
    crate.buffID = kMeleeBuff;
    // Pairs of floor type and resource id. For floor type 5 the entry is 120, which stands for
    // sprite 119, as resource ids are one above the sprite numbers.
    crate.dissolveResources = "2,40;5,120";
    ResourcesData rock = Resource(testing::kBareRock);
    ResourcesData water = Resource(kWater);
    // Matches the 5 in the crate's list, so the crate gives way to this floor.
    water.floorType = 5;
    rows->Load<ResourcesTable>({crate, rock, water});
  }
  Wall* MakeWall(int x, int y, std::int32_t sprite = testing::kCrate,
                 const NFMsg::SceneObjDynamic* saved = nullptr) {
    return static_cast<Wall*>(
        Create(SceneObjType::Wall, x, y, 3, sprite, MoveDirection::Backward, 0, saved));
  }
  // The two model rows differ in how they attack: strikes from 101 count as melee, strikes from
  // 103 do not.
  Actor* Melee(int x, int y) { return AddModelActor(x, y, 101); }
  Actor* Ranged(int x, int y) { return AddModelActor(x, y, 103); }
};

// A property id of 0 is logged as an error, while a sprite without any resource row stays silent;
// both leave the wall with 0 hit points.
TEST(WallTest, HitPointsAndPropertiesFromItsRows) {
  struct Case {
    const char* what;
    std::int32_t sprite;
    std::int32_t hp;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"property row", testing::kCrate, 30, {}},
      {"property id 0", testing::kBareRock, 0, {"rdata id = 18 propertyId = 0"}},
      {"no resource row", testing::kOpen, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WallFixture f;
    // Drops whatever the set-up logged, so that the comparison sees only this wall's messages.
    f.world.errors.clear();
    Wall* wall = f.MakeWall(4, 6, c.sprite);
    EXPECT_EQ(wall->hp(), c.hp);
    EXPECT_EQ(wall->maxHp(), c.hp);
    EXPECT_EQ(wall->tallyBook.curHp(), c.hp);
    EXPECT_EQ(wall->GetPartProperty(PropertyType::MaxHp, PropertyPart::additional), 0);
    EXPECT_EQ(f.world.errors, c.errors);
  }
  WallFixture f;
  Wall* wall = f.MakeWall(4, 6);
  EXPECT_EQ(wall->GetPartProperty(PropertyType::PhysicalDefense, PropertyPart::basics), 4);
  EXPECT_EQ(wall->GetPartProperty(PropertyType::PhysicalDefense, PropertyPart::all), 4);
}

TEST(WallTest, SaveRecordFieldForFieldAndARestoreClampedToTheMaximum) {
  WallFixture f;
  NFMsg::SceneObjDynamic saved;
  saved.set_nowid(Korbane::GridMap::GetPoint(3, 4, 6));
  // The old id names another cell than the new one, so a record that wrote the same id twice would
  // be noticed.
  saved.set_oldid(Korbane::GridMap::GetPoint(3, 2, 9));
  saved.set_intparam1(99);
  saved.set_intparam2(1);
  saved.set_intparam3(7);
  Wall* wall = f.MakeWall(4, 6, testing::kCrate, &saved);
  // The saved 99 is above the row's maximum of 30 and is cut down to it.
  EXPECT_EQ(wall->hp(), 30);
  EXPECT_TRUE(wall->mbHasCut);
  wall->tallyBook.set_curHp(12);
  const NFMsg::SceneObjDynamic* out = wall->GetSceneObjDynamic();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->nowid(), wall->sceneObjID);
  EXPECT_EQ(out->oldid(), Korbane::GridMap::GetPoint(3, 2, 9));
  // The first parameter follows the current hit points, the second is the cracked flag, and the
  // third returns the 7 it was restored with.
  EXPECT_EQ(out->intparam1(), 12);
  EXPECT_EQ(out->intparam2(), 1);
  EXPECT_EQ(out->intparam3(), 7);

  // Without a record: full and whole.
  Wall* fresh = f.MakeWall(6, 8);
  EXPECT_EQ(fresh->hp(), 30);
  EXPECT_FALSE(fresh->mbHasCut);
  EXPECT_EQ(fresh->GetSceneObjDynamic()->intparam2(), 0);
}

TEST(WallTest, StrikesWobbleAndTheThirdMeleeStrikeCracksOntoFreeFloors) {
  WallFixture f;
  Wall* wall = f.MakeWall(5, 7);
  // Forward (5, 8): a floor alone, cracked onto. Right (6, 7): a floor with a surface piece.
  // Backward (5, 6): a floor under a wall. Left (4, 7): no floor.
  for (auto [x, y] : {std::pair{5, 8}, {6, 7}, {5, 6}})
    f.Create(SceneObjType::Floor, x, y, 1, testing::kOpen);
  f.Create(SceneObjType::Surface, 6, 7, 2, testing::kOpen);
  f.MakeWall(5, 6, testing::kBareRock);
  Actor* melee = f.Melee(8, 8);
  Actor* ranged = f.Ranged(9, 9);
  // The floors, the surface piece and the second wall have been recorded as well; clearing them
  // lets the test compare the exact list of calls.
  f.calls.clear();

  wall->OnHurt(ranged);
  // A ranged strike does not count towards the crack, so three melee strikes are still needed.
  EXPECT_EQ(wall->mCountCount, 0);
  wall->OnHurt(melee);
  wall->OnHurt(melee);
  EXPECT_FALSE(wall->mbHasCut);
  EXPECT_TRUE(f.calls.empty());
  wall->OnHurt(melee);
  EXPECT_TRUE(wall->mbHasCut);
  // The numbers are x, y, layer and sprite. Only (5, 8) gets a piece: the other neighbours have a
  // surface piece, a wall, or no floor at all.
  EXPECT_EQ(f.calls, std::vector<std::string>{"CreateSceneObj Surface 5 8 2 7"});
  wall->OnHurt(melee);
  // Strikes go on being counted after the crack, but the flag keeps the wall from cracking a
  // second time.
  EXPECT_EQ(wall->mCountCount, 4);
  EXPECT_EQ(f.calls.size(), 1u);
  EXPECT_EQ(wall->GetSceneObjDynamic()->intparam2(), 1);
  // The wobble turns the canvas about z only.
  f.Step(5);
  engine::Quaternion r = wall->canvas->transform()->localRotation();
  EXPECT_NE(r.z, 0);
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 0);
}

TEST(WallTest, OnlyMeleeAttackersTakeTheWallsBuff) {
  WallFixture f;
  Wall* wall = f.MakeWall(5, 7);
  Actor* melee = f.Melee(8, 8);
  PerformNodePtr node = wall->PerformStartHurt(melee);
  auto* add = dynamic_cast<AddBuffNode*>(node.get());
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->actor(), melee);
  EXPECT_EQ(add->buffId(), kMeleeBuff);
  // The buff is already on the attacker when the node is returned, before anything performs it.
  EXPECT_EQ(melee->tallyBook.GetBuffOverlay(kMeleeBuff), 1);
  // Null is the answer for a ranged attacker, for no attacker, and for a wall whose row names no
  // buff.
  EXPECT_EQ(wall->PerformStartHurt(f.Ranged(9, 9)), nullptr);
  EXPECT_EQ(wall->PerformStartHurt(nullptr), nullptr);
  EXPECT_EQ(f.MakeWall(2, 9, testing::kBareRock)->PerformStartHurt(melee), nullptr);
}

TEST(WallTest, GivesWayToTheFloorTypeItListsAndBecomesItsResource) {
  WallFixture f;
  Wall* wall = f.MakeWall(5, 7);
  SceneObj* water = f.Create(SceneObjType::Water, 5, 8, 1, kWater);
  SceneObj* plain = f.Create(SceneObjType::Floor, 4, 7, 1, testing::kOpen);
  f.calls.clear();
  wall->OnDissolve(plain);  // no resource row: no floor type
  EXPECT_TRUE(f.calls.empty());
  wall->OnDissolve(water);
  // The order matters: the old wall leaves the cell before its replacement is created on the same
  // layer and cell.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"OnRemoveByLiveSkill", "DestroySceneObj Wall",
                                               "CreateSceneObj Wall 5 7 3 119"}));
  EXPECT_EQ(f.GetRealSceneObj(3, 5, 7)->spriteId, 119);
}

// Leaves the wall with two strikes and changed fields, then releases it and takes it again.
TEST(WallTest, AReusedWallStartsItsLifeClean) {
  WallFixture f;
  Wall* wall = f.MakeWall(5, 7);
  Actor* melee = f.Melee(8, 8);
  wall->OnHurt(melee);
  wall->OnHurt(melee);
  wall->mbViable = true;
  wall->serverId = 77;
  f.DestroySceneObj(wall);
  Wall* again = f.MakeWall(2, 9);
  // Without the same object coming back, the checks below would prove nothing about the reset.
  ASSERT_EQ(again, wall);
  EXPECT_EQ(again->mCountCount, 0);
  EXPECT_FALSE(again->mbViable);
  EXPECT_FALSE(again->mbHasCut);
  EXPECT_EQ(again->serverId, 0);
  // Two more strikes do not crack it: the count started again.
  again->OnHurt(melee);
  again->OnHurt(melee);
  EXPECT_FALSE(again->mbHasCut);
}

TEST(WallTest, AWallPlacedByAnItemReadsItsRows) {
  WallFixture f;
  // A reused wall of another row first, so that its old values would show.
  f.DestroySceneObj(f.MakeWall(2, 9, testing::kBareRock));
  // Place alone does not read the rows; hit points and canvas are checked only after CreateByItem.
  auto* wall = static_cast<Wall*>(f.Place(SceneObjType::Wall, 5, 7, 3, testing::kCrate));
  auto item = std::make_shared<BagItemData>();
  item->id = 3301;
  wall->CreateByItem(f.Melee(8, 8), item);
  EXPECT_EQ(wall->mItemData, item);
  EXPECT_EQ(wall->hp(), 30);
  EXPECT_EQ(wall->maxHp(), 30);
  ASSERT_NE(wall->canvas.get(), nullptr);
}

TEST(WallTest, DeathReportsTheResourceAndOnlyWhenTheWallWasOnTheMap) {
  WallFixture f;
  testing::LoopbackGameServer server;
  ASSERT_TRUE(f.Connect(server));
  Wall* wall = f.MakeWall(5, 7);
  // The id is read before the death, because the wall is released by it and the report must still
  // carry the old value.
  std::int32_t key = wall->sceneObjID;
  wall->OnDeath();
  EXPECT_EQ(f.sound.played, std::vector<std::string>{"wallcrash13"});
  EXPECT_FALSE(f.Registered(wall));
  ASSERT_TRUE(server.WaitForMessages(1));
  EXPECT_EQ(server.messages()[0].tag, "cResourcesKill");
  // The report holds the resource id, one above the sprite number, followed by the wall's scene
  // id.
  EXPECT_EQ(server.messages()[0].fields,
            (std::vector<std::string>{std::to_string(testing::kCrate + 1), std::to_string(key)}));
  // Already gone: no sound, no report.
  wall->OnDeath();
  EXPECT_EQ(f.sound.played.size(), 1u);
  EXPECT_EQ(server.messages().size(), 1u);
}

// The trigger callbacks are called directly with the hero's collider. Each change is followed by
// 20 steps, since the alpha moves over time while mbViable switches at once.
TEST(WallTest, FadesWhileTheHeroStandsBehindIt) {
  WallFixture f;
  Wall* wall = f.MakeWall(5, 7);
  Player* hero = f.AddHero(6, 8);
  ASSERT_NE(wall->mSpriteCanvas.get(), nullptr);
  auto* body = hero->canvas->gameObject()->AddComponent<engine::BoxCollider>();
  auto alpha = [&] { return wall->mSpriteCanvas->color().a; };
  // Behind: a higher row than the wall's.
  ASSERT_GT(wall->canvas->SortRule(*hero->canvas), 0);
  wall->OnTriggerEnter(body);
  f.Step(20);
  EXPECT_TRUE(wall->mbViable);
  EXPECT_NEAR(alpha(), Wall::kBehindAlpha, 1e-3f);
  wall->OnTriggerStay(body);
  f.Step(20);
  EXPECT_NEAR(alpha(), Wall::kBehindAlpha, 1e-3f);
  // In front, still inside the volume: back to opaque.
  hero->canvas->SetObstacleLayer(4, 6, CanvasWeight::Weight1);
  wall->OnTriggerStay(body);
  f.Step(20);
  EXPECT_FALSE(wall->mbViable);
  EXPECT_NEAR(alpha(), 1, 1e-3f);
  // Other colliders are ignored; leaving always restores.
  auto* other = engine::GameObject::Create("other")->AddComponent<engine::BoxCollider>();
  hero->canvas->SetObstacleLayer(6, 8, CanvasWeight::Weight1);
  wall->OnTriggerEnter(other);
  EXPECT_FALSE(wall->mbViable);
  wall->OnTriggerEnter(body);
  // The hero is still placed behind the wall here, so the restored alpha comes from the exit
  // itself and not from the sort order.
  wall->OnTriggerExit(body);
  f.Step(20);
  EXPECT_FALSE(wall->mbViable);
  EXPECT_NEAR(alpha(), 1, 1e-3f);
}

}  // namespace
}  // namespace varnos
