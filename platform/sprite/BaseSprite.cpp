/*
 * Turns one sprite definition into a mesh and keeps it in step with the sprite's collection, id,
 * colour, scale and flips. The setters store their value first and touch the mesh just when it
 * exists, so they also work before Awake, which then builds from what has been stored. Build runs
 * the overridable steps in a fixed order: geometry fills the member arrays, the arrays go to the
 * mesh, then bounds, material and collider follow. SpriteChanged fires last, when the new sprite
 * is already in place.
 */
#include "platform/sprite/BaseSprite.h"

#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

void BaseSprite::Awake() {
  mesh_ = std::make_shared<Mesh>(gameObject()->name());
  mesh_->MarkDynamic();
  gameObject()->GetOrAddComponent<MeshFilter>()->SetSharedMesh(mesh_);
  gameObject()->GetOrAddComponent<MeshRenderer>();
  if (collection_) Build();
}

MeshRenderer* BaseSprite::CachedRenderer() const { return GetComponent<MeshRenderer>(); }

void BaseSprite::NormalizeId() {
  // Without a collection the id is kept unchecked, so it may be set first. A negative index means
  // that the collection has no valid definition; the id then becomes 0.
  if (collection_ && !collection_->IsValidSpriteId(spriteId_)) {
    int first = collection_->FirstValidDefinitionIndex();
    spriteId_ = first < 0 ? 0 : first;
  }
}

const SpriteDefinition* BaseSprite::CurrentSprite() const {
  return collection_ ? collection_->Definition(spriteId_) : nullptr;
}

void BaseSprite::SetCollection(std::shared_ptr<const SpriteCollectionData> c) {
  collection_ = std::move(c);
  NormalizeId();
  if (mesh_) Build();
  SpriteChanged(this);
}

void BaseSprite::SetSpriteId(int id) {
  int before = spriteId_;
  spriteId_ = id;
  NormalizeId();
  // The requested id is compared too: with 3 showing as the first valid sprite, asking for an
  // invalid 99 ends at 3 again but still rebuilds and notifies.
  if (spriteId_ == before && id == before) return;
  if (mesh_ && collection_) UpdateGeometry();
  SpriteChanged(this);
}

void BaseSprite::SetSprite(std::shared_ptr<const SpriteCollectionData> c, int id) {
  // Compared before the move below, which leaves c empty.
  bool same = c == collection_;
  collection_ = std::move(c);
  spriteId_ = id;
  NormalizeId();
  if (mesh_ && collection_) {
    if (same)
      UpdateGeometry();
    else
      Build();
  }
  SpriteChanged(this);
}

bool BaseSprite::SetSprite(std::string_view name) {
  if (!collection_) return false;
  int id = collection_->GetSpriteIdByName(name);
  if (id < 0) return false;
  SetSpriteId(id);
  return true;
}

void BaseSprite::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  if (mesh_) UpdateColors();
}

void BaseSprite::SetScale(const Vector3& s) {
  if (s == scale_) return;
  scale_ = s;
  if (mesh_ && collection_) UpdateVertices();
}

void BaseSprite::SetFlipX(bool f) {
  if (f == flipX_) return;
  flipX_ = f;
  if (mesh_ && collection_) UpdateVertices();
}

void BaseSprite::SetFlipY(bool f) {
  if (f == flipY_) return;
  flipY_ = f;
  if (mesh_ && collection_) UpdateVertices();
}

// A flip and a negative scale are the same thing from here on, and they cancel: a scale.x of -2
// with flipX gives 2.
Vector3 BaseSprite::EffectiveScale() const {
  return Vector3(flipX_ ? -scale_.x : scale_.x, flipY_ ? -scale_.y : scale_.y, scale_.z);
}

Bounds BaseSprite::GetBounds() const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d) return Bounds();
  Vector3 s = scale_;
  // The centre takes the signed scale and the size its magnitude: a centre x of 2 and a width of
  // 4, flipped, give -2 and 4, so the width stays positive.
  return Bounds(
      Vector3::Scale(d->boundsCenter, EffectiveScale()),
      Vector3::Scale(d->boundsSize, Vector3(std::abs(s.x), std::abs(s.y), std::abs(s.z))));
}

Bounds BaseSprite::GetUntrimmedBounds() const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d) return Bounds();
  Vector3 s = scale_;
  return Bounds(
      Vector3::Scale(d->untrimmedBoundsCenter, EffectiveScale()),
      Vector3::Scale(d->untrimmedBoundsSize, Vector3(std::abs(s.x), std::abs(s.y), std::abs(s.z))));
}

void BaseSprite::SetGeometry() {
  const SpriteDefinition* d = CurrentSprite();
  meshVertices.clear();
  meshUvs.clear();
  meshIndices.clear();
  if (!d) return;
  Vector3 s = EffectiveScale();
  for (const Vector3& p : d->positions) meshVertices.push_back(Vector3::Scale(p, s));
  meshUvs.assign(d->uvs.begin(), d->uvs.end());
  meshIndices.assign(d->indices.begin(), d->indices.end());
  // A mirrored sprite keeps its triangles facing the camera.
  if ((s.x < 0) != (s.y < 0))
    for (std::size_t i = 0; i + 2 < meshIndices.size(); i += 3)
      std::swap(meshIndices[i + 1], meshIndices[i + 2]);
}

void BaseSprite::PushColors() {
  // One colour per vertex, so meshVertices must already hold the current geometry.
  meshColors.assign(meshVertices.size(), static_cast<Color32>(color_));
  mesh_->SetColors(meshColors);
}

void BaseSprite::Build() {
  if (!mesh_) return;
  NormalizeId();
  mesh_->Clear();
  SetGeometry();
  mesh_->SetVertices(meshVertices);
  mesh_->SetUVs(0, meshUvs);
  PushColors();
  // Triangles refer to vertices by index, so the vertices go in first.
  mesh_->SetTriangles(meshIndices, 0);
  ReshapeBounds();
  UpdateMaterial();
  CreateCollider();
}

void BaseSprite::UpdateGeometry() { Build(); }

void BaseSprite::UpdateVertices() {
  SetGeometry();
  mesh_->SetVertices(meshVertices);
  ReshapeBounds();
}

void BaseSprite::UpdateColors() { PushColors(); }

void BaseSprite::ReshapeBounds() { mesh_->SetBounds(GetBounds()); }

int BaseSprite::GetCurrentVertexCount() const {
  const SpriteDefinition* d = CurrentSprite();
  return d ? static_cast<int>(d->positions.size()) : 0;
}

void BaseSprite::UpdateMaterial() {
  MeshRenderer* r = CachedRenderer();
  if (!r) return;
  // A replacement material wins over the definition's own, and the collection is not asked.
  if (replaceMat_) {
    r->SetSharedMaterial(replaceMat_);
    return;
  }
  const SpriteDefinition* d = CurrentSprite();
  if (!d || !collection_) return;
  auto m = collection_->GetMaterial(d->materialId);
  // When the collection gives no material, the renderer keeps the one it has.
  if (m && r->sharedMaterial() != m) r->SetSharedMaterial(m);
}

void BaseSprite::CreateCollider() {
  const SpriteDefinition* d = CurrentSprite();
  if (!d || d->colliderType != SpriteColliderType::Box || d->colliderVertices.size() < 2) return;
  auto* box = gameObject()->GetOrAddComponent<BoxCollider>();
  Vector3 s = scale_;
  // The first collider vertex is the box's centre and the second its half size, hence the
  // doubling: 0.5 with a scale of -3 gives a side of 3.
  box->SetCenter(Vector3::Scale(d->colliderVertices[0], EffectiveScale()));
  box->SetSize(Vector3::Scale(d->colliderVertices[1] * 2.0f,
                              Vector3(std::abs(s.x), std::abs(s.y), std::abs(s.z))));
}

void BaseSprite::Reflect(Fields& f) {
  Component::Reflect(f);
  f("collection", collection_)("spriteId", spriteId_)("color", color_)("scale", scale_);
  f("flipX", flipX_)("flipY", flipY_)("replaceMat", replaceMat_);
}

}  // namespace engine
