// The achievement browser's tab change over 500 achievements: two tabs, each showing one kind
// of 500 steps in mixed states (claimed, finished, running); a change is the tab's tap, its
// query, the answer's update (the three-key sort of the kind's records and the list refilled
// through its cells) and one frame. Reported per change and as a ratio of sorting the same 500
// records' keys with a bare comparator, with the heap allocations of a change (allocs_per_change).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "data/GameDataManager.h"
#include "data/HandbookManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/QuestRows.h"
#include "data/tables/TableReader.h"
#include "data/tables/TextRows.h"
#include "data/team/GameUtils.h"
#include "data/team/MsgAchievement.h"
#include "features/items/ItemsFeature.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/AchievementManager.h"
#include "features/quests/AchievementWindow.h"
#include "features/quests/QuestsFeature.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"

namespace {

constexpr std::int32_t kSteps = 500;
// Two kinds far apart, so that their 500 step ids (kind times 100 plus the step) do not meet.
constexpr std::int32_t kKinds[] = {10, 20};

std::int32_t Id(std::int32_t kind, std::int32_t step) { return kind * 100 + step; }

struct Browser {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};
  varnos::AchievementWindow* window = nullptr;
  std::vector<std::shared_ptr<varnos::AchievementInfo>> records;

  Browser() {
    engine::Log::SetStderr(false);
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    auto* loader = loop->AddComponent<varnos::LoaderManager>();
    runtime.SetRootObject(loop);
    loader->LoadLanguage<varnos::GameLanguageTable>(
        varnos::TableReader::Read<varnos::GameLanguageTable>(
            R"({"itemList": [{"id": 55, "data": "Progress"}, {"id": 77, "data": "Claim"}]})",
            "bench"),
        &varnos::GameLanguageData::id);
    auto kinds = std::make_shared<varnos::AchievementTypeTable>();
    auto rows = std::make_shared<varnos::AchievementTable>();
    for (std::int32_t i = 0; i < 2; ++i) {
      varnos::AchievementTypeData kind;
      kind.id = kKinds[i];
      kind.count = kSteps;
      kind.mainType = i + 1;
      kinds->itemList.push_back(kind);
      for (std::int32_t step = 1; step <= kSteps; ++step) {
        varnos::AchievementData row;
        row.id = Id(kind.id, step);
        row.type = kind.id;
        row.conditionType = 1;
        row.conditionValue = 10;
        rows->itemList.push_back(row);
      }
    }
    loader->LoadIntConfig<varnos::AchievementTypeTable>(kinds, &varnos::AchievementTypeData::id);
    loader->LoadIntConfig<varnos::AchievementTable>(rows, &varnos::AchievementData::id);
    varnos::GameUtils::Init();
    varnos::ItemsFeature::Install();
    varnos::HandbookManager::Register();
    varnos::QuestsFeature::Install();
    varnos::GameNotice::Init();
    varnos::GameDataManager::NewManager()->InitGameData();
    // About a third each claimed, finished and running, mixed at random along the ids.
    std::vector<varnos::MsgAchievement> list;
    std::mt19937 random(7);
    for (std::int32_t kind : kKinds)
      for (std::int32_t step = 1; step <= kSteps; ++step) {
        const auto state = random() % 3;
        list.push_back({Id(kind, step), state == 2 ? 3 : 10, state == 0});
      }
    varnos::AchievementManager* manager = varnos::AchievementManager::Instance();
    manager->UpDataAchievementInfo(list);
    for (const auto& m : list) records.push_back(manager->FindAchievementInfo(m.configID));
    auto* ui = varnos::UIManager::Instance();
    window = ui ? ui->OpenWindow<varnos::AchievementWindow>() : nullptr;
    for (int i = 0; i < 60; ++i) Step();
    // The opening's query answered: the first tab lists its kind.
    manager->actionAchievementUpdate();
    Step();
  }
  void Step() {
    clock->Advance(1.0 / 60);
    runtime.Frame();
  }
  // One tab change with its answer applied.
  void Change(varnos::AchievementMainType tab) {
    window->OnClickTab(tab);
    varnos::AchievementManager::Instance()->actionAchievementUpdate();
    Step();
  }
};

void BM_TabChange(benchmark::State& state) {
  Browser browser;
  if (!browser.window || browser.window->shownAchievements().size() != kSteps) {
    state.SkipWithError("the browser did not show the kind");
    return;
  }
  bool other = false;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    other = !other;
    browser.Change(other ? varnos::AchievementMainType::maoxian
                         : varnos::AchievementMainType::partner);
    benchmark::DoNotOptimize(browser.window->chosenAchievement());
  }
  state.counters["allocs_per_change"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

// The same three keys of one tab's 500 records, sorted from the order they came in.
void BM_BareSort(benchmark::State& state) {
  Browser browser;
  struct Key {
    bool claimed;
    bool finished;
    std::int32_t id;
  };
  std::vector<Key> keys;
  // The records come kind by kind: the first kind's are the first 500.
  for (std::int32_t i = 0; i < kSteps; ++i) {
    const auto& r = browser.records[static_cast<std::size_t>(i)];
    keys.push_back({r->hasAward, r->hasFinish(), r->configID()});
  }
  std::vector<Key> work;
  for (auto _ : state) {
    work = keys;
    std::sort(work.begin(), work.end(), [](const Key& a, const Key& b) {
      if (a.claimed != b.claimed) return !a.claimed;
      if (a.finished != b.finished) return a.finished;
      return a.id < b.id;
    });
    benchmark::DoNotOptimize(work.data());
  }
}

BENCHMARK(BM_TabChange)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareSort)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  // The windows may keep settings: in a folder of this run, never the user's.
  std::string data = (std::filesystem::temp_directory_path() / "varnos-bench-XXXXXX").string();
  if (!::mkdtemp(data.data())) return 1;
  engine::Application::SetPersistentDataPath(data);
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Ratio>{
      {"BM_TabChange/real_time", "BM_BareSort/real_time"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(data);
  return 0;
}
