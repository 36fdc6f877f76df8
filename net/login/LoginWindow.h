#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/MsgServer.h"
#include "net/transport/NetworkType.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

struct EventArgs;

// The login stage's window: shows the chosen game server, checks the stored account at the
// account web server, connects to the game server and sends the login once connected.
class LoginWindow : public MyWindow {
  ENGINE_COMPONENT(LoginWindow, MyWindow)

 public:
  static constexpr std::int32_t kConnectFailNotice = 71;
  static constexpr std::int32_t kServerClosedNotice = 53;
  static constexpr int kNoServerLanguage = 20;
  static constexpr const char* kWaitWindow = "WaitForLoadingWindow";
  static constexpr float kBlinkShown = 0.2f;
  static constexpr float kBlinkHidden = 2.5f;

  engine::Ref<engine::TextLabel> mLabServerName;
  engine::Ref<engine::Transform> mTrEye1;
  // A connect runs (or has succeeded): further taps do nothing.
  bool mbEnter = false;
  float mTime = 0;
  float mLastTime = 0;
  std::int32_t mFramCount = 0;

  void OnClickStart();
  void OnClickServers();
  void OnClickRegister();
  void OnClickKorbane();
  void OnClickSystem();
  void OnRefreshServer();
  void OnChooseServer(const EventArgs* e);
  void OnAccountLoginSuccess(const EventArgs* e);
  void OnAotoLogin(const EventArgs* e);
  void OnNetworkType(NetworkType type);

  // "(03)Name" for a server; the text of kNoServerLanguage without one.
  static std::string ServerLabel(const std::optional<MsgServer>& server);
  // The server an event carries, as a record or an optional record.
  static const MsgServer* ServerOf(const EventArgs* e);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;
  void OnUpdate() override;

 private:
  void Connect();
  // The account check with its result: the wait window closes, a refusal opens the login page.
  void CheckAccount();

  engine::DelegateToken networkToken_ = 0;
};

}  // namespace varnos
