// varnoskelmar: the client's executable. Sets up the platform from the command line and runs the
// frame loop until the game quits or the process is asked to stop.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "core/MainGame.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

constexpr int kDefaultFps = 60;

struct Options {
  std::string dataDir;
  std::string assetsDir;
  std::string webServer;    // base address of the account web server
  std::string assetServer;  // asset server address, without scheme
  long frames = -1;         // -1: until quit
  int fps = 0;              // 0: the target frame rate the game sets
};

void Usage(std::FILE* out) {
  std::fputs(
      "usage: varnoskelmar [--data-dir DIR] [--assets DIR] [--frames N] [--fps N]\n"
      "                    [--web-server URL] [--asset-server URL]\n"
      "  --data-dir DIR      folder for saved data (default $XDG_DATA_HOME/varnoskelmar)\n"
      "  --assets DIR        packaged assets folder (default: assets beside the executable)\n"
      "  --frames N          run N frames as fast as possible, then quit\n"
      "  --fps N             pace frames at N per second instead of the game's target rate\n"
      "  --web-server URL    account web server base address (http://host:port/)\n"
      "  --asset-server URL  asset server address until the version check reports one\n",
      out);
}

// "http://host[:port]/..." with a trailing "/" added; empty when the text is no such address.
std::string HttpAddress(std::string_view text) {
  if (!text.starts_with("http://") && !text.starts_with("https://")) return {};
  if (text.find_first_of(" \t\r\n") != std::string_view::npos) return {};
  std::string address(text);
  if (address.find('/', address.find("//") + 2) == std::string::npos) address += '/';
  if (!address.ends_with('/')) address += '/';
  return address;
}

bool ParseNumber(std::string_view text, long min, long& out) {
  char* end = nullptr;
  std::string s(text);
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < min) return false;
  out = v;
  return true;
}

// Returns 0 when parsed, else the exit code.
int Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      Usage(stdout);
      return -1;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "varnoskelmar: %s needs a value\n", argv[i]);
      Usage(stderr);
      return 2;
    }
    std::string_view value = argv[++i];
    long n = 0;
    if (arg == "--data-dir") {
      o.dataDir = value;
    } else if (arg == "--assets") {
      o.assetsDir = value;
    } else if (arg == "--web-server" && !HttpAddress(value).empty()) {
      o.webServer = HttpAddress(value);
    } else if (arg == "--asset-server" && HttpAddress(value).starts_with("http://")) {
      // The asset loader keeps the address without its scheme.
      o.assetServer = HttpAddress(value).substr(7);
    } else if (arg == "--frames" && ParseNumber(value, 0, n)) {
      o.frames = n;
    } else if (arg == "--fps" && ParseNumber(value, 1, n) && n <= 1000) {
      o.fps = static_cast<int>(n);
    } else {
      std::fprintf(stderr, "varnoskelmar: bad option %s %s\n", argv[i - 1], argv[i]);
      Usage(stderr);
      return 2;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (int rc = Parse(argc, argv, options)) return rc < 0 ? 0 : rc;

  if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
  if (!options.assetsDir.empty()) engine::Application::SetPackagedAssetsPath(options.assetsDir);
  if (!options.webServer.empty()) varnos::MainGame::SetWwwIp(options.webServer);
  if (!options.assetServer.empty()) varnos::MainGame::SetAssetServerPath(options.assetServer);

  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  engine::Runtime runtime;
  engine::Log::Info("varnoskelmar: data in " + engine::Application::persistentDataPath() +
                    ", assets in " + engine::Application::packagedAssetsPath() +
                    (options.webServer.empty() ? "" : ", web server " + options.webServer) +
                    (options.assetServer.empty() ? "" : ", asset server " + options.assetServer));

  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  long frames = 0;
  while (!gStop && !engine::Application::quitRequested()) {
    runtime.Frame();
    ++frames;
    if (options.frames >= 0) {
      if (frames >= options.frames) break;
      continue;
    }
    int fps =
        options.fps > 0
            ? options.fps
            : (engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : kDefaultFps);
    next += std::chrono::nanoseconds(1'000'000'000 / fps);
    auto now = Clock::now();
    if (next > now) {
      std::this_thread::sleep_until(next);
    } else {
      next = now;  // behind: do not try to catch up
    }
  }

  if (!engine::Application::quitRequested()) runtime.Quit();
  runtime.Shutdown();
  engine::Log::Info("varnoskelmar: stopped after " + std::to_string(frames) + " frames");
  return 0;
}
