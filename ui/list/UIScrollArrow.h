#pragma once

#include "platform/base/Delegate.h"
#include "platform/objects/Component.h"

namespace engine {
class WidgetPanel;
}

namespace varnos {

class BetterScrollView;

// On a list view's object: shows an arrow at each edge beyond which more content lies, after
// every drag, coast and change of the content.
class UIScrollArrow : public engine::Component {
  ENGINE_COMPONENT(UIScrollArrow, engine::Component)

 public:
  engine::Ref<engine::Transform> up;
  engine::Ref<engine::Transform> down;
  engine::Ref<engine::Transform> left;
  engine::Ref<engine::Transform> right;

  ~UIScrollArrow() override;

  void OnDragFinished();
  void Reflect(engine::Fields& f) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<BetterScrollView> mScrollView;
  engine::Ref<engine::WidgetPanel> mPanel;
  engine::DelegateToken mToken = 0;
};

}  // namespace varnos
