/*
 * Forwards the canvas's drawing operations to one scene sprite, found in Awake, and works out
 * placing points from its bounds. A raw tile value passes through SetSpriteId, which splits it
 * into flags and id before rebuilding the sprite. Without a sprite component, setters do nothing
 * and getters return fixed fallback values.
 */
#include "render/canvas/SpriteCanvas.h"

#include "platform/base/Quaternion.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WrapMode.h"

namespace varnos {

void SpriteCanvas::Awake() {
  mSprite = GetComponent<SceneSprite>();
  if (mSprite)
    mSprite->SpriteChanged +=
        engine::Action<engine::BaseSprite*>::Handler(this, &SpriteCanvas::SpriteChange);
  CanvasRender::Awake();
}

void SpriteCanvas::SpriteChange(engine::BaseSprite* /*changed*/) {
  // Listeners receive the scene sprite held here, not the base-typed argument of the event.
  if (spriteChanged) spriteChanged(mSprite);
}

engine::Color SpriteCanvas::color() const {
  return mSprite ? mSprite->color() : engine::Color::white();
}

void SpriteCanvas::SetColor(const engine::Color& c) {
  if (mSprite) mSprite->SetColor(c);
}

void SpriteCanvas::Alpha(float alpha) {
  if (!mSprite) return;
  engine::Color c = mSprite->color();
  c.a = alpha;
  mSprite->SetColor(c);
}

const engine::SpriteCollectionData* SpriteCanvas::collectionData() const {
  return mSprite ? mSprite->collection() : nullptr;
}

void SpriteCanvas::SetCollectionData(std::shared_ptr<const engine::SpriteCollectionData> c) {
  if (mSprite) mSprite->SetCollection(std::move(c));
}

int SpriteCanvas::spriteId() const { return mSprite ? mSprite->spriteId() : -1; }

// Callers check mSprite first, as this uses it unchecked. Flags that are absent are switched off
// too, so nothing carries over from the previous tile. For example, 0x5000007 flips in x and
// rotates, and its id is 7.
void SpriteCanvas::ApplyFlags(std::int32_t raw) {
  // As a bit pattern -1 has every bit set, so without this test "no sprite" would read as flipped
  // both ways and rotated.
  bool none = raw == -1;
  mSprite->SetFlipX(!none && (raw & kFlipX) != 0);
  mSprite->SetFlipY(!none && (raw & kFlipY) != 0);
  bool rotate = !none && (raw & kRotate) != 0;
  mSprite->transform()->SetLocalRotation(rotate ? engine::Quaternion::Euler({0, 0, -90})
                                                : engine::Quaternion::identity());
}

void SpriteCanvas::SetSpriteId(std::int32_t raw) {
  if (!mSprite) return;
  ApplyFlags(raw);
  // Masking -1 would turn it into id 16777215, so it bypasses the mask.
  mSprite->SetSpriteId(raw == -1 ? -1 : (raw & kIdMask));
  mSprite->Build();
}

void SpriteCanvas::SetHeadtag(std::int32_t raw) {
  if (mSprite) ApplyFlags(raw);
}

void SpriteCanvas::SetSprite(std::string_view spriteName) {
  const engine::SpriteCollectionData* c = collectionData();
  SetSpriteId(c ? c->GetSpriteIdByName(spriteName) : -1);
}

engine::Vector3 SpriteCanvas::scale() const {
  return mSprite ? mSprite->scale() : engine::Vector3(1, 1, 1);
}

void SpriteCanvas::SetScale(const engine::Vector3& s) {
  if (mSprite) mSprite->SetScale(s);
}

engine::MeshRenderer* SpriteCanvas::CachedRenderer() const {
  return mSprite ? mSprite->CachedRenderer() : nullptr;
}

engine::BoxCollider* SpriteCanvas::GetCollider() const {
  return mSprite ? mSprite->GetComponent<engine::BoxCollider>() : nullptr;
}

void SpriteCanvas::Play(bool play) {
  if (!mSprite) return;
  if (play)
    mSprite->PlaySprite(engine::WrapMode::Loop, nullptr);
  else
    mSprite->StopSprite();
}

engine::Vector3 SpriteCanvas::GetPutPoint() const {
  return mSprite ? mSprite->GetPutPoint() : engine::Vector3::zero();
}

// A sprite component alone is not enough: it must also have a current sprite to measure.
bool SpriteCanvas::HasBounds() const { return mSprite && mSprite->CurrentSprite(); }

engine::Vector3 SpriteCanvas::GetHeadLocalPosition() {
  if (!HasBounds()) return {0, 2, 0};
  // Both scales count: a sprite 1.5 high with sprite scale 2 and transform scale 1 gives a head
  // height of 3.
  float h = mSprite->CurrentSprite()->boundsSize.y * mSprite->scale().y *
            mSprite->transform()->localScale().y;
  return {0, h, 0};
}

engine::Vector3 SpriteCanvas::GetHeadPoint() {
  // The fallback is the world origin, not this object's position.
  if (!HasBounds()) return engine::Vector3::zero();
  engine::Bounds b = mSprite->GetBounds();
  // The placing points take the bounds centre's y as their depth offset.
  return mSprite->transform()->position() + engine::Vector3(b.center.x, b.max().y, b.center.y);
}

engine::Vector3 SpriteCanvas::GetCenter() {
  if (!HasBounds()) return engine::Vector3::zero();
  return mSprite->transform()->position() + mSprite->GetBounds().center;
}

engine::Vector3 SpriteCanvas::GetFootPoint() {
  if (!HasBounds()) return engine::Vector3::zero();
  engine::Bounds b = mSprite->GetBounds();
  // Same as the head point but with the lower edge: a bottom at y 0 in that example gives (5, 3,
  // 1).
  return mSprite->transform()->position() + engine::Vector3(b.center.x, b.min().y, b.center.y);
}

}  // namespace varnos
