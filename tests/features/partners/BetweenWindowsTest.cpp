// The award windows of an idle spell and of a mercenary contract, opened by name as the town
// stage and the award message open them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/team/ItemInfo.h"
#include "features/partners/HangUpAwardWindow.h"
#include "features/partners/MercenaryAwardWindow.h"
#include "tests/features/partners/PartnersTestSupport.h"

namespace varnos::testing {
namespace {

class BetweenWindowsTest : public PartnersTest {
 protected:
  BetweenWindowsTest() {
    texts.texts[HangUpAwardWindow::kTimeText] = "Away {0}";
    texts.texts[13] = "h";
    texts.texts[14] = "m";
    texts.texts[15] = "s";
  }
  // Lists the config ids in cell order, leaving out null cells, hidden cells and cells without an
  // item.
  static std::vector<std::int32_t> Shown(const std::vector<engine::Ref<FinalItemUI>>& cells) {
    std::vector<std::int32_t> ids;
    for (const auto& cell : cells)
      if (cell && cell->gameObject()->activeSelf() && cell->nowItemInfo())
        ids.push_back(cell->nowItemInfo()->configId());
    return ids;
  }
};

TEST_F(BetweenWindowsTest, TheMercenaryAwardOpensOnlyForItemsMergedAndSorted) {
  // An award of "0" holds no item, so no window may appear.
  Dispatch("sMercenaryAward 0");
  Run(0.5);
  EXPECT_EQ(ui()->FindWindow<MercenaryAwardWindow>(), nullptr);
  // A later pair replaces the count; an item without a row and an incomplete pair are skipped.
  const std::string text = std::to_string(kMat) + ",1;" + std::to_string(kRune) + ",2;" +
                           std::to_string(kMat) + ",5;4040,1;" + std::to_string(kBlood);
  Dispatch("sMercenaryAward " + text);
  Run(0.5);
  auto* w = ui()->FindWindow<MercenaryAwardWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->strAward(), text);
  // Of the five entries only kMat and kRune survive: kMat's 5 overwrites its 1 and is not added to
  // it, which would give 6.
  auto items = MercenaryAwardWindow::AwardItems(text);
  ASSERT_EQ(items.size(), 2u);
  for (const auto& item : items)
    EXPECT_EQ(item->count(), std::dynamic_pointer_cast<ItemInfo>(item)->configId() == kMat ? 5 : 2);
  // Higher quality comes first and the higher config id breaks a tie. Both branches are spelled
  // out so the check holds whatever qualities the two rows have.
  EXPECT_TRUE(items[0]->quality() > items[1]->quality() ||
              (items[0]->quality() == items[1]->quality() &&
               std::dynamic_pointer_cast<ItemInfo>(items[0])->configId() >
                   std::dynamic_pointer_cast<ItemInfo>(items[1])->configId()));
  EXPECT_EQ(Shown(w->cells()).size(), 2u);
}

TEST_F(BetweenWindowsTest, TheHangUpAwardShowsTheIdleTimeAndItsItemsFromCopiedParameters) {
  std::vector<std::shared_ptr<IComonIconInfo>> award{ItemInfo::NewItemInfo(kMat, 6)};
  // std::any gives a value back only under its exact type, so the time is wrapped as int32_t and
  // the award as a vector of interface pointers, not of ItemInfo.
  auto* w = Open<HangUpAwardWindow>({std::any(std::int32_t{3720}), std::any(award)});
  Run(0.5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->time(), 3720);
  // 3720 s is 3600 + 120, hence 1h2m; the zero seconds are left out.
  EXPECT_EQ(w->mLabTime->text(), "Away 1h2m");
  EXPECT_EQ(Shown(w->cells()), std::vector<std::int32_t>{kMat});
  w->OnClickClose();
  Run(0.5);
  EXPECT_FALSE(w->hasOpen());
}

}  // namespace
}  // namespace varnos::testing
