/*
 * Checks the sliding puzzle's move table, its two board encodings and its breadth-first search. A
 * board lists the tiles of cells 0 to 8 row by row, with 9 as the blank. Solutions come back as a
 * stack of cells to slide into the blank, and Replay plays them out to prove that they end on the
 * solved board. One puzzle object serves several searches, so the tests also show that an earlier
 * result does not leak into a later one.
 */
#include "features/guide/NinePuzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace varnos {
namespace {

using Board = NinePuzzle::Board;

std::vector<int> Moves(int blank) {
  std::array<int, 4> out{};
  // Only the first n of the four slots are filled, so just that prefix is returned.
  const int n = NinePuzzle::LegalMoves(blank, out);
  return {out.begin(), out.begin() + n};
}

TEST(NinePuzzleTest, LegalMovesNeverWrapFromOneRowToTheNext) {
  const struct {
    int blank;
    // The vectors are compared in order, which fixes it as up, down, left, right. Cell 2 ends its
    // row, so it gives 5 and 1 but not 3.
    std::vector<int> moves;
  } cases[] = {
      {0, {3, 1}},    {2, {5, 1}}, {3, {0, 6, 4}}, {4, {1, 7, 3, 5}},
      {5, {2, 8, 4}}, {6, {3, 7}}, {7, {4, 6, 8}}, {8, {5, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blank);
    EXPECT_EQ(Moves(c.blank), c.moves);
  }
}

TEST(NinePuzzleTest, CodesRoundTripAndRanksAreDistinctWithTheSolvedBoardAtZero) {
  const Board solved = NinePuzzle::Solved();
  std::int32_t code = 0, place = 1;
  // Cell i is the base-9 digit of weight 9^i and holds the tile less one, so the solved board has
  // digit i in cell i.
  for (int i = 0; i < 9; ++i, place *= 9) code += i * place;
  EXPECT_EQ(NinePuzzle::GetCode(solved), code);
  EXPECT_EQ(NinePuzzle::GetHash(solved), 0);

  Board board = solved;
  std::set<std::int32_t> ranks;
  // The solved board is in ascending order, so next_permutation visits all 9! = 362880
  // arrangements before it returns false.
  do {
    const std::int32_t rank = NinePuzzle::GetHash(board);
    ASSERT_GE(rank, 0);
    ASSERT_LT(rank, 362880);
    ranks.insert(rank);
    Board back{};
    NinePuzzle::GetArr(NinePuzzle::GetCode(board), back);
    ASSERT_EQ(back, board);
  } while (std::next_permutation(board.begin(), board.end()));
  // As many distinct ranks as there are values in the range means that each value is used exactly
  // once.
  EXPECT_EQ(ranks.size(), 362880u);
}

// Replays a stack of moves (first move on top) and returns the board reached.
Board Replay(Board board, std::vector<int> stack) {
  while (!stack.empty()) {
    // The first move to play is at the back of the vector.
    const int cell = stack.back();
    stack.pop_back();
    const int blank = NinePuzzle::BlankOf(board);
    EXPECT_EQ(Moves(blank).end() != std::find(Moves(blank).begin(), Moves(blank).end(), cell),
              true);
    std::swap(board[static_cast<std::size_t>(blank)], board[static_cast<std::size_t>(cell)]);
  }
  return board;
}

TEST(NinePuzzleTest, TheSearchFindsTheShortestSolution) {
  const struct {
    const char* name;
    Board start;
    std::size_t length;
  } cases[] = {
      {"one move", {1, 2, 3, 4, 5, 6, 7, 9, 8}, 1},
      {"already solved", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
      // One of the two hardest boards: 31 moves.
      {"the hardest", {8, 6, 7, 2, 5, 4, 3, 9, 1}, 31},
  };
  NinePuzzle puzzle;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(puzzle.BFS(c.start));
    const std::vector<int> stack = puzzle.SolutionStack();
    EXPECT_EQ(stack.size(), c.length);
    EXPECT_TRUE(NinePuzzle::IsSolved(Replay(c.start, stack)));
  }
}

TEST(NinePuzzleTest, AnUnsolvableBoardExhaustsHalfTheArrangements) {
  NinePuzzle puzzle;
  // After a solved search, whose nodes stay in their slots: none of them is read again.
  ASSERT_TRUE(puzzle.BFS({1, 2, 3, 4, 5, 6, 7, 9, 8}));
  ASSERT_EQ(puzzle.SolutionStack().size(), 1u);
  // Swapping two tiles with the blank in place flips the parity, which no slide can undo. The
  // search can thus reach only 362880 / 2 = 181440 boards.
  EXPECT_FALSE(puzzle.BFS({2, 1, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(puzzle.visited(), 181440u);
  EXPECT_TRUE(puzzle.SolutionStack().empty());
  // A board without its blank is not searched.
  ASSERT_TRUE(puzzle.BFS({1, 2, 3, 4, 5, 6, 7, 9, 8}));
  EXPECT_FALSE(puzzle.BFS({1, 2, 3, 4, 5, 6, 7, 8, 8}));
  EXPECT_EQ(puzzle.visited(), 0u);
  EXPECT_TRUE(puzzle.SolutionStack().empty());
}

}  // namespace
}  // namespace varnos
