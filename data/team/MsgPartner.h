#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/team/MsgAbility.h"

namespace varnos {

// A partner as the server sends it ("sLoadPartner", "sPartner").
struct MsgPartner {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int32_t level = 1;
  std::int32_t exp = 0;
  std::int32_t awakeCount = 0;
  std::int32_t mp = 0;
  std::int32_t dying = 0;
  std::int32_t formation = 0;
  std::vector<MsgAbility> abilitys;
  // Property-book counts by property row id.
  std::map<std::int32_t, std::int32_t> propBooks;
};

}  // namespace varnos
