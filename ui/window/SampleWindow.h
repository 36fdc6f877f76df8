#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
}

namespace varnos {

// The sample content's window: a framed title over a close button. Opened with an optional
// title text; a dependent window, so navigation records it and full-screen windows close it.
class SampleWindow : public MyWindow {
  ENGINE_COMPONENT(SampleWindow, MyWindow)

 public:
  engine::Ref<engine::TextLabel> mLabTitle;

  const std::string& title() const { return mTitle; }
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnOpenWindow() override;

 private:
  std::string mTitle;
};

}  // namespace varnos
