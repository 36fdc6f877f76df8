#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilityLevelWindow.h"
#include "data/team/PartnerInfo.h"
#include "tests/abilities/AbilityLevelRows.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {
namespace {

// The level-up window over its template, for abilities of Ayla that cost iron and fragments.
class AbilityLevelWindowTest : public ItemWindowsTest {
 protected:
  AbilityLevelWindowTest() {
    AbilityLevelRows rows;
    Load<AbilityTable>(rows.abilities);
    Load<AbilityRankTable>(rows.ranks);
    for (auto& [id, text] : rows.texts) texts.texts[id] = text;
  }
  // Ayla's ability of that row at that level (the ability id names her: 501 * 100 + n).
  std::shared_ptr<AbilityInfo> Learn(std::int32_t configId, std::int32_t level, std::int64_t n) {
    auto ayla = Partner(kAyla);
    auto info = AbilityInfo::NewAbilityInfo(kAyla * 100 + n, configId, level, ayla.get());
    ayla->AddAbilityInfo(info);
    return info;
  }
  AbilityLevelWindow* OpenFor(const std::shared_ptr<AbilityInfo>& ability) {
    auto* w = Open<AbilityLevelWindow>({ability});
    Run(0.1);
    return w;
  }
  std::vector<std::string> CellTexts(const AbilityLevelWindow* w) {
    std::vector<std::string> out;
    for (const auto& cell : w->matCells())
      if (cell->gameObject()->activeSelf()) out.push_back(cell->mLabNum->text());
    return out;
  }
  void TapLevelUp(AbilityLevelWindow* w) { TapOn(w->transform()->Find("Body/Do")); }
  void Answer(std::int64_t abilityId, std::int32_t level) {
    team->UpdateAbilityAttr(abilityId, AbilityAttribute::level, level);
  }
};

TEST_F(AbilityLevelWindowTest, ItShowsTheNextLevelAndAsksForItOnlyWithTheMaterials) {
  auto ability = Learn(AbilityLevelRows::kHeal, 1, 1);
  auto* w = OpenFor(ability);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mLabName->text(), "Healing heart");
  EXPECT_EQ(w->mLabLevel->text(), "Level 1");
  EXPECT_EQ(w->mLabDes->text(), "Heals 20.");  // the second rank's numbers
  EXPECT_EQ(w->mSprIcon->spriteName(), "icon_skill_heal");
  EXPECT_EQ(CellTexts(w), (std::vector<std::string>{"2/0", "1/0"}));

  // Enough iron, but the fragment is short: notice 12 and no request.
  Dispatch("sItem " + ItemRecord(80, kMat, 2));
  TapLevelUp(w);
  EXPECT_EQ(toasts.ids(), std::vector<std::int32_t>{12});
  Dispatch("sItem " + ItemRecord(81, kFragment, 1));
  TakeSounds();
  TapLevelUp(w);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
  EXPECT_EQ(Requests(1).back(), "cAbilityUp " + std::to_string(kAyla * 100 + 1));
  // Nothing changes before the answer.
  EXPECT_EQ(ability->level(), 1);
  EXPECT_EQ(w->mLabLevel->text(), "Level 1");

  // The answer redraws: the cheaper rank hides the second cell rather than dropping it.
  Answer(kAyla * 100 + 1, 2);
  EXPECT_TRUE(w->hasOpen());
  EXPECT_EQ(w->mLabLevel->text(), "Level 2");
  EXPECT_EQ(w->mLabDes->text(), "Heals 30.");  // one below the top: the last rank
  ASSERT_EQ(w->matCells().size(), 2u);
  EXPECT_EQ(CellTexts(w), std::vector<std::string>{"3/2"});

  // At the top level it closes.
  Answer(kAyla * 100 + 1, 3);
  EXPECT_FALSE(w->hasOpen());
}

TEST_F(AbilityLevelWindowTest, ARankWithoutCostsAsksAtOnceAndAnyAbilitysChangeRedraws) {
  auto free = Learn(AbilityLevelRows::kFree, 1, 2);
  auto other = Learn(AbilityLevelRows::kHeal, 1, 3);
  auto* w = OpenFor(free);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(CellTexts(w).empty());
  TapLevelUp(w);
  EXPECT_TRUE(toasts.ids().empty());
  EXPECT_EQ(Requests(1).back(), "cAbilityUp " + std::to_string(kAyla * 100 + 2));

  // Another ability's answer redraws the window too; the close button closes it.
  w->mLabLevel->SetText("");
  Answer(kAyla * 100 + 3, 2);
  EXPECT_EQ(w->mLabLevel->text(), "Level 1");
  TapOn(w->transform()->Find("Body/Close"));
  EXPECT_FALSE(w->hasOpen());
  // Closed, it no longer listens.
  w->mLabLevel->SetText("");
  Answer(kAyla * 100 + 3, 3);
  EXPECT_EQ(w->mLabLevel->text(), "");
}

TEST_F(AbilityLevelWindowTest, AnythingButAnAbilityShowsNothingAndSendsNothing) {
  auto* w = Open<AbilityLevelWindow>({std::string("not an ability")});
  Run(0.1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->abilityInfo(), nullptr);
  EXPECT_EQ(w->mLabName->text(), "");
  TapLevelUp(w);
  Run(0.1);
  EXPECT_TRUE(server.messages().empty());
}

}  // namespace
}  // namespace varnos::testing
