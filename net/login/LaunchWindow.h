#pragma once

#include <string>

#include "core/LoadProgressType.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class ProgressBar;
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

// The launch stage's window: the client version, and the progress of the resource download and
// of the table loading as the root object reports it.
class LaunchWindow : public MyWindow {
  ENGINE_COMPONENT(LaunchWindow, MyWindow)

 public:
  static constexpr int kDownloadTipLanguage = 1000000;
  static constexpr int kLoadTipLanguage = 1000005;

  engine::Ref<engine::ProgressBar> mSliProcess;
  engine::Ref<engine::TextLabel> mLabTips;
  engine::Ref<engine::Transform> mTrProcess;
  engine::Ref<engine::TextLabel> mLabVersion;

  void OnLoadProgress(LoadProgressType type, float process, float param);
  // The tip for one report: "<text>12.5kb/50.0kb" for a download.
  static std::string TipText(LoadProgressType type, float process, float param);

  void Reflect(engine::Fields& f) override;

 protected:
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  engine::DelegateToken progressToken_ = 0;
};

}  // namespace varnos
