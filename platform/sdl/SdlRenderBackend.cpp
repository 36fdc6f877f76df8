#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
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
// Quads of one colour are filled as rectangles from this many pixels on: below, the colour
// check costs more than the triangles.
constexpr float kFillArea = 1024;
// The largest texel block checked for one colour.
constexpr int kUniformTexels = 4096;
constexpr std::size_t kUniformsKept = 32;
// Screen positions this close count as the same (corners of a quad) or as a pixel edge.
constexpr float kPixelEpsilon = 1e-3f;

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
  return static_cast<Uint8>(v + 0.5f);
}

Uint8 Modulate(Uint8 texel, Uint8 color) {
  return static_cast<Uint8>((static_cast<unsigned>(texel) * color + 127) / 255);
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Near(float a, float b) { return std::fabs(a - b) <= kPixelEpsilon; }

bool OnPixelEdge(float x) { return Near(x, std::round(x)); }

// An axis-aligned screen rectangle drawn as two triangles, with its corners (0: left top,
// 1: right top, 2: left bottom, 3: right bottom) as vertex indices.
struct Quad {
  float x0, y0, x1, y1;
  int corner[4];
  int cornerOf[6];  // the corner each of the six indices stands at
};

// Whether the two triangles of six indices make one axis-aligned rectangle whose texture
// coordinates and colours run evenly across it (so that any part of it may be drawn alone).
bool AsQuad(const SDL_Vertex* v, const int* idx, Quad& q) {
  q.x0 = q.x1 = v[idx[0]].position.x;
  q.y0 = q.y1 = v[idx[0]].position.y;
  for (int k = 1; k < 6; ++k) {
    const SDL_FPoint& p = v[idx[k]].position;
    q.x0 = std::min(q.x0, p.x);
    q.x1 = std::max(q.x1, p.x);
    q.y0 = std::min(q.y0, p.y);
    q.y1 = std::max(q.y1, p.y);
  }
  if (q.x1 - q.x0 <= kPixelEpsilon || q.y1 - q.y0 <= kPixelEpsilon) return false;
  std::fill(std::begin(q.corner), std::end(q.corner), -1);
  unsigned masks[2] = {0, 0};
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& a = v[idx[k]];
    bool left = Near(a.position.x, q.x0), right = Near(a.position.x, q.x1);
    bool top = Near(a.position.y, q.y0), bottom = Near(a.position.y, q.y1);
    if (left == right || top == bottom) return false;  // not at a corner
    int c = (right ? 1 : 0) | (bottom ? 2 : 0);
    q.cornerOf[k] = c;
    masks[k / 3] |= 1u << c;
    int& at = q.corner[c];
    if (at < 0) {
      at = idx[k];
    } else if (at != idx[k]) {
      const SDL_Vertex& b = v[at];
      if (a.tex_coord.x != b.tex_coord.x || a.tex_coord.y != b.tex_coord.y ||
          !SameColor(a.color, b.color))
        return false;
    }
  }
  // Each triangle takes three corners; the two it leaves out are opposite.
  unsigned missing = (~masks[0] & 15u) | (~masks[1] & 15u);
  if (std::popcount(masks[0]) != 3 || std::popcount(masks[1]) != 3 ||
      (missing != 9u && missing != 6u))
    return false;
  for (int c : q.corner)
    if (c < 0) return false;
  const SDL_Vertex &lt = v[q.corner[0]], &rt = v[q.corner[1]], &lb = v[q.corner[2]],
                   &rb = v[q.corner[3]];
  // Texture coordinates even across the quad (a parallelogram), one colour.
  constexpr float kUvEpsilon = 1e-5f;
  if (std::fabs(lt.tex_coord.x + rb.tex_coord.x - rt.tex_coord.x - lb.tex_coord.x) > kUvEpsilon ||
      std::fabs(lt.tex_coord.y + rb.tex_coord.y - rt.tex_coord.y - lb.tex_coord.y) > kUvEpsilon)
    return false;
  return SameColor(lt.color, rt.color) && SameColor(lt.color, lb.color) &&
         SameColor(lt.color, rb.color);
}

// The vertex at (x, y) of the quad, its texture coordinate taken evenly between the corners.
SDL_Vertex Inside(const SDL_Vertex* v, const Quad& q, float x, float y) {
  float s = (x - q.x0) / (q.x1 - q.x0), t = (y - q.y0) / (q.y1 - q.y0);
  const SDL_FPoint& lt = v[q.corner[0]].tex_coord;
  const SDL_FPoint& rt = v[q.corner[1]].tex_coord;
  const SDL_FPoint& lb = v[q.corner[2]].tex_coord;
  SDL_Vertex out = v[q.corner[0]];
  out.position = {x, y};
  out.tex_coord = {lt.x + s * (rt.x - lt.x) + t * (lb.x - lt.x),
                   lt.y + s * (rt.y - lt.y) + t * (lb.y - lt.y)};
  return out;
}

// a * b, row by row.
void Rows(const Matrix4x4& a, const Matrix4x4& b, float* out) {
  const float ar[4][4] = {{a.m00, a.m01, a.m02, a.m03},
                          {a.m10, a.m11, a.m12, a.m13},
                          {a.m20, a.m21, a.m22, a.m23},
                          {a.m30, a.m31, a.m32, a.m33}};
  const float bc[4][4] = {{b.m00, b.m10, b.m20, b.m30},
                          {b.m01, b.m11, b.m21, b.m31},
                          {b.m02, b.m12, b.m22, b.m32},
                          {b.m03, b.m13, b.m23, b.m33}};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      out[row * 4 + col] = ar[row][0] * bc[col][0] + ar[row][1] * bc[col][1] +
                           ar[row][2] * bc[col][2] + ar[row][3] * bc[col][3];
}

// The frame's key: what a pass shows, as words compared with the frame shown before.
void Put(std::vector<std::uint64_t>& key, const void* p) {
  key.push_back(reinterpret_cast<std::uintptr_t>(p));
}
void Put(std::vector<std::uint64_t>& key, float a, float b) {
  key.push_back(std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32 |
                std::bit_cast<std::uint32_t>(b));
}
void Put(std::vector<std::uint64_t>& key, const Color& c) {
  Put(key, c.r, c.g);
  Put(key, c.b, c.a);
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
  lastImage_ = nullptr;
  for (auto it = map.begin(); it != map.end();) {
    if (all || frame_ - it->second.used > kUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

const SdlRenderBackend::ShaderLook& SdlRenderBackend::LookOfShader(const Shader* shader) {
  auto it = looks_.find(shader);
  if (it == looks_.end())
    it = looks_.emplace(shader, shader ? LookOf(shader->name) : ShaderLook()).first;
  return it->second;
}

SDL_Texture* SdlRenderBackend::Upload(const Texture2D& image, Held& held) {
  if (image.width() <= 0 || image.height() <= 0) return nullptr;
  if (held.texture && (held.width != image.width() || held.height != image.height())) {
    SDL_DestroyTexture(held.texture);
    held.texture = nullptr;
  }
  if (!held.texture) {
    held.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width(), image.height());
    if (!held.texture) {
      Log::Error("Cannot copy texture '" + image.name() + "' to the renderer: " + SDL_GetError());
      return nullptr;
    }
    held.width = image.width();
    held.height = image.height();
  } else if (held.serial == image.serial() && held.revision == image.revision()) {
    return held.texture;
  }
  // Our rows run bottom first, SDL's top first.
  int w = image.width(), h = image.height();
  std::size_t pitch = static_cast<std::size_t>(w) * 4;
  flipped_.resize(image.pixels().size());
  for (int y = 0; y < h; ++y)
    std::copy_n(image.pixels().data() + static_cast<std::size_t>(h - 1 - y) * pitch, pitch,
                flipped_.data() + static_cast<std::size_t>(y) * pitch);
  SDL_UpdateTexture(held.texture, nullptr, flipped_.data(), static_cast<int>(pitch));
  held.serial = image.serial();
  held.revision = image.revision();
  return held.texture;
}

SDL_Texture* SdlRenderBackend::TextureOf(const Texture2D* image) {
  // A texture made where a dead one lived has another serial: it is copied afresh.
  if (image != lastImage_) {
    lastImage_ = image;
    lastHeld_ = &textures_[image];
  }
  Held& held = *lastHeld_;
  held.used = frame_;
  SDL_Texture* t = Upload(*image, held);
  if (!t) {
    textures_.erase(image);
    lastImage_ = nullptr;
  }
  return t;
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

void SdlRenderBackend::BeginFrame(std::uint64_t frame) {
  frame_ = frame;
  inFrame_ = true;
  drawing_ = false;
  skipped_ = 0;
  key_.clear();
  passes_.clear();
  items_.clear();
  mats_.clear();
}

bool SdlRenderBackend::Record(const CameraDraw& draw) {
  const Camera* camera = draw.camera;
  int targetWidth = 0, targetHeight = 0;
  if (draw.target) {
    targetWidth = draw.target->width();
    targetHeight = draw.target->height();
  } else {
    window_.OutputSize(targetWidth, targetHeight);
  }
  Rect pr = camera->pixelRect();
  SDL_Rect viewport{static_cast<int>(std::lround(pr.x)),
                    targetHeight - static_cast<int>(std::lround(pr.y + pr.height)),
                    static_cast<int>(std::lround(pr.width)),
                    static_cast<int>(std::lround(pr.height))};
  if (viewport.w <= 0 || viewport.h <= 0) return false;
  Put(key_, camera);
  Put(key_, draw.target);
  Put(key_, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
  Put(key_, pr.x, pr.y);
  Put(key_, pr.width, pr.height);
  CameraClearFlags clear = camera->clearFlags();
  key_.push_back(static_cast<std::uint64_t>(clear));
  if (clear == CameraClearFlags::SolidColor || clear == CameraClearFlags::Skybox)
    Put(key_, camera->backgroundColor());
  // The key holds what each renderer's picture depends on by its revisions (of the mesh, the
  // placement, the material and its texture) rather than by the values: a steady frame reads
  // a few words a renderer and works out nothing.
  Pass pass{camera, draw.target, viewport, items_.size(), 0, {}};
  pass.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
  const Matrix4x4& vp = pass.viewProjection;
  Put(key_, vp.m00, vp.m01);
  Put(key_, vp.m02, vp.m03);
  Put(key_, vp.m10, vp.m11);
  Put(key_, vp.m12, vp.m13);
  Put(key_, vp.m20, vp.m21);
  Put(key_, vp.m22, vp.m23);
  Put(key_, vp.m30, vp.m31);
  Put(key_, vp.m32, vp.m33);
  const Material* last = nullptr;
  std::size_t lastAt = mats_.size();  // where `last` was noted in this pass; none yet
  for (Renderer* r : draw.renderers) {
    const Mesh* mesh = r ? MeshOf(*r) : nullptr;
    if (!mesh || mesh->vertexCount() == 0) {
      // Particles and other renderers without a mesh have nothing to draw here.
      ++skipped_;
      continue;
    }
    Item& item = items_.emplace_back(Item{r, mesh, mats_.size(), 0});
    Put(key_, r);
    Put(key_, mesh);
    key_.push_back(mesh->revision());
    key_.push_back(r->transform()->worldVersion());
    const auto& materials = r->sharedMaterials();
    // Renderers in a row mostly share a material (a sprite collection's, a panel's): one of a
    // single material noted just before uses that note, which the key already holds.
    if (materials.size() == 1 && materials.front() && materials.front().get() == last &&
        lastAt < mats_.size()) {
      item.matFirst = lastAt;
      item.matCount = 1;
      Put(key_, last);
      continue;
    }
    for (const auto& material : materials) {
      last = material.get();
      lastAt = mats_.size();
      const Mat& mat = mats_.emplace_back(DescribedOf(last));
      Put(key_, mat.material);
      if (!mat.material) continue;
      key_.push_back(mat.material->revision());
      if (mat.image) {
        key_.push_back(mat.image->revision());
      } else if (mat.target) {
        Put(key_, static_cast<float>(mat.target->width()),
            static_cast<float>(mat.target->height()));
      }
    }
    item.matCount = mats_.size() - item.matFirst;
  }
  pass.count = items_.size() - pass.first;
  passes_.push_back(pass);
  return true;
}

const SdlRenderBackend::Mat& SdlRenderBackend::DescribedOf(const Material* material) {
  static const Mat kNone;
  if (!material) return kNone;
  Described& d = described_[material];
  d.used = frame_;
  // A material's revision is never another material state's: the same revision, the same look.
  if (d.revision != material->revision()) {
    d.revision = material->revision();
    Describe(material, d.mat);
  }
  return d.mat;
}

void SdlRenderBackend::Describe(const Material* material, Mat& mat) {
  mat = Mat();
  mat.material = material;
  if (!material) return;
  mat.shader = material->shader();
  mat.look = LookOfShader(mat.shader);
  mat.tint = material->color();
  if (mat.look.textured) {
    std::shared_ptr<const Texture> texture = material->mainTexture();
    mat.image = dynamic_cast<const Texture2D*>(texture.get());
    if (!mat.image)
      mat.target = const_cast<RenderTexture*>(dynamic_cast<const RenderTexture*>(texture.get()));
  }
  for (int c = 0; c < mat.look.clips; ++c) mat.clip[c] = material->GetVector(kClipRange[c]);
}

void SdlRenderBackend::DrawCamera(const CameraDraw& draw) {
  if (!draw.camera) return;
  if (inFrame_ && !draw.onDemand) {
    bool recorded = Record(draw);
    if (drawing_) {
      if (recorded) Paint(passes_.back());
    } else if (draw.effectsFollow) {
      // Game code runs next: nothing it may change is kept across it.
      DrawNow();
    }
    return;
  }
  // Outside the frame's pass a render texture is drawn into now: whatever shows it is drawn
  // afresh in the next frame.
  dirty_ = true;
  if (inFrame_) DrawNow();
  std::size_t passes = passes_.size(), items = items_.size(), mats = mats_.size();
  if (Record(draw)) Paint(passes_.back());
  passes_.resize(passes);
  items_.resize(items);
  mats_.resize(mats);
}

void SdlRenderBackend::DrawNow() {
  if (drawing_) return;
  drawing_ = true;
  triangles_ = 0;
  filled_ = 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const Pass& pass : passes_) Paint(pass);
}

void SdlRenderBackend::Paint(const Pass& pass) {
  SDL_Texture* target = nullptr;
  if (pass.target) {
    target = TargetOf(pass.target);
    if (!target) return;
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetViewport(renderer_, &pass.viewport);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
  CameraClearFlags clear = pass.camera->clearFlags();
  if (pass.target && pass.target->temporary() &&
      (clear == CameraClearFlags::Depth || clear == CameraClearFlags::Nothing)) {
    // The image of a camera with effects: clear where the camera draws nothing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_Rect all{0, 0, pass.viewport.w, pass.viewport.h};
    SDL_RenderFillRect(renderer_, &all);
  } else if (clear == CameraClearFlags::SolidColor || clear == CameraClearFlags::Skybox) {
    // No sky here: a skybox camera clears to its background colour.
    Color32 c = pass.camera->backgroundColor();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect all{0, 0, pass.viewport.w, pass.viewport.h};
    SDL_RenderFillRect(renderer_, &all);
  }
  std::size_t end = pass.first + pass.count;
  for (std::size_t i = pass.first; i < end; ++i) {
    // Meshes lie apart in memory: the next ones are fetched while this one is drawn.
    if (i + 2 < end) __builtin_prefetch(items_[i + 2].mesh);
    if (i + 1 < end) __builtin_prefetch(items_[i + 1].mesh->vertices().data());
    const Item& item = items_[i];
    std::array<float, 16> mvp;
    Rows(pass.viewProjection, item.renderer->transform()->localToWorldMatrix(), mvp.data());
    DrawMesh(item, mvp, pass.viewport.w, pass.viewport.h);
  }
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderBackend::DrawMesh(const Item& item, const std::array<float, 16>& mvp, int width,
                                int height) {
  const Mesh& mesh = *item.mesh;
  const float* m = mvp.data();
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
  static const Mat kNoMaterial;
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    const Mesh::SubMesh& part = mesh.subMesh(sub);
    // Lines have no SDL geometry; meshes of lines are not drawn.
    if (part.topology != MeshTopology::Triangles || part.indices.empty()) continue;
    const Mat& mat =
        item.matCount == 0
            ? kNoMaterial
            : mats_[item.matFirst +
                    std::min<std::size_t>(static_cast<std::size_t>(sub), item.matCount - 1)];
    const ShaderLook& look = mat.look;
    if (look.blend == Blend::Skip) continue;
    const Color& tint = mat.tint;
    bool plain = tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a == 1;
    for (std::size_t i = 0; i < n; ++i) {
      Color32 c = look.vertexColors && i < colors.size() ? colors[i] : Color32(255, 255, 255, 255);
      verts_[i].color = plain ? SDL_Color{c.r, c.g, c.b, c.a}
                              : SDL_Color{Times(c.r, tint.r), Times(c.g, tint.g),
                                          Times(c.b, tint.b), Times(c.a, tint.a)};
    }
    SDL_Texture* texture = nullptr;
    if (mat.image) {
      texture = TextureOf(mat.image);
    } else if (mat.target) {
      texture = TargetOf(mat.target);
    }
    // Clip regions (centre and half size in the mesh's space) become one screen rectangle,
    // with hard edges whatever the panel's softness.
    bool clipped = false;
    SDL_Rect clip{0, 0, width, height};
    for (int c = 0; c < look.clips; ++c) {
      const Vector4& range = mat.clip[c];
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
    Use(texture, ModeOf(look.blend), clipped ? &clip : nullptr);
    DrawTriangles(mat, clip, n);
  }
}

void SdlRenderBackend::SetClip(const SDL_Rect* clip) {
  if (!clip) {
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    return;
  }
  if (clipOn_ && clipSet_.x == clip->x && clipSet_.y == clip->y && clipSet_.w == clip->w &&
      clipSet_.h == clip->h)
    return;
  SDL_RenderSetClipRect(renderer_, clip);
  clipSet_ = *clip;
  clipOn_ = true;
}

void SdlRenderBackend::Use(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Rect* clip) {
  bool same =
      texture == batch_.texture && mode == batch_.mode && (clip != nullptr) == batch_.clipped;
  if (same && clip)
    same = clip->x == batch_.clip.x && clip->y == batch_.clip.y && clip->w == batch_.clip.w &&
           clip->h == batch_.clip.h;
  if (same) return;
  Flush();
  batch_.texture = texture;
  batch_.mode = mode;
  batch_.clipped = clip != nullptr;
  if (clip) batch_.clip = *clip;
}

void SdlRenderBackend::Flush() {
  if (batchIndices_.empty()) {
    batchVerts_.clear();
    return;
  }
  SetClip(batch_.clipped ? &batch_.clip : nullptr);
  if (batch_.texture) {
    if (SDL_SetTextureBlendMode(batch_.texture, batch_.mode) != 0)
      SDL_SetTextureBlendMode(batch_.texture, SDL_BLENDMODE_BLEND);
  } else if (SDL_SetRenderDrawBlendMode(renderer_, batch_.mode) != 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, batch_.texture, batchVerts_.data(),
                     static_cast<int>(batchVerts_.size()), batchIndices_.data(),
                     static_cast<int>(batchIndices_.size()));
  triangles_ += static_cast<int>(batchIndices_.size() / 3);
  batchVerts_.clear();
  batchIndices_.clear();
}

void SdlRenderBackend::DrawTriangles(const Mat& mat, const SDL_Rect& bound, std::size_t n) {
  // SDL draws a quad whole, however little of it shows, and its software renderer loses one far
  // larger than the window (the windows' backdrops never showed, at three quarters of the
  // frame's time): quads are cut to what can show, and one of a single colour is a filled
  // rectangle.
  const auto left = static_cast<float>(bound.x), top = static_cast<float>(bound.y);
  const auto right = static_cast<float>(bound.x + bound.w);
  const auto bottom = static_cast<float>(bound.y + bound.h);
  // The mesh's vertices join the batch once one of its triangles does.
  int base = -1;
  auto keep = [&](std::size_t from, std::size_t count) {
    if (base < 0) {
      base = static_cast<int>(batchVerts_.size());
      batchVerts_.insert(batchVerts_.end(), verts_.begin(),
                         verts_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    for (std::size_t k = from; k < from + count; ++k) batchIndices_.push_back(base + indices_[k]);
  };
  std::size_t t = 0;
  for (Quad q; t + 6 <= indices_.size(); t += 6) {
    while (t + 6 <= indices_.size() && !AsQuad(verts_.data(), &indices_[t], q)) {
      keep(t, 3);  // a triangle alone: the next may start a quad
      t += 3;
    }
    if (t + 6 > indices_.size()) break;
    float x0 = std::max(q.x0, left), x1 = std::min(q.x1, right);
    float y0 = std::max(q.y0, top), y1 = std::min(q.y1, bottom);
    if (x0 >= x1 || y0 >= y1) continue;  // nothing of it shows
    const SDL_Vertex& corner = verts_[static_cast<std::size_t>(q.corner[0])];
    // Filled, the edges must fall on pixel edges (or outside), where the triangles' would.
    if ((x1 - x0) * (y1 - y0) >= kFillArea && OnPixelEdge(x0) && OnPixelEdge(x1) &&
        OnPixelEdge(y0) && OnPixelEdge(y1)) {
      std::optional<Color32> texel = Color32(255, 255, 255, 255);
      if (batch_.texture) {
        texel.reset();
        const SDL_FPoint& a = corner.tex_coord;
        const SDL_FPoint& b = verts_[static_cast<std::size_t>(q.corner[3])].tex_coord;
        if (mat.image)
          texel = UniformColor(*mat.image, std::min(a.x, b.x), std::min(a.y, b.y),
                               std::max(a.x, b.x), std::max(a.y, b.y));
      }
      if (texel) {
        Fill(corner.color, *texel, mat.look, x0, y0, x1, y1);
        base = -1;
        continue;
      }
    }
    if (x0 == q.x0 && x1 == q.x1 && y0 == q.y0 && y1 == q.y1) {
      keep(t, 6);
      continue;
    }
    const SDL_Vertex* v = verts_.data();
    SDL_Vertex cut[4] = {Inside(v, q, x0, y0), Inside(v, q, x1, y0), Inside(v, q, x0, y1),
                         Inside(v, q, x1, y1)};
    auto first = static_cast<int>(batchVerts_.size());
    batchVerts_.insert(batchVerts_.end(), std::begin(cut), std::end(cut));
    // The triangles as the mesh has them, around the cut corners: SDL's software renderer
    // copies a quad it recognises by its triangles' order rather than rasterising it.
    for (int c : q.cornerOf) batchIndices_.push_back(first + c);
  }
  if (t < indices_.size()) keep(t, indices_.size() - t);
}

void SdlRenderBackend::Fill(const SDL_Color& color, Color32 texel, const ShaderLook& look, float x0,
                            float y0, float x1, float y1) {
  // What the batch holds so far lies below.
  Flush();
  SetClip(batch_.clipped ? &batch_.clip : nullptr);
  Uint8 alpha = Modulate(texel.a, color.a);
  // Opaque where it lands, blended or not: copied.
  SDL_BlendMode mode =
      alpha == 255 && look.blend != Blend::Additive ? SDL_BLENDMODE_NONE : batch_.mode;
  if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0)
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Modulate(texel.r, color.r), Modulate(texel.g, color.g),
                         Modulate(texel.b, color.b), alpha);
  SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
             static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
  SDL_RenderFillRect(renderer_, &r);
  triangles_ += 2;
  ++filled_;
}

std::optional<Color32> SdlRenderBackend::UniformColor(const Texture2D& image, float u0, float v0,
                                                      float u1, float v1) {
  // Nearest texels, as SDL samples; v runs from the top here, the image's rows from the bottom.
  if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1) return std::nullopt;
  constexpr float kTexelEpsilon = 1e-4f;
  int w = image.width(), h = image.height();
  int x0 = std::clamp(static_cast<int>(std::floor(u0 * static_cast<float>(w) + kTexelEpsilon)), 0,
                      w - 1);
  int x1 = std::clamp(static_cast<int>(std::ceil(u1 * static_cast<float>(w) - kTexelEpsilon)),
                      x0 + 1, w);
  int y0 = std::clamp(static_cast<int>(std::floor(v0 * static_cast<float>(h) + kTexelEpsilon)), 0,
                      h - 1);
  int y1 = std::clamp(static_cast<int>(std::ceil(v1 * static_cast<float>(h) - kTexelEpsilon)),
                      y0 + 1, h);
  if (static_cast<long>(x1 - x0) * (y1 - y0) > kUniformTexels) return std::nullopt;
  for (const Uniform& u : uniforms_)
    if (u.serial == image.serial() && u.revision == image.revision() && u.x0 == x0 && u.y0 == y0 &&
        u.x1 == x1 && u.y1 == y1)
      return u.color;
  std::optional<Color32> color = image.GetPixel(x0, h - 1 - y0);
  for (int y = y0; y < y1 && color; ++y)
    for (int x = x0; x < x1 && color; ++x) {
      Color32 p = image.GetPixel(x, h - 1 - y);
      if (p.r != color->r || p.g != color->g || p.b != color->b || p.a != color->a) color.reset();
    }
  if (uniforms_.size() >= kUniformsKept) uniforms_.erase(uniforms_.begin());
  uniforms_.push_back({image.serial(), image.revision(), x0, y0, x1, y1, color});
  return color;
}

void SdlRenderBackend::Blit(const Texture* source, RenderTexture* destination,
                            const Material* material) {
  dirty_ = true;
  if (inFrame_) DrawNow();
  SDL_Texture* from = nullptr;
  if (auto* image = dynamic_cast<const Texture2D*>(source)) {
    from = TextureOf(image);
  } else if (auto* target = dynamic_cast<const RenderTexture*>(source)) {
    from = TargetOf(const_cast<RenderTexture*>(target));
  }
  if (!from) return;
  SDL_Texture* to = destination ? TargetOf(destination) : nullptr;
  if (destination && !to) return;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, to);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Into a texture the image is copied as it is; onto the screen it goes over what the cameras
  // before drew, so that a camera clearing only depth leaves them showing.
  SDL_SetTextureBlendMode(from, to ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, from, nullptr, nullptr);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
  // Of a material's effect only a mask is run: the image multiplied by it.
  if (material) MultiplyByMask(*material, to);
  SDL_SetRenderTarget(renderer_, before);
}

void SdlRenderBackend::MultiplyByMask(const Material& material, SDL_Texture* target) {
  auto mask = std::dynamic_pointer_cast<const Texture2D>(material.GetTexture("_ClipTex"));
  if (!mask || mask->width() <= 0 || mask->height() <= 0) return;
  SDL_Texture* texture = TextureOf(mask.get());
  if (!texture) return;
  // The mask's coordinates are the screen's scaled by (x, y) and moved by (z, w); outside
  // [0, 1] its edge colour holds.
  Vector4 st =
      material.HasProperty("_ClipTex_ST") ? material.GetVector("_ClipTex_ST") : Vector4(1, 1, 0, 0);
  if (!(st.x > 0) || !(st.y > 0)) return;
  int w = 0, h = 0;
  if (target) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    window_.OutputSize(w, h);
  }
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // Whole pixels, so that the mask and the edge around it meet without a seam.
  auto pixel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -1e6f, 1e6f))); };
  int x0 = pixel(-st.z / st.x * fw), x1 = pixel((1 - st.z) / st.x * fw);
  // Texture rows and screen rows both run from the top here.
  int y0 = pixel(fh - (1 - st.w) / st.y * fh), y1 = pixel(fh + st.w / st.y * fh);
  SDL_Rect inside{x0, y0, x1 - x0, y1 - y0};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_MOD);
  SDL_RenderCopy(renderer_, texture, nullptr, &inside);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Color32 edge = mask->GetPixel(0, 0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
  SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, 255);
  int top = std::clamp(y0, 0, h), bottom = std::clamp(y1, 0, h);
  const SDL_Rect outside[] = {{0, 0, w, top},
                              {0, bottom, w, h - bottom},
                              {0, top, std::clamp(x0, 0, w), bottom - top},
                              {std::clamp(x1, 0, w), top, w - std::clamp(x1, 0, w), bottom - top}};
  for (const SDL_Rect& r : outside)
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::EndFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  bool damaged = window_.TakeDamaged();
  if (!drawing_) {
    int w = 0, h = 0;
    window_.OutputSize(w, h);
    Put(key_, static_cast<float>(w), static_cast<float>(h));
    if (!dirty_ && !capture_ && !damaged && key_ == shownKey_) {
      ++kept_;
      return;
    }
    DrawNow();
    dirty_ = false;
    std::swap(key_, shownKey_);
  } else {
    // Drawn as it came, around copies between textures: the key does not tell it.
    dirty_ = true;
  }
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
  ++shown_;
  Forget(textures_, false);
  Forget(targets_, false);
  if (frame_ % kUnusedFrames == 0)
    std::erase_if(described_,
                  [this](const auto& entry) { return frame_ - entry.second.used > kUnusedFrames; });
}

}  // namespace engine
