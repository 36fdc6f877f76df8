/*
 * Connects the commerce managers, the platform SDKs and the windows, which otherwise reach each
 * other only through hooks. Install registers the managers, fills the hooks of the game data, the
 * store SDK, the cloud save and the map, and selects the platform services. The helpers above it
 * serve the store SDK's hooks: PayProduct turns a product id into a table row to pay for, and
 * SendRecharge passes a finished transaction to the server.
 */
#include "features/commerce/CommerceFeature.h"

#include <functional>

#include "core/events/EventGenerator.h"
#include "data/GameDataManager.h"
#include "data/UploadData.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CommerceRows.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "features/commerce/AdsManager.h"
#include "features/commerce/CommerceUtils.h"
#include "features/commerce/IapManager.h"
#include "features/commerce/MailManager.h"
#include "features/commerce/MallWindow.h"
#include "features/commerce/NameInputWindow.h"
#include "features/commerce/PayAppBridge.h"
#include "features/commerce/PaymentCallbacks.h"
#include "features/commerce/RankManager.h"
#include "features/commerce/ShopManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/RechargeReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/BillingPlugin.h"
#include "platform/sdk/IapSDK.h"
#include "platform/sdk/PayAppSdk.h"
#include "platform/sdk/StorePlugin.h"
#include "ui/window/UIManager.h"
#include "world/manager/MapMessages.h"

namespace varnos {
namespace {

// The purchase-table row of a store product id.
std::shared_ptr<const PurchaseData> PurchaseRow(const std::string& productId) {
  // Searches the whole table and returns the first match; a missing loader, a missing table and an
  // unknown product all give nullptr.
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<PurchaseData>() : std::nullopt;
  if (rows)
    for (const auto& row : *rows)
      if (row->purchaseID == productId) return row;
  return nullptr;
}

void SendRecharge(const std::string& transactionId, const std::string& receipt) {
  // Fired before the checks, so listeners hear of the verification even when one of the strings is
  // refused and no request goes out.
  EventGenerator::FireEvent(GeneratorType::VerifyPruchaseOnServer);
  if (!CommerceUtils::CanTravel(transactionId, "transaction id") ||
      !CommerceUtils::CanTravel(receipt, "store receipt"))
    return;
  Message::RechargeReq req;
  req.id = transactionId;
  req.zhengsu = receipt;
  NetworkManager::Instance().SendMsgToServer(req);
}

void PayProduct(const std::string& productId) {
  auto row = PurchaseRow(productId);
  if (!row) {
    engine::Log::Error("RequstBuyProduct: no purchase row sells " + productId);
    // No payment starts without a row, so the failure is reported to the store SDK here, the only
    // place that knows the purchase ended.
    if (engine::IapSDK* sdk = engine::IapSDK::Instance()) sdk->OnBuyFail("");
    return;
  }
  // The payment goes by the row's id, not by the store's product id.
  PayAppBridge::Pay(row->id);
}

}  // namespace

// The hooks set here may be called at any later time, so they look up managers and windows when
// they run and do nothing if these are absent.
void CommerceFeature::Install(engine::GameObject& root) {
  ShopManager::Register();
  IapManager::Register();
  AdsManager::Register();
  MailManager::Register();
  RankManager::Register();
  // A new login makes new managers, so the hook asks for the instance on each call; a captured
  // pointer would go stale.
  GameDataManager::saveCurPurchase = [] {
    if (IapManager* iap = IapManager::Instance()) iap->SaveCurPurchase();
  };
  // Drives AdsManager::OnUpdate; without this hook an advert that becomes ready after the press
  // would not be shown.
  GameDataManager::adsUpdate = [] {
    if (AdsManager* ads = AdsManager::Instance()) ads->OnUpdate();
  };
  engine::IapSDK::requstVerify = &SendRecharge;
  engine::IapSDK::payProduct = &PayProduct;

  // The cloud save packs the local save for the asset loader's transfers and shows its notices,
  // confirmations and waiting window here.
  UploadData::Install();
  // The members are filled by position: notice, confirmation, waiting window, time text. A change
  // in the order of UploadData::Ui has to be matched here.
  UploadData::ui =
      UploadData::Ui{[](std::int32_t id, const std::vector<std::string>& params) {
                       ItemWindowUtils::Notice(id, params);
                     },
                     [](std::int32_t id, std::function<void()> confirm) {
                       // With no notice service present the question is not shown and confirm is
                       // not called, so the action does not go ahead unconfirmed.
                       if (IGameNotice* notice = IGameNotice::current())
                         notice->ShowConfrimWindow(id, std::move(confirm));
                     },
                     [](bool open) {
                       // One flag stands for the pair of calls, so the cloud save has to send
                       // false after true to close the window it opened.
                       if (open) {
                         CommerceUtils::OpenWaiting(true);
                       } else {
                         CommerceUtils::CloseWaiting();
                       }
                     },
                     [](std::int32_t seconds) { return GameUtils::GetFormatTime(seconds); }};

  // The platform's services of this build: the local stand-ins.
  engine::StorePlugin::SetCurrent(&engine::Runtime::Service<engine::LocalStorePlugin>());
  engine::PayAppSdk::SetCurrent(&engine::Runtime::Service<engine::LocalPayAppSdk>());
  // initBillingPay tries the plug-in on its first call only, so the plug-in must be current before
  // that call.
  engine::BillingPlugin::SetCurrent(&engine::Runtime::Service<engine::LocalBillingPlugin>());
  // AdsManager::Init starts the SDK only if one is current at that moment, so this has to be set
  // before the manager is initialised.
  engine::AdsSdk::SetCurrent(&engine::Runtime::Service<engine::LocalAdsSdk>());

  // The billing plug-in reports to its component on the root object, by name.
  root.GetOrAddComponent<PaymentCallbacks>();

  // A first town entry without a team name asks for one first.
  MapMessages::askTeamName = [](std::function<void()> enter) {
    // The town entry travels into the window as its callback, so it is left to the window to
    // continue it; it is not called here.
    if (UIManager* ui = UIManager::Instance())
      ui->OpenWindowByParamList<NameInputWindow>(
          MyWindow::ParamList{NameInputWindow::Callback(std::move(enter))});
  };
}

}  // namespace varnos
