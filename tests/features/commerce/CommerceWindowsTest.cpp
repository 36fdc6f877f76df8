// The daily sign-in and the name input over their real templates: the week's cells marked from
// the team state, one claim out at a time and a lost claim that lets the player go; the name
// rule as a table, the first naming, the paid rename and the callback of a waiting map entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/tables/CommerceRows.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "features/commerce/NameInputWindow.h"
#include "features/commerce/SignItemUI.h"
#include "features/commerce/SignWindow.h"
#include "features/items/ItemTipsWindow.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/TextInput.h"
#include "tests/features/quests/FeatureWindowsTest.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos::testing {
namespace {

// Day n of the week grants n pieces of item 3000 + n. The seven items share one icon and quality
// 2, so the cell checks below can expect the same sprites whichever day they look at.
class SignWindowTest : public FeatureWindowsTest {
 protected:
  SignWindowTest() {
    std::vector<SignData> days;
    std::vector<BagItemData> items;
    for (int day = 1; day <= 7; ++day) {
      SignData row;
      row.id = day;
      row.itemid = 3000 + day;
      row.itemcount = day == 1 ? 1 : day;
      days.push_back(row);
      BagItemData item;
      item.id = row.itemid;
      item.icon = "icon_iron";
      item.quality = 2;
      item.itemType = static_cast<std::int32_t>(ItemSubType::Mat);
      items.push_back(item);
    }
    Load<BagItemTable>(items);
    Load<SignTable>(days);
    Team().set_townNumber(1);
  }
  SignWindow* OpenSign() {
    auto* w = Open<SignWindow>();
    world.Step();
    return w;
  }
  // Cells count from 0 and days from 1, so a flag on cell 0 is reported as day 1. Comparing the
  // whole list also catches a mark on a day that should have none.
  static std::vector<int> Marked(SignWindow* w) {
    std::vector<int> days;
    for (std::size_t i = 0; i < w->mListSignItemUI.size(); ++i)
      if (w->mListSignItemUI[i]->mTrFlag->activeSelf()) days.push_back(static_cast<int>(i) + 1);
    return days;
  }
};

TEST_F(SignWindowTest, TheWeekIsMarkedFromTheDaysSignedAndTodaysClaim) {
  struct Case {
    std::int32_t signDay, signAward;
    std::vector<int> marked;
    bool grey;
  };
  // The marks are signDay modulo 7, plus one once today is claimed: 9 gives 2, 9 with the claim
  // gives 3, and 7 starts an empty week instead of showing a full one. The button is grey exactly
  // when signAward is 1.
  const Case cases[] = {
      {0, 0, {}, false}, {9, 0, {1, 2}, false}, {9, 1, {1, 2, 3}, true}, {7, 0, {}, false}};
  SignWindow* w = OpenSign();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.signDay) + " " + std::to_string(c.signAward));
    // The window is closed before the team state changes so that the next opening has to draw the
    // marks from the new values. The loop goes on using w, so it relies on the reopened window
    // being the same object.
    ui()->CloseWindow(w);
    Team().set_signDay(c.signDay);
    Team().set_signAward(c.signAward);
    OpenSign();
    EXPECT_EQ(Marked(w), c.marked);
    EXPECT_EQ(w->mBtnSign->isGray, c.grey);
  }
  SignItemUI* first = w->mListSignItemUI[0].get();
  // A count of 1 is left blank on the cell; numbers appear from 2 up.
  EXPECT_EQ(first->mLabCount->text(), "");
  EXPECT_EQ(w->mListSignItemUI[1]->mLabCount->text(), "2");
  EXPECT_EQ(first->mSprIcon->spriteName(), "icon_iron");
  EXPECT_EQ(first->mSprRare->spriteName(), "item2");
  first->OnClickTips();
  auto* tips = ui()->FindWindow<ItemTipsWindow>();
  ASSERT_TRUE(tips && tips->hasOpen());
}

TEST_F(SignWindowTest, OneClaimIsOutAtATimeAndTheAnswerLetsTheWindowClose) {
  Team().set_signDay(9);
  SignWindow* w = OpenSign();
  // Closing is refused here although no claim is out: today's sign-in is still open and has not
  // been tried.
  w->OnClickClose();
  EXPECT_TRUE(w->hasOpen());
  w->OnClickSign();
  // The second press comes while the first claim waits for its answer, so a single request reaches
  // the server.
  w->OnClickSign();
  EXPECT_TRUE(w->claimOut());
  EXPECT_TRUE(w->mBtnSign->isGray);
  EXPECT_EQ(RequestsUpToAMarker(), std::vector<std::string>{"cSignAward"});
  w->OnClickClose();
  EXPECT_TRUE(w->hasOpen());
  // The server's answer: today's cell shows as signed.
  Dispatch("sUserAttr 0 sign_award 1");
  EXPECT_FALSE(w->claimOut());
  EXPECT_EQ(Marked(w), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(w->mBtnSign->isGray);
  w->OnClickSign();
  w->OnClickClose();
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(RequestsUpToAMarker(), std::vector<std::string>{"cSignAward"});
}

TEST_F(SignWindowTest, AClaimLeftUnansweredEndsWithANoticeAndLetsThePlayerGo) {
  SignWindow* w = OpenSign();
  w->OnClickSign();
  // One second short of the wait the claim is still out and silent. The two seconds after that
  // pass the limit, which frees the claim and shows the notice.
  Run(SignWindow::kClaimWait - 1);
  EXPECT_TRUE(w->claimOut());
  EXPECT_TRUE(notices.shown.empty());
  Run(2);
  EXPECT_FALSE(w->claimOut());
  EXPECT_EQ(notices.ids(), std::vector<std::int32_t>{SignWindow::kNoAnswerNotice});
  EXPECT_FALSE(w->mBtnSign->isGray);
  // One claim per press: the next press asks again.
  w->OnClickSign();
  EXPECT_EQ(RequestsUpToAMarker(), (std::vector<std::string>{"cSignAward", "cSignAward"}));
  Run(SignWindow::kClaimWait + 1);
  // Today is still unclaimed, yet closing works now: a claim that ran out of time is enough to
  // release the player, so a silent server can't hold them in the window.
  w->OnClickClose();
  EXPECT_FALSE(w->hasOpen());
}

class NameInputWindowTest : public FeatureWindowsTest {
 protected:
  NameInputWindowTest() {
    MaskWordData gm;
    gm.id = 1;
    gm.word = "GM";
    Load<MaskWordTable>({gm});
    // The parameters are copied and the copy becomes the shared instance, so the price of 50 is
    // set without touching the fixture's own params.
    GameParamData param = *params;
    param.nameCostMoney = 50;
    GameParamData::Instance = std::make_shared<GameParamData>(param);
    Team().id = 12345;
  }
  NameInputWindow* OpenName(std::function<void()> callback = nullptr) {
    // The list holds one entry even without a callback, an empty std::any. A std::any gives its
    // value back only as the exact type stored, hence the explicit Callback.
    MyWindow::ParamList list{std::any()};
    if (callback) list[0] = NameInputWindow::Callback(std::move(callback));
    auto* w = Open<NameInputWindow>(std::move(list));
    world.Step();
    return w;
  }
  void Type(NameInputWindow* w, const std::string& text) { w->mInputNum->SetValue(text); }
};

TEST(NameRuleTest, LengthThenCharactersThenMaskWords) {
  engine::testing::World world;
  struct Case {
    const char* typed;
    std::int32_t notice;
    const char* sent;
  };
  // Length is counted in 16-bit units after trimming and must be 2 to 8. Two Chinese characters
  // are six bytes but two units, and five emoji make ten units and fail. Notice 38 stands for
  // length, 1002 for a character, 0 for an accepted name.
  const Case cases[] = {
      {"", 38, ""},
      {"A", 38, ""},
      {"ABCDEFGHI", 38, ""},
      {"ABCDEFGH", 0, "ABCDEFGH"},
      {" Ab ", 0, "Ab"},
      {"A B", 1002, ""},
      {"Ab!", 1002, ""},
      {"Ab\xc3\xa9", 1002, ""},                                     // é is below 255
      {"\xe5\x8b\x87\xe8\x80\x85", 0, "\xe5\x8b\x87\xe8\x80\x85"},  // two Chinese characters
      {"\xf0\x9f\x98\x80", 0, "\xf0\x9f\x98\x80"},                  // one emoji: two 16-bit units
      {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", 38,
       ""},  // five emoji: ten units
      {"\xe3\x80\x80"
       "Ab\xe3\x80\x80",
       0, "Ab"},  // ideographic blanks are trimmed too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string trimmed;
    EXPECT_EQ(NameInputWindow::CheckName(c.typed, trimmed), c.notice);
    // The trimmed text is checked for accepted names alone; what a refused name leaves in it is
    // not fixed here.
    if (c.notice == 0) {
      EXPECT_EQ(trimmed, c.sent);
    }
  }
}

TEST_F(NameInputWindowTest, TheFirstNameIsSentAtOnceAndItsChangeRunsTheWaitingEntry) {
  int entered = 0;
  NameInputWindow* w = OpenName([&entered] { ++entered; });
  // A team without a name sees its id as the suggestion, and cancel does nothing until it has a
  // name.
  EXPECT_EQ(w->mInputNum->value(), "12345");
  w->OnClickCancel();
  EXPECT_TRUE(w->hasOpen());
  // Three refusals, three notices: too short, a mask word inside a longer name, and a blank in the
  // middle. None of them sends a request.
  for (const char* refused : {"A", "xGMx", "A B"}) {
    Type(w, refused);
    w->OnClickOk();
  }
  EXPECT_EQ(notices.ids(), (std::vector<std::int32_t>{38, 40, 1002}));
  Type(w, "  Ayla ");
  w->OnClickOk();
  EXPECT_EQ(RequestsUpToAMarker(), std::vector<std::string>{"cRename Ayla"});
  // Sending is not success: the window stays and the callback waits until the server changes the
  // name attribute.
  EXPECT_TRUE(w->hasOpen());
  EXPECT_EQ(entered, 0);
  Dispatch("sUserAttr 0 name Ayla");
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(entered, 1);
}

TEST_F(NameInputWindowTest, ARenameCostsMoneyAfterItsConfirmation) {
  Team().set_name("Ayla");
  NameInputWindow* w = OpenName();
  EXPECT_EQ(w->mInputNum->value(), "Ayla");
  Type(w, "Borin");
  w->OnClickOk();
  ASSERT_EQ(notices.shown.size(), 1u);
  EXPECT_EQ(notices.shown[0].id, NameInputWindow::kRenameConfirm);
  EXPECT_TRUE(notices.shown[0].confirm);
  EXPECT_EQ(notices.shown[0].args, std::vector<std::string>{"50"});
  // Money is checked when the player confirms, not when the question appears. With 49 the
  // confirmation ends in the money notice and sends nothing; exactly 50 is enough.
  Team().set_money(49);
  notices.shown[0].ok();
  EXPECT_EQ(notices.shown.back().id, NameInputWindow::kMoneyNotice);
  Team().set_money(50);
  notices.shown[0].ok();
  EXPECT_EQ(RequestsUpToAMarker(), std::vector<std::string>{"cRename Borin"});
  // A refused name changes nothing: the window stays; cancel closes it once named.
  EXPECT_TRUE(w->hasOpen());
  w->OnClickCancel();
  EXPECT_FALSE(w->hasOpen());
}

}  // namespace
}  // namespace varnos::testing
