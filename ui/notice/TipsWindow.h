#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
}

namespace varnos {

// A title-and-text information box, opened from the feature windows' help buttons.
class TipsWindow : public MyWindow {
  ENGINE_COMPONENT(TipsWindow, MyWindow)

 public:
  engine::Ref<engine::TextLabel> mLabTitle;
  engine::Ref<engine::TextLabel> mLabText;

  void ShowTips(const std::string& titlestr, const std::string& textstr);
  void ShowTips(int titleLanID, int lanID);
  // Closes without a sound.
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override { mbGuideLayerWnd = true; }
};

}  // namespace varnos
