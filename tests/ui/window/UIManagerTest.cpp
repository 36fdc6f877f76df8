/*
 * Exercises UIManager as a whole: windows made from templates, depths, the navigation stack,
 * full-screen and camera windows, related windows and their openers, batched destruction and the
 * return to base screens. Opening with the recording flag pushes a node that lists the open
 * dependent windows; closing with it pops a node and restores what it lists. Some effects are put
 * off to a later frame, so those tests step the world before they check. The stack is shared by
 * the class, not held by an instance, and survives both DestoryWnds and the manager itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetPanel.h"
#include "tests/ui/window/WindowTestSupport.h"
#include "ui/window/IGuideManager.h"

namespace varnos::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Template flag for windows that take part in navigation; a template without it makes an
// independent window, which the nodes leave out.
constexpr const char* kDependent = "\"independent\": false";

class UIManagerTest : public WindowWorld {
 protected:
  // Searches for a part of the message, so a test need not know the full text of the logged line.
  bool HasError(const std::string& text) const {
    for (const std::string& e : world.errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }
};

// ---- registry and open states ----

TEST_F(UIManagerTest, WindowsAreMadeOnceFromTheirTemplateAndKeptUnderTheirName) {
  // The typed calls use the class name as the window name, so the template has to be defined under
  // that same name.
  Define("TypedWindow", Spec().Type("TypedWindow"));
  UIManager* m = ui();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m->uiCamera(), nullptr);
  // A lookup never creates the window; it stays null until the first open.
  EXPECT_EQ(m->FindWindow<TypedWindow>(), nullptr);

  TypedWindow* w = m->OpenWindowByParam<TypedWindow>(5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->transform()->parent(), m->transform());
  EXPECT_EQ(m->FindWindow<TypedWindow>(), w);
  EXPECT_EQ(w->wndName(), "TypedWindow");
  EXPECT_EQ(w->firstParam(), 5);

  // Closed and reopened without a list: the same object, the parameters kept.
  EXPECT_EQ(m->CloseWindow<TypedWindow>(), w);
  EXPECT_EQ(m->OpenWindow<TypedWindow>(), w);
  EXPECT_EQ(w->firstParam(), 5);
  // A list given on a later open replaces the kept one, so the first parameter goes from 5 to 9.
  EXPECT_EQ(m->OpenWindowByParamList<TypedWindow>(MyWindow::ParamList{9, 10}), w);
  EXPECT_EQ(w->firstParam(), 9);

  // Destroyed: forgotten, and the next open makes a fresh one.
  m->DistoryWindow<TypedWindow>();
  EXPECT_EQ(m->FindWindow<TypedWindow>(), nullptr);
  world.Step();
  TypedWindow* again = m->OpenWindow<TypedWindow>();
  ASSERT_NE(again, nullptr);
  // The -1 shows that neither 5 nor 9 came over from the destroyed window.
  EXPECT_EQ(again->firstParam(), -1);
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(UIManagerTest, InitWindowHidesWithoutOpening) {
  Define("TypedWindow", Spec().Type("TypedWindow"));
  // Only prepares the window. Its object is inactive, unlike that of a closed window, which stays
  // active and is moved away.
  TypedWindow* w = ui()->InitWindow<TypedWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_FALSE(w->hasOpen());
  ui()->OpenWindow<TypedWindow>();
  EXPECT_TRUE(w->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, MissingTemplatesAndComponentsAreLoggedAndOpenNothing) {
  // This template exists but has no window component, while Nowhere has no template at all, so the
  // two cases fail at different checks.
  assets.Write("Resources/UIPrefab/NoWindow.template.json", R"({"name": "NoWindow"})");
  struct Case {
    const char* name;
    const char* error;
  };
  for (const Case& c : {Case{"Nowhere", "Can not find the path = Nowhere"},
                        Case{"NoWindow", "Can not find the Component = NoWindow"}}) {
    SCOPED_TRACE(c.name);
    // The node is pushed before the template is looked up, so each failed open leaves one behind:
    // two cases, two nodes below.
    EXPECT_EQ(ui()->OpenWindowByName(c.name, std::nullopt, true), nullptr);
    EXPECT_TRUE(HasError(c.error));
    EXPECT_EQ(ui()->FindWindow(c.name), nullptr);
  }
  // The node recorded before the failed creation stays.
  EXPECT_EQ(UIManager::opStack().size(), 2u);
  // Operations on types never made do nothing.
  EXPECT_EQ(ui()->CloseWindow<TypedWindow>(), nullptr);
  ui()->DistoryWindow<TypedWindow>();
  Define("Lone", Spec().Flags(kDependent));
  TestWindow* lone = Open("Lone");
  // The lookup gives null, and without an opener the call returns null even though Lone itself
  // exists. Further down, a valid opener does not help a window that has no template.
  EXPECT_EQ(ui()->OpenRelatedWindowByName("Lone", ui()->FindWindow("Nowhere"), std::nullopt),
            nullptr);
  Close("Lone");
  EXPECT_EQ(ui()->OpenRelatedWindowByName("Nowhere", lone, std::nullopt), nullptr);
}

// ---- depths ----

TEST_F(UIManagerTest, OpenedWindowsStackTwoAboveTheHighestOpenPanel) {
  Define("A", Spec().Panels({0, 3}));
  Define("B", Spec().Panels({0, 1, 2}));
  Define("Locked", Spec().Flags("\"lockDepth\": true").Panels({50, 60}));
  Define("Keep", Spec().Flags("\"resetDepth\": false").Panels({1}));

  // With nothing open the search falls back to the base depth. Two above it is 7, so A's two
  // panels get 7 and 8.
  EXPECT_EQ(ui()->GetTheHighestDepth(nullptr), UIManager::kBaseDepth);
  MyWindow* a = Open("A");
  EXPECT_EQ(a->depth(), 7);
  EXPECT_EQ(a->maxDepth(), 8);
  MyWindow* locked = Open("Locked");  // keeps its own depths and never counts
  EXPECT_EQ(locked->depth(), 50);
  // The highest counted panel is A's 8, not the locked 60, so B starts at 10 and its three panels
  // end at 12.
  MyWindow* b = Open("B");
  EXPECT_EQ(b->depth(), 10);
  EXPECT_EQ(b->maxDepth(), 12);
  // With resetDepth off, opening leaves the template's 1 alone.
  MyWindow* keep = Open("Keep");
  EXPECT_EQ(keep->depth(), 1);

  // Reopening an open window leaves itself out of the search.
  Open("B");
  EXPECT_EQ(b->depth(), 10);
  // A now goes two above B's 12. B stayed at 10 when it was reopened, because without its own
  // panels the highest was A's 8.
  Open("A");
  EXPECT_EQ(a->depth(), 14);

  EXPECT_TRUE(UIManager::HasTopperWnd(a));  // the locked window's panels lie higher
  Close("Locked");
  // A's 14 and 15 lie over B's 10 to 12, and with Locked closed nothing lies over A. HasTopperWnd
  // counts locked windows, although the depth search passes over them.
  EXPECT_TRUE(UIManager::HasTopperWnd(b));
  EXPECT_FALSE(UIManager::HasTopperWnd(a));
}

// ---- navigation ----

TEST_F(UIManagerTest, NavigationRecordsTheDependentScreensAndRestoresThem) {
  Define("Base", Spec().Flags(kDependent));
  Define("Side", Spec().Flags(kDependent));
  Define("Free");  // independent
  Define("Detail", Spec().Flags(kDependent));

  Open("Base", false, MyWindow::ParamList{3});
  Open("Side");
  Open("Free");
  // Noted before anything moves, to compare with the depths after the restore.
  int baseDepth = Find("Base")->depth();
  int sideDepth = Find("Side")->depth();

  Open("Detail", true);
  Open("Detail", true);  // the same name on top: nothing more recorded
  ASSERT_EQ(UIManager::opStack().size(), 1u);
  const UIManager::OpNode& node = UIManager::opStack().back();
  EXPECT_EQ(node.mainGui, "Detail");
  EXPECT_TRUE(node.Contains("Base"));
  EXPECT_TRUE(node.Contains("Side"));
  EXPECT_FALSE(node.Contains("Free"));

  // A closed screen reopens with its recorded parameters; an open one gets its depth back.
  Find("Base")->params = MyWindow::ParamList{8};
  // The live list was just overwritten with 8, so a 3 after the restore can only come from the
  // recorded node.
  Close("Base");
  // Moves Side off its recorded depth without closing it, which sets up the second way of
  // restoring.
  Find("Side")->SetDepth(40);
  // Pops the node. Base is closed and gets reopened as a recovery, with its parameters and depth;
  // Side is still open and only has its depth put back, so isRecovery stays false for it.
  Close("Detail", true);
  EXPECT_THAT(OpenNames(), UnorderedElementsAre("Base", "Side", "Free"));
  EXPECT_EQ(Find("Base")->firstParam(), 3);
  EXPECT_TRUE(Find("Base")->isRecovery());
  EXPECT_EQ(Find("Base")->depth(), baseDepth);
  EXPECT_EQ(Find("Side")->depth(), sideDepth);
  EXPECT_FALSE(Find("Side")->isRecovery());
  EXPECT_TRUE(UIManager::opStack().empty());
}

TEST_F(UIManagerTest, EmptyNodesAreSkippedAndAnEmptyStackCallsTheRecoveryEvent) {
  Define("Free");
  Define("Detail", Spec().Flags(kDependent));
  int recovered = 0;
  ui()->actionRecoveryEvent = [&recovered] { ++recovered; };

  Open("Free");
  Open("Detail", true);  // only an independent window was open: an empty node
  ASSERT_EQ(UIManager::opStack().size(), 1u);
  EXPECT_THAT(UIManager::opStack().back().visibleList, IsEmpty());
  // The popped node lists nothing to restore, so it is skipped, the stack runs empty and the event
  // fires once.
  Close("Detail", true);
  EXPECT_EQ(recovered, 1);
  EXPECT_TRUE(UIManager::opStack().empty());
  EXPECT_THAT(OpenNames(), ElementsAre("Free"));
}

TEST_F(UIManagerTest, RecoveryNodePopsDownToTheNamedNode) {
  for (const char* n : {"One", "Two", "Three"}) Define(n, Spec().Flags(kDependent));
  Open("One");
  Open("Two", true);    // records [One]
  Open("Three", true);  // records [One, Two]
  ASSERT_EQ(UIManager::opStack().size(), 2u);
  // Pops the node of Three and then that of Two, where it stops and returns the name. That node
  // lists only One, so Two and Three end up closed.
  EXPECT_EQ(ui()->RecoveryLastNode("Two"), "Two");
  EXPECT_THAT(OpenNames(), ElementsAre("One"));
  EXPECT_TRUE(UIManager::opStack().empty());
}

// ---- full-screen windows ----

TEST_F(UIManagerTest, FullScreenWindowClosesOtherDependentWindowsOneFrameLater) {
  Define("Opener", Spec().Flags(kDependent));
  Define("Under", Spec().Flags(kDependent));
  Define("Free");
  Define("Full", Spec().Flags("\"independent\": false, \"fullScreen\": true"));
  MyWindow* opener = Open("Opener");
  Open("Under");
  Open("Free");
  // Being the opener spares Opener from the closing one frame later. Under has no such tie and
  // goes; Free stays because it is independent.
  ASSERT_NE(ui()->OpenRelatedWindowByName("Full", opener, std::nullopt), nullptr);
  EXPECT_THAT(OpenNames(), ElementsAre("Opener", "Under", "Free", "Full"));
  world.Step();
  EXPECT_THAT(OpenNames(), ElementsAre("Opener", "Free", "Full"));
}

TEST_F(UIManagerTest, FullScreenWindowClosedBeforeTheNextFrameClosesNothing) {
  Define("Under", Spec().Flags(kDependent));
  Define("Full", Spec().Flags("\"independent\": false, \"fullScreen\": true"));
  Open("Under");
  Open("Full");
  // Closing within the same frame has to cancel the pending work, or Under would be closed for a
  // window that is no longer open.
  Close("Full");
  world.Step();
  EXPECT_THAT(OpenNames(), ElementsAre("Under"));
}

TEST_F(UIManagerTest, FollowCameraIsOffWhileACloseCameraWindowIsOpen) {
  std::vector<bool> switched;
  // Keeps each call in order, so repeated values show up as well as changes.
  UIManager::SetFollowCameraSwitch([&switched](bool on) { switched.push_back(on); });
  Define("Cover", Spec().Flags("\"closeCamera\": true"));
  Define("Other");
  Open("Other");
  Open("Cover");
  EXPECT_THAT(switched, IsEmpty());
  world.Step();
  EXPECT_THAT(switched, ElementsAre(false));
  EXPECT_TRUE(ui()->HasCloseCameraWnd());
  EXPECT_THAT(OpenNames(), ElementsAre("Other", "Cover"));  // not full-screen: closes nothing
  Close("Other");
  Close("Cover");
  // Each close reports the state anew: Cover is still open when Other closes, hence the second
  // false, and closing Cover itself gives true.
  EXPECT_THAT(switched, ElementsAre(false, false, true));

  Open("Cover");
  Open("Other");
  // Drops the calls made by the two opens, so the single true below belongs to CloseAllWnd.
  switched.clear();
  ui()->CloseAllWnd("Other");
  EXPECT_THAT(OpenNames(), IsEmpty());  // both are TestWindows: the type name is not "Other"
  EXPECT_THAT(switched, ElementsAre(true));
  // The callback refers to a local vector, so it must be removed before that vector goes out of
  // scope.
  UIManager::SetFollowCameraSwitch(nullptr);
}

TEST_F(UIManagerTest, CloseAllWndKeepsTheNamedType) {
  Define("TypedWindow", Spec().Type("TypedWindow"));
  Define("Other");
  ui()->OpenWindow<TypedWindow>();
  Open("Other");
  // The argument is compared with the window's type, which here equals its template name. Other is
  // a TestWindow and therefore closes.
  ui()->CloseAllWnd("TypedWindow");
  EXPECT_THAT(OpenNames(), ElementsAre("TypedWindow"));
}

// ---- related windows ----

TEST_F(UIManagerTest, RelatedWindowClosesWithItsLastOpenOpener) {
  Define("Left", Spec().Flags(kDependent));
  Define("Right", Spec().Flags(kDependent));
  Define("Bar", Spec().Flags(kDependent));
  MyWindow* left = Open("Left");
  MyWindow* right = Open("Right");
  MyWindow* bar = ui()->OpenRelatedWindowByName("Bar", left, std::nullopt);
  // A second opener gets the same window back and is added to its openers rather than replacing
  // the first.
  ASSERT_EQ(ui()->OpenRelatedWindowByName("Bar", right, std::nullopt), bar);
  EXPECT_THAT(ui()->GetOpeners(bar), ElementsAre(left, right));

  // Takes Left off Bar's openers. Right still holds Bar open, and only when Right goes too is the
  // list empty and Bar closed.
  Close("Left");
  EXPECT_TRUE(bar->hasOpen());
  Close("Right");
  EXPECT_FALSE(bar->hasOpen());
  EXPECT_THAT(ui()->GetOpeners(bar), IsEmpty());

  // An opener closed directly leaves its related window open.
  Open("Left");
  ui()->OpenRelatedWindowByName("Bar", left, std::nullopt);
  // Goes past the manager, which is what closes related windows along with their openers, so Bar
  // stays open.
  left->CloseWindow();
  // Null is accepted and closes nothing.
  ui()->CloseWindow(nullptr);
  EXPECT_TRUE(bar->hasOpen());
}

TEST_F(UIManagerTest, RestoredNodeBringsBackTheRelatedWindowsOpeners) {
  Define("Main", Spec().Flags(kDependent));
  Define("Bar", Spec().Flags(kDependent));
  Define("Detail", Spec().Flags(kDependent));
  MyWindow* main = Open("Main");
  MyWindow* bar = ui()->OpenRelatedWindowByName("Bar", main, std::nullopt);
  Open("Detail", true);
  const UIManager::OpNode& node = UIManager::opStack().back();
  // Openers are recorded by window name and not by pointer, so the tie can be rebuilt when the
  // node is restored.
  ASSERT_EQ(node.visibleList.size(), 2u);
  ASSERT_TRUE(node.visibleList[1].relatedWnd.has_value());
  EXPECT_THAT(*node.visibleList[1].relatedWnd, ElementsAre("Main"));

  // Closes the recorded windows but leaves their node on the stack. Detail is then opened without
  // recording, so that its flagged close pops exactly that node.
  ui()->CloseAllWnd("");
  Open("Detail");
  Close("Detail", true);
  EXPECT_TRUE(main->hasOpen());
  EXPECT_TRUE(bar->hasOpen());
  EXPECT_THAT(ui()->GetOpeners(bar), ElementsAre(main));
  // The rebuilt tie has to work like the first one: closing the only opener takes Bar with it.
  Close("Main");
  EXPECT_FALSE(bar->hasOpen());
}

// ---- periodic destruction ----

TEST_F(UIManagerTest, OldestClosedWindowsAreDestroyedInBatchesOnUpdateFrames) {
  struct Case {
    int closed;
    std::size_t left;
  };
  // Ten closed windows are within the limit and stay. With 11, a batch of eight goes and 3 are
  // left. With 19, one batch leaves 11, which is over the limit again but has to wait for the next
  // update frame.
  for (const Case& c : {Case{10, 10}, Case{11, 3}, Case{19, 11}}) {
    SCOPED_TRACE(c.closed);
    // Clears what the previous case left open or closed, so the counts below start from zero.
    ui()->DestoryWnds();
    world.Step();
    // A Ref tests false once its object is destroyed, which lets the test tell the destroyed
    // windows apart; raw pointers would dangle.
    std::vector<engine::Ref<MyWindow>> made;
    for (int i = 0; i < c.closed; ++i) {
      // The count is part of the name, so no two cases share a template.
      std::string name = "W" + std::to_string(c.closed) + "_" + std::to_string(i);
      Define(name);
      made.emplace_back(Open(name));
    }
    // Closed in creation order, so the first ones made are the oldest.
    for (const auto& w : made) ui()->CloseWindow(w.get());
    ASSERT_EQ(ui()->removeList().size(), static_cast<std::size_t>(c.closed));

    // Nothing happens until an update frame; then one batch at most.
    while ((frame() & 3) != 2) world.Step();
    EXPECT_EQ(ui()->removeList().size(), static_cast<std::size_t>(c.closed));
    // The loop stopped at a frame whose low two bits are 2, so this step is the one that reaches
    // an update frame.
    world.Step();
    EXPECT_EQ(ui()->removeList().size(), c.left);
    // Update frames come every fourth frame, so three more steps must not destroy anything, even
    // with 11 still listed.
    world.Steps(3);
    EXPECT_EQ(ui()->removeList().size(), c.left);
    std::size_t gone = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
      bool destroyed = !made[i];
      if (destroyed) ++gone;
      // Only the oldest went.
      EXPECT_EQ(destroyed, i < static_cast<std::size_t>(c.closed) - c.left) << i;
    }
    EXPECT_EQ(gone + c.left, static_cast<std::size_t>(c.closed));
    // No window is open here, so the registry has to shrink together with the list.
    EXPECT_EQ(ui()->windows().size(), c.left);
  }
}

TEST_F(UIManagerTest, ReopeningTakesAWindowOffTheDestructionList) {
  for (int i = 0; i < 11; ++i) Define("R" + std::to_string(i));
  for (int i = 0; i < 11; ++i) Open("R" + std::to_string(i));
  for (int i = 0; i < 11; ++i) Close("R" + std::to_string(i));
  // With 11 listed, the next update frame would destroy a batch that starts with R0. Reopening it
  // brings the list down to ten, within the limit, so the four steps below, which include an
  // update frame, destroy nothing.
  MyWindow* oldest = Open("R0");
  EXPECT_EQ(ui()->removeList().size(), 10u);
  world.Steps(4);
  EXPECT_EQ(ui()->FindWindow("R0"), oldest);
  EXPECT_EQ(ui()->removeList().size(), 10u);
}

TEST_F(UIManagerTest, DestoryWndsClosesAndForgetsEveryWindowButKeepsTheStack) {
  Define("Base", Spec().Flags(kDependent));
  Define("Detail", Spec().Flags(kDependent));
  engine::Ref<MyWindow> base(Open("Base"));
  Open("Detail", true);
  TakeLog();
  ui()->DestoryWnds();
  // The windows are closed one after another: Base finishes all three of its closing hooks before
  // Detail begins.
  EXPECT_THAT(
      TakeLog(),
      ElementsAre(HasSubstr("Base OnUnRegisterEvent"), HasSubstr("Base OnCloseWindow"),
                  HasSubstr("Base OnCloseAnimComplete"), HasSubstr("Detail OnUnRegisterEvent"),
                  HasSubstr("Detail OnCloseWindow"), HasSubstr("Detail OnCloseAnimComplete")));
  EXPECT_EQ(ui()->windows().size(), 0u);
  EXPECT_THAT(ui()->removeList(), IsEmpty());
  EXPECT_EQ(UIManager::opStack().size(), 1u);
  // The manager forgets the window within the call; the object itself is checked a step later,
  // when its destruction has taken effect.
  world.Step();
  EXPECT_FALSE(base);
}

// ---- back to the base screens ----

TEST_F(UIManagerTest, CloseTopWindowReturnsToTheRegisteredBaseScreens) {
  Define("Town", Spec().Flags(kDependent));
  Define("Chat", Spec().Flags(kDependent));
  Define("Shop", Spec().Flags(kDependent));
  Define("Free");
  Define("Locked", Spec().Flags("\"lockDepth\": true"));

  struct Case {
    const char* name;
    const char* main;
    const char* companion;
    std::vector<std::string> open;
  };
  // CompanionOnly names a main screen that has no template, so the companion has to open without
  // it.
  const std::vector<Case> cases = {
      {"Both", "Town", "Chat", {"Town", "Chat"}},
      {"MainOnly", "Town", "", {"Town"}},
      {"CompanionOnly", "Missing", "Chat", {"Chat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui()->DestoryWnds();
    world.Step();
    ui()->SetBaseScreens(c.main, c.companion);
    Open("Shop", true);
    Open("Free");
    // Shop, the independent Free and the node pushed by Shop all have to go, leaving nothing but
    // the base screens.
    EXPECT_TRUE(ui()->CloseTopWindow());
    // Only which windows are open matters here, not their order, so both lists are sorted before
    // they are compared.
    std::vector<std::string> open = OpenNames();
    std::sort(open.begin(), open.end());
    std::vector<std::string> want = c.open;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(open, want);
    EXPECT_TRUE(UIManager::opStack().empty());
    MyWindow* town = ui()->FindWindow("Town");
    MyWindow* chat = ui()->FindWindow("Chat");
    if (town && town->hasOpen()) {
      // Base screens get fixed depths, -1 for the main one and 0 for the companion, well below the
      // 7 that a first window normally gets.
      EXPECT_EQ(town->depth(), -1);
      // Recorded as the companion's related window, as the base node has always held them.
      if (chat && chat->hasOpen()) {
        EXPECT_THAT(ui()->GetOpeners(town), ElementsAre(chat));
      } else {
        EXPECT_THAT(ui()->GetOpeners(town), IsEmpty());
      }
    }
    if (chat && chat->hasOpen()) {
      EXPECT_EQ(chat->depth(), 0);
    }
  }
  // Only a depth-locked window open: nothing counted as open.
  ui()->DestoryWnds();
  world.Step();
  Open("Locked");
  EXPECT_FALSE(ui()->CloseTopWindow());
}

TEST_F(UIManagerTest, CloseTopWindowWithoutABaseScreenKeepsTheOpenBaseScreen) {
  Define("Play", Spec().Flags(kDependent));
  Define("QuickBar", Spec().Flags(kDependent));
  Define("Bag", Spec().Flags(kDependent));
  Define("Free");
  struct Case {
    const char* name;
    const char* main;
    const char* companion;
  };
  // Two ways of having no usable base screen: none registered, and names for which this test
  // defines no template.
  for (const Case& c : {Case{"NoneRegistered", "", ""}, Case{"TemplatesMissing", "Town", "Chat"}}) {
    SCOPED_TRACE(c.name);
    ui()->DestoryWnds();
    world.Step();
    ui()->SetBaseScreens(c.main, c.companion);
    MyWindow* play = Open("Play");
    ui()->OpenRelatedWindowByName("QuickBar", play, std::nullopt);
    // Play and QuickBar are open when this node is recorded, and they are the ones that must
    // remain. Bag and the independent Free close, and the stack is emptied.
    Open("Bag", true);
    Open("Free");
    EXPECT_TRUE(ui()->CloseTopWindow());
    EXPECT_THAT(OpenNames(), ElementsAre("Play", "QuickBar"));
    EXPECT_TRUE(UIManager::opStack().empty());
  }
  // Nothing open and nothing to return to: nothing happens.
  ui()->DestoryWnds();
  world.Step();
  ui()->SetBaseScreens("", "");
  EXPECT_FALSE(ui()->CloseTopWindow());
  EXPECT_THAT(OpenNames(), IsEmpty());
}

// ---- the guide's re-check ----

class CountingGuide : public IGuideManager {
 public:
  void UpdateGuide() override { ++calls; }
  int calls = 0;
};

TEST_F(UIManagerTest, OpeningAndClosingAskTheGuideExceptForGuideLayerWindows) {
  Define("Plain");
  Define("Guide", Spec().Flags("\"guideLayer\": true"));
  Open("Plain");  // no guide yet: nothing to ask
  CountingGuide guide;
  IGuideManager::SetInstance(&guide);
  // This close and the open after it ask the guide once each, which makes the 2 below.
  Close("Plain");
  Open("Plain");
  EXPECT_EQ(guide.calls, 2);
  Open("Guide");
  // A guide-layer window never covers another.
  EXPECT_GT(Find("Guide")->maxDepth(), Find("Plain")->maxDepth());
  EXPECT_FALSE(UIManager::HasTopperWnd(Find("Plain")));
  Close("Guide");
  // Still 2, so neither the opening nor the closing of the guide-layer window asked.
  EXPECT_EQ(guide.calls, 2);
  // The instance points at a local object, so it is cleared before that object is gone.
  IGuideManager::SetInstance(nullptr);
}

// ---- the singleton ----

TEST_F(UIManagerTest, TheManagerIsMadeOnceAndForgottenWhenDestroyed) {
  // TryGetInstance only looks, while ui() makes the manager on first use, so this check has to
  // come first.
  EXPECT_EQ(UIManager::TryGetInstance(), nullptr);
  UIManager* m = ui();
  EXPECT_EQ(UIManager::TryGetInstance(), m);
  EXPECT_EQ(ui(), m);
  EXPECT_TRUE(m->gameObject()->surviveSceneLoad());
  Define("Base", Spec().Flags(kDependent));
  Define("Detail", Spec().Flags(kDependent));
  Open("Base");
  Open("Detail", true);
  // Destroys the object within the call, so the instance must be forgotten without a step.
  engine::Object::DestroyImmediate(m->gameObject());
  EXPECT_EQ(UIManager::TryGetInstance(), nullptr);
  EXPECT_EQ(UIManager::opStack().size(), 1u);  // the stack outlives its manager
}

TEST_F(UIManagerTest, MissingRootTemplateStillGivesAManager) {
  // Has to happen before the first ui() call, since that is the one that loads the root template.
  std::filesystem::remove(assets.assets() / "Resources/UIPrefab/UIRoot.template.json");
  UIManager* m = ui();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(HasError("Can not find the path = UIRoot"));
  EXPECT_EQ(m->uiCamera(), nullptr);
  Define("Plain");
  // Without the root there is no camera, yet opening a window and running frames must still work.
  EXPECT_NE(Open("Plain"), nullptr);
  world.Steps(2);
}

TEST_F(UIManagerTest, DragPanelIsMadeOnceAboveEveryWindow) {
  engine::WidgetPanel* panel = ui()->EnableDragUIPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->depth(), UIManager::kDragPanelDepth);
  EXPECT_EQ(panel->gameObject()->name(), "DragPanel");
  EXPECT_EQ(panel->transform()->parent(), ui()->transform());
  // Only hides the panel. Enabling it again shows the same object instead of making a second one.
  ui()->DisableDragUIRoot();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(ui()->EnableDragUIPanel(), panel);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace varnos::testing
