#pragma once

#include <deque>

#include "platform/base/Ref.h"
#include "ui/notice/AttributeChangeUI.h"
#include "ui/notice/AttributeNoticeNode.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Transform;
}

namespace varnos {

// Plays out the notice service's attribute-change queue, one item per 0.4 s of real time, at the
// partner window's place while that window is up, else at the centre. Once opened it stays open.
class AttributeChangeWindow : public MyWindow {
  ENGINE_COMPONENT(AttributeChangeWindow, MyWindow)

 public:
  static constexpr float showTimeSpace = 0.4f;
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kStartScale = 1.8f;
  static constexpr const char* kItemTemplate = "AttributeChangeUI";

  engine::Ref<engine::Transform> mTrPartnerRoot;
  engine::Ref<engine::Transform> mTrCenterRoot;

  void ShowAchieveUI(const AttributeNoticeNode& info);

  std::size_t poolCount() const { return mQuAttributeChangeUI.size(); }

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnUpdate() override;

 private:
  std::deque<engine::Ref<AttributeChangeUI>> mQuAttributeChangeUI;
  float mLastShowTime = -1.0e9f;
};

}  // namespace varnos
