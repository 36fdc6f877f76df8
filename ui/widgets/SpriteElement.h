#pragma once

#include <string>

#include "ui/widgets/WidgetElement.h"

namespace varnos {

// An atlas sprite of a rich layout; a width or height of 0 or less keeps the sprite's own.
class SpriteElement : public WidgetElement {
 public:
  SpriteElement(std::string sprite, int w, int h, std::any elementParameter = {},
                ClickCallback click = nullptr)
      : WidgetElement(std::move(elementParameter), std::move(click)),
        width(w),
        height(h),
        spriteName(std::move(sprite)) {
    widgetType = spriteElement;
  }
  explicit SpriteElement(std::string sprite, std::any elementParameter = {},
                         ClickCallback click = nullptr)
      : SpriteElement(std::move(sprite), 0, 0, std::move(elementParameter), std::move(click)) {}

  int width = 0;
  int height = 0;
  std::string spriteName;
};

}  // namespace varnos
