#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

// A story event's description told line by line (the lines are separated by "&"): a line starts
// every 0.7 s of real time, fades in, rises and fades out over 7 s; the window closes when the
// last line is gone or a button closes it, and its callback runs however it closes. A
// guide-layer window. Line objects are reused.
class VoiceoverWindow : public MyWindow {
  ENGINE_COMPONENT(VoiceoverWindow, MyWindow)

 public:
  static constexpr float kLineStep = 0.7f;
  static constexpr float kLineTime = 7.0f;

  // One line object on screen.
  class UINode {
   public:
    explicit UINode(engine::TextLabel* label) : nameLab(label) {}
    void Show() { mTemp = 0; }
    bool hasOver() const { return mTemp >= kLineTime; }
    void OnUpdata(float delta);

    engine::Ref<engine::TextLabel> nameLab;
    float mTemp = 0;
  };

  engine::Ref<engine::Transform> mTrData;
  engine::Ref<engine::TextLabel> mLabSt;

  const std::vector<std::string>& lines() const { return mArrStr; }
  const std::vector<std::shared_ptr<UINode>>& onScreen() const { return mListUINode; }
  std::size_t madeLines() const { return mMade; }

  void OnClickSkip();
  void ShowNextDialogTab();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnUpdate() override;

 private:
  void Close();

  std::vector<std::shared_ptr<UINode>> mListUINode;
  std::deque<std::shared_ptr<UINode>> mQuWait;
  std::vector<std::string> mArrStr;
  std::function<void()> actionCallBack;
  std::size_t mNowIndex = 0;
  bool mHasOver = false;
  float mLastPreTime = 0;
  std::size_t mMade = 0;
};

}  // namespace varnos
