// The draw-order controller's after-frame step over 5,000 canvases on a 128 x 128 map, with the
// visible corner still and moving by one cell, and 1,000 animated scene sprites stepped for one
// frame; beside a bare loop over as many items, so that results read as ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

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

// Touches as many items as a step visits, as the baseline.
void BM_BareLoop(benchmark::State& state) {
  std::vector<std::int32_t> orders(static_cast<std::size_t>(state.range(0)));
  std::int32_t o = 0;
  for (auto _ : state) {
    for (auto& v : orders) v = ++o;
    benchmark::DoNotOptimize(orders.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareLoop)->Arg(kCanvases)->Arg(kSprites);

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
    }
  }
};

void BM_OrderCtrlCornerStill(benchmark::State& state) {
  OrderScene scene;
  for (auto _ : state) {
    scene.ctrl->AfterFrame();
    benchmark::DoNotOptimize(scene.ctrl->minPos());
  }
  state.SetItemsProcessed(state.iterations() * kCanvases);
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

BENCHMARK_MAIN();
