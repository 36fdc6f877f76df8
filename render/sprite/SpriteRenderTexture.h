#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Color32.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/AssetRef.h"
#include "platform/objects/Component.h"
#include "platform/render/Texture2D.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace varnos {

// Shows one texture on a quad of mWidth x mHeigth pixels, mRate world units a pixel, centred
// on its object moved by a pixel origin. It sits on an object with a mesh filter and a mesh
// renderer; the quad is rebuilt whenever the origin or the rate changes.
class SpriteRenderTexture : public engine::Component {
  ENGINE_COMPONENT(SpriteRenderTexture, engine::Component)

 public:
  static constexpr const char* kShader = "Unlit/Premultiplied Colored";

  float mRate = 0.05f;
  std::int32_t mWidth = 800;
  std::int32_t mHeigth = 600;
  engine::Vector2 mOrigin;

  std::vector<engine::Vector3> meshVertices;
  std::vector<engine::Color32> meshColors;
  std::vector<engine::Vector2> meshUV;

  const std::shared_ptr<const engine::Texture>& texture() const { return mTexture; }
  // A quad without a texture keeps none.
  void SetTexture(std::shared_ptr<const engine::Texture> texture);
  const engine::Vector2& Origin() const { return mOrigin; }
  void SetOrigin(const engine::Vector2& origin);
  float rate() const { return mRate; }
  void SetRate(float rate);

  // Half sizes are halved as whole pixels before scaling.
  void BuildMesh(const engine::Vector3& origin, float rate);

  const std::shared_ptr<engine::Mesh>& mesh() const { return mMesh; }
  const std::shared_ptr<engine::Material>& mat() const { return mMat; }

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;

 private:
  engine::AssetRef<engine::Texture2D> textureRef_;
  std::shared_ptr<const engine::Texture> mTexture;
  std::shared_ptr<engine::Mesh> mMesh;
  std::shared_ptr<engine::Material> mMat;
  engine::MeshRenderer* meshRenderer = nullptr;
};

}  // namespace varnos
