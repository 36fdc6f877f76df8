/*
 * Links the store bridge's callbacks to the game's event bus and to the local save. Init
 * subscribes to the bridge and gives it back the saved transactions. A purchase then runs from
 * BuyProduct to OnBuyResult, which on success saves and starts the verdict timer, and on to
 * OnVerifyPruchaseSuccess, which reports the verdict and removes the timer. Timer callbacks find
 * the manager through Instance(), so they do nothing after it is gone.
 */
#include "features/commerce/IapManager.h"

#include "core/base/Debuger.h"
#include "core/events/EventGenerator.h"
#include "core/timers/TimerManager.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/save/SaveRecords.pb.h"
#include "data/tables/CommerceRows.h"
#include "platform/base/Log.h"

namespace varnos {

void IapManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<IapManager>(); });
}

IapManager::~IapManager() {
  Unsubscribe();
  if (productTimer_ != 0) TimerManager::RemoverQuiet(productTimer_);
  if (mTimerID != 0) TimerManager::RemoverQuiet(mTimerID);
  // If a newer manager has already taken the slot in its Init, it stays there.
  if (Instance() == this) instance_ = nullptr;
}

void IapManager::Init() {
  instance_ = this;
  if (engine::IapSDK* sdk = engine::IapSDK::Instance()) {
    // The Ref remembers the bridge the tokens belong to, so Unsubscribe removes them from that one
    // and skips a bridge that is gone. The callbacks hold a bare this, so they must be removed
    // before the manager dies.
    sdk_ = engine::Ref<engine::IapSDK>(sdk);
    listToken_ = sdk->actionGetProductList.Add(
        [this](const std::vector<PurchaseProduct>& list) { OnGetProductList(list); });
    buyToken_ = sdk->actionBuyResult.Add([this](PurchaseProductBuyResult r) { OnBuyResult(r); });
    verifyToken_ = sdk->actionVerifyPruchaseResult.Add(
        [this](const std::string& id, bool passed) { OnVerifyPruchaseSuccess(id, passed); });
  } else {
    engine::Log::Error("IapManager: no store bridge; purchases cannot be made");
  }
  // A record that cannot be read counts as none (the store logs why).
  PBDeSerialize<NFMsg::Purchase>(
      [](NFMsg::Purchase& record) {
        // Only the id and the verification text are stored, so a restored transaction starts with
        // the default result.
        for (const NFMsg::VerifyTransaction& wait : record.waits()) {
          PurchaseTransaction t;
          t.transaction_id = wait.transaction_id();
          t.verifyStr = wait.verifystr();
          engine::IapSDK::AddPurchaseTransaction(t);
        }
      },
      GameDataBase::purchaseCanClear);
}

void IapManager::Clear() { Unsubscribe(); }

void IapManager::Unsubscribe() {
  if (engine::IapSDK* sdk = sdk_.get()) {
    sdk->actionGetProductList.Remove(listToken_);
    sdk->actionBuyResult.Remove(buyToken_);
    sdk->actionVerifyPruchaseResult.Remove(verifyToken_);
  }
  // With the Ref emptied, a second call, such as the destructor's after Clear, does nothing.
  sdk_.reset();
}

void IapManager::SaveCurPurchase() {
  NFMsg::Purchase record;
  for (const PurchaseTransaction& t : engine::IapSDK::GetPurchaseTransactions()) {
    // Transactions that already have a verdict are left out: of three with one settled, two are
    // written.
    if (t.result != VerifyPruchaseResult::none) continue;
    NFMsg::VerifyTransaction* wait = record.add_waits();
    wait->set_transaction_id(t.transaction_id);
    wait->set_verifystr(t.verifyStr);
  }
  ProtobufSave(record, GameDataBase::purchaseCanClear);
}

void IapManager::QueryProductList() {
  // Cleared before the request goes out, so a list that arrives during the call sets it again and
  // the timer below stays silent.
  mbHasGettProduct = false;
  std::vector<std::string> ids;
  if (LoaderManager* loader = LoaderManager::Instance())
    if (auto rows = loader->GetAllConfigData<PurchaseData>())
      for (const auto& row : *rows) ids.push_back(row->purchaseID);
  if (engine::IapSDK* sdk = engine::IapSDK::Instance()) sdk->RequstProductInfo(ids);
  EventGenerator::FireEvent(GeneratorType::IapQuery);
  // A timer left from an earlier query would otherwise report an empty result too early for this
  // one.
  if (productTimer_ != 0) TimerManager::RemoverQuiet(productTimer_);
  productTimer_ = TimerManager::StartTimer(kProductWait, TimeMode::Once, [] {
    IapManager* self = Instance();
    if (!self) return;
    self->productTimer_ = 0;
    if (!self->mbHasGettProduct)
      EventGenerator::FireEvent(GeneratorType::IapProducts, ProductList());
  });
}

bool IapManager::BuyProduct(const std::string& id) {
  Debuger::LogError("BuyProduct = " + id, 0);
  engine::IapSDK* sdk = engine::IapSDK::Instance();
  // False means nothing was started. mCurBuyID is left alone, since a running purchase still needs
  // it for its result.
  if (!sdk || sdk->isRequstBuyProduct) return false;
  mCurBuyID = id;
  sdk->RequstBuyProduct(id);
  return true;
}

void IapManager::OnGetProductList(const std::vector<PurchaseProduct>& list) {
  mbHasGettProduct = true;
  EventGenerator::FireEvent(
      GeneratorType::IapProducts,
      ProductList(std::make_shared<const std::vector<PurchaseProduct>>(list)));
}

void IapManager::OnBuyResult(PurchaseProductBuyResult result) {
  // The bridge's result carries no id, so the one remembered by BuyProduct is reported.
  if (result != PurchaseProductBuyResult::success) {
    EventGenerator::FireEvent(GeneratorType::IapBuyResult, mCurBuyID, result);
    return;
  }
  // The new waiting transaction goes into the next save.
  if (GameDataManager* data = GameDataManager::Instance()) data->TrySaveData();
  // The id is made once and kept, so the verdict handler and the destructor can remove the timer
  // by it.
  if (mTimerID == 0) mTimerID = TimerManager::GenerInstanceID();
  TimerManager::StartTimer(mTimerID, kVerdictWait, TimeMode::Once, [] {
    IapManager* self = Instance();
    engine::IapSDK* sdk = engine::IapSDK::Instance();
    // While the receipt is with the server, its verdict ends the wait.
    if (!self || (sdk && sdk->isRequstBuyProduct)) return;
    EventGenerator::FireEvent(GeneratorType::IapBuyResult, self->mCurBuyID,
                              PurchaseProductBuyResult::verifyFail);
  });
}

void IapManager::OnVerifyPruchaseSuccess(const std::string& id, bool passed) {
  // The event carries the verdict's own id, not mCurBuyID: a transaction restored from the save
  // can be settled without any purchase in this session.
  EventGenerator::FireEvent(
      GeneratorType::IapBuyResult, id,
      passed ? PurchaseProductBuyResult::success : PurchaseProductBuyResult::fail);
  if (mTimerID != 0) TimerManager::Remover(mTimerID);
}

}  // namespace varnos
