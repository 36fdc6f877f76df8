#include "net/login/RegisterWindow.h"

#include "core/MainGame.h"
#include "core/events/EventGenerator.h"
#include "data/team/IGameNotice.h"
#include "net/login/LoginSound.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/TextInput.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

constexpr RegisterState kStates[] = {RegisterState::start, RegisterState::register_,
                                     RegisterState::login};

void Confirm(std::int32_t id, std::function<void()> confirm = nullptr) {
  if (IGameNotice* notice = IGameNotice::current())
    notice->ShowConfrimWindow(id, std::move(confirm));
}

std::string ValueOf(const engine::Ref<engine::TextInput>& input) {
  const engine::TextInput* i = input.get();
  return i ? i->value() : std::string();
}

void Clear(const engine::Ref<engine::TextInput>& input) {
  if (engine::TextInput* i = input.get()) i->SetValue("");
}

// The guest start's answer: the login window connects after a success.
void OnTouristRegistered(bool ok) {
  if (ok) EventGenerator::FireEvent(GeneratorType::AotoLogin);
}

}  // namespace

bool RegisterWindow::LengthAllowed(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    // Lead bytes only; a four-byte sequence is two UTF-16 units.
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units >= kMinLength && units <= kMaxLength;
}

void RegisterWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mInputName", mInputName);
  f("mInputMima", mInputMima);
  f("mInputConfirm", mInputConfirm);
  f("mInputLoginName", mInputLoginName);
  f("mInputLoginMima", mInputLoginMima);
}

void RegisterWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickTourist", [this] { OnClickTourist(); });
  m("OnClickAccount", [this] { OnClickAccount(); });
  m("OnClickRegister", [this] { OnClickRegister(); });
  m("OnOKRegister", [this] { OnOKRegister(); });
  m("OnClickLogin", [this] { OnClickLogin(); });
  m("OnGoBack", [this] { OnGoBack(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

// The template's children and references are only complete once the window is made, not when
// its component wakes: the pages are looked up at the first opening.
void RegisterWindow::OnInitWindow() {}

void RegisterWindow::FindPages() {
  if (mPagesFound) return;
  mPagesFound = true;
  for (RegisterState state : kStates) {
    if (engine::Transform* page = transform()->FindDeep(RegisterStateName(state)))
      mDicTab[state] = engine::Ref<engine::GameObject>(page->gameObject());
  }
  if (engine::TextInput* mima = mInputLoginMima.get()) {
    mima->inputType = engine::TextInputType::Password;
    // Typing over the mask replaces the stored password.
    mimaToken_ = mima->changed.Add([ref = engine::Ref<RegisterWindow>(this)] {
      RegisterWindow* window = ref.get();
      if (window && !ValueOf(window->mInputLoginMima).empty()) window->mUseStoredMima = false;
    });
  }
  for (auto* input : {mInputMima.get(), mInputConfirm.get()})
    if (input) input->inputType = engine::TextInputType::Password;
}

void RegisterWindow::OnSetWndParamList(const ParamList& params) {
  if (const RegisterState* state = Param<RegisterState>(params, 0)) mRegisterState = *state;
}

void RegisterWindow::OnOpenWindow() {
  FindPages();
  RefreshTabUI();
}

void RegisterWindow::OnRegisterEvent() {
  RegisterEvent(GeneratorType::AccountLoginSuccess,
                EventCallback(this, &RegisterWindow::OAccountLoginSuccess));
}

void RegisterWindow::OAccountLoginSuccess(const EventArgs*) {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
}

void RegisterWindow::RefreshTabUI() {
  for (auto& [state, page] : mDicTab)
    if (engine::GameObject* go = page.get()) go->SetActive(state == mRegisterState);
  switch (mRegisterState) {
    case RegisterState::login:
      OnRefreshLogin();
      break;
    case RegisterState::register_:
      OnRefreshRegister();
      break;
    case RegisterState::start:
      break;
  }
}

void RegisterWindow::ShowMimaMask(bool stored) {
  engine::TextInput* mima = mInputLoginMima.get();
  mUseStoredMima = stored;
  if (!mima) return;
  mima->SetValue("");
  mima->defaultText = stored ? kStoredMask : "";
  if (mima->value().empty() && !mima->isSelected()) {
    if (engine::TextLabel* label = mima->label.get()) label->SetText(mima->defaultText);
  }
}

void RegisterWindow::OnRefreshLogin() {
  if (engine::TextInput* name = mInputLoginName.get()) name->SetValue(MainGame::gameServerID());
  ShowMimaMask(!MainGame::gameServerMima().empty());
}

void RegisterWindow::OnRefreshRegister() {
  Clear(mInputName);
  Clear(mInputMima);
  Clear(mInputConfirm);
}

void RegisterWindow::OnClickTourist() {
  LoginSound::Click();
  MainGame::RandomRegister();
  if (MainGame* root = MainGame::Instance())
    root->RegisterAccount(MainGame::gameServerID(), MainGame::gameServerMima(), 0,
                          OnTouristRegistered);
}

void RegisterWindow::OnClickAccount() {
  LoginSound::Click();
  mRegisterState = RegisterState::login;
  RefreshTabUI();
}

void RegisterWindow::OnClickRegister() {
  LoginSound::Click();
  mRegisterState = RegisterState::register_;
  RefreshTabUI();
}

void RegisterWindow::OnOKRegister() {
  LoginSound::Click();
  const std::string name = ValueOf(mInputName);
  const std::string mima = ValueOf(mInputMima);
  if (!LengthAllowed(name) || !LengthAllowed(mima)) {
    Confirm(kBadLengthNotice);
    return;
  }
  if (mima != ValueOf(mInputConfirm)) {
    Confirm(kMismatchNotice, [ref = engine::Ref<RegisterWindow>(this)] {
      if (RegisterWindow* window = ref.get()) {
        Clear(window->mInputMima);
        Clear(window->mInputConfirm);
      }
    });
    return;
  }
  if (MainGame* root = MainGame::Instance()) root->RegisterAccount(name, mima, 0, nullptr);
}

void RegisterWindow::OnClickLogin() {
  LoginSound::Click();
  const std::string name = ValueOf(mInputLoginName);
  // The stored password belongs to the stored name only.
  const bool stored = mUseStoredMima && name == MainGame::gameServerID();
  const std::string mima = stored ? MainGame::gameServerMima() : ValueOf(mInputLoginMima);
  if (name.empty() || mima.empty()) {
    Confirm(kEmptyLoginNotice);
    return;
  }
  if (MainGame* root = MainGame::Instance()) root->RegisterAccount(name, mima, 1, nullptr);
}

void RegisterWindow::OnGoBack() {
  LoginSound::Click();
  if (MainGame::accountID() != 0) {
    if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
    return;
  }
  mRegisterState = MainGame::HasGameServerID() ? RegisterState::login : RegisterState::start;
  RefreshTabUI();
}

void RegisterWindow::OnClickClose() { OnGoBack(); }

}  // namespace varnos
