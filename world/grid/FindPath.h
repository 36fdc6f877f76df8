#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/MoveDirection.h"
#include "world/grid/XyNode.h"

namespace varnos {

// The breadth-first path search of every move on the map. It looks at the four axis neighbours
// only, in the order preferred facing first, then the other three ascending, and never further
// than 9 cells (Chebyshev) from the start; so among equally short paths the one that sets off
// along the facing wins, and at most 19 x 19 cells are ever queued. Main thread only.
class FindPath {
 public:
  using XyNodeFun = std::function<bool(const XyNode&)>;
  // The cells from the start to the target, both included.
  using Path = std::vector<XyNode>;

  struct PathNode {
    XyNode xy;
    // Index in the search list of the node this one was reached from; -1 for the start.
    std::int32_t preFix = -1;
  };

  // Steps by MoveDirection for 0 to 3, then the four diagonals.
  static constexpr std::array<std::int32_t, 8> dX{0, 1, 0, -1, -1, -1, 1, 1};
  static constexpr std::array<std::int32_t, 8> dY{1, 0, -1, 0, -1, 1, -1, 1};
  static constexpr int dirCount = 4;
  // The Chebyshev distance from the start beyond which no cell is looked at.
  static constexpr int kRange = 9;

  // Searches with the single shared finder. An empty path when the start passes the target
  // test (the start is never given to the walk test); nothing when no target is reachable. A
  // walk test that is empty lets every cell through; an empty target test finds nothing.
  static std::optional<Path> Find(std::int32_t sx, std::int32_t sy, MoveDirection dir,
                                  XyNodeFun funIsTarget, XyNodeFun funCanWalk);
  // The same, the target being the cell (ex, ey).
  static std::optional<Path> Find(std::int32_t sx, std::int32_t sy, MoveDirection dir,
                                  std::int32_t ex, std::int32_t ey, XyNodeFun funCanWalk);

  void SetInfo(XyNodeFun funIsTarget, XyNodeFun funCanWalk);
  // The search with the tests set by SetInfo. A search started from inside one of this
  // finder's own tests is refused (logged, nothing).
  std::optional<Path> Find(std::int32_t sx, std::int32_t sy, MoveDirection dir);

  // The direction order of the last search.
  const std::array<int, 4>& findDir() const { return findDir_; }

 private:
  static constexpr int kSide = 2 * kRange + 1;

  static FindPath& Instance();

  std::vector<PathNode> mListPath;
  // The cells already queued, by their place in the block around the start: the same answers
  // as a set of hashVal (no two cells of the block share one) without hashing.
  std::bitset<kSide * kSide> mQueued;
  XyNodeFun mFunTarget;
  XyNodeFun mFunCanWalk;
  std::array<int, 4> findDir_{0, 1, 2, 3};
  bool mSearching = false;
};

}  // namespace varnos
