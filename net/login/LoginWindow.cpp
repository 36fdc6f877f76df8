#include "net/login/LoginWindow.h"

#include <cstdio>

#include "core/MainGame.h"
#include "core/events/EventArgs.h"
#include "core/text/LanguageManager.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "net/login/KorbaneWindow.h"
#include "net/login/LoginSound.h"
#include "net/login/RegisterWindow.h"
#include "net/login/ServersWindow.h"
#include "net/messages/AccountReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

void OpenWait() {
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName(LoginWindow::kWaitWindow, std::nullopt, false);
}

void CloseWait() {
  UIManager* ui = UIManager::TryGetInstance();
  if (!ui) return;
  if (MyWindow* wait = ui->FindWindow(LoginWindow::kWaitWindow)) ui->CloseWindow(wait, false);
}

void OpenRegister(RegisterState state) {
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindowByParam<RegisterWindow>(state);
}

// The account check's answer: the wait window closes; a refusal leads to the login page.
void OnAccountChecked(bool ok) {
  CloseWait();
  if (!ok) OpenRegister(RegisterState::login);
}

}  // namespace

void LoginWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabServerName", mLabServerName);
  f("mTrEye1", mTrEye1);
}

void LoginWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickStart", [this] { OnClickStart(); });
  m("OnClickServers", [this] { OnClickServers(); });
  m("OnClickRegister", [this] { OnClickRegister(); });
  m("OnClickKorbane", [this] { OnClickKorbane(); });
  m("OnClickSystem", [this] { OnClickSystem(); });
}

void LoginWindow::OnOpenWindow() {
  mbEnter = false;
  OnRefreshServer();
  if (!MainGame::HasGameServerID()) {
    OpenRegister(RegisterState::start);
    return;
  }
  CheckAccount();
}

void LoginWindow::CheckAccount() {
  MainGame* root = MainGame::Instance();
  if (!root) return;
  OpenWait();
  // The password goes from the credential store straight into the post.
  root->RegisterAccount(MainGame::gameServerID(), MainGame::gameServerMima(), 1, OnAccountChecked);
}

void LoginWindow::OnRegisterEvent() {
  if (networkToken_ == 0) {
    networkToken_ = NetworkManager::Instance().networkNotif.Add(
        [ref = engine::Ref<LoginWindow>(this)](NetworkType type) {
          if (LoginWindow* window = ref.get()) window->OnNetworkType(type);
        });
  }
  RegisterEvent(GeneratorType::ChooseServer, EventCallback(this, &LoginWindow::OnChooseServer));
  RegisterEvent(GeneratorType::AccountLoginSuccess,
                EventCallback(this, &LoginWindow::OnChooseServer));
  RegisterEvent(GeneratorType::AotoLogin, EventCallback(this, &LoginWindow::OnAotoLogin));
}

void LoginWindow::OnUnRegisterEvent() {
  if (networkToken_ == 0) return;
  if (NetworkManager* network = engine::Runtime::FindService<NetworkManager>())
    network->networkNotif.Remove(networkToken_);
  networkToken_ = 0;
}

std::string LoginWindow::ServerLabel(const std::optional<MsgServer>& server) {
  if (!server) return LanguageManager::Instance().GetLanguage(kNoServerLanguage);
  char id[16];
  std::snprintf(id, sizeof id, "%02d", static_cast<int>(server->serverID));
  return "(" + std::string(id) + ")" + server->name;
}

void LoginWindow::OnRefreshServer() {
  if (engine::TextLabel* label = mLabServerName.get())
    label->SetText(ServerLabel(MainGame::curServer()));
}

const MsgServer* LoginWindow::ServerOf(const EventArgs* e) {
  if (auto* plain = dynamic_cast<const EventArgs1<MsgServer>*>(e)) return &plain->param1;
  if (auto* maybe = dynamic_cast<const EventArgs1<std::optional<MsgServer>>*>(e))
    return maybe->param1 ? &*maybe->param1 : nullptr;
  return nullptr;
}

void LoginWindow::OnChooseServer(const EventArgs* e) {
  if (ServerOf(e)) OnRefreshServer();
}

void LoginWindow::OnAccountLoginSuccess(const EventArgs* e) { OnChooseServer(e); }

void LoginWindow::Connect() {
  const std::optional<MsgServer>& server = MainGame::curServer();
  if (!server || mbEnter) return;
  mbEnter = true;
  NetworkManager::Instance().ConncetToServer(server->ip, server->port);
}

void LoginWindow::OnClickStart() {
  LoginSound::Click();
  const std::optional<MsgServer>& server = MainGame::curServer();
  if (!server) return;
  if (server->state == MsgServer::kRefused) {
    if (IGameNotice* notice = IGameNotice::current())
      notice->ShowConfrimWindow(kServerClosedNotice, nullptr);
    return;
  }
  if (MainGame::accountID() != 0) {
    Connect();
    return;
  }
  CheckAccount();
}

void LoginWindow::OnAotoLogin(const EventArgs*) { Connect(); }

void LoginWindow::OnClickServers() {
  LoginSound::Click();
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindow<ServersWindow>();
}

void LoginWindow::OnClickRegister() {
  LoginSound::Click();
  OpenRegister(RegisterState::login);
}

void LoginWindow::OnClickKorbane() {
  LoginSound::Click();
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindow<KorbaneWindow>();
}

void LoginWindow::OnClickSystem() { LoginSound::Click(); }

void LoginWindow::OnNetworkType(NetworkType type) {
  // A connection lost once the server sent the player onto a map is the map stage's: it offers
  // the reconnection, and a notice here would be a second word for one loss.
  const TeamManager* team = TeamManager::Instance();
  if (type == NetworkType::DisConnect && team && team->nowSceneName) {
    mbEnter = false;
    return;
  }
  if (type != NetworkType::ConnectSucceed) {
    mbEnter = false;
    if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(kConnectFailNotice, {});
    return;
  }
  if (MainGame* root = MainGame::Instance()) root->InitData();
  NetworkManager& network = NetworkManager::Instance();
  network.InitSerialNum();
  network.SendMsgToServer(Message::AccountReq(MainGame::accountID(), MainGame::gameServerID()));
}

void LoginWindow::OnUpdate() {
  const float now = engine::Time::realtimeSinceStartup();
  if (now - mLastTime <= kBlinkHidden) return;
  mTime += engine::Time::deltaTime();
  if (mTime < kBlinkShown) return;
  mTime = 0;
  engine::Transform* eye = mTrEye1.get();
  if (mFramCount % 2 != 0) {
    if (eye) eye->gameObject()->SetActive(false);
    mLastTime = now;
  } else if (eye) {
    eye->gameObject()->SetActive(true);
  }
  ++mFramCount;
}

}  // namespace varnos
