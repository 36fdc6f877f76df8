#pragma once

#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"

namespace varnos {

class BetterScrollView;

// On any object inside a list (a cell, an icon in a cell): passes the press, drag and wheel
// input the toolkit reports for that object on to the list above it.
class UIDragBetterScrollView : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(UIDragBetterScrollView, engine::Component)

 public:
  engine::Ref<BetterScrollView> scrollView;
  // An older reference, moved into scrollView when that is unset.
  engine::Ref<BetterScrollView> draggablePanel;

  ~UIDragBetterScrollView() override;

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
  engine::Ref<BetterScrollView> mScroll;
  bool mAutoFind = false;
};

}  // namespace varnos
