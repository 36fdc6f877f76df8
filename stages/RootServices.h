#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/IRootServices.h"
#include "net/messages/ILoginFlow.h"

namespace varnos {

// The root object's and the stages' services over the real subsystems: the data managers, the
// asset and web loaders, the sound manager, the actor-model cache, the game connection, the
// account web side, windows and notices. Install() makes the current runtime's one current.
class RootServices : public IRootServices, public ILoginFlow {
 public:
  // Makes this runtime's services (a runtime service) the current IRootServices and the login
  // messages' ILoginFlow.
  static RootServices& Install();

  void OnRootCreated(engine::GameObject& root) override;
  void OnRootStarted(engine::GameObject& root) override;
  void SetActorCanvasLimit(bool lowDevice) override;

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

  void RegisterAccount(const std::string& name, const std::string& password, std::int32_t islogin,
                       Done callback) override;
  void Reconnect() override;
  std::string AppleID() const override;

  void OpenWindow(std::string_view type) override;
  void DestroyWindow(std::string_view type) override;

  void ShowNotice(std::int32_t id) override;
  void ShowConfirm(std::int32_t id, std::function<void()> confirm, std::function<void()> cancel,
                   std::vector<std::string> formatParams) override;

  void DownloadSceneBundle(const std::string& shortPath, Done done) override;

  // The login flow: the reconnect flag lives on the root object; the map start and the guide
  // come with the world and guide subsystems.
  bool isReconnect() const override;
  void EndReconnect() override;
  void StartLocalData() override;
  void SendEnterMapReq(const std::string& sceneName, std::int32_t x, std::int32_t y,
                       bool isStart) override;
  void UpdateFinishGuide(std::optional<std::vector<std::int32_t>> groups) override;

 private:
  // Window types already reported missing, so each is logged once.
  std::set<std::string, std::less<>> missingWindows_;
};

}  // namespace varnos
