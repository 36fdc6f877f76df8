/*
 * Films the minimap tile map into one square texture while keeping the camera over the followed
 * object. Awake finds the tile map and the camera, Start makes the texture from them, and Update
 * then moves the camera. The texture is borrowed from the temporary pool, so both Release and
 * OnDestroy end in ReleaseTexture, which gives it back.
 */
#include "world/views/MinMapCamera.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObj.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

void MinMapCamera::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("tileMap", tileMap);
}

// With the minimap's origin at (100, 0) and the map's at (0, 0), the offset is (100, 0), so an
// object at (5, 3) is filmed at (105, 3).
engine::Vector3 MinMapCamera::OffsetOf(const SpriteTileMap* minimap) {
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* world = map ? map->tileMap() : nullptr;
  if (!minimap || !world) return engine::Vector3::zero();
  return minimap->transform()->position() - world->transform()->position();
}

void MinMapCamera::Awake() {
  instance_ = this;
  if (!tileMap) tileMap = GetComponentInParent<SpriteTileMap>();
  mCamera = GetComponent<engine::Camera>();
  if (engine::Camera* cam = mCamera.get()) cam->SetEnabled(true);
}

void MinMapCamera::Start() { renderTexture = CreateRenderTexture(); }

engine::RenderTexture* MinMapCamera::CreateRenderTexture() {
  engine::Camera* cam = mCamera.get();
  if (!cam) return nullptr;
  // A second call returns the existing texture without allocating or rendering again.
  if (!renderTexture) {
    renderTexture = engine::RenderTexture::GetTemporary(kTextureSize, kTextureSize, kDepthBits,
                                                        engine::RenderTextureFormat::ARGB32);
    cam->SetTargetTexture(renderTexture);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetAspect(1);
    // Rendering at once puts a picture in the texture before the camera's next regular pass.
    cam->Render();
  }
  return renderTexture;
}

void MinMapCamera::Update() {
  SceneObj* followed = sceneObj.get();
  engine::Camera* cam = mCamera.get();
  if (!followed || !cam) return;
  engine::Transform* t = cam->transform();
  engine::Vector3 at = followed->position() + OffsetOf(tileMap.get());
  // The camera keeps its own z, so following changes what it looks at but not its depth.
  t->SetPosition({at.x, at.y, t->position().z});
}

void MinMapCamera::SetSize(float size) {
  if (engine::Camera* cam = mCamera.get()) cam->SetOrthographicSize(size);
}

engine::RenderTexture* MinMapCamera::GetRenderTexture() {
  MinMapCamera* self = Instance();
  return self ? self->renderTexture : nullptr;
}

void MinMapCamera::Release() {
  if (MinMapCamera* self = Instance()) self->ReleaseTexture();
}

void MinMapCamera::ReleaseTexture() {
  if (!renderTexture) return;
  // The camera lets go of the texture before it returns to the pool; otherwise it would keep
  // drawing into a texture that may be lent to someone else.
  if (engine::Camera* cam = mCamera.get()) cam->SetTargetTexture(nullptr);
  engine::RenderTexture::ReleaseTemporary(renderTexture);
  // Clearing the pointer makes a repeated release harmless, as when Release is followed by
  // OnDestroy.
  renderTexture = nullptr;
}

// The temporary texture ends with the map scene that made it.
void MinMapCamera::OnDestroy() { ReleaseTexture(); }

}  // namespace varnos
