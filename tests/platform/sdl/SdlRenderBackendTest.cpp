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

TEST(SdlRenderBackendLookTest, ShadersMapToWhatSdlCanDraw) {
  using B = SdlRenderBackend::Blend;
  struct Case {
    const char* shader;
    B blend;
    bool textured;
    bool vertexColors;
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
    if (IsSkipped()) return;
    camera = MakeCamera("Camera", -10);
  }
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
  // A square of `size` world units at (x, y), vertex-coloured `color`.
  MeshRenderer* Quad(float x, float y, float size, std::shared_ptr<Material> material,
                     Color32 color = Color32(255, 255, 255, 255), int layer = 0) {
    GameObject* go = GameObject::Create("Quad");
    go->SetLayer(layer);
    go->transform()->SetLocalPosition({x, y, 0});
    auto mesh = std::make_shared<Mesh>("quad");
    float h = size / 2;
    mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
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
    int px = static_cast<int>(s.x), py = kHeight - 1 - static_cast<int>(s.y);
    const std::uint8_t* p =
        sdl->captured().data() + (static_cast<std::size_t>(py) * kWidth + px) * 4;
    return Color32(p[0], p[1], p[2], p[3]);
  }
  static std::shared_ptr<Texture2D> Checker() {
    // Bottom-left red, bottom-right green, top-left white, top-right black.
    auto t = std::make_shared<Texture2D>(8, 8);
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

bool Near(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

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
  for (int y = 4; y < 8; ++y)
    for (int x = 4; x < 8; ++x) texture->SetPixel(x, y, Color32(255, 255, 0, 255));
  Capture();
  EXPECT_TRUE(Near(At(0.25f, 0.25f), Color32(255, 255, 0, 255)));
  EXPECT_EQ(sdl->trianglesDrawn(), 2);
}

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
    top->SetSortingOrder(1);
    Capture();
    Color32 got = At(0, 0);
    EXPECT_TRUE(Near(got, c.expect)) << int(got.r) << "," << int(got.g) << "," << int(got.b);
    Object::DestroyImmediate(top->gameObject());
  }
}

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
  Camera* offscreen = MakeCamera("Offscreen", -20);
  offscreen->SetTargetTexture(target);
  offscreen->SetBackgroundColor({0, 1, 0, 1});
  offscreen->SetCullingMask(1u << 8);
  camera->SetCullingMask(1u);
  auto m = Material::Create("Unlit/Texture");
  m->SetMainTexture(std::shared_ptr<const Texture>(std::shared_ptr<const Texture>(), target));
  Quad(0, 0, 1, m);
  auto white = Material::Create("Unlit/Color");
  Quad(0, 0.5f, 1, white, Color32(255, 255, 255, 255), 8);  // the upper half of the texture
  Capture();
  EXPECT_TRUE(Near(At(0, 0.25f), Color32(255, 255, 255, 255)));
  EXPECT_TRUE(Near(At(0, -0.25f), Color32(0, 255, 0, 255)));
  offscreen->SetTargetTexture(nullptr);
  RenderTexture::ReleaseTemporary(target);
}

}  // namespace
}  // namespace engine
