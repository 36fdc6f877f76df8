/*
 * Acts as the store from a product list and a key. Queries and purchase reports both end as inbox
 * messages to one address, so their outcome arrives after the call has returned.
 */
#include "platform/sdk/StorePlugin.h"

#include <algorithm>

#include "platform/base/Md5.h"
#include "platform/sdk/PlatformInbox.h"

namespace engine {

LocalStorePlugin::LocalStorePlugin() : inbox_(&PlatformInbox::Current()) {}

void LocalStorePlugin::RequestProducts(const std::vector<std::string>& productIds) {
  calls.push_back("RequestProducts " + std::to_string(productIds.size()));
  if (!answers) return;
  std::string text;
  if (listText) {
    text = *listText;
  } else {
    // Unknown ids are left out: asking for "b", "x", "a" where only "a" and "b" are sold lists "b"
    // and then "a". If none is sold, an empty text is still sent.
    for (const std::string& id : productIds) {
      auto it = std::find_if(products.begin(), products.end(),
                             [&id](const Product& p) { return p.id == id; });
      if (it == products.end()) continue;
      // The TAB goes before each field once there is text, so an empty description keeps its
      // place: "a", "1", "A", "" gives "a\t1\tA\t".
      for (const std::string* field : {&it->id, &it->price, &it->title, &it->description})
        text += (text.empty() ? "" : "\t") + *field;
    }
  }
  inbox_->SendMessage(kAddress, "OnProductList", std::move(text));
}

void LocalStorePlugin::Report(std::string callback, std::string text) {
  calls.push_back("Report " + callback);
  inbox_->SendMessage(kAddress, std::move(callback), std::move(text));
}

void LocalStorePlugin::ReportBought(const std::string& transactionId,
                                    const std::string& productId) {
  Report("OnBuySuccess", transactionId + "\t" + Receipt(storeKey, transactionId, productId));
}

std::string LocalStorePlugin::Receipt(const std::string& key, const std::string& transactionId,
                                      const std::string& productId) {
  // The product id stands in front in the clear, so a verifier holding the key and the transaction
  // id can rebuild the digest.
  return productId + ":" + Md5::HexOf(key + ":" + transactionId + ":" + productId);
}

}  // namespace engine
