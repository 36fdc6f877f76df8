/*
 * Opens the item tips, the quick bar and the quick-use cards and checks their layout, buttons,
 * drags and the requests they send. Server lines fill the bag and the team, a window is opened on
 * the result, and input comes either as simulated taps and drags or as direct calls of the click
 * handlers. Requests reach a recording server, while item uses, toasts and map counts end in the
 * fixture's fakes. Several windows redraw or react only in a later frame, so tests step the world
 * between an action and its check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "features/items/ItemIconDrop.h"
#include "features/items/ItemTipsWindow.h"
#include "features/items/QuickBarWindow.h"
#include "features/items/QuickUseWindow.h"
#include "platform/ui/PointerInput.h"
#include "tests/features/items/ItemWindowsTestSupport.h"
#include "tests/support/ui/InputScript.h"
#include "ui/windows/NumberInputWindow.h"

namespace varnos::testing {
namespace {

TEST_F(ItemWindowsTest, TipsStackTheirBlocksByContent) {
  // Three base properties need two rows. One socket holds a property, the other ("2,0,0") is open
  // but empty; both take up room.
  Dispatch("sEquip " + EquipRecord(20, kGoldSword, 0, 5, "1,50;2,20;3,5", "0", "1,13,1", "2,0,0"));
  ItemTips* tips = Tips(BagItem(20), TipsFrom::bag)->itemTips();
  // Kept as the common origin: the positions below are offsets from it, and the last check of the
  // test uses it again for another item.
  const float baseY = Utils::GetLocalPositionY(tips->mTrBaseProperty.get());
  // Two rows of two columns (60), two sockets (170), each block with its 10 of spacing.
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(tips->mTrSlot.get()), baseY - 70);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(tips->mTrBaseLine.get()), 10 - 60);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(tips->mLabDes->transform()), baseY - 240);
  EXPECT_FALSE(tips->mTrExProperty->gameObject()->activeSelf());
  const float desHeight = static_cast<float>(tips->mLabDes->height());
  // The height follows the length of the description, and the tips sit half their own height up,
  // so a longer text moves them.
  EXPECT_FLOAT_EQ(tips->height(), 250 - 40 + desHeight);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(tips->transform()), tips->height() * 0.5f);
  EXPECT_EQ(tips->mSprBk->height(), static_cast<int>(tips->height() + 170));
  EXPECT_EQ(tips->mLabInfoName->text(), "Durable");
  EXPECT_FALSE(tips->mTrHasEquip->gameObject()->activeSelf());

  // A bag item: its count, or its mana cost (in red on an endless map when it grows there).
  Dispatch("sLoadItem " + ItemRecord(30, kMat, 4) + "|" + ItemRecord(31, kBlood, 1) + "|" +
           ItemRecord(32, kBomb, 1) + "|" + ItemRecord(33, kRune, 1, 0, "1;2"));
  struct Case {
    std::int64_t id;
    MapType map;
    const char* caption;
    const char* value;
    bool block;
  };
  const Case cases[] = {
      {30, MapType::normal, "Count", "4", false},
      {31, MapType::normal, "Mana", "3", false},
      {32, MapType::endless, "Mana", "[ff0000]1[-]", false},
      {33, MapType::normal, "Count", "1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The map is set before the tips open, because the caption and value read below are written on
    // opening.
    SetMap(c.map);
    tips = Tips(BagItem(c.id), TipsFrom::bag)->itemTips();
    EXPECT_EQ(tips->mLabInfoName->text(), c.caption);
    EXPECT_EQ(tips->mLabInfoValue->text(), c.value);
    EXPECT_EQ(tips->mTrBaseProperty->gameObject()->activeSelf(), c.block);
    EXPECT_FALSE(tips->mTrSlot->gameObject()->activeSelf());
  }
  // The rune's two socket properties in one column.
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(tips->mLabDes->transform()), baseY - 70);
}

TEST_F(ItemWindowsTest, TheOriginDecidesTheButtons) {
  Dispatch("sLoadItem " + ItemRecord(30, kDrawing, 1) + "|" + ItemRecord(31, kFragment, 5) + "|" +
           ItemRecord(32, kRune, 1) + "|" + ItemRecord(33, kMat, 1));
  // Piece 40 is locked and has no socket, 41 is unlocked with one empty socket, and 42 is the same
  // kind of piece worn by kAyla.
  Dispatch("sLoadEquip " + EquipRecord(40, kSword, 0, 1, "1,5", "0", "0", "0", "1") + "|" +
           EquipRecord(41, kGoldSword, 0, 5, "1,5", "0", "1,0,0") + "|" +
           EquipRecord(42, kGoldSword, kAyla, 5, "1,5", "0", "1,0,0"));
  using Op = ItemOpType;
  struct Case {
    std::int64_t id;
    TipsFrom from;
    bool withPartner;
    std::vector<Op> ops;
  };
  // The lock swaps lockOn for lockOff and takes drop away, and a socket brings fuwen. Opened from
  // a partner, a piece cannot be dropped, and a worn one offers takeOff and no lock button. A
  // plain material has no operation for a partner, and the warehouse and tips origins show no
  // buttons even for a piece that has them elsewhere.
  const Case cases[] = {
      {30, TipsFrom::bag, false, {Op::use, Op::drop}},
      {31, TipsFrom::bag, false, {Op::compose, Op::drop}},
      {32, TipsFrom::bag, false, {Op::lockOn, Op::drop}},
      {40, TipsFrom::bag, false, {Op::damo, Op::lockOff}},
      {41, TipsFrom::bag, false, {Op::damo, Op::fuwen, Op::lockOn, Op::drop}},
      {41, TipsFrom::partner, true, {Op::putOn, Op::damo, Op::fuwen, Op::lockOn}},
      {42, TipsFrom::partner, true, {Op::takeOff, Op::damo, Op::fuwen}},
      {33, TipsFrom::partner, true, {}},
      {41, TipsFrom::warehouse, false, {}},
      {41, TipsFrom::tips, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " from " + std::string(engine::EnumName(c.from)));
    ItemTips* tips =
        Tips(BagItem(c.id), c.from, c.withPartner ? Partner(kAyla) : nullptr)->itemTips();
    // The order is compared too, since the buttons are laid out in it.
    EXPECT_EQ(tips->shownOps(), c.ops);
  }
  // The backgrounds cycle through seven sprites by position.
  DetailOpBtn button(Tips(BagItem(41), TipsFrom::bag)->itemTips()->mGoStBtn->transform());
  // Position 6 gives combin7, and 7 wraps round to combin1 like position 0.
  for (int position : {0, 6, 7}) {
    button.SetOpType(position, Op::drop, true);
    EXPECT_EQ(button.mSprBk->spriteName(), "combin" + std::to_string(position % 7 + 1));
    EXPECT_EQ(button.mLabName->text(), "丢弃");
  }
}

TEST_F(ItemWindowsTest, APartnerComparesAnUnwornPieceWithTheOneWorn) {
  Dispatch("sLoadEquip " + EquipRecord(40, kSword, 0, 1, "1,80") + "|" +
           EquipRecord(42, kGoldSword, kAyla, 5, "1,50"));
  // Piece 40 is not worn while kAyla wears 42 of the same type, so the window shows both panels
  // side by side, 185 to each side of the centre.
  ItemTipsWindow* w = Tips(BagItem(40), TipsFrom::partner, Partner(kAyla));
  ASSERT_NE(w->compareTips(), nullptr);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->itemTips()->transform()), 185);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->compareTips()->transform()), -185);
  EXPECT_EQ(w->compareTips()->item()->id, 42);
  EXPECT_TRUE(w->compareTips()->mTrHasEquip->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(w->itemTips()->transform()),
                  Utils::GetLocalPositionY(w->compareTips()->transform()));
  // The line compares against the worn piece: 80 over 50.
  engine::Transform* line = w->itemTips()->mTrBaseProperty->Find("PropertyUI(Clone)/value");
  ASSERT_NE(line, nullptr);
  EXPECT_NE(line->gameObject()->GetComponent<LabelWidget>()->text().find("+30"), std::string::npos);

  // The worn piece has nothing to be compared with, so its tips return to the centre. The
  // comparison panel made by the first opening still exists and is merely hidden.
  w = Tips(BagItem(42), TipsFrom::partner, Partner(kAyla));
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->itemTips()->transform()), 0);
  EXPECT_FALSE(w->compareTips()->gameObject()->activeSelf());
}

TEST_F(ItemWindowsTest, OperationsSendTheirRequestsAndCloseTheTips) {
  // The recipe the drawing teaches is known.
  CombinData taught;
  // Id 7 is the matID of the drawing's row. The recipe has to be both in the table and opened for
  // the team before the drawing counts as known.
  taught.id = 7;
  Load<CombinTable>({taught});
  team->OpenCombin(MsgCombin{7, 1, 1, 0, 0, 0, 0}, true);
  Dispatch("sLoadItem " + ItemRecord(30, kFragment, 5) + "|" + ItemRecord(31, kMat, 4) + "|" +
           ItemRecord(32, kMaDao, 2));
  Dispatch("sEquip " + EquipRecord(40, kSword, 0));
  // The frame after the operation lets a closing window finish. The window is returned even when
  // it has closed, so the caller can still ask hasOpen.
  auto tapOp = [&](std::int64_t id, TipsFrom from, ItemOpType op) {
    ItemTipsWindow* w =
        Tips(BagItem(id), from, from == TipsFrom::partner ? Partner(kAyla) : nullptr);
    w->OnClickOp(op);
    world.Step();
    return w;
  };
  // The fragment composes into a drawing whose recipe is known: refused, the tips stay.
  ItemTipsWindow* w = tapOp(30, TipsFrom::bag, ItemOpType::compose);
  EXPECT_TRUE(w->hasOpen());
  EXPECT_EQ(toasts.ids().back(), 103);
  // The refusal left the tips open, so they are closed by hand before the next item.
  ui()->CloseWindow(w);
  // A tap on the lock button, as a finger makes it.
  w = Tips(BagItem(40), TipsFrom::bag);
  const std::string lockText = GameUtils::Read(GameUtils::detailOpStr)[5];
  engine::Transform* lock = nullptr;
  // The button is found by its caption, not its place, since the buttons shown differ by item.
  // Entry 5, counted from 0, is the lock caption in the list of operation names.
  for (engine::Transform* b : w->itemTips()->mGridOp->GetChildList())
    if (Utils::GetUIWidget<LabelWidget>(b, "name")->text() == lockText) lock = b;
  ASSERT_NE(lock, nullptr);
  TapOn(lock);
  EXPECT_FALSE(w->hasOpen());
  // The material's row composes into item 99, which is no drawing here, so nothing stands in the
  // way of the request.
  tapOp(31, TipsFrom::bag, ItemOpType::compose);
  tapOp(40, TipsFrom::partner, ItemOpType::putOn);
  tapOp(32, TipsFrom::bag, ItemOpType::use);
  // Use is handed to IItemUse with the item's row id and leaves no line in the request list below.
  EXPECT_EQ(use.bagUsed, (std::vector<std::int32_t>{kMaDao}));
  SetMap(MapType::challenge);
  tapOp(40, TipsFrom::bag, ItemOpType::damo);
  // Polishing is refused on a challenge map with a notice, and also sends nothing.
  EXPECT_EQ(toasts.ids().back(), 60);
  SetMap(MapType::normal);
  // Drop asks for the count first.
  tapOp(31, TipsFrom::bag, ItemOpType::drop);
  auto* input = ui()->FindWindow<NumberInputWindow>();
  ASSERT_TRUE(input && input->hasOpen());
  // The minimum is 1, although the bag holds 4; the request therefore ends in 1.
  input->OnClickMin();
  input->OnClickOk();
  // Four requests for seven operations: the refused compose, the use and the refused damo are
  // absent, and drop sends its line only after OK.
  EXPECT_EQ(Requests(4), (std::vector<std::string>{"cEquipLock 40", "cCompose 31",
                                                   "cEquipUse 40 " + std::to_string(kAyla) + " 1",
                                                   "cItemDrop 31 1"}));
}

TEST_F(ItemWindowsTest, AWatchedPieceOpensItsTips) {
  // Partner 7 is not on the team. The line carries the whole record, so the piece needs no place
  // in the bag to be shown.
  Dispatch("sEquipWatch " + EquipRecord(90, kGoldSword, 7, 5));
  world.Step();
  auto* w = ui()->FindWindow<ItemTipsWindow>();
  ASSERT_TRUE(w && w->hasOpen());
  EXPECT_EQ(w->itemTips()->item()->id, 90);
  EXPECT_EQ(w->itemTips()->tipsFrom(), TipsFrom::tips);
  // It is shown, not owned.
  EXPECT_EQ(bag->FindEquip(90), nullptr);
  ui()->CloseWindow(w);
  // kMat is a material row, not a piece of equipment, so this record opens no tips and the closed
  // window stays closed.
  Dispatch("sEquipWatch " + EquipRecord(91, kMat, 7));
  EXPECT_FALSE(w->hasOpen());
}

class QuickBarTest : public ItemWindowsTest {
 protected:
  QuickBarWindow* OpenBar() {
    auto* w = Open<QuickBarWindow>();
    world.Step();
    return w;
  }
  void OpenPage(QuickBarWindow* w) {
    TapOn(w->mBtnOpen->transform());
    // The page needs a moment after the tap before it counts as open; isOpen is checked after that
    // time.
    Run(0.3);
    ASSERT_TRUE(w->isOpen());
  }
  void DragBetween(const engine::Transform* from, const engine::Transform* to) {
    engine::testing::Drag(ScreenOf(from), ScreenOf(to), 6);
  }
  void DragOff(const engine::Transform* from) {
    // The bar's right end, past its last slot and its buttons: nothing takes input there.
    engine::Vector2 start = ScreenOf(from);
    engine::testing::Drag(start, {start.x, start.y + 150}, 6);
  }
  static std::string Num(const QuickItemUI* cell) { return cell->mLabNum->text(); }
};

TEST_F(QuickBarTest, PagesHoldThirtyFiveItems) {
  struct Case {
    int items;
    int pages;
  };
  // The cases sit on the page limit: no items still make one page, 35 fill it, and the 36th starts
  // a second.
  for (const Case& c : {Case{0, 1}, Case{35, 1}, Case{36, 2}}) {
    SCOPED_TRACE(c.items);
    // The bag is shared by all passes, so the items of the last one have to go first.
    bag->Clear();
    for (int i = 0; i < c.items; ++i) Dispatch("sItem " + ItemRecord(100 + i, kBomb, 1));
    Dispatch("sItem " + ItemRecord(99, kMat, 3));  // no combat item: never offered
    QuickBarWindow* w = OpenBar();
    OpenPage(w);
    EXPECT_EQ(w->sumPageIndex(), c.pages);
    EXPECT_EQ(static_cast<int>(w->offeredItems().size()), c.items);
    EXPECT_EQ(w->bagCells().size(), 35u);
    // "--" marks an empty cell, while a filled cell shows its count unless that is 1, when the
    // label is blank. The last of the 35 cells is therefore blank from 35 items on.
    EXPECT_EQ(Num(w->bagCells().back().get()), c.items >= 35 ? "" : "--");
    EXPECT_EQ(w->mTrRight->gameObject()->activeSelf(), c.pages > 1);
    EXPECT_FALSE(w->mTrLeft->gameObject()->activeSelf());
    int dots = 0;
    for (const auto& dot : w->pageDots()) dots += dot->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(dots, c.pages);
    if (c.pages > 1) {
      TapOn(w->mTrRight.get());
      EXPECT_EQ(w->nowPageIndex(), 1);
      // Ids start at 100, so the first page holds 100 to 134 and the second begins with 135.
      EXPECT_EQ(w->bagCells()[0]->nowInfo->id, 135);
      EXPECT_EQ(w->pageDots()[1]->spriteName(), "yeqiantishi_1");
    }
    ui()->CloseWindow(w);
    world.Step();
  }
}

TEST_F(QuickBarTest, DraggingBindsSlotsThroughTheServer) {
  Dispatch("sLoadItem " + ItemRecord(100, kBomb, 3) + "|" + ItemRecord(101, kBlood, 2));
  // The line counts slots from 1: "3,101" fills the slot at index 2.
  Dispatch("sLoadQuickBar 3,101");
  QuickBarWindow* w = OpenBar();
  QuickItemUI* slot0 = w->mListQuickItemUI[0].get();
  QuickItemUI* slot2 = w->mListQuickItemUI[2].get();
  EXPECT_EQ(Num(slot0), "--");
  EXPECT_EQ(Num(slot2), "2");
  // With the page closed no drag starts: the slot keeps its item.
  DragOff(slot2->transform());
  EXPECT_TRUE(server.messages().empty());
  OpenPage(w);
  QuickItemUI* bomb = w->bagCells()[0].get();
  ASSERT_EQ(bomb->nowInfo->id, 100);
  // Two drops change a binding: the bomb onto the first slot, and the third slot's item off the
  // bar, which is sent as item id 0.
  DragBetween(bomb->transform(), slot0->transform());
  DragOff(slot2->transform());
  // A bag cell dropped on a bag cell flies back: nothing is sent.
  DragBetween(bomb->transform(), w->bagCells()[1]->transform());
  // The dragged icon outlives the drop while it flies back, and has to be gone once the flight is
  // over.
  ASSERT_NE(ItemIconDrop::dragIcon(), nullptr);
  Run(0.3);
  EXPECT_EQ(ItemIconDrop::dragIcon(), nullptr);
  EXPECT_EQ(Requests(2), (std::vector<std::string>{"cQuickBar 1 100", "cQuickBar 3 0"}));
  // The slots follow the server's answer, not the drop.
  EXPECT_EQ(slot0->nowInfo, nullptr);
  Dispatch("sQuickBar 1 100");
  EXPECT_EQ(slot0->nowInfo->id, 100);
  // A drag that starts on a cell must not end as a tap on it: no item was used.
  EXPECT_TRUE(use.used.empty());
}

TEST_F(QuickBarTest, OnTheDreamlandMapSlotsChangeAtOnce) {
  AddItems({Item(300, ItemSubType::Bomb, 1, "icon_bomb")});
  // The item given by this line stands in the first slot as soon as the bar opens, without a quick
  // bar line from the server.
  Dispatch("sDreamLandItem 300 2");
  SetMap(MapType::dreamland);
  QuickBarWindow* w = OpenBar();
  EXPECT_EQ(w->mListQuickItemUI[0]->nowInfo->configId(), 300);
  OpenPage(w);
  // An item holds one slot at a time here, so putting it into index 4 empties index 0.
  DragBetween(w->bagCells()[0]->transform(), w->mListQuickItemUI[4]->transform());
  EXPECT_EQ(w->mListQuickItemUI[4]->nowInfo->configId(), 300);
  EXPECT_EQ(w->mListQuickItemUI[0]->nowInfo, nullptr);
  DragOff(w->mListQuickItemUI[4]->transform());
  EXPECT_EQ(w->mListQuickItemUI[4]->nowInfo, nullptr);
  // A frame and a network update give a wrongly sent request the chance to leave before the empty
  // list is checked.
  world.Step();
  NetworkManager::Instance().Update();
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(QuickBarTest, ATapUsesTheItemUnlessTheMapLimitIsReached) {
  Dispatch("sLoadItem " + ItemRecord(100, kBomb, 3));
  Dispatch("sLoadQuickBar 1,100");
  QuickBarWindow* w = OpenBar();
  QuickItemUI* slot0 = w->mListQuickItemUI[0].get();
  EXPECT_EQ(slot0->mLabCostMp->text(), "10");
  TapOn(slot0->transform());
  // The bomb's row allows 2 uses per map. With 2 counted, the second tap shows toast 104 and uses
  // nothing; the count is looked up at the tap, as the bar is not reopened.
  mapCounts.counts[kBomb] = 2;
  TapOn(slot0->transform());
  TapOn(w->mListQuickItemUI[1]->transform());  // an empty slot does nothing
  EXPECT_EQ(use.used, (std::vector<std::int32_t>{kBomb}));
  EXPECT_EQ(toasts.ids(), (std::vector<std::int32_t>{104}));
  // Bag changes redraw the bar in the next frame.
  Dispatch("sItem " + ItemRecord(100, kBomb, 5));
  Dispatch("sItem " + ItemRecord(100, kBomb, 6));
  // Both changes fall into one frame, so the label still shows 3 and then goes straight to 6,
  // without showing 5.
  EXPECT_EQ(Num(slot0), "3");
  world.Step();
  EXPECT_EQ(Num(slot0), "6");
}

class QuickUseTest : public ItemWindowsTest {};

TEST_F(QuickUseTest, OffersQueueAndShowOneCardEveryFifthOfASecond) {
  Dispatch("sLoadItem " + ItemRecord(100, kMaDao, 1));
  auto item = BagItem(100);
  QuickUseWindow* w = nullptr;
  // No frame runs between the openings, so no card leaves the queue. It stops at 25, and the other
  // five offers are dropped.
  for (int i = 0; i < 30; ++i) w = Open<QuickUseWindow>({item, Partner(kAyla)});
  EXPECT_EQ(w->waiting().size(), 25u);
  std::vector<int> depths;
  // At most 72 frames are run, so the loop ends even if cards fail to appear. A depth is noted
  // whenever the list of shown cards has grown.
  for (int frame = 0; frame < 6 * 12 && depths.size() < 3; ++frame) {
    world.Step();
    if (w->showing().size() > depths.size()) depths.push_back(w->showing().back()->mPanel->depth());
  }
  ASSERT_EQ(depths.size(), 3u);
  EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end()));
  EXPECT_LT(depths.front(), depths.back());
  // Three cards have left the 25 waiting offers.
  EXPECT_EQ(w->waiting().size(), 22u);
  // Closing every card while offers wait keeps the window open.
  for (const auto& card : std::vector<engine::Ref<QuickShowUI>>(w->showing())) card->OnClickClose();
  EXPECT_EQ(w->showingCount(), 0);
  EXPECT_TRUE(w->hasOpen());
  ui()->CloseWindow(w);
  // Closing the window drops the remaining offers, so they do not come back at the next opening.
  EXPECT_TRUE(w->waiting().empty());
}

TEST_F(QuickUseTest, AnOrangePieceIsHighlightedAndEquippedFromItsCard) {
  Dispatch("sLoadEquip " + EquipRecord(40, kGoldSword, 0, 5) + "|" + EquipRecord(41, kSword, 0, 1));
  QuickUseWindow* w = Open<QuickUseWindow>({BagItem(41), Partner(kAyla)});
  Run(0.5);
  // Quality 1 brings no sound. The sounds are taken here, so the later check sees just what the
  // quality 5 piece played.
  EXPECT_TRUE(TakeSounds().empty());
  Open<QuickUseWindow>({BagItem(40), Partner(kAyla)});
  Run(0.3);
  ASSERT_EQ(w->showing().size(), 2u);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"lingwupeifang"}));
  // New cards go to the end, so the last one belongs to piece 40 and the first to piece 41.
  QuickShowUI* orange = w->showing().back().get();
  EXPECT_EQ(orange->mLabInfo->text(), "Equip");
  orange->OnClickUse();
  // Use already took the orange card away, so this closes the last one left.
  w->showing().front()->OnClickClose();
  // The last card gone and nothing waiting: the window closes itself.
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(Requests(1),
            (std::vector<std::string>{"cEquipUse 40 " + std::to_string(kAyla) + " 1"}));
}

}  // namespace
}  // namespace varnos::testing
