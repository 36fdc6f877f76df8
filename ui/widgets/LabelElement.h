/*
 * Carries one text with its size, colour and click data; the two shorter constructors delegate to
 * the first, which sets the widget type.
 */
#pragma once

#include <string>

#include "platform/base/Color.h"
#include "ui/widgets/WidgetElement.h"

namespace varnos {

// A text of a rich layout; a font size of 0 takes the layout's default size.
class LabelElement : public WidgetElement {
 public:
  LabelElement(std::string labelText, int size, const engine::Color& textColor,
               std::any elementParameter = {}, ClickCallback click = nullptr)
      : WidgetElement(std::move(elementParameter), std::move(click)),
        fontSize(size),
        text(std::move(labelText)),
        color(textColor) {
    // Assigned in the body because the member belongs to the base class and cannot appear in this
    // initialiser list.
    widgetType = labelElement;
  }
  LabelElement(std::string labelText, int size, std::any elementParameter = {},
               ClickCallback click = nullptr)
      : LabelElement(std::move(labelText), size, engine::Color::white(),
                     std::move(elementParameter), std::move(click)) {}
  // An int as second argument selects the size constructor instead: LabelElement("a", 5) has font
  // size 5 and an empty parameter.
  explicit LabelElement(std::string labelText, std::any elementParameter = {},
                        ClickCallback click = nullptr)
      : LabelElement(std::move(labelText), 0, engine::Color::white(), std::move(elementParameter),
                     std::move(click)) {}

  int fontSize = 0;
  std::string text;
  engine::Color color = engine::Color::white();
};

}  // namespace varnos
