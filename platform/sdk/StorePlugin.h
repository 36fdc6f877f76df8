#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/objects/PerRuntime.h"

namespace engine {

class PlatformInbox;

// The store's purchase plug-in as the store bridge (IapSDK) uses it: a product query whose list
// comes back by name ("OnProductList", TAB-separated groups of id, price, title and
// description), and purchases whose outcome comes back the same way ("OnBuySuccess" with the
// transaction id and the receipt, "OnBuyFail", "OnBuyCanceled").
class StorePlugin {
 public:
  virtual ~StorePlugin() = default;
  virtual void RequestProducts(const std::vector<std::string>& productIds) = 0;

  // The current runtime's plug-in, or nullptr.
  static StorePlugin* current() {
    StorePlugin** found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(StorePlugin* plugin) { current_ = plugin; }

 private:
  static inline PerRuntime<StorePlugin*> current_;
};

// The store's local stand-in. It sells the products it is given and answers a query through the
// platform inbox, as the store would from its own thread; a purchase finished in the store app is
// reported with Report. Its receipts are signed with the store key, a setting it shares with the
// stand-in game server that verifies them. Every call is recorded.
class LocalStorePlugin : public StorePlugin {
 public:
  struct Product {
    std::string id;
    std::string price;
    std::string title;
    std::string description;
  };
  static constexpr const char* kAddress = "MainGame";
  static constexpr const char* kDefaultStoreKey = "varnoskelmar-local-store";

  LocalStorePlugin();

  std::vector<Product> products;
  // False: queries are never answered.
  bool answers = true;
  // Sent in place of the product list when set (a store that answers malformed text).
  std::optional<std::string> listText;
  std::string storeKey = kDefaultStoreKey;
  std::vector<std::string> calls;

  // Answers with the products asked for that the store sells, in the order asked.
  void RequestProducts(const std::vector<std::string>& productIds) override;
  // A purchase's outcome, as the store reports it by name.
  void Report(std::string callback, std::string text);
  // Reports a successful purchase of the product under the transaction id, with its receipt.
  void ReportBought(const std::string& transactionId, const std::string& productId);

  // The receipt of a transaction: the product id, ":" and the MD5 digest of the key, the
  // transaction id and the product id joined by ":".
  static std::string Receipt(const std::string& key, const std::string& transactionId,
                             const std::string& productId);

 private:
  PlatformInbox* inbox_;
};

}  // namespace engine
