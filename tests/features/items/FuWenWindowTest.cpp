#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/items/FuWenWindow.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {
namespace {

// The rune window over its template. Runes 60 and 61 are red (colour 1), 62 is blue (colour 2);
// a red rune in the warehouse (63) and a red non-rune (64) are never listed. Piece 40 has a
// red socket that is empty and a blue one holding a rune; piece 41 has one red socket.
class FuWenWindowTest : public ItemWindowsTest {
 protected:
  static constexpr std::int32_t kBlueRune = 20, kRedGem = 21;
  FuWenWindowTest() {
    BagItemData red = Item(kRune, ItemSubType::FuWen, 4, "icon_rune");
    red.itemValue = 1;
    BagItemData blue = Item(kBlueRune, ItemSubType::FuWen, 3, "icon_rune");
    blue.itemValue = 2;
    BagItemData gem = Item(kRedGem, ItemSubType::Mat, 1, "icon_crystal");
    gem.itemValue = 1;
    AddItems({red, blue, gem});
    Dispatch("sLoadItem " + ItemRecord(60, kRune, 1, 0, "1") + "|" + ItemRecord(61, kRune, 2) +
             "|" + ItemRecord(62, kBlueRune, 1, 0, "2") + "|" + ItemRecord(63, kRune, 1, 1) + "|" +
             ItemRecord(64, kRedGem, 1));
    Dispatch("sLoadEquip " + EquipRecord(40, kGoldSword, 0, 5, "1,50", "0", "1,0,0", "2,13,1") +
             "|" + EquipRecord(41, kGoldSword, 0, 5, "1,50", "0", "1,0,0"));
  }
  FuWenWindow* OpenOn(std::int64_t piece) {
    auto* w = Open<FuWenWindow>({std::shared_ptr<ItemInfo>(bag->FindEquip(piece))});
    Run(0.1);
    return w;
  }
  static std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<ItemInfo>>& items) {
    std::vector<std::int64_t> ids;
    for (const auto& item : items) ids.push_back(item ? item->id : 0);
    return ids;
  }
  static std::int64_t ChoiceId(const FuWenWindow& w, int socket) {
    return w.choice(socket) ? w.choice(socket)->id : 0;
  }
  void TapSocket(const FuWenWindow& w, int i) { TapOn(w.mListSlotUI[i]->transform()); }
  void TapChosen(const FuWenWindow& w, int i) { TapOn(w.mListFuwenUI[i]->transform()); }
  // Taps the list cell that shows the rune.
  void TapRune(const FuWenWindow& w, std::int64_t id) {
    for (const auto& cell : w.cells())
      if (auto item = cell->nowItemInfo(); item && item->id == id) return TapOn(cell->transform());
    ADD_FAILURE() << "rune " << id << " is not listed";
  }
  static bool Shown(const engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
  static bool Shown(const engine::Transform* t) { return t->gameObject()->activeInHierarchy(); }
};

TEST_F(FuWenWindowTest, ASocketListsTheBagsRunesOfItsColourOnly) {
  FuWenWindow* w = OpenOn(41);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mLabName->text(), "Gold sword");
  EXPECT_TRUE(Shown(w->mListSlotUI[0].get()));
  EXPECT_FALSE(Shown(w->mListSlotUI[1].get()));
  EXPECT_EQ(w->mListSlotUI[0]->mLabValue->text(), "Empty socket");
  EXPECT_EQ(w->mListSlotUI[0]->mSprBk->spriteName(), "slot1");
  // Nothing chosen: an empty grid, both buttons grey, the list deaf.
  EXPECT_TRUE(w->runes().empty());
  EXPECT_EQ(w->mScroll->dataList().size(), 24u);
  EXPECT_TRUE(w->mBtnTakeOff->isGray);
  EXPECT_TRUE(w->mBtnXianQian->isGray);
  w->OnClickItem(bag->GetItemInfo(60));
  EXPECT_EQ(ChoiceId(*w, 0), 0);
  // The socket that does not exist lists nothing either.
  w->OnClickSlot(1);
  EXPECT_TRUE(w->runes().empty());

  TapSocket(*w, 0);
  EXPECT_EQ(w->socket(), 0);
  EXPECT_TRUE(Shown(w->mTrSelectSlot.get()));
  EXPECT_EQ(Ids(w->runes()), (std::vector<std::int64_t>{60, 61}));
  EXPECT_EQ(w->mScroll->dataList().size(), 24u);
  TapRune(*w, 61);
  EXPECT_EQ(ChoiceId(*w, 0), 61);
  EXPECT_TRUE(Shown(w->mListFuwenUI[0].get()));
  EXPECT_FALSE(Shown(w->mListFuwenUI[1].get()));
  EXPECT_TRUE(Shown(w->mTrSelectFuWen.get()));
  EXPECT_FALSE(w->mBtnXianQian->isGray);
  EXPECT_TRUE(w->mBtnTakeOff->isGray);  // the socket is empty
  // The marked rune tapped again changes nothing; a choice's cell empties it.
  TapRune(*w, 61);
  EXPECT_EQ(ChoiceId(*w, 0), 61);
  TapChosen(*w, 0);
  EXPECT_EQ(ChoiceId(*w, 0), 0);
  EXPECT_FALSE(Shown(w->mListFuwenUI[0].get()));
  EXPECT_TRUE(w->mBtnXianQian->isGray);
  TapOn(w->mBtnXianQian->transform());  // no choice: nothing sent
  // The empty socket's take-off is still asked for.
  TapOn(w->mBtnTakeOff->transform());
  EXPECT_EQ(Requests(1), (std::vector<std::string>{"cEquipRuneDown 41 0"}));
}

TEST_F(FuWenWindowTest, InlaySendsBothChoicesInSocketOrder) {
  FuWenWindow* w = OpenOn(40);
  ASSERT_NE(w, nullptr);
  TapSocket(*w, 1);
  EXPECT_EQ(Ids(w->runes()), (std::vector<std::int64_t>{62}));
  EXPECT_FALSE(w->mBtnTakeOff->isGray);  // the blue socket holds a rune
  TapRune(*w, 62);
  TapOn(w->mBtnXianQian->transform());
  TapSocket(*w, 0);
  EXPECT_EQ(w->lastRune(), nullptr);  // not in the red list
  EXPECT_FALSE(Shown(w->mTrSelectFuWen.get()));
  TapRune(*w, 60);
  EXPECT_EQ(w->mListFuwenUI[0]->mLabValue->text(), "HP: 100");
  EXPECT_EQ(w->mListFuwenUI[1]->mSprBk->spriteName(), "slot2");
  TapOn(w->mBtnXianQian->transform());
  EXPECT_EQ(Requests(2), (std::vector<std::string>{"cEquipInlay 40 0 62", "cEquipInlay 40 60 62"}));

  // A rune that left the bag leaves the choices; a new opening starts with none.
  Dispatch("sItem " + ItemRecord(62, kBlueRune, 0));
  EXPECT_EQ(ChoiceId(*w, 1), 0);
  EXPECT_EQ(ChoiceId(*w, 0), 60);
  ui()->CloseWindow(w);
  w = OpenOn(40);
  EXPECT_EQ(ChoiceId(*w, 0), 0);
  EXPECT_EQ(w->socket(), -1);
  EXPECT_FALSE(Shown(w->mTrSelectSlot.get()));
}

TEST_F(FuWenWindowTest, TheServersSocketChangesAreCelebratedPerSocket) {
  FuWenWindow* w = OpenOn(40);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mListSlotUI[1]->mLabValue->text(), "HP: 100");
  TapSocket(*w, 1);
  TapOn(w->mBtnTakeOff->transform());
  EXPECT_EQ(Requests(1), (std::vector<std::string>{"cEquipRuneDown 40 1"}));

  Dispatch("sEquipAttr 40 slot2 2,0,0");
  EXPECT_EQ(toasts.ids(), (std::vector<std::int32_t>{FuWenWindow::kNoticeTakenOff}));
  EXPECT_EQ(w->mListSlotUI[1]->mLabValue->text(), "Empty socket");
  EXPECT_TRUE(w->mBtnTakeOff->isGray);
  EXPECT_EQ(w->mListSlotUI[1]->effect(), nullptr);
  Dispatch("sEquipAttr 40 slot1 1,13,2");
  EXPECT_EQ(toasts.ids(),
            (std::vector<std::int32_t>{FuWenWindow::kNoticeTakenOff, FuWenWindow::kNoticeInlaid}));
  EXPECT_EQ(w->mListSlotUI[0]->mLabValue->text(), "Dodge: 15%");
  EXPECT_NE(w->mListSlotUI[0]->effect(), nullptr);
  // Another piece's sockets and other attributes are not this window's.
  Dispatch("sEquipAttr 41 slot1 1,13,1");
  Dispatch("sEquipAttr 40 durable 3");
  EXPECT_EQ(toasts.ids().size(), 2u);
  // Closed, the window hears nothing.
  ui()->CloseWindow(w);
  Dispatch("sEquipAttr 40 slot1 1,0,0");
  EXPECT_EQ(toasts.ids().size(), 2u);
}

}  // namespace
}  // namespace varnos::testing
