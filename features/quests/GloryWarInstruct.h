#pragma once

#include <cstdint>

#include "features/quests/GloryWarInstructType.h"

namespace varnos {

// One order of the glory war waiting for the player's turn: the monster id of createMob (with
// the number of monsters) or the buff id of createBuff.
struct GloryWarInstruct {
  GloryWarInstructType type = GloryWarInstructType::createMob;
  std::int32_t param = 0;
  std::int32_t count = 0;
};

}  // namespace varnos
