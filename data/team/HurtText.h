#pragma once

namespace varnos {

// The kinds of a floating combat number that the shared rules choose.
struct HurtText {
  enum class TextColorType {
    phy = 0,
    fir = 1,
    thu = 2,
    poi = 3,
    ice = 4,
    miss = 5,
    bao = 6,
    hui = 7
  };
  enum class MoveType { Left = -1, Middle = 0, Right = 1 };
};

}  // namespace varnos
