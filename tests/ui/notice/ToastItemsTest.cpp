#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/team/GameUtils.h"
#include "platform/objects/Transform.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WidgetPanel.h"
#include "tests/ui/notice/NoticeTestSupport.h"
#include "ui/notice/AttributeChangeWindow.h"
#include "ui/notice/ResourcesAchieveWindow.h"

namespace varnos::testing {
namespace {

std::vector<ResourcesAchieveUI*> ResourceItems(ResourcesAchieveWindow* w) {
  return w->mTrRoot->gameObject()->GetComponentsInChildren<ResourcesAchieveUI>(true);
}

TEST(ResourcesAchieveTextTest, CountsReadAsNameRedOrQualityColoured) {
  std::string purple = GameUtils::GetColorFormatString(
      "Gold +3", GameUtils::GetQualityColor(static_cast<int>(ItemQualityType::Purple)));
  struct Case {
    std::int32_t count;
    const char* text;
  };
  const Case cases[] = {{AchieveInfoNode::kNoCount, "Gold"},
                        {0, "[ff0000]Gold 0[-]"},
                        {-2, "[ff0000]Gold -2[-]"},
                        {3, purple.c_str()}};
  for (const Case& c : cases)
    EXPECT_EQ(ResourcesAchieveWindow::GetAchieveText(
                  AchieveInfoNode("", "Gold", c.count, ItemQualityType::Purple)),
              c.text)
        << c.count;
  EXPECT_EQ(ResourcesAchieveWindow::StartScale(ItemQualityType::Orange), 2.2f);
  EXPECT_EQ(ResourcesAchieveWindow::StartScale(ItemQualityType::Blue), 1.8f);
}

using ToastItemsTest = NoticeWorld;

TEST_F(ToastItemsTest, ResourceItemsRiseShrinkAndFadeAtTheirPace) {
  GameNotice::ShowAchieve("gold", "Gold", 5, ItemQualityType::Orange);
  GameNotice::ShowAchieve("", "Exp", AchieveInfoNode::kNoCount, ItemQualityType::Green);
  ResourcesAchieveWindow* w = Find<ResourcesAchieveWindow>();
  ASSERT_TRUE(w && w->hasOpen());
  world.Step();
  // The first record shows at once, the second 0.4 s later.
  ASSERT_EQ(ResourceItems(w).size(), 1u);
  ResourcesAchieveUI* first = ResourceItems(w)[0];
  EXPECT_EQ(first->iconSpr->spriteName(), "gold");
  EXPECT_EQ(first->rareSpr->spriteName(), "item5");
  EXPECT_TRUE(first->bkSpr->gameObject()->activeSelf());
  EXPECT_EQ(first->infoLab->color(),
            GameUtils::GetQualityColor(static_cast<int>(ItemQualityType::Orange)));
  // Its panel counts up from the window's top depth.
  EXPECT_EQ(first->panel->depth(), w->maxDepth() + 1);
  float start = now();
  Run(0.15);
  EXPECT_GT(first->trans->localScale().x, 1.0f);
  EXPECT_LT(first->trans->localScale().x, 2.2f);
  while (now() - start < 0.35) world.Step();
  EXPECT_FLOAT_EQ(first->trans->localScale().x, 1.0f);
  EXPECT_EQ(ResourceItems(w).size(), 1u);
  while (now() - start < 0.41) world.Step();
  ASSERT_EQ(ResourceItems(w).size(), 2u);
  ResourcesAchieveUI* second = ResourceItems(w)[1];
  EXPECT_EQ(second->infoLab->text(), "Exp");
  EXPECT_EQ(second->iconSpr->spriteName(), "");
  EXPECT_FALSE(second->bkSpr->gameObject()->activeSelf());
  EXPECT_EQ(second->panel->depth(), w->maxDepth() + 2);
  EXPECT_NEAR(second->trans->localScale().x, 1.8f, 0.05);

  while (now() - start < 1.0) world.Step();
  EXPECT_GT(first->trans->localPosition().y, 0.0f);
  EXPECT_LT(first->trans->localPosition().y, 160.0f);
  EXPECT_NEAR(first->panel->alpha(), 0.75f, 0.03);

  // The first ends at 2 s and goes back to the pool; the window stays open for the second.
  while (now() - start < 2.05) world.Step();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(w->poolCount(), 1u);
  EXPECT_TRUE(w->hasOpen());
  // With a record still queued when the last ends, the window stays open.
  GameNotice::achieveInfoQueue().push_back(AchieveInfoNode("", "Late", 1, ItemQualityType::White));
  while (now() - start < 2.45) world.Step();
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_TRUE(w->hasOpen());
  EXPECT_EQ(w->showCount(), 1);
  // The late one reuses a pooled item and, ending with nothing queued, closes the window.
  EXPECT_EQ(ResourceItems(w).size(), 2u);
  Run(2.1);
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(w->showCount(), 0);
  // Closing dropped the registration: items made after a reopen count depths from 1 again.
  EXPECT_EQ(w->createdCount(), 0);
}

TEST_F(ToastItemsTest, AttributeItemsShowAtThePartnerPlaceWhileThePartnerWindowIsUp) {
  GameNotice::ShowAttributeNotice("Attack +5", "growsuccess");
  AttributeChangeWindow* w = Find<AttributeChangeWindow>();
  ASSERT_TRUE(w && w->hasOpen());
  // The first record after an open waits 0.4 s.
  Run(0.3);
  EXPECT_TRUE(sound.played.empty());
  Run(0.2);
  EXPECT_EQ(sound.played, std::vector<std::string>{"growsuccess"});
  auto center = w->mTrCenterRoot->gameObject()->GetComponentsInChildren<AttributeChangeUI>(true);
  ASSERT_EQ(center.size(), 1u);
  AttributeChangeUI* item = center[0];
  EXPECT_EQ(item->infoLab->text(), "Attack +5");
  float start = now();
  while (now() - start < 1.0) world.Step();
  EXPECT_NEAR(item->infoLab->alpha(), 0.75f, 0.03);
  while (now() - start < 2.05) world.Step();
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_EQ(w->poolCount(), 1u);
  // It never closes itself.
  EXPECT_TRUE(w->hasOpen());

  // A pooled item moves to the partner place, reset.
  GameNotice::set_isPartnerMode(true);
  GameNotice::ShowAttributeNotice("Defence -1", "");
  Run(0.5);
  EXPECT_EQ(item->transform()->parent(), w->mTrPartnerRoot.get());
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->infoLab->text(), "Defence -1");
  EXPECT_EQ(sound.played.size(), 1u);
  GameNotice::set_isPartnerMode(false);
}

}  // namespace
}  // namespace varnos::testing
