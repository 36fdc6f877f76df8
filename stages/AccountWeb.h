#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "net/transport/NetworkType.h"
#include "platform/base/Delegate.h"

namespace varnos {

// The root object's web side: registration and login at the account web server, and the
// rebuilding of a lost game connection. Results go to the caller's callback and the event bus
// (AccountLoginSuccess, Reconnect). The password only travels to an https server, or to one on
// this machine. One per runtime (engine::Runtime::Service). Main thread only.
class AccountWeb {
 public:
  static constexpr const char* kRegisterHead = "varnos_register.php";
  static constexpr const char* kVersionHead = "get_version.php?";
  static constexpr std::int32_t kConnectFailNotice = 71;
  static constexpr std::int32_t kNameTakenNotice = 73;
  static constexpr std::int32_t kLoginFailedNotice = 74;
  // The account web server is not safe to send a password to.
  static constexpr std::int32_t kUnsafeServerNotice = 900008;
  // The account web server did not answer, or answered something unreadable.
  static constexpr std::int32_t kNoAnswerNotice = 900009;
  static constexpr float kReconnectTimeout = 10;

  using Callback = std::function<void(bool)>;

  static AccountWeb& Instance();

  // Whether a base address may carry a password: https, or http to a loopback host.
  static bool IsSafeBase(std::string_view base);

  void RegisterAccount(const std::string& name, const std::string& password, std::int32_t islogin,
                       Callback callback);
  // The reply of a registration or login post; `success` false for a failed post.
  void OnRegisterReply(const std::string& name, const std::string& password, bool success,
                       std::string_view reply, const Callback& callback);

  void Reconnect();
  // The version reply during a reconnection; `success` false for a failed post.
  void OnVersionReply(bool success, std::string_view reply);
  // The one connection event the reconnection waits for.
  void OnNetworkType(NetworkType type);

  bool subscribed() const { return token_ != 0; }

 private:
  void Fail();
  void Unsubscribe();

  engine::DelegateToken token_ = 0;
};

}  // namespace varnos
