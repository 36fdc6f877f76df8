// The partner windows drawn by the SDL back end over state the test sets up, compared with their
// goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be had.
#include <memory>
#include <string>
#include <tuple>

#include "data/tables/GameParamData.h"
#include "data/tables/MapRows.h"
#include "data/tables/TownRows.h"
#include "data/team/ItemInfo.h"
#include "features/partners/FormationWindow.h"
#include "features/partners/HangUpAwardWindow.h"
#include "features/partners/HangUpWindow.h"
#include "features/partners/MercenaryAwardWindow.h"
#include "features/partners/MercenarySelectWindow.h"
#include "features/partners/MercenaryWindow.h"
#include "features/partners/PartnerAwakeWindow.h"
#include "features/partners/PartnerSelectWindow.h"
#include "features/partners/PartnerUseItemWindow.h"
#include "features/partners/PartnerWindow.h"
#include "tests/features/items/ItemGoldenFixture.h"
#include "tests/features/partners/PartnersTestSupport.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// Draws one partner window per test and compares the picture with the golden named in Shows. SetUp
// loads the rows and texts first and then builds a team of four over them, two in the formation
// and two outside it. A test adds what its window needs, either by server lines through Dispatch
// or by direct calls on the team, opens the window and ends in Shows. The rows, texts and team of
// SetUp are common to the tests, so changing one of them can alter several goldens at once.
class PartnerGoldenTest : public ItemGoldenFixture, public PartnerIds {
 protected:
  void SetUp() override {
    ItemGoldenFixture::SetUp();
    // A skip raised in the base SetUp ends only that function. Without this return the rest of the
    // set-up would still run for a test that is already skipped.
    if (IsSkipped()) return;
    TableLoad load{loader};
    LoadPartnerRows(load, texts.texts, itemRows);
    GameUtils::Init();
    PartnersFeature::Install();
    // The parameters are copied before the hire cost is changed, so a holder of the earlier object
    // keeps its values. A fresh object serves when none has been loaded yet.
    auto param = GameParamData::Instance ? std::make_shared<GameParamData>(*GameParamData::Instance)
                                         : std::make_shared<GameParamData>();
    param->hirePartnerCost = 10;
    GameParamData::Instance = param;
    LoadBetweenRows(load);
    // The team again over the partner rows and texts: names and models are read once.
    team = std::make_unique<TeamManager>();
    team->Init();
    MsgPartner ayla;
    ayla.id = kAyla;
    ayla.configID = 1;
    ayla.formation = 1;
    team->AddPartner(ayla);
    MsgPartner borin;
    borin.id = kBorin;
    borin.configID = 2;
    borin.level = 3;
    borin.formation = 1;
    team->AddPartner(borin);
    // These two keep the default formation value, unlike the two partners above, who are given
    // formation 1.
    for (auto [id, row, level] : {std::tuple{605, kCara, 4}, std::tuple{606, kDax, 2}}) {
      MsgPartner m;
      m.id = id;
      m.configID = row;
      m.level = level;
      team->AddPartner(m);
    }
    team->set_formation_count(3);
    team->set_gold(500);
    // This takes the partner's row id and not the record's id: 1 is the configID given to Ayla
    // above, while her record is found under kAyla.
    team->SetPartnerID(1);
    team->GetPartner(kAyla)->SetLevel(6);
    team->UpdateFormation();
  }
  // Six gathering spots of one range, two contracts in the second town.
  void LoadBetweenRows(TableLoad& load) {
    std::vector<HangUpData> spots;
    for (std::int32_t id = 1; id <= 6; ++id) {
      HangUpData row;
      row.id = id;
      row.needLiveSkill = 2;
      // Odd ids yield kMat and even ids kRune, so spots 1, 3 and 5 differ from 2, 4 and 6 in the
      // list.
      row.itemID = id % 2 ? kMat : kRune;
      row.cd = 60;
      row.rangeID = 1;
      spots.push_back(row);
    }
    load.Load<HangUpTable>(std::move(spots));
    HangUpRangeData range;
    range.id = 1000;
    range.endValue = 1'000'000;
    range.minCount = 2;
    range.maxCount = 5;
    range.permillage = 2500;
    load.Load<HangUpRangeTable>({range});
    MercenaryData open;
    open.id = 31;
    open.nameLid = 3100;
    open.oneTime = 7200;
    open.eightTime = 28800;
    open.reward = "1";
    // Copied once the first contract is filled in, so both share the name, lengths and reward.
    // Only the id and the chapter asked for differ.
    MercenaryData locked = open;
    locked.id = 32;
    locked.needChapter = 9;
    load.Load<MercenaryTable>({open, locked});
    texts.texts[3100] = "Woods";
    // Maps are keyed by their scene string, so this table goes to the loader with that member as
    // its key instead of through TableLoad.
    auto maps = std::make_shared<MapTable>();
    MapData town;
    town.id = 92;
    town.scene = "Scene2";
    town.nameLid = 3101;
    town.mercenaryLevel = "31,32";
    maps->itemList = {town};
    loader->LoadStringConfig<MapTable>(maps, &MapData::scene, LoaderManager::kInit);
    texts.texts[3101] = "Riverside";
    for (auto [id, text] : {std::pair{13, "h"},
                            {14, "m"},
                            {15, "s"},
                            {16, "locked"},
                            {94, "Idle up to {0}"},
                            {95, "Triple {0}"}})
      texts.texts[id] = text;
  }
  template <class W>
  void Open(MyWindow::ParamList params) {
    // A fatal assertion needs a function returning void and leaves only this helper: a window that
    // fails to open is reported, and the test goes on to its next line.
    ASSERT_NE(UIManager::Instance()->OpenWindowByParamList<W>(std::move(params)), nullptr);
  }
};

TEST_F(PartnerGoldenTest, FormationWindowWithAHireSelected) {
  auto* w = UIManager::Instance()->OpenWindow<FormationWindow>();
  ASSERT_NE(w, nullptr);
  world->Steps(10);
  // 605 stands outside the formation, which makes it a partner that can be hired.
  w->OnClickPartner(team->GetPartner(605));
  Shows("formation_window");
}

TEST_F(PartnerGoldenTest, PartnerWindowOnTheEquipmentTab) {
  // The third field of a record is the wearer: piece 40 is on Ayla, while 41 and 42 carry 0 and
  // are worn by nobody.
  Dispatch("sLoadEquip 40*" + std::to_string(kSword) + "*" + std::to_string(kAyla) +
           "*0*10*10*1,50;2,20*0*0*1*0*0|41*" + std::to_string(kGoldSword) +
           "*0*0*10*10*1,50*0*1*5*0*0|42*" + std::to_string(kRing) + "*0*0*0*10*3,5*0*0*3*0*0");
  Open<PartnerWindow>({PartnerTabType::equip, team->GetPartner(kAyla)});
  Shows("partner_window");
}

TEST_F(PartnerGoldenTest, PartnerUseItemWindowWithTwoBooks) {
  // Each entry starts with the record's id, the item and the count: five of the small book and one
  // of the big one.
  Dispatch("sLoadItem 1," + std::to_string(kExpBook) + ",5,0,0,0|2," + std::to_string(kExpBookBig) +
           ",1,0,0,0");
  Open<PartnerUseItemWindow>({team->GetPartner(kBorin)});
  Shows("partner_use_item_window");
}

TEST_F(PartnerGoldenTest, PartnerAwakeWindowOneMaterialShort) {
  Dispatch("sLoadItem 1," + std::to_string(kMat) + ",1,0,0,0|2," + std::to_string(kRune) +
           ",1,0,0,0");
  Open<PartnerAwakeWindow>({team->GetPartner(605)});
  Shows("partner_awake_window");
}

TEST_F(PartnerGoldenTest, PartnerSelectWindowOfferingTheDownPartner) {
  team->GetPartner(kBorin)->SetPartnerAttribute(PropertyName::dying, 1);
  // Nobody is picked in this test, so the callback can stay empty.
  PartnerSelectWindow::Callback none;
  Open<PartnerSelectWindow>({PartnerChooseType::FuHuo, none});
  Shows("partner_select_window");
}

TEST_F(PartnerGoldenTest, HangUpAwardWindowAfterAnHourAway) {
  texts.texts[HangUpAwardWindow::kTimeText] = "Away for {0}";
  texts.texts[13] = "h";
  texts.texts[14] = "m";
  std::vector<std::shared_ptr<IComonIconInfo>> award{ItemInfo::NewItemInfo(kMat, 6),
                                                     ItemInfo::NewItemInfo(kRune, 2)};
  // The time away is in seconds: 3720 is one hour and two minutes.
  Open<HangUpAwardWindow>({std::int32_t{3720}, award});
  Shows("hang_up_award_window");
}

TEST_F(PartnerGoldenTest, HangUpWindowOnGatheringWithTwoSpotsRunning) {
  team->set_hungUpMaxTime(28800);
  team->set_hungUpBuyTime(5400);
  // Of the six spots, 1 and 4 are reported as running, one yielding kMat and the other kRune.
  Dispatch("sHangUp 1 4 0");
  auto* w = UIManager::Instance()->OpenWindow<HangUpWindow>();
  ASSERT_NE(w, nullptr);
  w->OnClickTab(LiveSkillType::caiji);
  Shows("hang_up_window");
}

TEST_F(PartnerGoldenTest, MercenaryWindowWithOnePartnerSent) {
  // Two is the least number that reaches a town. With 1 the window lists none and shows its tips
  // instead.
  team->set_townNumber(2);
  team->InitMercenary(31);
  team->AddMercenaryPartner(31, 0, team->GetPartner(kAyla));
  ASSERT_NE(UIManager::Instance()->OpenWindow<MercenaryWindow>(), nullptr);
  Shows("mercenary_window");
}

TEST_F(PartnerGoldenTest, MercenarySelectWindowOfTheFreePartners) {
  team->InitMercenary(31);
  team->AddMercenaryPartner(31, 0, team->GetPartner(kAyla));
  // The parameters are the slot and then the contract. Ayla already fills slot 0 of contract 31,
  // so the other three partners are left to choose from for slot 1.
  Open<MercenarySelectWindow>({std::int32_t{1}, std::int32_t{31}});
  Shows("mercenary_select_window");
}

TEST_F(PartnerGoldenTest, MercenaryAwardWindowWithTwoItems) {
  Open<MercenaryAwardWindow>(
      {std::string(std::to_string(kMat) + ",3;" + std::to_string(kRune) + ",1")});
  Shows("mercenary_award_window");
}

}  // namespace
}  // namespace varnos::testing
