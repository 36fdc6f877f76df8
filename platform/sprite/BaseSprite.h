#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/base/Delegate.h"
#include "platform/objects/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/sprite/SpriteCollectionData.h"

namespace engine {

class MeshRenderer;

// The toolkit's sprite component: shows one definition of a collection as a mesh on its object
// (a MeshFilter and MeshRenderer, added when missing). The build runs in steps that derived
// sprites override; colour, scale and flips change only what they touch. An id that the
// collection lacks shows its first valid sprite.
class BaseSprite : public Component {
  ENGINE_COMPONENT(BaseSprite, Component)

 public:
  const SpriteCollectionData* collection() const { return collection_.get(); }
  const std::shared_ptr<const SpriteCollectionData>& collectionShared() const {
    return collection_;
  }
  // Keeps the id when it is valid in the new collection, else the first valid one.
  void SetCollection(std::shared_ptr<const SpriteCollectionData> c);
  int spriteId() const { return spriteId_; }
  void SetSpriteId(int id);
  void SetSprite(std::shared_ptr<const SpriteCollectionData> c, int id);
  // False (and no change) when the collection has no sprite of that name.
  bool SetSprite(std::string_view name);
  const SpriteDefinition* CurrentSprite() const;

  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  const Vector3& scale() const { return scale_; }
  void SetScale(const Vector3& s);
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool f);
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool f);

  const std::shared_ptr<Material>& replaceMat() const { return replaceMat_; }
  void SetReplaceMat(std::shared_ptr<Material> m) { replaceMat_ = std::move(m); }

  // Called with the sprite after every change of sprite.
  Action<BaseSprite*> SpriteChanged;

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  MeshRenderer* CachedRenderer() const;
  // The current definition's bounds in the object's space, scaled.
  Bounds GetBounds() const;
  Bounds GetUntrimmedBounds() const;

  // Rebuilds everything.
  virtual void Build();
  virtual void ForceBuild() { Build(); }

  void Reflect(Fields& f) override;

 protected:
  void Awake() override;

  virtual void UpdateColors();
  virtual void UpdateVertices();
  virtual void UpdateGeometry();
  virtual void UpdateMaterial();
  virtual int GetCurrentVertexCount() const;
  virtual void CreateCollider();
  // The mesh's bounds, from the current definition.
  virtual void ReshapeBounds();
  // Positions, uvs and triangles of the current definition into the mesh arrays.
  virtual void SetGeometry();

  Vector3 EffectiveScale() const;
  void PushColors();

  std::shared_ptr<Mesh> mesh_;
  std::vector<Vector3> meshVertices;
  std::vector<Color32> meshColors;
  std::vector<Vector2> meshUvs;
  std::vector<std::int32_t> meshIndices;

 private:
  void NormalizeId();
  std::shared_ptr<const SpriteCollectionData> collection_;
  int spriteId_ = 0;
  Color color_ = Color::white();
  Vector3 scale_{1, 1, 1};
  bool flipX_ = false;
  bool flipY_ = false;
  std::shared_ptr<Material> replaceMat_;
};

}  // namespace engine
