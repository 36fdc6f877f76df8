#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextInput;
}

namespace varnos {

// Names the team (required and free before the first town) and renames it later (premium
// currency after a confirmation). The server decides: the window closes when the team's name
// actually changes, and then runs the callback it was opened with (the map entry or portal
// step that waited for a name). The name rule is also the guard of the line protocol and of
// other players' rank rows: the name goes out as one message field.
class NameInputWindow : public MyWindow {
  ENGINE_COMPONENT(NameInputWindow, MyWindow)

 public:
  using Callback = std::function<void()>;

  static constexpr std::int32_t kLengthNotice = 38;
  static constexpr std::int32_t kCharacterNotice = 1002;
  static constexpr std::int32_t kMaskWordNotice = 40;
  static constexpr std::int32_t kRenameConfirm = 52;
  static constexpr std::int32_t kMoneyNotice = 4;
  static constexpr std::size_t kMinLength = 2;
  static constexpr std::size_t kMaxLength = 8;

  engine::Ref<engine::TextInput> mInputNum;

  const Callback& actionCallBack() const { return mCallBack; }

  // The rule a typed name must pass: 0, with the trimmed name in `trimmed`, or the notice of
  // the first check it fails. The length counts UTF-16 units of the text as typed; the trimmed
  // text may hold only "0"-"9", "A"-"Z", "a"-"z" and code points from 255 up; then no mask word.
  static std::int32_t CheckName(std::string_view typed, std::string& trimmed);

  void OnClickOk();
  void OnClickCancel();
  void OnNameChange();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  // A later opening without a callback runs none.
  void OnCloseWindow() override { mCallBack = nullptr; }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override { mSubscriptions.Clear(); }

 private:
  static void SendRename(const std::string& name);

  Callback mCallBack;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
