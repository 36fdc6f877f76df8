#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "data/team/ItemQualityType.h"

namespace varnos {

// One gained resource waiting for its toast.
struct AchieveInfoNode {
  // A count of this value shows the name alone.
  static constexpr std::int32_t kNoCount = std::numeric_limits<std::int32_t>::max();

  AchieveInfoNode() = default;
  AchieveInfoNode(std::string icon_, std::string name_, std::int32_t count_, ItemQualityType qtype_)
      : icon(std::move(icon_)), name(std::move(name_)), count(count_), qtype(qtype_) {}

  std::string icon;  // sprite name, may be empty
  std::string name;
  std::int32_t count = 0;
  ItemQualityType qtype = ItemQualityType::None;
};

}  // namespace varnos
