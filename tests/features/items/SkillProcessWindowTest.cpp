#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TownRows.h"
#include "features/items/IMapScreen.h"
#include "features/items/SkillProcessWindow.h"
#include "platform/ui/ProgressBar.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {
namespace {

// A map camera that puts every world point at one screen point.
class FixedMapScreen : public IMapScreen {
 public:
  engine::Vector3 screen{300, 300, 0};
  std::optional<engine::Vector3> WorldToScreenPoint(const engine::Vector3&) const override {
    return screen;
  }
};

// The gathering bar over the hero with fishing (3) and mining (4).
class SkillProcessWindowTest : public ItemWindowsTest {
 protected:
  SkillProcessWindowTest() {
    LiveSkillData fishing, mining;
    fishing.id = SkillProcessWindow::kFishing;
    fishing.cdLid = 950;
    mining.id = 4;
    mining.cdLid = 951;
    Load<LiveSkillTable>({fishing, mining});
    texts.texts[950] = "Fishing";
    texts.texts[951] = "Mining";
    texts.texts[116] = "{0} turns left";
    IMapScreen::SetCurrent(&map);
  }
  ~SkillProcessWindowTest() override { IMapScreen::SetCurrent(nullptr); }

  SkillProcessWindow* Gather(std::int32_t skill, float seconds) {
    SkillProcessWindow::Callback done = [this] {
      auto* w = ui()->FindWindow<SkillProcessWindow>();
      finished.push_back(w && w->hasOpen());
    };
    return Open<SkillProcessWindow>(
        {engine::Vector3{1, 2, 0}, seconds, LiveSkillInfo::NewLiveSkillInfo(skill), done});
  }

  FixedMapScreen map;
  // Whether the window was still open when each bar's callback ran.
  std::vector<bool> finished;
};

TEST_F(SkillProcessWindowTest, TheBarFillsThenClosesBeforeTheCallback) {
  SkillProcessWindow* w = Gather(4, 3.0f);
  ASSERT_NE(w, nullptr);
  Run(1.5);
  EXPECT_NEAR(w->mSlider->value(), 0.5f, 0.05f);
  // Over the hero: where the map camera sees the head point.
  EXPECT_NEAR(ScreenOf(w->mTrRoot.get()).x, 300, 1);
  EXPECT_NEAR(ScreenOf(w->mTrRoot.get()).y, 300, 1);
  EXPECT_EQ(w->mLabName->text().rfind("Mining", 0), 0u);
  EXPECT_TRUE(finished.empty());
  Run(1.6);
  EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(SkillProcessWindowTest, AutomaticFishingShowsItsTurnsAndStops) {
  team->set_aoto_diaoyu_count(4);
  // Another skill never shows the fishing block.
  SkillProcessWindow* w = Gather(4, 1.0f);
  ASSERT_NE(w, nullptr);
  Run(0.1);
  EXPECT_FALSE(w->mTrAoto->gameObject()->activeSelf());
  Run(1.0);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_TRUE(finished[0]);  // turns are left: it stays for the next bar

  w = Gather(SkillProcessWindow::kFishing, 1.0f);
  Run(0.1);
  EXPECT_TRUE(w->mTrAoto->gameObject()->activeSelf());
  EXPECT_EQ(w->mLabAotoTime->text(), "4 turns left");
  TapOn(w->transform()->Find("Root/Aoto/Stop"));
  EXPECT_EQ(Requests(1).back(), "cCancelAotoDiaoYu");
  EXPECT_EQ(team->aoto_diaoyu_count(), 0);
  EXPECT_FALSE(w->mTrAoto->gameObject()->activeSelf());
  // The bar already running finishes, and the window closes with it.
  Run(1.0);
  EXPECT_EQ(finished, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace varnos::testing
