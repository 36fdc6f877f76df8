/*
 * Builds the request to level up a recipe: the constructor fixes the tag and configid, and
 * Serialize writes that id as the only field.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Levels a recipe up.
class CombinLevelReq : public CSNetMsgBaseReq {
 public:
  explicit CombinLevelReq(std::int32_t _configid) : configid(_configid) { SetTag("cCombinLevel"); }

  std::int32_t configid = 0;

  std::string Serialize() const override { return SerializeFields(configid); }
};

}  // namespace varnos::Message
