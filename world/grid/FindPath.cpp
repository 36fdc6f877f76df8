/*
 * Runs one breadth-first search at a time over a list that serves as both queue and result. The
 * static calls hand their tests to the shared finder, run the member search and then drop the
 * tests. The search appends each accepted cell with the index of the cell it came from, and at the
 * target it walks those indexes back to build the path. The list, the bitset and the busy flag
 * belong to the finder, so searches cannot be nested.
 */
#include "world/grid/FindPath.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/base/Log.h"

namespace varnos {

FindPath& FindPath::Instance() {
  static FindPath finder;
  return finder;
}

std::optional<FindPath::Path> FindPath::Find(std::int32_t sx, std::int32_t sy, MoveDirection dir,
                                             XyNodeFun funIsTarget, XyNodeFun funCanWalk) {
  FindPath& finder = Instance();
  // Checked before SetInfo as well as in the member search: a nested call that got as far as
  // SetInfo would replace the tests the outer search is still calling.
  if (finder.mSearching) {
    engine::Log::Error("FindPath: a search was started from inside a search's test");
    return std::nullopt;
  }
  finder.SetInfo(std::move(funIsTarget), std::move(funCanWalk));
  std::optional<Path> path = finder.Find(sx, sy, dir);
  // Whatever the tests hold is not kept alive by the shared finder.
  finder.SetInfo(nullptr, nullptr);
  return path;
}

std::optional<FindPath::Path> FindPath::Find(std::int32_t sx, std::int32_t sy, MoveDirection dir,
                                             std::int32_t ex, std::int32_t ey,
                                             XyNodeFun funCanWalk) {
  return Find(
      sx, sy, dir, [ex, ey](const XyNode& n) { return n.x == ex && n.y == ey; },
      std::move(funCanWalk));
}

void FindPath::SetInfo(XyNodeFun funIsTarget, XyNodeFun funCanWalk) {
  mFunTarget = std::move(funIsTarget);
  mFunCanWalk = std::move(funCanWalk);
}

std::optional<FindPath::Path> FindPath::Find(std::int32_t sx, std::int32_t sy, MoveDirection dir) {
  if (mSearching) {
    engine::Log::Error("FindPath: a search was started from inside a search's test");
    return std::nullopt;
  }
  // Lowers the flag on every way out, an exception thrown by a test included; a flag left up would
  // refuse all later searches.
  struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
  } busy(mSearching);

  // The preferred facing first, the other three ascending.
  const int first = static_cast<int>(dir);
  findDir_ = {0, 1, 2, 3};
  if (first >= 0 && first < dirCount) {
    // Moves one entry to the front and keeps the rest in order: facing 2 gives 2, 0, 1, 3.
    std::rotate(findDir_.begin(), findDir_.begin() + first, findDir_.begin() + first + 1);
  }
  // Kept by value: a test may not change the order under this search.
  const std::array<int, 4> order = findDir_;

  mListPath.clear();
  mQueued.reset();
  if (!mFunTarget) return std::nullopt;

  const XyNode start{sx, sy};
  if (mFunTarget(start)) return Path{};

  // Offsets run from -9 to 9, so the start gets 9 * 19 + 9 = 180 and the far corner 360, the last
  // bit.
  const auto slot = [](std::int64_t ox, std::int64_t oy) {
    return static_cast<std::size_t>((ox + kRange) * kSide + (oy + kRange));
  };
  mListPath.push_back({start, -1});
  mQueued.set(slot(0, 0));

  // 0 can mean "not found" because index 0 is the start, which was tested above.
  std::size_t found = 0;
  for (std::size_t i = 0; found == 0 && i < mListPath.size(); ++i) {
    // A copy, since push_back below may move the list's storage.
    const XyNode cell = mListPath[i].xy;
    for (int d : order) {
      const std::int64_t nx = std::int64_t{cell.x} + dX[static_cast<std::size_t>(d)];
      const std::int64_t ny = std::int64_t{cell.y} + dY[static_cast<std::size_t>(d)];
      const std::int64_t ox = nx - sx;
      const std::int64_t oy = ny - sy;
      // The bound is measured from the start, not from the node.
      if (std::max(std::llabs(ox), std::llabs(oy)) > kRange) continue;
      if (nx < std::numeric_limits<std::int32_t>::min() ||
          nx > std::numeric_limits<std::int32_t>::max() ||
          ny < std::numeric_limits<std::int32_t>::min() ||
          ny > std::numeric_limits<std::int32_t>::max()) {
        continue;  // past the end of the coordinates: no cell there
      }
      if (mQueued.test(slot(ox, oy))) continue;
      const XyNode next{static_cast<std::int32_t>(nx), static_cast<std::int32_t>(ny)};
      // Cells refused here are not marked: another node may reach them again.
      if (mFunCanWalk && !mFunCanWalk(next)) continue;
      // The target must pass the walk test too. The index is taken before the push, so it names
      // the entry about to be added.
      if (mFunTarget(next)) found = mListPath.size();
      mQueued.set(slot(ox, oy));
      mListPath.push_back({next, static_cast<std::int32_t>(i)});
      if (found > 0) break;
    }
  }
  if (found == 0) return std::nullopt;

  Path path;
  for (std::int32_t k = static_cast<std::int32_t>(found); k >= 0;
       k = mListPath[static_cast<std::size_t>(k)].preFix) {
    path.push_back(mListPath[static_cast<std::size_t>(k)].xy);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace varnos
