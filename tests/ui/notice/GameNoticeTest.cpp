/*
 * Exercises the notice service: how a row's type and the calling form select a toast, a pop line
 * or a dialog, how toast queues are capped, and how voice-overs and unlock pop-ups are shown one
 * after another. Most checks read the service's queues and windows straight after a call, without
 * stepping frames. Pop-ups wait in a queue behind the stopNotice gate, and a flag marks one as
 * showing. Closing a pop-up runs a callback that clears the flag or, with a map stage present,
 * moves on to the next. Fixtures derive from one another to add language texts or a record finder.
 */
#include "ui/notice/GameNotice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/QuestRows.h"
#include "data/team/GameEventInfo.h"
#include "data/team/IGameNotice.h"
#include "tests/ui/notice/NoticeTestSupport.h"
#include "ui/notice/ConfirmWindow.h"
#include "ui/notice/NoticeWindow.h"

namespace varnos::testing {
namespace {

class GameNoticeTest : public NoticeWorld {
 protected:
  GameNoticeTest() {
    // Rows 1 to 6 differ in type, including -1, which matches none of the others. Row 7 has two
    // placeholders, so it can be given too few arguments.
    LoadNotices(R"({"itemList": [
      {"id": 1, "type": 0, "info": "toast {0}"},
      {"id": 2, "type": 1, "info": "pop {0}"},
      {"id": 3, "type": 2, "info": "choose {0}"},
      {"id": 4, "type": 3, "info": "confirm"},
      {"id": 5, "type": 4, "info": "talk"},
      {"id": 6, "type": -1, "info": "none"},
      {"id": 7, "type": 0, "info": "needs {0} and {1}"}]})");
  }
  // Gives the lines still queued in the notice window, toasts or pop lines. It is empty when the
  // window was never opened, so callers can't tell that from an empty queue.
  std::vector<std::string> Waiting(bool toasts) {
    std::vector<std::string> out;
    NoticeWindow* w = Find<NoticeWindow>();
    if (!w) return out;
    for (const auto& d : toasts ? w->waitingNotice() : w->waitingPop()) out.push_back(d.mStrInfo);
    return out;
  }
};

TEST_F(GameNoticeTest, RowTypesChooseBetweenToastPopLineAndDialog) {
  // A null text means nothing may appear in that place. Type 2 shows the effect of the form: row 3
  // is a pop line through the notice call but a dialog through the confirm call.
  struct Case {
    int id;
    bool confirmForm;
    const char* toast;
    const char* pop;
    const char* dialog;
  };
  const Case cases[] = {
      {1, false, "toast a", nullptr, nullptr},  {2, false, nullptr, "pop a", nullptr},
      {3, false, nullptr, "choose a", nullptr}, {1, true, "toast a", nullptr, nullptr},
      {2, true, nullptr, "pop a", nullptr},     {3, true, nullptr, nullptr, "choose a"},
      {4, true, nullptr, nullptr, "confirm"},   {5, true, nullptr, nullptr, "talk"},
      {6, true, nullptr, nullptr, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + (c.confirmForm ? " confirm form" : " notice form"));
    // Windows of the previous case are closed and removed first, otherwise their queued lines
    // would be counted again in this one.
    if (NoticeWindow* w = Find<NoticeWindow>()) ui()->CloseWindow(w, false);
    if (ConfirmWindow* w = Find<ConfirmWindow>()) ui()->CloseWindow(w, false);
    ui()->DestoryWnds();
    int calls = 0;
    if (c.confirmForm) {
      // Both callbacks raise the same counter, so a final value of 1 shows that exactly one of
      // them ran. They refer to a local of this iteration, so the dialog is answered before the
      // iteration ends.
      GameNotice::ShowConfrimWindow(
          c.id, [&](const std::any&) { ++calls; }, [&](const std::any&) { ++calls; }, 9, {"a"});
    } else {
      GameNotice::ShowNotcie(c.id, {"a"});
    }
    std::vector<std::string> toasts = Waiting(true), pops = Waiting(false);
    EXPECT_EQ(toasts.size(), c.toast ? 1u : 0u);
    if (c.toast && !toasts.empty()) {
      EXPECT_EQ(toasts[0], c.toast);
    }
    EXPECT_EQ(pops.size(), c.pop ? 1u : 0u);
    if (c.pop && !pops.empty()) {
      EXPECT_EQ(pops[0], c.pop);
    }
    ConfirmWindow* dialog = Find<ConfirmWindow>();
    // The window may not exist at all for toast and pop rows, so the pointer is tested before its
    // state is read.
    EXPECT_EQ(dialog && dialog->hasOpen(), c.dialog != nullptr);
    if (c.dialog && dialog) {
      EXPECT_EQ(dialog->mStrInfo, c.dialog);
      // The value form of any_cast throws on another type, so this also checks that the int
      // arrived as an int.
      EXPECT_EQ(std::any_cast<int>(dialog->mActionParam), 9);
      dialog->OnClickOk();
      EXPECT_EQ(calls, 1);
    }
    // Rows shown as passing lines drop the callbacks.
    if (!c.dialog) {
      EXPECT_EQ(calls, 0);
    }
  }
}

TEST_F(GameNoticeTest, MissingRowsAndBadFormats) {
  // The notice form ignores an unknown id silently, whereas the confirm form below logs one error.
  // Neither opens a window, and the callback is dropped, not run.
  GameNotice::ShowNotcie(404);
  EXPECT_FALSE(Find<NoticeWindow>());
  EXPECT_TRUE(world.errors.empty());

  bool called = false;
  GameNotice::ShowConfrimWindow(
      404, [&](const std::any&) { called = true; }, nullptr);
  EXPECT_FALSE(Find<NoticeWindow>());
  EXPECT_FALSE(Find<ConfirmWindow>());
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_EQ(world.errors[0], "ConfirmNotice Can not find Language ID: 404");
  EXPECT_FALSE(called);

  // A text asking for more arguments than given shows as written, with a log line.
  world.errors.clear();
  GameNotice::ShowNotcie(7, {"x"});
  EXPECT_EQ(Waiting(true), std::vector<std::string>{"needs {0} and {1}"});
  EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(GameNoticeTest, TeamStateReachesTheServiceThroughItsSeam) {
  // The base fixture's GameNotice::Init call comes before this, and the seam has to be installed
  // by then.
  IGameNotice* seam = IGameNotice::current();
  ASSERT_NE(seam, nullptr);
  int confirmed = 0;
  // Callbacks passed through the seam take no argument, unlike those of the direct form, which
  // receive the caller's value.
  seam->ShowConfrimWindow(4, [&] { ++confirmed; });
  ASSERT_TRUE(IsOpen<ConfirmWindow>());
  Find<ConfirmWindow>()->OnClickOk();
  EXPECT_EQ(confirmed, 1);
  seam->SetStopNotice(false);
  EXPECT_FALSE(GameNotice::stopNotice());

  // The form with a cancel action and format arguments (a server's notice line).
  int cancelled = 0;
  seam->ShowConfrimWindow(
      4, [&] { ++confirmed; }, [&] { ++cancelled; }, {"x", "y"});
  ASSERT_TRUE(IsOpen<ConfirmWindow>());
  Find<ConfirmWindow>()->OnClickCancel();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(confirmed, 1);

  // A toast through the seam formats its arguments like the direct form.
  seam->ShowNotcie(7, {"a", "b"});
  // The same row 7 that stays unformatted with one argument is filled here because two are given.
  EXPECT_EQ(Waiting(true).back(), "needs a and b");
}

TEST_F(GameNoticeTest, ToastQueuesKeepTheNewest25) {
  // Entries 0 to 25 make 26, one over the limit, so entry 0 is pushed out and entry 1 becomes the
  // front. No frame runs in between, so nothing is taken off the queues while they fill.
  for (int i = 0; i < 26; ++i) {
    GameNotice::ShowAchieve("", "r" + std::to_string(i), 1, ItemQualityType::White);
    GameNotice::ShowAttributeNotice("a" + std::to_string(i), "");
  }
  ASSERT_EQ(GameNotice::achieveInfoQueue().size(), 25u);
  EXPECT_EQ(GameNotice::achieveInfoQueue().front().name, "r1");
  EXPECT_EQ(GameNotice::achieveInfoQueue().back().name, "r25");
  ASSERT_EQ(GameNotice::attributeNoticeQueue().size(), 25u);
  EXPECT_EQ(GameNotice::attributeNoticeQueue().front().str, "a1");

  // Clear keeps the attribute toasts.
  GameNotice::Clear();
  EXPECT_TRUE(GameNotice::achieveInfoQueue().empty());
  EXPECT_EQ(GameNotice::attributeNoticeQueue().size(), 25u);
}

class VoiceoverTest : public GameNoticeTest {
 protected:
  VoiceoverTest() {
    LoadLanguage(R"({"itemList": [{"id": 501, "data": "first"}, {"id": 502, "data": "second"}]})");
  }
  // An event whose description is language text 500 + id.
  std::shared_ptr<GameEventInfo> Event(int id) {
    // The text is found through the description id: event 1 points to 501 and so shows "first".
    auto row = std::make_shared<GameEventData>();
    row->id = id;
    row->desLid = 500 + id;
    return std::make_shared<GameEventInfo>(row);
  }
};

TEST_F(VoiceoverTest, StoryEventsPlayOnePerCallInQueueOrder) {
  IGameNotice::current()->QueueVoiceover(Event(1));
  IGameNotice::current()->QueueVoiceover(Event(2));
  std::vector<std::string> done;
  for (const char* tag : {"a", "b", "c"}) {
    // The tag is captured by value because the loop changes it, and the list by reference because
    // it outlives the loop.
    GameNotice::ShowGameVoiceover([&done, tag] { done.emplace_back(tag); });
    CallbackTestWindow* w = Callback(GameNotice::kVoiceoverWindow);
    if (std::string(tag) == "c") {
      // Nothing queued: the callback runs at once.
      EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "c"}));
      break;
    }
    ASSERT_TRUE(w && w->hasOpen());
    const std::string* text = MyWindow::Param<std::string>(w->params, 0);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, std::string(tag) == "a" ? "first" : "second");
    // The callback waits for the window to close: during "a" nothing is done yet, and during "b"
    // only "a" is.
    EXPECT_EQ(done.size(), std::string(tag) == "a" ? 0u : 1u);
    w->CloseAndCallBack();
  }
  // An empty callback is allowed.
  GameNotice::ShowGameVoiceover(nullptr);
}

TEST_F(VoiceoverTest, WithoutItsWindowTheCallbackStillRuns) {
  // Removes the prefab template before the window is first requested, so the service can't open
  // it.
  std::filesystem::remove(assets.assets() / "Resources/UIPrefab/VoiceoverWindow.template.json");
  GameNotice::voiceoverEvent().push_back(Event(1));
  int done = 0;
  GameNotice::ShowGameVoiceover([&] { ++done; });
  EXPECT_EQ(done, 1);
  // The event is used up even though it could not be shown, so it does not block later ones.
  EXPECT_TRUE(GameNotice::voiceoverEvent().empty());
}

// Unlock pop-ups: handbook records come from a finder the test installs.
class PopShowTest : public GameNoticeTest {
 protected:
  PopShowTest() {
    GameNotice::SetPopShowRecordFinder(PopShowType::handBook, [](std::int32_t id) -> std::any {
      // An empty value stands for an unknown record. Other ids are returned as the record itself,
      // which lets Showing read the id back from the window's first parameter.
      if (id < 0) return {};
      return id;
    });
  }
  // The handbook pop-up on screen, or -1.
  int Showing() {
    CallbackTestWindow* w = Callback("HandBookOpenWindow");
    if (!w || !w->hasOpen()) return -1;
    const int* id = MyWindow::Param<int>(w->params, 0);
    // -2 means the window is open but its first parameter is no int, which keeps that failure
    // apart from no window at all.
    return id ? *id : -2;
  }
  // Needs the window to exist, since the lookup result is used without a check.
  void CloseShowing() { Callback("HandBookOpenWindow")->CloseAndCallBack(); }
  // The map stage's object, made by a test that needs one.
  void MakeMapStage() { engine::GameObject::Create("MapStage")->AddComponent<PresentStage>(); }
  // Kept as a member so that it stays alive while a test has it installed as the current changer.
  RunStageChanger changer;
};

TEST_F(PopShowTest, TheGateHoldsThemAndEachCloseShowsTheNext) {
  // The map stage is what lets a close lead straight to the next pop-up; the following test shows
  // the same steps without one.
  MakeMapStage();
  ASSERT_TRUE(GameNotice::stopNotice());
  for (int id : {1, 2, 3}) GameNotice::ShowPopShowWnd(PopShowType::handBook, id);
  EXPECT_EQ(Showing(), -1);
  EXPECT_EQ(GameNotice::popShowWndNodeQu().size(), 3u);

  // Lowering the gate takes only the first entry: pop-up 1 opens while 2 and 3 stay queued.
  GameNotice::set_stopNotice(false);
  EXPECT_EQ(Showing(), 1);
  EXPECT_TRUE(GameNotice::isShowPopShowWnd());
  // Raised again meanwhile: closing still shows the next.
  GameNotice::set_stopNotice(true);
  CloseShowing();
  EXPECT_EQ(Showing(), 2);
  // Lowering the gate while one shows opens no second over it.
  GameNotice::set_stopNotice(false);
  EXPECT_EQ(Showing(), 2);
  // Pop-up 3 is still waiting behind 2, so lowering the gate neither showed nor dropped it.
  EXPECT_EQ(GameNotice::popShowWndNodeQu().size(), 1u);
  CloseShowing();
  EXPECT_EQ(Showing(), 3);
  CloseShowing();
  EXPECT_EQ(Showing(), -1);
  EXPECT_FALSE(GameNotice::isShowPopShowWnd());

  // With the gate down and nothing showing, a new one shows at once; lowering it again when it
  // is already down shows nothing.
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 4);
  EXPECT_EQ(Showing(), 4);
  CloseShowing();
  // Pushed straight into the queue, because ShowPopShowWnd would show it at once with the gate
  // down. It stays hidden since only a change from raised to lowered starts the queue.
  GameNotice::popShowWndNodeQu().push_back({PopShowType::handBook, 5});
  GameNotice::set_stopNotice(false);
  EXPECT_EQ(Showing(), -1);
}

TEST_F(PopShowTest, AClosedPopUpFreesTheFlagWithoutAMapStage) {
  // The run's stage changer is no map stage.
  IStageChanger::SetCurrent(&changer);
  GameNotice::set_stopNotice(false);
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 1);
  // Raised while pop-up 1 is open, so pop-up 2 is queued and can't appear by itself.
  GameNotice::set_stopNotice(true);
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 2);
  ASSERT_EQ(Showing(), 1);
  // No map stage: the flag follows the close, the next waits for the gate.
  CloseShowing();
  EXPECT_FALSE(GameNotice::isShowPopShowWnd());
  EXPECT_EQ(Showing(), -1);
  GameNotice::set_stopNotice(false);
  EXPECT_EQ(Showing(), 2);
  // Once the map stage is gone, a close shows no next either.
  MakeMapStage();
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 3);
  // Destroying at once runs the stage's OnDestroy, which releases the map stage without a frame
  // having to pass. Pop-up 2 is showing and 3 is queued at this point.
  engine::Object::DestroyImmediate(Stage::mapStage()->gameObject());
  ASSERT_EQ(Stage::mapStage(), nullptr);
  CloseShowing();
  // The gate is down here, so it is the absent map stage alone that keeps pop-up 3 from showing.
  EXPECT_EQ(Showing(), -1);
  // The changer belongs to this fixture, so it is uninstalled before the fixture is destroyed.
  IStageChanger::SetCurrent(nullptr);
}

TEST_F(PopShowTest, UnknownRecordsAreDroppedAndTheQueueMovesOn) {
  // No achievement finder, no title owned, a handbook id without a record.
  GameNotice::ShowPopShowWnd(PopShowType::achievement, 1);
  GameNotice::ShowPopShowWnd(PopShowType::title, 2);
  GameNotice::ShowPopShowWnd(PopShowType::handBook, -1);
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 7);
  // A single lowering has to pass three entries without a record and reach 7. Stopping at the
  // first failure would leave 7 stuck, as no window would be open whose close could continue the
  // queue.
  GameNotice::set_stopNotice(false);
  EXPECT_EQ(Showing(), 7);
  EXPECT_TRUE(GameNotice::popShowWndNodeQu().empty());
  EXPECT_FALSE(IsOpen("AchievementOpenWindow"));
  EXPECT_FALSE(IsOpen("TitleOpenWindow"));
}

TEST_F(PopShowTest, ClearForgetsTheShowingPopUp) {
  GameNotice::set_stopNotice(false);
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 1);
  GameNotice::set_stopNotice(true);
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 2);
  // Pop-up 1 is still open and 2 is queued. Clear resets the flag without waiting for the window's
  // close callback.
  GameNotice::Clear();
  EXPECT_FALSE(GameNotice::isShowPopShowWnd());
  EXPECT_TRUE(GameNotice::popShowWndNodeQu().empty());
  GameNotice::set_stopNotice(false);
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 3);
  // With the flag left set, 3 would have been queued behind 1; with the queue kept, 2 would have
  // come first.
  EXPECT_EQ(Showing(), 3);
}

}  // namespace
}  // namespace varnos::testing
