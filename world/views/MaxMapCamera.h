#pragma once

#include "platform/base/Bounds.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/RuntimeInstance.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace varnos {

class SpriteTileMap;

// The camera of the world map: renders the minimap tile map into a texture of the window's
// size, opened on the hero and fitted to the whole map, and lets the player drag it with the
// finger and glide on after release, never showing beyond the map's bounds.
class MaxMapCamera : public engine::Component {
  ENGINE_COMPONENT(MaxMapCamera, engine::Component)

 public:
  static constexpr int kDepthBits = 32;

  static MaxMapCamera* Instance() { return instance_.get(); }
  // Switches the camera's steps on and renders the map around the position; the texture, or
  // nullptr without an instance or a camera.
  static engine::RenderTexture* OpenMaxMap(int width, int height, const engine::Vector3& position);
  // The view height becomes the fit value divided by the factor, around the position.
  static void Big(float factor, const engine::Vector3& position);
  static void CloseRenderTexture();

  // The minimap tile map: its extent bounds the view. Set on the object, else the one the camera
  // stands under.
  engine::Ref<SpriteTileMap> tileMap;
  // Percent of each drag step added to the momentum.
  float momentumAmount = 35;
  // The wanted full view height in world units.
  float size = 45;
  // Strength of the momentum's spring dampening.
  float f = 9;
  engine::Bounds bound;
  engine::Ref<engine::Camera> mCam;
  engine::RenderTexture* renderTexture = nullptr;
  engine::Vector3 mMomentum;
  bool mPressed = false;
  bool mDragStarted = false;

  engine::RenderTexture* CreateRenderTexture(int width, int height);
  // The view height at which the whole map width (on a screen at least as wide as high) or the
  // whole map height fits.
  float GetMaxSize() const;
  // Applies the size and keeps the view inside the bounds.
  void ResetView();
  void OnPress(bool pressed);
  // A drag step in UI units: the map follows the finger.
  void OnDrag(const engine::Vector2& delta);

  void Reflect(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Centres the view on a point of the map.
  void MoveTo(const engine::Vector3& position);
  static inline engine::RuntimeInstance<MaxMapCamera> instance_;
};

}  // namespace varnos
