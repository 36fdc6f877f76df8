// Whole-process start-up times of the real client: the first frame alone (baseline), a cold
// start to the login window and a cold start to a loaded user against the stand-in servers.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LocalServers.h"

namespace {

using namespace std::chrono_literals;
using varnos::e2e::ChildProcess;
using varnos::e2e::LocalServers;

std::filesystem::path root;
LocalServers* servers = nullptr;

// A data folder as on a machine the client never ran on.
std::string FreshData() {
  const std::filesystem::path data = root / "client";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  return data.string();
}

void RunUntil(benchmark::State& s, std::vector<std::string> args, const std::string& line) {
  for (auto _ : s) {
    s.PauseTiming();
    std::vector<std::string> all = {"--headless", "--data-dir", FreshData()};
    all.insert(all.end(), args.begin(), args.end());
    s.ResumeTiming();
    ChildProcess client(VARNOS_EXECUTABLE, all);
    if (line.empty()) {
      client.Stop(0, 60s);  // signal 0: waits for its own exit
    } else if (!client.WaitForOut(line, 60s)) {
      s.SkipWithError(("never printed " + line + ": " + client.err()).c_str());
      break;
    } else {
      client.Stop(SIGTERM, 20s);
    }
  }
}

std::vector<std::string> Servers() {
  return {"--web-server", servers->webUrl(), "--asset-server", servers->assetUrl(), "--log-state"};
}

void BM_FirstFrame(benchmark::State& s) { RunUntil(s, {"--frames", "1"}, ""); }

void BM_ColdStartToLoginWindow(benchmark::State& s) {
  RunUntil(s, Servers(), "[state] open LoginWindow\n");
}

void BM_ColdStartToLoadedUser(benchmark::State& s) {
  std::vector<std::string> args = Servers();
  args.push_back("--input");
  args.push_back(std::string(VARNOS_E2E_DIR) + "/input/cold-start.txt");
  RunUntil(s, args, "[state] recv sLoadUserEnd\n");
}

BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdStartToLoginWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdStartToLoadedUser)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  char pattern[] = "/tmp/varnos-bench-XXXXXX";
  if (!::mkdtemp(pattern)) return 1;
  root = pattern;
  int status = 0;
  {
    LocalServers local(root / "servers");
    servers = &local;
    if (!local.ready()) {
      status = 1;
    } else {
      benchmark::Initialize(&argc, argv);
      bench::RatioReporter reporter(
          {{"BM_ColdStartToLoginWindow/real_time", "BM_FirstFrame/real_time"},
           {"BM_ColdStartToLoadedUser/real_time", "BM_FirstFrame/real_time"}});
      benchmark::RunSpecifiedBenchmarks(&reporter);
      benchmark::Shutdown();
    }
    local.process().Stop(SIGTERM, 10s);
    servers = nullptr;
  }
  std::filesystem::remove_all(root);
  return status;
}
