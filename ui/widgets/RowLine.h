#pragma once

#include <vector>

namespace engine {
class Widget;
}

namespace varnos {

// One row of a rich layout while it is filled: widgets left to right, each followed by the
// horizontal gap, as tall as its tallest widget.
class RowLine {
 public:
  RowLine(int regionWidth, int spacingX)
      : mLineSurplus(regionWidth), mRegionWidth(regionWidth), mSpacingX(spacingX) {}

  std::vector<engine::Widget*> lineWidget;
  int lineY = 0;

  int lineHeight() const { return mLineHeight; }
  // Width still free, never below 0.
  int lineSurplus() const { return mLineSurplus; }
  // Includes the gap after the last widget.
  int lineWidth() const { return mRegionWidth - mLineSurplus; }

  void AddWidget(engine::Widget* widget);
  // Stands the row's widgets (top-left pivots) on the common lower edge lineY - lineHeight.
  void ResetHeight(int y);

 private:
  int mLineHeight = 0;
  int mLineSurplus;
  int mRegionWidth;
  int mSpacingX;
};

}  // namespace varnos
