/*
 * Checks the GameUtils helpers that work on live objects: path lookup through lists, sound
 * throttling, alpha over a tree and position relative to a window. Each test builds a small
 * transform tree or steps the fixture's clock, calls the helper and then reads the components or
 * the recorded sounds. FakeList and MyWindow stand in for the list and the window that the helpers
 * look for on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/team/GameUtils.h"
#include "data/team/ICellList.h"
#include "platform/objects/Time.h"
#include "platform/ui/AtlasSprite.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

// A list whose cells are its children "Cell<i>".
class FakeList : public engine::Component, public ICellList {
  ENGINE_COMPONENT(FakeList, engine::Component)
 public:
  // The index is recorded before the search, so a request for a missing cell is seen too.
  engine::Transform* GetTransByIndex(int index) const override {
    asked.push_back(index);
    return transform()->Find("Cell" + std::to_string(index));
  }
  // Mutable because the const lookup above writes to it.
  mutable std::vector<int> asked;
};

// Stands for the base window, which lives above this library.
class MyWindow : public engine::Component {
  ENGINE_COMPONENT(MyWindow, engine::Component)
};

class GameUtilsWidgetsTest : public TeamTest {
 protected:
  // A null parent makes a root object.
  engine::Transform* Child(engine::Transform* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent)->transform();
  }
};

TEST_F(GameUtilsWidgetsTest, PathsStepIntoListCellsByTheirPlace) {
  engine::Transform* root = Child(nullptr, "Window");
  engine::Transform* panel = Child(root, "Panel");
  engine::Transform* scroll = Child(panel, "Scroll");
  auto* list = scroll->gameObject()->AddComponent<FakeList>();
  // Cells 2 and 12 both exist, so reading the wrong number of digits ends at a wrong cell instead
  // of at null.
  engine::Transform* cell2 = Child(scroll, "Cell2");
  engine::Transform* cell12 = Child(scroll, "Cell12");
  engine::Transform* button = Child(cell12, "Button");
  struct Case {
    engine::Transform* from;
    const char* path;
    engine::Transform* expected;
    int index;  // asked of the list, -1 for none
  };
  // Below a list, the digits of an element choose the cell. From the third element on, two digits
  // count, so "x12" means 12. In "Scroll/12" the number is the second element and only its last
  // digit counts, giving 2. A missing parent ends the walk before the list is asked.
  const Case cases[] = {
      {root, "Panel/Scroll/12", cell12, 12},
      {panel, "Scroll/12", cell2, 2},  // digits of an element before the third
      {root, "Panel/Scroll/x12/Button", button, 12},
      {root, "Panel/Scroll/a2", cell2, 2},       // one digit only
      {root, "/Panel//Scroll/Cell2", cell2, 2},  // empty elements ignored; a place, not a name
      {root, "Panel/Missing/3", nullptr, -1},
      {root, "Panel/Scroll/7", nullptr, 7},
  };
  for (const Case& c : cases) {
    // The list is shared by the cases, so its record has to start empty for each.
    list->asked.clear();
    EXPECT_EQ(GameUtils::FindChildTrans(c.from, c.path), c.expected) << c.path;
    EXPECT_EQ(list->asked, c.index < 0 ? std::vector<int>{} : std::vector<int>{c.index}) << c.path;
  }
  EXPECT_EQ(GameUtils::FindChildTrans(nullptr, "Panel"), nullptr);
}

TEST_F(GameUtilsWidgetsTest, ThrottledSoundPlaysOncePerHalfSecondAndName) {
  world.Step(1.0);
  GameUtils::PlaySoundWithSpace("coin");
  world.Step(0.3);
  GameUtils::PlaySoundWithSpace("coin");
  GameUtils::PlaySoundWithSpace("hit");
  world.Step(0.25);
  // At 1.55 s the last "coin" that played is 0.55 s old, so this one plays. Had the dropped call
  // at 1.3 s restarted the interval, only 0.25 s would have passed.
  GameUtils::PlaySoundWithSpace("coin");
  EXPECT_EQ(sound.played, (std::vector<std::string>{"coin", "hit", "coin"}));
}

// Only 0.2 s have passed since time zero, less than the half second, so even a first sound is
// dropped.
TEST_F(GameUtilsWidgetsTest, NeverPlayedNameCountsAsStartedAtTimeZero) {
  world.Step(0.2);
  GameUtils::PlaySoundWithSpace("coin");
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(GameUtilsWidgetsTest, AlphaReachesEveryActiveWidgetOfTheTree) {
  engine::Transform* root = Child(nullptr, "Root");
  auto* a = Child(root, "A")->gameObject()->AddComponent<engine::AtlasSprite>();
  // B hangs below A, so the alpha must reach deeper than the direct children.
  auto* b = Child(a->transform(), "B")->gameObject()->AddComponent<engine::AtlasSprite>();
  auto* off = Child(root, "Off")->gameObject()->AddComponent<engine::AtlasSprite>();
  off->gameObject()->SetActive(false);
  GameUtils::SetAlpa(root, 0.25f);
  EXPECT_FLOAT_EQ(a->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(b->alpha(), 0.25f);
  // The inactive sprite keeps its alpha and would show at 1.0 if it were activated later.
  EXPECT_FLOAT_EQ(off->alpha(), 1.0f);
  GameUtils::SetAlpa(nullptr, 0);
}

TEST_F(GameUtilsWidgetsTest, GuiBasePositionStopsAtTheFirstWindow) {
  engine::Transform* window = Child(nullptr, "Window");
  window->SetLocalPosition({100, 100, 0});
  engine::Transform* a = Child(window, "A");
  a->SetLocalPosition({1, 2, 0});
  engine::Transform* b = Child(a, "B");
  b->SetLocalPosition({10, 20, 0});
  // Without a window the sum runs to the root and includes it: 10 + 1 + 100 = 111 and 20 + 2 + 100
  // = 122.
  EXPECT_EQ(GameUtils::GetOffGuiBasePosition(b), engine::Vector3(111, 122, 0));
  window->gameObject()->AddComponent<MyWindow>();
  // The window's own position is left out now, which leaves 10 + 1 = 11 and 20 + 2 = 22.
  // GetOffPosition gives the same when the ancestor is named by the caller.
  EXPECT_EQ(GameUtils::GetOffGuiBasePosition(b), engine::Vector3(11, 22, 0));
  EXPECT_EQ(Utils::GetOffPosition(b, window), engine::Vector3(11, 22, 0));
}

}  // namespace
}  // namespace varnos::testing
