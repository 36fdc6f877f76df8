/*
 * Fetches the server list when the window opens, merges the reply into MainGame, redraws the cells
 * from a private copy of the known servers and turns a chosen cell into the current server. The
 * cells hold pointers into that copy, so its refill and the clearing of the scroll view have to
 * stay in order. Callbacks that can run later go through a Ref and test it before touching the
 * window.
 */
#include "net/login/ServersWindow.h"

#include "core/GameSetting.h"
#include "core/MainGame.h"
#include "core/events/EventGenerator.h"
#include "data/team/IGameNotice.h"
#include "net/login/LoginSound.h"
#include "net/login/MsgServerList.h"
#include "net/login/ServerItemUI.h"
#include "net/web/WebLoader.h"
#include "platform/base/Log.h"
#include "platform/io/WebRequest.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/UIManager.h"

namespace varnos {

void ServersWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScroll", mScroll);
}

void ServersWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void ServersWindow::OnInitWindow() {
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  // The cells exist only once the scroll view has finished its setup, so the choose action is
  // attached from this callback rather than directly here.
  scroll->OnScrollInitFinish =
      [ref = engine::Ref<ServersWindow>(this)](const std::vector<BetterScrollObject*>& cells) {
        for (BetterScrollObject* cell : cells) {
          auto* item = dynamic_cast<ServerItemUI*>(cell);
          if (!item) continue;
          item->actionChooseServer = [ref](const MsgServer& server) {
            if (ServersWindow* window = ref.get()) window->OnChooseServer(&server);
          };
        }
      };
}

void ServersWindow::OnOpenWindow() {
  WebLoader* loader = WebLoader::Instance();
  if (!loader) {
    engine::Log::Warning("ServersWindow: no web loader; the server list keeps what it showed");
    return;
  }
  OrderedMap<std::string, std::string> fields;
  fields.Set("account", std::to_string(MainGame::accountID()));
  fields.Set("version", std::to_string(GameSetting::mainVersion()));
  // The key travels with exactly this spelling; the web server sees the name as written.
  fields.Set("paltform", std::to_string(GameSetting::clientPaltform));
  loader->DownLoad(
      kServerListHead, fields,
      [ref = engine::Ref<ServersWindow>(this)](WWWFormResult result, engine::WebRequest* www) {
        // The reply comes after this method has returned, so the window is looked up again, and a
        // failed request leaves the list as it was.
        ServersWindow* window = ref.get();
        if (!window || result != WWWFormResult::success || !www) return;
        window->OnServerList(www->text());
      });
}

void ServersWindow::OnServerList(std::string_view reply) {
  std::optional<MsgServerList> list = MsgServerList::Parse(reply);
  if (!list) {
    engine::Log::Error("ServersWindow: the server list cannot be read (" +
                       std::to_string(reply.size()) + " bytes); the list is not refreshed");
    return;
  }
  MainGame* root = MainGame::Instance();
  if (!root) return;
  // Accounts are replaced as a whole, while servers are added one by one to those already known.
  // Both happen only after the entire reply has parsed, so an unreadable one changes neither.
  root->serverAccounts = std::move(list->accounts);
  for (const MsgServer& server : list->servers) root->AddServer(server);
  RefreshUI();
}

void ServersWindow::RefreshUI() {
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  // Clear first: the old cells point into mShown, and the assignment below destroys or overwrites
  // those records.
  scroll->ClearData();
  MainGame* root = MainGame::Instance();
  mShown = root ? root->GetMsgServers() : std::vector<MsgServer>();
  std::vector<const MsgServer*> items;
  // Addresses are taken only after mShown is complete, since growing the vector would move its
  // elements.
  for (const MsgServer& server : mShown) items.push_back(&server);
  scroll->AddItemList(items);
  scroll->ResetPosition();
}

void ServersWindow::OnChooseServer(const MsgServer* server) {
  if (!server) return;
  // A refused server shows the notice and leaves the window open with the current server
  // unchanged.
  if (server->state == MsgServer::kRefused) {
    if (IGameNotice* notice = IGameNotice::current())
      notice->ShowConfrimWindow(kServerClosedNotice, nullptr);
    return;
  }
  // The record outlives the close: the cells' data may be cleared by it.
  const MsgServer chosen = *server;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
  // Set before the event fires, so listeners already find the chosen server as the current one.
  MainGame::SetCurServer(chosen);
  EventGenerator::FireEvent(GeneratorType::ChooseServer, chosen);
}

void ServersWindow::OnClickClose() {
  LoginSound::Click();
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
}

}  // namespace varnos
