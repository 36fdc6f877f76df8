#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Fields.h"

namespace varnos {

// The editor's partner cells; nothing at run time reads them.
struct PartnerArea {
  std::vector<std::int32_t> areas;

  void Reflect(engine::Fields& f) { f("areas", areas); }
};

}  // namespace varnos
