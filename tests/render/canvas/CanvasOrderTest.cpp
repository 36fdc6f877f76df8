/*
 * Checks how a layer, a cell and a weight become a sorting order, and how that order spreads to
 * renderers and nodes. The order controller derives a visible range from the camera and the tile
 * map; an obstacle canvas takes its order from its cell relative to that range and is told when a
 * corner changes. The fixture supplies the map, a movable camera and canvases that record what
 * they receive, so tests compare vectors of orders. Placing a canvas acts at once, while a moved
 * camera takes effect when the world is stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Utils.h"
#include "platform/objects/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "render/canvas/CanvasBase.h"
#include "render/canvas/CanvasNode.h"
#include "render/canvas/CanvasOrderCtrl.h"
#include "render/canvas/CanvasRender.h"
#include "tests/render/canvas/CanvasTestSupport.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {

// Records every order applied.
class RecordingCanvas : public CanvasBase {
  ENGINE_COMPONENT(RecordingCanvas, CanvasBase)
 public:
  // Nothing is drawn here. The vector's size tells how often an order was applied and its last
  // element which one came last, so a test can also prove that a call applied nothing.
  void RenderOrder(std::int32_t order) override { orders.push_back(order); }
  std::vector<std::int32_t> orders;
};

namespace {

using testing::FakeFollowCamera;
using testing::FakeSceneObj;
using testing::GridTileMap;

// SetObstacleLayer takes map coordinates, not cells, so the cell is converted first. Tests can
// then name the same cell numbers that enter the order formula.
void PlaceAtTile(CanvasBase* c, int x, int y, CanvasWeight w) {
  int xPos = 0, yPos = 0;
  Utils::TileXYToCoordinate(x, y, xPos, yPos);
  c->SetObstacleLayer(xPos, yPos, w);
}

class CanvasWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // Utils reaches the map through this global hook, while the controller is given the same map
    // by SetCamera. Both must mean one map, or the cells of the canvases would not fit the
    // controller's range. The lambda captures the fixture, so it is set again for each test.
    Utils::getTileMap = [this] { return static_cast<ITileMap*>(&map); };
  }
  // Binds a controller to the camera at (x, y).
  CanvasOrderCtrl* Controller(float x, float y) {
    // The camera is placed before it is bound, so the range is already right for this position
    // without stepping the world.
    camera.MoveTo(x, y);
    auto* ctrl = engine::GameObject::Create("TileMap")->AddComponent<CanvasOrderCtrl>();
    ctrl->SetCamera(&camera, &map);
    return ctrl;
  }
  RecordingCanvas* Canvas() {
    return engine::GameObject::Create("canvas")->AddComponent<RecordingCanvas>();
  }

  // Members are built in this order and destroyed in reverse. The camera's constructor creates a
  // game object, so the world has to stand before it.
  engine::testing::World w;
  GridTileMap map{32, 32};
  FakeFollowCamera camera;
};

TEST(CanvasOrder, LayerFormulas) {
  struct Case {
    int x, y, minX, minY, maxX;
    CanvasWeight w;
    std::int32_t order;
  };
  const Case cases[] = {
      {2, 5, 2, 5, 12, CanvasWeight::Weight1, 29960 + 10},
      {12, 5, 2, 5, 12, CanvasWeight::Weight0, 29960 - 400},  // shares index 10 with (2, 6)
      {2, 6, 2, 5, 12, CanvasWeight::Weight0, 29960 - 400},
      {2, 5, 2, 5, 12, CanvasWeight::Weight3, 29990},
      {2, 4, 2, 5, 12, CanvasWeight::Weight2, 29960 + 20 + 400},  // a row above: negative index
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The order is 29960 + 10 * weight - 40 * index, where index = (y - minY) * (maxX - minX) + (x
    // - minX). With a range from (2, 5) to column 12 the stride is 10, so cell (2, 6) has index 10
    // and loses 400. The stride leaves out the last column, which is why (12, 5) gets the same
    // index.
    EXPECT_EQ(CanvasBase::ObstacleOrder(c.x, c.y, c.minX, c.minY, c.maxX, c.w), c.order) << i;
  }
  // Low and high orders depend on the weight alone. Low rises by 10 per weight step, -32768 + 3 *
  // 10 = -32738, and high by 40, 30000 + 3 * 40 = 30120.
  EXPECT_EQ(CanvasBase::LowOrder(CanvasWeight::Weight0), -32768);
  EXPECT_EQ(CanvasBase::LowOrder(CanvasWeight::Weight3), -32738);
  EXPECT_EQ(CanvasBase::HighOrder(CanvasWeight::Weight0), 30000);
  EXPECT_EQ(CanvasBase::HighOrder(CanvasWeight::Weight3), 30120);
}

// No controller is created here, since these two layers need no visible range. Both orders are
// recorded by the calls themselves, without a step of the world.
TEST_F(CanvasWorld, LowAndHighApplyAtOnce) {
  RecordingCanvas* c = Canvas();
  c->SetLowLayer(CanvasWeight::Weight0);
  c->SetHighLayer(CanvasWeight::Weight3);
  EXPECT_EQ(c->orders, (std::vector<std::int32_t>{-32768, 30120}));
  EXPECT_EQ(c->layer(), CanvasLayer::High);
}

TEST_F(CanvasWorld, VisibleRangeFromTwoRays) {
  // The first case by numbers: the camera at (20, 20) sees (12, 15.5) to (28, 24.5), which are
  // cells (12, 15) and (28, 24). The expected range reaches one column further left and five rows
  // further down, giving (11, 10) to (28, 24). A bottom-left cell on an even row gives two columns
  // instead: in the third case (12, 2) leads to minX 10. Minimums stop at -1 and maximums at the
  // map's size.
  struct Case {
    float camX, camY;
    int minX, minY, maxX, maxY;
  };
  // The camera sees (x - 8, y - 4.5) to (x + 8, y + 4.5).
  const Case cases[] = {
      {20, 20, 11, 10, 28, 24},      // even top row
      {12.5f, 11.7f, 3, 2, 20, 16},  // bottom-left on odd row 7 at column 4: minX 3
      {20, 7, 10, -1, 29, 11},       // bottom-left on row 2: minY -1; odd top row adds a column
      {30, 30, 21, 20, 32, 32},      // clamped to the 32 x 32 map
      {-30, -30, -1, -1, 0, 0},      // off the map
  };
  for (const Case& c : cases) {
    CanvasOrderCtrl* ctrl = Controller(c.camX, c.camY);
    int x0, y0, x1, y1;
    ctrl->GetViewRange(x0, y0, x1, y1);
    EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}),
              (std::vector<int>{c.minX, c.minY, c.maxX, c.maxY}))
        << c.camX << "," << c.camY;
    // The accessors are compared as well, because the canvases' orders are computed from the range
    // the controller keeps, not from the values returned through the references.
    EXPECT_EQ(ctrl->minX(), c.minX);
    EXPECT_EQ(ctrl->maxY(), c.maxY);
    EXPECT_EQ(ctrl->cameraSize(), camera.ppm);
  }
}

TEST_F(CanvasWorld, RangeWithoutTileMapIsZero) {
  auto* ctrl = engine::GameObject::Create("TileMap")->AddComponent<CanvasOrderCtrl>();
  // A camera without a map gives no cells to look up. The positions then read as zero, and the
  // controller still counts as the current instance.
  ctrl->SetCamera(&camera, nullptr);
  EXPECT_EQ(ctrl->minPos(), 0);
  EXPECT_EQ(ctrl->maxPos(), 0);
  EXPECT_EQ(CanvasOrderCtrl::instance(), ctrl);
}

// With many cells in view the largest index could push an obstacle's order down among the low
// layers. At weight 0, index 1567 gives 29960 - 62680 = -32720, still above the highest low order
// of -32738, but index 1568 gives -32760, which is below it. The controller therefore has to limit
// the range itself.
TEST_F(CanvasWorld, ZoomedOutRangeKeepsObstacleOrdersInTheirBand) {
  GridTileMap big(128, 128);
  camera.camera->SetOrthographicSize(64);
  camera.MoveTo(64, 64);
  auto* ctrl = engine::GameObject::Create("TileMap")->AddComponent<CanvasOrderCtrl>();
  ctrl->SetCamera(&camera, &big);
  int stride = ctrl->maxX() - ctrl->minX();
  EXPECT_EQ(ctrl->minX(), -1);
  EXPECT_EQ(ctrl->maxX(), 128);
  // The top right cell has index (maxY - minY) * stride + stride, which equals the row count times
  // the stride. Bounding this product bounds the index of each cell in the range.
  EXPECT_LE((ctrl->maxY() - ctrl->minY() + 1) * stride, CanvasOrderCtrl::kMaxObstacleIndex);
  std::int32_t deepest = CanvasBase::ObstacleOrder(
      ctrl->maxX(), ctrl->maxY(), ctrl->minX(), ctrl->minY(), ctrl->maxX(), CanvasWeight::Weight0);
  EXPECT_GT(deepest, CanvasBase::LowOrder(CanvasWeight::Weight3));
  // A stride beyond the bound alone is cut too.
  GridTileMap wide(4000, 4);
  // The view is now far wider than the limit, so cutting rows is not enough. The columns are cut
  // to the limit and a single row remains, as one full row already uses up the allowed index.
  camera.camera->SetOrthographicSize(1200);
  camera.MoveTo(2000, 2);
  ctrl->SetCamera(&camera, &wide);
  EXPECT_EQ(ctrl->maxX() - ctrl->minX(), CanvasOrderCtrl::kMaxObstacleIndex);
  EXPECT_EQ(ctrl->maxY(), ctrl->minY());
}

TEST_F(CanvasWorld, ObstaclePlacementAndRangeRule) {
  Controller(20, 20);  // range (11, 10) to (28, 24)
  RecordingCanvas* c = Canvas();
  PlaceAtTile(c, 12, 10, CanvasWeight::Weight1);
  PlaceAtTile(c, 12, 10, CanvasWeight::Weight1);  // unchanged: no second order
  ASSERT_EQ(c->orders.size(), 1u);
  // The range starts at (11, 10) and is 28 - 11 = 17 columns wide, so cell (12, 10) has index 1
  // and order 29930. The cell (13, 11) below lies one row and two columns in: index 19, order
  // 29210.
  EXPECT_EQ(c->orders[0], 29960 + 10 - 40 * 1);
  PlaceAtTile(c, 13, 11, CanvasWeight::Weight1);
  ASSERT_EQ(c->orders.size(), 2u);
  EXPECT_EQ(c->orders[1], 29960 + 10 - 40 * (17 + 2));

  // Outside the range: placed, but no order until the range reaches it; ResetOrder applies the
  // formula regardless.
  RecordingCanvas* out = Canvas();
  // Row 9 is one below minY 10, so the index is -17 and the formula yields 29980 + 680 = 30660.
  // Neither the placement nor the notice applies this order; the explicit reset does.
  PlaceAtTile(out, 11, 9, CanvasWeight::Weight2);
  EXPECT_TRUE(out->orders.empty());
  out->OnNotifOrderChange();
  EXPECT_TRUE(out->orders.empty());
  out->ResetOrder();
  ASSERT_EQ(out->orders.size(), 1u);
  EXPECT_EQ(out->orders[0], 29960 + 20 + 40 * 17);

  // After ResetData (cell 0, 0, weight 1) a placement equal to the stored values orders nothing.
  RecordingCanvas* fresh = Canvas();
  fresh->ResetData();
  fresh->SetObstacleLayer(0, 0, CanvasWeight::Weight1);
  EXPECT_EQ(fresh->layer(), CanvasLayer::Obstacle);
  EXPECT_TRUE(fresh->orders.empty());
}

TEST_F(CanvasWorld, CameraMovesNotifyOnlyWhenACornerChanges) {
  CanvasOrderCtrl* ctrl = Controller(20, 20);
  int notices = 0;
  CanvasOrderCtrl::notifOrderChange().Add([&] { ++notices; });
  RecordingCanvas* inside = Canvas();
  PlaceAtTile(inside, 20, 20, CanvasWeight::Weight0);
  RecordingCanvas* low = Canvas();
  low->SetLowLayer(CanvasWeight::Weight0);
  // The counts are taken before the first step, so later checks compare against them and do not
  // depend on how many orders the placement itself caused.
  std::size_t lowOrders = low->orders.size();
  std::size_t insideOrders = inside->orders.size();

  w.Step();  // the new camera's changed flag: recomputed, same corners
  EXPECT_EQ(notices, 0);
  camera.MoveTo(20.1f, 20.1f);  // same cells
  w.Step();
  EXPECT_EQ(notices, 0);
  // The controller clears the transform's changed flag once it has looked at the camera, even if
  // no corner moved. A flag left set would make it recompute on each frame.
  EXPECT_FALSE(camera.cameraTransform()->hasChanged());
  camera.MoveTo(21, 20);  // one column further
  w.Step();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(ctrl->minX(), 12);
  EXPECT_EQ(inside->orders.size(), insideOrders + 1);
  EXPECT_EQ(inside->orders.back(),
            CanvasBase::ObstacleOrder(20, 20, 12, 10, 29, CanvasWeight::Weight0));
  EXPECT_EQ(low->orders.size(), lowOrders);  // not an obstacle: untouched

  camera.camera->SetOrthographicSize(6);  // zoom changes a corner, told by pixels per meter
  camera.ppm = 60;
  // Zooming does not move the transform, so the changed flag stays clear. The controller notices
  // the zoom by comparing pixels per meter with its stored camera size, which is why the test
  // changes both the camera's size and ppm.
  w.Step();
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(ctrl->cameraSize(), 60);

  // A disabled canvas hears nothing.
  inside->SetEnabled(false);
  camera.MoveTo(22, 20);
  std::size_t before = inside->orders.size();
  // The range does change and the notice count goes up to 3, so the missing order comes from the
  // canvas being disabled and not from a silent controller.
  w.Step();
  EXPECT_EQ(notices, 3);
  EXPECT_EQ(inside->orders.size(), before);
}

TEST_F(CanvasWorld, FollowingABoundObject) {
  Controller(20, 20);
  FakeSceneObj first, second;
  // The fields are written directly, so the object is in place before anything listens to it. The
  // canvas has to read this position when it is bound.
  Utils::TileXYToCoordinate(14, 12, first.x, first.y);
  Utils::TileXYToCoordinate(15, 12, second.x, second.y);
  RecordingCanvas* c = Canvas();
  c->SetObstacleLayer(&first, CanvasWeight::Weight1);
  EXPECT_EQ(c->sceneObj(), &first);
  EXPECT_EQ(c->x(), 14);
  EXPECT_EQ(first.change.size(), 1u);
  int xp = 0, yp = 0;
  Utils::TileXYToCoordinate(16, 13, xp, yp);
  // The move alone updates the canvas through the subscribed change callback. No step of the world
  // is needed, and the weight given at binding stays.
  first.MoveTo(xp, yp);
  EXPECT_EQ(c->x(), 16);
  EXPECT_EQ(c->y(), 13);
  EXPECT_EQ(c->weight(), CanvasWeight::Weight1);

  // Binding to a second object lets go of the first.
  c->SetObstacleLayer(&second, CanvasWeight::Weight2);
  EXPECT_EQ(first.change.size(), 0u);
  EXPECT_EQ(second.change.size(), 1u);
  // The first object still fires its change, but with no subscriber left the canvas keeps the
  // second object's column 15.
  first.MoveTo(first.x + 1, first.y + 1);
  EXPECT_EQ(c->x(), 15);
  // Binding the same object again does not subscribe twice.
  c->SetObstacleLayer(&second, CanvasWeight::Weight2);
  EXPECT_EQ(second.change.size(), 1u);

  // Disabling ends the following; enabling does not resume it.
  c->SetEnabled(false);
  EXPECT_EQ(second.change.size(), 0u);
  EXPECT_EQ(c->sceneObj(), &second);
  c->SetEnabled(true);
  // The canvas still remembers the object, yet it is not subscribed after being enabled again, so
  // it stays at column 15. Only the new SetObstacleLayer call below picks up column 18.
  Utils::TileXYToCoordinate(18, 14, xp, yp);
  second.MoveTo(xp, yp);
  EXPECT_EQ(c->x(), 15);

  // After ResetData the object's moves no longer reach the canvas.
  c->SetObstacleLayer(&second, CanvasWeight::Weight2);
  EXPECT_EQ(c->x(), 18);
  c->ResetData();
  EXPECT_EQ(second.change.size(), 0u);
  EXPECT_EQ(c->sceneObj(), nullptr);
  EXPECT_EQ(c->layer(), CanvasLayer::Low);
  EXPECT_EQ(c->weight(), CanvasWeight::Weight1);
  EXPECT_EQ(c->pos(), 0);
  second.MoveTo(second.x + 1, second.y + 1);
  EXPECT_EQ(c->x(), 0);
}

TEST_F(CanvasWorld, DestroyedCanvasLeavesTheNoticeAndItsObject) {
  FakeSceneObj obj;
  RecordingCanvas* c = Canvas();
  // Counted after the canvas exists, so its own subscription is included and must be the one that
  // disappears. Left behind, either callback would later call into a destroyed canvas.
  std::size_t subscribed = CanvasOrderCtrl::notifOrderChange().size();
  c->SetObstacleLayer(&obj, CanvasWeight::Weight1);
  engine::Object::DestroyImmediate(c->gameObject());
  EXPECT_EQ(CanvasOrderCtrl::notifOrderChange().size(), subscribed - 1);
  EXPECT_EQ(obj.change.size(), 0u);
}

// Gives the parent a child with one renderer. The order set here is what the canvas later reads as
// the renderer's default.
engine::MeshRenderer* AddRenderer(engine::GameObject* parent, const char* name, int order) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  auto* r = child->AddComponent<engine::MeshRenderer>();
  r->SetSortingOrder(order);
  return r;
}

// Lists the orders in the sequence the canvas keeps its entries, which is by default order and not
// by creation.
std::vector<std::int32_t> Orders(const CanvasRender* c) {
  std::vector<std::int32_t> out;
  for (const RendererOrder& e : c->renderOrders()) out.push_back(e.sortingOrder());
  return out;
}

// The entries are walked by ascending default order, starting from a highest default of 0. A
// larger default adds one to the order and becomes the new highest. For 100 and the defaults -2,
// 0, 0, 5, 5, 9, the first three stay at 100, both fives get 101 and the nine gets 102. With 3, 3,
// 4 the first entry already rises above 0, so it starts at 101.
TEST_F(CanvasWorld, RendererStepping) {
  struct Case {
    std::vector<int> defaults;
    std::int32_t order;
    std::vector<std::int32_t> expected;  // by default order ascending
  };
  const Case cases[] = {
      {{5, 0, -2, 9, 5, 0}, 100, {100, 100, 100, 101, 101, 102}},
      {{3, 3, 4}, 100, {101, 101, 102}},
      {{0, 0, 1}, 7, {7, 7, 8}},
      {{-5}, 3, {3}},
      {{1000, 1}, 0, {1, 2}},  // each rise adds one, however large
  };
  for (const Case& c : cases) {
    engine::GameObject* go = engine::GameObject::Create("model");
    // Kept inactive while it is put together, so that the canvas is first enabled with its parts
    // in place and collects them then.
    go->SetActive(false);
    for (int d : c.defaults) AddRenderer(go, "part", d);
    auto* canvas = go->AddComponent<CanvasRender>();
    go->SetActive(true);
    canvas->RenderOrder(c.order);
    EXPECT_EQ(Orders(canvas), c.expected) << c.order;
  }
  // No renderers: nothing to do.
  auto* bare = engine::GameObject::Create("bare")->AddComponent<CanvasRender>();
  bare->RenderOrder(5);
  EXPECT_TRUE(bare->renderOrders().empty());
}

TEST_F(CanvasWorld, AddedRenderersJoinTheOrderUntilTheNextEnable) {
  engine::GameObject* go = engine::GameObject::Create("model");
  go->SetActive(false);
  engine::MeshRenderer* body = AddRenderer(go, "body", 0);
  AddRenderer(go, "shadow", 0);
  auto* canvas = go->AddComponent<CanvasRender>();
  go->SetActive(true);
  canvas->SetHighLayer(CanvasWeight::Weight0);
  EXPECT_EQ(Orders(canvas), (std::vector<std::int32_t>{30000, 30000}));

  // The weapon is never made a child of the model. It is in the list only because it was added by
  // hand, which matters when the list is rebuilt below.
  engine::GameObject* weaponObject = engine::GameObject::Create("weapon");
  auto* weapon = weaponObject->AddComponent<engine::MeshRenderer>();
  canvas->AddRenderer(weapon, 1);
  EXPECT_EQ(weapon->sortingOrder(), 30001);  // re-applied at once
  canvas->AddRenderer(weapon, 0);            // listed: new default, no duplicate
  EXPECT_EQ(canvas->renderOrders().size(), 3u);
  EXPECT_EQ(weapon->sortingOrder(), 30000);
  // The defaults are now 0, 0 and 2. One rise adds one whatever its size, so the weapon gets
  // 30001, the value still expected after the model is enabled again.
  canvas->AddRenderer(weapon, 2);
  canvas->AddRenderer(nullptr, 4);
  EXPECT_EQ(canvas->renderOrders().size(), 3u);
  canvas->RemoverRenderer(body);
  EXPECT_EQ(canvas->renderOrders().size(), 2u);
  canvas->RemoverRenderer(body);  // not listed: nothing
  EXPECT_EQ(canvas->renderOrders().size(), 2u);
  canvas->AddRenderer(body, 0);

  // This sets the layer of the renderers' game objects and has nothing to do with the canvas layer
  // low, obstacle or high. It reaches the weapon too, because it follows the list and not the
  // hierarchy.
  canvas->SetLayer(5);
  EXPECT_EQ(weaponObject->layer(), 5);
  EXPECT_EQ(body->gameObject()->layer(), 5);

  // Enabling collects the renderers under the model afresh, so manual additions have to be
  // repeated after it. A dropped renderer keeps the order it had.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(canvas->renderOrders().size(), 2u);  // the weapon is dropped
  EXPECT_EQ(weapon->sortingOrder(), 30001);      // as last applied
  int writes = body->sortingOrderWrites();
  canvas->ResetOrder();
  EXPECT_EQ(body->sortingOrderWrites(), writes);  // equal orders are not written again
}

TEST_F(CanvasWorld, SortRuleAndNeutralOperations) {
  auto* a = engine::GameObject::Create("a")->AddComponent<CanvasRender>();
  auto* b = engine::GameObject::Create("b")->AddComponent<CanvasRender>();
  Controller(20, 20);
  PlaceAtTile(a, 3, 5, CanvasWeight::Weight0);
  PlaceAtTile(b, 4, 5, CanvasWeight::Weight0);
  // A result of 1 means this canvas is in front. In the same row the smaller column wins, matching
  // the order formula, where a smaller index gives a higher order.
  EXPECT_EQ(a->SortRule(*b), 1);
  EXPECT_EQ(b->SortRule(*a), -1);
  EXPECT_EQ(a->SortRule(*a), 0);
  PlaceAtTile(b, 2, 6, CanvasWeight::Weight0);
  EXPECT_EQ(a->SortRule(*b), 1);  // a lower row draws in front whatever the column

  a->Alpha(0.5f);
  for (engine::Vector3 v :
       {a->GetHeadLocalPosition(), a->GetHeadPoint(), a->GetCenter(), a->GetFootPoint()})
    EXPECT_EQ(v, engine::Vector3::zero());

  engine::Collider* seen = nullptr;
  // The callback is handed a null collider and seen starts as null, so only the counter can prove
  // that the call came through.
  int calls = 0;
  a->triggerEnter = [&](engine::Collider* c) {
    seen = c;
    ++calls;
  };
  a->OnTriggerEnter(nullptr);
  a->OnTriggerExit(nullptr);  // no callback set: nothing
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, nullptr);
}

TEST_F(CanvasWorld, CanvasNodeTree) {
  auto* root = engine::GameObject::Create("root")->AddComponent<CanvasNode>();
  // A node stands in its own child list, so even a lone root is sorted: it takes 10 to 11, and
  // closing the group adds one more.
  EXPECT_EQ(root->SortOrders(10), 12);  // only itself
  auto* late = engine::GameObject::Create("late")->AddComponent<CanvasNode>();
  auto* early = engine::GameObject::Create("early")->AddComponent<CanvasNode>();
  // The list is ordered by child sort. The root sits between -1 and 5, so early is numbered before
  // it and late after it. Adding early twice or adding null leaves three entries.
  late->SetChildSort(5);
  early->SetChildSort(-1);
  root->AddChildNode(late);
  root->AddChildNode(early);
  root->AddChildNode(early);
  root->AddChildNode(nullptr);
  ASSERT_EQ(root->childNode.size(), 3u);
  EXPECT_EQ(root->childNode[0], early);
  EXPECT_EQ(root->childNode[1], root);
  // early 0 -> 2, root 2 -> 3, late 3 -> 5; then + 1.
  EXPECT_EQ(root->SortOrders(0), 6);
  root->RemoveChildNode(late);
  EXPECT_EQ(root->childNode.size(), 2u);

  int resets = 0;
  late->resetSort = [&] { ++resets; };
  // Setting a position asks for a new sort only when the value changes: the first 3 and the 7
  // count, the repeated 3 does not.
  late->SetXPos(3);
  late->SetXPos(3);
  late->SetYPos(7);
  EXPECT_EQ(resets, 2);
  // The fields x and y are derived from the position and are not copies of it: position (3, 7)
  // gives x 5 and y 4.
  EXPECT_EQ(late->y, 4);
  EXPECT_EQ(late->x, 5);
  EXPECT_FALSE(late->isActorCanves());

  struct Case {
    int layerA, layerB, yA, yB, xA, xB, wA, wB, result;
  };
  // Each of the first four cases differs in a single field, in turn layer, y, x and weight, and
  // the last has none. A larger y or x lies behind and gives -1, while a larger layer or weight
  // lies in front and gives 1.
  const Case cases[] = {
      {0, 1, 0, 0, 0, 0, 0, 0, -1}, {0, 0, 5, 3, 0, 0, 0, 0, -1}, {0, 0, 3, 3, 2, 4, 0, 0, 1},
      {0, 0, 3, 3, 2, 2, 1, 0, 1},  {0, 0, 3, 3, 2, 2, 1, 1, 0},
  };
  auto* a = engine::GameObject::Create("a")->AddComponent<CanvasNode>();
  auto* b = engine::GameObject::Create("b")->AddComponent<CanvasNode>();
  for (const Case& c : cases) {
    a->SetLayer(c.layerA);
    b->SetLayer(c.layerB);
    // Written directly, as the position setters would derive other values from the numbers in the
    // table.
    a->y = c.yA;
    b->y = c.yB;
    a->x = c.xA;
    b->x = c.xB;
    a->SetPosWeight(c.wA);
    b->SetPosWeight(c.wB);
    EXPECT_EQ(a->SortRule(*b), c.result);
  }
  EXPECT_EQ(a->SortRule(*a), 0);
}

}  // namespace
}  // namespace varnos
