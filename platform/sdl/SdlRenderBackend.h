#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector4.h"
#include "platform/render/RenderBackend.h"

namespace engine {

class Material;
class Mesh;
struct Shader;
class SdlWindow;
class Texture2D;

// Draws each camera's renderers, in the order handed over, as textured, vertex-coloured
// triangles through SDL_RenderGeometry: sprites, meshes and UI draw calls alike. Textures are
// copied to the renderer on first use (again when a texture's pixels change); render textures
// are target textures; a clipping panel's region is a clip rectangle. What SDL cannot express
// degrades to the nearest it can (see ShaderLook).
//
// A frame's cameras are drawn at its end, and only when something they show differs from the
// frame shown before (or the window lost its picture): a steady screen costs no drawing. Quads
// are cut to the area they can show, and a quad of one colour is a filled rectangle.
class SdlRenderBackend final : public RenderBackend {
 public:
  // How a shader's materials are drawn here.
  enum class Blend : std::uint8_t { Opaque, Alpha, Additive, Premultiplied, Skip };
  struct ShaderLook {
    Blend blend = Blend::Alpha;
    bool textured = true;
    bool vertexColors = true;
    int clips = 0;  // clip regions of a clipping variant ("Hidden/<shader> <n>")
  };
  static ShaderLook LookOf(std::string_view shaderName);

  explicit SdlRenderBackend(SdlWindow& window);
  ~SdlRenderBackend() override;

  void BeginFrame(std::uint64_t frame) override;
  void DrawCamera(const CameraDraw& draw) override;
  void Blit(const Texture* source, RenderTexture* destination, const Material* material) override;
  void EndFrame() override;

  // Keeps a copy of the next frame's picture (RGBA, rows top first) before it is shown; that
  // frame is drawn whether or not it changed.
  void CaptureNextFrame() { capture_ = true; }
  const std::vector<std::uint8_t>& captured() const { return captured_; }
  int capturedWidth() const { return capturedWidth_; }
  int capturedHeight() const { return capturedHeight_; }

  // What the last frame drawn drew: triangles, and quads of one colour filled as rectangles.
  int trianglesDrawn() const { return triangles_; }
  int rectsFilled() const { return filled_; }
  // Renderers without anything to draw in the last frame handed over.
  int renderersSkipped() const { return skipped_; }
  // Frames drawn and shown, and frames that showed what the one before did and were not drawn.
  int framesShown() const { return shown_; }
  int framesKept() const { return kept_; }
  std::size_t texturesHeld() const { return textures_.size() + targets_.size(); }

 private:
  struct Held {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;
    std::uint32_t revision = 0;
    int width = 0;
    int height = 0;
    std::uint64_t used = 0;
  };
  // One material of a renderer as drawn: what its shader looks like here, its colour, its
  // texture (an image or a render texture) and its clip regions.
  struct Mat {
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    ShaderLook look;
    Color tint = Color::white();
    const Texture2D* image = nullptr;
    RenderTexture* target = nullptr;
    Vector4 clip[4];
  };
  // One renderer of a camera's pass and its materials mats_[matFirst, matFirst + matCount).
  struct Item {
    const Renderer* renderer;
    const Mesh* mesh;
    std::size_t matFirst;
    std::size_t matCount;
  };
  // One camera's part of the frame: items [first, first + count), and the camera's view and
  // projection (rows).
  struct Pass {
    const Camera* camera;
    RenderTexture* target;
    SDL_Rect viewport;
    std::size_t first;
    std::size_t count;
    Matrix4x4 viewProjection;
  };
  // A material as last described, by its revision.
  struct Described {
    std::uint64_t revision = 0;
    Mat mat;
    std::uint64_t used = 0;
  };
  // What the triangles gathered for one SDL_RenderGeometry call share.
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};
  };
  // Whether a texel block of a texture is all one colour (the answer for its pixels then).
  struct Uniform {
    std::uint64_t serial;
    std::uint32_t revision;
    int x0, y0, x1, y1;
    std::optional<Color32> color;
  };

  SDL_Texture* TextureOf(const Texture2D* image);
  SDL_Texture* TargetOf(RenderTexture* texture);
  SDL_Texture* Upload(const Texture2D& image, Held& held);
  const ShaderLook& LookOfShader(const Shader* shader);
  // What the material draws with, read again only when it changed.
  const Mat& DescribedOf(const Material* material);
  void Describe(const Material* material, Mat& mat);
  // Notes the camera's pass and what it shows in the frame's key; false when it shows nothing.
  bool Record(const CameraDraw& draw);
  void Paint(const Pass& pass);
  // Clears the screen and draws the passes noted so far; the rest of the frame draws at once.
  void DrawNow();
  void DrawMesh(const Item& item, const std::array<float, 16>& mvp, int width, int height);
  // Adds the triangles of indices_ over verts_[0, n) to the batch, quads cut to the bound and
  // filled as rectangles where they can be.
  void DrawTriangles(const Mat& mat, const SDL_Rect& bound, std::size_t n);
  void Fill(const SDL_Color& color, Color32 texel, const ShaderLook& look, float x0, float y0,
            float x1, float y1);
  // Starts a batch for what follows unless the one gathered shares all of it.
  void Use(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Rect* clip);
  // Draws the batch gathered.
  void Flush();
  void SetClip(const SDL_Rect* clip);
  std::optional<Color32> UniformColor(const Texture2D& image, float u0, float v0, float u1,
                                      float v1);
  void Forget(std::unordered_map<const Texture*, Held>& map, bool all);
  // Multiplies the target (nullptr: the screen) by the material's mask "_ClipTex", placed by
  // "_ClipTex_ST"; nothing for a material without one.
  void MultiplyByMask(const Material& material, SDL_Texture* target);

  SDL_Renderer* renderer_;
  SdlWindow& window_;
  std::unordered_map<const Texture*, Held> textures_;
  std::unordered_map<const Texture*, Held> targets_;
  // The entry of the texture asked for last (sprites in a row share one).
  const Texture2D* lastImage_ = nullptr;
  Held* lastHeld_ = nullptr;
  std::unordered_map<const Shader*, ShaderLook> looks_;
  std::unordered_map<const Material*, Described> described_;
  std::vector<Uniform> uniforms_;
  std::vector<std::uint8_t> flipped_;
  std::vector<SDL_Vertex> verts_;
  std::vector<float> depth_;  // clip w of each vertex: a triangle behind the camera is dropped
  std::vector<int> indices_;
  Batch batch_;
  std::vector<SDL_Vertex> batchVerts_;
  std::vector<int> batchIndices_;
  bool clipOn_ = false;
  SDL_Rect clipSet_{};
  std::vector<Pass> passes_;
  std::vector<Item> items_;
  std::vector<Mat> mats_;
  // What the frame's passes show, against what the frame shown before showed.
  std::vector<std::uint64_t> key_;
  std::vector<std::uint64_t> shownKey_;
  std::uint64_t frame_ = 0;
  bool inFrame_ = false;
  bool drawing_ = false;  // this frame's cameras are drawn as they come
  bool dirty_ = true;     // render textures may hold what no key says: draw the next frame
  int triangles_ = 0;
  int filled_ = 0;
  int skipped_ = 0;
  int shown_ = 0;
  int kept_ = 0;
  bool capture_ = false;
  std::vector<std::uint8_t> captured_;
  int capturedWidth_ = 0;
  int capturedHeight_ = 0;
};

}  // namespace engine
