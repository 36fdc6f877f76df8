// The NPC dialog window drawn by the SDL back end over state the test sets up, compared with its
// golden (VARNOS_UPDATE_GOLDENS=1 rewrites it). Skipped where no display can be had.
#include "actors/NpcInfo.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/TextRows.h"
#include "features/guide/DialogWindow.h"
#include "tests/features/quests/FeatureGoldenFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

class GuideGoldenTest : public FeatureGoldenFixture {};

TEST_F(GuideGoldenTest, AnNpcsLastPageWithItsOptions) {
  ModelData model;
  model.id = 201;
  model.nameLid = 700;
  model.talkPreview = "PartnerPreview";
  model.uiPreview = "PartnerPreview";
  Load<ModelTable>({model});
  NpcData npc;
  npc.id = 1;
  npc.modelID = 201;
  npc.nameLid = 701;
  Load<NpcTable>({npc});
  texts.texts[700] = "Smith";
  texts.texts[701] = "Old Tom the smith";
  DialogData page;
  page.id = 3;
  page.modelID = -1;
  page.isLeft = 1;
  page.talkLid = 702;
  page.opStr = "1,2,3";
  page.islock = 1;
  Load<DialogTable>({page});
  texts.texts[702] = "Mending all your gear costs {repairgold} gold. What else can I do for you?";
  std::vector<DialogChoiceData> options;
  for (auto [id, text, type] :
       {std::tuple{1, "Hand in the task", 20}, {2, "Mend my gear", 4}, {3, "Leave", 0}}) {
    DialogChoiceData row;
    row.id = id;
    row.opLid = 710 + id;
    row.opType = type;
    options.push_back(row);
    texts.texts[710 + id] = text;
  }
  Load<DialogChoiceTable>(options);
  UIManager::Instance()->OpenWindowByParamList<DialogWindow>(
      MyWindow::ParamList{NpcInfo::NewNpcInfo(1, false), std::shared_ptr<GameEventInfo>(),
                          std::int32_t{3}, DialogWindow::Callback()});
  Shows("dialog_window");
}

}  // namespace
}  // namespace varnos::testing
