/*
 * Reads grid maps from XML text and from files, then checks the fields, the walk layer and what
 * was logged. A document that cannot be used gives no map and one error, while a layer whose
 * length does not fit the map's size is kept with a warning. The walk layer is queried and changed
 * through CanWalk and SetWalk, which also have to cope with a layer that is absent, empty or too
 * short. Cells outside the map or its layer count as not walkable, and writes to them change
 * nothing.
 */
#include "world/grid/GridMapReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GridMap.h"
#include "platform/base/Base64.h"
#include "platform/base/File.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::Korbane {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

// A grid map written as the map editor writes it.
const char* const kFull = R"(<?xml version="1.0" encoding="utf-8"?>
<Map xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <configID>12</configID>
  <width>3</width>
  <heigth>2</heigth>
  <tileWidth>64</tileWidth>
  <tileHeight>32</tileHeight>
  <startPosition>4</startPosition>
  <terrainName>Cave &amp; Lake</terrainName>
  <furnitureObjs>
    <FurnitureObj>
      <id>7</id>
      <x>1</x>
      <y>-1</y>
      <mapID>12</mapID>
      <objName>Old chest</objName>
      <interactive>true</interactive>
      <furnitureType>Chest</furnitureType>
      <dontwalk>
        <int>3</int>
        <int> -4 </int>
      </dontwalk>
      <furnitureEvents>
        <FurnitureEvent />
        <FurnitureEvent />
      </furnitureEvents>
    </FurnitureObj>
    <FurnitureObj>
      <furnitureType>Barrel</furnitureType>
    </FurnitureObj>
  </furnitureObjs>
  <navMeshLayer>AwIBAAMD</navMeshLayer>
  <somethingNewer>ignored</somethingNewer>
</Map>
)";

TEST(GridMapReaderTest, ReadsEveryField) {
  LogCapture log;
  auto map = GridMapReader::ReadXMLText(kFull, "full");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->configID, 12);
  EXPECT_EQ(map->width, 3);
  EXPECT_EQ(map->heigth, 2);
  EXPECT_EQ(map->tileWidth, 64);
  EXPECT_EQ(map->tileHeight, 32);
  EXPECT_EQ(map->startPosition, 4);
  // The entity in the document arrives decoded.
  EXPECT_EQ(map->terrainName, "Cave & Lake");
  ASSERT_EQ(map->furnitureObjs.size(), 2u);
  const FurnitureObj& chest = map->furnitureObjs[0];
  EXPECT_EQ(chest.id, 7);
  EXPECT_EQ(chest.x, 1);
  EXPECT_EQ(chest.y, -1);
  EXPECT_EQ(chest.mapID, 12);
  EXPECT_EQ(chest.objName, "Old chest");
  EXPECT_TRUE(chest.interactive);
  EXPECT_EQ(chest.furnitureType, FurnitureType::Chest);
  // Blanks around a number are dropped, as with the second item of the list.
  EXPECT_EQ(chest.dontwalk, (std::vector<std::int32_t>{3, -4}));
  EXPECT_EQ(chest.furnitureEvents.size(), 2u);
  FurnitureObj barrel;
  barrel.furnitureType = FurnitureType::Barrel;
  // This element sets nothing but its type, so it must equal a default object with only the type
  // changed.
  EXPECT_EQ(map->furnitureObjs[1], barrel);
  ASSERT_TRUE(map->navMeshLayer);
  // One byte per cell, row by row, so cell (x, y) is at y * width + x: (1, 1) is index 1 * 3 + 1 =
  // 4, which holds 3.
  EXPECT_EQ(*map->navMeshLayer, (std::vector<std::uint8_t>{3, 2, 1, 0, 3, 3}));
  // Six bytes fit the 3 by 2 cells, and the unknown element is skipped without a message.
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);

  // The layer row by row: only WALK_VISIBLE is walkable.
  EXPECT_TRUE(map->CanWalk(0, 0));
  EXPECT_FALSE(map->CanWalk(1, 0));  // walkable, not visible
  EXPECT_FALSE(map->CanWalk(2, 0));
  EXPECT_FALSE(map->CanWalk(0, 1));
  EXPECT_TRUE(map->CanWalk(1, 1));
  EXPECT_TRUE(map->CanWalk(2, 1));
  EXPECT_FALSE(map->CanWalk(3, 0));   // past the row: not the next row's first cell
  EXPECT_FALSE(map->CanWalk(-1, 1));  // not the previous row's last cell
  EXPECT_FALSE(map->CanWalk(0, 2));
}

TEST(GridMapReaderTest, MissingFieldsKeepTheirDefaults) {
  // Blanks around a number and a leading plus sign are accepted.
  auto map = GridMapReader::ReadXMLText("<Map><width> 2 </width><heigth>+2</heigth></Map>", "few");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->width, 2);
  EXPECT_EQ(map->heigth, 2);
  EXPECT_EQ(map->configID, 0);
  EXPECT_EQ(map->terrainName, "");
  EXPECT_TRUE(map->furnitureObjs.empty());
  EXPECT_FALSE(map->navMeshLayer);
  // Without a layer a zeroed one is made on first use.
  EXPECT_FALSE(map->CanWalk(1, 1));
  // The query above created the layer, so asking whether a cell is walkable can change the map.
  ASSERT_TRUE(map->navMeshLayer);
  EXPECT_EQ(map->navMeshLayer->size(), 4u);
  map->SetWalk(1, 1, true);
  EXPECT_TRUE(map->CanWalk(1, 1));
  // Cell (1, 1) of a map two cells wide is index 1 * 2 + 1 = 3.
  EXPECT_EQ((*map->navMeshLayer)[3], GridMap::WALK_VISIBLE);
  map->SetWalk(1, 1, false);
  EXPECT_EQ((*map->navMeshLayer)[3], GridMap::UNWALK_INVISIBLE);
  // Without a check of x this would land on index 2, which belongs to cell (0, 1).
  map->SetWalk(2, 0, true);  // outside: ignored
  EXPECT_EQ(*map->navMeshLayer, (std::vector<std::uint8_t>(4, 0)));

  // An empty layer element is a layer of no cells, not a missing one.
  LogCapture log;
  auto empty = GridMapReader::ReadXMLText(
      "<Map><width>2</width><heigth>1</heigth><navMeshLayer /></Map>", "empty layer");
  ASSERT_TRUE(empty);
  ASSERT_TRUE(empty->navMeshLayer);
  // The write does not grow the empty layer, so the cell stays closed. Reading, writing and asking
  // give one warning between them.
  empty->SetWalk(0, 0, true);
  EXPECT_FALSE(empty->CanWalk(0, 0));
  EXPECT_EQ(log.Count(LogType::Warning), 1);  // 0 bytes for 2 cells
}

// Each document must be refused as a whole, with exactly one error, even where only a single
// nested value is bad.
TEST(GridMapReaderTest, BadDocumentsGiveNothing) {
  struct Case {
    const char* name;
    // A std::string rather than a literal pointer, because one case contains zero bytes and needs
    // its length of 10 given.
    std::string text;
  };
  // The size cases fail for different reasons: 8193 by 1 has few cells and is refused for its
  // width, 8192 by 8192 would be 67108864 cells, and the product of the largest pair does not fit
  // in 32 bits. The number 2147483648 is one more than a 32-bit int holds.
  const Case cases[] = {
      {"empty", ""},
      {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
      {"unclosed", "<Map><width>3</width>"},
      {"mismatched tags", "<Map><width>3</heigth></Map>"},
      {"two roots", "<Map/><Map/>"},
      {"another document", "<TileMap><width>3</width></TileMap>"},
      {"text in a number", "<Map><width>3x</width></Map>"},
      {"empty number", "<Map><width></width></Map>"},
      {"fraction", "<Map><configID>1.5</configID></Map>"},
      {"number too large", "<Map><configID>2147483648</configID></Map>"},
      {"negative width", "<Map><width>-1</width><heigth>4</heigth></Map>"},
      {"negative height", "<Map><width>4</width><heigth>-4</heigth></Map>"},
      {"width past the reach of a tile key", "<Map><width>8193</width><heigth>1</heigth></Map>"},
      {"too many cells", "<Map><width>8192</width><heigth>8192</heigth></Map>"},
      {"huge announced size", "<Map><width>2147483647</width><heigth>2147483647</heigth></Map>"},
      {"bad flag",
       "<Map><furnitureObjs><FurnitureObj><interactive>yes</interactive>"
       "</FurnitureObj></furnitureObjs></Map>"},
      {"unknown furniture type",
       "<Map><furnitureObjs><FurnitureObj><furnitureType>Sofa"
       "</furnitureType></FurnitureObj></furnitureObjs></Map>"},
      {"bad list item",
       "<Map><furnitureObjs><FurnitureObj><dontwalk><int>one</int></dontwalk>"
       "</FurnitureObj></furnitureObjs></Map>"},
      {"bad Base64", "<Map><navMeshLayer>A*B=</navMeshLayer></Map>"},
      {"walk layer over the cap", "<Map><navMeshLayer>" +
                                      engine::Base64::Encode(std::string((1 << 20) + 1, '\3')) +
                                      "</navMeshLayer></Map>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so the errors of earlier cases are not counted.
    LogCapture log;
    EXPECT_FALSE(GridMapReader::ReadXMLText(c.text, c.name));
    EXPECT_EQ(log.Count(LogType::Error), 1);
  }
}

// The layer holds two bytes for four cells. Cell (1, 0) is index 1 and can be read, while (0, 1)
// is index 2 and lies past the end.
TEST(GridMapReaderTest, ALayerOfTheWrongLengthIsKeptAndBoundsChecked) {
  LogCapture log;
  auto map = GridMapReader::ReadXMLText(
      "<Map><width>2</width><heigth>2</heigth><navMeshLayer>AwM=</navMeshLayer></Map>", "short");
  ASSERT_TRUE(map);
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(map->CanWalk(1, 0));
  EXPECT_FALSE(map->CanWalk(0, 1));  // past the end of the bytes
  map->SetWalk(0, 1, true);
  // Writing past the end neither grows the layer nor fails.
  EXPECT_EQ(map->navMeshLayer->size(), 2u);
}

// These sizes never pass through the reader, so the map has to limit them itself when it first
// makes its layer.
TEST(GridMapReaderTest, SizesSetInCodeAreCappedToo) {
  LogCapture log;
  Map map;
  // The product of the two sizes is 2 to the power of 60, far beyond a 32-bit int.
  map.width = 1 << 30;
  map.heigth = 1 << 30;
  EXPECT_FALSE(map.CanWalk(0, 0));
  map.SetWalk(0, 0, true);
  EXPECT_FALSE(map.CanWalk(0, 0));
  ASSERT_TRUE(map.navMeshLayer);
  EXPECT_TRUE(map.navMeshLayer->empty());
  // The first query leaves an empty layer behind, so the later calls find one and do not report
  // the size again.
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

// One capture spans the whole test, so the error counts below are running totals.
TEST(GridMapReaderTest, ReadsFiles) {
  engine::testing::TempFolder folder;
  LogCapture log;
  EXPECT_FALSE(GridMapReader::ReadXML(folder / "missing.xml"));
  EXPECT_EQ(log.Count(LogType::Error), 0);  // a missing file is no error

  ASSERT_TRUE(engine::File::WriteAtomic(folder / "map.xml", kFull));
  auto map = GridMapReader::ReadXML(folder / "map.xml");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->configID, 12);

  ASSERT_TRUE(engine::File::WriteAtomic(folder / "bad.xml", "<Map><width>"));
  EXPECT_FALSE(GridMapReader::ReadXML(folder / "bad.xml"));
  EXPECT_EQ(log.Count(LogType::Error), 1);

  // Refused by its size, before it is read.
  {
    // The inner scope closes the stream, so its text is written out before the file is resized.
    std::ofstream big(folder / "big.xml");
    big << "<Map>";
  }
  // Makes the file one byte larger than the limit without writing that much data.
  std::filesystem::resize_file(folder / "big.xml", GridMapReader::kMaxFileBytes + 1);
  EXPECT_FALSE(GridMapReader::ReadXML(folder / "big.xml"));
  EXPECT_EQ(log.Count(LogType::Error), 2);

  // A folder is not a grid map.
  EXPECT_FALSE(GridMapReader::ReadXML(folder.path()));
  EXPECT_EQ(log.Count(LogType::Error), 3);
}

}  // namespace
}  // namespace varnos::Korbane
