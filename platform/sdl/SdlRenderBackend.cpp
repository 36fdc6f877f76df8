#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlWindow.h"

namespace engine {

namespace {

// Textures no draw asked for in this many frames are given back to the renderer.
constexpr std::uint64_t kUnusedFrames = 300;

const char* const kClipRange[] = {"_ClipRange0", "_ClipRange1", "_ClipRange2", "_ClipRange3"};

const Mesh* MeshOf(const Renderer& r) {
  if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) return m->drawnMesh();
  if (auto* s = dynamic_cast<const SkinnedMeshRenderer*>(&r)) return s->sharedMesh().get();
  return nullptr;
}

SDL_BlendMode ModeOf(SdlRenderBackend::Blend blend) {
  switch (blend) {
    case SdlRenderBackend::Blend::Opaque:
      return SDL_BLENDMODE_NONE;
    case SdlRenderBackend::Blend::Additive:
      return SDL_BLENDMODE_ADD;
    case SdlRenderBackend::Blend::Premultiplied:
      return SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

Uint8 Times(Uint8 a, float b) {
  float v = static_cast<float>(a) * std::clamp(b, 0.0f, 1.0f);
  return static_cast<Uint8>(std::lround(v));
}

}  // namespace

SdlRenderBackend::ShaderLook SdlRenderBackend::LookOf(std::string_view name) {
  ShaderLook look;
  // The clipping variants draw as their base shader inside clip rectangles.
  if (name.starts_with("Hidden/")) {
    name.remove_prefix(7);
    auto space = name.rfind(' ');
    int n = 0;
    if (space != std::string_view::npos) {
      std::string_view digits = name.substr(space + 1);
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      if (ec == std::errc() && end == digits.data() + digits.size() && n >= 1 && n <= 4) {
        look.clips = n;
        name = name.substr(0, space);
      }
    }
  }
  if (name == "Unlit/Texture" || name == "Actor/Skinned") {
    look.blend = Blend::Opaque;
    look.vertexColors = false;
  } else if (name == "Unlit/Color") {
    look.blend = Blend::Opaque;
    look.textured = false;
    look.vertexColors = false;
  } else if (name == "Sprite/SolidVertexColor") {
    look.blend = Blend::Opaque;
  } else if (name == "Unlit/Premultiplied Colored") {
    look.blend = Blend::Premultiplied;
  } else if (name.starts_with("Particles/Additive") || name == "Particles/MobileAdditive" ||
             name == "Mobile/Particles/Additive") {
    // The mask of "Additive Mask" is not drawn: plain additive.
    look.blend = Blend::Additive;
  } else if (name == "Sprite/Mask") {
    // A stencil mask has no equivalent in SDL's renderer: nothing is drawn for it.
    look.blend = Blend::Skip;
  }
  // Everything else (transparent, text, vertex-colour blends, alpha-tested actors, the grey
  // effect) draws alpha blended as it is.
  return look;
}

SdlRenderBackend::SdlRenderBackend(SdlWindow& window)
    : renderer_(window.renderer()), window_(window) {}

SdlRenderBackend::~SdlRenderBackend() {
  Forget(textures_, true);
  Forget(targets_, true);
}

void SdlRenderBackend::Forget(std::unordered_map<const Texture*, Held>& map, bool all) {
  for (auto it = map.begin(); it != map.end();) {
    if (all || frame_ - it->second.used > kUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderBackend::BeginFrame(std::uint64_t frame) {
  frame_ = frame;
  triangles_ = 0;
  skipped_ = 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture* texture, Held& held) {
  auto* image = dynamic_cast<const Texture2D*>(texture);
  if (!image || image->width() <= 0 || image->height() <= 0) return nullptr;
  if (held.texture && (held.width != image->width() || held.height != image->height())) {
    SDL_DestroyTexture(held.texture);
    held.texture = nullptr;
  }
  if (!held.texture) {
    held.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image->width(), image->height());
    if (!held.texture) {
      Log::Error("Cannot copy texture '" + image->name() + "' to the renderer: " + SDL_GetError());
      return nullptr;
    }
    held.width = image->width();
    held.height = image->height();
  } else if (held.revision == image->revision()) {
    return held.texture;
  }
  // Our rows run bottom first, SDL's top first.
  int w = image->width(), h = image->height();
  std::size_t pitch = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> flipped(image->pixels().size());
  for (int y = 0; y < h; ++y)
    std::copy_n(image->pixels().data() + static_cast<std::size_t>(h - 1 - y) * pitch, pitch,
                flipped.data() + static_cast<std::size_t>(y) * pitch);
  SDL_UpdateTexture(held.texture, nullptr, flipped.data(), static_cast<int>(pitch));
  held.revision = image->revision();
  return held.texture;
}

SDL_Texture* SdlRenderBackend::TextureOf(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return nullptr;
  if (auto* target = dynamic_cast<const RenderTexture*>(texture.get()))
    return TargetOf(const_cast<RenderTexture*>(target));
  Held& held = textures_[texture.get()];
  // Another texture made where a dead one lived is not the dead one.
  if (held.texture && held.owned && held.owner.expired()) {
    SDL_DestroyTexture(held.texture);
    held = Held();
  }
  if (!held.texture) {
    held.owned = texture.use_count() > 0;
    held.owner = texture;
  }
  held.used = frame_;
  SDL_Texture* t = Upload(texture.get(), held);
  if (!t) textures_.erase(texture.get());
  return t;
}

SDL_Texture* SdlRenderBackend::SourceOf(const Texture* texture) {
  if (!texture) return nullptr;
  if (auto* target = dynamic_cast<const RenderTexture*>(texture))
    return TargetOf(const_cast<RenderTexture*>(target));
  return TextureOf(std::shared_ptr<const Texture>(std::shared_ptr<const Texture>(), texture));
}

SDL_Texture* SdlRenderBackend::TargetOf(RenderTexture* texture) {
  Held& held = targets_[texture];
  held.used = frame_;
  if (held.texture && (held.width != texture->width() || held.height != texture->height())) {
    SDL_DestroyTexture(held.texture);
    held.texture = nullptr;
  }
  if (!held.texture) {
    held.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     texture->width(), texture->height());
    if (!held.texture) {
      Log::Error(std::string("Cannot make a render texture: ") + SDL_GetError());
      targets_.erase(texture);
      return nullptr;
    }
    held.width = texture->width();
    held.height = texture->height();
    SDL_SetTextureBlendMode(held.texture, SDL_BLENDMODE_BLEND);
    // A new target starts clear, as a freshly made render texture is.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, held.texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, before);
  }
  return held.texture;
}

void SdlRenderBackend::DrawCamera(const CameraDraw& draw) {
  const Camera* camera = draw.camera;
  if (!camera) return;
  SDL_Texture* target = nullptr;
  int targetHeight = 0, targetWidth = 0;
  if (draw.target) {
    target = TargetOf(draw.target);
    if (!target) return;
    targetWidth = draw.target->width();
    targetHeight = draw.target->height();
  } else {
    window_.OutputSize(targetWidth, targetHeight);
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, nullptr);
  Rect pr = camera->pixelRect();
  SDL_Rect viewport{static_cast<int>(std::lround(pr.x)),
                    targetHeight - static_cast<int>(std::lround(pr.y + pr.height)),
                    static_cast<int>(std::lround(pr.width)),
                    static_cast<int>(std::lround(pr.height))};
  if (viewport.w <= 0 || viewport.h <= 0) return;
  SDL_RenderSetViewport(renderer_, &viewport);
  CameraClearFlags clear = camera->clearFlags();
  if (clear == CameraClearFlags::SolidColor || clear == CameraClearFlags::Skybox) {
    // No sky here: a skybox camera clears to its background colour.
    Color32 c = camera->backgroundColor();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect all{0, 0, viewport.w, viewport.h};
    SDL_RenderFillRect(renderer_, &all);
  }
  Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
  for (Renderer* r : draw.renderers) {
    const Mesh* mesh = r ? MeshOf(*r) : nullptr;
    if (!mesh || mesh->vertexCount() == 0) {
      // Particles and other renderers without a mesh have nothing to draw here.
      ++skipped_;
      continue;
    }
    Matrix4x4 mvp = viewProjection * r->transform()->localToWorldMatrix();
    float m[16];
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) m[row * 4 + col] = mvp(row, col);
    DrawMesh(*mesh, *r, m, viewport.w, viewport.h);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderBackend::DrawMesh(const Mesh& mesh, const Renderer& renderer, const float* m,
                                int width, int height) {
  const auto& vertices = mesh.vertices();
  const auto& colors = mesh.colors32();
  const auto& uvs = mesh.uv();
  auto project = [&](const Vector3& p, float& x, float& y, float& w) {
    float cx = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    float cy = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
    w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
    float iw = w != 0 ? 1 / w : 0;
    x = (cx * iw + 1) * 0.5f * static_cast<float>(width);
    y = (1 - cy * iw) * 0.5f * static_cast<float>(height);
  };
  std::size_t n = vertices.size();
  verts_.resize(n);
  depth_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    SDL_Vertex& v = verts_[i];
    project(vertices[i], v.position.x, v.position.y, depth_[i]);
    Vector2 uv = i < uvs.size() ? uvs[i] : Vector2();
    v.tex_coord = {uv.x, 1 - uv.y};
  }
  const auto& materials = renderer.sharedMaterials();
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    const Mesh::SubMesh& part = mesh.subMesh(sub);
    // Lines have no SDL geometry; meshes of lines are not drawn.
    if (part.topology != MeshTopology::Triangles || part.indices.empty()) continue;
    const Material* material = nullptr;
    if (!materials.empty())
      material =
          materials[std::min<std::size_t>(static_cast<std::size_t>(sub), materials.size() - 1)]
              .get();
    ShaderLook look =
        material && material->shader() ? LookOf(material->shader()->name) : ShaderLook();
    if (look.blend == Blend::Skip) continue;
    Color tint = material ? material->color() : Color::white();
    for (std::size_t i = 0; i < n; ++i) {
      Color32 c = look.vertexColors && i < colors.size() ? colors[i] : Color32(255, 255, 255, 255);
      verts_[i].color = {Times(c.r, tint.r), Times(c.g, tint.g), Times(c.b, tint.b),
                         Times(c.a, tint.a)};
    }
    SDL_Texture* texture = look.textured && material ? TextureOf(material->mainTexture()) : nullptr;
    SDL_BlendMode mode = ModeOf(look.blend);
    if (texture) {
      if (SDL_SetTextureBlendMode(texture, mode) != 0)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    // Clip regions (centre and half size in the mesh's space) become one screen rectangle,
    // with hard edges whatever the panel's softness.
    bool clipped = false;
    SDL_Rect clip{0, 0, width, height};
    for (int c = 0; material && c < look.clips; ++c) {
      Vector4 range = material->GetVector(kClipRange[c]);
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (int corner = 0; corner < 4; ++corner) {
        Vector3 p(range.x + (corner & 1 ? range.z : -range.z),
                  range.y + (corner & 2 ? range.w : -range.w), 0);
        float x, y, w;
        project(p, x, y, w);
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
      int left = std::max(clip.x, static_cast<int>(std::lround(x0)));
      int top = std::max(clip.y, static_cast<int>(std::lround(y0)));
      int right = std::min(clip.x + clip.w, static_cast<int>(std::lround(x1)));
      int bottom = std::min(clip.y + clip.h, static_cast<int>(std::lround(y1)));
      clip = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
      clipped = true;
    }
    if (clipped && (clip.w == 0 || clip.h == 0)) continue;
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    indices_.clear();
    const auto& idx = part.indices;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
      int a = idx[t], b = idx[t + 1], c = idx[t + 2];
      if (a < 0 || b < 0 || c < 0 || static_cast<std::size_t>(a) >= n ||
          static_cast<std::size_t>(b) >= n || static_cast<std::size_t>(c) >= n)
        continue;
      // Behind the camera: not drawn rather than drawn inside out.
      if (depth_[static_cast<std::size_t>(a)] <= 0 || depth_[static_cast<std::size_t>(b)] <= 0 ||
          depth_[static_cast<std::size_t>(c)] <= 0)
        continue;
      indices_.insert(indices_.end(), {a, b, c});
    }
    if (indices_.empty()) continue;
    SDL_RenderGeometry(renderer_, texture, verts_.data(), static_cast<int>(n), indices_.data(),
                       static_cast<int>(indices_.size()));
    triangles_ += static_cast<int>(indices_.size() / 3);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::Blit(const Texture* source, RenderTexture* destination, const Material*) {
  // The material's effect is not run: the image is copied as it is.
  SDL_Texture* from = SourceOf(source);
  if (!from) return;
  SDL_Texture* to = destination ? TargetOf(destination) : nullptr;
  if (destination && !to) return;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, to);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, from, nullptr, nullptr);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, before);
}

void SdlRenderBackend::EndFrame() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (capture_) {
    capture_ = false;
    int w = 0, h = 0;
    window_.OutputSize(w, h);
    captured_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    if (w > 0 && h > 0 &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, captured_.data(), w * 4) ==
            0) {
      capturedWidth_ = w;
      capturedHeight_ = h;
    } else {
      Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
      captured_.clear();
      capturedWidth_ = capturedHeight_ = 0;
    }
  }
  SDL_RenderPresent(renderer_);
  Forget(textures_, false);
  Forget(targets_, false);
}

}  // namespace engine
