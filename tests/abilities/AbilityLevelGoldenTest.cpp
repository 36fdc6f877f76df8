// The ability level-up window drawn by the SDL back end over state the test sets up, compared
// with its golden (VARNOS_UPDATE_GOLDENS=1 rewrites it). Skipped where no display can be had.
#include <string>

#include "abilities/AbilityLevelWindow.h"
#include "data/team/PartnerInfo.h"
#include "tests/abilities/AbilityLevelRows.h"
#include "tests/features/items/ItemGoldenFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

class AbilityLevelGoldenTest : public ItemGoldenFixture {
 protected:
  void SetUp() override {
    ItemGoldenFixture::SetUp();
    if (IsSkipped()) return;
    AbilityLevelRows rows;
    TableLoad{loader}.Load<AbilityTable>(rows.abilities);
    TableLoad{loader}.Load<AbilityRankTable>(rows.ranks);
    for (auto& [id, text] : rows.texts) texts.texts[id] = text;
  }
};

TEST_F(AbilityLevelGoldenTest, AHealOneMaterialShortOfItsNextLevel) {
  Dispatch("sLoadItem 1," + std::to_string(kMat) + ",2,0,0,0");
  auto ayla = team->GetPartner(kAyla);
  auto heal = AbilityInfo::NewAbilityInfo(kAyla * 100 + 1, AbilityLevelRows::kHeal, 1, ayla.get());
  ayla->AddAbilityInfo(heal);
  ASSERT_NE(
      UIManager::Instance()->OpenWindowByParamList<AbilityLevelWindow>(MyWindow::ParamList{heal}),
      nullptr);
  Shows("ability_level_window");
}

}  // namespace
}  // namespace varnos::testing
