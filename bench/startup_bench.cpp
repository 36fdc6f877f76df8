// Whole-process start-up of the real client against the stand-in servers, each figure the median
// of kRuns runs of a fresh client with its own data folder: the cold start of a new player (the
// road of tests/e2e/input/cold-start.txt) to the login window, to the login request and to the
// loaded user and to the first town's first frame (its loading window closed), paced at the game's
// frame rate and unpaced (--fps 1000), with the client's own CPU time and peak resident memory;
// beside them the floor of a process that starts, runs one frame and ends. The paced road
// is compared with the unpaced one: what the paced start adds is time spent waiting on frames.
// The main road (tests/e2e/input/main-road.txt), paced, goes on through the town's portal into
// the dungeon and to the first mob's drop in the bag; its peak resident memory is held against
// the project's goal of 100 MB. Under a display (xvfb-run) the main road also runs in a window,
// drawn by the renderer --renderer chooses (auto) and by each one forced, with the CPU time and
// peak memory of each: under Xvfb OpenGL is Mesa's software rasteriser.
//
// The stand-in web server hashes new passwords with a low iteration count here, so that its
// deliberately slow hash does not stand in the client's figures.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LocalServers.h"

namespace {

using namespace std::chrono_literals;
using varnos::e2e::ChildProcess;
using varnos::e2e::LocalServers;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 10;

std::filesystem::path root;
LocalServers* servers = nullptr;

// A data folder as on a machine the client never ran on.
std::string FreshData() {
  const std::filesystem::path data = root / "client";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  return data.string();
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One run per iteration: the time to the last milestone is the iteration's time, each milestone
// a counter in milliseconds, the client's user and system time the counter client_cpu_ms.
void Run(benchmark::State& s, const std::vector<std::string>& args,
         const std::vector<std::pair<std::string, std::string>>& milestones, bool headless = true) {
  for (auto _ : s) {
    std::vector<std::string> all = {"--data-dir", FreshData()};
    if (headless) all.insert(all.begin(), "--headless");
    all.insert(all.end(), args.begin(), args.end());
    const Clock::time_point start = Clock::now();
    ChildProcess client(VARNOS_EXECUTABLE, all);
    double last = 0;
    bool failed = false;
    for (const auto& [counter, line] : milestones) {
      if (!client.WaitForOut(line, 60s)) {
        s.SkipWithError(("never printed " + line + ": " + client.err()).c_str());
        failed = true;
        break;
      }
      last = Ms(Clock::now() - start);
      s.counters[counter] = last;
    }
    if (failed) break;
    if (milestones.empty()) {
      client.Stop(0, 60s);  // signal 0: waits for its own exit
      last = Ms(Clock::now() - start);
    } else {
      client.Stop(SIGTERM, 20s);
    }
    // The servers' log is read meanwhile, so that a full pipe never stalls them.
    if (servers) servers->process().WaitForErr("\x01", 1ms);
    s.SetIterationTime(last / 1000);
    s.counters["client_cpu_ms"] =
        std::chrono::duration<double, std::milli>(client.cpuTime()).count();
    s.counters["client_peak_rss_mb"] = static_cast<double>(client.peakResidentKb()) / 1024;
  }
}

void ColdStart(benchmark::State& s, std::vector<std::string> pace) {
  std::vector<std::string> args = {"--web-server",
                                   servers->webUrl(),
                                   "--asset-server",
                                   servers->assetUrl(),
                                   "--log-state",
                                   "--input",
                                   std::string(VARNOS_E2E_DIR) + "/input/cold-start.txt"};
  args.insert(args.end(), pace.begin(), pace.end());
  Run(s, args,
      {{"login_window_ms", "[state] open LoginWindow\n"},
       {"login_request_ms", "[state] send cLogin\n"},
       {"loaded_user_ms", "[state] recv sLoadUserEnd\n"},
       {"town_ms", "[state] close LoadingWindow\n"}});
}

constexpr double kMemoryGoalMb = 100;

// renderer: empty for no window, else the --renderer the window is drawn by.
void MainRoad(benchmark::State& s, const std::string& renderer) {
  std::vector<std::string> args = {"--web-server",
                                   servers->webUrl(),
                                   "--asset-server",
                                   servers->assetUrl(),
                                   "--log-state",
                                   "--input",
                                   std::string(VARNOS_E2E_DIR) + "/input/main-road.txt"};
  if (!renderer.empty()) args.insert(args.end(), {"--renderer", renderer});
  Run(s, args,
      {{"town_ms", "[state] close LoadingWindow\n"},
       {"dungeon_ms", "[state] map Dungeon1\n"},
       {"drop_ms", "[state] bag 3003 1\n"}},
      renderer.empty());
}
const char* const kRenderers[] = {"auto", "software", "hardware"};

// The medians, and the paced road against the unpaced one.
class StartupReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Aggregate || r.aggregate_name != "median")
        continue;
      auto& kept = medians_[r.run_name.function_name];
      kept["time_ms"] = r.GetAdjustedRealTime();
      for (const auto& [name, counter] : r.counters) kept[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (auto road = medians_.find("BM_MainRoad"); road != medians_.end()) {
      const double mb = road->second["client_peak_rss_mb"];
      std::printf(
          "main road to the dungeon's first drop, paced: town %.1f ms, dungeon %.1f ms, "
          "drop %.1f ms; peak resident %.1f MB, %.2f x the %.0f MB goal\n",
          road->second["town_ms"], road->second["dungeon_ms"], road->second["drop_ms"], mb,
          mb / kMemoryGoalMb, kMemoryGoalMb);
    }
    for (const char* renderer : kRenderers) {
      auto road = medians_.find(std::string("BM_MainRoad/window_") + renderer);
      if (road == medians_.end()) continue;
      std::printf(
          "main road in a window, --renderer %s: drop %.1f ms, client CPU %.1f ms, peak "
          "resident %.1f MB\n",
          renderer, road->second["drop_ms"], road->second["client_cpu_ms"],
          road->second["client_peak_rss_mb"]);
    }
    auto paced = medians_.find("BM_ColdStart/paced");
    auto unpaced = medians_.find("BM_ColdStart/unpaced");
    auto floor = medians_.find("BM_FirstFrame");
    if (paced == medians_.end() || unpaced == medians_.end()) return;
    std::printf("medians of %d runs, in ms      paced  unpaced  paced/unpaced\n", kRuns);
    for (const char* name : {"login_window_ms", "login_request_ms", "loaded_user_ms", "town_ms",
                             "client_cpu_ms", "client_peak_rss_mb"}) {
      const double a = paced->second[name], b = unpaced->second[name];
      std::printf("  %-26s %8.1f %8.1f %8.2f x\n", name, a, b, b > 0 ? a / b : 0.0);
    }
    if (floor != medians_.end() && floor->second["time_ms"] > 0) {
      std::printf("  loaded user, paced: %.2f x the first-frame floor (%.1f ms)\n",
                  paced->second["loaded_user_ms"] / floor->second["time_ms"],
                  floor->second["time_ms"]);
      std::printf("  town's first frame, paced: %.2f x, unpaced: %.2f x the first-frame floor\n",
                  paced->second["town_ms"] / floor->second["time_ms"],
                  unpaced->second["town_ms"] / floor->second["time_ms"]);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> medians_;
};

void Register() {
  auto common = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kRuns)
        ->ReportAggregatesOnly(true);
  };
  common(benchmark::RegisterBenchmark("BM_FirstFrame", [](benchmark::State& s) {
    Run(s, {"--frames", "1"}, {});
  }));
  common(benchmark::RegisterBenchmark("BM_ColdStart/paced",
                                      [](benchmark::State& s) { ColdStart(s, {}); }));
  common(benchmark::RegisterBenchmark("BM_ColdStart/unpaced", [](benchmark::State& s) {
    ColdStart(s, {"--fps", "1000"});
  }));
  common(benchmark::RegisterBenchmark("BM_MainRoad", [](benchmark::State& s) { MainRoad(s, ""); }));
  if (std::getenv("DISPLAY")) {
    for (const char* renderer : kRenderers) {
      common(
          benchmark::RegisterBenchmark((std::string("BM_MainRoad/window_") + renderer).c_str(),
                                       [renderer](benchmark::State& s) { MainRoad(s, renderer); }));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  char pattern[] = "/tmp/varnos-bench-XXXXXX";
  if (!::mkdtemp(pattern)) return 1;
  root = pattern;
  int status = 0;
  {
    LocalServers local(root / "servers", {"--password-iterations", "1000"});
    servers = &local;
    if (!local.ready()) {
      status = 1;
    } else {
      benchmark::Initialize(&argc, argv);
      Register();
      StartupReporter reporter;
      benchmark::RunSpecifiedBenchmarks(&reporter);
      benchmark::Shutdown();
    }
    local.process().Stop(SIGTERM, 10s);
    servers = nullptr;
  }
  std::filesystem::remove_all(root);
  return status;
}
