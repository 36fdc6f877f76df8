#pragma once

#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/base/Vector4.h"
#include "platform/objects/AssetRef.h"
#include "platform/objects/Component.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Texture2D.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace varnos {

// A full-screen effect on a camera: the camera's image is drawn through a material whose mask
// texture ("_ClipTex") is scaled about the centre of the screen by `range`, 0 giving the
// smallest mask and 1 the largest. Open switches it and the camera it shows with it.
class Grayness : public engine::Component, public engine::ImageEffect {
  ENGINE_COMPONENT(Grayness, engine::Component)

 public:
  static constexpr const char* kMaskProperty = "_ClipTex";
  static constexpr const char* kMaskTransform = "_ClipTex_ST";

  std::string shader = "Hidden/Grayness";
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Camera> followCamera;
  float range = 0;

  // The mask's texture-coordinate scale (x, y) and offset (z, w) for a screen of that aspect.
  static engine::Vector4 ClipTransform(float aspect, float range);

  void Open(bool open);
  const std::shared_ptr<engine::Material>& mat() const { return mat_; }
  const engine::Texture2D* maskTex() const { return maskTex_.get(); }

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
  void Reflect(engine::Fields& f) override;

 protected:
  void Start() override;

 private:
  engine::AssetRef<engine::Texture2D> maskTex_;
  std::shared_ptr<engine::Material> mat_;
};

}  // namespace varnos
