/*
 * Carries a store purchase through the payment app and the game server. Pay checks the app and
 * asks the server for pay parameters, OnRepPay hands them to the app, OnPayCallBack reports the
 * app's success to the server, and OnPayResultSuccess finishes on its confirmation. One timer in
 * the shared state covers both waits for the server, and OnNoAnswer gives up on a wait that runs
 * out. A purchase that stops at any of these steps goes through End.
 */
#include "features/commerce/PayAppBridge.h"

#include "core/base/Debuger.h"
#include "core/timers/TimerManager.h"
#include "features/commerce/CommerceUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/PayAppReq.h"
#include "net/messages/PayAppResultReq.h"
#include "net/transport/NetworkManager.h"

namespace varnos {

std::shared_ptr<engine::PayAppSdk::Api> PayAppBridge::Api() {
  State& s = S();
  if (!s.made) {
    // Set before the attempt, so a failed one is not repeated and later calls return the same
    // empty result.
    s.made = true;
    if (engine::PayAppSdk* sdk = engine::PayAppSdk::current()) {
      const std::string& id = appID->empty() ? std::string(kDefaultAppId) : *appID;
      // The counterpart's signature is checked: a forged app cannot take the payment.
      s.api = sdk->CreateApi(id, true);
    }
  }
  return s.api;
}

void PayAppBridge::Pay(std::int32_t productid) {
  std::shared_ptr<engine::PayAppSdk::Api> api = Api();
  if (!api) {
    Debuger::LogError("Pay: the payment app's API is null ", 0);
    ItemWindowUtils::OpenTips(kTipsTitle, kTipsMissing);
    End();
    return;
  }
  if (!api->IsAppInstalled()) {
    Debuger::LogError("Pay: the payment app is not installed (or not genuine) ", 0);
    ItemWindowUtils::OpenTips(kTipsTitle, kTipsMissing);
    End();
    return;
  }
  if (!api->IsAppSupportAPI()) {
    ItemWindowUtils::OpenTips(kTipsTitle, kTipsTooOld);
    Debuger::LogError("Pay: the payment app does not support paying ", 0);
    End();
    return;
  }
  CommerceUtils::OpenWaiting(true);
  Message::PayAppReq req;
  req.config = productid;
  NetworkManager::Instance().SendMsgToServer(req);
  State& s = S();
  s.waitingParams = true;
  s.waitingConfirm = false;
  StartWait();
}

void PayAppBridge::OnRepPay(const engine::PayAppSdk::PayRequest& request) {
  State& s = S();
  // Parameters that arrive after OnNoAnswer has given up find the flag cleared and are dropped, so
  // they do not reach the app for an ended purchase.
  if (!s.waitingParams) {
    Debuger::LogError("Pay: pay parameters arrived while no payment waits for them; ignored", 0);
    return;
  }
  s.waitingParams = false;
  StopWait();
  std::shared_ptr<engine::PayAppSdk::Api> api = Api();
  const bool sent = api && api->SendReq(request);
  Debuger::Log(std::string("Pay: sendReq ") + (sent ? "true" : "false"), 0);
  CommerceUtils::CloseWaiting();
  // The app answers only what it was handed.
  if (!sent) End();
}

void PayAppBridge::OnPayCallBack(int errCode) {
  Debuger::Log("Pay: result code " + std::to_string(errCode), 0);
  if (errCode != 0) {
    End();
    return;
  }
  // A result of 0 does not finish the purchase; the paid tip waits for the server's confirmation.
  NetworkManager::Instance().SendMsgToServer(Message::PayAppResultReq());
  S().waitingConfirm = true;
  StartWait();
}

void PayAppBridge::OnPayResultSuccess(bool success) {
  Debuger::Log(std::string("Pay: confirmed ") + (success ? "true" : "false"), 0);
  StopWait();
  S().waitingConfirm = false;
  End();
  if (success) ItemWindowUtils::OpenTips(kTipsTitle, kTipsPaid);
}

// The timer id is made on first use and kept, so StopWait can remove whichever of the two waits is
// running.
void PayAppBridge::StartWait() {
  State& s = S();
  if (s.timer == 0) s.timer = TimerManager::GenerInstanceID();
  TimerManager::StartTimer(s.timer, kAnswerWait, TimeMode::Once, &PayAppBridge::OnNoAnswer);
}

void PayAppBridge::StopWait() {
  if (S().timer != 0) TimerManager::Remover(S().timer);
}

void PayAppBridge::OnNoAnswer() {
  State& s = S();
  // Read before the flags are cleared: it picks the log text and whether the waiting screen must
  // be closed, which OnRepPay has already done by the time of the confirmation wait.
  const bool params = s.waitingParams;
  s.waitingParams = false;
  s.waitingConfirm = false;
  Debuger::LogError(std::string("Pay: the game server sent no ") +
                        (params ? "pay parameters" : "confirmation") + " in time",
                    0);
  if (params) CommerceUtils::CloseWaiting();
  ItemWindowUtils::Notice(kNoAnswerNotice);
  End();
}

void PayAppBridge::End() { CommerceUtils::EndStorePurchase(); }

}  // namespace varnos
