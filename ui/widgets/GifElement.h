#pragma once

#include <string>

#include "platform/render/WrapMode.h"
#include "ui/widgets/WidgetElement.h"

namespace varnos {

// A sprite-sheet animation of a rich layout (never clickable); a width or height of 0 or less
// keeps the size of one frame.
class GifElement : public WidgetElement {
 public:
  GifElement(std::string sprite, int w, int h, int columns, int rows, engine::WrapMode mode,
             float frameTime)
      : WidgetElement({}, nullptr),
        width(w),
        height(h),
        horCount(columns),
        verCount(rows),
        spriteName(std::move(sprite)),
        time(frameTime),
        wrapMode(mode) {
    widgetType = gifElement;
  }

  int width = 0;
  int height = 0;
  int horCount = 1;
  int verCount = 1;
  std::string spriteName;
  float time = 1;
  engine::WrapMode wrapMode = engine::WrapMode::Loop;
};

}  // namespace varnos
