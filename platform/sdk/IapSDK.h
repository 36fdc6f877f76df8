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

namespace engine {

// The bridge to the store's purchase plug-in, on the root object: it starts purchases, takes the
// plug-in's answers (by name, on the main thread) and keeps the run's table of purchase
// transactions, each of whose receipts the game server verifies. Here the plug-in is a local
// stand-in: every call is recorded, and a purchase is answered from a script through the
// runtime's inbox in the next frame.
//
// The game sends the verification itself ("cRecharge"): it subscribes `onRequstVerify`.
// Main thread only.
class IapSDK : public Component {
  ENGINE_COMPONENT(IapSDK, Component)

 public:
  ENGINE_NESTED_ENUM(VerifyPruchaseResult, int, none = 0, pass = 1, fail = 2)
  ENGINE_NESTED_ENUM(PurchaseProductBuyResult, int, success = 0, fail = 1, canceled = 2,
                     verifyFail = 3)

  struct PurchaseTransaction {
    std::string transaction_id;
    std::string verifyStr;  // the store receipt; a secret, never logged
    std::string purchase_id;
    VerifyPruchaseResult result = VerifyPruchaseResult::none;
    std::int32_t tryCount = 0;
  };

  // How the stand-in store answers the next purchase: the plug-in callback by name
  // ("OnBuySuccess", "OnBuyFail", "OnBuyCanceled") and its text.
  struct ScriptedAnswer {
    std::string callback;
    std::string text;
  };

  // The component of the current runtime, or nullptr.
  static IapSDK* Instance() { return instance_.get(); }

  // The run's transactions, in the order they were added.
  static std::vector<PurchaseTransaction> GetPurchaseTransactions();
  // An id in the table already keeps its entry unchanged.
  static void AddPurchaseTransaction(const PurchaseTransaction& transaction);

  // A purchase request is outstanding: no further purchase starts.
  bool isRequstBuyProduct = false;

  // Raised to have a receipt verified by the server (transaction id, receipt).
  Action<const std::string&, const std::string&> onRequstVerify;
  // A verdict reached a waiting transaction: (purchase id, true) or (transaction id, false).
  Action<const std::string&, bool> actionVerifyPruchaseResult;
  Action<PurchaseProductBuyResult> actionBuyResult;

  // Answers, in order, of the stand-in store to RequstBuyProduct; none left: fail.
  std::vector<ScriptedAnswer> script;
  // Every call made to the plug-in, by name and argument (receipts left out).
  std::vector<std::string> calls;

  bool RequstProductInfo(const std::vector<std::string>& productIds);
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
  void OnBuySuccess(const std::string& text);
  void OnBuyFail(const std::string& text);
  void OnBuyCanceled(const std::string& text);
  void OnVerifyPruchaseSuccess(const std::string& text);
  void OnVerifyPruchaseFail(const std::string& _transactionid);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static PurchaseTransaction* Find(std::string_view id);

  static inline RuntimeInstance<IapSDK> instance_;
  static inline PerRuntime<std::vector<PurchaseTransaction>> transactions_;
};

}  // namespace engine
