// A window of 500 widgets over three panels under a UI root and its camera (labels of 20
// characters in the UI font, sprites of one atlas, each with a collider): a full geometry
// rebuild, a steady frame with nothing changed, and a hit test at each widget (the UI camera's
// ray against every collider, picked by depth), each reported per widget (ns_per_widget, one hit
// test per widget), and the heap allocations of a steady frame (allocs_per_frame, goal 0). The
// hit test's baseline is the least work that finds the same widgets: a scan of their screen
// rectangles for the deepest one under the point; the ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchUiRoot.h"
#include "bench/RatioReporter.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/FreeTypeFont.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WidgetPanel.h"
#include "platform/ui/WidgetRoot.h"
#include "platform/ui/WidgetTools.h"

namespace {

struct Window {
  static constexpr int kWidgets = 500;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};
  std::vector<engine::WidgetPanel*> panels;
  std::vector<engine::Widget*> widgets;
  std::vector<engine::Vector2> points;  // each widget's centre on screen
  struct Rect {
    float left, bottom, right, top;
    int depth;
  };
  std::vector<Rect> rects;  // each widget's rectangle on screen
  engine::Camera* camera = nullptr;

  Window() {
    engine::Log::SetStderr(false);
    auto path = std::filesystem::path(VARNOS_ASSETS_DIR) / "Resources/Font/wqy-microhei.ttc";
    auto bytes = engine::File::ReadAll(path);
    std::shared_ptr<const engine::Font> font =
        bytes ? engine::FreeTypeFont::FromBytes(*bytes, path.string()) : nullptr;
    engine::AtlasRecord record;
    record.textureWidth = record.textureHeight = 256;
    for (int i = 0; i < 8; ++i) {
      engine::AtlasSpriteData s;
      s.name = "s" + std::to_string(i);
      s.x = i * 32;
      s.width = s.height = 32;
      s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = i % 2 ? 8 : 0;
      record.sprites.push_back(s);
    }
    std::shared_ptr<const engine::WidgetAtlas> atlas =
        engine::WidgetAtlas::FromRecord(record, "bench");
    const char* texts[] = {"Sword of the morning", "[ffcc00]Gold[-] 1234567890",
                           "勇者的剑与盾牌和长袍外套帽子靴"};
    bench::BenchUiRoot ui;
    engine::GameObject* root = ui.root;
    camera = ui.camera;
    for (int p = 0; p < 3; ++p) {
      auto* go = engine::GameObject::Create("Panel" + std::to_string(p), root->transform());
      go->SetLayer(5);
      auto* panel = go->AddComponent<engine::WidgetPanel>();
      panel->SetDepth(p);
      if (p == 1) panel->SetClipping(engine::PanelClipping::SoftClip);
      panels.push_back(panel);
    }
    for (int i = 0; i < kWidgets; ++i) {
      engine::Transform* parent = panels[static_cast<std::size_t>(i % 3)]->transform();
      auto* go = engine::GameObject::Create("W" + std::to_string(i), parent);
      go->SetLayer(5);
      go->transform()->SetLocalPosition(
          {static_cast<float>((i * 37) % 400 - 200), static_cast<float>((i * 53) % 300 - 150), 0});
      if (i % 2) {
        auto* l = go->AddComponent<engine::TextLabel>();
        l->SetFont(font);
        l->SetText(texts[i % 3]);
        l->SetDimensions(160, 24);
        l->SetDepth(i % 7);
        widgets.push_back(l);
      } else {
        auto* s = go->AddComponent<engine::AtlasSprite>();
        s->SetAtlas(atlas);
        s->SetSpriteName("s" + std::to_string(i % 8));
        s->SetType(i % 4 == 1 ? engine::ImageType::Sliced : engine::ImageType::Simple);
        s->SetDimensions(64, 48);
        s->SetDepth(i % 5);
        widgets.push_back(s);
      }
    }
    for (engine::Widget* w : widgets) engine::WidgetTools::AddWidgetCollider(w->gameObject());
    Frame();
    Frame();
    for (engine::Widget* w : widgets) {
      engine::Vector3 p = camera->WorldToScreenPoint(w->transform()->position());
      points.push_back({p.x, p.y});
      const auto corners = w->worldCorners();
      const engine::Vector3 a = camera->WorldToScreenPoint(corners[0]);
      const engine::Vector3 b = camera->WorldToScreenPoint(corners[2]);
      rects.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                       std::max(a.y, b.y), w->panel()->depth() * 1000 + w->depth()});
    }
  }

  void Frame() {
    clock->Advance(1.0 / 60);
    runtime.Frame();
  }
};

Window& TheWindow() {
  static Window w;
  return w;
}

template <class Work>
void PerWidget(benchmark::State& state, Work work) {
  Window& w = TheWindow();
  for (auto _ : state) work(w);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * Window::kWidgets);
  state.counters["ns_per_widget"] =
      benchmark::Counter(static_cast<double>(state.iterations() * Window::kWidgets),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FullRebuild(benchmark::State& state) {
  PerWidget(state, [](Window& w) {
    for (engine::Widget* x : w.widgets) x->MarkAsChanged();
    engine::WidgetPanel::UpdateAll();
  });
}

// The UI's own work of a frame with nothing changed: every panel checks its widgets.
void SteadyPanels(benchmark::State& state) {
  PerWidget(state, [](Window&) { engine::WidgetPanel::UpdateAll(); });
  std::uint64_t before = bench::Allocations();
  constexpr int kFrames = 100;
  for (int i = 0; i < kFrames; ++i) engine::WidgetPanel::UpdateAll();
  state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / kFrames;
}

// A whole runtime frame with nothing changed (updates, physics, the render hand-off).
void SteadyFrame(benchmark::State& state) {
  PerWidget(state, [](Window& w) { w.Frame(); });
  Window& w = TheWindow();
  std::uint64_t before = bench::Allocations();
  constexpr int kFrames = 100;
  for (int i = 0; i < kFrames; ++i) w.Frame();
  state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / kFrames;
}

void HitTest(benchmark::State& state) {
  int hits = 0;
  PerWidget(state, [&hits](Window& w) {
    for (const engine::Vector2& p : w.points) hits += engine::PointerInput::Raycast(p) != nullptr;
  });
  state.counters["hit_share"] =
      static_cast<double>(hits) / static_cast<double>(state.iterations() * Window::kWidgets);
}

// The baseline of the hit test: the deepest screen rectangle under each point, by a plain scan.
void RectScan(benchmark::State& state) {
  int hits = 0;
  PerWidget(state, [&hits](Window& w) {
    for (const engine::Vector2& p : w.points) {
      const Window::Rect* best = nullptr;
      for (const Window::Rect& r : w.rects) {
        if (p.x >= r.left && p.x <= r.right && p.y >= r.bottom && p.y <= r.top &&
            (!best || r.depth > best->depth))
          best = &r;
      }
      hits += best != nullptr;
    }
  });
  benchmark::DoNotOptimize(hits);
}

BENCHMARK(RectScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(HitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(SteadyPanels)->Unit(benchmark::kMicrosecond);
BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Ratio>{{"HitTest", "RectScan"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
