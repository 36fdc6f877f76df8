#pragma once

#include <string>

#include "platform/objects/Component.h"
#include "platform/sdk/PlatformInbox.h"

namespace varnos {

// The engine component on the root object that the payment services report to by name: the
// billing plug-in its signed purchase ("OnVerifyBillingPay"), the payment app its result code
// ("OnPayAppCallBack").
class PaymentCallbacks : public engine::Component, public engine::PlatformReceiver {
  ENGINE_COMPONENT(PaymentCallbacks, engine::Component)

 public:
  // "signature||signed data||pay key"; empty pieces are dropped, and fewer than three send
  // nothing.
  void OnVerifyBillingPay(const std::string& data);
  // The app's error code in decimal; text that is not a number counts as a failed payment.
  void OnPayAppCallBack(const std::string& errCode);

  std::string PlatformAddress() const override;
  void ReflectPlatformMethods(engine::PlatformMethods& m) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace varnos
