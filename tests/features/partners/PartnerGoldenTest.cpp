// The partner windows drawn by the SDL back end over state the test sets up, compared with their
// goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be had.
#include <memory>
#include <string>
#include <tuple>

#include "data/tables/GameParamData.h"
#include "features/partners/FormationWindow.h"
#include "features/partners/PartnerAwakeWindow.h"
#include "features/partners/PartnerSelectWindow.h"
#include "features/partners/PartnerUseItemWindow.h"
#include "features/partners/PartnerWindow.h"
#include "tests/features/items/ItemGoldenFixture.h"
#include "tests/features/partners/PartnersTestSupport.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

class PartnerGoldenTest : public ItemGoldenFixture, public PartnerIds {
 protected:
  void SetUp() override {
    ItemGoldenFixture::SetUp();
    if (IsSkipped()) return;
    TableLoad load{loader};
    LoadPartnerRows(load, texts.texts, itemRows);
    GameUtils::Init();
    PartnersFeature::Install();
    auto param = GameParamData::Instance ? std::make_shared<GameParamData>(*GameParamData::Instance)
                                         : std::make_shared<GameParamData>();
    param->hirePartnerCost = 10;
    GameParamData::Instance = param;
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
    for (auto [id, row, level] : {std::tuple{605, kCara, 4}, std::tuple{606, kDax, 2}}) {
      MsgPartner m;
      m.id = id;
      m.configID = row;
      m.level = level;
      team->AddPartner(m);
    }
    team->set_formation_count(3);
    team->set_gold(500);
    team->SetPartnerID(1);
    team->GetPartner(kAyla)->SetLevel(6);
    team->UpdateFormation();
  }
  template <class W>
  void Open(MyWindow::ParamList params) {
    ASSERT_NE(UIManager::Instance()->OpenWindowByParamList<W>(std::move(params)), nullptr);
  }
};

TEST_F(PartnerGoldenTest, FormationWindowWithAHireSelected) {
  auto* w = UIManager::Instance()->OpenWindow<FormationWindow>();
  ASSERT_NE(w, nullptr);
  world->Steps(10);
  w->OnClickPartner(team->GetPartner(605));
  Shows("formation_window");
}

TEST_F(PartnerGoldenTest, PartnerWindowOnTheEquipmentTab) {
  Dispatch("sLoadEquip 40*" + std::to_string(kSword) + "*" + std::to_string(kAyla) +
           "*0*10*10*1,50;2,20*0*0*1*0*0|41*" + std::to_string(kGoldSword) +
           "*0*0*10*10*1,50*0*1*5*0*0|42*" + std::to_string(kRing) + "*0*0*0*10*3,5*0*0*3*0*0");
  Open<PartnerWindow>({PartnerTabType::equip, team->GetPartner(kAyla)});
  Shows("partner_window");
}

TEST_F(PartnerGoldenTest, PartnerUseItemWindowWithTwoBooks) {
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
  PartnerSelectWindow::Callback none;
  Open<PartnerSelectWindow>({PartnerChooseType::FuHuo, none});
  Shows("partner_select_window");
}

}  // namespace
}  // namespace varnos::testing
