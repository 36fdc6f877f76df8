// varnoskelmar: the client's executable. Sets up the platform from the command line and runs the
// frame loop until the game quits or the process is asked to stop.
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "app/Folders.h"
#include "app/StopSignal.h"
#include "core/MainGame.h"
#include "platform/base/Application.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/ErrnoText.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"
#include "stages/RootServices.h"

namespace {

constexpr int kDefaultFps = 60;
constexpr int kUnusableFolder = 1;
constexpr int kBadCommandLine = 2;

int Refuse(const std::string& what, const std::string& folder, const std::string& why) {
  std::fprintf(stderr, "varnoskelmar: %s '%s': %s\n", what.c_str(), folder.c_str(), why.c_str());
  return kUnusableFolder;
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
  if (options.help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }

  varnos::StopSignal stop;
  if (!stop.Install()) {
    engine::Log::Warning("varnoskelmar: cannot catch stop signals: " + engine::ErrnoText(errno));
  }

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

  engine::Runtime runtime;
  engine::Log::Info("varnoskelmar: data in " + data + ", assets in " + assets);
  // The root object of the first scene: it starts the services and the launch stage, and its
  // components update before all others.
  varnos::RootServices& services = varnos::RootServices::Install();
  for (const std::string& name : options.shareClients) {
    if (auto platform = engine::EnumParse<engine::ShareSDK::PlatformType>(name))
      services.shareClients.insert(*platform);
  }
  if (options.frames != 0) {
    engine::GameObject* root = engine::GameObject::Create("MainGame");
    runtime.SetRootObject(root);
    root->AddComponent<varnos::MainGame>();
  }

  using Clock = varnos::StopSignal::Clock;
  auto next = Clock::now();
  std::int64_t frames = 0;
  while (!stop.requested() && !engine::Application::quitRequested()) {
    if (options.frames >= 0) {
      if (frames >= options.frames) break;
      runtime.Frame();
      ++frames;
      continue;
    }
    runtime.Frame();
    ++frames;
    int fps =
        options.fps > 0
            ? options.fps
            : (engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : kDefaultFps);
    next += std::chrono::nanoseconds(1'000'000'000 / fps);
    auto now = Clock::now();
    if (next > now) {
      if (stop.WaitUntil(next)) break;
    } else {
      next = now;  // behind: do not try to catch up
    }
  }

  if (!engine::Application::quitRequested()) runtime.Quit();
  runtime.Shutdown();
  engine::Log::Info("varnoskelmar: stopped after " + std::to_string(frames) +
                    (frames == 1 ? " frame" : " frames"));
  return 0;
}
