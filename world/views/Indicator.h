#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "render/canvas/ICanvasSceneObj.h"
#include "render/canvas/ParticleCtrl.h"

namespace varnos {

class SceneObj;

// On the tap marker: the marker ends once the hero has walked onto its cell.
class Indicator : public engine::Component {
  ENGINE_COMPONENT(Indicator, engine::Component)
 public:
  engine::Ref<ParticleCtrl> particleCtrl;

  void CoordinateChange(ICanvasSceneObj* obj, int lastX, int lastY);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The hero listened to, while there is one.
  engine::Ref<SceneObj> mHero;
};

}  // namespace varnos
