/*
 * Receives the billing plug-in's purchase report as one string, cuts it into its parts and passes
 * them to BillingPayManager. Awake registers the component with the platform inbox, which finds it
 * by PlatformAddress and the method name given in ReflectPlatformMethods, and OnDestroy takes it
 * out again.
 */
#include "features/commerce/BillingPayComponent.h"

#include <string_view>
#include <vector>

#include "core/base/Debuger.h"
#include "features/commerce/BillingPayManager.h"

namespace varnos {

void BillingPayComponent::Awake() { engine::PlatformInbox::Current().Listen(*this, *this); }

void BillingPayComponent::OnDestroy() { engine::PlatformInbox::Current().Forget(*this); }

std::string BillingPayComponent::PlatformAddress() const {
  return gameObject() ? name() : std::string();
}

void BillingPayComponent::ReflectPlatformMethods(engine::PlatformMethods& m) {
  m("OnVerifyBillingPay", [this](const std::string& t) { OnVerifyBillingPay(t); });
}

void BillingPayComponent::OnVerifyBillingPay(const std::string& data) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start <= data.size();) {
    std::size_t end = data.find("||", start);
    // The last piece has no separator after it, so it runs to the end of the data. "s||d||k" gives
    // s, d and k, while "s||||k" gives only two pieces and is refused below.
    if (end == std::string::npos) end = data.size();
    if (end > start) pieces.emplace_back(data.substr(start, end - start));
    start = end + 2;
  }
  if (pieces.size() < 3) {
    Debuger::LogError("OnVerifyBillingPay: the signed purchase has " +
                          std::to_string(pieces.size()) + " of its 3 parts; nothing is sent",
                      0);
    return;
  }
  Debuger::Log("OnVerifyBillingPay: the signed purchase goes to the game server", 0);
  // The order is fixed as signature, signed data, pay key; pieces after the third are ignored.
  BillingPayManager::Instance().OnBillingPayCallback(pieces[0], pieces[1], pieces[2]);
}

}  // namespace varnos
