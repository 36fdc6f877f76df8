/*
 * Sets each widget's x from the width already used as it is added; the vertical placement waits
 * for ResetHeight, because a later, taller widget can still raise the row height.
 */
#include "ui/widgets/RowLine.h"

#include <algorithm>

#include "platform/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace varnos {

void RowLine::AddWidget(engine::Widget* widget) {
  lineWidget.push_back(widget);
  mLineHeight = std::max(mLineHeight, widget->height());
  engine::Transform* t = widget->transform();
  engine::Vector3 p = t->localPosition();
  p.x = static_cast<float>(mRegionWidth - mLineSurplus);
  t->SetLocalPosition(p);
  // With a region of 100 and a gap of 5, a widget 30 wide leaves 65, so the next one starts at x =
  // 35.
  mLineSurplus = std::max(mLineSurplus - widget->width() - mSpacingX, 0);
}

void RowLine::ResetHeight(int y) {
  lineY = y;
  for (engine::Widget* w : lineWidget) {
    engine::Transform* t = w->transform();
    engine::Vector3 p = t->localPosition();
    p.y = static_cast<float>(lineY - mLineHeight + w->height());
    t->SetLocalPosition(p);
  }
}

}  // namespace varnos
