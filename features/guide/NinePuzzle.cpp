#include "features/guide/NinePuzzle.h"

#include <bit>
#include <utility>

namespace varnos {

int NinePuzzle::BlankOf(const Board& board) {
  for (int i = 0; i < numCount; ++i)
    if (board[static_cast<std::size_t>(i)] == kBlank) return i;
  return -1;
}

int NinePuzzle::LegalMoves(int blank, std::array<int, 4>& out) {
  int n = 0;
  for (int d : nextDir) {
    if (d == -1 && blank % 3 == 0) continue;
    if (d == 1 && (blank + 1) % 3 == 0) continue;
    const int cell = blank + d;
    if (cell < 0 || cell >= numCount) continue;
    out[static_cast<std::size_t>(n++)] = cell;
  }
  return n;
}

std::int32_t NinePuzzle::GetCode(const Board& board) {
  std::int32_t code = 0;
  std::int32_t place = 1;
  for (std::int32_t v : board) {
    code += (v - 1) * place;
    place *= 9;
  }
  return code;
}

void NinePuzzle::GetArr(std::int32_t code, Board& board) {
  for (std::int32_t& v : board) {
    v = code % 9 + 1;
    code /= 9;
  }
}

namespace {

// The number of set bits of every 10-bit mask (tiles 1 to 9 are bits 1 to 9).
constexpr std::array<std::uint8_t, 1024> kBits = [] {
  std::array<std::uint8_t, 1024> bits{};
  for (std::size_t m = 0; m < bits.size(); ++m)
    bits[m] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(m)));
  return bits;
}();

}  // namespace

std::int32_t NinePuzzle::GetHash(const Board& board) {
  // Each tile's count of larger tiles before it, read off a mask of the tiles seen so far.
  std::uint32_t seen = 0;
  std::int32_t rank = 0;
  for (std::size_t i = 0; i < board.size(); ++i) {
    const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(board[i]) & 15u);
    rank += kBits[(seen & ~(bit | (bit - 1))) & 1023u] * fact[i];
    seen |= bit;
  }
  return rank;
}

void NinePuzzle::Clear() {
  mHash = {};
  mQu = {};
  mQuRank = {};
  mSeen = {};
  mVisited = 0;
}

bool NinePuzzle::BFS(const Board& start) {
  // A node is valid only where its seen mark is set, so the slots are not reset between searches;
  // the marks are apart, small enough to stay in the cache while the nodes are written.
  mHash.resize(static_cast<std::size_t>(fact[numCount]));
  mSeen.assign((static_cast<std::size_t>(fact[numCount]) + 63) / 64, 0);
  mVisited = 0;
  // A board without its blank has no move to search.
  if (BlankOf(start) < 0) return false;
  mQu.clear();
  // Half of the 9! arrangements are reachable from a solvable board.
  mQu.reserve(static_cast<std::size_t>(fact[numCount] / 2));
  const std::int32_t startRank = GetHash(start);
  mQu.push_back(GetCode(start));
  mQuRank.clear();
  mQuRank.reserve(static_cast<std::size_t>(fact[numCount] / 2));
  mQuRank.push_back(startRank);
  mHash[static_cast<std::size_t>(startRank)] = BFSNode{};
  mSeen[static_cast<std::size_t>(startRank) / 64] |= 1ull << (startRank % 64);
  mVisited = 1;
  if (startRank == 0) return true;
  Board board{};
  std::array<int, 4> moves{};
  for (std::size_t head = 0; head < mQu.size(); ++head) {
    GetArr(mQu[head], board);
    const std::int32_t rank = mQuRank[head];
    const int blank = BlankOf(board);
    const int count = LegalMoves(blank, moves);
    for (int m = 0; m < count; ++m) {
      const int cell = moves[static_cast<std::size_t>(m)];
      mTempArr = board;
      std::swap(mTempArr[static_cast<std::size_t>(blank)],
                mTempArr[static_cast<std::size_t>(cell)]);
      const std::int32_t next = GetHash(mTempArr);
      std::uint64_t& word = mSeen[static_cast<std::size_t>(next) / 64];
      const std::uint64_t bit = 1ull << (next % 64);
      if (word & bit) continue;
      word |= bit;
      mHash[static_cast<std::size_t>(next)] = BFSNode{rank, cell};
      ++mVisited;
      mQu.push_back(GetCode(mTempArr));
      mQuRank.push_back(next);
      if (next == 0) return true;
    }
  }
  return false;
}

std::vector<int> NinePuzzle::SolutionStack() const {
  std::vector<int> stack;
  if (mSeen.empty() || !(mSeen[0] & 1u)) return stack;
  const BFSNode* at = &mHash[0];
  // At most one step per reached board, so a damaged chain cannot spin.
  for (std::size_t steps = 0; at->preValue >= 0 && steps < mVisited; ++steps) {
    if (at->op != -1) stack.push_back(at->op);
    at = &mHash[static_cast<std::size_t>(at->preValue)];
  }
  return stack;
}

}  // namespace varnos
