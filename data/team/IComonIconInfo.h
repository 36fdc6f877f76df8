#pragma once

#include <cstdint>
#include <string>

#include "data/team/ComonIconInfoType.h"

namespace varnos {

// An entry of an item or reward cell: what the cell draws.
class IComonIconInfo {
 public:
  virtual ~IComonIconInfo() = default;
  virtual ComonIconInfoType commonType() const = 0;
  virtual std::string icon() const = 0;
  virtual std::string name() const = 0;
  virtual std::int32_t quality() const = 0;
  virtual std::int32_t count() const = 0;
  virtual std::string qualityIcon() const = 0;
};

}  // namespace varnos
