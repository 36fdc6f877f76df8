#pragma once

namespace varnos {

// What the bomb node needs of a bomb on the map: its blast, when the node plays. The bomb kind
// implements it.
class IBombExplod {
 public:
  virtual void BombExplod() = 0;

 protected:
  ~IBombExplod() = default;
};

}  // namespace varnos
