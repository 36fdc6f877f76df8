/*
 * Builds a four-vertex quad and its material in Awake, then rewrites the vertices when the origin
 * or rate changes. The triangles are set once, so BuildMesh must keep its corner order.
 */
#include "render/sprite/SpriteRenderTexture.h"

#include "platform/objects/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace varnos {

// The field named mTexture is bound to the asset reference; Awake turns it into the shared texture
// the quad draws.
void SpriteRenderTexture::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mRate", mRate)("mWidth", mWidth)("mHeigth", mHeigth)("mTexture", textureRef_);
  f("mOrigin", mOrigin);
}

void SpriteRenderTexture::Awake() {
  if (!mTexture && textureRef_) mTexture = textureRef_.shared();
  mMesh = std::make_shared<engine::Mesh>("SpriteRenderTexture");
  if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mMesh);
  mMat = engine::Material::Create(kShader);
  meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
  if (meshRenderer) meshRenderer->SetSharedMaterial(mMat);
  // Placeholder vertices go in first, so that the triangle indices 0 to 3 refer to vertices that
  // exist.
  meshVertices.assign(4, engine::Vector3::zero());
  meshColors.assign(4, engine::Color32(255, 255, 255, 255));
  meshUV.assign(4, engine::Vector2());
  mMesh->SetVertices(meshVertices);
  mMesh->SetColors(meshColors);
  mMesh->SetUVs(0, meshUV);
  mMesh->SetTriangles({0, 1, 2, 0, 2, 3});
  // An origin set in the template counts from its next change only.
  BuildMesh(engine::Vector3::zero(), mRate);
  mMat->SetMainTexture(mTexture);
}

// Does nothing before Awake has made the mesh. With 800 x 600, rate 0.05 and origin (10, 0), the
// half sizes are 20 and 15 and the centre is x = 0.5, so x runs from -19.5 to 20.5 and y from -15
// to 15.
void SpriteRenderTexture::BuildMesh(const engine::Vector3& origin, float rate) {
  if (!mMesh) return;
  engine::Vector3 o = origin * rate;
  float hw = static_cast<float>(mWidth / 2) * rate;
  float hh = static_cast<float>(mHeigth / 2) * rate;
  meshVertices = {{o.x - hw, o.y + hh, 0},
                  {o.x + hw, o.y + hh, 0},
                  {o.x + hw, o.y - hh, 0},
                  {o.x - hw, o.y - hh, 0}};
  meshColors.assign(4, engine::Color32(255, 255, 255, 255));
  meshUV = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  mMesh->SetVertices(meshVertices);
  mMesh->SetColors(meshColors);
  mMesh->SetUVs(0, meshUV);
  mMesh->RecalculateBounds();
}

// The quad is not rebuilt, since its size comes from mWidth and mHeigth, not from the texture.
void SpriteRenderTexture::SetTexture(std::shared_ptr<const engine::Texture> texture) {
  if (!mTexture) return;
  mTexture = std::move(texture);
  if (mMat) mMat->SetMainTexture(mTexture);
}

void SpriteRenderTexture::SetOrigin(const engine::Vector2& origin) {
  if (origin == mOrigin) return;
  mOrigin = origin;
  BuildMesh({mOrigin.x, mOrigin.y, 0}, mRate);
}

// The origin is kept in pixels, so a new rate moves the quad as well as resizing it: 10 pixels are
// 0.5 units at 0.05 and 1 unit at 0.1.
void SpriteRenderTexture::SetRate(float rate) {
  if (rate == mRate) return;
  mRate = rate;
  BuildMesh({mOrigin.x, mOrigin.y, 0}, mRate);
}

}  // namespace varnos
