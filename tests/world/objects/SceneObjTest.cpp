/*
 * Tests what the scene object base does for its kinds: occupied cells, movement, facing, release,
 * saved records, effects, lookups and canvases. Each test builds a fresh fixture and adopts a
 * Probe, which places it on the map; most then call CreateByRelevanceID before acting. Results are
 * read from three places: the hooks the Probe wrote down, the calls the fixture recorded and the
 * object's own fields. Creation writes hooks too, so tests of later behaviour clear the list
 * first.
 */
#include "world/objects/SceneObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/curves/Curve.h"
#include "core/events/EventGenerator.h"
#include "platform/objects/Transform.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/SpriteCanvas.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "tests/world/objects/SceneMapFixture.h"
#include "world/objects/TileAssembly.h"

namespace varnos {
namespace {

using testing::SceneMapFixture;

// Counts the hooks the base calls.
class Probe : public TileAssembly {
 public:
  std::vector<std::string> hooks;
  // Records without calling the base, as OnInit does; the facing and creation hooks pass the call
  // on.
  void TileChange(int x, int y, int lastX, int lastY) override {
    hooks.push_back("TileChange " + std::to_string(x) + "," + std::to_string(y) + " from " +
                    std::to_string(lastX) + "," + std::to_string(lastY));
  }
  void MoveDirectionChange(MoveDirection old, MoveDirection now) override {
    hooks.push_back("Facing " + engine::EnumName(old) + " " + engine::EnumName(now));
    SceneObj::MoveDirectionChange(old, now);
  }
  void OnCreateByRelevanceID(std::int32_t id) override {
    // Written before the base call, so that whatever the base sets off stands after it in the
    // list.
    hooks.push_back("Create " + std::to_string(id));
    TileAssembly::OnCreateByRelevanceID(id);
  }
  void OnInit() override { hooks.push_back("Init"); }
};

struct ObjFixture : SceneMapFixture {
  Probe* MakeProbe(int x, int y, int layer, std::int32_t sprite,
                   SceneObjType type = SceneObjType::Wall) {
    auto made = std::make_unique<Probe>();
    // The pool is bypassed, so the type is set by hand, and before Adopt. It need not match the
    // class: the record test passes Portal, and the canvas test expects the default Wall as the
    // object's name.
    made->sceneObjType = type;
    return Adopt(std::move(made), x, y, layer, sprite);
  }
};

// Keeps the order of occupyList, so expected offsets must be listed in that order too.
std::vector<std::pair<int, int>> Offsets(const SceneObj& obj) {
  std::vector<std::pair<int, int>> out;
  for (const XyNode& n : obj.occupyList) out.emplace_back(n.x, n.y);
  return out;
}

TEST(SceneObjCells, OccupiedCellsByLayerWalkabilityAndFlip) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    const char* what;
    int layer;
    std::int32_t sprite;
    Cells offsets;
  };
  // kBlock blocks (0,1) and (1,0). The flip across x turns (dx,dy) into (-dy,-dx), giving (-1,0)
  // and (0,-1). The same sprite takes offsets on layers 1 and 3 but none on 2, and sprite 500 has
  // no definition to take them from.
  const Case cases[] = {
      {"blocking, layer 3", 3, testing::kBlock, {{0, 1}, {1, 0}}},
      {"blocking, layer 1", 1, testing::kBlock, {{0, 1}, {1, 0}}},
      {"flipped across x", 3, testing::kBlock | SceneObj::kFlipX, {{-1, 0}, {0, -1}}},
      {"surface layer", 2, testing::kBlock, {}},
      {"walkable sprite", 3, testing::kOpen, {}},
      {"no definition", 3, 500, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObjFixture f;
    SceneObj* obj = f.MakeProbe(4, 4, c.layer, c.sprite);
    EXPECT_EQ(Offsets(*obj), c.offsets);
    // At (4,4) the plain sprite must hold (4,5) and (5,4), the flipped one (3,4) and (4,3). The
    // object was only placed, never created, so placing alone has to fill the index.
    for (auto [dx, dy] : c.offsets) EXPECT_EQ(f.GetRealSceneObj(c.layer, 4 + dx, 4 + dy), obj);
    // The object's own cell is held in every case, even without offsets or a definition.
    EXPECT_EQ(f.GetRealSceneObj(c.layer, 4, 4), obj);
  }
}

TEST(SceneObjCells, MovingRaisesTheCellChangeOnlyWhenTheCellChanges) {
  ObjFixture f;
  Probe* obj = f.MakeProbe(4, 6, 3, testing::kBlock);
  obj->CreateByRelevanceID(MoveDirection::Backward, 0);
  obj->hooks.clear();
  std::vector<std::string> raised;
  obj->actionCoordinateChange().Add([&](ICanvasSceneObj* o, int x, int y) {
    // The cell is read from the object while the arguments carry the previous one. The expected "5
    // from 4,6" therefore also shows that the object is updated before the event is raised.
    raised.push_back(std::to_string(SceneObj::From(o)->xPos()) + " from " + std::to_string(x) +
                     "," + std::to_string(y));
  });
  std::int32_t start = obj->sceneObjID;

  // A shift this small stays inside cell (4,6), so the position changes but neither key, hook nor
  // event may.
  obj->SetPosition(obj->position() + engine::Vector3(0.1f, 0.05f, 0));
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(obj->hooks.empty());
  EXPECT_EQ(obj->sceneObjID, start);
  // Cleared so that the single map call expected below belongs to the next move alone.
  f.calls.clear();

  obj->SetPosition(f.map->CoordinateToPostion(5, 6));
  EXPECT_EQ(raised, std::vector<std::string>{"5 from 4,6"});
  EXPECT_EQ(obj->hooks, std::vector<std::string>{"TileChange 5,6 from 4,6"});
  EXPECT_EQ(obj->sceneObjID, Korbane::GridMap::GetPoint(3, 5, 6));
  EXPECT_EQ(obj->oldSceneObjID, start);
  EXPECT_EQ(f.calls, std::vector<std::string>{"UpdateRealSceneObj"});
  // The occupancy moved with the blocked offsets, and the canvas with the cell.
  EXPECT_EQ(f.GetRealSceneObj(3, 5, 6), obj);
  // The offset (1,0) seen from (5,6). The old cell (4,6) is in neither the new cell nor its
  // offsets, so it must be empty.
  EXPECT_EQ(f.GetRealSceneObj(3, 6, 6), obj);
  EXPECT_EQ(f.GetRealSceneObj(3, 4, 6), nullptr);
  ASSERT_NE(obj->canvas.get(), nullptr);
  EXPECT_EQ(obj->canvas->xPos(), 5);
  EXPECT_EQ(obj->canvas->yPos(), 6);
}

TEST(SceneObjCells, FacingHookRunsOnlyForAChangeMadeAfterCreation) {
  ObjFixture f;
  Probe* obj = f.MakeProbe(2, 2, 1, testing::kOpen);
  obj->CreateByRelevanceID(MoveDirection::Left, 31);
  EXPECT_EQ(obj->moveDir(), MoveDirection::Left);
  EXPECT_EQ(obj->relevanceID, 31);
  // No "Facing" entry: the direction given at creation is set without the hook.
  EXPECT_EQ(obj->hooks, (std::vector<std::string>{"Create 31", "Init"}));
  obj->hooks.clear();
  int raised = 0;
  obj->actionMoveDirectionChange.Add([&](SceneObj*, MoveDirection, MoveDirection) { ++raised; });
  // Setting the facing it already has must do nothing; the count of 1 below covers both calls.
  obj->SetMoveDir(MoveDirection::Left);
  EXPECT_TRUE(obj->hooks.empty());
  obj->SetMoveDir(MoveDirection::Right);
  EXPECT_EQ(obj->hooks, std::vector<std::string>{"Facing Left Right"});
  EXPECT_EQ(raised, 1);
}

TEST(SceneObjLife, ReleaseIsCompleteAndIdempotent) {
  ObjFixture f;
  Probe* obj = f.MakeProbe(3, 5, 3, testing::kBlock);
  obj->CreateByRelevanceID(MoveDirection::Right, 12);
  ASSERT_NE(obj->canvas.get(), nullptr);
  // Taken now because the release clears obj->canvas. The canvas goes back to its pool instead of
  // being deleted, so the pointer can still be read at the end.
  auto* canvas = static_cast<SpriteCanvas*>(obj->canvas.get());
  int events = 0;
  obj->RegisterEvent(
      GeneratorType::SummonMob,
      EventCallback::Bind(engine::NewDelegateToken(), [&](const EventArgs*) { ++events; }));
  // Leaves a scale curve running when the object is released, which the scale check after the
  // steps depends on.
  obj->CurveScale();
  // From here on the object has a dynamic record, so the nullptr expected after the release means
  // something.
  obj->sceneObjDynamic().set_intparam1(4);
  obj->GetSceneObjData();
  int followed = 0;
  obj->actionCoordinateChange().Add([&](ICanvasSceneObj*, int, int) { ++followed; });
  obj->ShowGunsight();
  ASSERT_NE(obj->indicator(), nullptr);

  // The second round releases an object that is already released and expects the same state, so a
  // repeated Destroy must neither fail nor disturb the kept fields.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    obj->Destroy();
    EXPECT_EQ(obj->canvas.get(), nullptr);
    EXPECT_EQ(obj->indicator(), nullptr);
    EXPECT_EQ(obj->spriteDef(), nullptr);
    EXPECT_TRUE(obj->occupyList.empty());
    EXPECT_EQ(obj->GetSceneObjDynamic(), nullptr);
    // What the release keeps: cell, layer, keys, sprite word, facing and relevance id.
    EXPECT_EQ(obj->xPos(), 3);
    EXPECT_EQ(obj->yPos(), 5);
    EXPECT_EQ(obj->layer(), 3);
    EXPECT_EQ(obj->sceneObjID, Korbane::GridMap::GetPoint(3, 3, 5));
    EXPECT_EQ(obj->spriteId, testing::kBlock);
    EXPECT_EQ(obj->moveDir(), MoveDirection::Right);
    EXPECT_EQ(obj->relevanceID, 12);
  }
  // The canvas went back to its pool, parked and unbound.
  EXPECT_EQ(canvas->sceneObj(), nullptr);
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  // The object's callback was the one registered above; with it gone the event is expected to
  // report false and leave the count at 0.
  EXPECT_FALSE(EventGenerator::FireEvent(GeneratorType::SummonMob, 1));
  EXPECT_EQ(events, 0);
  // 60 frames of 1/60 s make one second. A curve that survived the release would have kept scaling
  // the pooled canvas, which the next user would then receive at the wrong size.
  f.Step(60);
  EXPECT_EQ(canvas->transform()->localScale(), engine::Vector3::one());
  // The release also drops cell-change subscribers, so moving from (3,5) to (9,9) must not reach
  // the one added above.
  obj->SetPosition(f.map->CoordinateToPostion(9, 9));
  EXPECT_EQ(followed, 0);
}

TEST(SceneObjRecords, StaticRecordAndRestoredDynamicRecord) {
  ObjFixture f;
  Probe* obj = f.MakeProbe(6, 7, 3, testing::kOpen | SceneObj::kFlipX, SceneObjType::Portal);
  NFMsg::SceneObjDynamic saved;
  saved.set_nowid(Korbane::GridMap::GetPoint(3, 6, 7));
  saved.set_oldid(Korbane::GridMap::GetPoint(3, 2, 11));
  saved.set_intparam1(5);
  saved.set_intparam2(6);
  saved.set_intparam3(7);
  // Set before creation, the order the fixture uses for saved objects. The old cell is then read
  // from oldid: (3, 2, 11) gives x 2 and y 11.
  obj->SetSceneObjDynamic(&saved);
  obj->CreateByRelevanceID(MoveDirection::Left, 40);
  EXPECT_EQ(obj->oldXpos(), 2);
  EXPECT_EQ(obj->oldYpos(), 11);

  const NFMsg::SceneObjData& data = obj->GetSceneObjData();
  EXPECT_EQ(data.nowid(), Korbane::GridMap::GetPoint(3, 6, 7));
  // The sprite word is saved whole, flip bit included; without the bit a reloaded object would
  // lose its flip.
  EXPECT_EQ(data.spriteid(), testing::kOpen | SceneObj::kFlipX);
  EXPECT_EQ(data.sceneobjtype(), static_cast<int>(SceneObjType::Portal));
  EXPECT_EQ(data.relevanceid(), 40);
  EXPECT_EQ(data.direction(), static_cast<int>(MoveDirection::Left));
  // A kind that keeps no state saves the restored record back unchanged.
  ASSERT_NE(obj->GetSceneObjDynamic(), nullptr);
  // Comparing the serialized form covers every field at once, the two ids and three parameters
  // alike.
  EXPECT_EQ(obj->GetSceneObjDynamic()->SerializeAsString(), saved.SerializeAsString());
  obj->SetSceneObjDynamic(nullptr);
  EXPECT_EQ(obj->GetSceneObjDynamic(), nullptr);
}

TEST(SceneObjEffects, HeightsAttachmentAndMissingEffects) {
  ObjFixture f;
  Probe* obj = f.MakeProbe(4, 4, 3, testing::kBlock);
  obj->CreateByRelevanceID(MoveDirection::Backward, 0);
  ASSERT_NE(obj->trans(), nullptr);

  ParticleCtrl* top = obj->ShowEffect(ActorPlace::top, "TileBreak", true);
  ASSERT_NE(top, nullptr);
  // An attached effect is a child of the object and is placed by local height: 2 for top, 1 for
  // center. An unattached one hangs on the map at the object's world position, so it does not
  // follow the object.
  EXPECT_EQ(top->transform()->parent(), obj->trans());
  EXPECT_EQ(top->transform()->localPosition(), engine::Vector3(0, 2, 0));
  EXPECT_TRUE(top->turnOn());
  EXPECT_EQ(top->layer(), CanvasLayer::Obstacle);
  EXPECT_EQ(top->weight(), CanvasWeight::Weight2);

  ParticleCtrl* feet = obj->ShowEffect(ActorPlace::bottom, "TileBreak", false);
  ASSERT_NE(feet, nullptr);
  EXPECT_EQ(feet->transform()->parent(), f.map->transform());
  EXPECT_EQ(feet->transform()->position(), obj->position());
  ParticleCtrl* centre = obj->ShowEffect(ActorPlace::center, "TileBreak", true);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->transform()->localPosition(), engine::Vector3(0, 1, 0));

  f.world.errors.clear();
  EXPECT_EQ(obj->ShowEffect(ActorPlace::top, "NoSuchEffect", true), nullptr);
}

TEST(SceneObjQueries, FrontObjectByLayerAndHighestOccupant) {
  ObjFixture f;
  Probe* obj = f.MakeProbe(4, 4, 3, testing::kOpen);
  obj->CreateByRelevanceID(MoveDirection::Right, 0);
  SceneObj* floor = f.MakeProbe(5, 4, 1, testing::kOpen);
  SceneObj* wall = f.MakeProbe(5, 4, 3, testing::kOpen);
  f.MakeProbe(4, 5, 3, testing::kOpen);  // in front only when facing Forward
  // Facing Right from (4,4) looks at (5,4). Layer -1 asks for the highest occupant, so the wall on
  // 3 hides the floor on 1 until it is removed; a given layer is searched alone, and 2 is empty.
  EXPECT_EQ(obj->GetFrontSceneObj(-1), wall);
  EXPECT_EQ(obj->GetFrontSceneObj(1), floor);
  EXPECT_EQ(obj->GetFrontSceneObj(2), nullptr);
  ASSERT_TRUE(f.RemoveSceneObjByData(wall, true, false));
  EXPECT_EQ(obj->GetFrontSceneObj(-1), floor);

  // Removal answers false for an unregistered object and without a map.
  EXPECT_FALSE(f.RemoveSceneObjByData(wall, true, false));
  ISceneObjMap::SetCurrent(nullptr);
  EXPECT_FALSE(obj->DestroyOneself());
  EXPECT_EQ(obj->GetFrontSceneObj(-1), nullptr);
  // The map must be back before the last call, since DestroyOneself needs it to remove the object.
  ISceneObjMap::SetCurrent(&f);
  EXPECT_TRUE(obj->DestroyOneself());
  EXPECT_FALSE(f.Registered(obj));
}

TEST(SceneObjCanvas, CanvasOfTheMapSpriteOrALoggedNone) {
  ObjFixture f;
  Probe* obj = f.MakeProbe(3, 4, 3, 500);
  // Drops anything logged while placing, so that the comparison sees only the message from
  // GetCanvas.
  f.world.errors.clear();
  EXPECT_EQ(obj->GetCanvas(f.map), nullptr);
  EXPECT_EQ(f.world.errors, std::vector<std::string>{"spriteId error xpos = 3 ypos = 4"});

  // The flip bit is part of the word but not of the id: the definition found below must be the
  // plain kOpen one.
  obj->spriteId = testing::kOpen | SpriteCanvas::kFlipY;
  CanvasRender* made = obj->GetCanvas(f.map);
  ASSERT_NE(made, nullptr);
  auto* sprite = dynamic_cast<SpriteCanvas*>(made);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Wall");
  EXPECT_EQ(made->sceneObj(), obj);
  EXPECT_EQ(made->transform()->parent(), f.map->transform());
  EXPECT_EQ(obj->spriteDef(), f.map->spriteCollection->Definition(testing::kOpen));
  // GetCanvas makes the canvas; storing it is the caller's.
  EXPECT_EQ(obj->canvas.get(), nullptr);
  // Given back by hand, because obj->canvas was never set and the object's release would not find
  // it.
  PoolCtrl::Revert(made);
}

}  // namespace
}  // namespace varnos
