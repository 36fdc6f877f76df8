#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector4.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "platform/ui/ImageWidget.h"

namespace engine {
class Material;
struct Shader;
class Texture;
}  // namespace engine

namespace varnos {

// A UI widget that draws one sprite of a sprite collection with the sprite's own geometry and
// texture coordinates, 20 widget units per sprite unit around the widget's origin (its size,
// pivot and draw region do not move the sprite). Otherwise it behaves as the toolkit's texture
// widget: an optional texture, material and shader, pixel-perfect sizing and a fixed aspect.
// Changing the sprite raises spriteChange.
class UICollectionTexture : public engine::ImageWidget {
  ENGINE_COMPONENT(UICollectionTexture, engine::ImageWidget)

 public:
  static constexpr float kUnitsPerSpriteUnit = 20;
  static constexpr const char* kDefaultShader = "Unlit/Transparent Colored";

  using SpriteChange = std::function<void(const engine::SpriteCollectionData* collection, int id)>;
  SpriteChange spriteChange;

  const std::shared_ptr<const engine::SpriteCollectionData>& collection() const {
    return mCollectionData;
  }
  // Takes the sprite's texture; raises nothing.
  void SetCollection(std::shared_ptr<const engine::SpriteCollectionData> collection);
  int spriteId() const { return mSpriteId; }
  void SetSpriteId(int id);
  engine::Vector2 scale() const { return {mSpriteScaleX, mSpriteScaleY}; }
  void SetScale(float x, float y);
  // The definition shown, or nullptr.
  const engine::SpriteDefinition* definition() const;

  const engine::Texture* mainTexture() const override;
  void SetMainTexture(std::shared_ptr<const engine::Texture> texture);
  engine::Material* material() const override;
  void SetMaterial(std::shared_ptr<engine::Material> material);
  const engine::Shader* shader() const;
  void SetShader(const engine::Shader* shader);
  bool premultipliedAlpha() const;
  engine::Vector4 border() const override { return mBorder; }
  void SetBorder(const engine::Vector4& border);
  const engine::Rect& uvRect() const { return mRect; }
  void SetUVRect(const engine::Rect& rect);
  bool fixedAspect() const { return mFixedAspect; }
  void SetFixedAspect(bool fixed);

  engine::Vector4 drawingDimensions() const override;
  void MakePixelPerfect() override;
  void OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
              std::vector<engine::Color32>& cols) override;
  // The quads of a definition, in the widget's space.
  void FillMesh(const engine::SpriteDefinition& definition, std::vector<engine::Vector3>& verts,
                std::vector<engine::Vector2>& uvs, std::vector<engine::Color32>& cols) const;

  void Reflect(engine::Fields& f) override;

 protected:
  void Update() override;

 private:
  // The texture of the definition's material, when the collection has both.
  std::shared_ptr<const engine::Texture> DefinitionTexture() const;
  void ApplyFixedAspect();

  engine::Rect mRect{0, 0, 1, 1};
  std::shared_ptr<const engine::Texture> mTexture;
  std::shared_ptr<engine::Material> mMat;
  const engine::Shader* mShader = nullptr;
  // Draws mShader when there is no material of its own.
  std::shared_ptr<engine::Material> shaderMaterial_;
  engine::Vector4 mBorder;
  bool mFixedAspect = false;
  std::shared_ptr<const engine::SpriteCollectionData> mCollectionData;
  std::int32_t mSpriteId = 0;
  float mSpriteScaleX = 1;
  float mSpriteScaleY = 1;
  mutable std::int32_t mPMA = -1;
};

}  // namespace varnos
