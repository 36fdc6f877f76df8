#pragma once

#include <cstdint>
#include <string>

#include "data/team/IComonIconInfo.h"
#include "data/team/PropertyName.h"

namespace varnos {

// A reward entry for a team attribute (gold, experience, money).
class PropertyIconInfo final : public IComonIconInfo {
 public:
  PropertyIconInfo(PropertyName name, std::int32_t amount) : pName(name), value(amount) {}

  PropertyName pName;
  std::int32_t value;

  ComonIconInfoType commonType() const override { return ComonIconInfoType::property; }
  std::string icon() const override;
  std::string name() const override;
  // Orange for money, blue otherwise.
  std::int32_t quality() const override;
  std::int32_t count() const override { return value; }
  std::string qualityIcon() const override { return "item" + std::to_string(quality()); }
};

}  // namespace varnos
