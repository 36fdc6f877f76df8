#pragma once

#include <string>

#include "platform/objects/Component.h"
#include "platform/sdk/PlatformInbox.h"

namespace varnos {

// The engine component the billing plug-in reports a signed purchase to, by name
// ("OnVerifyBillingPay"), on the root object.
class BillingPayComponent : public engine::Component, public engine::PlatformReceiver {
  ENGINE_COMPONENT(BillingPayComponent, engine::Component)

 public:
  // "signature||signed data||pay key"; empty pieces are dropped, and fewer than three send
  // nothing.
  void OnVerifyBillingPay(const std::string& data);

  std::string PlatformAddress() const override;
  void ReflectPlatformMethods(engine::PlatformMethods& m) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace varnos
