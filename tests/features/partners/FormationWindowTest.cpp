// The formation window over its template: cells, slots, selection and the hire/fire checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utils.h"
#include "features/partners/FormationWindow.h"
#include "tests/features/partners/PartnersTestSupport.h"

namespace varnos::testing {
namespace {

// Ids of the single partners, as used in requests and messages; the cells and slots are compared
// by table row instead, 5 for Cara and 6 for Dax.
constexpr std::int64_t kCaraId = 705, kDaxId = 706;

class FormationWindowTest : public PartnersTest {
 protected:
  FormationWindowTest() {
    // Changes a copy and swaps it in, so the other parameters keep their values and the previous
    // object stays untouched.
    auto param = std::make_shared<GameParamData>(*GameParamData::Instance);
    param->hirePartnerCost = 10;
    GameParamData::Instance = param;
    team->set_formation_count(3);
    team->set_gold(1000);
    team->SetPartnerID(1);
    // Builds the formation list from the partners; without this call the slots stay empty, as the
    // test with a new team shows.
    team->UpdateFormation();
  }
  FormationWindow* OpenFormation() {
    auto* w = Open<FormationWindow>();
    Run(0.5);
    return w;
  }
  // An active cell without a partner counts as 0, so the padding shows up in comparisons, while
  // hidden cells are left out.
  static std::vector<std::int32_t> Cells(const FormationWindow& w) {
    std::vector<std::int32_t> rows;
    for (const auto& cell : w.partnerCells())
      if (cell && cell->gameObject()->activeSelf())
        rows.push_back(cell->partnerInfo() ? cell->partnerInfo()->partnerID() : 0);
    return rows;
  }
  // Gives 0 for a slot without a partner, whether it is locked or merely empty.
  static std::vector<std::int32_t> Slots(const FormationWindow& w) {
    std::vector<std::int32_t> rows;
    for (const auto& slot : w.mListFormationUI)
      rows.push_back(slot->partnerInfo() ? slot->partnerInfo()->partnerID() : 0);
    return rows;
  }
  // Returns null when no cell holds the row, so use it only for partners known to be listed.
  FormationPartnerUI* CellOf(const FormationWindow& w, std::int32_t row) {
    for (const auto& cell : w.partnerCells())
      if (cell && cell->partnerInfo() && cell->partnerInfo()->partnerID() == row) return cell.get();
    return nullptr;
  }
  // Null counts as hidden, so a false result doesn't prove that the element exists.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const engine::Transform* t) { return t && t->gameObject()->activeSelf(); }
};

TEST_F(FormationWindowTest, CellsListEveryPartnerButTheMainCharacterAndSlotsTheFormation) {
  // Dax is reported before Cara, yet the cells below come out as 2, 5, 6: the order follows the
  // row and not the arrival.
  Report(kDaxId, kDax, 2);
  Report(kCaraId, kCara, 3);
  FormationWindow* w = OpenFormation();
  ASSERT_NE(w, nullptr);
  // Row order, the main character left out, padded to six.
  EXPECT_EQ(Cells(*w), (std::vector<std::int32_t>{2, 5, 6, 0, 0, 0}));
  EXPECT_EQ(Slots(*w), (std::vector<std::int32_t>{1, 2, 0}));
  EXPECT_FALSE(Shown(w->mListFormationUI[2]->mTrFlag.get()));
  // The first cell is selected: raised, marked, and the button fires it.
  ASSERT_EQ(w->selected(), Partner(kBorin));
  FormationPartnerUI* borin = CellOf(*w, 2);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(borin->transform()), 15.f);
  EXPECT_TRUE(Shown(borin->mTrFlag.get()));
  EXPECT_EQ(w->mLabFireName->text(), "Fire");
  // The price block belongs to hiring only, so it is hidden while the button fires.
  EXPECT_FALSE(Shown(w->mTrFire.get()));
  EXPECT_EQ(borin->mLabName->text(), "Borin");
  EXPECT_EQ(borin->mLabCombatValue->text().rfind("CV ", 0), 0u);
  EXPECT_EQ(borin->mLabHp->text(), "HP: " + std::to_string(Partner(kBorin)->hp()));

  // A tap on Cara's cell selects her: hiring costs 10 gold a level.
  TapOn(CellOf(*w, 5)->transform());
  world.Step();
  EXPECT_EQ(w->selected()->partnerID(), 5);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(CellOf(*w, 5)->transform()), 15.f);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(borin->transform()), 0.f);
  EXPECT_EQ(w->mLabFireName->text(), "Hire");
  EXPECT_TRUE(Shown(w->mTrFire.get()));
  // Level 3 times the 10 gold set in the fixture.
  EXPECT_EQ(w->mLabFireCost->text(), "30");
  // An empty cell clears the selection; the next redraw selects the first again.
  TapOn(w->partnerCells()[4]->transform());
  world.Step();
  EXPECT_EQ(w->selected(), nullptr);
  EXPECT_FALSE(Shown(w->mBtnFire.get()));
  // Clearing lasts only until a redraw, which falls back to the first cell whenever nothing is
  // selected.
  w->RefreshUI();
  EXPECT_EQ(w->selected(), Partner(kBorin));
}

TEST_F(FormationWindowTest, TheListGrowsPastSixAndStaysEmptyWithoutPartners) {
  // The new team drops the fixture's partners and formation. Its only partner is the main
  // character, whom the cells leave out, so all six are padding.
  NewTeam();
  team->AddPartner(Msg(kAyla, 1, 1));
  team->set_formation_count(3);
  FormationWindow* w = OpenFormation();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Cells(*w), (std::vector<std::int32_t>(6, 0)));
  // The team's formation list is not built yet: empty slots, and a line says so.
  EXPECT_EQ(Slots(*w), (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_TRUE(Logged("FormationWindow: the formation holds no partner"));
  EXPECT_EQ(w->selected(), nullptr);
  EXPECT_FALSE(Shown(w->mBtnFire.get()));
  EXPECT_FALSE(Shown(w->mTrFire.get()));

  std::vector<std::int32_t> rows;
  for (std::int32_t i = 0; i < 9; ++i) {
    PartnerData row;
    row.id = 20 + i;
    row.modelID = 5;
    row.propertyID = kBase;
    // The row is loaded before the partner that refers to it is added.
    Load<PartnerTable>({row});
    team->AddPartner(Msg(900 + i, 20 + i));
    rows.push_back(20 + i);
  }
  w->RefreshUI();
  // Nine partners exceed the minimum of six, so no padding is added.
  EXPECT_EQ(Cells(*w), rows);

  // Nine cells of 140 overflow the list's 840: a drag moves the row by at most the 420 hidden.
  engine::Transform* grid = w->mGirdPartner->transform();
  const float start = grid->localPosition().x;
  const std::shared_ptr<PartnerInfo> selected = w->selected();
  // The point is taken once and used for both drags. After the first one the row has moved by
  // three cells (420 / 140), so the second drag starts over the sixth cell instead of the third.
  const engine::Vector2 at = ScreenOf(w->partnerCells()[2]->transform());
  engine::testing::Drag(at, at + engine::Vector2{-2000, 0}, 8);
  world.Steps(2);
  // The 2000 dragged is far more than the 420 hidden, so the row has to stop at its end; the drag
  // back likewise stops at the start.
  EXPECT_FLOAT_EQ(grid->localPosition().x, start - 420);
  EXPECT_EQ(w->selected(), selected);  // a drag is no tap
  engine::testing::Drag(at, at + engine::Vector2{2000, 0}, 8);
  world.Steps(2);
  EXPECT_FLOAT_EQ(grid->localPosition().x, start);
}

TEST_F(FormationWindowTest, HireAndFireAskTheServerOnlyAfterTheChecks) {
  auto cara = Report(kCaraId, kCara, 3);
  auto dax = Report(kDaxId, kDax, 1, 1);
  // One press of the button: the state before it, then the toasts and confirmations expected. A
  // null sent means that no request may go out, even after confirming.
  struct Case {
    const char* what;
    std::shared_ptr<PartnerInfo> partner;
    std::int32_t formationCount, gold, leader, dying;
    std::vector<std::int32_t> toasts;
    std::vector<std::int32_t> confirms;
    const char* sent;  // after the confirmation, when there is one
  };
  // Cara at level 3 costs 30, so 29 is one short and 30 just enough. With three slots, the main
  // character, Borin and Dax fill the formation, and the first case expects only toast 125
  // although gold is short too: the full check comes first. A count of 4 frees a slot for the gold
  // cases. In the requests 1 joins and 0 leaves.
  const Case cases[] = {
      {"full, short of gold too", cara, 3, 0, 1, 0, {125}, {}, nullptr},
      {"short of gold", cara, 4, 29, 1, 0, {3}, {}, nullptr},
      {"exactly the price", cara, 4, 30, 1, 0, {}, {}, "cFormation 705 1"},
      {"the leader", dax, 3, 0, 6, 0, {32}, {}, nullptr},
      {"a partner down", dax, 3, 0, 1, 1, {}, {44}, nullptr},
      {"a partner standing", dax, 3, 0, 1, 0, {}, {43}, "cFormation 706 0"},
  };
  FormationWindow* w = OpenFormation();
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case sets all its inputs again because the team and the window are shared; Dax's dying
    // flag, for one, goes from 1 back to 0 between the last two.
    team->set_formation_count(c.formationCount);
    team->set_gold(c.gold);
    team->SetPartnerID(c.leader);
    c.partner->SetPartnerAttribute(PropertyName::dying, c.dying);
    w->OnClickPartner(c.partner);
    // Cleared after the selection, so that only what the button raises is compared.
    notices.shown.clear();
    notices.asked.clear();
    notices.lastConfirm = nullptr;
    const std::size_t before = Sent();
    w->OnClickFire();
    EXPECT_EQ(notices.ids(), c.toasts);
    std::vector<std::int32_t> confirms;
    for (const auto& a : notices.asked) confirms.push_back(a.id);
    EXPECT_EQ(confirms, c.confirms);
    if (!c.sent) {
      // For a partner who is down, confirming must still send nothing; the extra steps give a late
      // request time to appear.
      if (notices.lastConfirm) notices.lastConfirm();
      world.Steps(5);
      EXPECT_EQ(Sent(), before);
      continue;
    }
    if (!c.confirms.empty()) {
      EXPECT_EQ(notices.asked[0].args, std::vector<std::string>{"Dax"});
      // Asking sends nothing by itself; the request leaves only when the stored confirmation runs.
      EXPECT_EQ(Sent(), before);
      ASSERT_TRUE(notices.lastConfirm);
      notices.lastConfirm();
    }
    EXPECT_EQ(NewRequests(before, 1), std::vector<std::string>{c.sent});
  }
}

TEST_F(FormationWindowTest, SlotsLockBuyCloseOrSelect) {
  team->set_formation_count(2);
  FormationWindow* w = OpenFormation();
  ASSERT_NE(w, nullptr);
  FormationPathUI* third = w->mListFormationUI[2].get();
  // On a slot the flag marks the lock, whereas on a cell it marks the selection.
  EXPECT_TRUE(Shown(third->mTrFlag.get()));
  EXPECT_FALSE(Shown(third->mTrPartner.get()));
  // The third slot is bought through the recharge window.
  TapOn(third->transform());
  world.Step();
  ASSERT_EQ(notices.asked.size(), 1u);
  EXPECT_EQ(notices.asked[0].id, 45);
  EXPECT_TRUE(w->hasOpen());
  // Slot 0, the main character's, does nothing; slot 1 selects its partner.
  w->OnClickPartner(nullptr);
  // The selection was cleared just before, so anything selected by this tap would show.
  TapOn(w->mListFormationUI[0]->transform());
  world.Step();
  EXPECT_EQ(w->selected(), nullptr);
  TapOn(w->mListFormationUI[1]->transform());
  world.Step();
  EXPECT_EQ(w->selected(), Partner(kBorin));
  // Once bought, the empty third slot closes the window.
  team->set_formation_count(3);
  // No step runs after the count changes, so the open window must unlock the slot within the
  // setter call.
  EXPECT_FALSE(Shown(third->mTrFlag.get()));
  TapOn(third->transform());
  world.Step();
  EXPECT_FALSE(w->hasOpen());
}

TEST_F(FormationWindowTest, OnlyFormationChangesRedraw) {
  auto cara = Report(kCaraId, kCara, 3);
  FormationWindow* w = OpenFormation();
  ASSERT_NE(w, nullptr);
  w->OnClickPartner(cara);
  FormationPartnerUI* cell = CellOf(*w, 5);
  EXPECT_EQ(cell->mLabLevel->text(), "Lv.3");
  Dispatch("sPartnerAttr 705 level 4");
  // The record is at level 4 by now, but a level change alone doesn't redraw the cell.
  EXPECT_EQ(cell->mLabLevel->text(), "Lv.3");
  // The server's hire: Cara stands in the last slot and the button fires her.
  Dispatch("sFormation");
  Dispatch("sPartnerAttr 705 formation 1");
  EXPECT_EQ(Slots(*w), (std::vector<std::int32_t>{1, 2, 5}));
  // The level that was held back appears along with the formation change, which shows that the
  // cells were redrawn as well as the slots.
  EXPECT_EQ(cell->mLabLevel->text(), "Lv.4");
  EXPECT_EQ(w->selected(), cara);
  EXPECT_EQ(w->mLabFireName->text(), "Fire");
  // After a new login the same partner stays selected under its new record.
  ui()->CloseWindow(w);
  Run(0.5);
  // Cara's record is created anew under the same id, so the window's old pointer no longer belongs
  // to the current team.
  NewTeam();
  team->AddPartner(Msg(kAyla, 1, 1));
  Report(kDaxId, kDax);
  auto again = Report(kCaraId, kCara, 4, 1);
  team->set_formation_count(2);
  // Opening again gives the same window object, which still remembers its earlier selection and
  // has to carry it over to the new record.
  ASSERT_EQ(OpenFormation(), w);
  EXPECT_EQ(w->selected(), again);
}

}  // namespace
}  // namespace varnos::testing
