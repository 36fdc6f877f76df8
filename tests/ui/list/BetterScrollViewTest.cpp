/*
 * Checks a scrolling list that shows many data items through a limited pool of cells. The pool is
 * sized from the panel and built over several frames; after that, moving the content takes effect
 * at once, and the next step gives the cells their new data indices. RecordingCell logs the
 * indices it is told, so the tests see both what is shown and how often a cell was notified.
 * Vertical offsets are localPosition().y minus BeginPosition.y and grow towards the end of the
 * list. The derived fixtures start from a built list of 50 items or attach a scroll bar before
 * building.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/SpringMover.h"
#include "tests/ui/list/ListTestSupport.h"

namespace varnos {
namespace {

using engine::PointerInput;
using engine::Vector2;
using engine::Vector3;
using Movement = BetterScrollView::Movement;
using testing::ListWorld;
using testing::RecordingCell;

class BetterScrollViewTest : public ::testing::Test {
 protected:
  // Items whose addresses are the data references.
  std::vector<const void*> Items(int n) {
    // Growing the vector can move its ints, which would leave references handed out earlier
    // dangling. Asking for the same number or fewer keeps the addresses, so a second Items(50)
    // gives equal references.
    values.resize(static_cast<std::size_t>(n));
    std::vector<const void*> out;
    for (int& v : values) out.push_back(&v);
    return out;
  }
  RecordingCell* Cell(BetterScrollView* view, int i) {
    return static_cast<RecordingCell*>(view->cells()[static_cast<std::size_t>(i)]);
  }
  bool Parked(BetterScrollObject* c) { return c->transform()->localPosition().x == 10000; }

  ListWorld world;
  std::vector<int> values;
};

TEST_F(BetterScrollViewTest, PoolSizeFollowsPanelAndPitchUpToTheLimit) {
  struct Case {
    const char* what;
    Movement movement;
    float w, h, cw, ch;
    int perLine;
    int expected;
  };
  // The pool holds the lines that fit, rounded up, plus one spare, times the cells per line, with
  // a limit of 100. For the first case 300 / 60 = 5, plus 1, times 2 is 12; 310 / 60 rounds up to
  // 6 and gives 7. In a single row 0 per line counts as 1, and a grid has a spare both ways: (2 +
  // 1) * (5 + 1) = 18.
  const Case cases[] = {
      {"two columns, 300 high", Movement::Vertical, 400, 300, 200, 60, 2, 12},
      {"one row, 600 wide", Movement::Horizontal, 600, 100, 200, 60, 0, 4},
      {"partial line rounds up", Movement::Vertical, 400, 310, 200, 60, 1, 7},
      {"grid", Movement::Unrestricted, 400, 300, 200, 60, 0, 18},
      {"7 x 18 is capped", Movement::Vertical, 400, 1000, 200, 60, 7, 100},
      {"zero pitch counts as 1", Movement::Vertical, 400, 50, 200, 0, 1, 51},
  };
  for (const Case& c : cases) {
    auto parts = world.MakeList(c.movement, c.w, c.h, c.cw, c.ch, c.perLine);
    // The size is known as soon as ReSetCells returns and the template is switched off by then,
    // while the cells themselves are made in later frames.
    parts.view->ReSetCells();
    EXPECT_EQ(parts.view->MaxCellCount(), c.expected) << c.what;
    EXPECT_TRUE(parts.view->isBuilding()) << c.what;
    EXPECT_FALSE(parts.cell->gameObject()->activeSelf()) << c.what;
    engine::Object::Destroy(parts.panel->gameObject());
    world.Step();
  }
}

TEST_F(BetterScrollViewTest, BuildsTwentyCellsAFrameLaysOutOnceAndKeepsRequestsMadeMeanwhile) {
  auto parts = world.MakeList(Movement::Vertical, 400, 1000, 200, 60, 7);
  BetterScrollView* view = parts.view;
  std::vector<std::size_t> initSizes;
  view->OnScrollInitFinish = [&](const std::vector<BetterScrollObject*>& pool) {
    initSizes.push_back(pool.size());
  };
  view->ReSetCells();
  std::vector<std::size_t> sizes;
  auto items = Items(200);
  // The limit of 20 frames ends the loop should the build never finish.
  for (int frame = 0; view->isBuilding() && frame < 20; ++frame) {
    world.Step();
    sizes.push_back(view->cells().size());
    // The requests arrive with 40 of the 100 cells made and have to be kept until the build is
    // over. Of the two moves the later one counts: item 70 at 7 a line is row 10, so the offset
    // becomes 10 * 60 = 600.
    if (frame == 1) {
      view->AddItemList(&items);
      view->ToEnd();
      view->MoveTo(items[70]);
    }
  }
  // Five frames make the cells; a sixth adds none and finishes the build with the layout.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 40, 60, 80, 100, 100}));
  EXPECT_EQ(initSizes, (std::vector<std::size_t>{100}));
  EXPECT_EQ(view->dataList().size(), 200u);
  for (BetterScrollObject* c : view->cells()) {
    auto* cell = static_cast<RecordingCell*>(c);
    EXPECT_EQ(cell->inits, 1);
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(c->transform()->parent(), view->transform());
  }
  EXPECT_EQ(parts.cell->inits, 1);  // the template itself, once, when it was made
  // Only the move to item 70 survived: its row (10) is the first shown, on the next frame.
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y - view->BeginPosition.y, 600);
  EXPECT_EQ(Cell(view, 0)->CurIndex(), -1);
  world.Step();
  EXPECT_EQ(Cell(view, 0)->CurIndex(), 70);
  EXPECT_EQ(Cell(view, 0)->Data(), items[70]);
  // The single entry shows that the cell was not bound to item 0 or to the end of the list on the
  // way.
  EXPECT_EQ(Cell(view, 0)->changes, (std::vector<int>{70}));
}

TEST_F(BetterScrollViewTest, RowsColumnsAndBoundsForShortLists) {
  struct Case {
    Movement movement;
    int perLine, items;
    int rows, cols;
    float minX, minY, maxX, maxY;
  };
  // Pitch 200 x 60: bounds run from the first cell's left and top edges.
  const Case cases[] = {
      {Movement::Vertical, 2, 0, 0, 1, -100, -30, 100, 30},
      {Movement::Vertical, 4, 3, 1, 3, -100, -30, 500, 30},
      {Movement::Vertical, 2, 5, 3, 2, -100, -150, 300, 30},
      {Movement::Horizontal, 2, 5, 2, 3, -100, -90, 500, 30},
      {Movement::Unrestricted, 0, 5, 3, 2, -100, -150, 300, 30},  // 400 wide: 2 a line
  };
  // Five items at two a line make 3 rows when vertical: the bottom edge is 30 - 3 * 60 = -150 and
  // the right edge -100 + 2 * 200 = 300. In a horizontal list the lines are columns, so the same
  // items give 3 columns and 2 rows. An empty list has 0 rows, yet keeps one column and the bounds
  // of one cell.
  for (const Case& c : cases) {
    auto parts = world.MakeList(c.movement, 400, 300, 200, 60, c.perLine);
    world.Build(parts.view);
    auto items = Items(c.items);
    parts.view->AddItemList(&items);
    world.Step();
    EXPECT_EQ(parts.view->rowNum(), c.rows) << c.items;
    EXPECT_EQ(parts.view->colNum(), c.cols) << c.items;
    const engine::Bounds& b = parts.view->bounds();
    EXPECT_FLOAT_EQ(b.min().x, c.minX) << c.items;
    EXPECT_FLOAT_EQ(b.min().y, c.minY) << c.items;
    EXPECT_FLOAT_EQ(b.max().x, c.maxX) << c.items;
    EXPECT_FLOAT_EQ(b.max().y, c.maxY) << c.items;
    for (int i = 0; i < parts.view->MaxCellCount(); ++i) {
      RecordingCell* cell = Cell(parts.view, i);
      bool bound = i < c.items;
      EXPECT_EQ(cell->CurIndex(), bound ? i : -1) << i;
      EXPECT_EQ(Parked(cell), !bound) << i;
      // A cell never bound hears nothing.
      EXPECT_EQ(cell->changes.size(), bound ? 1u : 0u) << i;
    }
    engine::Object::Destroy(parts.panel->gameObject());
    world.Step();
  }
}

// A vertical list of two columns, 50 items, in a 400 x 300 panel: 12 cells.
class VerticalListTest : public BetterScrollViewTest {
 protected:
  void SetUp() override {
    parts = world.MakeList(Movement::Vertical, 400, 300, 200, 60, 2);
    view = parts.view;
    // With the smooth start off, the content follows the pointer from the first move on, so
    // between the content's ends its offset equals the pointer's travel since the press.
    view->smoothDragStart = false;
    world.Build(view);
    items = Items(50);
    view->AddItemList(&items);
    view->bounds();  // as the arrows or bars would read them: later presses change nothing
    world.Step();
  }
  ListWorld::ListParts parts;
  BetterScrollView* view = nullptr;
  std::vector<const void*> items;
};

TEST_F(VerticalListTest, CellsRebindAsADragCrossesLines) {
  ASSERT_EQ(view->MaxCellCount(), 12);
  // The content's top-left cell sits at the panel's top-left corner.
  EXPECT_EQ(world.RootPos(Cell(view, 0)->transform()->position()), Vector3(-100, 120, 0));
  Vector2 at = world.ScreenOf(Cell(view, 0)->transform());
  std::vector<std::size_t> before;
  for (int i = 0; i < 12; ++i) before.push_back(Cell(view, i)->changes.size());

  PointerInput::Press(0, at);
  world.Step();
  struct Move {
    float up;
    int first;  // data index of cell 0
  };
  for (Move m : {Move{30, 0}, Move{90, 2}, Move{118, 2}, Move{121, 4}, Move{60, 2}}) {
    PointerInput::Move(0, at + Vector2(0, m.up));
    world.Step();
    EXPECT_NEAR(view->transform()->localPosition().y - view->BeginPosition.y, m.up, 0.01);
    for (int i = 0; i < 12; ++i) {
      // Cells keep their order: cell i shows item first + i, so every line crossed gives all
      // twelve a new index.
      EXPECT_EQ(Cell(view, i)->CurIndex(), m.first + i) << m.up << " cell " << i;
      EXPECT_EQ(Cell(view, i)->Data(), items[static_cast<std::size_t>(m.first + i)]);
    }
  }
  // Three line changes: every cell was told three times, whatever its index.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Cell(view, i)->changes.size(), before[i] + 3) << i;
  PointerInput::Release(0, at + Vector2(0, 60));
}

TEST_F(VerticalListTest, ACellIsFoundByTheItemItShowsNotByItsPlaceInThePool) {
  Vector2 at = world.ScreenOf(Cell(view, 0)->transform());
  PointerInput::Press(0, at);
  world.Step();
  PointerInput::Move(0, at + Vector2(0, 121));
  world.Step();
  ASSERT_EQ(Cell(view, 0)->CurIndex(), 4);
  struct Case {
    int item;
    int cell;  // -1: none
  };
  // Two lines down the cells hold items 4 to 15, so 0 has scrolled out and 16 is the first one
  // beyond them. The indices -1 and 50 lie outside the data and give null as well.
  for (Case c : {Case{4, 0}, Case{5, 1}, Case{15, 11}, Case{0, -1}, Case{16, -1}, Case{-1, -1},
                 Case{50, -1}}) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(view->GetTransByItem(c.item), c.cell < 0 ? nullptr : Cell(view, c.cell)->transform());
  }
  PointerInput::Release(0, at + Vector2(0, 121));
  view->ClearData();
  EXPECT_EQ(view->GetTransByItem(4), nullptr);
}

TEST_F(VerticalListTest, DataChangesTellOnlyTheCellsWhoseIndexChanged) {
  // Replacing the data: every bound cell hears -1, then its index again.
  auto again = Items(50);
  view->ClearData();
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Cell(view, i)->changes.back(), -1);
  view->AddItemList(&again);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Cell(view, i)->changes, (std::vector<int>{i, -1, i})) << i;
  // A refresh of unchanged places tells nobody.
  view->RefreshCurrent();
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Cell(view, i)->changes.size(), 3u);

  // Appending to a short list tells only the cells that were empty.
  view->ClearData();
  // Shrinking does not move the vector's ints, so &values[0] below is still a valid reference.
  auto five = Items(5);
  view->AddItemList(&five);
  std::vector<std::size_t> counts;
  for (int i = 0; i < 12; ++i) counts.push_back(Cell(view, i)->changes.size());
  view->AddItem(&values[0]);
  view->AddItem(nullptr);  // null entries are allowed
  for (int i = 0; i < 12; ++i) {
    bool filled = i == 5 || i == 6;
    EXPECT_EQ(Cell(view, i)->changes.size(), counts[static_cast<std::size_t>(i)] + (filled ? 1 : 0))
        << i;
  }
  EXPECT_EQ(Cell(view, 6)->CurIndex(), 6);
  // A null entry still counts as an item, so it is the index, not the data pointer, that tells
  // whether a cell is bound.
  EXPECT_EQ(Cell(view, 6)->Data(), nullptr);
  EXPECT_TRUE(Parked(Cell(view, 7)));
}

TEST_F(VerticalListTest, MovesToAnItemOrTheEndAsFarAsTheContentAllows) {
  struct Case {
    int item;  // -1: the end; -2: an item not in the list
    float offset;
  };
  // 25 rows of 60 in a panel 300 high: at most 1200.
  const Case cases[] = {{0, 0}, {7, 180}, {48, 1200}, {-1, 1200}, {-2, 0}};
  int outside = 0;
  // Item 7 is in row 3, at 3 * 60 = 180. Item 48 is in row 24, and its 1440 is cut to 1500 - 300 =
  // 1200. The unknown item comes right after a move to the end, so its offset of 0 shows that
  // MoveTo returns to the start instead of staying put.
  for (const Case& c : cases) {
    if (c.item == -1)
      view->ToEnd();
    else
      view->MoveTo(c.item == -2 ? &outside : items[static_cast<std::size_t>(c.item)]);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y - view->BeginPosition.y, c.offset)
        << c.item;
    // The clip region stays where it was on screen.
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y + parts.panel->finalClipRegion().y, 0);
    world.Step();
    int first = static_cast<int>(c.offset / 60) * 2;
    EXPECT_EQ(Cell(view, 0)->CurIndex(), first) << c.item;
  }
}

TEST_F(BetterScrollViewTest, ToEndOfShortAndHorizontalLists) {
  struct Case {
    Movement movement;
    int items;
    Vector3 moved;
  };
  // 600 x 300 panel, pitch 200 x 60, one line.
  const Case cases[] = {
      {Movement::Vertical, 3, {0, 0, 0}},       // fits: stays at its start
      {Movement::Horizontal, 3, {0, 0, 0}},     // fits
      {Movement::Horizontal, 5, {-400, 0, 0}},  // content moves left
      {Movement::Vertical, 8, {0, 180, 0}},
  };
  // The travel is the content's length less the panel's: 5 * 200 - 600 = 400 and 8 * 60 - 300 =
  // 180. Three items side by side are exactly 600 wide and count as fitting.
  for (const Case& c : cases) {
    auto parts = world.MakeList(c.movement, 600, 300, 200, 60, 1);
    world.Build(parts.view);
    auto items = Items(c.items);
    parts.view->AddItemList(&items);
    parts.view->ToEnd();
    EXPECT_EQ(parts.view->transform()->localPosition() - parts.view->BeginPosition, c.moved)
        << c.items;
    engine::Object::Destroy(parts.panel->gameObject());
    world.Step();
  }
}

TEST_F(VerticalListTest, ContentDraggedPastItsStartSpringsBack) {
  Vector3 begin = view->transform()->localPosition();
  Vector2 at = world.ScreenOf(Cell(view, 0)->transform());
  PointerInput::Press(0, at);
  world.Step();
  // Ten moves of 10 pull the content down by 100 in all, and less than 40 of that may show.
  for (int i = 1; i <= 10; ++i) {
    PointerInput::Move(0, at - Vector2(0, 10.0f * static_cast<float>(i)));
    world.Step();
  }
  // Past the edge the content follows a fraction of the finger.
  float pulled = begin.y - view->transform()->localPosition().y;
  EXPECT_GT(pulled, 5);
  EXPECT_LT(pulled, 40);
  PointerInput::Release(0, at - Vector2(0, 100));
  // The spring is looked up after the release, which sets it going. It has to be enabled now and
  // switch itself off once the content is back.
  auto* spring = parts.panel->GetComponent<engine::SpringMover>();
  ASSERT_NE(spring, nullptr);
  EXPECT_TRUE(spring->enabled());
  EXPECT_FLOAT_EQ(spring->strength, 13);
  world.Steps(180);
  EXPECT_NEAR(view->transform()->localPosition().y, begin.y, 0.01);
  EXPECT_FALSE(spring->enabled());
  // The clip region is back where it was too.
  EXPECT_NEAR(parts.panel->finalClipRegion().y + view->transform()->localPosition().y, 0, 0.01);
  EXPECT_EQ(Cell(view, 0)->CurIndex(), 0);
}

TEST_F(VerticalListTest, WithoutTheSpringContentIsHeldAtTheEdgeWhileDragged) {
  view->dragEffect = BetterScrollView::DragEffect::Momentum;
  Vector3 begin = view->transform()->localPosition();
  Vector2 at = world.ScreenOf(Cell(view, 0)->transform());
  PointerInput::Press(0, at);
  world.Step();
  // The position is compared in every frame of the pull, not just after it, so even a brief slip
  // past the edge would fail.
  for (int i = 1; i <= 5; ++i) {
    PointerInput::Move(0, at - Vector2(0, 20.0f * static_cast<float>(i)));
    world.Step();
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, begin.y) << i;
  }
  PointerInput::Release(0, at - Vector2(0, 100));
}

TEST_F(VerticalListTest, AFlingCoastsRebindsAndStopsInsideTheContent) {
  int finished = 0;
  // The same event is raised for the release and again when the coasting ends, so a listener has
  // to expect two calls after a fling.
  view->onDragFinished.Add([&] { ++finished; });
  Vector2 at = world.ScreenOf(Cell(view, 0)->transform());
  world.DragOverFrames(at, at + Vector2(0, 120), 4);
  EXPECT_EQ(finished, 1);  // the release
  float released = view->transform()->localPosition().y - view->BeginPosition.y;
  world.Steps(300);
  float rest = view->transform()->localPosition().y - view->BeginPosition.y;
  EXPECT_GT(rest, released + 60);  // carried on by its momentum
  EXPECT_LE(rest, 1200.5f);        // never beyond the end once settled
  EXPECT_EQ(finished, 2);          // and the end of the coast
  EXPECT_EQ(Cell(view, 0)->CurIndex(), static_cast<int>(std::floor(rest / 60)) * 2);
  EXPECT_LT(view->currentMomentum().magnitude(), 0.0001f);
}

TEST_F(BetterScrollViewTest, ATapWithoutMovementRaisesNoDragFinished) {
  auto parts = world.MakeList(Movement::Vertical, 400, 300, 200, 60, 2);
  world.Build(parts.view);
  auto items = Items(50);
  parts.view->AddItemList(&items);
  parts.view->bounds();
  world.Step();
  int finished = 0;
  parts.view->onDragFinished.Add([&] { ++finished; });
  Vector2 at = world.ScreenOf(static_cast<RecordingCell*>(parts.view->cells()[0])->transform());
  PointerInput::Press(0, at);
  world.Step();
  PointerInput::Release(0, at);
  world.Steps(5);
  EXPECT_EQ(finished, 0);
  // A drag with the smooth start leaves out what moved before it was recognised.
  Vector3 before = parts.view->transform()->localPosition();
  world.DragOverFrames(at, at + Vector2(0, 40), 4);
  EXPECT_EQ(finished, 1);
  float moved = parts.view->transform()->localPosition().y - before.y;
  EXPECT_NEAR(moved, 30, 0.01);  // the first move of 10 only started the drag
}

TEST_F(BetterScrollViewTest, ContentThatFitsIgnoresPressDragAndWheel) {
  auto parts = world.MakeList(Movement::Vertical, 400, 300, 200, 60, 2);
  world.Build(parts.view);
  // Six items in two columns are 3 * 60 = 180 high, less than the panel's 300.
  auto items = Items(6);
  parts.view->AddItemList(&items);
  world.Step();
  Vector3 before = parts.view->transform()->localPosition();
  Vector2 at = world.ScreenOf(static_cast<RecordingCell*>(parts.view->cells()[0])->transform());
  world.DragOverFrames(at, at + Vector2(0, 80), 4);
  PointerInput::Scroll(at, 5);
  world.Steps(30);
  EXPECT_EQ(parts.view->transform()->localPosition(), before);
  EXPECT_FALSE(parts.view->isShouldMove());
}

TEST_F(VerticalListTest, WheelAgainstItsDirectionStartsOver) {
  Vector2 at = world.ScreenOf(Cell(view, 0)->transform());
  struct Turn {
    float delta;
    float expected;
  };
  // One unit of the wheel is worth 0.25. Turns in one direction add up, 0.25 + 0.25 = 0.5; a turn
  // the other way drops that sum first and starts at -0.25, to which -2 adds another -0.5. A turn
  // of 0 clears the amount. No step is run in between, so the sums are exact.
  for (Turn t : {Turn{1, 0.25f}, Turn{1, 0.5f}, Turn{-1, -0.25f}, Turn{-2, -0.75f}, Turn{0, 0}}) {
    PointerInput::Scroll(at, t.delta);
    EXPECT_FLOAT_EQ(view->scrollAmount(), t.expected) << t.delta;
  }
  // A turn towards the content's end carries it down the list.
  PointerInput::Scroll(at, -4);
  world.Steps(120);
  EXPECT_GT(view->transform()->localPosition().y - view->BeginPosition.y, 10);
}

TEST_F(BetterScrollViewTest, DragAmountShowsTheEndsIncludingTheSoftBorder) {
  auto parts = world.MakeList(Movement::Unrestricted, 400, 300, 200, 60, 3);
  parts.panel->SetClipSoftness({4, 6});
  world.Build(parts.view);
  auto items = Items(30);
  parts.view->AddItemList(&items);
  world.Step();
  const engine::Bounds& b = parts.view->bounds();
  struct Case {
    float x, y;
    float left, top;  // expected clip edges
  };
  // The clip region holds its centre, so in a 400 x 300 panel the left edge is x - 200 and the top
  // edge y + 150. At amount 1 it is the right and bottom edges that meet the content's end, and
  // the panel's width and height lead back from them to the left and top. The softness moves each
  // end outwards by 4 and 6.
  const Case cases[] = {{0, 0, b.min().x - 4, b.max().y + 6},
                        {1, 1, b.max().x + 4 - 400, b.min().y - 6 + 300}};
  for (const Case& c : cases) {
    for (bool bars : {false, true}) {
      parts.view->SetDragAmount(c.x, c.y, bars);
      engine::Vector4 clip = parts.panel->finalClipRegion();
      EXPECT_FLOAT_EQ(clip.x - 200, c.left) << c.x << bars;
      EXPECT_FLOAT_EQ(clip.y + 150, c.top) << c.y << bars;
      // On screen the clip region never moves.
      Vector3 p = parts.view->transform()->localPosition();
      EXPECT_FLOAT_EQ(clip.x + p.x, 0);
      EXPECT_FLOAT_EQ(clip.y + p.y, 0);
    }
  }
}

class ScrollBarTest : public BetterScrollViewTest {
 protected:
  // 50 items in two columns (1500 high) in a panel 300 high, with a vertical bar.
  void Make(BetterScrollView::ShowCondition show, int n = 50) {
    // The bar is attached before ReSetCells and the items are added during the build, so both are
    // in place when the list is laid out. A second call in one test makes another list and points
    // the members at it.
    parts = world.MakeList(Movement::Vertical, 400, 300, 200, 60, 2);
    view = parts.view;
    bar = world.Bar("Bar", false);
    view->verticalScrollBar = engine::Ref<engine::ScrollBar>(bar);
    view->showScrollBars = show;
    items = Items(n);
    view->ReSetCells();
    view->AddItemList(&items);
    while (view->isBuilding()) world.Step();
  }
  ListWorld::ListParts parts;
  BetterScrollView* view = nullptr;
  engine::ScrollBar* bar = nullptr;
  std::vector<const void*> items;
};

TEST_F(ScrollBarTest, ValueRunsFromTopToBottomAndSizeIsTheVisibleShare) {
  Make(BetterScrollView::ShowCondition::OnlyIfNeeded);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  // The panel shows 300 of the content's 1500, hence 0.2.
  EXPECT_FLOAT_EQ(bar->barSize(), 0.2f);
  EXPECT_FLOAT_EQ(bar->alpha(), 1);
  view->MoveTo(items[24]);  // row 12: 720 of the 1200 it can move
  EXPECT_FLOAT_EQ(bar->value(), 0.6f);
  view->ToEnd();
  EXPECT_FLOAT_EQ(bar->value(), 1);
  EXPECT_FLOAT_EQ(bar->barSize(), 0.2f);
  // Moving the bar moves the content.
  bar->SetValue(0.25f);
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y - view->BeginPosition.y, 300);
  world.Step();
  EXPECT_EQ(static_cast<RecordingCell*>(view->cells()[0])->CurIndex(), 10);
  world.Steps(30);
  EXPECT_FLOAT_EQ(bar->alpha(), 1);  // it stays while the content exceeds the panel
}

TEST_F(ScrollBarTest, ABarIsHiddenWhenTheContentFits) {
  Make(BetterScrollView::ShowCondition::OnlyIfNeeded, 6);
  EXPECT_FLOAT_EQ(bar->alpha(), 0);
  Make(BetterScrollView::ShowCondition::Always, 6);
  world.Steps(10);
  EXPECT_FLOAT_EQ(bar->alpha(), 1);
}

TEST_F(ScrollBarTest, WhenDraggingTheBarFadesInWhileMovingAndOutAfter) {
  Make(BetterScrollView::ShowCondition::WhenDragging);
  // Shown when laid out (the content exceeds the panel), then 3 a second while idle.
  EXPECT_NEAR(bar->alpha(), 0.95f, 0.001f);
  // One idle frame takes off 3 / 60 = 0.05, hence the 0.95 above, and ten more take 0.5. Another
  // thirty would lead below zero, where the alpha stops at 0.
  world.Steps(10);
  EXPECT_NEAR(bar->alpha(), 0.45f, 0.001f);
  world.Steps(30);
  EXPECT_FLOAT_EQ(bar->alpha(), 0);
  Vector2 at = world.ScreenOf(view->cells()[0]->transform());
  PointerInput::Press(0, at);
  world.Step();
  // Each frame with a move adds 6 / 60 = 0.1, so six of them lead from 0 to 0.6; the frame of the
  // press adds nothing.
  for (int i = 1; i <= 6; ++i) {
    PointerInput::Move(0, at + Vector2(0, 8.0f * static_cast<float>(i)));
    world.Step();
  }
  // Six frames while dragging: 6 a second.
  EXPECT_NEAR(bar->alpha(), 0.6f, 0.001f);
  PointerInput::Release(0, at + Vector2(0, 48));
  world.Step();
  EXPECT_GT(bar->alpha(), 0.6f);  // still moving fast enough
  world.Steps(400);
  EXPECT_FLOAT_EQ(bar->alpha(), 0);
}

}  // namespace
}  // namespace varnos
