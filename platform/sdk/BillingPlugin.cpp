/*
 * Answers purchases as a store would, by sending signed text to the billing component through the
 * inbox taken at construction. A product stays in pending until a passing verdict moves it to
 * finished.
 */
#include "platform/sdk/BillingPlugin.h"

#include "platform/base/Md5.h"
#include "platform/sdk/PlatformInbox.h"

namespace engine {

LocalBillingPlugin::LocalBillingPlugin() : inbox_(&PlatformInbox::Current()) {}

// The licence key is the deployment's; it is not recorded.
void LocalBillingPlugin::Init(const std::string&) { calls.push_back("Init"); }

void LocalBillingPlugin::Purchase(const std::string& productId, const std::string& payKey) {
  calls.push_back("Purchase " + productId);
  pending.push_back(productId);
  if (!answers) return;
  // A set answerText replaces the signed text even when it is empty. Otherwise product "p1" with
  // pay key "k" gives the data "p1,k,order.1" on the first such purchase.
  std::string text = answerText.value_or("");
  if (!answerText) {
    const std::string data = productId + "," + payKey + ",order." + std::to_string(nextOrder_++);
    text = Sign(storeKey, data) + "||" + data + "||" + payKey;
  }
  inbox_->SendMessage(kAddress, kMethod, std::move(text));
}

void LocalBillingPlugin::VerifiedPurchase(bool passed) {
  calls.push_back(std::string("VerifiedPurchase ") + (passed ? "passed" : "refused"));
  if (!passed || pending.empty()) return;
  // The verdict names no product, so it settles the oldest pending purchase.
  finished.push_back(pending.front());
  pending.erase(pending.begin());
}

std::string LocalBillingPlugin::Sign(const std::string& key, const std::string& signData) {
  return Md5::HexOf(key + ":" + signData);
}

}  // namespace engine
