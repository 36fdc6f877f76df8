/*
 * Builds textured quads on a mesh filter and renderer and checks the mesh, the material and the
 * texture they end up with. Sizes and origins are given in pixels and become world units through
 * the rate. One test changes rate and origin on quads made in code; the other compares a quad
 * without a texture to one whose template names a texture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/base/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "render/sprite/SpriteRenderTexture.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

class SpriteRenderTextureTest : public ::testing::Test {
 protected:
  // The component is added while the object is inactive, so mWidth already holds the wanted value
  // when the object becomes active. Each call also points renderer at the newest quad's renderer.
  SpriteRenderTexture* Quad(int width = 800) {
    engine::GameObject* go = engine::GameObject::Create("Quad");
    go->AddComponent<engine::MeshFilter>();
    renderer = go->AddComponent<engine::MeshRenderer>();
    go->SetActive(false);
    auto* quad = go->AddComponent<SpriteRenderTexture>();
    quad->mWidth = width;
    go->SetActive(true);
    return quad;
  }
  // Starts at x0 with the upper y and goes round by x1, the order that the expected texture
  // coordinates and triangles rely on.
  static std::vector<engine::Vector3> Corners(float x0, float x1, float y0, float y1) {
    return {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
  }

  engine::testing::World world;
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(SpriteRenderTextureTest, TheQuadSpansItsPixelsInWorldUnitsAroundItsOrigin) {
  struct Case {
    int width;
    engine::Vector2 origin;
    float rate;
    std::vector<engine::Vector3> corners;
  };
  // An edge is (origin ± half size) * rate. With 800 pixels at 0.05 that is 400 * 0.05 = 20; an
  // origin of 100 adds 5, giving -15 to 25. At 0.1 an origin of -40 moves the heights of -30 and
  // 30 to -34 and 26.
  const Case cases[] = {
      {800, {0, 0}, 0.05f, Corners(-20, 20, -15, 15)},
      // Halves are whole pixels: 801 spans as 800.
      {801, {0, 0}, 0.05f, Corners(-20, 20, -15, 15)},
      {800, {100, 0}, 0.05f, Corners(-15, 25, -15, 15)},
      {800, {0, -40}, 0.1f, Corners(-40, 40, -34, 26)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    SpriteRenderTexture* quad = Quad(c.width);
    quad->SetRate(c.rate);
    quad->SetOrigin(c.origin);
    const engine::Mesh& mesh = *quad->mesh();
    ASSERT_EQ(mesh.vertexCount(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(mesh.vertices()[i].x, c.corners[i].x, 1e-4) << i;
      EXPECT_NEAR(mesh.vertices()[i].y, c.corners[i].y, 1e-4) << i;
    }
    EXPECT_EQ(mesh.uv(), (std::vector<engine::Vector2>{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(mesh.triangles(), (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(renderer->sharedMaterial(), quad->mat());
    EXPECT_EQ(quad->mat()->shader()->name, "Unlit/Premultiplied Colored");
  }
}

TEST_F(SpriteRenderTextureTest, ATextureIsReplacedOnlyWhenOneIsSet) {
  auto picture = std::make_shared<engine::Texture2D>(4, 4);
  // This quad was made without a texture, and SetTexture leaves it so: both the quad and its
  // material still have none.
  SpriteRenderTexture* bare = Quad();
  bare->SetTexture(picture);
  EXPECT_EQ(bare->texture(), nullptr);
  EXPECT_EQ(bare->mat()->mainTexture(), nullptr);

  // The packaged path is needed while the template's texture is loaded and is cleared right after,
  // so it does not carry over into other tests.
  engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  auto t = engine::Template::Parse(R"({"name": "Quad", "components": [{"type": "MeshFilter"},
    {"type": "MeshRenderer"},
    {"type": "SpriteRenderTexture", "fields": {"mTexture": "Textures/MaskAtlas",
                                               "mOrigin": [100, 0]}}]})",
                                   "test");
  engine::GameObject* go = t->Instantiate();
  engine::Application::SetPackagedAssetsPath({});
  auto* quad = go->GetComponent<SpriteRenderTexture>();
  ASSERT_NE(quad->texture(), nullptr);
  EXPECT_EQ(quad->mat()->mainTexture(), quad->texture());
  // The template's origin waits for the next change.
  EXPECT_NEAR(quad->mesh()->vertices()[0].x, -20, 1e-4);
  quad->SetTexture(picture);
  EXPECT_EQ(quad->mat()->mainTexture(), picture);
}

}  // namespace
}  // namespace varnos
