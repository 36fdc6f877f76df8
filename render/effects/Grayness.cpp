/*
 * Masks a camera's image each time it is rendered. Start builds the material once and binds the
 * mask; OnRenderImage then works out the mask's transform afresh from range and the screen size,
 * so changing range is enough to animate the mask.
 */
#include "render/effects/Grayness.h"

#include "platform/base/Mathf.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace varnos {

void Grayness::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("shader", shader)("maskTex", maskTex_)("camera", camera)("followCamera", followCamera);
  f("range", range);
}

engine::Vector4 Grayness::ClipTransform(float aspect, float r) {
  // A larger scale repeats the texture coordinates faster and so shrinks the mask. The offset
  // keeps 0.5 mapped to 0.5: at aspect 2 and r 0, sx is 16 and the x offset -7.5, and 0.5 * 16 -
  // 7.5 = 0.5.
  float sx = engine::Mathf::Lerp(8 * aspect, 0.2f, r);
  float sy = engine::Mathf::Lerp(8, 0.2f, r);
  return {sx, sy, 0.5f - sx / 2, 0.5f - sy / 2};
}

void Grayness::Start() {
  mat_ = engine::Material::Create(shader);
  mat_->SetName("Grayness");
  mat_->SetTexture(kMaskProperty, maskTex_.shared());
}

void Grayness::Open(bool open) {
  SetEnabled(open);
  if (engine::Camera* c = camera.get()) c->gameObject()->SetActive(open);
}

void Grayness::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  if (!source) return;
  // Rendered before the first update: the image passes unchanged.
  if (!mat_) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  engine::RenderTexture* temp =
      engine::RenderTexture::GetTemporary(source->width(), source->height(), 0);
  int h = engine::Screen::height();
  // A screen height of 0 gives aspect 1 instead of a division by zero.
  float aspect = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 1;
  mat_->SetVector(kMaskTransform, ClipTransform(aspect, range));
  engine::Graphics::Blit(source, temp, mat_.get());
  engine::Graphics::Blit(temp, destination);
  engine::RenderTexture::ReleaseTemporary(temp);
}

}  // namespace varnos
