/*
 * Places floor objects on the fixture's map and checks the colour they give to the tile of their
 * cell, along with the actor they hold and their registration. Each object is adopted at a cell
 * and then set up by CreateByRelevanceID, and its tint is read back from the map's layers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/world/kinds/KindsFixture.h"
#include "world/kinds/BuffFloor.h"
#include "world/kinds/Hunting.h"
#include "world/kinds/PoisonFloor.h"

namespace varnos {
namespace {

using testing::KindsFixture;

// The tint a layer's tile of a cell was given, or nullptr.
const engine::Color* Tint(SpriteTileMap& map, int xPos, int yPos, int layer) {
  int x = 0, y = 0;
  Utils::CoordinationToTileXY(xPos, yPos, x, y);
  int offset = 0;
  // The result points into the chunk's own data, so it shows the present colour. It is null if the
  // cell has no chunk or its tile has no runtime data yet.
  TileMapChunk* chunk = map.layers[static_cast<std::size_t>(layer)].ChunkAt(x, y, offset);
  VerticesRunTimeData* r = chunk ? chunk->FindRuntime(offset) : nullptr;
  return r ? &r->color : nullptr;
}

TEST(FloorMarksTest, ABuffFloorLightsWhileAnActorStandsOnIt) {
  KindsFixture f;
  Actor* mob = f.AddModelActor(4, 6, 101);
  BuffFloor* floor = f.Adopt(std::make_unique<BuffFloor>(), 4, 6, 1, testing::kOpen);
  floor->CreateByRelevanceID(MoveDirection::Backward, 0);
  // The actor already stands on the cell, but creation alone sets no tint.
  EXPECT_EQ(Tint(*f.map, 4, 6, 2), nullptr);
  f.Step();  // one frame later
  ASSERT_NE(Tint(*f.map, 4, 6, 2), nullptr);
  EXPECT_EQ(*Tint(*f.map, 4, 6, 2), engine::Color::white());
  EXPECT_EQ(floor->mBuffActor.get(), mob);
  // The actor walks off: the tint goes dark and the floor forgets it.
  mob->SetPosition(f.map->CoordinateToPostion(5, 7));
  // The floor is told the cell that was left, after the actor has moved.
  floor->PlayerCoordinateChange(mob, 4, 6);
  EXPECT_EQ(*Tint(*f.map, 4, 6, 2), engine::Color(0.2f, 0.2f, 0.2f, 1));
  EXPECT_EQ(floor->mBuffActor.get(), nullptr);
  // Without a knock replacement a knock does nothing.
  EXPECT_FALSE(floor->Knock());
  EXPECT_EQ(floor->WellLidType(), SceneObjType::None);
  EXPECT_TRUE(f.Registered(floor));
}

TEST(FloorMarksTest, PoisonAndHuntingMarksLightTheirTiles) {
  KindsFixture f;
  PoisonFloor* poison = f.Adopt(std::make_unique<PoisonFloor>(), 3, 5, 1, testing::kOpen);
  poison->CreateByRelevanceID(MoveDirection::Backward, 0);
  // Unlike the buff floor, this one has its tint without a frame in between.
  ASSERT_NE(Tint(*f.map, 3, 5, 2), nullptr);
  EXPECT_EQ(*Tint(*f.map, 3, 5, 2), engine::Color::white());
  poison->Disappear();
  EXPECT_FALSE(f.Registered(poison));
  EXPECT_EQ(f.Tile(*poison), -1);

  Hunting* mark = f.Adopt(std::make_unique<Hunting>(), 6, 8, 1, testing::kOpen);
  mark->CreateByRelevanceID(MoveDirection::Backward, 0);
  // The hunting mark is looked up on layer 1, the floors on layer 2.
  ASSERT_NE(Tint(*f.map, 6, 8, 1), nullptr);
  EXPECT_TRUE(mark->IsProbability());
}

}  // namespace
}  // namespace varnos
