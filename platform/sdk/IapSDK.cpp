/*
 * Carries a purchase from request to verdict. RequstBuyProduct hands the product to the installed
 * payment road; the store's answer comes back as tab-separated text to one of the callbacks, and
 * OnBuySuccess files the receipt and asks for its verification. The verdict arrives through
 * OnRechargeAck or the verify callbacks and settles the entry. Transactions and products are kept
 * per runtime, not in the component, and an entry moves from none to pass or fail.
 */
#include "platform/sdk/IapSDK.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/sdk/StorePlugin.h"

namespace engine {

void IapSDK::Awake() {
  instance_ = Ref<IapSDK>(this);
  PlatformInbox::Current().Listen(*this, *this);
}

void IapSDK::OnDestroy() {
  // Cleared only if it still points here: another component's Awake may have taken the place
  // since.
  if (instance_.get() == this) instance_.reset();
  PlatformInbox::Current().Forget(*this);
}

std::string IapSDK::PlatformAddress() const { return gameObject() ? name() : std::string(); }

void IapSDK::ReflectPlatformMethods(PlatformMethods& m) {
  // The quoted names are what incoming messages are matched by, so they must keep their exact
  // spelling even if a method is renamed.
  m("OnProductList", [this](const std::string& t) { OnProductList(t); });
  m("OnBuySuccess", [this](const std::string& t) { OnBuySuccess(t); });
  m("OnBuyFail", [this](const std::string& t) { OnBuyFail(t); });
  m("OnBuyCanceled", [this](const std::string& t) { OnBuyCanceled(t); });
  m("OnVerifyPruchaseSuccess", [this](const std::string& t) { OnVerifyPruchaseSuccess(t); });
  m("OnVerifyPruchaseFail", [this](const std::string& t) { OnVerifyPruchaseFail(t); });
}

std::vector<IapSDK::PurchaseProduct> IapSDK::GetPurchaseProducts() {
  const auto* list = products_.find();
  return list ? *list : std::vector<PurchaseProduct>{};
}

std::vector<IapSDK::PurchaseTransaction> IapSDK::GetPurchaseTransactions() {
  const auto* table = transactions_.find();
  return table ? *table : std::vector<PurchaseTransaction>{};
}

// The pointer leads into the vector and holds only until a transaction is added.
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
  if (StorePlugin* store = StorePlugin::current()) store->RequestProducts(productIds);
  return true;
}

void IapSDK::RequstBuyProduct(const std::string& productId) {
  Log::Info("RequstBuyProduct = " + productId);
  calls.push_back("RequstBuyProduct " + productId);
  // Set before the road runs: a road that ends at once clears it again.
  isRequstBuyProduct = true;
  const auto* pay = payProduct.find();
  // Covers both nothing installed and an empty function, which would throw when called.
  if (!pay || !*pay) {
    Log::Error("RequstBuyProduct: no payment road is installed; the purchase fails");
    OnBuyFail("");
    return;
  }
  (*pay)(productId);
}

void IapSDK::RequstVerifyPruchase(const std::string& _transactionid,
                                  const std::string& _transactionReceipt) {
  calls.push_back("RequstVerifyPruchase " + _transactionid);
  const auto* send = requstVerify.find();
  if (!send || !*send) {
    Log::Error("RequstVerifyPruchase: no verification request is installed; " + _transactionid +
               " waits");
    // The entry keeps the result none, so HandleUnFinishPurchase tries it again.
    return;
  }
  (*send)(_transactionid, _transactionReceipt);
}

void IapSDK::HandleUnFinishPurchase() {
  calls.push_back("HandleUnFinishPurchase");
  // A copy: a verification may add to the table while it is walked.
  for (const PurchaseTransaction& t : GetPurchaseTransactions()) {
    if (t.result != VerifyPruchaseResult::none) continue;
    if (t.verifyStr.empty()) {
      // Changed through Find because t is a copy. This failure is silent:
      // actionVerifyPruchaseResult is not raised.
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
    // Joined with a tab to match the text the plug-in sends: "t1" and "p9" become "t1\tp9", which
    // the callback splits again.
    OnVerifyPruchaseSuccess(_transactionid + "\t" + _purchaseid);
  } else {
    OnVerifyPruchaseFail(_transactionid);
  }
}

void IapSDK::OnProductList(const std::string& text) {
  std::vector<PurchaseProduct>& list = *products_;
  // Each answer replaces the whole list, and an empty text still reports an empty list to the
  // listeners.
  list.clear();
  if (!text.empty()) {
    auto fields = Split(text, "\t");
    // Whole groups of four only: a trailing part group is left out.
    for (std::size_t i = 0; i + 4 <= fields.size(); i += 4)
      list.push_back({std::string(fields[i]), std::string(fields[i + 1]),
                      std::string(fields[i + 2]), std::string(fields[i + 3])});
    // Nine fields make two products, and 9 % 4 = 1 field is reported as left over.
    if (fields.size() % 4 != 0)
      Log::Warning("OnProductList: " + std::to_string(fields.size() % 4) +
                   " trailing fields of an incomplete product are left out");
  }
  // Handlers get a copy, since one that brings in a new product list would clear the vector being
  // read.
  const std::vector<PurchaseProduct> copy = list;
  actionGetProductList(copy);
}

void IapSDK::OnBuySuccess(const std::string& text) {
  // The text carries the receipt: only its transaction id is logged.
  auto fields = Split(text, "\t");
  Log::Info("OnBuySuccess proivideContent : " +
            (fields.empty() ? std::string() : std::string(fields[0])));
  // Tells of the store's success before the text is checked, so listeners also hear it for a
  // repeated or incomplete answer.
  actionBuyResult(PurchaseProductBuyResult::success);
  if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) {
    Log::Error(
        "OnBuySuccess: no transaction id and receipt in the store's answer; nothing to "
        "verify");
    isRequstBuyProduct = false;
    return;
  }
  // A repeated answer adds no second entry and sends no second verification.
  if (Find(fields[0])) {
    isRequstBuyProduct = false;
    return;
  }
  PurchaseTransaction t;
  t.transaction_id = std::string(fields[0]);
  t.verifyStr = std::string(fields[1]);
  // Filed before the request goes out, because a verdict that comes back at once is looked up by
  // id. isRequstBuyProduct stays set until that verdict.
  AddPurchaseTransaction(t);
  RequstVerifyPruchase(t.transaction_id, t.verifyStr);
}

void IapSDK::OnBuyFail(const std::string&) {
  // Cleared before the handlers run, so that a purchase started by one of them keeps its own flag.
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
  // A pass is final and reported once, but it may still replace an earlier fail.
  if (!t || t->result == VerifyPruchaseResult::pass) return;
  t->purchase_id = std::string(fields[1]);
  t->result = VerifyPruchaseResult::pass;
  // Copied because a handler may add a transaction, which can move the table and leave a reference
  // into it dangling.
  const std::string purchase = t->purchase_id;
  actionVerifyPruchaseResult(purchase, true);
}

void IapSDK::OnVerifyPruchaseFail(const std::string& _transactionid) {
  isRequstBuyProduct = false;
  PurchaseTransaction* t = Find(_transactionid);
  // Only a waiting entry can fail: a late refusal never undoes a pass, and a repeated one is not
  // reported.
  if (!t || t->result != VerifyPruchaseResult::none) return;
  t->result = VerifyPruchaseResult::fail;
  actionVerifyPruchaseResult(_transactionid, false);
}

}  // namespace engine
