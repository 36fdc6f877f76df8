// The draw-order controller's after-frame step over 5,000 canvases on a 128 x 128 map, with the
// visible corner still and moving by one cell, and 1,000 animated scene sprites stepped for one
// frame; beside a bare loop over as many items, so that results read as ratios.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "render/canvas/CanvasOrderCtrl.h"
#include "render/canvas/CanvasRender.h"
#include "render/sprite/SceneSprite.h"
#include "tests/render/canvas/CanvasTestSupport.h"
#include "tests/render/sprite/SpriteTestSupport.h"
#include "tests/support/objects/EngineTestSupport.h"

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

struct OrderScene {
  engine::testing::World w;
  varnos::testing::GridTileMap map{128, 128};
  varnos::testing::FakeFollowCamera camera;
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
  engine::testing::TempAssets assets;
  engine::testing::World w;
  varnos::testing::WriteGridCollection(assets);
  auto grid = engine::SpriteCollectionData::Find("Grid");
  std::vector<SceneSprite*> sprites;
  for (int i = 0; i < kSprites; ++i) {
    auto* s = engine::GameObject::Create("sprite")->AddComponent<SceneSprite>();
    s->SetSprite(grid, i % 2 == 0 ? 0 : 4);  // a frame grid, or a quad with an animated light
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
