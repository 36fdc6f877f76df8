#include "platform/base/Application.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/base/File.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
  std::mutex mutex;
  std::string dataOverride;
  std::string dataResolved;
  unsigned dataGeneration = 0;
  std::string assetsOverride;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string language = "English";
};

State& Get() {
  static State state;
  return state;
}

std::atomic<bool> gQuit{false};
std::atomic<bool> gPaused{false};

std::string Absolute(const std::string& folder) {
  std::error_code ec;
  fs::path path = fs::absolute(folder, ec);
  return (ec ? fs::path(folder) : path).lexically_normal().string();
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir) {
    return found->pw_dir;
  }
  return {};
}

std::string ResolveDataFolder() {
  // Relative values are ignored, as the base-directory convention asks.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return (fs::path(xdg) / "varnoskelmar").lexically_normal().string();
  }
  std::string home = HomeFolder();
  if (!home.empty())
    return (fs::path(home) / ".local/share/varnoskelmar").lexically_normal().string();
  Log::Error("Application: no home folder; keeping data in the current folder");
  return Absolute("varnoskelmar-data");
}

// Parents get the usual mode; the data folder itself is private to the user.
void CreateDataFolder(const std::string& folder) {
  if (File::IsDirectory(folder)) return;
  fs::path path(folder);
  if (path.has_parent_path() && !File::CreateDirectories(path.parent_path())) return;
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    Log::Error("Application: cannot create the data folder '" + folder +
               "': " + std::strerror(errno));
  }
}

std::string ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    Log::Error("Application: cannot find the running executable: " + ec.message());
    return Absolute(".");
  }
  return exe.parent_path().string();
}

}  // namespace

std::string Application::persistentDataPath() {
  State& s = Get();
  for (;;) {
    std::string folder;
    unsigned generation;
    {
      std::lock_guard lock(s.mutex);
      if (!s.dataResolved.empty()) return s.dataResolved;
      folder = s.dataOverride;
      generation = s.dataGeneration;
    }
    // Resolved outside the lock: it may log, and log sinks may ask for this folder.
    if (folder.empty()) folder = ResolveDataFolder();
    CreateDataFolder(folder);
    std::lock_guard lock(s.mutex);
    if (generation != s.dataGeneration) continue;  // set again meanwhile
    if (s.dataResolved.empty()) s.dataResolved = folder;
    return s.dataResolved;
  }
}

void Application::SetPersistentDataPath(const std::string& folder) {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  s.dataOverride = folder.empty() ? std::string() : Absolute(folder);
  s.dataResolved.clear();
  ++s.dataGeneration;
}

std::string Application::packagedAssetsPath() {
  State& s = Get();
  {
    std::lock_guard lock(s.mutex);
    if (!s.assetsOverride.empty()) return s.assetsOverride;
  }
  return (fs::path(ExecutableFolder()) / "assets").string();
}

void Application::PackagedAssetsPath(std::string& out) {
  State& s = Get();
  {
    std::lock_guard lock(s.mutex);
    if (!s.assetsOverride.empty()) {
      out.assign(s.assetsOverride);
      return;
    }
  }
  out = (fs::path(ExecutableFolder()) / "assets").string();
}

void Application::SetPackagedAssetsPath(const std::string& folder) {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  s.assetsOverride = folder.empty() ? std::string() : Absolute(folder);
}

void Application::Quit() { gQuit.store(true); }
bool Application::quitRequested() { return gQuit.load(); }
void Application::ResetQuit() { gQuit.store(false); }

void Application::OpenURL(const std::string& url) { Log::Info("OpenURL: " + url); }

NetworkReachability Application::internetReachability() {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  return s.reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  s.reachability = reachability;
}

std::string Application::systemLanguage() {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  return s.language;
}

void Application::SetSystemLanguage(const std::string& language) {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  s.language = language;
}

bool Application::isPaused() { return gPaused.load(); }
void Application::SetPaused(bool paused) { gPaused.store(paused); }

}  // namespace engine
