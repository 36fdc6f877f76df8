#pragma once

#include <string>

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// The running application: its folders, quit request, pause flag and the facts the game reads
// about its surroundings (set from the command line or by tests on this headless platform).
class Application {
 public:
  // The folder for saved data, created on first use: the one set (from --data-dir), else
  // $XDG_DATA_HOME/varnoskelmar, else $HOME/.local/share/varnoskelmar. Always absolute.
  static std::string persistentDataPath();
  // An empty folder goes back to the environment's on next use.
  static void SetPersistentDataPath(const std::string& folder);

  // The folder of the packaged assets: by default "assets" beside the running executable.
  static std::string packagedAssetsPath();
  // The same into `out`, reusing its room: for lookups made many times a frame.
  static void PackagedAssetsPath(std::string& out);
  // An empty folder goes back to the default.
  static void SetPackagedAssetsPath(const std::string& folder);

  static void Quit();
  static bool quitRequested();
  static void ResetQuit();

  // Nothing is opened on this platform; the request is logged.
  static void OpenURL(const std::string& url);

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // The device's language by name, e.g. "English", "Chinese", "ChineseTraditional".
  static std::string systemLanguage();
  static void SetSystemLanguage(const std::string& language);

  static bool isPaused();
  static void SetPaused(bool paused);
};

}  // namespace engine
