#pragma once

#include <functional>

#include "platform/base/Delegate.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"

namespace varnos {

class BetterScrollView;

// On a list view's object: makes the list settle with the child nearest the panel's centre
// exactly centred, and with a next-page threshold turns one page per swipe.
class UICenterBetterOnChild : public engine::Component {
  ENGINE_COMPONENT(UICenterBetterOnChild, engine::Component)

 public:
  using OnCenterCallback = std::function<void(engine::GameObject*)>;

  float springStrength = 8;
  // 0 switches page turning off; negative values count as 0.
  float nextPageThreshold = 0;
  std::function<void()> onFinished;
  OnCenterCallback onCenter;

  ~UICenterBetterOnChild() override;

  engine::GameObject* centeredObject() const { return mCenteredObject.get(); }
  void Recenter();
  void CenterOn(engine::Transform* target);
  void CenterOn(engine::Transform* target, const engine::Vector3& panelCenter);
  void OnDragFinished();

  void Reflect(engine::Fields& f) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Vector3 PanelCenter() const;
  void Unsubscribe();

  engine::Ref<BetterScrollView> mScrollView;
  engine::Ref<engine::GameObject> mCenteredObject;
  engine::Ref<BetterScrollView> mSubscribed;
  engine::DelegateToken mToken = 0;
};

}  // namespace varnos
