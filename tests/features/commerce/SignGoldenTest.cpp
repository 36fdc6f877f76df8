// The sign-in and name input windows drawn by the SDL back end over state the test sets up,
// compared with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no
// display can be had.
#include "data/tables/CommerceRows.h"
#include "features/commerce/NameInputWindow.h"
#include "features/commerce/SignWindow.h"
#include "tests/features/quests/FeatureGoldenFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

class SignGoldenTest : public FeatureGoldenFixture {};

TEST_F(SignGoldenTest, TheSignInOnTheThirdDayOfTheWeek) {
  const char* icons[] = {"icon_potion_hp", "icon_iron",    "icon_potion_mp", "icon_herb",
                         "icon_bomb",      "icon_crystal", "icon_ticket"};
  std::vector<BagItemData> items;
  std::vector<SignData> days;
  for (int day = 1; day <= 7; ++day) {
    items.push_back(Item(3000 + day, icons[day - 1], day % 5 + 1));
    SignData row;
    row.id = day;
    row.itemid = 3000 + day;
    row.itemcount = day == 5 || day == 7 ? 1 : day;
    days.push_back(row);
  }
  Load<BagItemTable>(items);
  Load<SignTable>(days);
  Team().set_signDay(2);
  UIManager::Instance()->OpenWindow<SignWindow>();
  Shows("sign_window");
}

TEST_F(SignGoldenTest, TheNameInputBeforeTheFirstTown) {
  Team().id = 20240117;
  UIManager::Instance()->OpenWindowByParamList<NameInputWindow>(MyWindow::ParamList{std::any()});
  Shows("name_input_window");
}

}  // namespace
}  // namespace varnos::testing
