// The NPC dialog window through the window manager over its real template: pages with their
// speaker on the left or the right, placeholder texts, "next" and locked pages, the options of
// the last page (an endless one only once its challenge is passed), the touch area sized from
// the label, the callback exactly once after closing, and the map held while it is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/NpcInfo.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/TextRows.h"
#include "data/team/GameEventInfo.h"
#include "data/team/MsgChallenge.h"
#include "features/guide/DialogChoiceUI.h"
#include "features/guide/DialogPreviewUI.h"
#include "features/guide/DialogWindow.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "tests/features/quests/FeatureWindowsTest.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos::testing {
namespace {

class DialogWindowTest : public FeatureWindowsTest {
 protected:
  static constexpr std::int32_t kNpcModel = 201, kHeroModel = 202, kOtherModel = 203;

  DialogWindowTest() {
    auto model = [](std::int32_t id, std::int32_t name) {
      ModelData row;
      row.id = id;
      row.nameLid = name;
      row.talkPreview = "PartnerPreview";
      row.uiPreview = "PartnerPreview";
      return row;
    };
    Load<ModelTable>({model(kNpcModel, 801), model(kHeroModel, 802), model(kOtherModel, 803)});
    texts.texts[801] = "Smith model";
    texts.texts[802] = "Ayla";
    texts.texts[803] = "Stranger";
    NpcData npc;
    npc.id = 1;
    npc.modelID = kNpcModel;
    npc.nameLid = 804;
    texts.texts[804] = "Old [ff0000]Tom";
    Load<NpcTable>({npc});
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 100}})});
    Load<PartnerTable>({Partner(1, 1, kHeroModel)});
    Team().AddPartner(Msg(501, 1, 1));
    Team().SetUserAttribute(PropertyName::partnerid, "1");
    npcInfo = NpcInfo::NewNpcInfo(1, false);

    auto page = [](std::int32_t id, std::int32_t modelID, std::int32_t left, std::int32_t next,
                   std::string options, std::int32_t lock) {
      DialogData row;
      row.id = id;
      row.modelID = modelID;
      row.isLeft = left;
      row.talkLid = 900 + id;
      row.nextid = next;
      row.opStr = std::move(options);
      row.islock = lock;
      return row;
    };
    Load<DialogTable>({page(1, -1, 1, 2, "", 0), page(2, -1, 1, 3, "", 0),
                       page(3, 0, 0, 0, "11,12,13", 1), page(4, kOtherModel, 1, 0, "", 0),
                       page(5, -1, 1, 0, "11,999,13", 1), page(6, -1, 1, 77, "", 0),
                       page(7, -1, 1, 0, "11", 0)});
    texts.texts[901] = "Repairs cost {repairgold} gold, {unknown[ff0000]}";
    texts.texts[902] = "Second page";
    texts.texts[903] = "Choose";
    texts.texts[904] = "Bye";
    auto option = [](std::int32_t id, DialogChoiceType type, std::string param) {
      DialogChoiceData row;
      row.id = id;
      row.opLid = 950 + id;
      row.opType = static_cast<int>(type);
      row.opParam = std::move(param);
      return row;
    };
    Load<DialogChoiceTable>({option(11, DialogChoiceType::shop, "1"),
                             option(12, DialogChoiceType::endless, "40"),
                             option(13, DialogChoiceType::none, "")});
    texts.texts[961] = "Show me your wares";
    texts.texts[962] = "The tower";
    texts.texts[963] = "Leave";
    ChallengeData challenge;
    challenge.id = 40;
    Load<ChallengeTable>({challenge});
  }

  DialogWindow* Talk(std::int32_t first, std::shared_ptr<GameEventInfo> event = nullptr) {
    auto* w = Open<DialogWindow>(MyWindow::ParamList{
        npcInfo, std::move(event), first,
        DialogWindow::Callback([this](const std::shared_ptr<GameEventInfo>& e,
                                      const std::shared_ptr<const DialogChoiceData>& c) {
          calls.push_back({e ? e->eventID() : 0, c ? c->id : 0});
        })});
    world.Step();
    return w;
  }
  std::vector<std::string> Options(DialogWindow* w) {
    std::vector<std::string> shown;
    for (const auto& cell : w->mListDialogChoiceUI)
      if (cell->gameObject()->activeSelf()) shown.push_back(cell->mLabInfo->text());
    return shown;
  }
  struct Call {
    std::int32_t event, choice;
    bool operator==(const Call&) const = default;
  };
  std::shared_ptr<NpcInfo> npcInfo;
  std::vector<Call> calls;
};

TEST_F(DialogWindowTest, PagesShowTheirSpeakerSideTextAndOptions) {
  DialogWindow* w = Talk(1);
  EXPECT_TRUE(Team().isForceOperation());
  DialogPreviewUI* left = w->mLeftDialogUI.get();
  DialogPreviewUI* right = w->mRightDialogUI.get();
  // The NPC's own model, under the NPC's name with its markup made plain.
  EXPECT_TRUE(left->gameObject()->activeSelf());
  EXPECT_FALSE(right->gameObject()->activeSelf());
  ASSERT_NE(left->previewed(), nullptr);
  EXPECT_EQ(left->previewed()->modelID(), kNpcModel);
  EXPECT_EQ(left->mLabName->text(), "Old [\u200bff0000]Tom");
  EXPECT_EQ(w->mLabInfo->text(), "Repairs cost 1 gold, unknown[\u200bff0000]");
  EXPECT_TRUE(Options(w).empty());

  // The same model on the same side keeps its preview.
  const ModelInfo* kept = left->previewed();
  w->OnClickNext();
  EXPECT_EQ(w->nowDialogData()->id, 2);
  EXPECT_EQ(left->previewed(), kept);

  // The hero's lead speaks on the right; its model's name.
  w->OnClickNext();
  EXPECT_FALSE(left->gameObject()->activeSelf());
  EXPECT_TRUE(right->gameObject()->activeSelf());
  EXPECT_EQ(right->previewed()->modelID(), kHeroModel);
  EXPECT_EQ(right->mLabName->text(), "Ayla");
  // The endless option waits for its challenge; the others fill the first cells in order.
  EXPECT_EQ(Options(w), (std::vector<std::string>{"Show me your wares", "Leave"}));
  // A locked page ignores "next".
  w->OnClickNext();
  EXPECT_TRUE(w->hasOpen());
  EXPECT_EQ(w->nowDialogData()->id, 3);
  EXPECT_TRUE(calls.empty());

  Team().UpdateChallenge(MsgChallenge{40, true, false, 0});
  ui()->CloseWindow(w);
  Talk(3);
  EXPECT_EQ(Options(w), (std::vector<std::string>{"Show me your wares", "The tower", "Leave"}));
  // Closed another way than by an option or the last page: no callback.
  ui()->CloseWindow(w);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(Team().isForceOperation());
}

TEST_F(DialogWindowTest, TheTouchAreaSpansTheLabelAndTheCallbackRunsOncePerClosing) {
  DialogWindow* w = Talk(3);
  DialogChoiceUI* cell = w->mListDialogChoiceUI[0].get();
  const int width = cell->mLabInfo->width() + DialogChoiceUI::kTouchPadding;
  EXPECT_GT(cell->mLabInfo->width(), 0);
  EXPECT_EQ(cell->mBoxCollider->size(), engine::Vector3(static_cast<float>(width), 60, 0));
  EXPECT_EQ(cell->mBoxCollider->center(),
            engine::Vector3(static_cast<float>(width / 2 - 30), 0, 0));

  TakeSounds();
  cell->OnClickChoice();
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
  EXPECT_FALSE(w->hasOpen());
  EXPECT_FALSE(Team().isForceOperation());
  cell->OnClickChoice();  // after closing: nothing more
  EXPECT_EQ(calls, (std::vector<Call>{{0, 11}}));

  // The last page without options closes with no option, handing the event on.
  Team().AddGameEvent(1, true);
  GameEventData event;
  event.id = 7;
  Load<GameEventTable>({event});
  Talk(4, Team().GetGameEventInfo(7));
  EXPECT_EQ(w->mLeftDialogUI->previewed()->modelID(), kOtherModel);
  EXPECT_EQ(w->mLeftDialogUI->mLabName->text(), "Stranger");
  w->OnClickNext();
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(calls.back(), (Call{7, 0}));

  // "Next" on a last page that has options closes it without a callback.
  calls.clear();
  Talk(7);
  w->OnClickNext();
  EXPECT_FALSE(w->hasOpen());
  EXPECT_TRUE(calls.empty());
}

TEST_F(DialogWindowTest, MissingRowsAreLoggedAndAMissingPageEndsTheTalk) {
  DialogWindow* w = Talk(5);
  EXPECT_EQ(Options(w), (std::vector<std::string>{"Show me your wares", "Leave"}));
  EXPECT_EQ(log.Count(engine::LogType::Error, "missing DialogChoiceData id = 999"), 1u);
  ui()->CloseWindow(w);

  // The next page is missing: the window does not stay up with the last page while the map is
  // held; the talk ends as a last page without options would.
  Talk(6);
  w->OnClickNext();
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not find the DialogData id = 77"), 1u);
  EXPECT_FALSE(w->hasOpen());
  EXPECT_FALSE(Team().isForceOperation());
  EXPECT_EQ(calls, (std::vector<Call>{{0, 0}}));

  // A first page that is missing, on a window opened before: the same, at once.
  Talk(78);
  EXPECT_FALSE(w->hasOpen());
  EXPECT_FALSE(Team().isForceOperation());
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace varnos::testing
