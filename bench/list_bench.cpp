// A virtualised list of 10,000 rows shown through a pool of 100 cells (one column, pitch 60,
// in a panel 5,940 high) under a UI root and its camera, scrolled by injected flings: each run
// is 600 frames in which a drag of 400 pixels over 8 frames starts every 100th frame and the
// content coasts with its momentum in between. Reported per frame (ns_per_frame) and as a
// ratio of a bare loop over the pool's 100 cells run as many times in the same program, with
// the cell rebinds per frame and the heap allocations of a frame (allocs_per_frame, goal 0).
//
// Beside it, a chat list of 10,000 lines of one to three text rows (40, 60 or 80 units high)
// in a view 600 units high, flung the same way: every move recycles the lines that leave and
// composes, measures and places the ones that come in. Reported per frame and as a ratio of a
// bare loop over the composed lines, with the lines composed per frame and the heap
// allocations of a frame (goal 0).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchUiRoot.h"
#include "bench/RatioReporter.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/WidgetPanel.h"
#include "platform/ui/WidgetRoot.h"
#include "platform/ui/WidgetTools.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/list/BetterScrollView.h"
#include "ui/list/ChatScrollObj.h"
#include "ui/list/UIChatScrollView.h"
#include "ui/list/UIDragBetterScrollView.h"

namespace {

constexpr int kItems = 10000;
constexpr int kFrames = 600;
constexpr int kFlingEvery = 100;
constexpr int kDragFrames = 8;

// A cell that does what a window's cell does at least: reads its item.
class BenchCell : public varnos::BetterScrollObject {
  ENGINE_COMPONENT(BenchCell, varnos::BetterScrollObject)
 public:
  std::int64_t shown = 0;

 protected:
  void OnChange() override {
    if (const int* v = DataAs<int>()) shown += *v;
  }
};

struct ListScene {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};
  std::vector<int> values = std::vector<int>(kItems);
  varnos::BetterScrollView* view = nullptr;
  engine::Camera* camera = nullptr;

  ListScene() {
    engine::Log::SetStderr(false);
    engine::PointerInput::Reset();
    bench::BenchUiRoot ui;
    engine::GameObject* root = ui.root;
    camera = ui.camera;

    engine::AtlasRecord record;
    record.textureWidth = record.textureHeight = 64;
    engine::AtlasSpriteData s;
    s.name = "cell";
    s.width = s.height = 32;
    record.sprites.push_back(s);
    std::shared_ptr<const engine::WidgetAtlas> atlas =
        engine::WidgetAtlas::FromRecord(record, "bench");

    auto* listGo = engine::GameObject::Create("List", root->transform());
    listGo->SetLayer(5);
    auto* panel = listGo->AddComponent<engine::WidgetPanel>();
    panel->SetClipping(engine::PanelClipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 400, 99 * 60});
    auto* cellGo = engine::GameObject::Create("Cell", listGo->transform());
    cellGo->SetLayer(5);
    auto* sprite = cellGo->AddComponent<engine::AtlasSprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("cell");
    sprite->SetDimensions(400, 60);
    sprite->autoResizeBoxCollider = true;
    engine::WidgetTools::AddWidgetCollider(cellGo);
    cellGo->AddComponent<varnos::UIDragBetterScrollView>();
    auto* cell = cellGo->AddComponent<BenchCell>();
    view = listGo->AddComponent<varnos::BetterScrollView>();
    view->movement = varnos::BetterScrollView::Movement::Vertical;
    view->TargetCell = engine::Ref<varnos::BetterScrollObject>(cell);
    view->CellWidth = 400;
    view->CellHeight = 60;
    view->MaxPerNum = 1;
    view->ReSetCells();
    while (view->isBuilding()) Frame();
    std::vector<int*> items;
    for (int& v : values) items.push_back(&v);
    view->AddItemList(items);
    Frame();
  }
  ~ListScene() { engine::PointerInput::Reset(); }

  void Frame() {
    clock->Advance(1.0 / 60);
    runtime.Frame();
  }

  // 600 frames of flings and coasting from the list's start; returns the rebinds made.
  std::uint64_t Run(long long* frameAllocations) {
    view->ResetPosition();
    Frame();
    std::uint64_t rebinds = view->rebindCount();
    long long allocs = 0;
    engine::Vector2 at{640, 360};
    for (int f = 0; f < kFrames; ++f) {
      int phase = f % kFlingEvery;
      if (phase == 0) engine::PointerInput::Press(0, at);
      if (phase > 0 && phase <= kDragFrames)
        engine::PointerInput::Move(0, at + engine::Vector2(0, 50.0f * static_cast<float>(phase)));
      if (phase == kDragFrames) engine::PointerInput::Release(0, at + engine::Vector2(0, 400));
      long long before = bench::Allocations();
      Frame();
      allocs += bench::Allocations() - before;
    }
    if (frameAllocations) *frameAllocations += allocs;
    return view->rebindCount() - rebinds;
  }

  // The baseline: touch every pooled cell once, as any per-frame pass over the pool must.
  std::int64_t BareLoop() const {
    std::int64_t sum = 0;
    for (varnos::BetterScrollObject* c : view->cells())
      sum += c->CurIndex() + static_cast<std::int64_t>(c->transform()->localPosition().y);
    return sum;
  }
};

// One runtime at a time: each scene ends the other before it is made.
struct ChatScene;
std::unique_ptr<ListScene> gList;
std::unique_ptr<ChatScene> gChat;

ListScene& Scene();

// A chat line as a window's cell lays one out: its bubble and collider take the item's size.
class BenchChatCell : public varnos::ChatScrollObj {
  ENGINE_COMPONENT(BenchChatCell, varnos::ChatScrollObj)
 public:
  std::int64_t shown = 0;

 protected:
  void OnInit() override {
    engine::Transform* bubble = transform()->children().front();
    box_ = bubble->gameObject()->GetComponent<engine::Widget>();
    collider_ = bubble->gameObject()->GetComponent<engine::BoxCollider>();
  }
  void OnChange() override {
    const int* rows = DataAs<int>();
    int h = 20 + 20 * *rows;
    box_->SetDimensions(360, h);
    collider_->SetSize({360, static_cast<float>(h), 1});
    shown += *rows;
  }

 private:
  engine::Widget* box_ = nullptr;
  engine::BoxCollider* collider_ = nullptr;
};

struct ChatScene {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};
  std::filesystem::path assets =
      std::filesystem::temp_directory_path() / ("varnos-chat-bench-" + std::to_string(::getpid()));
  std::vector<int> rows = std::vector<int>(kItems);
  varnos::UIChatScrollView* view = nullptr;
  std::uint64_t composed = 0;

  ChatScene() {
    engine::Log::SetStderr(false);
    engine::PointerInput::Reset();
    engine::File::CreateDirectories(assets / "Resources" / "UIPrefab");
    engine::File::WriteAtomic(assets / "Resources" / "UIPrefab" / "BenchLine.template.json",
                              R"({"name": "Line", "layer": 5,
      "components": [{"type": "BenchChatCell"}],
      "children": [{"name": "Bubble", "layer": 5, "components": [
        {"type": "Widget", "fields": {"width": 360, "height": 40}},
        {"type": "BoxCollider", "fields": {"size": [360, 40, 1]}},
        {"type": "UIDragChatScrollView"}]}]})");
    engine::Application::SetPackagedAssetsPath(assets.string());
    bench::BenchUiRoot ui;
    auto* listGo = engine::GameObject::Create("Chat", ui.root->transform());
    listGo->SetLayer(5);
    auto* panel = listGo->AddComponent<engine::WidgetPanel>();
    panel->SetClipping(engine::PanelClipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 400, 600});
    view = listGo->AddComponent<varnos::UIChatScrollView>();
    view->movement = varnos::UIChatScrollView::Movement::Vertical;
    view->space = 6;
    view->createScrollobj = [this](varnos::ChatScrollObj*) { ++composed; };
    for (int i = 0; i < kItems; ++i) rows[static_cast<std::size_t>(i)] = 1 + i % 3;
    std::vector<const void*> items;
    for (int& r : rows) items.push_back(&r);
    auto path = [](const void*) { return std::string("UIPrefab/BenchLine"); };
    view->AddObjList(items, path);
    Frame();
  }
  ~ChatScene() {
    engine::PointerInput::Reset();
    std::error_code ec;
    std::filesystem::remove_all(assets, ec);
  }

  void Frame() {
    clock->Advance(1.0 / 60);
    runtime.Frame();
  }

  // The lines composed so far: each cell's changes, summed.
  std::int64_t Changes() const {
    std::int64_t sum = 0;
    for (const auto& e : view->entries())
      if (auto* c = dynamic_cast<const BenchChatCell*>(e.go.get())) sum += c->shown;
    return sum;
  }

  // 600 frames of flings and coasting from the list's start.
  void Run(long long* frameAllocations, std::uint64_t* moves) {
    view->ToTop();
    Frame();
    long long allocs = 0;
    engine::Vector2 at{640, 360};
    int first = view->curIndex();
    for (int f = 0; f < kFrames; ++f) {
      int phase = f % kFlingEvery;
      if (phase == 0) engine::PointerInput::Press(0, at);
      if (phase > 0 && phase <= kDragFrames)
        engine::PointerInput::Move(0, at + engine::Vector2(0, 50.0f * static_cast<float>(phase)));
      if (phase == kDragFrames) engine::PointerInput::Release(0, at + engine::Vector2(0, 400));
      long long before = bench::Allocations();
      Frame();
      allocs += bench::Allocations() - before;
    }
    if (frameAllocations) *frameAllocations += allocs;
    if (moves) *moves += static_cast<std::uint64_t>(view->curIndex() - first);
  }

  // The baseline: touch every composed line once, as any per-frame pass over them must.
  std::int64_t BareLoop() const {
    std::int64_t sum = 0;
    for (int i = view->curIndex(); i < view->curIndex() + view->showCount(); ++i) {
      const varnos::ChatObjData& e = view->entries()[static_cast<std::size_t>(i)];
      if (varnos::ChatScrollObj* c = e.go.get())
        sum += c->scrollIndex() + static_cast<std::int64_t>(c->transform()->localPosition().y);
    }
    return sum;
  }
};

ListScene& Scene() {
  if (!gList) {
    gChat.reset();
    gList = std::make_unique<ListScene>();
  }
  return *gList;
}

ChatScene& Chat() {
  if (!gChat) {
    gList.reset();
    gChat = std::make_unique<ChatScene>();
  }
  return *gChat;
}

void BM_ListScroll(benchmark::State& state) {
  ListScene& s = Scene();
  std::uint64_t rebinds = 0;
  long long allocs = 0;
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    rebinds += s.Run(&allocs);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double frames = static_cast<double>(state.iterations()) * kFrames;
  state.counters["ns_per_frame"] = seconds * 1e9 / frames;
  state.counters["rebinds_per_frame"] = static_cast<double>(rebinds) / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
  state.counters["pool"] = static_cast<double>(s.view->MaxCellCount());
}

void BM_PoolBareLoop(benchmark::State& state) {
  ListScene& s = Scene();
  for (auto _ : state)
    for (int f = 0; f < kFrames; ++f) benchmark::DoNotOptimize(s.BareLoop());
}

void BM_ChatListScroll(benchmark::State& state) {
  ChatScene& s = Chat();
  long long allocs = 0;
  std::uint64_t moved = 0;
  std::int64_t changes = s.Changes();
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    s.Run(&allocs, &moved);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double frames = static_cast<double>(state.iterations()) * kFrames;
  state.counters["ns_per_frame"] = seconds * 1e9 / frames;
  state.counters["lines_composed_per_frame"] = static_cast<double>(s.Changes() - changes) / frames;
  state.counters["lines_scrolled"] = static_cast<double>(moved) / state.iterations();
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
  state.counters["cells_made"] = static_cast<double>(s.composed);
}

void BM_ChatBareLoop(benchmark::State& state) {
  ChatScene& s = Chat();
  for (auto _ : state)
    for (int f = 0; f < kFrames; ++f) benchmark::DoNotOptimize(s.BareLoop());
}

// One unit for both: the report's ratio compares the adjusted times as they stand.
BENCHMARK(BM_ListScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolBareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatListScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatBareLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Ratio>{
      {"BM_ListScroll", "BM_PoolBareLoop"}, {"BM_ChatListScroll", "BM_ChatBareLoop"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  gList.reset();
  gChat.reset();
  return 0;
}
