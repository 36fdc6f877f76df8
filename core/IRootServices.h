#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/PerRuntime.h"
#include "platform/sdk/ShareSDK.h"

namespace engine {
class GameObject;
}

namespace varnos {

// What the root object and the stages ask of the subsystems above the core: the data managers,
// the game connection, the account web server, windows, notices and scene bundles. The client's
// start-up installs one implementation as the current; without one each call does nothing (or
// answers a failure). Main thread only.
class IRootServices {
 public:
  using Done = std::function<void(bool ok)>;

  virtual ~IRootServices() = default;

  // When the root object is created: the data-manager registry, the HTTP client and the native
  // bridge.
  virtual void OnRootCreated(engine::GameObject& /*root*/) {}
  // On its first frame: the sharing handlers, the purchase component and the sound manager.
  virtual void OnRootStarted(engine::GameObject& /*root*/) {}
  // After the launch stage is made: how many actor models the model cache keeps.
  virtual void SetActorCanvasLimit(bool /*lowDevice*/) {}

  // What a share hands to the sharing SDK: a local picture (share type 0) or a web one (4),
  // the texts and the links.
  using ShareContent = engine::ShareSDK::ShareContent;
  // The sharing SDK, by the root object's platform numbers (MainGame::SharePlatform); its
  // results come back to MainGame::OnAuthorizeResult and OnShareResult on the main thread.
  virtual bool IsShareClientValid(std::int32_t /*platform*/) const { return false; }
  virtual void ShowShareContent(std::int32_t /*platform*/, const ShareContent& /*content*/) {}

  // The game connection.
  virtual void NetworkUpdate() {}
  virtual bool Connected() const { return false; }
  // "cHeart" with the network manager's heartbeat serial, which then rises by 1.
  virtual void SendHeart() {}
  virtual void SendHungUpSet() {}
  virtual void SendHungUpGet() {}
  virtual void SendComment(std::int32_t /*type*/) {}
  // The close at quitting: what is already queued (the last save's request) goes out first,
  // within a bound.
  virtual void Disconnect() {}

  // The data managers.
  virtual void InitData() {}
  virtual void DataTick() {}
  virtual void SaveData() {}
  // The save at quitting was the last one: nothing saves after it.
  virtual void EndSaving() {}

  // The account web server and the reconnection.
  virtual void RegisterAccount(const std::string& /*name*/, const std::string& /*password*/,
                               std::int32_t /*islogin*/, Done callback) {
    if (callback) callback(false);
  }
  virtual void Reconnect() {}
  virtual void LogoutSocialUser() {}
  // The game's id in the platform store (a global parameter).
  virtual std::string AppleID() const { return ""; }
  // Where a mail share goes (a global parameter).
  virtual std::string ShareMail() const { return ""; }

  // Windows by type name; a type that does not exist is logged and skipped.
  virtual void OpenWindow(std::string_view /*type*/) {}
  virtual void DestroyWindow(std::string_view /*type*/) {}
  virtual void SetLoadingProgress(float /*progress*/) {}

  // Notices by notice-table id.
  virtual void ShowNotice(std::int32_t /*id*/) {}
  virtual void ShowConfirm(std::int32_t /*id*/, std::function<void()> /*confirm*/,
                           std::function<void()> /*cancel*/,
                           std::vector<std::string> /*formatParams*/) {}

  // A scene bundle by short path, kept loaded once had; `done` runs once, on a later frame or
  // at once.
  virtual void DownloadSceneBundle(const std::string& /*shortPath*/, Done done) {
    if (done) done(false);
  }

  // The current runtime's one, or nullptr.
  static IRootServices* current() {
    IRootServices* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(IRootServices* services) { current_ = services; }

 private:
  static inline engine::PerRuntime<IRootServices*> current_;
};

}  // namespace varnos
