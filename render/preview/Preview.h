#pragma once

#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/objects/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "render/canvas/ActorCanvas.h"

namespace varnos {

// One preview stand taken from a preview template: its own camera films the actor model placed
// on the stand, on the preview layer, into a temporary render texture while the preview is used.
class Preview : public engine::Component {
  ENGINE_COMPONENT(Preview, engine::Component)
 public:
  static constexpr std::string_view kWeaponRoot = "Weapon/";

  engine::Ref<engine::Camera> previewCamera;
  engine::RenderTexture* renderTexture = nullptr;
  engine::Ref<engine::Transform> root;
  engine::Ref<ActorCanvas> actorCanvas;
  std::string pervierName;

  // 1024 x 1024 (512 x 512 on a low-end device), taken once per use; the camera renders now.
  void CreateRenderTexture(int width, int height);
  void SetActorCanvas(ActorCanvas* canvas, float scale);
  // An empty name removes the weapon.
  void AddWeapon(const std::string& name);
  void ShowEffect(std::string_view path);
  // Turns the model about the vertical axis against the drag.
  void OnDrag(const engine::Vector2& delta);
  // The model back to its pool and the texture back to the engine.
  void Recycle();

  void Reflect(engine::Fields& f) override;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace varnos
