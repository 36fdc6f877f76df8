#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/SpringMover.h"
#include "platform/ui/WidgetGrid.h"
#include "tests/support/ui/InputScript.h"
#include "tests/ui/list/ListTestSupport.h"
#include "ui/list/UICenterBetterOnChild.h"
#include "ui/list/UIScrollArrow.h"

namespace varnos {
namespace {

using engine::GameObject;
using engine::PointerInput;
using engine::Vector2;
using engine::Vector3;
using Movement = BetterScrollView::Movement;
using testing::ListWorld;

class ListCompanionsTest : public ::testing::Test {
 protected:
  ListWorld::ListParts List(Movement movement, float w, float h, float cw, float ch, int n) {
    auto parts = world.MakeList(movement, w, h, cw, ch, 1);
    world.Build(parts.view);
    values.resize(static_cast<std::size_t>(n));
    std::vector<int*> items;
    for (int& v : values) items.push_back(&v);
    parts.view->AddItemList(items);
    world.Step();
    return parts;
  }
  engine::Transform* Arrow(const char* name) {
    return GameObject::Create(name, world.rootGo->transform())->transform();
  }

  ListWorld world;
  std::vector<int> values;
};

TEST_F(ListCompanionsTest, ArrowsShowWhereMoreContentLies) {
  auto parts = List(Movement::Horizontal, 600, 100, 200, 60, 10);
  auto* arrows = parts.panel->gameObject()->AddComponent<UIScrollArrow>();
  engine::Transform* up = Arrow("up");
  engine::Transform* down = Arrow("down");
  engine::Transform* left = Arrow("left");
  engine::Transform* right = Arrow("right");
  arrows->up = engine::Ref<engine::Transform>(up);
  arrows->down = engine::Ref<engine::Transform>(down);
  arrows->left = engine::Ref<engine::Transform>(left);
  arrows->right = engine::Ref<engine::Transform>(right);
  world.Step();  // first update: subscribes and shows
  auto shown = [&] {
    std::vector<bool> s;
    for (engine::Transform* t : {up, down, left, right}) s.push_back(t->gameObject()->activeSelf());
    return s;
  };
  using V = std::vector<bool>;
  EXPECT_EQ(shown(), (V{false, false, true, false}));  // at the start: more to the right
  parts.view->MoveTo(&values[4]);
  arrows->OnDragFinished();
  EXPECT_EQ(shown(), (V{false, false, true, true}));
  parts.view->ToEnd();
  arrows->OnDragFinished();
  EXPECT_EQ(shown(), (V{false, false, false, true}));
  // A drag tells the arrows by itself.
  world.Step();
  Vector2 at = world.ScreenOf(parts.view->cells()[1]->transform());
  world.DragOverFrames(at, at + Vector2(300, 0), 6);
  EXPECT_EQ(shown(), (V{false, false, true, true}));

  // A vertical list that fits shows neither of its arrows and hides the other two.
  auto fits = List(Movement::Vertical, 400, 300, 200, 60, 3);
  fits.panel->transform()->SetLocalPosition({0, 0, 10});
  auto* vArrows = fits.panel->gameObject()->AddComponent<UIScrollArrow>();
  vArrows->up = engine::Ref<engine::Transform>(up);
  vArrows->down = engine::Ref<engine::Transform>(down);
  vArrows->left = engine::Ref<engine::Transform>(left);
  world.Step();
  EXPECT_EQ(shown(), (V{false, false, false, true}));  // right is not its arrow
}

TEST_F(ListCompanionsTest, ADragOnAnIconInsideACellScrollsAsOnTheCell) {
  auto parts = world.MakeList(Movement::Vertical, 400, 300, 200, 60, 2);
  // An icon on the cell's right half, taking input above the cell.
  engine::AtlasSprite* icon = world.Sprite(parts.cell->transform(), "tile", 2, 40, 40);
  icon->gameObject()->SetLayer(ListWorld::kLayer);
  icon->transform()->SetLocalPosition({60, 0, 0});
  icon->autoResizeBoxCollider = true;
  engine::WidgetTools::AddWidgetCollider(icon->gameObject());
  icon->gameObject()->AddComponent<UIDragBetterScrollView>();
  world.Build(parts.view);
  values.resize(50);
  std::vector<int*> items;
  for (int& v : values) items.push_back(&v);
  parts.view->AddItemList(items);
  world.Step();

  engine::Transform* cell = parts.view->cells()[0]->transform();
  engine::Transform* cellIcon = cell->GetChild(0);
  float moved[2];
  int i = 0;
  for (engine::Transform* target : {cell, cellIcon}) {
    Vector2 at = world.ScreenOf(target);
    if (target == cell) at.x -= 60;  // off the icon
    EXPECT_EQ(PointerInput::Raycast(at), target->gameObject());
    PointerInput::Press(0, at);
    world.Step();
    Vector3 before = parts.view->transform()->localPosition();
    for (int k = 1; k <= 5; ++k) {
      PointerInput::Move(0, at + Vector2(0, 20.0f * static_cast<float>(k)));
      world.Step();
    }
    moved[i++] = parts.view->transform()->localPosition().y - before.y;
    PointerInput::Release(0, at + Vector2(0, 100));
    parts.view->ResetPosition();
    world.Steps(2);
  }
  EXPECT_GT(moved[0], 50);
  EXPECT_NEAR(moved[1], moved[0], 0.01);
}

TEST_F(ListCompanionsTest, ACellMovedIntoAnotherListDrivesItAfterTheRelease) {
  auto a = List(Movement::Vertical, 400, 300, 200, 60, 50);
  // A second list to the right, one line of two cells, that drags even though it fits.
  auto b = world.MakeList(Movement::Vertical, 400, 300, 200, 60, 2);
  b.panel->transform()->SetLocalPosition({420, 0, 0});
  b.view->disableDragIfFits = false;
  world.Build(b.view);
  std::vector<int*> two{&values[0], &values[1]};
  b.view->AddItemList(two);
  world.Step();

  // A list set from outside is kept past the release.
  engine::Transform* other = a.view->cells()[1]->transform();
  auto* fixed = other->gameObject()->GetComponent<UIDragBetterScrollView>();
  fixed->scrollView = engine::Ref<BetterScrollView>(b.view);
  engine::testing::Tap(world.ScreenOf(other));
  EXPECT_FALSE(fixed->autoFound());
  EXPECT_EQ(fixed->scrollView.get(), b.view);

  engine::Transform* cell = a.view->cells()[0]->transform();
  auto* forwarder = cell->gameObject()->GetComponent<UIDragBetterScrollView>();
  EXPECT_TRUE(forwarder->autoFound());
  EXPECT_EQ(forwarder->scrollView.get(), a.view);
  // Moved while it is held, into the empty part of the other list: the release finds it.
  PointerInput::Press(0, world.ScreenOf(cell));
  cell->SetParent(b.view->transform(), false);
  cell->SetLocalPosition({0, -180, 0});
  world.Step();
  Vector2 at = world.ScreenOf(cell);
  PointerInput::Release(0, at);
  EXPECT_EQ(forwarder->scrollView.get(), b.view);

  Vector3 aBefore = a.view->transform()->localPosition();
  Vector3 bBefore = b.view->transform()->localPosition();
  ASSERT_EQ(PointerInput::Raycast(at), cell->gameObject());
  PointerInput::Press(0, at);
  world.Step();
  for (int k = 1; k <= 4; ++k) {
    PointerInput::Move(0, at + Vector2(0, -20.0f * static_cast<float>(k)));
    world.Step();
  }
  EXPECT_EQ(a.view->transform()->localPosition(), aBefore);
  EXPECT_LT(b.view->transform()->localPosition().y - bBefore.y, -5);
  PointerInput::Release(0, at + Vector2(0, -80));
}

// A horizontal list of 10 cells 300 wide in a panel 900 wide (4 cells), its centre on cell 1.
class CenterOnChildTest : public ListCompanionsTest {
 protected:
  void Make(float threshold) {
    parts = List(Movement::Horizontal, 900, 100, 300, 60, 10);
    GameObject* go = parts.panel->gameObject();
    if (threshold > 0) {
      // Page turning reads the grid's sorted order; it must not lay the pool out itself.
      auto* grid = go->AddComponent<engine::WidgetGrid>();
      grid->sorting = engine::GridSorting::Horizontal;
      grid->hideInactive = true;
      grid->SetEnabled(false);
    }
    center = go->AddComponent<UICenterBetterOnChild>();
    center->nextPageThreshold = threshold;
    center->onCenter = [this](GameObject* g) { centred.push_back(g); };
    world.Step();
  }
  GameObject* CellObject(int i) {
    return parts.view->cells()[static_cast<std::size_t>(i)]->gameObject();
  }
  // The panel centre's distance to the closest active cell, in panel units.
  float OffCentre() {
    engine::Vector4 clip = parts.panel->finalClipRegion();
    float best = 1e9f;
    for (BetterScrollObject* c : parts.view->cells())
      if (c->gameObject()->activeInHierarchy())
        best = std::min(best, std::abs(c->transform()->localPosition().x - clip.x));
    return best;
  }
  void Swipe(int cell, float dx) {
    Vector2 at = world.ScreenOf(parts.view->cells()[static_cast<std::size_t>(cell)]->transform());
    world.DragOverFrames(at, at + Vector2(dx, 0), 6);
  }

  ListWorld::ListParts parts;
  UICenterBetterOnChild* center = nullptr;
  std::vector<GameObject*> centred;
};

TEST_F(CenterOnChildTest, SwipesPastTheThresholdTurnOnePageWithoutWrapping) {
  Make(50);
  ASSERT_EQ(parts.view->MaxCellCount(), 4);
  EXPECT_EQ(parts.view->centerOnChild.get(), center);
  auto shown = [](GameObject* g) {
    return g ? g->GetComponent<BetterScrollObject>()->CurIndex() : -100;
  };
  EXPECT_EQ(shown(center->centeredObject()), 1);
  struct Case {
    float swipe;
    int from, expected;  // data indices
  };
  // Within the first page, where the cells keep their places.
  const Case cases[] = {
      {60, 1, 0},   // back a page
      {60, 0, 0},   // the first does not wrap
      {-60, 0, 1},  // on a page
      {30, 1, 1},   // too short: the same child again
      {-30, 1, 1}, {-60, 1, 2},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(shown(center->centeredObject()), c.from) << c.swipe;
    int from = 0;
    while (parts.view->cells()[static_cast<std::size_t>(from)]->CurIndex() != c.from) ++from;
    Swipe(from, c.swipe);
    EXPECT_EQ(shown(center->centeredObject()), c.expected) << c.swipe << " from " << c.from;
    EXPECT_EQ(centred.back(), center->centeredObject());
    world.Steps(240);  // the spring settles
    EXPECT_LT(OffCentre(), 0.05f) << c.swipe;
  }
}

TEST_F(CenterOnChildTest, AFlingSettlesWithACellCentred) {
  Make(0);
  Swipe(2, -240);
  world.Steps(600);
  EXPECT_LT(OffCentre(), 0.05f);
  EXPECT_NE(center->centeredObject(), nullptr);
  // It went on by at least a page.
  engine::Vector3 p = parts.view->transform()->localPosition();
  EXPECT_LT(p.x - parts.view->BeginPosition.x, -290);
}

TEST_F(CenterOnChildTest, WithoutAListItWarnsAndTurnsItselfOff) {
  GameObject* lonely = GameObject::Create("Lonely", world.rootGo->transform());
  auto* c = lonely->AddComponent<UICenterBetterOnChild>();
  world.Step();
  EXPECT_FALSE(c->enabled());
  EXPECT_EQ(c->centeredObject(), nullptr);
}

}  // namespace
}  // namespace varnos
