#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/items/EquipDaMoWindow.h"
#include "features/items/SelectEquipWindow.h"
#include "tests/features/items/ItemWindowsTestSupport.h"
#include "ui/notice/TipsWindow.h"

namespace varnos::testing {
namespace {

// The polish and fusion window over its template: an orange gold sword (40) with three of its
// kind in the bag (41 to 43, one with other base lines: 44) and two polish stones.
class EquipDaMoWindowTest : public ItemWindowsTest {
 protected:
  static constexpr std::int32_t kStone = 18;
  EquipDaMoWindowTest() {
    AddItems({Item(kStone, ItemSubType::MaxDaMo, 2, "icon_crystal")});
    Dispatch("sLoadItem " + ItemRecord(90, kStone, 2) + "|" + ItemRecord(91, kStone, 1));
    std::string pieces = "sLoadEquip ";
    for (int id : {40, 41, 42, 43}) pieces += EquipRecord(id, kGoldSword, 0, 5, "1,50;2,20") + "|";
    pieces += EquipRecord(44, kGoldSword, 0, 5, "3,5");
    Dispatch(pieces);
  }
  EquipDaMoWindow* OpenPolish() {
    auto* w = Open<EquipDaMoWindow>({std::shared_ptr<ItemInfo>(bag->FindEquip(40))});
    Run(0.1);
    return w;
  }
  static std::int64_t SlotId(const EquipDaMoWindow& w, int i) {
    const auto& item = w.mListItemUI[static_cast<std::size_t>(i)]->GetItem();
    return item ? item->id : 0;
  }
  static engine::Transform* TabOf(const EquipDaMoWindow& w, const std::string& name) {
    for (const auto& b : w.mListSimpleBtnUI)
      if (b->gameObject()->name() == name) return b->transform();
    return nullptr;
  }
  static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }
};

TEST_F(EquipDaMoWindowTest, PolishUsesTheFirstStoneOnThePiece) {
  EquipDaMoWindow* w = OpenPolish();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mLabEquipDurable->text(), "10/10");
  EXPECT_EQ(SlotId(*w, 0), 90);
  for (int i : {1, 2})
    EXPECT_TRUE(Shown(w->mListItemUI[static_cast<std::size_t>(i)]->mSprLock.get()));
  EXPECT_TRUE(Shown(w->mBtnDamo.get()));
  EXPECT_FALSE(Shown(w->mBtnRongHe.get()));
  // Slot 1 is locked on this tab; slot 0 empties but the stone stays chosen.
  TapOn(w->mListItemUI[1]->transform());
  EXPECT_EQ(ui()->FindWindow<SelectEquipWindow>(), nullptr);
  TapOn(w->mListItemUI[0]->transform());
  EXPECT_EQ(SlotId(*w, 0), 0);
  TapOn(w->mBtnDamo->transform());
  EXPECT_EQ(Requests(1).back(), "cUseItem 40,90,1");

  // The advance tab only explains itself.
  TapOn(TabOf(*w, "jinjie"));
  Run(0.1);
  auto* tips = ui()->FindWindow<TipsWindow>();
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->hasOpen());
  EXPECT_EQ(w->tab(), EquipOpType::damo);
}

TEST_F(EquipDaMoWindowTest, FusionTakesThreePiecesOfTheSameKind) {
  EquipDaMoWindow* w = OpenPolish();
  ASSERT_NE(w, nullptr);
  TapOn(TabOf(*w, "ronghe"));
  EXPECT_EQ(w->tab(), EquipOpType::ronghe);
  EXPECT_EQ((std::vector<std::int64_t>{SlotId(*w, 0), SlotId(*w, 1), SlotId(*w, 2)}),
            (std::vector<std::int64_t>{41, 42, 43}));
  EXPECT_TRUE(Shown(w->mBtnRongHe.get()));
  // Emptied, the slot offers the partners not shown; the choice comes back into it.
  TapOn(w->mListItemUI[1]->transform());
  EXPECT_EQ(SlotId(*w, 1), 0);
  TapOn(w->mBtnRongHe->transform());  // a slot is empty: nothing sent
  TapOn(w->mListItemUI[1]->transform());
  Run(0.5);
  auto* select = ui()->FindWindow<SelectEquipWindow>();
  ASSERT_NE(select, nullptr);
  ASSERT_EQ(select->lines().size(), 1u);
  EXPECT_EQ(select->lines()[0]->item->id, 42);
  select->OnClickItemInfo(select->lines()[0].get());
  EXPECT_FALSE(select->hasOpen());
  EXPECT_EQ(SlotId(*w, 1), 42);
  TapOn(w->mBtnRongHe->transform());
  EXPECT_EQ(Requests(1).back(), "cEquipCombin 40 41,42,43");
  // The answer shows the fused piece and empties the slots.
  Dispatch("sEquipCombin 40");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SlotId(*w, i), 0);
}

}  // namespace
}  // namespace varnos::testing
