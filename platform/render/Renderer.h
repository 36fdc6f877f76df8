#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/objects/Component.h"
#include "platform/render/Material.h"

namespace engine {

// Base of everything drawn. Every renderer (sprites, meshes, particles and the UI panels drawn
// in the map) sorts in one space: sorting layer, then sorting order, then the material's render
// queue, then the order renderers were first enabled.
class Renderer : public Component {
  ENGINE_COMPONENT(Renderer, Component)

 public:
  std::int32_t sortingOrder() const { return sortingOrder_; }
  // A write of the current value is skipped.
  void SetSortingOrder(std::int32_t order);
  // Writes that changed the order (for tests of the skip rule and for benchmarks).
  int sortingOrderWrites() const { return sortingOrderWrites_; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  // Position of the sorting layer in the runtime's list (0 for unknown names).
  int sortingLayerIndex() const;

  // The owning object's render layer.
  int layer() const;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // The renderer's own copy of its first material, made on first use and kept as its shared
  // material ("<name> (Instance)"); nullptr without a material.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // Whether some camera showed it in the last render step.
  bool isVisible() const { return visible_; }
  // Bounds in the object's space; renderers without geometry have an empty box at the origin.
  virtual Bounds localBounds() const { return Bounds(); }
  // World-space box around localBounds.
  Bounds bounds() const;

  void Reflect(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  std::int32_t sortingOrder_ = 0;
  int sortingOrderWrites_ = 0;
  std::string sortingLayerName_ = "Default";
  mutable int sortingLayerIndex_ = -1;
  mutable std::uint32_t sortingLayerEpoch_ = 0;
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownMaterial_ = false;
  bool visible_ = false;
  bool seen_ = false;
  std::int32_t renderSlot_ = -1;
  std::uint64_t renderSeq_ = 0;
};

}  // namespace engine
