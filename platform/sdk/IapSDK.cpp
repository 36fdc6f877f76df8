#include "platform/sdk/IapSDK.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/objects/Runtime.h"

namespace engine {

void IapSDK::Awake() { instance_ = Ref<IapSDK>(this); }

void IapSDK::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

std::vector<IapSDK::PurchaseTransaction> IapSDK::GetPurchaseTransactions() {
  const auto* table = transactions_.find();
  return table ? *table : std::vector<PurchaseTransaction>{};
}

IapSDK::PurchaseTransaction* IapSDK::Find(std::string_view id) {
  auto* table = transactions_.find();
  if (!table) return nullptr;
  for (auto& t : *table)
    if (t.transaction_id == id) return &t;
  return nullptr;
}

void IapSDK::AddPurchaseTransaction(const PurchaseTransaction& transaction) {
  if (Find(transaction.transaction_id)) return;
  transactions_->push_back(transaction);
}

bool IapSDK::RequstProductInfo(const std::vector<std::string>& productIds) {
  calls.push_back("RequstProductInfo " + std::to_string(productIds.size()));
  return true;
}

void IapSDK::RequstBuyProduct(const std::string& productId) {
  Log::Info("RequstBuyProduct = " + productId);
  calls.push_back("RequstBuyProduct " + productId);
  isRequstBuyProduct = true;
  ScriptedAnswer answer{"OnBuyFail", ""};
  if (!script.empty()) {
    answer = script.front();
    script.erase(script.begin());
  }
  // A store answers later, from its own thread: through the inbox, on the main thread.
  Ref<IapSDK> self(this);
  Runtime::Require().Post([self, answer] {
    IapSDK* sdk = self.get();
    if (!sdk) return;
    if (answer.callback == "OnBuySuccess") {
      sdk->OnBuySuccess(answer.text);
    } else if (answer.callback == "OnBuyCanceled") {
      sdk->OnBuyCanceled(answer.text);
    } else {
      sdk->OnBuyFail(answer.text);
    }
  });
}

void IapSDK::RequstVerifyPruchase(const std::string& _transactionid,
                                  const std::string& _transactionReceipt) {
  calls.push_back("RequstVerifyPruchase " + _transactionid);
  onRequstVerify(_transactionid, _transactionReceipt);
}

void IapSDK::HandleUnFinishPurchase() {
  calls.push_back("HandleUnFinishPurchase");
  // A copy: a verification may add to the table while it is walked.
  for (const PurchaseTransaction& t : GetPurchaseTransactions()) {
    if (t.result != VerifyPruchaseResult::none) continue;
    if (t.verifyStr.empty()) {
      Find(t.transaction_id)->result = VerifyPruchaseResult::fail;
      continue;
    }
    RequstVerifyPruchase(t.transaction_id, t.verifyStr);
  }
}

void IapSDK::OnRechargeAck(const std::string& _transactionid, const std::string& _purchaseid,
                           bool _success) {
  calls.push_back("OnRechargeAck " + _transactionid + " " + _purchaseid +
                  (_success ? " true" : " false"));
  if (_success) {
    OnVerifyPruchaseSuccess(_transactionid + "\t" + _purchaseid);
  } else {
    OnVerifyPruchaseFail(_transactionid);
  }
}

void IapSDK::OnBuySuccess(const std::string& text) {
  // The text carries the receipt: only its transaction id is logged.
  auto fields = Split(text, "\t");
  Log::Info("OnBuySuccess proivideContent : " +
            (fields.empty() ? std::string() : std::string(fields[0])));
  actionBuyResult(PurchaseProductBuyResult::success);
  if (fields.size() < 2 || Find(fields[0])) {
    isRequstBuyProduct = false;
    return;
  }
  PurchaseTransaction t;
  t.transaction_id = std::string(fields[0]);
  t.verifyStr = std::string(fields[1]);
  AddPurchaseTransaction(t);
  RequstVerifyPruchase(t.transaction_id, t.verifyStr);
}

void IapSDK::OnBuyFail(const std::string&) {
  isRequstBuyProduct = false;
  Log::Info("OnBuyFail !!");
  actionBuyResult(PurchaseProductBuyResult::fail);
}

void IapSDK::OnBuyCanceled(const std::string&) {
  isRequstBuyProduct = false;
  Log::Info("OnBuyCanceled !!");
  actionBuyResult(PurchaseProductBuyResult::canceled);
}

void IapSDK::OnVerifyPruchaseSuccess(const std::string& text) {
  isRequstBuyProduct = false;
  auto fields = Split(text, "\t");
  if (fields.size() < 2) {
    Log::Error("VerifyPruchase param error!");
    return;
  }
  PurchaseTransaction* t = Find(fields[0]);
  if (!t || t->result == VerifyPruchaseResult::pass) return;
  t->purchase_id = std::string(fields[1]);
  t->result = VerifyPruchaseResult::pass;
  const std::string purchase = t->purchase_id;
  actionVerifyPruchaseResult(purchase, true);
}

void IapSDK::OnVerifyPruchaseFail(const std::string& _transactionid) {
  isRequstBuyProduct = false;
  PurchaseTransaction* t = Find(_transactionid);
  if (!t || t->result != VerifyPruchaseResult::none) return;
  t->result = VerifyPruchaseResult::fail;
  actionVerifyPruchaseResult(_transactionid, false);
}

}  // namespace engine
