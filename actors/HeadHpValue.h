#pragma once

#include <cstdint>
#include <string>

#include "data/team/HurtText.h"

namespace varnos {

// One queued floating text of a target.
struct HeadHpValue {
  std::string value;
  HurtText::TextColorType color = HurtText::TextColorType::phy;
  HurtText::MoveType moveType = HurtText::MoveType::Middle;
  std::int32_t size = 14;
};

}  // namespace varnos
