#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnos::Korbane {

// A width x height grid of integer cells addressed [x, y]; reads outside it give nothing.
class CellGrid {
 public:
  CellGrid() = default;
  // A zeroed grid; a negative side counts as 0.
  CellGrid(std::int32_t width, std::int32_t height)
      : width_(width > 0 && height > 0 ? width : 0),
        height_(width > 0 && height > 0 ? height : 0),
        cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  // The cell, or 0 outside the grid.
  std::int32_t At(std::int32_t x, std::int32_t y) const {
    return Contains(x, y) ? cells_[Index(x, y)] : 0;
  }
  // Ignored outside the grid.
  void Set(std::int32_t x, std::int32_t y, std::int32_t value) {
    if (Contains(x, y)) cells_[Index(x, y)] = value;
  }

 private:
  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<std::int32_t> cells_;
};

}  // namespace varnos::Korbane
