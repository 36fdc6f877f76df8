#pragma once

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class TextureImage;
}  // namespace engine

namespace varnos {

// The full-screen world map: the whole map's rendering around the hero, dragged with the finger.
class MaxMapWindow : public MyWindow {
  ENGINE_COMPONENT(MaxMapWindow, MyWindow)

 public:
  static constexpr float minScale = 1;
  static constexpr float maxScale = 4;

  engine::Ref<engine::TextureImage> mTexMap;
  engine::Ref<engine::TextLabel> mLabName;
  float mNowScale = 1;
  float mOldDis = 0;
  float mLastTime = 0;

  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override { mbFullScreen = true; }
  void OnOpenWindow() override;
};

}  // namespace varnos
