/*
 * Names the team-wide buffs whose value TeamManager::GetTeamBuffValue can return.
 */
#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

ENGINE_ENUM(TeamBuffType, int, durable = 0)

}  // namespace varnos
