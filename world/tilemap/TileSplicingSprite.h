#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/objects/Fields.h"
#include "world/tilemap/TileSplicingUV.h"

namespace varnos {

// The corner keys of one joined sprite over a layer: for each map cell, at which of its four
// corners a tile of the sprite stands.
class TileSplicingSprite {
 public:
  std::int32_t spriteId = 0;
  std::vector<TileSplicingUV> splicingUVs;

  // The key of the cell, 0 when it has no entry.
  std::int32_t Key(std::int32_t cellKey) const;
  bool Has(std::int32_t cellKey) const;
  // Adds (a positive bit) or takes away (a negative one) corner bits; an entry falling to 0 or
  // below goes.
  void Add(std::int32_t cellKey, std::int32_t bits);

  void Reflect(engine::Fields& f) { f("spriteId", spriteId)("splicingUVs", splicingUVs); }

 private:
  // Cell key to list position; rebuilt when the list was written from outside.
  const std::unordered_map<std::int32_t, std::size_t>& Index() const;

  mutable std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace varnos
