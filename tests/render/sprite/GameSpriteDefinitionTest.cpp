/*
 * Checks the game's own fields on sprite definitions, from defaults and file loading to the
 * calculations based on them. Atlas rotation affects grid sides and the cells of joined tiles, and
 * the records for attached and replacement sprites have their own lookup, copy and compare rules.
 * The last test covers stopping an animator on a chosen frame.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteAnimator.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/AttachSprite.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/render/sprite/SpriteTestSupport.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

// The rectangle spans 0.4 by 0.8, so a quarter of it is (0.1, 0.2), the cell size q used in
// JoinedTileCells.
engine::SpriteDefinition Definition(int flipped, int h, int v) {
  engine::SpriteDefinition d;
  d.flipped = flipped;
  auto* g = d.dataAs<GameSpriteDefinition>();
  g->horizontal = h;
  g->vertical = v;
  g->uv0 = {0.2f, 0.4f};
  g->uv1 = {0.6f, 1.2f};
  return d;
}

TEST(GameSpriteDefinition, DefinitionsCarryTheGameFieldsWithDefaults) {
  engine::SpriteDefinition d;
  ASSERT_NE(d.dataAs<GameSpriteDefinition>(), nullptr);
  const GameSpriteDefinition& g = GameSpriteDefinition::Of(d);
  EXPECT_TRUE(g.canWalkable);
  EXPECT_TRUE(g.canbreak);
  EXPECT_EQ(g.horizontal, 1);
  EXPECT_FLOAT_EQ(g.intervalTime, 0.5f);
  EXPECT_EQ(g.scale, engine::Vector3(1, 1, 1));
  EXPECT_EQ(g.replaceSpriteCollection(), nullptr);
  EXPECT_EQ(g.animation(), nullptr);
}

TEST(GameSpriteDefinition, GridSidesFollowTheAtlasRotation) {
  struct Case {
    int flipped, h, v, H, V;
  };
  // Only flipped 1 swaps the two sides; 2 leaves them as stored.
  for (const Case& c : {Case{0, 4, 2, 4, 2}, Case{1, 4, 2, 2, 4}, Case{2, 4, 2, 4, 2}}) {
    engine::SpriteDefinition d = Definition(c.flipped, c.h, c.v);
    EXPECT_EQ(GameSpriteDefinition::Horizontal(d), c.H) << c.flipped;
    EXPECT_EQ(GameSpriteDefinition::Vertical(d), c.V) << c.flipped;
  }
}

TEST(GameSpriteDefinition, JoinedTileCells) {
  engine::SpriteDefinition d = Definition(0, 1, 1);
  const engine::Vector2 u0{0.2f, 0.4f}, q{0.1f, 0.2f};
  struct Case {
    int flipped, key;
    engine::Vector2 point;
  };
  // The tile is cut into 4 by 4 cells. When flipped is 0, key / 4 is the column and key % 4 counts
  // rows down from the highest v: key 4 is column 1, row 3. Flipped 2 gives the same layout, so
  // key 6 is column 1, row 1. Flipped 1 turns it, and key 0 lands at column 3, row 0.
  const Case cases[] = {
      {0, 0, {u0.x, u0.y + 3 * q.y}},       {0, 1, {u0.x, u0.y + 2 * q.y}},
      {0, 4, {u0.x + q.x, u0.y + 3 * q.y}}, {0, 15, {u0.x + 3 * q.x, u0.y}},
      {1, 0, {u0.x + 3 * q.x, u0.y}},       {2, 6, {u0.x + q.x, u0.y + q.y}},
  };
  for (const Case& c : cases) {
    d.flipped = c.flipped;
    engine::Vector2 p = GameSpriteDefinition::GetUVPoint(d, c.key);
    EXPECT_NEAR(p.x, c.point.x, 1e-6) << c.flipped << " " << c.key;
    EXPECT_NEAR(p.y, c.point.y, 1e-6) << c.flipped << " " << c.key;
  }
  d.flipped = 0;
  // Each edge is pulled in by 0.001. The cell of key 15 runs from (0.5, 0.4) to (0.6, 0.6), so the
  // corners are (0.501, 0.401) at index 0 and (0.599, 0.599) at index 3.
  auto uvs = GameSpriteDefinition::GetTileMeshUVs(d, 15);
  EXPECT_NEAR(uvs[0].x, u0.x + 3 * q.x + 0.001f, 1e-6);
  EXPECT_NEAR(uvs[0].y, u0.y + 0.001f, 1e-6);
  EXPECT_NEAR(uvs[3].x, u0.x + 4 * q.x - 0.001f, 1e-6);
  EXPECT_NEAR(uvs[3].y, u0.y + q.y - 0.001f, 1e-6);
  EXPECT_NEAR(uvs[1].y, uvs[0].y, 1e-6);
  EXPECT_NEAR(uvs[2].x, uvs[0].x, 1e-6);
}

TEST(GameSpriteDefinition, AttachedSpriteVariants) {
  engine::testing::World w;
  AttachedSprite a;
  EXPECT_EQ(a.GetCurSpriteIndex(0), nullptr);
  EXPECT_EQ(a.GetCurSpriteId(0), -1);
  a.spriteIndexs = {{7, 4, 4}, {9, 8, 4}};
  EXPECT_EQ(a.GetCurSpriteId(0), 7);
  EXPECT_EQ(a.GetCurSpriteId(1), 9);
  EXPECT_EQ(a.GetCurSpriteId(5), 9);  // past the end: the last
  EXPECT_TRUE(w.errors.empty());
  // A negative index is an error and gets logged, whereas an empty list or an index past the end
  // is handled silently.
  EXPECT_EQ(a.GetCurSpriteIndex(-2), nullptr);
  ASSERT_EQ(w.errors.size(), 1u);
  EXPECT_NE(w.errors[0].find("-2  -2  2"), std::string::npos);
}

TEST(GameSpriteDefinition, ReplacementsAndAuthoringRecords) {
  GameSpriteDefinition g;
  g.replaceSprite = {
      {TileBehaviorType::Knock, 3}, {TileBehaviorType::Replace, 4}, {TileBehaviorType::Knock, 5}};
  ASSERT_NE(g.GetReplaceSprite(TileBehaviorType::Knock), nullptr);
  // Knock is listed twice, and the first match wins.
  EXPECT_EQ(g.GetReplaceSprite(TileBehaviorType::Knock)->spriteId, 3);
  g.replaceSprite.resize(1);
  EXPECT_EQ(g.GetReplaceSprite(TileBehaviorType::Replace), nullptr);
  ReplaceSprite r;
  r.CopyFrom(g.replaceSprite[0]);
  EXPECT_TRUE(r.CompareTo(g.replaceSprite[0]));

  AttachSprite src;
  src.spriteId = 12;
  // Copying drops the repeated 3 and keeps the order of first appearance. The show index is copied
  // as it is, so index 2 means 3 in the source but 5 in the copy.
  src.toggleSpriteId = {3, 4, 3, 5};
  src.curShowIndex = 2;
  src.time = 9;
  src.curFrame = 4;
  src.position = {1, 2, 3};
  AttachSprite copy;
  copy.CopyFrom(src);
  EXPECT_EQ(copy.toggleSpriteId, (std::vector<std::int32_t>{3, 4, 5}));
  EXPECT_EQ(copy.GetCurSpriteId(), 5);
  // Playback state is not copied: time and frame start again from 0.
  EXPECT_EQ(copy.time, 0);
  EXPECT_EQ(copy.curFrame, 0);
  EXPECT_FALSE(copy.CompareTo(src));  // the toggle lists differ
  src.toggleSpriteId = copy.toggleSpriteId;
  src.time = 1;  // not compared
  EXPECT_TRUE(copy.CompareTo(src));
  src.depth = 2;
  EXPECT_FALSE(copy.CompareTo(src));
  // A source with no toggle list yields a list holding its own sprite id, so index 0 still finds a
  // sprite.
  AttachSprite none;
  none.spriteId = 6;
  copy.CopyFrom(none);
  EXPECT_EQ(copy.toggleSpriteId, (std::vector<std::int32_t>{6}));
  // An index past the toggle list gives -1 here, unlike AttachedSprite, which falls back to the
  // last entry.
  copy.curShowIndex = 3;
  EXPECT_EQ(copy.GetCurSpriteId(), -1);
}

TEST(GameSpriteDefinition, ReadFromTheCollectionRecord) {
  engine::testing::TempAssets assets;
  engine::testing::World w;
  testing::WriteGridCollection(assets);
  // Props refers to Chest and Grid by name, so those files must be in place for animation() and
  // replaceSpriteCollection() to resolve them.
  assets.Write("Resources/SpriteAnimation/Chest.json",
               R"({"clips": [{"name": "open", "fps": 4, "frames": [{"spriteId": 1}]}]})");
  assets.Write("Resources/SpriteCollection/Props.json",
               R"({"name": "Props", "materials": [{"shader": "Sprite/BlendVertexColor"}],
                   "spriteDefinitions": [)" +
                   testing::SpriteDef("chest", 1, "[0,0],[1,0],[0,1],[1,1]",
                                      R"(, "canWalkable": false, "sceneObjType": "Treasure",
                      "animationName": "Chest", "clipId": 0, "fbxGUIID": "Actor/Chest",
                      "dontcanwalkable": [16384, 1], "replaceSpriteCollectionName": "Grid",
                      "replaceSpriteId": 2, "replaceSprite": [{"tileBehaviorType": "Knock",
                      "spriteId": 1}])") +
                   "]}");
  auto props = engine::SpriteCollectionData::Find("Props");
  ASSERT_NE(props, nullptr);
  // The reference points into the collection, which props keeps alive for the checks below.
  const GameSpriteDefinition& g = GameSpriteDefinition::Of(*props->Definition(0));
  EXPECT_FALSE(g.canWalkable);
  EXPECT_EQ(g.sceneObjType, SceneObjType::Treasure);
  EXPECT_EQ(g.fbxGUIID, "Actor/Chest");
  EXPECT_EQ(g.dontcanwalkable, (std::vector<std::int32_t>{16384, 1}));
  ASSERT_NE(g.animation(), nullptr);
  EXPECT_NE(g.animation()->GetClipByName("open"), nullptr);
  ASSERT_NE(g.replaceSpriteCollection(), nullptr);
  EXPECT_EQ(g.replaceSpriteCollection()->name, "Grid");
  ASSERT_NE(g.GetReplaceSprite(TileBehaviorType::Knock), nullptr);
  EXPECT_TRUE(w.errors.empty());
}

TEST(GameSpriteDefinition, AnimatorStopsOnAFrameOfTheDefaultClip) {
  engine::testing::TempAssets assets;
  engine::testing::World w;
  testing::WriteGridCollection(assets);
  assets.Write("Resources/SpriteAnimation/Door.json", R"({"clips": [
      {"name": "a", "fps": 4, "frames": [{"spriteId": 0}, {"spriteId": 1}]},
      {"name": "b", "fps": 4, "frames": [{"spriteId": 2}, {"spriteId": 3}, {"spriteId": 4}]}]})");
  auto* go = engine::GameObject::Create("door");
  auto* sprite = go->AddComponent<engine::Sprite>();
  sprite->SetSprite(engine::SpriteCollectionData::Find("Grid"), 0);
  auto* animator = go->AddComponent<engine::SpriteAnimator>();
  animator->SetLibrary(engine::SpriteAnimation::Find("Door"));
  animator->SetDefaultClipId(1);
  animator->Play("a");
  // Without a clip name the frame comes from the default clip, b, although a is playing: frame 2
  // of b is sprite 4. CurrentClip goes on naming a, so the frame is shown without a change of
  // clip.
  animator->StopAndResetFrame(2);
  EXPECT_EQ(sprite->spriteId(), 4);
  EXPECT_FALSE(animator->Playing());
  ASSERT_NE(animator->CurrentClip(), nullptr);
  EXPECT_EQ(animator->CurrentClip()->name, "a");
  animator->Play("a");
  // An unknown clip name still stops playback.
  animator->StopAndResetFrame("missing", 0);
  EXPECT_FALSE(animator->Playing());
  EXPECT_EQ(w.errors.size(), 1u);  // the lookup's own log line
  animator->StopAndResetFrame("b", 1);
  EXPECT_EQ(sprite->spriteId(), 3);
}

}  // namespace
}  // namespace varnos
