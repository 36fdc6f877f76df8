#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnos {

// The executable's command line. Parsing never exits or prints: the caller reports the error
// and chooses the exit code.
class CommandLine {
 public:
  static constexpr int kMaxFps = 1000;
  static constexpr int kMaxWindowSide = 16384;

  // --renderer: who draws the window.
  enum class Renderer : std::uint8_t { Auto, Software, Hardware };

  struct Options {
    std::string dataDir;       // empty: the default folder
    std::string assetsDir;     // empty: the default folder
    std::string webServer;     // account web server base address, ending in "/"
    std::string assetServer;   // asset server address without its scheme, ending in "/"
    std::int64_t frames = -1;  // -1: until quit or stopped; 0 runs none
    int fps = 0;               // 0: the target frame rate the game sets
    std::string inputFile;     // --input: input events to replay; empty: none
    bool logState = false;     // --log-state: the state log on stdout
    bool help = false;         // --help: print Usage() and run nothing
    bool headless = false;     // --headless: the recording back ends even with a display
    int windowWidth = 0;       // --window WxH; 0: the default size
    int windowHeight = 0;
    Renderer renderer = Renderer::Auto;
    // --share-clients: the sharing platforms whose client app the sharing stand-in reports as
    // installed, by the sharing SDK's platform names; none by default.
    std::vector<std::string> shareClients;
  };
  struct Result {
    Options options;
    std::string error;  // empty when parsed
    bool ok() const { return error.empty(); }
  };

  // The arguments after the program name.
  static Result Parse(std::span<const std::string_view> args);
  static Result Parse(int argc, char** argv);

  static std::string Usage();
};

}  // namespace varnos
