#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Widget.h"

namespace engine {

ENGINE_ENUM(GridArrangement, std::uint8_t, Horizontal = 0, Vertical = 1)
ENGINE_ENUM(GridSorting, std::uint8_t, None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3,
            Custom = 4)

// Lays its children out in cells of cellWidth by cellHeight: along rows (Horizontal) or columns
// (Vertical), starting a new line after `maxPerLine` cells (0: one line), in child order or
// sorted, the whole block placed around the pivot. Inactive children are skipped when
// `hideInactive`. It lays out at start and whenever asked (Reposition, or repositionNow).
class WidgetGrid : public Component {
  ENGINE_COMPONENT(WidgetGrid, Component)
 public:
  GridArrangement arrangement = GridArrangement::Horizontal;
  GridSorting sorting = GridSorting::None;
  WidgetPivot pivot = WidgetPivot::TopLeft;
  std::int32_t maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  bool hideInactive = false;
  bool repositionNow = false;
  std::function<bool(Transform*, Transform*)> onCustomSort;  // "a before b"
  std::function<void()> onReposition;

  // The children taking part, in layout order.
  std::vector<Transform*> GetChildList() const;
  void Reposition();
  void Reflect(Fields& f) override;
  void ReflectMethods(Methods& m) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace engine
