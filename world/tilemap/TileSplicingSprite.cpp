/*
 * Keeps a list of corner keys together with a lazily built map from cell key to list position.
 */
#include "world/tilemap/TileSplicingSprite.h"

namespace varnos {

const std::unordered_map<std::int32_t, std::size_t>& TileSplicingSprite::Index() const {
  // Only a difference in size triggers the rebuild, so Add must change both containers together.
  if (index_.size() != splicingUVs.size()) {
    index_.clear();
    for (std::size_t i = 0; i < splicingUVs.size(); ++i) index_[splicingUVs[i].id] = i;
  }
  return index_;
}

std::int32_t TileSplicingSprite::Key(std::int32_t cellKey) const {
  const auto& index = Index();
  auto it = index.find(cellKey);
  return it == index.end() ? 0 : splicingUVs[it->second].uvKey;
}

bool TileSplicingSprite::Has(std::int32_t cellKey) const { return Index().count(cellKey) != 0; }

void TileSplicingSprite::Add(std::int32_t cellKey, std::int32_t bits) {
  // Brings index_ up to date before it is used directly below.
  Index();
  auto it = index_.find(cellKey);
  if (it == index_.end()) {
    if (bits > 0) {
      index_[cellKey] = splicingUVs.size();
      splicingUVs.push_back({cellKey, bits});
    }
    return;
  }
  std::size_t at = it->second;
  // Bits are summed, not or-ed: 1 plus 4 gives 5, and adding -4 gives 1 again.
  splicingUVs[at].uvKey += bits;
  if (splicingUVs[at].uvKey > 0) return;
  index_.erase(it);
  // The last entry fills the gap, so list order is not kept and its index must move too.
  if (at + 1 != splicingUVs.size()) {
    splicingUVs[at] = splicingUVs.back();
    index_[splicingUVs[at].id] = at;
  }
  splicingUVs.pop_back();
}

}  // namespace varnos
