#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/RuntimeInstance.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace varnos {

class SceneObj;
class SpriteTileMap;

// The camera of the minimap: renders the map's minimap tile map into a square texture that
// follows the hero, shown by the minimap window.
class MinMapCamera : public engine::Component {
  ENGINE_COMPONENT(MinMapCamera, engine::Component)

 public:
  static constexpr int kTextureSize = 256;
  static constexpr int kDepthBits = 32;

  // The live instance of the current runtime, or nullptr.
  static MinMapCamera* Instance() { return instance_.get(); }
  // The instance's texture; nullptr without an instance.
  static engine::RenderTexture* GetRenderTexture();
  // Releases the instance's temporary texture and forgets it.
  static void Release();
  // Where a point of the map shows on the minimap tile map: the minimap's origin less the map's
  // (zero when the two share their place, or either is missing).
  static engine::Vector3 OffsetOf(const SpriteTileMap* minimap);

  // The minimap tile map filmed: set on the object, else the one the camera stands under.
  engine::Ref<SpriteTileMap> tileMap;
  // The object followed: the hero.
  engine::Ref<SceneObj> sceneObj;
  engine::RenderTexture* renderTexture = nullptr;
  engine::Ref<engine::Camera> mCamera;

  // Makes the texture once (kept afterwards) and renders into it; nullptr without a camera.
  engine::RenderTexture* CreateRenderTexture();
  void SetSize(float size);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReleaseTexture();
  static inline engine::RuntimeInstance<MinMapCamera> instance_;
};

}  // namespace varnos
