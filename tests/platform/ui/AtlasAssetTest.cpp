/*
 * Follows an atlas record and a bare texture to the point where a widget can draw them, then
 * colour tweens to the material they change. The first test writes files into temporary assets,
 * loads them by resource path and counts what was logged in world.errors. The second decodes the
 * same PNG bytes and traces the texture into a panel's draw call, which exists only after
 * world.Step(). The third needs no frames, because its tweens apply at once or are sampled by
 * hand.
 */
#include <gtest/gtest.h>

#include "platform/objects/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::UiWorld;

// A 4 x 4 red PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00"
    "\x04\x08\x06\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
    "\xc0\xf0\x1f\x19\x33\x90\x2e\x00\x00\x3c\x40\x1f\xe1\xe0\x81\x77\xb4\x00\x00\x00\x00\x49\x45"
    "\x4e\x44\xae\x42\x60\x82",
    75);

TEST(AtlasAssetTest, LoadsRecordTextureAndMaterialByPath) {
  UiWorld world;
  TempAssets assets;
  // Image and record share the path UIAtlas/Icons, and the record's "texture" names the image by
  // that path, without Resources/ or an extension.
  assets.Write("Resources/UIAtlas/Icons.png", kPng);
  // "big" starts at x 3 and is 2 wide, so it ends at 5, past the texture's 4. The borders of
  // "thin" add up to 3, more than its width of 2.
  assets.Write("Resources/UIAtlas/Icons.json",
               R"({"texture": "UIAtlas/Icons", "premultipliedAlpha": true,
                   "sprites": [{"name": "a", "x": 0, "y": 0, "width": 2, "height": 2},
                               {"name": "b", "x": 2, "y": 2, "width": 2, "height": 2},
                               {"name": "a", "x": 0, "y": 0, "width": 1, "height": 1},
                               {"name": "", "width": 1, "height": 1},
                               {"name": "big", "x": 3, "y": 0, "width": 2, "height": 2},
                               {"name": "thin", "width": 2, "height": 2, "borderLeft": 2,
                                "borderRight": 1}]})");
  auto atlas = Resources::Load<WidgetAtlas>("UIAtlas/Icons");
  ASSERT_NE(atlas, nullptr);
  // The texture's size stands in for the size the record left out; bad sprites are left out.
  EXPECT_EQ(atlas->textureWidth(), 4);
  EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(world.errors.size(), 4u);  // the second "a", the nameless one, "big", "thin"
  ASSERT_NE(atlas->texture(), nullptr);
  ASSERT_NE(atlas->material(), nullptr);
  EXPECT_EQ(atlas->material()->shader()->name, "Unlit/Premultiplied Colored");
  EXPECT_EQ(atlas->material()->mainTexture().get(), atlas->texture());
  EXPECT_EQ(atlas->GetSprite("big"), nullptr);  // outside the 4-pixel texture

  // Cleared so that the count of 2 below covers this record alone: a texture that does not exist
  // and a number where a list belongs.
  world.errors.clear();
  assets.Write("Resources/UIAtlas/Broken.json", R"({"texture": "UIAtlas/None", "sprites": 3})");
  auto broken = Resources::Load<WidgetAtlas>("UIAtlas/Broken");
  ASSERT_NE(broken, nullptr);  // sprites of the wrong type: none, logged
  EXPECT_TRUE(broken->sprites().empty());
  EXPECT_EQ(broken->texture(), nullptr);
  EXPECT_EQ(world.errors.size(), 2u);
  // These give no atlas at all, unlike the broken record above, which still loads as an empty one.
  EXPECT_EQ(WidgetAtlas::Parse("not json", "junk"), nullptr);
  EXPECT_EQ(WidgetAtlas::Parse(R"({"pixelSize": -1})", "neg"), nullptr);
  EXPECT_EQ(WidgetAtlas::Parse(R"({"textureWidth": 99999})", "huge"), nullptr);
}

TEST(AtlasAssetTest, TextureWidgetShowsAnyTextureThroughTheDefaultMaterial) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  auto* tex = GameObject::Create("Tex", panel->transform())->AddComponent<TextureImage>();
  world.Step();
  EXPECT_EQ(panel->drawCallCount(), 0);  // nothing to show yet
  auto texture = Texture2D::DecodePng(kPng, "red");
  ASSERT_NE(texture, nullptr);
  tex->SetMainTexture(texture);
  // The rectangle is x, y, width and height as fractions: the right half of a 4 x 4 texture, so
  // pixel perfect means 0.5 * 4 = 2 by 1 * 4 = 4.
  tex->SetUVRect({0.5f, 0, 0.5f, 1});
  tex->MakePixelPerfect();
  EXPECT_EQ(tex->width(), 2);
  EXPECT_EQ(tex->height(), 4);
  world.Step();
  ASSERT_EQ(panel->drawCallCount(), 1);
  WidgetDrawCall* dc = tex->drawCall();
  EXPECT_EQ(dc->mainTexture(), texture.get());
  EXPECT_EQ(dc->dynamicMaterial()->mainTexture().get(), texture.get());
  EXPECT_EQ(tex->geometry().uvs[0], Vector2(0.5f, 0));
}

TEST(AtlasAssetTest, ColourAndAlphaTweensReachARenderersOwnMaterial) {
  UiWorld world;
  GameObject* go = GameObject::Create("Effect");
  auto* r = go->AddComponent<MeshRenderer>();
  auto shared = Material::Create("Particles/Additive");
  r->SetSharedMaterial(shared);
  // A duration of 0 puts the end value in place at once, so no frame has to pass before the check.
  TweenAlpha::Begin(go, 0, 0.25f);
  EXPECT_FLOAT_EQ(r->sharedMaterial()->color().a, 0.25f);
  EXPECT_FLOAT_EQ(shared->color().a, 1);  // the shared one is left alone
  // Red runs from 1 to 0, so halfway it is 0.5.
  TweenColor::Begin(go, 1, Color::black())->Sample(0.5f, false);
  EXPECT_FLOAT_EQ(r->sharedMaterial()->color().r, 0.5f);
}

}  // namespace
}  // namespace engine
