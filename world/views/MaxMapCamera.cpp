/*
 * Renders the map into a texture through its own camera, which can be opened, scaled, dragged and
 * closed. OpenMaxMap enables the component, obtains the texture and sets the largest view; Big
 * changes size and centre later. Dragging moves the camera and builds up a momentum that Update
 * spends after release. ResetView applies the size and clamps the position to the bounds computed
 * in Awake. Closing merely disables the component: the texture is kept for the next opening and
 * released on a size change or in OnDestroy.
 */
#include "world/views/MaxMapCamera.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/WidgetMath.h"
#include "ui/window/UIManager.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/views/MinMapCamera.h"

namespace varnos {

void MaxMapCamera::Reflect(engine::Fields& fields) {
  engine::Component::Reflect(fields);
  fields("tileMap", tileMap)("momentumAmount", momentumAmount)("size", size)("f", f);
}

void MaxMapCamera::Awake() {
  instance_ = this;
  mCam = GetComponent<engine::Camera>();
  // A map set through the reflected field wins; the parent is searched only without one.
  if (!tileMap) tileMap = GetComponentInParent<SpriteTileMap>();
  if (SpriteTileMap* map = tileMap.get()) {
    engine::Vector3 tile = map->data.tileSize;
    engine::Vector3 origin = map->transform()->position();
    // The extent is half a tile short in width and a whole one in height: 10 by 9 tiles of 2 by 1
    // give 19 by 8.
    engine::Vector3 extent(tile.x * (static_cast<float>(map->width) - 0.5f),
                           tile.y * static_cast<float>(map->height - 1), 0);
    bound.SetMinMax({origin.x, origin.y, 0}, {origin.x + extent.x, origin.y + extent.y, 0});
  }
  // Stays off until OpenMaxMap, so no frame is spent on a closed map.
  SetEnabled(false);
}

engine::RenderTexture* MaxMapCamera::OpenMaxMap(int width, int height,
                                                const engine::Vector3& position) {
  MaxMapCamera* self = Instance();
  if (!self) return nullptr;
  self->SetEnabled(true);
  // Must precede GetMaxSize and ResetView, because it sets the camera aspect both of them
  // calculate with.
  engine::RenderTexture* texture = self->CreateRenderTexture(width, height);
  self->MoveTo(position);
  self->size = self->GetMaxSize();
  self->ResetView();
  return texture;
}

void MaxMapCamera::Big(float factor, const engine::Vector3& position) {
  MaxMapCamera* self = Instance();
  if (!self || factor == 0) return;
  // A larger factor shows less of the map: with a maximum of 20, factor 2 gives 10. A factor below
  // 1 exceeds the maximum and is cut back in ResetView.
  self->size = self->GetMaxSize() / factor;
  self->MoveTo(position);
  self->ResetView();
}

void MaxMapCamera::CloseRenderTexture() {
  if (MaxMapCamera* self = Instance()) self->SetEnabled(false);
}

void MaxMapCamera::MoveTo(const engine::Vector3& position) {
  engine::Camera* cam = mCam.get();
  if (!cam) return;
  engine::Transform* t = cam->transform();
  engine::Vector3 at = position + MinMapCamera::OffsetOf(tileMap.get());
  // Only x and y follow the request; the camera keeps its own depth.
  t->SetPosition({at.x, at.y, t->position().z});
}

engine::RenderTexture* MaxMapCamera::CreateRenderTexture(int width, int height) {
  engine::Camera* cam = mCam.get();
  if (!cam) return nullptr;
  if (renderTexture && (renderTexture->width() != width || renderTexture->height() != height)) {
    // Detached before the release, so the camera does not go on drawing into a texture that was
    // given back.
    cam->SetTargetTexture(nullptr);
    engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = nullptr;
  }
  if (!renderTexture)
    renderTexture = engine::RenderTexture::GetTemporary(width, height, kDepthBits,
                                                        engine::RenderTextureFormat::ARGB32);
  cam->SetTargetTexture(renderTexture);
  cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
  cam->SetAspect(height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f);
  // Drawn at once, so the returned texture has a picture before the next LateUpdate.
  cam->Render();
  return renderTexture;
}

float MaxMapCamera::GetMaxSize() const {
  engine::Camera* cam = mCam.get();
  float aspect = cam ? cam->aspect() : 1.0f;
  engine::Vector3 extent = bound.size();
  // The result is a full view height. With bounds of 40 by 30 and an aspect of 2 it is 20, which
  // makes the view exactly 40 wide.
  return aspect >= 1 ? extent.x / aspect : extent.y;
}

void MaxMapCamera::ResetView() {
  engine::Camera* cam = mCam.get();
  if (!cam) return;
  // size is a full height while the orthographic size is half of one, hence the division.
  float v = std::min(GetMaxSize(), size) / 2;
  cam->SetOrthographicSize(v);
  float a = cam->aspect();
  engine::Transform* t = cam->transform();
  engine::Vector3 p = t->position();
  engine::Vector3 lo = bound.min(), hi = bound.max();
  // The lower limit is tested first, so a view wider than the bounds stands at the lower limit
  // when it was below it and at the upper one otherwise.
  auto clamp = [](float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
  };
  // v * a is half the view's width. With v 10 and aspect 2 the camera stays 20 from the left and
  // right bounds, so bounds 40 wide pin it to their middle.
  p.x = clamp(p.x, lo.x + v * a, hi.x - v * a);
  p.y = clamp(p.y, lo.y + v, hi.y - v);
  t->SetPosition(p);
}

void MaxMapCamera::Update() {
  engine::Camera* cam = mCam.get();
  if (!cam) return;
  float dt = engine::Time::unscaledDeltaTime();
  engine::Transform* t = cam->transform();
  if (!mPressed && mMomentum.magnitude() > 0.01f)
    t->SetPosition(t->position() + engine::WidgetMath::SpringDampen(mMomentum, f, dt));
  // Also runs while pressed, so the momentum of a drag that has come to rest fades before the
  // release.
  engine::WidgetMath::SpringDampen(mMomentum, f, dt);
  // The flag reports moves made by OnDrag as well, which is why OnDrag does no clamping of its
  // own.
  if (t->hasChanged()) {
    t->SetHasChanged(false);
    ResetView();
  }
}

void MaxMapCamera::LateUpdate() {
  engine::Camera* cam = mCam.get();
  if (cam && cam->targetTexture()) cam->Render();
}

void MaxMapCamera::OnPress(bool pressed) {
  mPressed = pressed;
  if (pressed)
    mMomentum = engine::Vector3::zero();
  else
    mDragStarted = false;
}

void MaxMapCamera::OnDrag(const engine::Vector2& delta) {
  engine::Camera* cam = mCam.get();
  if (!cam) return;
  float sw = static_cast<float>(engine::Screen::width());
  float sh = static_cast<float>(engine::Screen::height());
  // Interface units per screen pixel: an interface 960 wide on a screen of 1920 gives 0.5, so a
  // delta of 10 becomes 20 pixels.
  float ux = sw > 0 ? UIManager::width() / sw : 1.0f;
  float uy = sh > 0 ? UIManager::height() / sh : 1.0f;
  engine::Vector2 d(ux != 0 ? delta.x / ux : delta.x, uy != 0 ? delta.y / uy : delta.y);
  engine::PointerTouch* touch = engine::PointerInput::currentTouch();
  engine::Vector2 at = touch ? touch->pos : engine::Vector2();
  engine::Vector3 w0 = cam->ScreenToWorldPoint({at.x, at.y, 0});
  engine::Vector3 w1 = cam->ScreenToWorldPoint({at.x - d.x, at.y - d.y, 0});
  // Taken against the pointer's direction: the camera moves left when the drag goes right, so the
  // map follows the pointer.
  engine::Vector3 offset = w1 - w0;
  engine::Transform* t = cam->transform();
  t->SetPosition(t->position() + offset);
  // The momentum goes 67 percent of the way to its aim, which evens out jerky drags. From rest, an
  // offset of 2 with momentumAmount 50 aims at 1 and stores 0.67.
  engine::Vector3 aim = mMomentum + offset * (momentumAmount * 0.01f);
  mMomentum = engine::Vector3(mMomentum.x + (aim.x - mMomentum.x) * 0.67f,
                              mMomentum.y + (aim.y - mMomentum.y) * 0.67f, 0);
}

void MaxMapCamera::OnDestroy() {
  if (!renderTexture) return;
  if (engine::Camera* cam = mCam.get()) cam->SetTargetTexture(nullptr);
  engine::RenderTexture::ReleaseTemporary(renderTexture);
  renderTexture = nullptr;
}

}  // namespace varnos
