// The crafting window's recipe step over the real window: it points at the page button of the
// recipe's page first, the page change moves it onto the recipe's cell, and only a tap on that
// cell finishes it; it closes with the window.
#include <gtest/gtest.h>

#include <memory>

#include "features/guide/GuideCombinSelectClick.h"
#include "features/guide/GuideManager.h"
#include "features/items/CombinWindow.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {
namespace {

class GuideCombinStepTest : public ItemWindowsTest {
 protected:
  GuideCombinStepTest() {
    auto recipe = [](std::int32_t id, std::int32_t target, CombinType type) {
      CombinData row;
      row.id = id;
      row.levelIDs = 12;
      row.upIDs = "21,22,23";
      row.targetItem = target;
      row.combinType = static_cast<std::int32_t>(type);
      row.order = id;
      row.needItem = "10,1";
      row.makeAddExp = 1;
      return row;
    };
    Load<CombinTable>({recipe(31, kBomb, CombinType::zhizuo), recipe(34, kMat, CombinType::dazao)});
    for (std::int32_t id : {31, 34}) team->OpenCombin(MsgCombin{id, 1, 1, 2, 0, 0, 0}, true);
    GuideData step;
    step.id = 1;
    step.type = 3;
    step.param = "34";
    step.wndName = "CombinWindow";
    GuideGroupData group;
    group.id = 9;
    group.startid = 1;
    group.endid = 1;
    Load<GuideTable>({step});
    Load<GuideGroupTable>({group});
    guide = std::make_unique<GuideManager>();
    guide->Init();
    guide->ReSetGuide();
  }
  ~GuideCombinStepTest() override { guide.reset(); }

  void Tick() {
    guide->OnUpdate();
    guide->OnUpdate();
  }
  GuideCombinSelectClick* Step() {
    GuideInfo* now = guide->nowGuide();
    return now ? dynamic_cast<GuideCombinSelectClick*>(now->guide.get()) : nullptr;
  }

  std::unique_ptr<GuideManager> guide;
};

TEST_F(GuideCombinStepTest, ThePageButtonFirstThenTheRecipesCellWhoseTapFinishesTheStep) {
  auto* w =
      dynamic_cast<CombinWindow*>(ui()->OpenWindowByName("CombinWindow", std::nullopt, false));
  ASSERT_NE(w, nullptr);
  Run(0.5);
  Tick();
  ASSERT_NE(Step(), nullptr);
  ASSERT_TRUE(Step()->hasShow());
  ASSERT_EQ(w->GetCombinType(), CombinType::zhizuo);
  EXPECT_EQ(Step()->GetGuideTransform(), w->GetBtnPageTr(CombinType::dazao));
  // The tap on the page button changes the page but does not finish the step.
  TapOn(w->GetBtnPageTr(CombinType::dazao));
  Run(0.3);
  Tick();
  ASSERT_EQ(w->GetCombinType(), CombinType::dazao);
  ASSERT_NE(Step(), nullptr);
  EXPECT_FALSE(Step()->CanFinsh());
  engine::Transform* cell = w->GetCombinTr(34);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Step()->GetGuideTransform(), cell);
  TapOn(cell);
  Run(0.3);
  Tick();
  EXPECT_TRUE(guide->HasFinishGuide(9));
}

TEST_F(GuideCombinStepTest, TheStepClosesWithTheCraftingWindow) {
  auto* w =
      dynamic_cast<CombinWindow*>(ui()->OpenWindowByName("CombinWindow", std::nullopt, false));
  ASSERT_NE(w, nullptr);
  Run(0.5);
  Tick();
  ASSERT_TRUE(Step() && Step()->hasShow());
  EXPECT_FALSE(Step()->CanClose());
  ui()->CloseWindow(w);
  Run(0.5);
  ASSERT_NE(Step(), nullptr);
  EXPECT_TRUE(Step()->CanClose());
  // The close re-check's wait, then the close test.
  for (int i = 0; i < 4; ++i) guide->OnUpdate();
  EXPECT_FALSE(Step() && Step()->hasShow());
  EXPECT_FALSE(guide->HasFinishGuide(9));
}

}  // namespace
}  // namespace varnos::testing
