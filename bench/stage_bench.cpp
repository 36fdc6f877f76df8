// The real map stage over the sample maps (packed content and language pack, the client's root
// services on a connection that is always up and sends nothing): the town "Scene1" and the
// dungeon "Dungeon1" with its mobs, walls and trigger colliders.
//
// Steady frames (nothing happens: the hero stands, no window opens) on the recording back end,
// with the state log of --log-state polled after each frame as the client does: the time of
// one frame and allocs_per_frame, the heap allocations of one (the target is 0).
//
// Walking frames: the hero walks back and forth on the play screen's pad (in the dungeon the
// mobs answer every step with their round), drawn by the SDL back end with SDL's software
// renderer (run under xvfb-run; 1280 x 720), beside the same frames on the recording back end.
// drawn_ms and p99_ms are the median and the 99th percentile of the frames that were drawn and
// shown, in milliseconds of wall time.
//
// Entries: the login screen gets the server's answer to enter the map; load_frame_* and
// build_frame_* are the heap calls and milliseconds of the stage's heaviest frame before the map
// is built and of the frame that builds the map (medians of the runs; first_load_frame_* and
// first_build_frame_allocs are the process's first entry, which reads the stage's templates and
// sprite collections for the first time).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "core/MainGame.h"
#include "core/Stage.h"
#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/GameDataManager.h"
#include "data/HandbookManager.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "data/team/MsgPartner.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemsFeature.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "stages/InputScript.h"
#include "stages/LoginStage.h"
#include "stages/RootServices.h"
#include "stages/StateRecorder.h"
#include "stages/TownStage.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSteadyFrames = 600;
constexpr int kWalkFrames = 1200;

engine::SdlWindow* window = nullptr;

// The client's services with a game connection that is always up and sends nothing.
class BenchServices final : public varnos::RootServices {
 public:
  void NetworkUpdate() override {}
  bool Connected() const override { return true; }
  void SendHeart() override {}
  void SendHungUpSet() override {}
  void SendHungUpGet() override {}
  void SendComment(std::int32_t) override {}
  void Disconnect() override {}
};

// The root object's loop as the game has it: timers and tweens before every other object.
class StageBenchDriver : public engine::Component {
  ENGINE_COMPONENT(StageBenchDriver, engine::Component)
 protected:
  void Update() override {
    varnos::MainGame::SetUpdateFrame((engine::Time::frameCount() & 3) == 3);
    varnos::Curve::Tick();
    varnos::TimerManager::Tick();
  }
};

struct Map {
  const char* scene;
  int id;
  int x, y;
  bool start;
  // One walk there and back, on the pad: the first tap of a new direction only turns the hero.
  const char* walk;
};
const Map kTown{"Scene1", 1, 3, 9, true, "btn0 btn0 btn0 btn0 btn2 btn2 btn2 btn2 btn2"};
const Map kDungeon{"Dungeon1", 2, 1, 11, false, "btn0 btn0 btn0 btn2 btn2 btn2"};

// A runtime on a manual clock in the map's stage, entered as the server's answer does.
class MapRun {
 public:
  MapRun(const Map& map, bool draw) : map_(map) {
    engine::Log::SetStderr(false);
    data_ = (std::filesystem::temp_directory_path() / "varnos-stage-XXXXXX").string();
    if (!::mkdtemp(data_.data())) return;
    engine::Application::SetPersistentDataPath(data_);
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    engine::RenderSystem::Get().SetScreenSize(kWidth, kHeight);
    if (draw) {
      auto backend = std::make_unique<engine::SdlRenderBackend>(*window);
      sdl = backend.get();
      engine::RenderSystem::Get().SetBackend(std::move(backend));
    }
    engine::GameObject* root = engine::GameObject::Create("root");
    root->DontDestroyOnLoad();
    root->AddComponent<StageBenchDriver>();
    runtime_.SetRootObject(root);
    auto* assets = root->AddComponent<varnos::AssetLoader>();
    assets->useLocalAsset = true;
    assets->Init();
    auto* loader = root->AddComponent<varnos::LoaderManager>();
    loader->LoadLoaclLanguage();
    loader->StartRoutine(loader->DownLoadLanguageResult());
    loader->StartLoadAsset();
    if (!Until([&] {
          return loader->configResult != varnos::LoaderManager::EResult::Unknown &&
                 loader->languageComplete;
        }))
      return;
    varnos::Utils::getTileMap = [] { return varnos::MainGame::GetPlayerStageTileMap(); };
    varnos::GameUtils::Init();
    varnos::RootServices::Install();
    services_ = std::make_unique<BenchServices>();
    varnos::IRootServices::SetCurrent(services_.get());
    varnos::GameNotice::Init();
    varnos::GameDataManager* registry = varnos::GameDataManager::NewManager();
    varnos::ItemsFeature::Install();
    varnos::SceneDataManager::Register();
    varnos::HandbookManager::Register();
    registry->InitGameData();
    varnos::TeamManager* team = varnos::TeamManager::Instance();
    varnos::MsgPartner lead;
    lead.id = 1001;
    lead.configID = 1;
    lead.formation = 1;
    team->AddPartner(lead);
    team->SetPartnerID(1);
    team->UpdateFormation();
    team->set_name("Ayla");
    varnos::MsgManager::Instance().InitMsg();
    recorder_ = std::make_unique<varnos::StateRecorder>([](const std::string&) {});
    varnos::Stage::CreateStage<varnos::LoginStage>();
    for (int i = 0; i < 3; ++i) Frame();
    varnos::Message::MsgMgr::Instance().ProcessMsg(
        "sEnterMap " + std::to_string(map.id) + " " + std::to_string(map.x) + " " +
        std::to_string(map.y) + " " + (map.start ? "1" : "0") + " 0 0 0 -1 0 0 5");
    // Each frame of the entry until the one that builds the map.
    const auto built = [&] {
      varnos::TileMapManager* m = varnos::TileMapManager::current();
      return m && m->tileMapName() == map.scene;
    };
    bool mapped = false;
    for (int i = 0; i < 2000 && !mapped; ++i) {
      const long long before = bench::Allocations();
      const auto start = std::chrono::steady_clock::now();
      Frame();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      const FrameCost cost{bench::Allocations() - before, took.count()};
      // The answer made the stage before this loop; its heaviest frame before the map is built
      // is the one that reads what the stage shows.
      if (built()) {
        mapped = true;
        mapBuildFrame = cost;
      } else if (varnos::Stage::GetStage<varnos::TownStage>() &&
                 cost.allocations > stageLoadFrame.allocations) {
        stageLoadFrame = cost;
      }
    }
    if (!mapped || !varnos::Stage::GetStage<varnos::TownStage>()) return;
    // The loading window closes, the play screen opens and the map's fade settles.
    for (int i = 0; i < 120; ++i) Frame();
    ready = true;
  }
  ~MapRun() {
    recorder_.reset();
    if (auto* ui = varnos::UIManager::TryGetInstance()) ui->DestoryWnds();
    runtime_.Shutdown();
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    if (!data_.empty()) std::filesystem::remove_all(data_, ec);
  }

  void Frame() {
    clock_->Advance(1.0 / 60);
    runtime_.Frame();
    ++frames_;
    if (recorder_) recorder_->Poll();
    if (script_) {
      script_->Step(frames_);
      if (script_->done()) script_.reset();
    }
  }
  // The next walk there and back starts once the last one ended.
  void Walk() {
    if (script_) return;
    std::string text;
    for (const char* p = map_.walk; *p;) {
      const char* end = p;
      while (*end && *end != ' ') ++end;
      text += "ready:MainWindow tap MainWindow/op/" + std::string(p, end) + "\n";
      p = *end ? end + 1 : end;
    }
    std::string error;
    script_ = varnos::InputScript::Parse(text, error);
  }

  bool ready = false;
  engine::SdlRenderBackend* sdl = nullptr;
  // The heap calls and the time of one frame of the entry.
  struct FrameCost {
    long long allocations = 0;
    double ms = 0;
  };
  FrameCost stageLoadFrame, mapBuildFrame;

 private:
  template <class Done>
  bool Until(Done done) {
    for (int i = 0; i < 2000 && !done(); ++i) Frame();
    return done();
  }

  Map map_;
  std::string data_;
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime_{clock_};
  std::unique_ptr<BenchServices> services_;
  std::unique_ptr<varnos::StateRecorder> recorder_;
  std::optional<varnos::InputScript> script_;
  std::int64_t frames_ = 0;
};

void Steady(benchmark::State& state, const Map& map) {
  MapRun stage(map, false);
  if (!stage.ready) {
    state.SkipWithError("the map stage did not start");
    return;
  }
  long long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long long before = bench::Allocations();
    stage.Frame();
    allocations += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

void Walking(benchmark::State& state, const Map& map, bool draw) {
  if (draw && !window) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  MapRun stage(map, draw);
  if (!stage.ready) {
    state.SkipWithError("the map stage did not start");
    return;
  }
  std::vector<double> drawn;
  for (auto _ : state) {
    stage.Walk();
    const int shown = stage.sdl ? stage.sdl->framesShown() : 0;
    auto start = std::chrono::steady_clock::now();
    stage.Frame();
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!stage.sdl || stage.sdl->framesShown() != shown) drawn.push_back(took.count());
  }
  state.counters["drawn"] = static_cast<double>(drawn.size());
  state.counters["drawn_ms"] = Percentile(drawn, 0.5);
  state.counters["p99_ms"] = Percentile(drawn, 0.99);
}

// Entering the map from the login screen, as the server's answer starts it: the heap calls and
// milliseconds of the map stage's heaviest frame before the map is built (it reads what the
// stage shows) and of the frame that builds the map.
void Entry(benchmark::State& state, const Map& map) {
  std::vector<double> stageAllocs, stageMs, buildAllocs, buildMs;
  for (auto _ : state) {
    MapRun stage(map, false);
    if (!stage.ready) {
      state.SkipWithError("the map stage did not start");
      return;
    }
    stageAllocs.push_back(static_cast<double>(stage.stageLoadFrame.allocations));
    stageMs.push_back(stage.stageLoadFrame.ms);
    buildAllocs.push_back(static_cast<double>(stage.mapBuildFrame.allocations));
    buildMs.push_back(stage.mapBuildFrame.ms);
  }
  // The first entry of the process reads the stage's templates and tables for the first time,
  // as the client's first entry does; later ones find them kept.
  if (!stageAllocs.empty()) {
    state.counters["first_load_frame_allocs"] = stageAllocs.front();
    state.counters["first_load_frame_ms"] = stageMs.front();
    state.counters["first_build_frame_allocs"] = buildAllocs.front();
  }
  state.counters["load_frame_allocs"] = Percentile(stageAllocs, 0.5);
  state.counters["load_frame_ms"] = Percentile(stageMs, 0.5);
  state.counters["build_frame_allocs"] = Percentile(buildAllocs, 0.5);
  state.counters["build_frame_ms"] = Percentile(buildMs, 0.5);
}

void BM_TownSteadyFrame(benchmark::State& s) { Steady(s, kTown); }
void BM_TownEntry(benchmark::State& s) { Entry(s, kTown); }
void BM_DungeonEntry(benchmark::State& s) { Entry(s, kDungeon); }
void BM_DungeonSteadyFrame(benchmark::State& s) { Steady(s, kDungeon); }
void BM_TownWalkRecording(benchmark::State& s) { Walking(s, kTown, false); }
void BM_TownWalkSdl(benchmark::State& s) { Walking(s, kTown, true); }
void BM_DungeonWalkRecording(benchmark::State& s) { Walking(s, kDungeon, false); }
void BM_DungeonWalkSdl(benchmark::State& s) { Walking(s, kDungeon, true); }
BENCHMARK(BM_TownEntry)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DungeonEntry)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownSteadyFrame)->Iterations(kSteadyFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DungeonSteadyFrame)->Iterations(kSteadyFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownWalkRecording)
    ->Iterations(kWalkFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TownWalkSdl)->Iterations(kWalkFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DungeonWalkRecording)
    ->Iterations(kWalkFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DungeonWalkSdl)->Iterations(kWalkFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  engine::SdlWindow::Settings settings;
  settings.title = "bench";
  settings.width = kWidth;
  settings.height = kHeight;
  settings.renderer = engine::SdlWindow::Renderer::Software;
  auto opened = engine::SdlWindow::Open(settings);
  window = opened.get();
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter({{"BM_TownWalkSdl/iterations:1200/real_time",
                                  "BM_TownWalkRecording/iterations:1200/real_time"},
                                 {"BM_DungeonWalkSdl/iterations:1200/real_time",
                                  "BM_DungeonWalkRecording/iterations:1200/real_time"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  opened.reset();
  return 0;
}
