#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

class GameNoticeData;

// The confirmation dialog of a notice-table row: title, text, and OK and Cancel laid out by the
// row's type; each button closes the dialog and then calls back with the caller's value.
class ConfirmWindow : public MyWindow {
  ENGINE_COMPONENT(ConfirmWindow, MyWindow)

 public:
  using ConfirmAction = std::function<void(const std::any& param)>;

  // Default captions (language ids).
  static constexpr int kTitleLanguage = 9;
  static constexpr int kOkLanguage = 10;
  static constexpr int kCancelLanguage = 11;
  static constexpr float kButtonX = 100;

  engine::Ref<engine::Transform> mTrOk;
  engine::Ref<engine::Transform> mTrCancel;
  engine::Ref<engine::TextLabel> mLabTitle;
  engine::Ref<engine::TextLabel> mLabOk;
  engine::Ref<engine::TextLabel> mLabCancel;
  engine::Ref<engine::TextLabel> mLabInfo;

  std::shared_ptr<const GameNoticeData> mData;
  std::string mStrInfo;
  ConfirmAction actionOk;
  ConfirmAction actionCancel;
  std::any mActionParam;

  // Fills the open dialog. A request still unanswered is replaced and answered as cancelled.
  void ShowConfirm(std::shared_ptr<const GameNoticeData> data, std::string info,
                   ConfirmAction okcall, ConfirmAction cancelcall, std::any param);
  void OnClickOk();
  void OnOk();
  void OnClickCancel();

  // A request stored and not yet answered by a button or dropped by a close.
  bool hasPending() const { return mPending; }

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnCloseWindow() override;

 private:
  // The request the press answers, taken before the close.
  void Answer(bool ok);

  bool mPending = false;
};

}  // namespace varnos
