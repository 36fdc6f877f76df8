#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/save/GameDataBase.h"
#include "data/save/IGameData.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"
#include "platform/sdk/IapSDK.h"

namespace varnos {

using PurchaseProduct = engine::IapSDK::PurchaseProduct;
using PurchaseTransaction = engine::IapSDK::PurchaseTransaction;
using PurchaseProductBuyResult = engine::IapSDK::PurchaseProductBuyResult;
using VerifyPruchaseResult = engine::IapSDK::VerifyPruchaseResult;

// The purchases of the logged-in player: it queries the store's product list, starts store
// purchases, turns the store bridge's answers into the bus events IapQuery, IapProducts (the
// list, or none after 25 seconds) and IapBuyResult (an id and the outcome), waits 30 seconds of
// game time for a verdict after a store success, and keeps the transactions still waiting for a
// verdict in the clearable local save ("IapManager"), so that they are verified again after the
// next login. One of the per-connection managers. Main thread only.
class IapManager : public GameDataBase, public IGameData {
 public:
  static constexpr const char* kFullName = "IapManager";
  static constexpr int kRegistrationOrder = 6;
  static constexpr float kProductWait = 25;
  static constexpr float kVerdictWait = 30;

  // The product list as IapProducts carries it; nullptr when none came.
  using ProductList = std::shared_ptr<const std::vector<PurchaseProduct>>;

  static IapManager* Instance() {
    IapManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  static void Register();

  IapManager() : GameDataBase(kFullName) {}
  ~IapManager() override;

  bool mbHasGettProduct = false;
  std::string mCurBuyID;
  std::int64_t mTimerID = 0;

  void Init() override;
  void Clear() override;

  void SaveCurPurchase();
  void QueryProductList();
  bool BuyProduct(const std::string& id);

  void OnGetProductList(const std::vector<PurchaseProduct>& list);
  void OnBuyResult(PurchaseProductBuyResult result);
  void OnVerifyPruchaseSuccess(const std::string& id, bool passed);

 private:
  void Unsubscribe();

  static inline engine::PerRuntime<IapManager*> instance_;
  engine::Ref<engine::IapSDK> sdk_;
  engine::DelegateToken listToken_ = 0;
  engine::DelegateToken buyToken_ = 0;
  engine::DelegateToken verifyToken_ = 0;
  std::int64_t productTimer_ = 0;
};

}  // namespace varnos
