// The stand-in account web server's login, as the client posts it: alone, and while a thousand
// connections are held on its port, idle or half-sent, each opened again as soon as the server
// lets it go. The goal: a login within a second under that load, about what it takes alone.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/RatioReporter.h"
#include "platform/base/Log.h"
#include "tests/support/io/HeldConnections.h"
#include "tools/localserver/LocalServer.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kForm =
    "account=bench-1&account=bench-1&password=secret-1&version=107&paltform=1";

// The servers over a scratch database folder of their own.
class Servers {
 public:
  Servers() : folder_(Scratch()), server_(Options(folder_)) {
    std::string error;
    if (!server_.Start(&error)) throw std::runtime_error(error);
    id_ = Post("0");
  }
  ~Servers() {
    server_.Stop();
    std::filesystem::remove_all(folder_);
  }
  int port() const { return server_.webPort(); }
  // A login's reply: the account id, as the registration gave it.
  bool LogIn() { return Post("1") == id_; }

 private:
  static std::filesystem::path Scratch() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("varnos-bench-localserver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }
  static varnos::localserver::ServerOptions Options(const std::filesystem::path& folder) {
    varnos::localserver::ServerOptions o;
    o.dataDir = (folder / "server").string();
    o.assetsDir = VARNOS_ASSETS_DIR;
    return o;
  }
  std::string Post(const char* islogin) {
    httplib::Client client("127.0.0.1", port());
    client.set_read_timeout(60s);
    auto reply = client.Post("/varnos_register.php", std::string(kForm) + "&islogin=" + islogin,
                             "application/x-www-form-urlencoded");
    return reply && reply->status == 200 ? reply->body : "<failed>";
  }

  std::filesystem::path folder_;
  varnos::localserver::LocalServer server_;
  std::string id_;
};

void Logins(benchmark::State& state, Servers& servers) {
  for (auto _ : state) {
    if (!servers.LogIn()) {
      state.SkipWithError("a login failed");
      return;
    }
  }
}

void BM_Login(benchmark::State& state) {
  Servers servers;
  Logins(state, servers);
}

void BM_LoginUnderHeldConnections(benchmark::State& state) {
  if (!engine::testing::AllowDescriptors(8192)) {
    state.SkipWithError("fewer than 8192 descriptors allowed");
    return;
  }
  Servers servers;
  engine::testing::HeldConnections held(
      servers.port(), 1000,
      {"", "POST /varnos_register.php HT",
       "POST /varnos_register.php HTTP/1.1\r\nHost: a\r\nContent-Length: 500\r\n"
       "Content-Type: application/x-www-form-urlencoded\r\n\r\naccount=x"});
  // Every held connection let go and opened again once: the load is on.
  const auto until = std::chrono::steady_clock::now() + 30s;
  while (held.reopened() < 1000 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(10ms);
  Logins(state, servers);
}

BENCHMARK(BM_Login)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LoginUnderHeldConnections)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  // One line per request and per second of closed connections: not what is measured.
  engine::Log::SetStderr(false);
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter({bench::RatioReporter::Ratio{
      "BM_LoginUnderHeldConnections/iterations:20/real_time", "BM_Login/iterations:20/real_time"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
