#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataTable.h"

namespace varnos::localserver {

// An NPC the game server places on a map itself (the client reads no such table): the map's
// scene, the cell, the NPC row and its level.
class ServerNpcData {
 public:
  std::int32_t id = 0;
  std::string scene;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t npcID = 0;
  std::int32_t level = 0;

  void Init() {}
  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(ServerNpcTable, ServerNpcData, id)

}  // namespace varnos::localserver
