#include "net/login/ServerItemUI.h"

#include "core/text/LanguageManager.h"
#include "net/login/LoginSound.h"
#include "net/login/LoginWindow.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

void ServerItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName);
  f("mLabState", mLabState);
}

void ServerItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickServer", [this] { OnClickServer(); });
  m("OnClickAds", [this] { OnClickAds(); });
}

void ServerItemUI::OnChange() {
  const MsgServer* server = serverInfo();
  if (!server) return;
  if (engine::TextLabel* name = mLabName.get()) name->SetText(LoginWindow::ServerLabel(*server));
  std::optional<std::vector<std::string>> states =
      LanguageManager::Instance().GetLanguageBuf(kStateLanguage);
  if (states && server->state >= 0 && static_cast<std::size_t>(server->state) < states->size()) {
    if (engine::TextLabel* state = mLabState.get())
      state->SetText((*states)[static_cast<std::size_t>(server->state)]);
  }
}

void ServerItemUI::OnClickServer() {
  LoginSound::Click();
  const MsgServer* server = serverInfo();
  if (server && actionChooseServer) actionChooseServer(*server);
}

void ServerItemUI::OnClickAds() { LoginSound::Click(); }

}  // namespace varnos
