/*
 * Drives the number input window by typing, by holding its plus and minus buttons and by calling
 * its button handlers, and checks the count it keeps and hands over. OpenFor opens it for an item
 * stack with a callback that records each hand-over in the fixture, including whether the window
 * was still open at that moment. Sounds pile up until taken, so tests drain them before the step
 * they want to measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/team/ItemInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/TextInput.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/windows/NumberInputWindow.h"

namespace varnos::testing {
namespace {

struct Chosen {
  std::shared_ptr<ItemInfo> item;
  int count;
  // Sampled inside the callback, which is the one place where the order of closing and handing
  // over can be seen.
  bool windowOpen;
};

class NumberInputWindowTest : public WindowsTest {
 protected:
  NumberInputWindowTest() {
    BagItemData potion;
    potion.id = 101;
    potion.icon = "potion";
    Load<BagItemTable>({potion});
  }
  NumberInputWindow* OpenFor(int stack) {
    // Kept in the fixture so that tests can check that the very same item object comes back, not
    // an equal one.
    item = ItemInfo::NewItemInfo(101, stack);
    NumberInputWindow::CountCallback done = [this](const std::shared_ptr<ItemInfo>& i, int n) {
      chosen.push_back({i, n, ui()->FindWindow<NumberInputWindow>()->hasOpen()});
    };
    NumberInputWindow* w = Open<NumberInputWindow>({item, done});
    world.Step();
    return w;
  }
  static std::string Shown(NumberInputWindow* w) { return w->mInputNum->value(); }
  // Holds a repeat button as the pointer would: press, frames, release, then the click the
  // toolkit sends after the release.
  void Hold(engine::GameObject* button, double seconds) {
    engine::PointerListener* l = engine::PointerListener::Get(button);
    l->onPress(button, true);
    Run(seconds);
    l->onPress(button, false);
    // This click must not count as a further step: a short hold on plus has to go from 1 to 2, not
    // to 3.
    l->onClick(button);
    world.Step();
  }
  void Type(NumberInputWindow* w, const std::string& text) { w->mInputNum->SetValue(text); }

  std::shared_ptr<ItemInfo> item;
  std::vector<Chosen> chosen;
};

TEST_F(NumberInputWindowTest, CountStaysWithinOneAndTheStack) {
  NumberInputWindow* w = OpenFor(7);
  EXPECT_EQ(Shown(w), "7");
  struct Case {
    const char* typed;
    int count;
  };
  // The input's change handler is bound in the template: typing is enough. The template's input
  // takes nine characters, so a number too long for the count is cut to one that fits.
  const Case cases[] = {{"3", 3},  {"20", 7},  {"abc", 1},         {"5", 5}, {"0", 1},
                        {"-4", 1}, {" 6 ", 6}, {"99999999999", 7}, {"2", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(w, c.typed);
    EXPECT_EQ(w->nowCount(), c.count);
    // The text is rewritten as well: typing "20" for a stack of 7 leaves "7" in the input, and " 6
    // " loses its spaces.
    EXPECT_EQ(Shown(w), std::to_string(c.count));
  }
  // Clearing the input leaves the count as it was.
  Type(w, "");
  // The 2 comes from the last case above.
  EXPECT_EQ(w->nowCount(), 2);
}

TEST_F(NumberInputWindowTest, PlusAndMinusStepOnATapAndRunToTheBoundsWhenHeld) {
  NumberInputWindow* w = OpenFor(7);
  engine::GameObject* add = w->mGoAdd.get();
  engine::GameObject* sub = w->mGoSub.get();
  // Three seconds are enough for the six steps from 7 down to 1, with time left in which the count
  // must stay at the bound.
  Hold(sub, 3);
  EXPECT_EQ(w->nowCount(), 1);
  // Too short for the repeat to set in, so the press gives a single step.
  Hold(add, 0.1);
  EXPECT_EQ(w->nowCount(), 2);
  Hold(add, 3);
  EXPECT_EQ(w->nowCount(), 7);
  Hold(sub, 0.1);
  EXPECT_EQ(w->nowCount(), 6);
  EXPECT_EQ(Shown(w), "6");
  // Every change by the buttons sounds.
  std::vector<std::string> sounds = TakeSounds();
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(sounds.empty());
  for (const std::string& s : sounds) EXPECT_EQ(s, "click");
}

TEST_F(NumberInputWindowTest, ButtonsSetTheBoundsAndOkHandsOverAfterClosing) {
  struct Case {
    const char* name;
    void (NumberInputWindow::*button)();
    int expectCount;  // -1: no callback
  };
  const Case cases[] = {
      {"max then ok", &NumberInputWindow::OnClickMax, 7},
      {"min then ok", &NumberInputWindow::OnClickMin, 1},
      {"cancel", &NumberInputWindow::OnClickCancel, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chosen.clear();
    NumberInputWindow* w = OpenFor(7);
    // Neither bound, so a 7 or a 1 handed over must come from the button and not from the starting
    // count.
    Type(w, "3");
    TakeSounds();
    (w->*c.button)();
    // Cancel has already closed the window; max and min leave it open and need ok to hand over.
    // Hence one click sound for cancel and two for the others.
    if (w->hasOpen()) w->OnClickOk();
    EXPECT_FALSE(w->hasOpen());
    if (c.expectCount < 0) {
      EXPECT_TRUE(chosen.empty());
      EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
    } else {
      ASSERT_EQ(chosen.size(), 1u);
      EXPECT_EQ(chosen[0].item, item);
      EXPECT_EQ(chosen[0].count, c.expectCount);
      EXPECT_FALSE(chosen[0].windowOpen);
      EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"click", "click"}));
    }
  }
}

TEST_F(NumberInputWindowTest, OkAfterChoosingThreeGivesTheItemAndThree) {
  NumberInputWindow* w = OpenFor(7);
  Type(w, "3");
  w->OnClickOk();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].item, item);
  EXPECT_EQ(chosen[0].count, 3);
  EXPECT_FALSE(chosen[0].windowOpen);
}

TEST_F(NumberInputWindowTest, WithoutAnItemNothingIsCountedOrHandedOver) {
  int calls = 0;
  NumberInputWindow::CountCallback done = [&](const std::shared_ptr<ItemInfo>&, int) { ++calls; };
  // The first parameter has the wrong type on purpose. The window must open without an item and
  // without logging an error.
  NumberInputWindow* w = Open<NumberInputWindow>({std::string("not an item"), done});
  world.Step();
  EXPECT_EQ(w->itemInfo(), nullptr);
  EXPECT_EQ(Shown(w), "0");
  w->OnClickAdd(3);
  Type(w, "5");
  EXPECT_EQ(w->nowCount(), 0);
  // Ok still closes the window, but the callback stays uncalled although one was passed.
  w->OnClickOk();
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace varnos::testing
