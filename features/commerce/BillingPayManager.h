#pragma once

#include <cstdint>
#include <string>

#include "platform/objects/PerRuntime.h"
#include "platform/objects/Runtime.h"

namespace varnos {

// Pays for a store product through the billing plug-in, with the game server in charge of the
// order and of the verification: the server issues a pay key ("cGooglePay", "sGooglePay"), the
// plug-in runs the purchase under it and reports the signed purchase to PaymentCallbacks,
// which hands it to the server ("cGooglePayAward"); the server's verdict ("sGooglePayAward")
// goes back to the plug-in, which finishes the purchase only when it passed. The server's
// answers are waited for kAnswerWait seconds of game time, then given up with a notice. Nothing
// secret (pay key, signed data, signature) is logged. One per runtime; main thread only.
class BillingPayManager {
 public:
  static constexpr float kAnswerWait = 30;
  static constexpr std::int32_t kNoAnswerNotice = 900011;
  // The game's licence key with the billing service: a setting of the deployment.
  static constexpr const char* kDefaultBillingKey = "varnoskelmar-billing-licence";
  static inline engine::PerRuntime<std::string> billingKey;

  static BillingPayManager& Instance() { return engine::Runtime::Service<BillingPayManager>(); }

  bool isBillingInit = false;
  std::string _productId;

  // Starts the plug-in once per run.
  void initBillingPay();
  // Opens the waiting window, keeps the product id and asks the server for a pay key.
  void requestBillingPay(const std::string& productId);
  // The pay key of "sGooglePay": closes the waiting window and starts the purchase; ignored when
  // no purchase waits for one.
  void OnRepBillingPay(const std::string& payKey);
  void billingPay(const std::string& productId, const std::string& payKey);
  // The plug-in's signed purchase, split into its three parts.
  void OnBillingPayCallback(const std::string& signature, const std::string& signData,
                            const std::string& payKey);
  // The server's verdict ("sGooglePayAward" status 1: passed).
  void OnBillingPayResultServer(bool success);

  bool waitingForKey() const { return waiting_ == Waiting::key; }
  bool waitingForVerdict() const { return waiting_ == Waiting::verdict; }

 private:
  enum class Waiting { none, key, verdict };
  void StartWait(Waiting what);
  void StopWait();
  void OnNoAnswer();

  Waiting waiting_ = Waiting::none;
  std::int64_t timer_ = 0;
};

}  // namespace varnos
