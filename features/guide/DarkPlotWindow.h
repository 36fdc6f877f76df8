#pragma once

#include <functional>
#include <string>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Widget;
}  // namespace engine

namespace varnos {

// A short piece of story over a darkened screen: the dark fades in, the text types itself one
// character per tick of more than 0.2 s of real time (the game's time scale does not reach it),
// then both fade out over a second, the window closes and the callback runs.
class DarkPlotWindow : public MyWindow {
  ENGINE_COMPONENT(DarkPlotWindow, MyWindow)

 public:
  static constexpr float kFadeIn = 0.6f;
  static constexpr float kCharStep = 0.2f;
  static constexpr float kFadeOut = 1.0f;

  engine::Ref<engine::Widget> mSprBk;
  engine::Ref<engine::TextLabel> mLabInfo;

  bool typing() const { return mbStart; }

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnUpdate() override;

 private:
  void OnEnd();

  std::string mStrInfo;
  std::function<void()> actionCallBack;
  std::size_t mIndex = 0;
  bool mbStart = false;
  float mTempTime = 0;
};

}  // namespace varnos
