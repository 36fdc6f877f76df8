#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/objects/PerRuntime.h"
#include "platform/sdk/PayAppSdk.h"

namespace varnos {

// Pays for a product of the purchase table through the payment app: the game server makes the
// order and returns the pay parameters ("cWeChatPay", "sWeChatPay"), the app runs the payment
// and reports its code by name to the root object, a paid order is confirmed by the server
// ("cWeChatPayAward", "sWeChatPayAward"), whose answer decides the success tips. The app's API
// is made once per run with the app's signature checked; an app that fails the check counts as
// not installed. The server's answers are waited for kAnswerWait seconds of game time: then the
// waiting window closes with a notice. Every ending of a payment ends a purchase of the store
// bridge too. Static; main thread only.
class PayAppBridge {
 public:
  static constexpr float kAnswerWait = 30;
  static constexpr int kTipsTitle = 177;
  static constexpr int kTipsMissing = 188;
  static constexpr int kTipsTooOld = 189;
  static constexpr int kTipsPaid = 180;
  // The payment service did not answer in time.
  static constexpr std::int32_t kNoAnswerNotice = 900011;
  // The game's application id with the payment app: a setting of the deployment.
  static constexpr const char* kDefaultAppId = "pa5e0c7b1d9a3f2648";
  static inline engine::PerRuntime<std::string> appID;

  // The API object, made on first use (none when the SDK cannot make one).
  static std::shared_ptr<engine::PayAppSdk::Api> Api();

  // Checks the app and asks the server for the pay parameters of the purchase-table row.
  static void Pay(std::int32_t productid);
  // The pay parameters of "sWeChatPay"; ignored when no payment waits for them.
  static void OnRepPay(const engine::PayAppSdk::PayRequest& request);
  // The app's result code: 0 asks the server to confirm the payment.
  static void OnPayCallBack(int errCode);
  // The server's confirmation ("sWeChatPayAward" with code 1).
  static void OnPayResultSuccess(bool success);

  static bool waitingForParams() { return S().waitingParams; }
  static bool waitingForConfirm() { return S().waitingConfirm; }

 private:
  struct State {
    bool made = false;
    std::shared_ptr<engine::PayAppSdk::Api> api;
    bool waitingParams = false;
    bool waitingConfirm = false;
    std::int64_t timer = 0;
  };
  static State& S() { return engine::Runtime::Service<State>(); }
  static void StartWait();
  static void StopWait();
  static void OnNoAnswer();
  static void End();
};

}  // namespace varnos
