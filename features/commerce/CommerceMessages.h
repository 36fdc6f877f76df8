#pragma once

namespace varnos::Message {
class ShopAck;
class ShopBuyAck;
class ShopSellAck;
class QueryRechargeAck;
class RechargeAwardAck;
class RechargeAck;
class PayAppAck;
class PayAppResultAck;
class BillingPayAck;
class BillingPayAwardAck;
}  // namespace varnos::Message

namespace varnos {

// The handlers of the shop, sell, recharge award and payment acknowledgements, each registered
// in its place of the protocol's order, and the tags whose payment fields never reach a log.
// Main thread only.
class CommerceMessages {
 public:
  static void RegisterRedactions();

  static void OnShopAck(Message::ShopAck& msg);
  static void OnShopBuyAck(Message::ShopBuyAck& msg);
  static void OnShopSellAck(Message::ShopSellAck& msg);
  static void OnQueryRechargeAck(Message::QueryRechargeAck& msg);
  static void OnRechargeAwardAck(Message::RechargeAwardAck& msg);
  static void OnRechargeAck(Message::RechargeAck& msg);
  static void OnPayAppAck(Message::PayAppAck& msg);
  static void OnPayAppResultAck(Message::PayAppResultAck& msg);
  static void OnBillingPayAck(Message::BillingPayAck& msg);
  static void OnBillingPayAwardAck(Message::BillingPayAwardAck& msg);
};

}  // namespace varnos
