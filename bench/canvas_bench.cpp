// The draw-order controller's after-frame step over 5,000 canvases on a 128 x 128 map: with the
// visible corner still (a frame's fixed cost: no canvas is visited, so it is reported per frame
// only) and moving by one cell (every canvas told, those in view re-ordered), beside the least
// work that finds the same orders (the range test and order of each canvas from flat arrays);
// and 1,000 animated scene sprites stepped for one frame, beside a bare loop over as many
// items. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "core/ITileMap.h"
#include "core/Utils.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "render/canvas/CanvasOrderCtrl.h"
#include "render/canvas/CanvasRender.h"
#include "render/canvas/ICanvasCamera.h"
#include "render/canvas/ICanvasTileMap.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "render/sprite/SceneSprite.h"

namespace {

using namespace varnos;

constexpr int kCanvases = 5000;
constexpr int kSprites = 1000;

// Touches as many items as a sprite step visits, as the sprites' baseline.
void BM_BareLoop(benchmark::State& state) {
  std::vector<std::int32_t> orders(static_cast<std::size_t>(state.range(0)));
  std::int32_t o = 0;
  for (auto _ : state) {
    for (auto& v : orders) v = ++o;
    benchmark::DoNotOptimize(orders.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareLoop)->Arg(kSprites);

// A runtime on a manual clock.
struct World {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};
};

// A square grid of unit cells: the cell under a world point is (floor x, floor y).
class Grid : public ITileMap, public ICanvasTileMap {
 public:
  engine::Vector3 CoordinateToPostion(int xPos, int yPos) const override {
    return {static_cast<float>(xPos), static_cast<float>(yPos), 0};
  }
  bool GetTileAtPosition(const engine::Vector3& p, int& x, int& y) const override {
    x = static_cast<int>(std::floor(p.x));
    y = static_cast<int>(std::floor(p.y));
    return true;
  }
  int GetLayerIndex(TileMapLayer) override { return 0; }
  int GetLayerSortingOrder(TileMapLayer) override { return 0; }
  int GetLayerSortingOrder(int) const override { return 0; }
  int width() const override { return 128; }
  int height() const override { return 128; }
  engine::Object* lifeOwner() override { return nullptr; }
};

// An orthographic camera over the ground plane, 16 x 9 units on the headless screen.
class Camera : public ICanvasCamera {
 public:
  Camera() {
    object_ = engine::GameObject::Create("FollowCamera");
    camera_ = object_->AddComponent<engine::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(4.5f);
  }
  void MoveTo(float x, float y) { object_->transform()->SetPosition({x, y, -10}); }
  engine::Camera* followCamera() override { return camera_; }
  float pixelsPerMeter() const override { return 80; }
  engine::Transform* cameraTransform() override { return object_->transform(); }
  engine::Object* lifeOwner() override { return object_; }

 private:
  engine::GameObject* object_;
  engine::Camera* camera_;
};

// A four-frame strip played by texture coordinates, and a plain quad.
std::shared_ptr<engine::SpriteCollectionData> MakeCollection() {
  auto c = std::make_shared<engine::SpriteCollectionData>();
  c->name = "bench";
  c->materials.resize(1);
  c->materials[0].shader = "Sprite/BlendVertexColor";
  for (int frames : {4, 1}) {
    engine::SpriteDefinition d;
    d.name = frames > 1 ? "strip" : "plain";
    float w = 1.0f / static_cast<float>(frames);
    d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    d.uvs = {{0, 0}, {w, 0}, {0, 1}, {w, 1}};
    d.indices = {0, 2, 1, 1, 2, 3};
    d.boundsCenter = d.untrimmedBoundsCenter = {0.5f, 0.5f, 0};
    d.boundsSize = d.untrimmedBoundsSize = {1, 1, 0};
    if (auto* game = d.dataAs<GameSpriteDefinition>(); game && frames > 1) {
      game->horizontal = frames;
      game->uv0 = {0, 0};
      game->uv1 = {1, 1};
      game->vertexCount = 4;
      game->intervalTime = 0.25f;
    }
    c->spriteDefinitions.push_back(std::move(d));
  }
  return c;
}

struct OrderScene {
  World w;
  Grid map;
  Camera camera;
  CanvasOrderCtrl* ctrl = nullptr;
  std::vector<CanvasRender*> canvases;
  OrderScene() {
    Utils::getTileMap = [this] { return static_cast<ITileMap*>(&map); };
    camera.MoveTo(64, 64);
    ctrl = engine::GameObject::Create("TileMap")->AddComponent<CanvasOrderCtrl>();
    ctrl->SetCamera(&camera, &map);
    for (int i = 0; i < kCanvases; ++i) {
      auto* go = engine::GameObject::Create("canvas");
      go->SetActive(false);
      go->AddComponent<engine::MeshRenderer>();
      auto* c = go->AddComponent<CanvasRender>();
      go->SetActive(true);
      int x = engine::Random::Range(0, 128), y = engine::Random::Range(0, 128);
      int xPos = 0, yPos = 0;
      Utils::TileXYToCoordinate(x, y, xPos, yPos);
      c->SetObstacleLayer(xPos, yPos, CanvasWeight::Weight1);
      canvases.push_back(c);
    }
  }
};

void BM_OrderCtrlCornerStill(benchmark::State& state) {
  OrderScene scene;
  for (auto _ : state) {
    scene.ctrl->AfterFrame();
    benchmark::DoNotOptimize(scene.ctrl->minPos());
  }
}
BENCHMARK(BM_OrderCtrlCornerStill);

void BM_OrderCtrlCornerMovesOneCell(benchmark::State& state) {
  OrderScene scene;
  bool right = false;
  for (auto _ : state) {
    right = !right;
    scene.camera.MoveTo(right ? 65.0f : 64.0f, 64);
    scene.ctrl->AfterFrame();
    benchmark::DoNotOptimize(scene.ctrl->minPos());
  }
  state.SetItemsProcessed(state.iterations() * kCanvases);
}
BENCHMARK(BM_OrderCtrlCornerMovesOneCell);

// The baseline of a move: the same range test and order of every canvas, from flat arrays of
// their cells, for the same two alternating views.
void BM_FlatOrders(benchmark::State& state) {
  OrderScene scene;
  struct Cell {
    int x, y;
    CanvasWeight weight;
  };
  std::vector<Cell> cells;
  for (CanvasRender* c : scene.canvases) cells.push_back({c->x(), c->y(), c->weight()});
  std::vector<std::int32_t> orders(cells.size());
  std::array<std::array<int, 4>, 2> views{};
  for (int i = 0; i < 2; ++i) {
    scene.camera.MoveTo(i ? 65.0f : 64.0f, 64);
    scene.ctrl->AfterFrame();
    views[i] = {scene.ctrl->minX(), scene.ctrl->minY(), scene.ctrl->maxX(), scene.ctrl->maxY()};
  }
  int at = 0;
  for (auto _ : state) {
    at = 1 - at;
    const auto [minX, minY, maxX, maxY] = views[static_cast<std::size_t>(at)];
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Cell& c = cells[i];
      if (c.x < minX || c.x > maxX || c.y < minY || c.y > maxY) continue;
      orders[i] = CanvasBase::ObstacleOrder(c.x, c.y, minX, minY, maxX, c.weight);
    }
    benchmark::DoNotOptimize(orders.data());
  }
  state.SetItemsProcessed(state.iterations() * kCanvases);
}
BENCHMARK(BM_FlatOrders);

void BM_SceneSpritesOneFrame(benchmark::State& state) {
  World w;
  std::shared_ptr<const engine::SpriteCollectionData> collection = MakeCollection();
  std::vector<SceneSprite*> sprites;
  for (int i = 0; i < kSprites; ++i) {
    auto* s = engine::GameObject::Create("sprite")->AddComponent<SceneSprite>();
    s->SetSprite(collection, i % 2);  // a frame grid, or a plain quad
    s->OnBecameVisible();
    sprites.push_back(s);
  }
  for (auto _ : state) {
    w.clock->Advance(0.3);  // every frame steps
    w.runtime.Frame();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SceneSpritesOneFrame);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter({{"BM_OrderCtrlCornerMovesOneCell", "BM_FlatOrders"},
                                 {"BM_SceneSpritesOneFrame", "BM_BareLoop/1000"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
