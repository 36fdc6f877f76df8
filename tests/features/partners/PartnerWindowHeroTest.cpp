// The partner detail window beside a hero on a map: the hero's combat ledger against its record.
#include <gtest/gtest.h>

#include "features/partners/PartnerWindow.h"
#include "tests/combat/CombatFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// Buff 91 leads to property row 92 with attack +30, buff 93 to row 94 with attack -20. Partner
// 1001 already exists when these rows are loaded, so its properties are computed again before the
// formation is updated.
class PartnerWindowHeroTest : public CombatTest {
 protected:
  PartnerWindowHeroTest() {
    BuffData stronger, weaker;
    stronger.id = 91;
    stronger.propertyId = 92;
    weaker.id = 93;
    weaker.propertyId = 94;
    Load<BuffTable>({stronger, weaker});
    Load<PropertyTable>(
        {Property(kMobProperty, {{PropertyType::MaxHp, 1000}, {PropertyType::PhysicalAttack, 100}}),
         Property(92, {{PropertyType::PhysicalAttack, 30}}),
         Property(94, {{PropertyType::PhysicalAttack, -20}})});
    team->GetPartner(1001)->UpdatePropertyChange();
    team->UpdateFormation();
  }
};

TEST_F(PartnerWindowHeroTest, TheHerosLedgerShowsItsDifferenceFromTheRecord) {
  ASSERT_NE(hero(), nullptr);
  std::shared_ptr<PartnerInfo> lead = team->GetPartner(1001);
  // The ledger's difference is shown only for the partner the hero stands for, so the test first
  // makes sure both share one record.
  ASSERT_EQ(hero()->partnerInfo(), lead);
  auto* w = UIManager::Instance()->OpenWindowByParamList<PartnerWindow>(
      MyWindow::ParamList{PartnerTabType::equip, lead});
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(w->mLabAtk->text(), "100");
  struct Case {
    std::int32_t buff;
    const char* shown;
  };
  for (const Case& c : {Case{91, "100 [00ff00]+30[-]"}, Case{93, "100 [ff0000]-20[-]"}}) {
    // Without the reset the second case would add -20 to the +30 still in the ledger and show +10.
    hero()->tallyBook.ResetTallyBook();
    hero()->tallyBook.AddBuffProperty(c.buff, 1);
    w->RefreshCurPartner();
    EXPECT_EQ(w->mLabAtk->text(), c.shown);
  }
  // The same partner while another leads shows its record alone.
  Load<PartnerTable>({Partner(1, kMobProperty, kHeroModel), Partner(2, kMobProperty, kHeroModel)});
  // Its partner row 2 has to be loaded first. The ledger still holds the -20 of the last case, so
  // a plain 100 proves it is not applied to this partner.
  auto other = team->AddPartner(Msg(1002, 2, 1));
  team->UpdateFormation();
  w->OnClickPartner(other);
  EXPECT_EQ(w->mLabAtk->text(), "100");
}

}  // namespace
}  // namespace varnos::testing
