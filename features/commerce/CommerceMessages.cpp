/*
 * Passes the server's shop, recharge and payment answers on to the managers and bridges that act
 * on them. File-level registrar objects give the message manager one installer per answer, and
 * running an installer binds the handler to its message type in MsgMgr. The handlers keep no
 * state: they take the fields out of the message and make their calls. Those for the shop and the
 * team first look up their manager, and without one the message is logged and dropped, not kept
 * for later.
 */
#include "features/commerce/CommerceMessages.h"

#include <string>

#include "core/base/Debuger.h"
#include "data/team/TeamManager.h"
#include "features/commerce/BillingPayManager.h"
#include "features/commerce/CommerceUtils.h"
#include "features/commerce/PayAppBridge.h"
#include "features/commerce/ShopManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/BillingPayAck.h"
#include "net/messages/BillingPayAwardAck.h"
#include "net/messages/PayAppAck.h"
#include "net/messages/PayAppResultAck.h"
#include "net/messages/QueryRechargeAck.h"
#include "net/messages/RechargeAck.h"
#include "net/messages/RechargeAwardAck.h"
#include "net/messages/ShopAck.h"
#include "net/messages/ShopBuyAck.h"
#include "net/messages/ShopSellAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/MsgRedaction.h"
#include "platform/base/Log.h"
#include "platform/sdk/IapSDK.h"

namespace varnos {
namespace {

using namespace Message;

// The handler is a template argument, not a captured value, so each instantiation is a plain
// function whose address a Registrar can take.
template <class A, void (*handler)(A&)>
void Install() {
  MsgMgr::Instance().RegisterMsgHandler<A>(handler);
}

// These objects are built during static initialization, so each is given just a number and a
// function address and no manager is looked up here.
const MsgManager::Registrar kRedactions(0, &CommerceMessages::RegisterRedactions);
const MsgManager::Registrar kShop(25, &Install<ShopAck, &CommerceMessages::OnShopAck>);
const MsgManager::Registrar kShopSell(26, &Install<ShopSellAck, &CommerceMessages::OnShopSellAck>);
const MsgManager::Registrar kShopBuy(48, &Install<ShopBuyAck, &CommerceMessages::OnShopBuyAck>);
const MsgManager::Registrar kPayApp(64, &Install<PayAppAck, &CommerceMessages::OnPayAppAck>);
const MsgManager::Registrar kPayAppResult(
    65, &Install<PayAppResultAck, &CommerceMessages::OnPayAppResultAck>);
const MsgManager::Registrar kRecharge(66, &Install<RechargeAck, &CommerceMessages::OnRechargeAck>);
const MsgManager::Registrar kQueryRecharge(
    67, &Install<QueryRechargeAck, &CommerceMessages::OnQueryRechargeAck>);
const MsgManager::Registrar kRechargeAward(
    68, &Install<RechargeAwardAck, &CommerceMessages::OnRechargeAwardAck>);
const MsgManager::Registrar kBillingPay(
    108, &Install<BillingPayAck, &CommerceMessages::OnBillingPayAck>);
const MsgManager::Registrar kBillingPayAward(
    109, &Install<BillingPayAwardAck, &CommerceMessages::OnBillingPayAwardAck>);

constexpr std::int32_t kRefreshedNotice = 69;

// A null result has already been logged under the tag, so callers simply return.
ShopManager* Shops(const char* tag) {
  ShopManager* shops = ShopManager::Instance();
  if (!shops) engine::Log::Error(std::string(tag) + ": no shop state yet, the line is skipped");
  return shops;
}

TeamManager* Team(const char* tag) {
  TeamManager* team = TeamManager::Instance();
  if (!team) engine::Log::Error(std::string(tag) + ": no team state yet, the line is skipped");
  return team;
}

}  // namespace

// Each tag is looked up before it is registered, so running this again, or after another place has
// registered a tag, leaves the existing entry as it is.
void CommerceMessages::RegisterRedactions() {
  // Receipts, pay parameters, pay keys and signatures.
  if (!MsgRedaction::IsRegistered("cRecharge")) MsgRedaction::Register("cRecharge", {1});
  if (!MsgRedaction::IsRegistered("sWeChatPay")) MsgRedaction::Register("sWeChatPay");
  if (!MsgRedaction::IsRegistered("sGooglePay")) MsgRedaction::Register("sGooglePay");
  if (!MsgRedaction::IsRegistered("cGooglePayAward"))
    MsgRedaction::Register("cGooglePayAward", {0, 1, 2});
}

void CommerceMessages::OnShopAck(ShopAck& msg) {
  ShopManager* shops = Shops("sShop");
  if (!shops) return;
  // The list and refresh time are taken over for every type; the notice follows only for type 1,
  // once the shop already holds the new goods.
  shops->UpdateShop(msg.GeShopItemList(), msg.lastRefreshTime);
  if (msg.type == 1) ItemWindowUtils::Notice(kRefreshedNotice);
}

void CommerceMessages::OnShopBuyAck(ShopBuyAck& msg) {
  ShopManager* shops = Shops("sShopBuy");
  if (!shops) return;
  // The sound comes after the manager has booked the purchase; without a manager the player hears
  // nothing, as nothing was booked.
  shops->OnBuyItemSuccess(msg.shopID, msg.configID, msg.count);
  ItemWindowUtils::PlaySound("sell");
}

void CommerceMessages::OnShopSellAck(ShopSellAck& msg) {
  if (ShopManager* shops = Shops("sShopSell"))
    shops->UpdateSell(msg.GeSellItemList(), msg.leftTime);
}

void CommerceMessages::OnQueryRechargeAck(QueryRechargeAck& msg) {
  TeamManager* team = Team("sQueryRecharge");
  if (!team) return;
  // The total is set before the awards, so anything that reacts to the award update already reads
  // the new sum.
  team->set_sumMoney(msg.sumMoney);
  team->UpdateRechargeAward(msg.GetIds());
}

void CommerceMessages::OnRechargeAwardAck(RechargeAwardAck& msg) {
  if (TeamManager* team = Team("sRechargeAward")) team->AddRechargeAward(msg.id);
}

void CommerceMessages::OnRechargeAck(RechargeAck& msg) {
  engine::IapSDK* sdk = engine::IapSDK::Instance();
  // Only the bridge can settle the transaction. Without it the verdict is not stored here, and the
  // log line with the transaction id is all that remains.
  if (!sdk) {
    engine::Log::Error("sRecharge: no store bridge; the verdict on " + msg.transactionid +
                       " is lost");
    return;
  }
  // Any positive result counts as passed: 1 and 2 give true, 0 and -1 give false.
  sdk->OnRechargeAck(msg.transactionid, msg.purchaseid, msg.result > 0);
}

void CommerceMessages::OnPayAppAck(PayAppAck& msg) {
  // The fields are copied into the SDK's own request type, so the bridge need not know the network
  // message. A field added to the request has to be copied here too.
  engine::PayAppSdk::PayRequest request;
  request.appId = msg.appId;
  request.partnerId = msg.partnerId;
  request.prepayId = msg.prepayId;
  request.packageValue = msg.packageValue;
  request.nonceStr = msg.nonceStr;
  request.timeStamp = msg.timeStamp;
  request.sign = msg.sign;
  PayAppBridge::OnRepPay(request);
}

void CommerceMessages::OnPayAppResultAck(PayAppResultAck& msg) {
  // Only exactly 1 is a success; 0, 2 or a negative code is reported as a failure, unlike the
  // recharge result above, where any positive number passes.
  PayAppBridge::OnPayResultSuccess(msg.code == 1);
}

void CommerceMessages::OnBillingPayAck(BillingPayAck& msg) {
  // The pay key is a secret: only its arrival is logged.
  Debuger::Log("OnBillingPayAck: a pay key arrived", 0);
  BillingPayManager::Instance().OnRepBillingPay(msg.payKey);
}

void CommerceMessages::OnBillingPayAwardAck(BillingPayAwardAck& msg) {
  Debuger::Log("OnBillingPayAwardAck " + std::to_string(msg.status), 0);
  // As with the app payment, only status 1 means success; every other status is still passed on,
  // as false, so the manager hears of the failure.
  BillingPayManager::Instance().OnBillingPayResultServer(msg.status == 1);
}

}  // namespace varnos
