/*
 * Checks how SdlRenderBackend turns cameras, materials and meshes into window pixels. Shader names
 * are tested on their own through LookOf; the other tests build a scene of quads on the fixture
 * and mostly call Capture(), then read colours from sdl->captured(), by world point with At or by
 * window pixel with Pixel. A change to the scene shows in those readings once another Capture()
 * has run. Camera depth sets the drawing order: the fixture's camera stands at -10 and tests add
 * others before or after it. Counters of the back end tell how a frame was drawn, or whether it
 * was drawn again at all.
 */
#include <SDL_events.h>

#include <functional>
#include <utility>

#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "tests/platform/sdl/SdlFixture.h"

namespace engine {
namespace {

using testing::SdlTest;

// LookOf works from the shader's name alone, so this test needs neither a window nor the fixture.
TEST(SdlRenderBackendLookTest, ShadersMapToWhatSdlCanDraw) {
  using B = SdlRenderBackend::Blend;
  struct Case {
    const char* shader;
    B blend;
    bool textured;
    bool vertexColors;
    // Number of clip ranges the look applies. The table expects 1 for names such as
    // "Hidden/Unlit/Text 1", yet 0 for "Hidden/Unlit/Text 9": a number at the end of a name is not
    // taken as a count whatever its value.
    int clips;
  };
  const Case cases[] = {
      {"Unlit/Transparent Colored", B::Alpha, true, true, 0},
      {"Hidden/Unlit/Transparent Colored 1", B::Alpha, true, true, 1},
      {"Hidden/Unlit/Text 1", B::Alpha, true, true, 1},
      {"Unlit/Texture", B::Opaque, true, false, 0},
      {"Unlit/Color", B::Opaque, false, false, 0},
      {"Sprite/SolidVertexColor", B::Opaque, true, true, 0},
      {"Unlit/Premultiplied Colored", B::Premultiplied, true, true, 0},
      {"Particles/Additive", B::Additive, true, true, 0},
      {"Hidden/Particles/Additive Mask 1", B::Additive, true, true, 1},
      {"Mobile/Particles/Additive", B::Additive, true, true, 0},
      {"Sprite/Mask", B::Skip, true, true, 0},
      {"Hidden/Grayness", B::Alpha, true, true, 0},
      {"Hidden/Unlit/Text 9", B::Alpha, true, true, 0},
      {"", B::Alpha, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shader);
    auto look = SdlRenderBackend::LookOf(c.shader);
    EXPECT_EQ(look.blend, c.blend);
    EXPECT_EQ(look.textured, c.textured);
    EXPECT_EQ(look.vertexColors, c.vertexColors);
    EXPECT_EQ(look.clips, c.clips);
  }
}

// One camera looking at quads: 2 world units of height over the 450 pixels of the window.
class SdlRenderBackendTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    // A skip inside the base SetUp ends only that function, so it has to be asked for here before
    // any object is made. The camera then stays null, which does no harm because GoogleTest does
    // not run the body of a skipped test.
    if (IsSkipped()) return;
    camera = MakeCamera("Camera", -10);
  }
  // The camera stands at z = -10 and looks at the plane z = 0, where Quad puts its meshes.
  // Orthographic size is half the height of the view, so 1 gives 225 pixels to a world unit. The
  // blue background marks pixels that nothing has covered. Cameras of lower depth draw first.
  Camera* MakeCamera(const std::string& name, float depth) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetLocalPosition({0, 0, -10});
    auto* c = go->AddComponent<Camera>();
    c->SetOrthographic(true);
    c->SetOrthographicSize(1);
    c->SetDepth(depth);
    c->SetClearFlags(CameraClearFlags::SolidColor);
    c->SetBackgroundColor({0, 0, 1, 1});
    return c;
  }
  // A square of `size` world units at (x, y), vertex-coloured `color`, showing the `uv` part of
  // its texture.
  MeshRenderer* Quad(float x, float y, float size, std::shared_ptr<Material> material,
                     Color32 color = Color32(255, 255, 255, 255), int layer = 0,
                     Rect uv = Rect(0, 0, 1, 1)) {
    GameObject* go = GameObject::Create("Quad");
    // Cameras pick quads by layer through their culling masks; layer 0 is the default here.
    go->SetLayer(layer);
    go->transform()->SetLocalPosition({x, y, 0});
    auto mesh = std::make_shared<Mesh>("quad");
    float h = size / 2;
    // The corners run bottom-left, top-left, top-right, bottom-right. The texture coordinates and
    // the triangle indices below rely on that order, so changing one means changing all three, or
    // the picture comes out turned or torn.
    mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->SetUVs(0, {{uv.x, uv.y},
                     {uv.x, uv.y + uv.height},
                     {uv.x + uv.width, uv.y + uv.height},
                     {uv.x + uv.width, uv.y}});
    mesh->SetColors({color, color, color, color});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
  }
  // The pixel at a world point of the main camera.
  Color32 At(float x, float y) {
    Vector3 s = camera->WorldToScreenPoint({x, y, 0});
    // Screen y grows upwards while captured rows start at the top, hence the flip. In the 800 by
    // 450 window the world point (0.25, 0.25) is at screen (456.25, 281.25), which gives px 456
    // and py 449 - 281 = 168. The point must lie inside the view, as the index is not checked.
    int px = static_cast<int>(s.x), py = kHeight - 1 - static_cast<int>(s.y);
    const std::uint8_t* p =
        sdl->captured().data() + (static_cast<std::size_t>(py) * kWidth + px) * 4;
    return Color32(p[0], p[1], p[2], p[3]);
  }
  // The pixel at (x, y) from the window's top-left.
  Color32 Pixel(int x, int y) {
    // Four bytes to a pixel in the order red, green, blue, alpha, with rows packed one after
    // another.
    const std::uint8_t* p = sdl->captured().data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
    return Color32(p[0], p[1], p[2], p[3]);
  }
  static std::shared_ptr<Texture2D> Checker() {
    // Bottom-left red, bottom-right green, top-left white, top-right black.
    auto t = std::make_shared<Texture2D>(8, 8);
    // Integer division turns a texel into its quarter: (5, 2) gives Quarter(1, 0), green. Row 0 is
    // the bottom one. Four different colours make a mirrored or rotated picture show up in the
    // tests.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) t->SetPixel(x, y, Quarter(x / 4, y / 4));
    return t;
  }
  static Color32 Quarter(int right, int top) {
    if (top) return right ? Color32(0, 0, 0, 255) : Color32(255, 255, 255, 255);
    return right ? Color32(0, 255, 0, 255) : Color32(255, 0, 0, 255);
  }

  Camera* camera = nullptr;
};

// Alpha is not compared. The margin of 2 per channel takes up rounding, since half of 255 may come
// out as 127 or 128.
bool Near(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// The quad reaches from -0.5 to 0.5, so points at 0.25 either way fall in the middle of a quarter,
// far from the seams where neighbouring colours could mix.
TEST_F(SdlRenderBackendTest, TexturesKeepTheirOrientationAndFollowPixelChanges) {
  auto texture = Checker();
  auto m = Material::Create("Unlit/Transparent Colored");
  m->SetMainTexture(texture);
  Quad(0, 0, 1, m);
  Capture();
  EXPECT_TRUE(Near(At(-0.25f, -0.25f), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(At(0.25f, -0.25f), Color32(0, 255, 0, 255)));
  EXPECT_TRUE(Near(At(-0.25f, 0.25f), Color32(255, 255, 255, 255)));
  EXPECT_TRUE(Near(At(0.25f, 0.25f), Color32(0, 0, 0, 255)));
  EXPECT_TRUE(Near(At(0.9f, 0.9f), Color32(0, 0, 255, 255)));  // the background
  // Repaints the top-right quarter of the texture already in use. The back end has to notice the
  // new texels by itself; with a stale copy the point read below would still be black.
  for (int y = 4; y < 8; ++y)
    for (int x = 4; x < 8; ++x) texture->SetPixel(x, y, Color32(255, 255, 0, 255));
  Capture();
  EXPECT_TRUE(Near(At(0.25f, 0.25f), Color32(255, 255, 0, 255)));
  // One quad is two triangles. The count is still 2 after two captures, so it belongs to the
  // latest frame and is no running total.
  EXPECT_EQ(sdl->trianglesDrawn(), 2);
}

// Each case lays a half-size quad over the red one and reads the middle. Vertex alpha 128 weighs
// 128 / 255 = 0.502, so red keeps 255 x 0.498 = 127 and green comes to 128. The additive case
// leaves the red whole and adds green, which makes yellow.
TEST_F(SdlRenderBackendTest, ColoursBlendAndDrawOrderAsTheMaterialsSay) {
  struct Case {
    const char* what;
    const char* shader;
    Color32 vertex;
    Color tint;
    Color32 expect;  // over the red quad below
  };
  const Case cases[] = {
      {"alpha blend", "Unlit/Transparent Colored", Color32(0, 255, 0, 128), Color::white(),
       Color32(127, 128, 0, 255)},
      {"material colour", "Unlit/Transparent Colored", Color32(255, 255, 255, 255),
       Color(0, 0, 1, 1), Color32(0, 0, 255, 255)},
      {"additive", "Particles/Additive", Color32(0, 255, 0, 255), Color::white(),
       Color32(255, 255, 0, 255)},
      {"opaque ignores vertex colours", "Unlit/Color", Color32(0, 0, 0, 0), Color(0, 1, 0, 1),
       Color32(0, 255, 0, 255)},
      {"masks draw nothing", "Sprite/Mask", Color32(0, 255, 0, 255), Color::white(),
       Color32(255, 0, 0, 255)},
  };
  auto red = Material::Create("Unlit/Color");
  red->SetColor(Color(1, 0, 0, 1));
  Quad(0, 0, 1, red);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = Material::Create(c.shader);
    m->SetColor(c.tint);
    MeshRenderer* top = Quad(0, 0, 0.5f, m, c.vertex);
    // Both quads lie at z = 0, so it is the sorting order that puts this one on top.
    top->SetSortingOrder(1);
    Capture();
    Color32 got = At(0, 0);
    EXPECT_TRUE(Near(got, c.expect)) << int(got.r) << "," << int(got.g) << "," << int(got.b);
    // Removed at once, so the next case blends over plain red and not over this quad.
    Object::DestroyImmediate(top->gameObject());
  }
}

// The range keeps x from -0.25 - 0.25 = -0.5 to -0.25 + 0.25 = 0 over the quad's full height. The
// point at x = -0.25 is therefore white, and the one at 0.25 shows the blue background.
TEST_F(SdlRenderBackendTest, ClipRegionsCutWhatTheyHold) {
  auto m = Material::Create("Hidden/Unlit/Transparent Colored 1");
  // Centre and half size in the quad's own space: its left half.
  m->SetVector("_ClipRange0", Vector4(-0.25f, 0, 0.25f, 0.5f));
  Quad(0, 0, 1, m, Color32(255, 255, 255, 255));
  Capture();
  EXPECT_TRUE(Near(At(-0.25f, 0), Color32(255, 255, 255, 255)));
  EXPECT_TRUE(Near(At(0.25f, 0), Color32(0, 0, 255, 255)));
  // The same ranges on a shader without clipping are not a clip.
  m->SetShader(Shader::Find("Unlit/Transparent Colored"));
  Capture();
  EXPECT_TRUE(Near(At(0.25f, 0), Color32(255, 255, 255, 255)));
}

TEST_F(SdlRenderBackendTest, RenderTexturesAreDrawnIntoAndThenDrawnWith) {
  RenderTexture* target = RenderTexture::GetTemporary(64, 64);
  // Depth -20 draws this camera before the main one at -10, so the texture is filled by the time
  // the main camera draws with it. The culling masks below split the scene: layer 8 goes into the
  // texture, layer 0 to the window. Otherwise the white quad would also show in the window
  // directly and could hide a wrong texture.
  Camera* offscreen = MakeCamera("Offscreen", -20);
  offscreen->SetTargetTexture(target);
  offscreen->SetBackgroundColor({0, 1, 0, 1});
  offscreen->SetCullingMask(1u << 8);
  camera->SetCullingMask(1u);
  auto m = Material::Create("Unlit/Texture");
  // The aliasing constructor with an empty owner makes a shared_ptr that points at the target
  // without owning it. The material thus never deletes a texture that goes back through
  // ReleaseTemporary.
  m->SetMainTexture(std::shared_ptr<const Texture>(std::shared_ptr<const Texture>(), target));
  Quad(0, 0, 1, m);
  auto white = Material::Create("Unlit/Color");
  Quad(0, 0.5f, 1, white, Color32(255, 255, 255, 255), 8);  // the upper half of the texture
  Capture();
  // World y 0.25 is three quarters up the textured quad, which samples the offscreen view at its y
  // = 0.5, inside the white quad. World y -0.25 samples y = -0.5, where only the green background
  // is. A flipped texture would swap the two.
  EXPECT_TRUE(Near(At(0, 0.25f), Color32(255, 255, 255, 255)));
  EXPECT_TRUE(Near(At(0, -0.25f), Color32(0, 255, 0, 255)));
  // The camera lets go of the target first, so that it does not go on drawing into a texture
  // already handed back.
  offscreen->SetTargetTexture(nullptr);
  RenderTexture::ReleaseTemporary(target);
}

TEST_F(SdlRenderBackendTest, QuadsFarLargerThanTheWindowShowWhatFallsInIt) {
  // A white 8 x 8 cell beside transparent texels, stretched over twenty windows as the
  // windows' backdrops are: one filled rectangle of the vertex colour.
  auto atlas = std::make_shared<Texture2D>(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) atlas->SetPixel(x, y, Color32(255, 255, 255, 255));
  auto cell = Material::Create("Unlit/Transparent Colored");
  cell->SetMainTexture(atlas);
  // Texture coordinates 0 to 0.5 across take in texels 0 to 7 of 16, the white cell alone, so the
  // quad has one colour throughout.
  MeshRenderer* backdrop = Quad(0, 0, 40, cell, Color32(26, 26, 38, 255), 0, Rect(0, 0, 0.5f, 1));
  Capture();
  // The view spans about 1.78 units to either side and 1 up and down, so the outer points sit near
  // opposite corners of the window.
  for (auto [x, y] : {std::pair{-1.7f, -0.9f}, {0.0f, 0.0f}, {1.7f, 0.9f}}) {
    Color32 got = At(x, y);
    EXPECT_TRUE(Near(got, Color32(26, 26, 38, 255)))
        << x << "," << y << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
  EXPECT_EQ(sdl->rectsFilled(), 1);
  Object::DestroyImmediate(backdrop->gameObject());
  // A picture running out of the window keeps its texels where they were.
  auto picture = Material::Create("Unlit/Transparent Colored");
  picture->SetMainTexture(Checker());
  // This quad spans x from -2.5 to -0.5 while the window's left edge is near -1.78, so part of it
  // is cut off. Its middle must stay at -1.5: x = -1.7 shows a left quarter and x = -1.0 a right
  // one.
  Quad(-1.5f, 0, 2, picture);
  Capture();
  EXPECT_TRUE(Near(At(-1.7f, -0.5f), Quarter(0, 0)));
  EXPECT_TRUE(Near(At(-1.0f, -0.5f), Quarter(1, 0)));
  EXPECT_TRUE(Near(At(-1.7f, 0.5f), Quarter(0, 1)));
  EXPECT_TRUE(Near(At(-1.0f, 0.5f), Quarter(1, 1)));
  EXPECT_TRUE(Near(At(0, 0), Color32(0, 0, 255, 255)));
  // A picture of several colours cannot be drawn as one filled rectangle. Reading 0 after the 1
  // above also shows that this count starts afresh with a frame.
  EXPECT_EQ(sdl->rectsFilled(), 0);
}

TEST_F(SdlRenderBackendTest, OneColourQuadsOnWholePixelsFillExactlyThosePixels) {
  struct Case {
    const char* what;
    Color32 vertex;
    Color32 inside;  // over the blue background
  };
  // The translucent case mixes at 128 / 255: red gives 128 and the blue below keeps 255 x 0.498 =
  // 127.
  const Case cases[] = {
      {"opaque", Color32(255, 0, 0, 255), Color32(255, 0, 0, 255)},
      {"translucent", Color32(255, 0, 0, 128), Color32(128, 0, 127, 255)},
  };
  // Untextured: 200 pixels a side, from (300, 125) to (500, 325).
  auto m = Material::Create("Unlit/Transparent Colored");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // At 225 pixels to a unit this is 0.889 units, or 200 pixels around the centre (400, 225). The
    // quad covers columns 300 to 499 and rows 125 to 324; the end edge is not included, which is
    // why 499 is tested as inside and 500 as outside.
    MeshRenderer* quad = Quad(0, 0, 200.0f / (kHeight / 2), m, c.vertex);
    Capture();
    EXPECT_EQ(sdl->rectsFilled(), 1);
    for (auto [x, y] : {std::pair{300, 125}, {499, 324}, {300, 324}, {499, 125}})
      EXPECT_TRUE(Near(Pixel(x, y), c.inside)) << x << "," << y;
    for (auto [x, y] : {std::pair{299, 200}, {500, 200}, {400, 124}, {400, 325}})
      EXPECT_TRUE(Near(Pixel(x, y), Color32(0, 0, 255, 255))) << x << "," << y;
    Object::DestroyImmediate(quad->gameObject());
  }
}

TEST_F(SdlRenderBackendTest, FramesShowingNothingNewAreNotDrawnAgain) {
  auto texture = Checker();
  auto m = Material::Create("Unlit/Transparent Colored");
  m->SetMainTexture(texture);
  MeshRenderer* quad = Quad(0, 0, 1, m);
  // Drawn after it with the same material: what the frame notes of that material, it notes once.
  MeshRenderer* sharer = Quad(0.5f, 0, 1, m);
  const std::shared_ptr<Mesh>& mesh = quad->GetComponent<MeshFilter>()->sharedMesh();
  // Gets the first drawing of the new scene out of the way, so the case without a change starts
  // from a picture already shown.
  world->Steps(2);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases share one scene and build on each other, so their order matters. The quad hidden in
  // one stays hidden while the next recolours m, which the sharer still shows: the frame has to
  // track that material even though the first renderer using it is gone.
  const Case cases[] = {
      {"nothing", nullptr},
      {"a move",
       [&] {
         quad->transform()->SetLocalPosition({0.1f, 0, 0});
       }},
      {"the material's colour",
       [&] {
         m->SetColor({1, 0, 0, 1});
       }},
      {"a texel", [&] { texture->SetPixel(0, 0, Color32(1, 2, 3, 255)); }},
      {"the mesh's colours",
       [&] { mesh->SetColors(std::vector<Color32>(4, Color32(9, 9, 9, 255))); }},
      {"the background",
       [&] {
         camera->SetBackgroundColor({0, 1, 0, 1});
       }},
      {"a renderer hidden", [&] { quad->SetEnabled(false); }},
      {"the colour of the material the hidden one shared",
       [&] {
         m->SetColor({0, 0, 1, 1});
       }},
      {"a renderer shown", [&] { quad->SetEnabled(true); }},
      {"the sharer's material replaced",
       [&] {
         auto other = Material::Create("Unlit/Transparent Colored");
         other->SetMainTexture(texture);
         sharer->SetSharedMaterial(other);
       }},
      {"the window exposed",
       [&] {
         // An exposed window must be painted again although the scene is the same, since its old
         // contents may be lost. The event carries this window's own id.
         SDL_Event e{};
         e.type = SDL_WINDOWEVENT;
         e.window.windowID = window->windowId();
         e.window.event = SDL_WINDOWEVENT_EXPOSED;
         input->Handle(e);
       }},
      {"a picture asked for", [&] { sdl->CaptureNextFrame(); }},
      {"a camera drawn on demand", [&] { camera->Render(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With a change, the first step shows a frame and the second keeps it, so each counter rises
    // by 1. Without one, both steps keep the picture: shown stays and kept rises by 2. The second
    // step also makes sure that a change is drawn once, not on and on.
    int shown = sdl->framesShown(), kept = sdl->framesKept();
    // Calling an empty std::function throws, so the case without a change is left out here.
    if (c.change) c.change();
    world->Step();
    EXPECT_EQ(sdl->framesShown(), shown + (c.change ? 1 : 0));
    world->Step();
    EXPECT_EQ(sdl->framesKept(), kept + (c.change ? 1 : 2));
  }
}

// An image effect that recolours what an earlier camera showed.
class Recolour final : public Component, public ImageEffect {
  ENGINE_COMPONENT(Recolour, Component)
 public:
  std::shared_ptr<Mesh> mesh;
  // Draws nothing itself; it rewrites the colours of a mesh that another camera shows while the
  // frame is under way. The four entries match a quad's four vertices. Until a mesh is set it does
  // nothing.
  void OnRenderImage(RenderTexture*, RenderTexture*) override {
    if (mesh) mesh->SetColors(std::vector<Color32>(4, Color32(0, 255, 0, 255)));
  }
};

TEST_F(SdlRenderBackendTest, ImageEffectsSeeTheCamerasBeforeThemDrawnAlready) {
  MeshRenderer* quad =
      Quad(0, 0, 1, Material::Create("Unlit/Transparent Colored"), Color32(255, 0, 0, 255));
  // Depth 0 places this camera after the main one. It clears only depth and its culling mask is
  // empty, so the colours read below come from the main camera's quad.
  Camera* last = MakeCamera("Last", 0);
  last->SetClearFlags(CameraClearFlags::Depth);
  last->SetCullingMask(0);
  last->gameObject()->AddComponent<Recolour>()->mesh =
      quad->GetComponent<MeshFilter>()->sharedMesh();
  // If the main camera's quad were drawn late, at the end of the frame, it would already have the
  // green set by the effect. The second capture starts with the changed mesh and so shows green.
  Capture();  // drawn before the effect changed its colour
  EXPECT_TRUE(Near(At(0, 0), Color32(255, 0, 0, 255)));
  Capture();
  EXPECT_TRUE(Near(At(0, 0), Color32(0, 255, 0, 255)));
}

// An image effect drawing the camera's picture through a mask material, as the grey screen
// effect does.
class MaskedImage final : public Component, public ImageEffect {
  ENGINE_COMPONENT(MaskedImage, Component)
 public:
  std::shared_ptr<Material> material;
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    // The masked picture goes into a texture of the source's size and from there to the
    // destination, so the release has to wait until the second blit has read it.
    RenderTexture* temp = RenderTexture::GetTemporary(source->width(), source->height(), 0);
    Graphics::Blit(source, temp, material.get());
    Graphics::Blit(temp, destination);
    RenderTexture::ReleaseTemporary(temp);
  }
};

TEST_F(SdlRenderBackendTest, MaskMaterialsOfImageEffectsMultiplyThePicture) {
  // The mask's left column white, its right one grey; placed on the middle half of the screen,
  // its corner colour (white) holds around it.
  auto mask = std::make_shared<Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y) {
    mask->SetPixel(0, y, Color32(255, 255, 255, 255));
    mask->SetPixel(1, y, Color32(128, 128, 128, 255));
  }
  auto material = Material::Create("Hidden/Grayness");
  material->SetTexture("_ClipTex", mask);
  // Scale 2 and offset -0.5 map screen 0.25 to mask 0 and screen 0.75 to mask 1, so the mask
  // covers columns 200 to 600. Column 300 gives 0.375 x 2 - 0.5 = 0.25, the white half; column 500
  // gives 0.75, the grey half.
  material->SetVector("_ClipTex_ST", Vector4(2, 2, -0.5f, -0.5f));
  // On a white picture the product is the mask itself: 255 stays 255 and grey gives 128.
  camera->SetBackgroundColor({1, 1, 1, 1});
  camera->gameObject()->AddComponent<MaskedImage>()->material = material;
  Capture();
  struct Case {
    int x, y;
    Color32 want;
  };
  const Color32 white(255, 255, 255, 255), grey(128, 128, 128, 255);
  // The point (500, 20) lies above the mask but in line with its grey column. Stretching the
  // nearest edge would make it grey; white shows that the corner colour is used there instead.
  const Case cases[] = {
      {10, 225, white},   // left of the mask
      {300, 225, white},  // its white half
      {500, 225, grey},   // its grey half
      {500, 20, white},   // above it
      {790, 440, white},  // beyond its corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    EXPECT_TRUE(Near(Pixel(c.x, c.y), c.want));
  }
  // A camera clearing only depth lets the earlier cameras show where it draws nothing.
  Camera* over = MakeCamera("Over", 5);
  over->SetClearFlags(CameraClearFlags::Depth);
  over->SetCullingMask(0);
  over->gameObject()->AddComponent<MaskedImage>()->material = material;
  Capture();
  EXPECT_TRUE(Near(Pixel(500, 225), grey));
  EXPECT_TRUE(Near(Pixel(300, 225), white));
}

}  // namespace
}  // namespace engine
