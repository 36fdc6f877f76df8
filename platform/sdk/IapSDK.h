#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/objects/Component.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/RuntimeInstance.h"
#include "platform/sdk/PlatformInbox.h"

namespace engine {

// The bridge to the store's purchase plug-in, on the root object: it asks the plug-in for the
// product list, starts purchases, takes the plug-in's answers (by method name through the
// platform inbox, on the main thread) and keeps the run's table of purchase transactions, each
// of whose receipts the game server verifies. The game installs the two roads it owns: the
// verification request to its server and the payment of a product. Main thread only.
class IapSDK : public Component, public PlatformReceiver {
  ENGINE_COMPONENT(IapSDK, Component)

 public:
  ENGINE_NESTED_ENUM(VerifyPruchaseResult, int, none = 0, pass = 1, fail = 2)
  ENGINE_NESTED_ENUM(PurchaseProductBuyResult, int, success = 0, fail = 1, canceled = 2,
                     verifyFail = 3)

  struct PurchaseProduct {
    std::string productIdentifier;
    std::string price;
    std::string localizedTitle;
    std::string localizedDescription;
  };

  struct PurchaseTransaction {
    std::string transaction_id;
    std::string verifyStr;  // the store receipt; a secret, never logged
    std::string purchase_id;
    VerifyPruchaseResult result = VerifyPruchaseResult::none;
    std::int32_t tryCount = 0;
  };

  // The component of the current runtime, or nullptr.
  static IapSDK* Instance() { return instance_.get(); }

  // The run's transactions, in the order they were added.
  static std::vector<PurchaseTransaction> GetPurchaseTransactions();
  // An id in the table already keeps its entry unchanged.
  static void AddPurchaseTransaction(const PurchaseTransaction& transaction);
  // The products of the last product list.
  static std::vector<PurchaseProduct> GetPurchaseProducts();

  // Installed by the game for the current runtime: the request that has a receipt verified by
  // the game server (transaction id, receipt), and the payment of a product by its store id.
  static inline PerRuntime<std::function<void(const std::string&, const std::string&)>>
      requstVerify;
  static inline PerRuntime<std::function<void(const std::string&)>> payProduct;

  // A purchase request is outstanding: no further purchase starts.
  bool isRequstBuyProduct = false;

  // A verdict reached a waiting transaction: (purchase id, true) or (transaction id, false).
  Action<const std::string&, bool> actionVerifyPruchaseResult;
  Action<const std::vector<PurchaseProduct>&> actionGetProductList;
  Action<PurchaseProductBuyResult> actionBuyResult;

  // Every call made to the bridge by name and product or transaction id (receipts left out).
  std::vector<std::string> calls;

  // Asks the store plug-in, when there is one, for the products; answers true.
  bool RequstProductInfo(const std::vector<std::string>& productIds);
  // Starts the purchase on the game's payment road; without one it fails at once.
  void RequstBuyProduct(const std::string& productId);
  void RequstVerifyPruchase(const std::string& _transactionid,
                            const std::string& _transactionReceipt);
  // After every load end: each waiting transaction with a receipt is sent again; one without a
  // receipt can never be verified and is marked failed.
  void HandleUnFinishPurchase();
  // The server's verdict on a transaction.
  void OnRechargeAck(const std::string& _transactionid, const std::string& _purchaseid,
                     bool _success);

  // The plug-in's callbacks by name.
  void OnProductList(const std::string& text);
  void OnBuySuccess(const std::string& text);
  void OnBuyFail(const std::string& text);
  void OnBuyCanceled(const std::string& text);
  void OnVerifyPruchaseSuccess(const std::string& text);
  void OnVerifyPruchaseFail(const std::string& _transactionid);

  std::string PlatformAddress() const override;
  void ReflectPlatformMethods(PlatformMethods& m) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static PurchaseTransaction* Find(std::string_view id);

  static inline RuntimeInstance<IapSDK> instance_;
  static inline PerRuntime<std::vector<PurchaseTransaction>> transactions_;
  static inline PerRuntime<std::vector<PurchaseProduct>> products_;
};

}  // namespace engine
