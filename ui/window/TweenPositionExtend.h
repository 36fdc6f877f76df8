#pragma once

#include "core/curves/ValueCurveInfo.h"
#include "platform/objects/Transform.h"
#include "platform/ui/AnchoredRect.h"
#include "ui/window/WidgetTweener.h"

namespace varnos {

// A position tween whose axes each follow their own value curve over the eased factor. An
// anchored widget moves with its anchors (in local space), so the move stays.
class TweenPositionExtend : public WidgetTweener {
  ENGINE_COMPONENT(TweenPositionExtend, WidgetTweener)
 public:
  ValueCurveInfo xCurveInfo{0, 0, Ease::Type::Linear};
  ValueCurveInfo yCurveInfo{0, 0, Ease::Type::Linear};
  ValueCurveInfo zCurveInfo{0, 0, Ease::Type::Linear};
  bool worldSpace = false;
  engine::Ref<engine::Transform> mTrans;
  engine::Ref<engine::AnchoredRect> mRect;

  engine::Vector3 position();
  void SetPosition(const engine::Vector3& v);
  engine::Vector3 value() { return position(); }
  void SetValue(const engine::Vector3& v) { SetPosition(v); }

  // Neither form takes the curves' values from the current position.
  static TweenPositionExtend* Begin(engine::GameObject* go, float duration, bool worldSpace);
  static TweenPositionExtend* Begin(engine::GameObject* go, float duration,
                                    const ValueCurveInfo& xValue, const ValueCurveInfo& yValue,
                                    const ValueCurveInfo& zValue, bool worldSpace);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void OnUpdate(float factor, bool isFinished) override;

 private:
  engine::Transform* cachedTransform();
};

}  // namespace varnos
