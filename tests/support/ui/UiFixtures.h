/*
 * Builds small UI scenes for widget tests: an atlas made in memory, a font with exact metrics, and
 * helpers that each create a game object and attach one configured component. Sprites and labels
 * share the world's single atlas and font, which the constructor prepares before a test can ask
 * for a widget. The helpers step no frames; that is left to the inherited Step and Steps.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/objects/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WidgetAtlas.h"
#include "platform/ui/WidgetPanel.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "tests/support/ui/FixedFont.h"

namespace engine::testing {

// A 100 x 100 atlas: "box" (40 x 20 at the top-left, borders of 5), "trim" (10 x 10 with
// padding 5 all round) and "tile" (10 x 10, no borders).
inline std::shared_ptr<WidgetAtlas> TestAtlas() {
  AtlasRecord r;
  r.textureWidth = 100;
  r.textureHeight = 100;
  AtlasSpriteData box;
  box.name = "box";
  box.width = 40;
  box.height = 20;
  box.borderLeft = box.borderRight = box.borderTop = box.borderBottom = 5;
  AtlasSpriteData trim;
  trim.name = "trim";
  trim.x = 50;
  trim.width = trim.height = 10;
  // With the padding added on both sides, the untrimmed picture is 5 + 10 + 5 = 20 pixels each
  // way.
  trim.paddingLeft = trim.paddingRight = trim.paddingTop = trim.paddingBottom = 5;
  AtlasSpriteData tile;
  tile.name = "tile";
  tile.x = 60;
  tile.y = 50;
  tile.width = tile.height = 10;
  r.sprites = {box, trim, tile};
  return WidgetAtlas::FromRecord(r, "test atlas");
}

// A UI world: a runtime on a manual clock and helpers that make panels and widgets.
class UiWorld : public World {
 public:
  UiWorld() : font(std::make_shared<FixedFont>()), atlas(TestAtlas()) {
    // World is the base class, so the runtime already exists when the material is created.
    atlas->SetMaterial(Material::Create("Unlit/Transparent Colored"), nullptr);
  }

  WidgetPanel* Panel(const std::string& name, int depth, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    auto* p = go->AddComponent<WidgetPanel>();
    p->SetDepth(depth);
    return p;
  }
  AtlasSprite* Sprite(Transform* parent, const std::string& sprite, int depth, int w = 40,
                      int h = 20) {
    // The object is named after the sprite, so two widgets showing the same picture also share a
    // name.
    GameObject* go = GameObject::Create(sprite, parent);
    auto* s = go->AddComponent<AtlasSprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    s->SetDimensions(w, h);
    return s;
  }
  TextLabel* Label(Transform* parent, const std::string& text, int depth, int w = 100, int h = 20) {
    GameObject* go = GameObject::Create("Label", parent);
    auto* l = go->AddComponent<TextLabel>();
    l->SetFont(font);
    // At size 10 a Latin character advances 5, so the default width of 100 fits 20 of them, or 10
    // CJK characters.
    l->SetFontSize(10);
    l->SetText(text);
    l->SetDepth(depth);
    l->SetDimensions(w, h);
    return l;
  }

  std::shared_ptr<FixedFont> font;
  std::shared_ptr<WidgetAtlas> atlas;
};

}  // namespace engine::testing
