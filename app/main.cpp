// varnoskelmar: the client's executable. Sets up the platform from the command line and runs the
// frame loop until the game quits or the process is asked to stop.
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Folders.h"
#include "app/StopSignal.h"
#include "core/MainGame.h"
#include "core/Stage.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Application.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/ErrnoText.h"
#include "platform/base/FrameWake.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "stages/InputScript.h"
#include "stages/RootServices.h"
#include "stages/StateRecorder.h"
#include "ui/window/UIManager.h"

namespace {

constexpr int kDefaultFps = 60;
// Usage() describes this exit code and the next one to the user.
constexpr int kCannotStart = 1;
constexpr int kBadCommandLine = 2;
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

// Returns the exit code, so that main can report and leave in one statement.
int Refuse(const std::string& what, const std::string& folder, const std::string& why) {
  std::fprintf(stderr, "varnoskelmar: %s '%s': %s\n", what.c_str(), folder.c_str(), why.c_str());
  return kCannotStart;
}

// What the first frame failed to make of the game, or "" when it started.
std::string NotStarted() {
  // Uses TryGetInstance and tests for null, because a failed start can leave no UI manager at all.
  varnos::UIManager* ui = varnos::UIManager::TryGetInstance();
  if (!ui || !ui->uiRoot()) return "the UI root cannot be made";
  if (!varnos::Stage::curstage()) return "the launch stage cannot be made";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  using varnos::CommandLine;
  CommandLine::Result parsed = CommandLine::Parse(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "varnoskelmar: %s\nTry 'varnoskelmar --help'.\n", parsed.error.c_str());
    return kBadCommandLine;
  }
  const CommandLine::Options& options = parsed.options;
  // Comes after the error test, so a mistake to the left of --help is reported instead.
  if (options.help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }

  // Loaded before the folders are looked at, so a bad --input ends the program before CheckData
  // can create anything.
  std::optional<varnos::InputScript> script;
  if (!options.inputFile.empty()) {
    std::string why;
    script = varnos::InputScript::Load(options.inputFile, why);
    if (!script) {
      std::fprintf(stderr, "varnoskelmar: --input %s\n", why.c_str());
      return kBadCommandLine;
    }
  }

  varnos::StopSignal stop;
  // Not fatal: the game still runs, and the user gets a warning.
  if (!stop.Install()) {
    engine::Log::Warning("varnoskelmar: cannot catch stop signals: " + engine::ErrnoText(errno));
  }

  // These overrides must come before the paths are read back below. An empty option leaves the
  // setting as it is.
  if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
  if (!options.assetsDir.empty()) engine::Application::SetPackagedAssetsPath(options.assetsDir);
  if (!options.webServer.empty()) varnos::MainGame::SetWwwIp(options.webServer);
  if (!options.assetServer.empty()) varnos::MainGame::SetAssetServerPath(options.assetServer);
  const std::string data = engine::Application::persistentDataPath();
  if (std::string why = varnos::Folders::CheckData(data); !why.empty()) {
    return Refuse("cannot keep data in", data, why);
  }
  const std::string assets = engine::Application::packagedAssetsPath();
  if (std::string why = varnos::Folders::CheckAssets(assets); !why.empty()) {
    return Refuse("cannot find the assets in", assets, why);
  }

  // The window outlives the runtime, whose back ends draw into it.
  std::unique_ptr<engine::SdlWindow> window;
  // Built on the window and declared after it, so it is destroyed first.
  std::unique_ptr<engine::SdlInput> input;
  engine::Runtime runtime;
  engine::Log::Info("varnoskelmar: data in " + data + ", assets in " + assets);
  // The root object of the first scene: it starts the services and the launch stage, and its
  // components update before all others.
  varnos::RootServices& services = varnos::RootServices::Install();
  for (const std::string& name : options.shareClients) {
    // Parse has already refused unknown names, so this test only unwraps the value.
    if (auto platform = engine::EnumParse<engine::ShareSDK::PlatformType>(name))
      services.shareClients.insert(*platform);
  }
  std::unique_ptr<varnos::StateRecorder> recorder;
  if (options.logState) {
    recorder = std::make_unique<varnos::StateRecorder>([](const std::string& line) {
      std::fprintf(stdout, "[state] %s\n", line.c_str());
      // Flushed per line, so a program reading stdout through a pipe sees each change as it
      // happens.
      std::fflush(stdout);
    });
  }
  // After each frame: what changed in it, then the input events whose turn has come.
  auto afterFrame = [&](std::int64_t frame) {
    if (recorder) recorder->Poll();
    // Frame numbers start at 1 here, since the count is raised before this call. When Step returns
    // true the wake-up is raised, and the paced wait, which watches FrameWake's descriptor, can
    // end early.
    if (script && script->Step(frame)) engine::FrameWake::Raise();
  };
  // With --frames 0 the game object is never made and the loop below ends before its first frame,
  // leaving just the start-up checks.
  if (options.frames != 0) {
    engine::GameObject* root = engine::GameObject::Create("MainGame");
    runtime.SetRootObject(root);
    root->AddComponent<varnos::MainGame>();
  }

  bool sized = options.windowWidth > 0;
  // Also done when headless, where no window supplies a size.
  if (sized) engine::RenderSystem::Get().SetScreenSize(options.windowWidth, options.windowHeight);
  if (!options.headless) {
    engine::SdlWindow::Settings settings;
    settings.width = sized ? options.windowWidth : kDefaultWidth;
    settings.height = sized ? options.windowHeight : kDefaultHeight;
    using Renderer = engine::SdlWindow::Renderer;
    // The command line and the window each have their own Renderer enum, so the value is mapped by
    // name, with Auto for whatever remains.
    settings.renderer = options.renderer == CommandLine::Renderer::Software   ? Renderer::Software
                        : options.renderer == CommandLine::Renderer::Hardware ? Renderer::Hardware
                                                                              : Renderer::Auto;
    // Failing to open a window is not an error: the run goes on without a display, input or sound
    // back end set here.
    window = engine::SdlWindow::Open(settings);
    if (window) {
      engine::RenderSystem::Get().SetBackend(std::make_unique<engine::SdlRenderBackend>(*window));
      input = std::make_unique<engine::SdlInput>(*window);
      input->SyncScreenSize();
      if (auto sound = engine::SdlAudioBackend::Open())
        engine::AudioSystem::Get().SetBackend(std::move(sound));
    } else {
      engine::Log::Info("varnoskelmar: no window, running headless");
    }
  }

  // --frames alone runs as fast as it can; else frames are paced.
  const bool paced = options.frames < 0 || options.fps > 0;
  using Clock = varnos::StopSignal::Clock;
  // The time at which the current frame was due; pacing adds to it rather than to the present
  // time, so small delays do not add up.
  auto next = Clock::now();
  std::int64_t frames = 0;
  int exitCode = 0;
  bool woken = false;
  // A stop that arrived during the set-up is seen here before any frame runs.
  while (!stop.requested() && !engine::Application::quitRequested()) {
    if (options.frames >= 0 && frames >= options.frames) break;
    if (input) {
      input->Pump();
      // Passed on before the frame, so that the frame already runs in the new state.
      if (auto paused = input->TakePauseChange()) runtime.SetApplicationPause(*paused);
    }
    runtime.Frame();
    ++frames;
    // The UI root and the launch stage can be checked only once a frame has run. A failure leaves
    // through break, so the shutdown below still takes place.
    if (frames == 1) {
      if (std::string why = NotStarted(); !why.empty()) {
        std::fprintf(stderr, "varnoskelmar: cannot start: %s (see the log)\n", why.c_str());
        exitCode = kCannotStart;
        break;
      }
    }
    afterFrame(frames);
    // The last frame skips the wait as well, so the program does not sleep before it ends.
    if (!paced || (options.frames >= 0 && frames >= options.frames)) continue;
    // --fps comes first, then the game's own target, then 60. It is worked out again for each
    // paced frame, so a new target takes effect at once.
    int fps =
        options.fps > 0
            ? options.fps
            : (engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : kDefaultFps);
    // A frame run early for a wake-up keeps the grid: the next one comes when it was due.
    if (!woken) next += std::chrono::nanoseconds(1'000'000'000 / fps);
    // At 50 frames per second a frame takes 20 ms. If one was due at 100 ms and finishes at 112,
    // the loop waits until 120. If it finishes at 135, the next one starts at once and the one
    // after that is due at 155.
    auto now = Clock::now();
    if (next > now) {
      // True means a stop. False means that the time came or the descriptor fired, which the line
      // after this block tells apart.
      if (stop.WaitUntil(next, engine::FrameWake::fd())) break;
    } else {
      next = now;  // behind: do not try to catch up
    }
    // Take stands on the left so that it is called on each paced pass, also when the due time has
    // already gone by.
    woken = engine::FrameWake::Take() && Clock::now() < next;
  }

  // Catches changes that afterFrame did not report, as when the first frame failed and the loop
  // was left early.
  if (recorder) recorder->Poll();
  recorder.reset();
  // A signal, the frame limit or a failed start gets here without the game having asked to quit,
  // so it is told now, before Shutdown.
  if (!engine::Application::quitRequested()) runtime.Quit();
  runtime.Shutdown();
  engine::Log::Info("varnoskelmar: stopped after " + std::to_string(frames) +
                    (frames == 1 ? " frame" : " frames"));
  // Still 0 after a stop signal; only a failed first frame changes it.
  return exitCode;
}
