#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace varnos {

// The 3 x 3 sliding puzzle's board and its solver. A board holds the tile numbers 1 to 8 and 9
// for the blank, cell i at row i / 3 and column i % 3; it is solved when cell i holds i + 1.
class NinePuzzle {
 public:
  using Board = std::array<std::int32_t, 9>;

  static constexpr int numCount = 9;
  static constexpr std::array<std::int32_t, 10> fact{1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};
  // From the blank to the cell whose tile may slide in: above, below, left, right.
  static constexpr std::array<int, 4> nextDir{-3, 3, -1, 1};
  static constexpr std::int32_t kBlank = 9;

  // How the search reached a board: the rank it came from and the cell whose tile moved into the
  // blank (-1 and -1 for the start).
  struct BFSNode {
    std::int32_t preValue = -1;
    std::int32_t op = -1;
  };

  static Board Solved() { return {1, 2, 3, 4, 5, 6, 7, 8, 9}; }
  static bool IsSolved(const Board& board) { return board == Solved(); }
  static int BlankOf(const Board& board);
  // The cells whose tile may slide into the blank at `blank`, in nextDir order; no move wraps
  // from one row to the next. Returns how many were written.
  static int LegalMoves(int blank, std::array<int, 4>& out);
  // The base-9 code of a board and back.
  static std::int32_t GetCode(const Board& board);
  static void GetArr(std::int32_t code, Board& board);
  // The board's Lehmer rank: distinct per arrangement, below 9!, 0 for the solved board.
  static std::int32_t GetHash(const Board& board);

  // The breadth-first search from `start` to the solved board; false when it cannot be reached.
  bool BFS(const Board& start);
  // The moves of the shortest solution the last search found, the first move last (a stack).
  std::vector<int> SolutionStack() const;
  // Forgets the last search and gives its memory back.
  void Clear();
  std::size_t visited() const { return mVisited; }

 private:
  // The search's nodes by Lehmer rank (every arrangement has a slot, so a look-up is an index),
  // and a mark per rank for the boards the last search reached.
  std::vector<BFSNode> mHash;
  std::vector<std::uint64_t> mSeen;
  // The boards to expand (their codes) and their ranks.
  std::vector<std::int32_t> mQu;
  std::vector<std::int32_t> mQuRank;
  std::size_t mVisited = 0;
  Board mTempArr{};
};

}  // namespace varnos
