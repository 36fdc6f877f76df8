#include "stages/RootServices.h"

#include <any>

#include "core/MainGame.h"
#include "data/GameDataManager.h"
#include "data/HandbookManager.h"
#include "data/assets/AssetLoader.h"
#include "data/save/GameDataBase.h"
#include "data/tables/GameParamData.h"
#include "data/team/IGameNotice.h"
#include "features/commerce/CommerceFeature.h"
#include "features/guide/GuideFeature.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemsFeature.h"
#include "features/partners/PartnersFeature.h"
#include "features/quests/QuestsFeature.h"
#include "net/messages/CommentReq.h"
#include "net/messages/HeartReq.h"
#include "net/transport/HungUpGetReq.h"
#include "net/transport/HungUpSetReq.h"
#include "net/transport/NetworkManager.h"
#include "net/web/WebLoader.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/sdk/IapSDK.h"
#include "platform/sdk/LocalShareSDK.h"
#include "platform/sdk/LocalSocialGameSDK.h"
#include "platform/sdk/NativeUtils.h"
#include "platform/ui/WidgetRoot.h"
// The manager keeps its layers by unique_ptr of the base class.
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "render/canvas/ActorCanvasPool.h"
#include "stages/AccountWeb.h"
#include "stages/PlayerStage.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"
#include "ui/windows/UIAdaption.h"
#include "world/manager/MapMessages.h"
#include "world/manager/SceneDataManager.h"
#include "world/views/FollowCamera.h"

namespace varnos {

RootServices& RootServices::Install() {
  RootServices& services = engine::Runtime::Service<RootServices>();
  IRootServices::SetCurrent(&services);
  ILoginFlow::SetCurrent(&services);
  IStageChanger::SetCurrent(&services);
  return services;
}

void RootServices::OnRootCreated(engine::GameObject& root) {
  GameDataManager::NewManager();
  // The local save belongs to the account and the game server of the login.
  GameDataBase::saveOwner = [] {
    GameDataBase::SaveOwner owner;
    owner.accountID = MainGame::accountID();
    if (const std::optional<MsgServer>& server = MainGame::curServer())
      owner.serverID = server->serverID;
    return owner;
  };
  // The bag joins the data managers; partners wear equipment; item cells open their tips.
  ItemsFeature::Install();
  // A property line's tap (on every screen) explains the property in the text window.
  PartnersFeature::Install();
  // Tasks and game events, the glory war's state and its round-end orders; achievements and
  // technologies join the data managers; the achievement pop-up's record.
  QuestsFeature::Install();
  // The NPC dialogs and their options; the tutorial guide joins the per-connection managers and
  // the data managers' tick.
  GuideFeature::Install();
  // The world state joins the per-connection managers; it installs the map's save hooks.
  SceneDataManager::Register();
  // Shops, purchases, adverts, the mail box and the rank cache join them; the save keeps the
  // waiting purchases; the team is named before the first town.
  CommerceFeature::Install(root);
  // The handbook joins them too; its unlock pop-up shows the entry of the id.
  HandbookManager::Register();
  // The team state and the stages reach the notice service through its seam from the start.
  GameNotice::Init();
  // Windows that close the camera switch the map's follow camera off, and on again.
  UIManager::SetFollowCameraSwitch([](bool on) {
    FollowCamera* follow = FollowCamera::Instance();
    if (engine::Camera* camera = follow ? follow->followCamera() : nullptr) camera->SetEnabled(on);
  });
  GameNotice::SetPopShowRecordFinder(PopShowType::handBook, [](std::int32_t id) -> std::any {
    HandbookManager* handbook = HandbookManager::Instance();
    std::shared_ptr<HandbookInfo> entry = handbook ? handbook->GetHandbookInfo(id) : nullptr;
    return entry ? std::any(std::move(entry)) : std::any();
  });
  root.GetOrAddComponent<WebLoader>();
  root.GetOrAddComponent<engine::NativeUtils>();
  // The root object reads nothing from key-chain values; the subscription is kept for the
  // platform bridge, which expects a listener.
  if (!keyChainToken_)
    keyChainToken_ =
        engine::NativeUtils::actionKeyChainValue.Add([](const std::string&, const std::string&) {});
  // The bundle downloader starts from the deployment's asset server.
  if (!AssetLoader::Instance()) root.AddComponent<AssetLoader>();
}

void RootServices::OnRootStarted(engine::GameObject& root) {
  engine::ShareSDK* share = root.GetComponent<engine::ShareSDK>();
  if (!share) {
    auto* local = root.AddComponent<engine::LocalShareSDK>();
    local->installedClients = shareClients;
    share = local;
  }
  share_ = engine::Ref<engine::ShareSDK>(share);
  using State = engine::ShareSDK::ResponseState;
  using Result = std::map<std::string, std::string>;
  share->authHandler = [](int, State state, engine::ShareSDK::PlatformType, const Result& result) {
    auto entry = [&result](const char* key) {
      auto found = result.find(key);
      return found == result.end() ? std::string() : found->second;
    };
    // The two state lists share their numbers.
    MainGame::OnAuthorizeResult(static_cast<MainGame::ShareState>(state), entry("error_code"),
                                entry("error_msg"));
  };
  share->shareHandler = [](int, State state, engine::ShareSDK::PlatformType platform,
                           const Result&) {
    MainGame::OnShareResult(static_cast<MainGame::ShareState>(state),
                            static_cast<MainGame::SharePlatform>(FromSdkPlatform(platform)));
  };
  if (!engine::IapSDK::Instance()) root.AddComponent<engine::IapSDK>();
  // The social-gaming service: the platform's component, else the local stand-in.
  if (!engine::SocialGameSDK::Instance()) root.AddComponent<engine::LocalSocialGameSDK>();
  // The sound manager stands on the root object, so that it survives every scene load.
  if (!AudioSourceManager::Instance()) root.AddComponent<AudioSourceManager>();
  // The UI root fits the design to the device's screen shape from the first window on.
  if (engine::WidgetRoot* ui = UIManager::Instance()->uiRoot()) {
    if (!ui->gameObject()->GetComponent<UIAdaption>()) ui->gameObject()->AddComponent<UIAdaption>();
  }
}

void RootServices::SetActorCanvasLimit(bool lowDevice) {
  ActorCanvasPool::Instance().SetDeviceLimit(lowDevice);
}

engine::ShareSDK::PlatformType RootServices::ToSdkPlatform(std::int32_t platform) {
  using P = MainGame::SharePlatform;
  using Sdk = engine::ShareSDK::PlatformType;
  switch (static_cast<P>(platform)) {
    case P::SinaWeibo:
      return Sdk::SinaWeibo;
    case P::WechatMoments:
      return Sdk::WeChatMoments;
    case P::QZone:
      return Sdk::QZone;
    case P::Mail:
      return Sdk::Mail;
    case P::WeChat:
      return Sdk::WeChat;
    case P::QQ:
      return Sdk::QQ;
    default:
      return Sdk::Unknown;
  }
}

std::int32_t RootServices::FromSdkPlatform(engine::ShareSDK::PlatformType platform) {
  using P = MainGame::SharePlatform;
  using Sdk = engine::ShareSDK::PlatformType;
  P mapped = P::Other;
  switch (platform) {
    case Sdk::SinaWeibo:
      mapped = P::SinaWeibo;
      break;
    case Sdk::WeChatMoments:
      mapped = P::WechatMoments;
      break;
    case Sdk::QZone:
      mapped = P::QZone;
      break;
    case Sdk::Mail:
      mapped = P::Mail;
      break;
    case Sdk::WeChat:
      mapped = P::WeChat;
      break;
    case Sdk::QQ:
      mapped = P::QQ;
      break;
    default:
      break;
  }
  return static_cast<std::int32_t>(mapped);
}

bool RootServices::IsShareClientValid(std::int32_t platform) const {
  engine::ShareSDK* share = share_.get();
  return share && share->IsClientValid(ToSdkPlatform(platform));
}

void RootServices::ShowShareContent(std::int32_t platform, const ShareContent& content) {
  engine::ShareSDK* share = share_.get();
  if (!share) {
    engine::Log::Warning("RootServices: no sharing component; the share is dropped");
    return;
  }
  share->ShowShareContent(ToSdkPlatform(platform), content);
}

void RootServices::NetworkUpdate() { NetworkManager::Instance().Update(); }

bool RootServices::Connected() const { return NetworkManager::Instance().Connected(); }

void RootServices::SendHeart() {
  NetworkManager& network = NetworkManager::Instance();
  network.SendMsgToServer(Message::HeartReq(network.sendHeartIndex));
  ++network.sendHeartIndex;
}

void RootServices::SendHungUpSet() {
  NetworkManager::Instance().SendMsgToServer(Message::HungUpSetReq());
}

void RootServices::SendHungUpGet() {
  NetworkManager::Instance().SendMsgToServer(Message::HungUpGetReq());
}

void RootServices::SendComment(std::int32_t type) {
  NetworkManager::Instance().SendMsgToServer(
      Message::CommentReq(static_cast<Message::CommentReq::CommentType>(type)));
}

void RootServices::Disconnect() {
  if (NetworkManager* network = engine::Runtime::FindService<NetworkManager>())
    network->CloseAfterSending(kQuitSendLimit);
}

void RootServices::InitData() {
  GameDataManager* data = GameDataManager::Instance();
  if (!data) data = GameDataManager::NewManager();
  data->InitGameData();
}

void RootServices::DataTick() {
  if (GameDataManager* data = GameDataManager::Instance()) data->Tick();
}

void RootServices::SaveData() {
  if (GameDataManager* data = GameDataManager::Instance()) data->SaveData();
}

void RootServices::EndSaving() {
  if (GameDataManager* data = GameDataManager::Instance()) data->canSave = false;
}

void RootServices::RegisterAccount(const std::string& name, const std::string& password,
                                   std::int32_t islogin, Done callback) {
  AccountWeb::Instance().RegisterAccount(name, password, islogin, std::move(callback));
}

void RootServices::Reconnect() { AccountWeb::Instance().Reconnect(); }

std::string RootServices::AppleID() const {
  auto param = GameParamData::Instance.get();
  return param ? param->appleID : std::string();
}

void RootServices::LogoutSocialUser() {
  engine::SocialGameSDK* sdk = engine::SocialGameSDK::Instance();
  if (sdk && sdk->HasUser()) sdk->Logout();
}

std::string RootServices::ShareMail() const {
  auto param = GameParamData::Instance.get();
  return param ? param->mail : std::string();
}

void RootServices::OpenWindow(std::string_view type) {
  if (missingWindows_.contains(type)) return;
  UIManager* ui = UIManager::Instance();
  if (ui && ui->OpenWindowByName(type, std::nullopt, false)) return;
  engine::Log::Warning("RootServices: the window " + std::string(type) +
                       " does not exist yet; skipped");
  missingWindows_.emplace(type);
}

void RootServices::DestroyWindow(std::string_view type) {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->DistoryWindow(type);
}

void RootServices::ShowNotice(std::int32_t id) {
  if (IGameNotice* notice = IGameNotice::current()) {
    notice->ShowNotcie(id, {});
  } else {
    engine::Log::Info("RootServices: notice " + std::to_string(id) + " (no notice service)");
  }
}

void RootServices::ShowConfirm(std::int32_t id, std::function<void()> confirm,
                               std::function<void()> cancel,
                               std::vector<std::string> formatParams) {
  if (IGameNotice* notice = IGameNotice::current()) {
    notice->ShowConfrimWindow(id, std::move(confirm), std::move(cancel), formatParams);
  } else {
    engine::Log::Warning("RootServices: confirmation " + std::to_string(id) +
                         " cannot be shown (no notice service)");
  }
}

void RootServices::DownloadSceneBundle(const std::string& shortPath, Done done) {
  AssetLoader* assets = AssetLoader::Instance();
  if (!assets) {
    if (done) done(false);
    return;
  }
  assets->DownLoad(
      shortPath,
      [done](AssetRequest&, AssetLoader::EResult result) {
        if (done) done(result == AssetLoader::EResult::Success);
      },
      nullptr, WWWExistType::AlwaysExist);
}

bool RootServices::isReconnect() const {
  MainGame* root = MainGame::Instance();
  return root && root->isReconnect;
}

void RootServices::EndReconnect() {
  if (MainGame* root = MainGame::Instance()) root->isReconnect = false;
}

void RootServices::StartLocalData() {
  if (SceneDataManager* data = SceneDataManager::Instance()) {
    data->StartLocalData();
  } else {
    engine::Log::Error("RootServices: no world state; the saved map cannot start");
  }
}

void RootServices::SendEnterMapReq(const std::string& sceneName, std::int32_t x, std::int32_t y,
                                   bool isStart) {
  MapMessages::Instance().SendEnterMapReq(sceneName, x, y, isStart);
}

void RootServices::ChangeStage(std::string_view sceneName, const StageParam& param) {
  PlayerStage::ChangeStage(sceneName, param);
}

void RootServices::UpdateFinishGuide(std::optional<std::vector<std::int32_t>> groups) {
  if (GuideManager* guide = GuideManager::Instance()) {
    guide->UpdateFinishGuide(std::move(groups));
  } else {
    engine::Log::Warning("RootServices: no guide manager; the finished guide groups are dropped");
  }
}

}  // namespace varnos
