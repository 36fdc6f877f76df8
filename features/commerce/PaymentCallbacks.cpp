/*
 * Receives the text results of the billing plug-in and the payment app by method name and turns
 * them into calls to BillingPayManager and PayAppBridge. The component registers with the platform
 * inbox in Awake and takes itself off in OnDestroy.
 */
#include "features/commerce/PaymentCallbacks.h"

#include <string_view>
#include <vector>

#include "core/base/Debuger.h"
#include "core/base/Parse.h"
#include "features/commerce/BillingPayManager.h"
#include "features/commerce/PayAppBridge.h"

namespace varnos {

void PaymentCallbacks::Awake() { engine::PlatformInbox::Current().Listen(*this, *this); }

void PaymentCallbacks::OnDestroy() { engine::PlatformInbox::Current().Forget(*this); }

// Without a game object there is no name to be reached by, so the address is empty.
std::string PaymentCallbacks::PlatformAddress() const {
  return gameObject() ? name() : std::string();
}

void PaymentCallbacks::ReflectPlatformMethods(engine::PlatformMethods& m) {
  m("OnVerifyBillingPay", [this](const std::string& t) { OnVerifyBillingPay(t); });
  m("OnPayAppCallBack", [this](const std::string& t) { OnPayAppCallBack(t); });
}

void PaymentCallbacks::OnVerifyBillingPay(const std::string& data) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start <= data.size();) {
    std::size_t end = data.find("||", start);
    // The last piece has no separator after it: its end becomes the text's size, and start then
    // moves past that, which ends the loop.
    if (end == std::string::npos) end = data.size();
    if (end > start) pieces.emplace_back(data.substr(start, end - start));
    start = end + 2;
  }
  // Dropped empty pieces count as missing: "a||||b" gives two pieces and is refused.
  if (pieces.size() < 3) {
    Debuger::LogError("OnVerifyBillingPay: the signed purchase has " +
                          std::to_string(pieces.size()) + " of its 3 parts; nothing is sent",
                      0);
    return;
  }
  Debuger::Log("OnVerifyBillingPay: the signed purchase goes to the game server", 0);
  BillingPayManager::Instance().OnBillingPayCallback(pieces[0], pieces[1], pieces[2]);
}

void PaymentCallbacks::OnPayAppCallBack(const std::string& errCode) {
  auto code = Parse::Int32(errCode);
  if (!code)
    Debuger::LogError(
        "OnPayAppCallBack: the payment app's result is not a number; the payment "
        "counts as failed",
        0);
  // -1 stands for unreadable text, because 0 would ask for confirmation.
  PayAppBridge::OnPayCallBack(code.value_or(-1));
}

}  // namespace varnos
