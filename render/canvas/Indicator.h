#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "render/canvas/ICanvasSceneObj.h"
#include "render/canvas/ParticleCtrl.h"

namespace varnos {

// On the tap marker: the marker ends once the hero has walked onto its cell.
class Indicator : public engine::Component {
  ENGINE_COMPONENT(Indicator, engine::Component)
 public:
  // The map's hero, or nullptr while there is none; registered by the hero's class.
  static inline std::function<ICanvasSceneObj*()> heroSource;

  engine::Ref<ParticleCtrl> particleCtrl;

  void CoordinateChange(ICanvasSceneObj* obj, int lastX, int lastY);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static ICanvasSceneObj* Hero() { return heroSource ? heroSource() : nullptr; }
  // The hero listened to; only compared, never followed once the source no longer names it.
  ICanvasSceneObj* mHero = nullptr;
};

}  // namespace varnos
