/*
 * Drives the bag window through its tabs, pages, moves between its two lists, decomposition and
 * tips, and compares what it shows and sends with fixed expectations. The fixture feeds server
 * messages through Dispatch, so the window is filled by the same handlers that receive the later
 * answers. A test opens a tab, acts by real taps or by calling the window's handlers, then reads
 * its line lists, cells, notices and outgoing requests. Window and list changes spread over
 * frames, so Run or world.Step has to pass before cells or panel positions are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "features/items/BagWindow.h"
#include "features/items/ItemTipsWindow.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {
namespace {

// The bag window over its template: a bag with two stacks of one material, a potion-like
// bomb stack, a rune and three pieces (plain, locked, with a rune set); a warehouse with two
// stacks of the same material and a sword.
class BagWindowTest : public ItemWindowsTest {
 protected:
  // The item ids are the keys of the whole suite: 30 to 33 are stacks in the bag, 40 to 42 pieces
  // in the bag, and 50, 51 and 60 lie in the warehouse. Changing a count or adding an item here
  // shifts the line counts, cell counts and request strings expected below.
  BagWindowTest() {
    // Text 4 holds the button names in one string split at "|", in the order of the BagOpType
    // values, so the first button's expected name can be looked up by casting its type to an
    // index.
    for (auto [id, text] : std::initializer_list<std::pair<std::int32_t, const char*>>{
             {4, "Break|Take out|OK|Close"}, {5, "Bag"}, {6, "Warehouse"}, {115, "Chosen"}})
      texts.texts[id] = text;
    GameUtils::Init();
    Dispatch("sLoadItem " + ItemRecord(30, kMat, 4) + "|" + ItemRecord(31, kMat, 2) + "|" +
             ItemRecord(32, kBomb, 3) + "|" + ItemRecord(33, kRune, 1) + "|" +
             ItemRecord(50, kMat, 5, 1) + "|" + ItemRecord(51, kMat, 2, 1));
    Dispatch("sLoadEquip " + EquipRecord(40, kSword, 0) + "|" +
             EquipRecord(41, kSword, 0, 1, "1,50", "0", "0", "0", "1") + "|" +
             EquipRecord(42, kGoldSword, 0, 5, "1,5", "0", "1,13,1") + "|" + "60*" +
             std::to_string(kSword) + "*0*1*10*10*1,50*0*0*1*0*0");
    world.Step();
  }

  // Tests that tap or read cells rely on the half second here; the line lists and the cells are
  // separate, and a cell can only be tapped once it is made. The result may be null, so callers
  // assert on it first.
  BagWindow* OpenBag(BagWndTab tab) {
    auto* w = Open<BagWindow>({tab});
    Run(0.5);  // the lists make their cells over a few frames
    return w;
  }
  // The ids of the lines a list shows, with their counts.
  static std::vector<std::string> Shown(const BagWindow::Lines& lines) {
    // A line whose count is zero is skipped, so an emptied line and a removed one read the same:
    // lines holding 1 of item 30 and 0 of item 31 give just "30x1".
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l->count() > 0)
        out.push_back(std::to_string(l->item->id) + "x" + std::to_string(l->count()));
    return out;
  }
  // Matches by item id, not by material, so stacks 30 and 31 are told apart. The pointer is
  // borrowed from the list: look it up again after a move or a rebuild, which may drop the line.
  static const BagItemInfo* LineOf(const BagWindow::Lines& lines, std::int64_t id) {
    for (const auto& l : lines)
      if (l->item->id == id) return l.get();
    return nullptr;
  }
  // Reads the active buttons in list order, so comparing the result checks their order as well as
  // which ones show.
  static std::vector<BagOpType> Buttons(const BagWindow& w) {
    std::vector<BagOpType> out;
    for (const auto& b : w.mListBagOpBtnUI)
      if (b->gameObject()->activeSelf()) out.push_back(b->type);
    return out;
  }
  // Gives null both when no tips window is found and when one is found but is not open.
  ItemTipsWindow* OpenTips() {
    auto* tips = ui()->FindWindow<ItemTipsWindow>();
    return tips && tips->hasOpen() ? tips : nullptr;
  }
  // The count of cells a scroll view was given (lines and empty fillers).
  static std::size_t Cells(const engine::Ref<BetterScrollView>& scroll) {
    return scroll->dataList().size();
  }
};

TEST_F(BagWindowTest, EachTabHasItsListsButtonsAndTitles) {
  using Op = BagOpType;
  // One row per tab: `paired` tells whether the second list shows beside the first, and
  // `rightLines` is how many lines that second list starts with.
  struct Case {
    BagWndTab tab;
    BagPlace place;
    bool paired;
    std::vector<Op> ops;
    const char* title;
    const char* rightTitle;
    std::size_t rightLines;
  };
  // Only warehouseToBag starts with a filled right side: the bag's four stacks and three pieces
  // make 7. The other paired tabs start with an empty list of chosen items. The damao tab carries
  // the warehouse title but lists the bag.
  const Case cases[] = {
      {BagWndTab::bag, BagPlace::bag, false, {Op::close}, "Bag", "", 0},
      {BagWndTab::bagToFenJie, BagPlace::bag, true, {Op::fenjie, Op::close}, "Bag", "Chosen", 0},
      {BagWndTab::warehouse,
       BagPlace::warehouse,
       false,
       {Op::getout, Op::close},
       "Warehouse",
       "",
       0},
      {BagWndTab::warehouseToBag,
       BagPlace::warehouse,
       true,
       {Op::ok, Op::close},
       "Warehouse",
       "Bag",
       7},
      {BagWndTab::warehouseToDrop,
       BagPlace::warehouse,
       true,
       {Op::ok, Op::close},
       "Warehouse",
       "Chosen",
       0},
      {BagWndTab::damao, BagPlace::bag, false, {Op::close}, "Warehouse", "", 0},
  };
  // The window is closed at the end of each pass, so a tab is always reached by opening the window
  // and not by switching from the tab before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    BagWindow* w = OpenBag(c.tab);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->bagPlace(), c.place);
    EXPECT_EQ(w->mTrTempBag->gameObject()->activeSelf(), c.paired);
    // The main panel sits at 185 when it shares the window with the second list and at 0 when it
    // is alone.
    EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->mTrBag.get()), c.paired ? 185.f : 0.f);
    EXPECT_EQ(Buttons(*w), c.ops);
    EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->mListBagOpBtnUI[0]->transform()),
                    c.ops.size() == 1 ? 10.f : -174.f);
    const std::vector<std::string> names{"Break", "Take out", "OK", "Close"};
    EXPECT_EQ(w->mListBagOpBtnUI[0]->mLabName->text(), names[static_cast<int>(c.ops[0])]);
    EXPECT_EQ(w->mLabBagName->text(), c.title);
    EXPECT_EQ(w->mLabTempName->text(), c.rightTitle);
    EXPECT_EQ(w->tempLines().size(), c.rightLines);
    // The decomposition tab forces the equipment page and shows only pieces and runes.
    EXPECT_EQ(w->page(), c.tab == BagWndTab::bagToFenJie ? BagItemPage::equip : BagItemPage::all);
    // The warehouse has 50, 51 and 60, which makes 3; decomposition lists rune 33 and pieces 40,
    // 41 and 42, which makes 4; the whole bag has 7. The locked piece 41 is listed too and is
    // refused only on the click.
    const std::size_t mainShown = c.place == BagPlace::warehouse    ? 3
                                  : c.tab == BagWndTab::bagToFenJie ? 4
                                                                    : 7;
    std::size_t shown = 0;
    // Empty filler cells are null entries in the data list, so counting the non-null ones gives
    // the real lines.
    for (const void* d : w->mScorllBag->dataList()) shown += d != nullptr;
    EXPECT_EQ(shown, mainShown);
    ui()->CloseWindow(w);
    world.Step();
  }
}

TEST_F(BagWindowTest, PagesFilterAndFillWholeRows) {
  BagWindow* w = OpenBag(BagWndTab::bag);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Cells(w->mScorllBag), 28u);  // 7 lines: at least 4 rows of 7
  struct Case {
    BagItemPage page;
    std::size_t shown;
  };
  // Materials 30, 31; the bomb, a scene item, is a consumable; three pieces and the rune.
  const Case cases[] = {{BagItemPage::material, 2},
                        {BagItemPage::equip, 4},
                        {BagItemPage::consume, 1},
                        {BagItemPage::special, 0},
                        {BagItemPage::all, 7}};
  // The `all` page must stay last: the repeated tap and the count of thirty items after the loop
  // both start from it.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    // Empties the recorded sounds, so the next check sees exactly the one sound of this tap.
    TakeSounds();
    TapOn(w->pageMarker(c.page)->parent());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});
    EXPECT_EQ(w->page(), c.page);
    std::size_t shown = 0;
    for (const void* d : w->mScorllBag->dataList()) shown += d != nullptr;
    EXPECT_EQ(shown, c.shown);
    for (int p = 0; p < kBagItemPageCount; ++p)
      EXPECT_EQ(w->pageMarker(static_cast<BagItemPage>(p))->gameObject()->activeSelf(),
                static_cast<BagItemPage>(p) == c.page);
  }
  // The page already shown still plays its sound.
  TapOn(w->pageMarker(BagItemPage::all)->parent());
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});

  // Thirty visible items take five whole rows.
  std::string more = "sLoadItem ";
  // The 23 new stacks join the 7 lines already there; 30 lines at 7 per row need 5 rows, hence 35
  // cells with 5 of them empty.
  for (int i = 0; i < 23; ++i) more += (i ? "|" : "") + ItemRecord(100 + i, kDrawing, 1);
  Dispatch(more);
  world.Step();
  world.Step();
  EXPECT_EQ(Cells(w->mScorllBag), 35u);
}

// Works on MoveTo with hand-made lists and no window, so the line bookkeeping is checked apart
// from tabs and cells.
TEST_F(BagWindowTest, MovesKeepOneLinePerStack) {
  auto mat = [&](std::int64_t id) { return std::shared_ptr<ItemInfo>(bag->GetItemInfo(id)); };
  auto piece = [&](std::int64_t id) { return std::shared_ptr<ItemInfo>(bag->FindEquip(id)); };
  struct Move {
    bool toRight;
    std::int64_t id;
    std::int32_t n;
  };
  struct Case {
    const char* name;
    std::vector<Move> moves;
    std::vector<std::string> left, right;
  };
  // Each case starts from 30x4, 31x2 and 40x1. Asking for 3 of the stack of 2 moves nothing at
  // all; the count is not cut down to 2. Stacks 30 and 31 share a material yet keep a line each,
  // because the server is later told a count per stack.
  const Case cases[] = {
      {"part of a stack", {{true, 30, 3}}, {"30x1", "31x2", "40x1"}, {"30x3"}},
      {"more than the line holds", {{true, 31, 3}}, {"30x4", "31x2", "40x1"}, {}},
      {"the same stack twice joins its line",
       {{true, 30, 1}, {true, 30, 2}},
       {"30x1", "31x2", "40x1"},
       {"30x3"}},
      {"two stacks of one material stay apart",
       {{true, 30, 4}, {true, 31, 2}},
       {"40x1"},
       {"30x4", "31x2"}},
      {"a line made by moves leaves when emptied",
       {{true, 40, 1}, {false, 40, 1}},
       {"30x4", "31x2", "40x1"},
       {}},
  };
  // Both lists are rebuilt from item->count() for each case. The second case expects 30x4 again
  // after the first moved 3 away, so a move must change the counts of the lines and leave the
  // items themselves alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BagWindow::Lines left, right;
    for (auto& item : {mat(30), mat(31), piece(40)})
      left.push_back(std::make_shared<BagItemInfo>(item, item->count()));
    // The line is looked up anew for each move, since the move before it may have created it or
    // taken it away.
    for (const Move& m : c.moves) {
      BagWindow::Lines& from = m.toRight ? left : right;
      BagWindow::Lines& to = m.toRight ? right : left;
      BagWindow::MoveTo(from, to, LineOf(from, m.id), m.n);
    }
    EXPECT_EQ(Shown(left), c.left);
    EXPECT_EQ(Shown(right), c.right);
    for (const auto& l : right) EXPECT_EQ(l->addItem, l->item);
  }
}

// Follows a full exchange: getout opens the paired tab, taps move stacks both ways, ok sends one
// request, and the server's answer ends it.
TEST_F(BagWindowTest, WarehouseMovesNameEveryStackWithItsOwnCount) {
  BagWindow* w = OpenBag(BagWndTab::warehouse);
  ASSERT_NE(w, nullptr);
  // Nothing moved: no request, back to the warehouse at once.
  w->OnClickOp(BagOpType::getout);
  EXPECT_EQ(w->tab(), BagWndTab::warehouseToBag);
  w->OnClickOp(BagOpType::ok);
  EXPECT_EQ(w->tab(), BagWndTab::warehouse);

  w->OnClickOp(BagOpType::getout);
  Run(0.5);
  // Taps on the cells: the bag's bomb stack into the warehouse, both warehouse stacks of the
  // material and the sword out into the bag.
  auto tap = [&](const std::vector<engine::Ref<BagItemInfoUI>>& cells, std::int64_t id) {
    // Returns right after the first match, so the loop does not go on over cells that the click
    // may have changed. Filler cells have no line and are skipped.
    for (const auto& cell : cells)
      if (cell->line() && cell->line()->item->id == id) return cell->OnClickItem();
    std::string seen;
    for (const auto& cell : cells)
      seen += cell->line() ? std::to_string(cell->line()->item->id) + " " : std::string("- ");
    ADD_FAILURE() << "no cell shows " << id << " among " << cells.size() << ": " << seen;
  };
  // On this tab the warehouse is the main list, so the bag's stack is tapped among the temp cells
  // and the warehouse items among the bag cells.
  tap(w->tempCells(), 32);
  tap(w->bagCells(), 50);
  tap(w->bagCells(), 51);
  tap(w->bagCells(), 60);
  w->OnClickOp(BagOpType::ok);
  // Stacks going into the warehouse come first, those coming out follow after the space, and each
  // entry is "id,count|". A single tap moved the whole stack, so 32 goes with 3, and 50 and 51 are
  // named apart with 5 and 2 instead of a merged 7.
  EXPECT_EQ(Requests(1).back(), "cItemPlace 32,3| 50,5|51,2|60,1| 3");
  // The server's answer takes the window back to its single tab.
  Dispatch("sItemPlace");
  EXPECT_EQ(w->tab(), BagWndTab::warehouse);
}

TEST_F(BagWindowTest, DecompositionChecksWhatItCollects) {
  BagWindow* w = OpenBag(BagWndTab::bagToFenJie);
  ASSERT_NE(w, nullptr);
  // Passes the whole count of the line, as a full stack would be collected. The assertion inside
  // leaves only this lambda, not the test.
  auto click = [&](std::int64_t id) {
    const BagItemInfo* line = LineOf(w->bagLines(), id);
    ASSERT_NE(line, nullptr);
    w->OnClickBagItem(line, line->count());
  };
  // With nothing collected, the break button answers with notice 90.
  w->OnClickOp(BagOpType::fenjie);
  EXPECT_EQ(toasts.ids(), std::vector<std::int32_t>{90});
  click(41);  // locked
  EXPECT_EQ(toasts.ids(), (std::vector<std::int32_t>{90, 39}));
  click(42);  // a rune set: asks first
  EXPECT_EQ(toasts.confirms, std::vector<std::int32_t>{124});
  EXPECT_TRUE(w->tempLines().empty());
  // Runs the pending confirmation, and only now is 42 collected; that is why it stands first in
  // the list below.
  toasts.lastConfirm();
  click(40);
  click(33);
  EXPECT_EQ(Shown(w->tempLines()), (std::vector<std::string>{"42x1", "40x1", "33x1"}));
  // Putting a piece back takes its line away.
  w->OnClickTempItem(LineOf(w->tempLines(), 40), 1);
  EXPECT_EQ(Shown(w->tempLines()), (std::vector<std::string>{"42x1", "33x1"}));
  w->OnClickOp(BagOpType::fenjie);
  // The request names ids alone, each followed by a comma and without counts. Piece 40 was put
  // back, so it is missing. The tab does not change until the answer arrives.
  EXPECT_EQ(Requests(1).back(), "cFenJie 42,33,");
  EXPECT_EQ(w->tab(), BagWndTab::bagToFenJie);

  // Sixteen lines at most.
  std::string pieces = "sLoadEquip ";
  for (int i = 0; i < 16; ++i) pieces += (i ? "|" : "") + EquipRecord(200 + i, kSword, 0);
  Dispatch(pieces);
  world.Step();
  world.Step();
  ASSERT_TRUE(w->tempLines().empty());  // the refresh dropped the pending lines
  for (int i = 0; i < 16; ++i) click(200 + i);
  EXPECT_EQ(w->tempLines().size(), 16u);
  // Cleared so the next check sees only the notice of the seventeenth click. Piece 40 is neither
  // locked nor runed, so the full list is the one reason left to refuse it.
  toasts.shown.clear();
  click(40);
  EXPECT_EQ(toasts.ids(), std::vector<std::int32_t>{88});
  EXPECT_EQ(w->tempLines().size(), 16u);
  // The answer of a decomposition returns to the bag and slides the panels back.
  Dispatch("sItemPlace");
  EXPECT_EQ(w->tab(), BagWndTab::bag);
  // The panels slide over several frames, so their resting positions can be read only after this
  // wait.
  Run(0.4);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->mTrBag.get()), 0.f);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->mTrTempBag.get()), 200.f);
}

// The confirmation of a piece with runes can come after the window moved on: then it collects
// nothing.
TEST_F(BagWindowTest, ALateRuneConfirmationCollectsNothingOnceTheWindowMovedOn) {
  // `act` runs between the question and its answer; `collected` is how many lines the right list
  // must hold afterwards.
  struct Case {
    const char* meanwhile;
    std::function<void(BagWindow&)> act;
    std::size_t collected;
  };
  const Case cases[] = {
      {"the window closed", [&](BagWindow& w) { ui()->CloseWindow(&w, false); }, 0},
      {"the tab changed", [](BagWindow& w) { w.ChangePage(BagWndTab::bag); }, 0},
      {"the lines were rebuilt",
       [&](BagWindow&) {
         Dispatch("sLoadEquip " + EquipRecord(300, kSword, 0));
         world.Step();
         world.Step();
       },
       0},
      {"the list filled up",
       [&](BagWindow& w) {
         // Filling needs sixteen plain pieces, which are loaded first; the clicks then reach the
         // limit while the question about 42 is still open. The late yes must leave the 16 as they
         // are.
         std::string pieces = "sLoadEquip ";
         for (int i = 0; i < 16; ++i) pieces += (i ? "|" : "") + EquipRecord(200 + i, kSword, 0);
         Dispatch(pieces);
         world.Step();
         world.Step();
         for (int i = 0; i < 16; ++i) {
           const BagItemInfo* line = LineOf(w.bagLines(), 200 + i);
           if (line) w.OnClickBagItem(line, 1);
         }
       },
       16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    BagWindow* w = OpenBag(BagWndTab::bagToFenJie);
    ASSERT_NE(w, nullptr);
    // Used only before `act`, because a rebuild of the lines may free what it points to.
    const BagItemInfo* runed = LineOf(w->bagLines(), 42);
    ASSERT_NE(runed, nullptr);
    toasts.confirms.clear();
    w->OnClickBagItem(runed, 1);
    ASSERT_EQ(toasts.confirms, std::vector<std::int32_t>{124});
    c.act(*w);
    // The answer comes after the change, so the callback has to check the window's state again and
    // cannot rely on what held when it asked.
    toasts.lastConfirm();
    EXPECT_EQ(w->tempLines().size(), c.collected);
    EXPECT_EQ(LineOf(w->tempLines(), 42), nullptr);
    ui()->CloseWindow(w, false);
    Run(0.5);
  }
}

// On the single tab a tap opens the tips with the bag as their source. On a paired tab a tap moves
// items, so a long press opens them there, with a different source.
TEST_F(BagWindowTest, TapsAndLongPressesOpenTheTips) {
  BagWindow* w = OpenBag(BagWndTab::bag);
  ASSERT_NE(w, nullptr);
  TapOn(w->bagCells()[0]->transform());
  auto* tips = OpenTips();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->from(), TipsFrom::bag);
  ui()->CloseWindow(tips);
  world.Step();

  w->ChangePage(BagWndTab::warehouseToBag);
  Run(0.5);
  const auto& cell = w->bagCells()[0];
  ASSERT_NE(cell->line(), nullptr);
  // Released before half a second: nothing.
  const engine::Vector2 at = ScreenOf(cell->transform());
  // The press lasts 0.3 seconds and the release lands away from the press point. The further 0.4
  // seconds take the total past the half-second mark, which shows that releasing cancels the
  // pending tips instead of just delaying the check.
  engine::PointerInput::Press(0, at);
  Run(0.3);
  engine::PointerInput::Release(0, at + engine::Vector2{0, 400});
  Run(0.4);
  EXPECT_EQ(OpenTips(), nullptr);
  engine::PointerInput::Press(0, at);
  // The tips open while the finger is still down; the release comes after the checks.
  Run(0.6);
  tips = OpenTips();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->from(), TipsFrom::tips);
  engine::PointerInput::Release(0, at);
}

// On a dreamland map the warehouse tab shows the items of the dreamland message in place of the
// three ordinary warehouse lines, so exactly one line with count 2 is expected.
TEST_F(BagWindowTest, DreamlandMapsListTheDreamlandItems) {
  SetMap(MapType::dreamland);
  Dispatch("sDreamLandItem " + std::to_string(kBomb) + " 2");
  BagWindow* w = OpenBag(BagWndTab::warehouse);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->bagLines().size(), 1u);
  EXPECT_EQ(w->bagLines()[0]->item->configId(), kBomb);
  EXPECT_EQ(w->bagLines()[0]->count(), 2);
}

}  // namespace
}  // namespace varnos::testing
