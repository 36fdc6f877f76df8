#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "net/login/RegisterState.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
class TextInput;
}  // namespace engine

namespace varnos {

struct EventArgs;

// Start as a guest, register a named account or log in to one. The stored password never
// reaches a widget: the login page shows a fixed mask for it and the post reads it from the
// credential store while the player has not typed another.
class RegisterWindow : public MyWindow {
  ENGINE_COMPONENT(RegisterWindow, MyWindow)

 public:
  static constexpr std::int32_t kBadLengthNotice = 10;
  static constexpr std::int32_t kMismatchNotice = 11;
  static constexpr std::int32_t kEmptyLoginNotice = 72;
  static constexpr std::size_t kMinLength = 6;
  static constexpr std::size_t kMaxLength = 15;
  // What the password input shows for a stored password: the same whatever its length.
  static constexpr const char* kStoredMask = "********";

  engine::Ref<engine::TextInput> mInputName;
  engine::Ref<engine::TextInput> mInputMima;
  engine::Ref<engine::TextInput> mInputConfirm;
  RegisterState mRegisterState = RegisterState::start;
  std::map<RegisterState, engine::Ref<engine::GameObject>> mDicTab;
  engine::Ref<engine::TextInput> mInputLoginName;
  engine::Ref<engine::TextInput> mInputLoginMima;

  void RefreshTabUI();
  void OnClickTourist();
  void OnClickAccount();
  void OnClickRegister();
  void OnOKRegister();
  void OnClickLogin();
  void OnGoBack();
  void OnClickClose();
  void OAccountLoginSuccess(const EventArgs* e);

  // Whether the login page posts the stored password (none typed over it).
  bool usesStoredMima() const { return mUseStoredMima; }
  // 6 to 15 UTF-16 units.
  static bool LengthAllowed(const std::string& text);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;

 private:
  void OnRefreshLogin();
  void OnRefreshRegister();
  void ShowMimaMask(bool stored);
  void FindPages();

  bool mPagesFound = false;

  bool mUseStoredMima = false;
  engine::DelegateToken mimaToken_ = 0;
};

}  // namespace varnos
