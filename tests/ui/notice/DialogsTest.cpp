/*
 * Checks the confirm dialog, the tips window and the text pop-up by opening them and reading their
 * widgets directly. Confirm requests go through GameNotice, which picks a notice row by id; the
 * tests then call the window's click handlers themselves instead of sending pointer input.
 * Callbacks made by Record write to one shared list, so its order shows who was answered, when and
 * with which value. Several tests depend on the dialog being reused from one request to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/Transform.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/TextLabel.h"
#include "tests/ui/notice/NoticeTestSupport.h"
#include "ui/notice/ConfirmWindow.h"
#include "ui/notice/TextWindow.h"
#include "ui/notice/TipsWindow.h"

namespace varnos::testing {
namespace {

class DialogsTest : public NoticeWorld {
 protected:
  DialogsTest() {
    // Row 1 has no captions of its own, so it shows the default language texts loaded by the base
    // fixture. Rows 2 to 4 mix types, times and captions to cover the other layouts.
    LoadNotices(R"({"itemList": [
      {"id": 1, "type": 2, "time": 5, "info": "spend {0}?", "titleStr": "", "okStr": "",
       "cancelStr": ""},
      {"id": 2, "type": 3, "time": 0, "info": "gone", "titleStr": "Lost", "okStr": "Fine",
       "cancelStr": "Back"},
      {"id": 3, "type": 2, "time": 1, "info": "again", "titleStr": "T", "okStr": "Yes",
       "cancelStr": "No"},
      {"id": 4, "type": 4, "time": 0, "info": "talk", "titleStr": "", "okStr": "",
       "cancelStr": "Later"}]})");
  }
  ConfirmWindow* dialog() { return Find<ConfirmWindow>(); }
  // Reads the object's own active flag, so a hidden button is told apart from a button inside a
  // closed window.
  bool Shown(const engine::Ref<engine::Transform>& t) { return t->gameObject()->activeSelf(); }
  float X(const engine::Ref<engine::Transform>& t) { return t->localPosition().x; }

  std::vector<std::string> calls;
  GameNotice::NoticeAction Record(const std::string& what) {
    // The pointer form of any_cast gives null instead of throwing, so a value that is not an int
    // is logged as a dash: Record("ok") called with 7 adds "ok 7", with an empty value "ok -".
    return [this, what](const std::any& p) {
      const int* v = std::any_cast<int>(&p);
      calls.push_back(what + " " + (v ? std::to_string(*v) : "-"));
    };
  }
};

TEST_F(DialogsTest, LayoutAndCaptionsFollowTheRow) {
  struct Case {
    int id;
    bool cancelShown;
    float okX, cancelX;
    const char* title;
    const char* ok;
    const char* cancel;
    const char* info;
  };
  // The order matters, because positions carry over from row to row. Row 2 keeps cancel at -100
  // from row 1 although it is hidden, and row 4 expects 100 and -100 only because row 3 set them.
  const Case cases[] = {
      // choose: both, OK right; defaults 9, 10, 11 with the countdown in parentheses.
      {1, true, 100, -100, "Notice", "OK", "Cancel(5)", "spend 30?"},
      // comfirm: OK alone in the middle; time 0 shows the caption alone.
      {2, false, 0, -100, "Lost", "Fine", "Back", "gone"},
      {3, true, 100, -100, "T", "Yes", "No(1)", "again"},
      // Another type leaves the buttons as the last row set them.
      {4, true, 100, -100, "Notice", "OK", "Later", "talk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The last argument fills the placeholder, turning "spend {0}?" into "spend 30?". Apart from
    // row 2, a dialog is still open when the next one replaces it, and with null callbacks that
    // replacement calls nobody.
    GameNotice::ShowConfrimWindow(c.id, nullptr, nullptr, {}, {30});
    ConfirmWindow* w = dialog();
    ASSERT_TRUE(w && w->hasOpen());
    EXPECT_TRUE(Shown(w->mTrOk));
    EXPECT_EQ(Shown(w->mTrCancel), c.cancelShown);
    EXPECT_EQ(X(w->mTrOk), c.okX);
    EXPECT_EQ(X(w->mTrCancel), c.cancelX);
    EXPECT_EQ(w->mLabTitle->text(), c.title);
    EXPECT_EQ(w->mLabOk->text(), c.ok);
    EXPECT_EQ(w->mLabCancel->text(), c.cancel);
    EXPECT_EQ(w->mLabInfo->text(), c.info);
    // Closing shows both buttons again, where they stand.
    if (c.id == 2) {
      w->OnClickOk();
      EXPECT_TRUE(Shown(w->mTrCancel));
      EXPECT_EQ(X(w->mTrOk), 0);
    }
  }
}

TEST_F(DialogsTest, ButtonsCloseFirstThenCallBackWithTheCallersValue) {
  // The 7 is handed back to the callback, while the 1 in braces only fills the row's text.
  GameNotice::ShowConfrimWindow(1, Record("ok"), Record("cancel"), 7, {1});
  dialog()->OnClickOk();
  EXPECT_EQ(calls, std::vector<std::string>{"ok 7"});
  EXPECT_FALSE(dialog()->hasOpen());
  EXPECT_EQ(sound.played, std::vector<std::string>{"click"});

  // A callback that opens the dialog again gets a fresh request; the press answered the old.
  GameNotice::ShowConfrimWindow(
      1, nullptr,
      [this](const std::any&) {
        calls.push_back("reopen");
        GameNotice::ShowConfrimWindow(3, Record("ok3"), nullptr, 3);
      },
      1);
  dialog()->OnClickCancel();
  // This is what proves the order: if the window closed after running its callback, the dialog
  // opened inside that callback would be closed again here.
  EXPECT_TRUE(dialog()->hasOpen());
  EXPECT_EQ(dialog()->mStrInfo, "again");
  dialog()->OnClickOk();
  EXPECT_EQ(calls, (std::vector<std::string>{"ok 7", "reopen", "ok3 3"}));

  // Cancel without a cancel callback only closes.
  GameNotice::ShowConfrimWindow(2, Record("ok"), nullptr, 1);
  // The handler is called directly, so it runs even though row 2 hides the cancel button.
  dialog()->OnClickCancel();
  EXPECT_FALSE(dialog()->hasOpen());
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(DialogsTest, AReplacedRequestIsAnsweredAsCancelled) {
  GameNotice::ShowConfrimWindow(1, Record("ok first"), Record("cancel first"), 1);
  GameNotice::ShowConfrimWindow(3, Record("ok second"), Record("cancel second"), 2);
  // The first request is answered inside the second call, before any click, and with its own value
  // 1 rather than the new 2.
  EXPECT_EQ(calls, std::vector<std::string>{"cancel first 1"});
  EXPECT_EQ(dialog()->mStrInfo, "again");
  dialog()->OnClickOk();
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel first 1", "ok second 2"}));

  // A dialog closed by anything but its buttons calls nothing, now or at the next request.
  GameNotice::ShowConfrimWindow(1, Record("ok third"), Record("cancel third"), 3);
  ui()->CloseAllWnd("");
  // Had the third request been kept after the close, this one would answer it as replaced and add
  // "cancel third 3" to the list.
  GameNotice::ShowConfrimWindow(2, nullptr, nullptr);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DialogsTest, TipsShowTextsOrLanguageTextsAndCloseSilently) {
  TipsWindow* tips = ui()->OpenWindow<TipsWindow>(false);
  ASSERT_TRUE(tips);
  EXPECT_TRUE(tips->guideLayerWnd());
  tips->ShowTips("Help", "How it works");
  EXPECT_EQ(tips->mLabTitle->text(), "Help");
  EXPECT_EQ(tips->mLabText->text(), "How it works");
  // The overload with numbers looks both texts up by language id. Id 9 exists, while 12345 has no
  // row and yields a message naming the id instead of an empty label.
  tips->ShowTips(9, 12345);
  EXPECT_EQ(tips->mLabTitle->text(), "Notice");
  EXPECT_EQ(tips->mLabText->text(), "can not find the language id = 12345");
  tips->OnClickClose();
  EXPECT_FALSE(tips->hasOpen());
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(DialogsTest, TheTextPopUpClosesAtTheNextClickAnywhere) {
  for (bool onBody : {true, false}) {
    SCOPED_TRACE(onBody ? "on its body" : "beside it");
    TextWindow* text = ui()->OpenWindow<TextWindow>(false);
    ASSERT_TRUE(text);
    text->ShowTips(10);
    EXPECT_EQ(text->mLabText->text(), "OK");
    // The click that opened it does not close it.
    engine::PointerInput::onClick()(onBody ? text->mTrRoot->gameObject() : nullptr);
    EXPECT_TRUE(text->hasOpen());
    // One frame has to pass before a click counts as a new one.
    world.Step();
    engine::GameObject* clicked = onBody ? text->mTrRoot->gameObject() : ui()->gameObject();
    engine::PointerInput::onClick()(clicked);
    EXPECT_FALSE(text->hasOpen());
    // Closed, it no longer listens.
    engine::PointerInput::onClick()(clicked);
  }
  EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace varnos::testing
