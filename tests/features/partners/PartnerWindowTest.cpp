// The partner detail window over its template: the strip, the header, its buttons and tabs, and
// its redraws on the records' callbacks.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "abilities/AbilityLevelWindow.h"
#include "features/partners/PartnerAwakeWindow.h"
#include "features/partners/PartnerUseItemWindow.h"
#include "features/partners/PartnerWindow.h"
#include "tests/features/partners/PartnersTestSupport.h"
#include "ui/notice/GameNotice.h"
#include "ui/notice/TextWindow.h"

namespace varnos::testing {
namespace {

constexpr std::int64_t kCaraId = 805;

class PartnerWindowTest : public PartnersTest {
 protected:
  // The parameters are read by position, the tab first and the partner second. The partner may be
  // null; the window then has to choose for itself.
  PartnerWindow* OpenDetail(PartnerTabType tab, std::shared_ptr<PartnerInfo> partner) {
    auto* w = Open<PartnerWindow>({tab, std::move(partner)});
    Run(0.5);
    return w;
  }
  // A missing transform counts as hidden, so a widget absent from the template fails a check that
  // expects it to show.
  static bool Shown(const engine::Transform* t) { return t && t->gameObject()->activeSelf(); }
  // A closed window can still be found, since windows are kept and reused. Being found is
  // therefore not enough and hasOpen decides.
  template <class W>
  bool IsOpen() {
    W* w = ui()->FindWindow<W>();
    return w && w->hasOpen();
  }
};

TEST_F(PartnerWindowTest, TheStripShowsTheFormationAndALeftPartnerGivesWayToTheFirst) {
  // Cara is reported with formation 0, so she is in the team but not in the strip. The window is
  // asked for her and falls back to Ayla, the first in the formation.
  auto cara = Report(kCaraId, kCara, 2);
  PartnerWindow* w = OpenDetail(PartnerTabType::equip, cara);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->partnerInfo(), Partner(kAyla));
  EXPECT_EQ(w->mListPartnerUI[0]->nowPartnerInfo(), Partner(kAyla));
  EXPECT_EQ(w->mListPartnerUI[1]->nowPartnerInfo(), Partner(kBorin));
  // With two partners in the formation the third cell is empty: it has no record and no level
  // text, but still gets the lowest frame sprite.
  EXPECT_EQ(w->mListPartnerUI[2]->nowPartnerInfo(), nullptr);
  EXPECT_EQ(w->mListPartnerUI[2]->mLabLevel->text(), "");
  EXPECT_EQ(w->mListPartnerUI[2]->mSprRare->spriteName(), "master1");
  EXPECT_EQ(w->mLabName->text(), "Ayla");
  EXPECT_TRUE(GameNotice::isPartnerMode());

  // A tap on Borin's cell shows him; the marker follows under his cell.
  TapOn(w->mListPartnerUI[1]->transform());
  world.Step();
  EXPECT_EQ(w->partnerInfo(), Partner(kBorin));
  EXPECT_FLOAT_EQ(w->mTrSelectFlag->localPosition().x,
                  w->mListPartnerUI[1]->transform()->localPosition().x);
  // The window gives its tab and partner back for navigation; an empty list changes neither.
  w->SetWndParamList(MyWindow::ParamList{});
  std::optional<MyWindow::ParamList> back = w->GetWndParamList();
  // std::any_cast throws unless the stored type matches exactly, so the partner has to be kept as
  // a shared_ptr<PartnerInfo>. The size is asserted before the two entries are read.
  ASSERT_TRUE(back && back->size() == 2);
  EXPECT_EQ(std::any_cast<PartnerTabType>((*back)[0]), PartnerTabType::equip);
  EXPECT_EQ(std::any_cast<std::shared_ptr<PartnerInfo>>((*back)[1]), Partner(kBorin));
  // Closing ends the notices' partner mode.
  ui()->CloseWindow(w);
  EXPECT_FALSE(GameNotice::isPartnerMode());
}

TEST_F(PartnerWindowTest, AnEmptyFormationShowsAnEmptyWindow) {
  NewTeam();
  // The team has a partner again but its formation stays empty, so this covers more than a team
  // without partners.
  Report(kCaraId, kCara, 2);
  PartnerWindow* w = OpenDetail(PartnerTabType::attribute, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->partnerInfo(), nullptr);
  EXPECT_TRUE(Logged("the formation holds no partner"));
  EXPECT_EQ(w->mLabName->text(), "");
  EXPECT_FALSE(Shown(w->mTrAddExp.get()));
  EXPECT_FALSE(Shown(w->mTrCareerUp.get()));
  // The handlers are called directly although their buttons are hidden, so they must cope with a
  // null partner themselves.
  w->OnClickAddExp();
  w->OnClickAwake();
  EXPECT_FALSE(IsOpen<PartnerUseItemWindow>());
  EXPECT_FALSE(IsOpen<PartnerAwakeWindow>());
}

TEST_F(PartnerWindowTest, TheExperienceAndAwakeningButtonsFollowTheirRules) {
  Partner(kAyla)->SetLevel(5);
  auto cara = Report(kCaraId, kCara, 1, 1);
  // The first two flags are the visibility of the buttons, the third is whether the awakening
  // handler opens its window. They differ on purpose: at level 2 the button is hidden, yet the
  // handler opens the window because a next awakening exists.
  struct Case {
    const char* what;
    std::shared_ptr<PartnerInfo> partner;
    std::int32_t level, awake;
    bool addExp, awaken, awakeOpens;
  };
  // Cara's three awakenings cap at 4, 6 and 8; the main character's row lists none.
  const Case cases[] = {
      {"the main character", Partner(kAyla), 5, 0, false, false, false},
      {"below the team level and the cap", cara, 2, 0, true, false, true},
      {"at the team level", cara, 5, 1, false, false, true},
      {"at the cap", cara, 4, 0, false, true, true},
      {"at the last awakening's cap", cara, 8, 2, false, false, false},
  };
  PartnerWindow* w = OpenDetail(PartnerTabType::equip, cara);
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The awakening count selects the cap. Level 5 with one awakening stays under its cap of 6 but
    // has reached the team level, so neither button shows. Level 4 with none is at its cap of 4,
    // so only the awakening button shows.
    c.partner->SetPartnerAttribute(PropertyName::awake_count, c.awake);
    c.partner->SetLevel(c.level);
    if (w->partnerInfo() != c.partner) w->OnClickPartner(c.partner);
    w->RefreshCurPartner();
    EXPECT_EQ(Shown(w->mTrAddExp.get()), c.addExp);
    EXPECT_EQ(Shown(w->mTrCareerUp.get()), c.awaken);
    w->OnClickAwake();
    EXPECT_EQ(IsOpen<PartnerAwakeWindow>(), c.awakeOpens);
    // Closed after each case, otherwise the next IsOpen check would see the window of the case
    // before.
    if (auto* awake = ui()->FindWindow<PartnerAwakeWindow>()) ui()->CloseWindow(awake);
  }
  // Cara is still at level 8 with the button hidden from the last case. The handler opens the
  // window all the same, so the level rules govern the button and not the handler.
  w->OnClickAddExp();
  auto* useWindow = ui()->FindWindow<PartnerUseItemWindow>();
  ASSERT_NE(useWindow, nullptr);
  EXPECT_EQ(useWindow->partnerInfo(), cara);
}

TEST_F(PartnerWindowTest, TheHeaderFollowsThePartnersAttributes) {
  auto cara = Report(kCaraId, kCara, 3, 1, 0, 50);
  PartnerWindow* w = OpenDetail(PartnerTabType::equip, cara);
  ASSERT_NE(w, nullptr);
  // The level row asks for 100 experience per level, so level 3 needs 300.
  EXPECT_EQ(w->mLabExp->text(), "50/300");
  EXPECT_FLOAT_EQ(w->mSliExp->value(), 50.f / 300.f);
  // The growth row adds hundredths per level: 1000 + 150 x 3 / 100 is 1004 in whole numbers.
  // Attack grows by 33 x 3 / 100, which is 0, so it stays at 100 below.
  EXPECT_EQ(w->mLabHp->text(), "1004/1004");
  // Without a hero the record's value stands alone.
  EXPECT_EQ(w->mLabAtk->text(), "100");
  EXPECT_EQ(w->mLabDef->text(), "40");
  Dispatch("sPartnerAttr 805 exp 120");
  Dispatch("sPartnerAttr 805 hp 700");
  EXPECT_EQ(w->mLabExp->text(), "120/300");
  EXPECT_EQ(w->mLabHp->text(), "700/1004");
  // A level changes the bar and the strip; a book the attack line through the property event.
  Dispatch("sPartnerAttr 805 level 4");
  // The experience keeps its 120 while the limit moves to level 4's 400.
  EXPECT_EQ(w->mLabExp->text(), "120/400");
  EXPECT_EQ(w->mListPartnerUI[2]->mLabLevel->text(), "Lv.4");
  // Attack at level 4: 100 + 33 x 4 / 100, and ten books of 1.
  cara->SetPropBook(kBook, 10);
  EXPECT_EQ(w->mLabAtk->text(), "111");
  team->set_vp(40);
  EXPECT_EQ(w->mLabVp->text(), "40/" + std::to_string(team->maxVp()));

  // A line for the shown partner once the team no longer has it (a new login) changes nothing
  // here and is logged.
  const std::string hp = w->mLabHp->text();
  // The window still holds the old record through its shared pointer, but the new team has no
  // partner 805, so the line finds nobody to change.
  NewTeam();
  Dispatch("sPartnerAttr 805 hp 1");
  EXPECT_EQ(w->mLabHp->text(), hp);
  EXPECT_TRUE(Logged("Can not find the partnerid = 805"));
}

TEST_F(PartnerWindowTest, APartnerWithoutAModelOrAPreviewStandShowsNoPreview) {
  std::vector<PartnerData> rows;
  auto known = loader->GetAllConfigData<PartnerData>();
  ASSERT_TRUE(known);
  // The rows already in the table are copied along with the new one, so the other partners keep
  // theirs after the load.
  for (const auto& r : *known) rows.push_back(*r);
  PartnerData row;
  row.id = 9;
  // No model row has id 99. The partner is still created and the missing row is only logged.
  row.modelID = 99;
  row.propertyID = kBase;
  rows.push_back(row);
  Load<PartnerTable>(rows);
  auto stray = Report(909, 9, 1, 1);
  ASSERT_NE(stray, nullptr);
  EXPECT_TRUE(Logged("Can not find the ModelData id = 99"));
  // Dax covers the other way to have no preview: his model exists but its uiPreview is empty.
  auto dax = Report(906, kDax, 1, 1);
  PartnerWindow* w = OpenDetail(PartnerTabType::equip, stray);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->partnerInfo(), stray);
  EXPECT_EQ(w->mPreviewCtrl->thePreview(), nullptr);
  w->OnClickPartner(dax);
  EXPECT_EQ(w->mPreviewCtrl->thePreview(), nullptr);
  // A partner with a stand shows one.
  w->OnClickPartner(Partner(kAyla));
  // Coming back from partners without a preview must build one again, so an earlier empty result
  // may not stick.
  EXPECT_NE(w->mPreviewCtrl->thePreview(), nullptr);
}

TEST_F(PartnerWindowTest, AnAwakeningAnswerShowsItsNoticeOnceAndRedrawsTheTabAFrameLater) {
  auto cara = Report(kCaraId, kCara, 4, 1);
  PartnerWindow* w = OpenDetail(PartnerTabType::ability, cara);
  ASSERT_NE(w, nullptr);
  // Cara has learned nothing yet, so there is no ability to select.
  EXPECT_EQ(w->selectedAbility(), nullptr);
  // The server's answer brings the awakening with the ability it taught, in one line.
  Dispatch("sPartner 805&" + std::to_string(kCara) + "&4&0&1&0&1&0&" +
           std::to_string(kCaraId * 100 + 1) + "," + std::to_string(kAwakeAbility) + ",1&0");
  EXPECT_EQ(notices.ids(), std::vector<std::int32_t>{PartnerWindow::kNoticeAwaken});
  EXPECT_EQ(notices.shown[0].params, std::vector<std::string>{"Cara"});
  // The strip follows the answer at once, while the ability tab below still shows its old state
  // until the frames have run.
  EXPECT_EQ(w->mListPartnerUI[2]->mSprRare->spriteName(), "master2");
  EXPECT_EQ(w->selectedAbility(), nullptr);
  world.Step();
  world.Step();
  ASSERT_NE(w->selectedAbility(), nullptr);
  EXPECT_EQ(w->selectedAbility()->configID(), kAwakeAbility);
  EXPECT_EQ(w->mLabAbilityName->text(), "Stun strike");
  // The delayed redraw must not show the notice a second time.
  EXPECT_EQ(notices.ids().size(), 1u);
}

TEST_F(PartnerWindowTest, TheAbilityTabSelectsLearnedAbilitiesAndALockedCellClearsTheChoice) {
  auto cara = Report(kCaraId, kCara, 4, 1);
  MsgPartner m = Msg(kCaraId, kCara, 1);
  m.level = 4;
  // Each entry is the ability's own id, its table row and its rank. The order matters, because the
  // first one learned is selected when the tab opens.
  m.abilitys = {{kCaraId * 100 + 1, kPropertyAbility, 1}, {kCaraId * 100 + 2, kAwakeAbility, 1}};
  cara->UpdateMsg(m);
  PartnerWindow* w = OpenDetail(PartnerTabType::ability, cara);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->selectedAbility(), nullptr);
  EXPECT_EQ(w->selectedAbility()->configID(), kPropertyAbility);
  EXPECT_EQ(w->mLabAbilityName->text(), "Iron body");
  // The two learned abilities fill cells 0 and 1, and the cells after them show their lock.
  EXPECT_TRUE(Shown(w->mLisRoleAbilityUI[1]->mTrAbility.get()));
  EXPECT_TRUE(Shown(w->mLisRoleAbilityUI[2]->mTrLock.get()));
  TapOn(w->mLisRoleAbilityUI[1]->transform());
  world.Step();
  EXPECT_EQ(w->selectedAbility()->configID(), kAwakeAbility);
  EXPECT_FLOAT_EQ(w->mTrSelect->localPosition().x,
                  w->mLisRoleAbilityUI[1]->transform()->localPosition().x);
  // The level-up opens its window with the selected ability.
  w->OnCliclAbilityUp();
  auto* levelUp = ui()->FindWindow<AbilityLevelWindow>();
  ASSERT_NE(levelUp, nullptr);
  EXPECT_EQ(levelUp->abilityInfo(), w->selectedAbility());
  // Closed here so that the IsOpen check further down can only see a window opened by the later
  // call.
  ui()->CloseWindow(levelUp);
  // A locked cell: no choice, the lines keep what they showed, the level-up does nothing.
  TapOn(w->mLisRoleAbilityUI[3]->transform());
  world.Step();
  EXPECT_EQ(w->selectedAbility(), nullptr);
  EXPECT_EQ(w->mLabAbilityName->text(), "Stun strike");
  w->OnCliclAbilityUp();
  EXPECT_FALSE(IsOpen<AbilityLevelWindow>());
  // Redrawn, the first learned ability is chosen again.
  w->RefreshAbility();
  EXPECT_EQ(w->selectedAbility()->configID(), kPropertyAbility);
}

TEST_F(PartnerWindowTest, TheEquipmentTabListsTheBagBySlotKindAndRedrawsAFrameAfterABurst) {
  PartnerWindow* w = OpenDetail(PartnerTabType::equip, Partner(kAyla));
  ASSERT_NE(w, nullptr);
  // Nothing in the bag: twenty empty cells.
  EXPECT_EQ(w->equipList().size(), 20u);
  EXPECT_EQ(w->mScrollEquip->dataList().size(), 20u);
  // The sprite name ends in "a" for the chosen sub-tab and in "b" for the others; tab 1 changes
  // from one to the other below.
  EXPECT_EQ(w->mListEquipTab[0]->spriteName(), "tabequip0a");
  EXPECT_EQ(w->mListEquipTab[1]->spriteName(), "tabequip1b");
  // Three pieces arrive in one burst: the list follows one frame later.
  Dispatch("sEquip " + EquipRecord(70, kSword, 0));
  Dispatch("sEquip " + EquipRecord(71, kRing, 0));
  Dispatch("sEquip " + EquipRecord(72, kGoldSword, 0));
  // The pieces are in the bag by now, but the list is still the old one. A burst of three lines
  // thus costs one redraw.
  EXPECT_EQ(w->equipList().front(), nullptr);
  world.Step();
  world.Step();
  ASSERT_NE(w->equipList().front(), nullptr);
  EXPECT_EQ(w->equipList().size(), 20u);
  EXPECT_EQ(std::count_if(w->equipList().begin(), w->equipList().end(),
                          [](const auto& p) { return p != nullptr; }),
            3);
  // The weapon sub-tab keeps the swords.
  TapOn(w->mListEquipTab[1]->transform());
  world.Step();
  EXPECT_EQ(w->equipSubTab(), 1);
  EXPECT_EQ(w->mListEquipTab[1]->spriteName(), "tabequip1a");
  // The ring is filtered out, and swords 70 and 72 remain.
  EXPECT_EQ(std::count_if(w->equipList().begin(), w->equipList().end(),
                          [](const auto& p) { return p != nullptr; }),
            2);
  // Locking a piece redraws the cells showing it.
  Run(0.2);
  BagItemUI* cell = nullptr;
  // Both the cell and its item can be null, so they are checked before the id. The search goes by
  // id because the list's order is not part of this test.
  for (const auto& c : w->bagCells())
    if (c && c->nowItemInfo() && c->nowItemInfo()->id == 70) cell = c.get();
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(Shown(cell->mTrLock.get()));
  Dispatch("sEquipAttr 70 suo 1");
  // No frame runs in between: a changed piece redraws its cell directly, unlike the list when
  // pieces arrive.
  EXPECT_TRUE(Shown(cell->mTrLock.get()));
  // Wearing it shows it in the weapon slot's cell.
  Dispatch("sEquipAttr 70 partner " + std::to_string(kAyla));
  EXPECT_EQ(w->equipCell(ItemSubType::Weapon)->iconSpr->spriteName(), "icon_sword");
  EXPECT_EQ(w->equipCell(ItemSubType::Weapon)->coolSpr->spriteName(), "daojudiban2");
  Dispatch("sEquipAttr 70 durable 0");
  // The piece stays in its slot at durability 0; only the sprite behind it changes.
  EXPECT_EQ(w->equipCell(ItemSubType::Weapon)->coolSpr->spriteName(), "posun");
}

TEST_F(PartnerWindowTest, TheAttributeTabShowsTheRecordAndTheGatheringSkills) {
  auto cara = Report(kCaraId, kCara, 3, 1);
  team->set_caijiLevel(2);
  team->set_caijiExp(5);
  PartnerWindow* w = OpenDetail(PartnerTabType::attribute, cara);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->attributeLine(PropertyType::MaxHp), nullptr);
  EXPECT_EQ(w->attributeLine(PropertyType::MaxHp)->labName->text(), "HP: 1004");
  EXPECT_EQ(w->mLabCaiji->text(), "Gathering Lv2: 5/" + std::to_string(team->caijiMaxExp()));
  EXPECT_FLOAT_EQ(w->pane(PartnerTabType::attribute)->localPosition().y, 0.f);
  // A pane that is not chosen is moved far out of view instead of being switched off, so its
  // position and not its active flag tells which tab shows.
  EXPECT_FLOAT_EQ(w->pane(PartnerTabType::equip)->localPosition().y, 100000.f);
  EXPECT_TRUE(Shown(w->mTrBkAttriue.get()));
  // A line's tap explains its property.
  texts.texts[10001] = "How much life";
  // The fixture's property rows carry no description, so this one links MaxHp to text 10001 before
  // the tap.
  PropertyNameData hp;
  hp.property = "MaxHp";
  hp.nameLid = 801;
  hp.desLid = 10001;
  Load<PropertyNameTable>({hp});
  TapOn(w->attributeLine(PropertyType::MaxHp)->tr.get());
  world.Step();
  auto* text = ui()->FindWindow<TextWindow>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->hasOpen());
}

}  // namespace
}  // namespace varnos::testing
