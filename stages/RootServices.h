#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/IRootServices.h"
#include "data/team/IStageChanger.h"
#include "net/messages/ILoginFlow.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/sdk/ShareSDK.h"

namespace varnos {

// The root object's and the stages' services over the real subsystems: the data managers, the
// asset and web loaders, the sound manager, the actor-model cache, the game connection, the
// account web side, windows and notices, and the change to a map's stage that the team state
// asks for when the server confirms a map entry. Install() makes the current runtime's one
// current.
class RootServices : public IRootServices, public ILoginFlow, public IStageChanger {
 public:
  // Makes this runtime's services (a runtime service) the current IRootServices, the login
  // messages' ILoginFlow and the team state's IStageChanger.
  static RootServices& Install();

  // How long the close at quitting waits for the queued lines to reach the server.
  static constexpr std::chrono::milliseconds kQuitSendLimit{1000};

  void OnRootCreated(engine::GameObject& root) override;
  void OnRootStarted(engine::GameObject& root) override;
  void SetActorCanvasLimit(bool lowDevice) override;

  // The sharing SDK's local stand-in, placed when the root object has no sharing component:
  // the platforms whose client app counts as installed (a setting of the executable).
  std::set<engine::ShareSDK::PlatformType> shareClients;
  // The sharing component found or placed when the root object started, or nullptr.
  engine::ShareSDK* shareSDK() const { return share_.get(); }
  // The root object's platform numbers and the SDK's; a platform the other side does not know
  // is Other / Unknown.
  static engine::ShareSDK::PlatformType ToSdkPlatform(std::int32_t platform);
  static std::int32_t FromSdkPlatform(engine::ShareSDK::PlatformType platform);

  bool IsShareClientValid(std::int32_t platform) const override;
  void ShowShareContent(std::int32_t platform, const ShareContent& content) override;

  void NetworkUpdate() override;
  bool Connected() const override;
  void SendHeart() override;
  void SendHungUpSet() override;
  void SendHungUpGet() override;
  void SendComment(std::int32_t type) override;
  void Disconnect() override;

  void InitData() override;
  void DataTick() override;
  void SaveData() override;
  void EndSaving() override;

  void RegisterAccount(const std::string& name, const std::string& password, std::int32_t islogin,
                       Done callback) override;
  void Reconnect() override;
  // The social-gaming service's user, when it reports one.
  void LogoutSocialUser() override;
  std::string AppleID() const override;
  std::string ShareMail() const override;

  void OpenWindow(std::string_view type) override;
  void DestroyWindow(std::string_view type) override;

  void ShowNotice(std::int32_t id) override;
  void ShowConfirm(std::int32_t id, std::function<void()> confirm, std::function<void()> cancel,
                   std::vector<std::string> formatParams) override;

  void DownloadSceneBundle(const std::string& shortPath, Done done) override;

  // The login flow: the reconnect flag lives on the root object, the map start and the
  // enter-map request are the world state's; the guide comes with its subsystem.
  bool isReconnect() const override;
  void EndReconnect() override;
  void StartLocalData() override;
  void SendEnterMapReq(const std::string& sceneName, std::int32_t x, std::int32_t y,
                       bool isStart) override;
  void UpdateFinishGuide(std::optional<std::vector<std::int32_t>> groups) override;

  // The map stage's way into the map (its layout picks the stage).
  void ChangeStage(std::string_view sceneName, const StageParam& param) override;

 private:
  engine::Ref<engine::ShareSDK> share_;
  // The root object's key-chain subscription, made once.
  std::optional<engine::DelegateToken> keyChainToken_;
  // Window types already reported missing, so each is logged once.
  std::set<std::string, std::less<>> missingWindows_;
};

}  // namespace varnos
