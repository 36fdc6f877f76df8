#pragma once

#include <any>
#include <cstdint>
#include <functional>

namespace varnos {

// One piece of content of a rich layout: a text, an atlas sprite or a sprite-sheet animation,
// optionally clickable (the callback receives `parameter`).
class WidgetElement {
 public:
  using ClickCallback = std::function<void(const std::any& parameter)>;

  static constexpr std::int32_t labelElement = 0;
  static constexpr std::int32_t spriteElement = 1;
  static constexpr std::int32_t gifElement = 2;

  WidgetElement(std::any elementParameter, ClickCallback click)
      : parameter(std::move(elementParameter)), onClick(std::move(click)) {}
  virtual ~WidgetElement() = default;

  std::int32_t widgetType = -1;
  std::any parameter;
  // None: the element is not clickable.
  ClickCallback onClick;
};

}  // namespace varnos
