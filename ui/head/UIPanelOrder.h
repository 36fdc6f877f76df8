#pragma once

#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/ui/WidgetPanel.h"

namespace varnos {

// One panel of a head-top element and its sorting order in the template.
struct UIPanelOrder {
  std::int32_t sortingOrder = 0;
  engine::Ref<engine::WidgetPanel> panel;
};

}  // namespace varnos
