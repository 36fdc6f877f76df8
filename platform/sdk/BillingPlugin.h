#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/objects/PerRuntime.h"

namespace engine {

class PlatformInbox;

// The store billing plug-in: started once with the game's licence key, it runs a purchase of a
// product under the pay key the game server issued and reports the signed purchase by name to
// the billing component ("signature||signed data||pay key"); told the server's verdict, it
// finishes the purchase on its side only when the verdict passed.
class BillingPlugin {
 public:
  static constexpr const char* kAddress = "MainGame";
  static constexpr const char* kMethod = "OnVerifyBillingPay";

  virtual ~BillingPlugin() = default;
  virtual void Init(const std::string& licenceKey) = 0;
  virtual void Purchase(const std::string& productId, const std::string& payKey) = 0;
  virtual void VerifiedPurchase(bool passed) = 0;

  static BillingPlugin* current() {
    BillingPlugin** found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(BillingPlugin* plugin) { current_ = plugin; }

 private:
  static inline PerRuntime<BillingPlugin*> current_;
};

// The billing plug-in's local stand-in. A purchase is answered through the platform inbox with
// signed data of the product id, the pay key and an order id, signed with the store key (a
// setting shared with the stand-in game server); a verdict finishes the purchase when it
// passed and leaves it pending otherwise. Every call is recorded.
class LocalBillingPlugin : public BillingPlugin {
 public:
  static constexpr const char* kDefaultStoreKey = "varnoskelmar-local-store";

  LocalBillingPlugin();

  bool answers = true;
  // Sent in place of the signed purchase when set.
  std::optional<std::string> answerText;
  std::string storeKey = kDefaultStoreKey;
  std::vector<std::string> calls;
  // Purchases by product id.
  std::vector<std::string> pending;
  std::vector<std::string> finished;

  void Init(const std::string& licenceKey) override;
  void Purchase(const std::string& productId, const std::string& payKey) override;
  void VerifiedPurchase(bool passed) override;

  // The signature of signed data: the MD5 digest of the key, ":" and the data.
  static std::string Sign(const std::string& key, const std::string& signData);

 private:
  PlatformInbox* inbox_;
  int nextOrder_ = 1;
};

}  // namespace engine
