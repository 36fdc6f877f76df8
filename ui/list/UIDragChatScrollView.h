#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"

namespace varnos {

class UIChatScrollView;

// On any object inside a chat list (a cell, a widget in a cell): passes the presses and drags
// the toolkit reports for that object on to the list above it. Wheel input is not passed. A
// forwarder that found its list itself looks it up again after each release, so that a cell
// moved into another list follows it.
class UIDragChatScrollView : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(UIDragChatScrollView, engine::Component)

 public:
  engine::Ref<UIChatScrollView> scrollView;
  // An older reference, moved into scrollView when that is unset.
  engine::Ref<UIChatScrollView> draggablePanel;

  void FindScrollView();
  bool autoFound() const { return mAutoFind; }

  void OnPress(bool pressed) override;
  void OnDrag(const engine::Vector2& delta) override;
  void OnScroll(float delta) override;

  void Reflect(engine::Fields& f) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Transform* mTrans = nullptr;
  engine::Ref<UIChatScrollView> mScroll;
  bool mAutoFind = false;
  bool mStarted = false;
};

}  // namespace varnos
