/*
 * Carries a purchase through two waits on the game server: first for a pay key, then for the
 * verdict on the signed purchase. The single waiting_ state says which answer is due, and
 * StartWait, StopWait and OnNoAnswer move it together with one timer. requestBillingPay begins the
 * first wait and OnBillingPayCallback the second, with the plug-in's purchase between them, when
 * nothing is timed.
 */
#include "features/commerce/BillingPayManager.h"

#include "core/base/Debuger.h"
#include "core/timers/TimerManager.h"
#include "features/commerce/CommerceUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/BillingPayAwardReq.h"
#include "net/messages/BillingPayReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/sdk/BillingPlugin.h"

namespace varnos {

void BillingPayManager::initBillingPay() {
  if (isBillingInit) return;
  isBillingInit = true;
  if (engine::BillingPlugin* plugin = engine::BillingPlugin::current())
    plugin->Init(billingKey->empty() ? std::string(kDefaultBillingKey) : *billingKey);
}

void BillingPayManager::requestBillingPay(const std::string& productId) {
  CommerceUtils::OpenWaiting(true);
  // Kept because the server's answer brings only the pay key; OnRepBillingPay needs the product id
  // to start the purchase.
  _productId = productId;
  NetworkManager::Instance().SendMsgToServer(Message::BillingPayReq());
  StartWait(Waiting::key);
}

void BillingPayManager::OnRepBillingPay(const std::string& payKey) {
  // After a timeout waiting_ is none again, so a key that comes too late cannot start a purchase
  // the player was told had failed.
  if (waiting_ != Waiting::key) {
    Debuger::LogError("OnRepBillingPay: a pay key arrived while no purchase waits for one; ignored",
                      0);
    return;
  }
  StopWait();
  CommerceUtils::CloseWaiting();
  billingPay(_productId, payKey);
}

void BillingPayManager::billingPay(const std::string& productId, const std::string& payKey) {
  engine::BillingPlugin* plugin = engine::BillingPlugin::current();
  if (!plugin) {
    Debuger::LogError(
        "billingPay: no billing plug-in; the purchase of " + productId + " cannot start", 0);
    return;
  }
  plugin->Purchase(productId, payKey);
}

void BillingPayManager::OnBillingPayCallback(const std::string& signature,
                                             const std::string& signData,
                                             const std::string& payKey) {
  // All three parts must pass before a message is built; if one does not, nothing is sent and no
  // wait for a verdict starts.
  if (!CommerceUtils::CanTravel(payKey, "pay key") ||
      !CommerceUtils::CanTravel(signData, "signed purchase data") ||
      !CommerceUtils::CanTravel(signature, "purchase signature"))
    return;
  Message::BillingPayAwardReq req;
  req.payKey = payKey;
  req.signData = signData;
  req.sign = signature;
  NetworkManager::Instance().SendMsgToServer(req);
  StartWait(Waiting::verdict);
}

// Unlike the pay key, a verdict is passed on whatever waiting_ holds, so one that arrives after
// the timeout still reaches the plug-in.
void BillingPayManager::OnBillingPayResultServer(bool success) {
  StopWait();
  // The plug-in finishes the purchase only when the server passed it.
  if (engine::BillingPlugin* plugin = engine::BillingPlugin::current())
    plugin->VerifiedPurchase(success);
}

void BillingPayManager::StartWait(Waiting what) {
  waiting_ = what;
  // The timer id is made on the first wait and reused for later ones; 0 means none has been made.
  if (timer_ == 0) timer_ = TimerManager::GenerInstanceID();
  // The callback looks the service up when it fires instead of capturing this, so it does nothing
  // if the manager no longer exists.
  TimerManager::StartTimer(timer_, kAnswerWait, TimeMode::Once, [] {
    if (BillingPayManager* self = engine::Runtime::FindService<BillingPayManager>())
      self->OnNoAnswer();
  });
}

void BillingPayManager::StopWait() {
  waiting_ = Waiting::none;
  if (timer_ != 0) TimerManager::Remover(timer_);
}

void BillingPayManager::OnNoAnswer() {
  // Read before the state is cleared, because both the log text and the closing of the window
  // depend on which answer was due.
  const bool key = waiting_ == Waiting::key;
  waiting_ = Waiting::none;
  Debuger::LogError(
      std::string("billing: the game server sent no ") + (key ? "pay key" : "verdict") + " in time",
      0);
  // Only the wait for a key opened the waiting window, so a missing verdict has none to close.
  if (key) CommerceUtils::CloseWaiting();
  ItemWindowUtils::Notice(kNoAnswerNotice);
}

}  // namespace varnos
