/*
 * Holds what a drawable needs for sorting, culling and materials. Enabling it enrolls it with the
 * render system, which reads its sort keys and world box for each camera and writes its visibility
 * back.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void Renderer::SetSortingOrder(std::int32_t order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  ++sortingOrderWrites_;
}

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // A negative index forces a fresh lookup on the next read.
  sortingLayerIndex_ = -1;
}

int Renderer::sortingLayerIndex() const {
  RenderSystem* system = RenderSystem::Find();
  std::uint32_t epoch = system ? system->sortingLayerEpoch() : 0;
  // A system's epochs start at 1, so an index cached without a system, under epoch 0, is looked up
  // again once there is one.
  if (sortingLayerIndex_ < 0 || sortingLayerEpoch_ != epoch) {
    sortingLayerIndex_ = system ? system->SortingLayerIndex(sortingLayerName_) : 0;
    sortingLayerEpoch_ = epoch;
  }
  return sortingLayerIndex_;
}

int Renderer::layer() const { return gameObject()->layer(); }

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // The new materials count as shared, so material() has to copy the first one again before
  // handing it out.
  ownMaterial_ = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
  ownMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_.front()) return nullptr;
  if (!ownMaterial_) {
    auto copy = Material::Copy(*materials_.front());
    copy->SetName(materials_.front()->name() + " (Instance)");
    materials_.front() = std::move(copy);
    ownMaterial_ = true;
  }
  return materials_.front();
}

Bounds Renderer::bounds() const {
  Bounds local = localBounds();
  Matrix4x4 m = transform()->localToWorldMatrix();
  Vector3 c = m.MultiplyPoint3x4(local.center);
  Vector3 e = local.extents;
  Vector3 out;
  for (int row = 0; row < 3; ++row) {
    // Absolute matrix entries give the axis-aligned box around the turned one: extents (2, 1, 0)
    // turned 90 degrees about z become (1, 2, 0).
    float v = std::abs(m(row, 0)) * e.x + std::abs(m(row, 1)) * e.y + std::abs(m(row, 2)) * e.z;
    if (row == 0) out.x = v;
    if (row == 1) out.y = v;
    if (row == 2) out.z = v;
  }
  Bounds b;
  b.center = c;
  b.extents = out;
  return b;
}

void Renderer::Reflect(Fields& f) {
  Component::Reflect(f);
  f("sortingOrder", sortingOrder_)("sortingLayerName", sortingLayerName_)("materials", materials_);
}

void Renderer::OnEnable() { RenderSystem::Get().Add(this); }

void Renderer::OnDisable() {
  // Uses Find because Get would make a render system merely to leave it.
  if (RenderSystem* s = RenderSystem::Find()) s->Remove(this);
}

}  // namespace engine
