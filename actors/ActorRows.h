#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/team/AbilityInfo.h"

namespace varnos {

class ActorInfo;

// The ability column shared by mob and NPC rows.
class ActorRows {
 public:
  // The abilities of an "id,level;id,level" text, each built at its level for the owner, in
  // text order. A malformed entry is logged (naming the row) and skipped; so is an id without
  // an ability row.
  static std::vector<std::shared_ptr<AbilityInfo>> ParseAbilitys(std::string_view text,
                                                                 std::string_view rowName,
                                                                 std::int32_t rowId,
                                                                 ActorInfo* owner);
};

}  // namespace varnos
