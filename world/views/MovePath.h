#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/base/Ref.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/RuntimeInstance.h"
#include "render/canvas/CanvasBase.h"
#include "render/canvas/ICanvasSceneObj.h"
#include "render/canvas/SpriteCanvas.h"

namespace varnos {

// The sprites of a planned path, one per map cell, each returned to its pool as the hero steps
// onto its cell.
class MovePath : public CanvasBase {
  ENGINE_COMPONENT(MovePath, CanvasBase)
 public:
  // Supplies the map stage's hero (nullptr while there is none); set by the map stage.
  static inline engine::PerRuntime<std::function<ICanvasSceneObj*()>> getHero;

  static MovePath* instance() { return instance_.get(); }

  std::int32_t orders = 0;
  // By tile key (layer 0) of the cell.
  std::map<std::int32_t, engine::Ref<SpriteCanvas>> curSprite;

  static MovePath* CreateMovePath();
  static void HideMovePath();

  void CoordinateChange(ICanvasSceneObj* obj, int lastX, int lastY);
  void RenderOrder(std::int32_t order) override;

 protected:
  void Start() override;

 private:
  static inline engine::RuntimeInstance<MovePath> instance_;
};

}  // namespace varnos
