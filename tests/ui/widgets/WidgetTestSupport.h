/*
 * Prepares a panel, an atlas and a font, so that a widget test can ask for a sprite or a label and
 * get one that is already set up. Sprite and Label take the parent from the caller, usually
 * Root(), and share the fixture's atlas and font. The packaged assets path is static state: the
 * constructor sets it before it makes the atlas, and the destructor empties it for whatever runs
 * next.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/base/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/WidgetPanel.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/support/ui/FixedFont.h"
#include "tests/support/ui/UiFixtures.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos::testing {

// The team test's world with a panel, the test atlas and the fixed-advance font, and helpers
// that make the game's widgets under a parent.
class WidgetTest : public TeamTest {
 protected:
  WidgetTest() : font(std::make_shared<engine::testing::FixedFont>()) {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    atlas = engine::testing::TestAtlas();
    // The texture argument is null; a test that needs a texture brings its own atlas.
    atlas->SetMaterial(engine::Material::Create("Unlit/Transparent Colored"), nullptr);
    panel = engine::GameObject::Create("Panel")->AddComponent<engine::WidgetPanel>();
  }

 public:
  ~WidgetTest() override { engine::Application::SetPackagedAssetsPath({}); }

  engine::Transform* Root() { return panel->transform(); }
  SpriteWidget* Sprite(engine::Transform* parent, const std::string& name = "box") {
    auto* s = engine::GameObject::Create("Sprite", parent)->AddComponent<SpriteWidget>();
    s->SetAtlas(atlas);
    s->SetSpriteName(name);
    return s;
  }
  LabelWidget* Label(engine::Transform* parent, const std::string& text = "Ab") {
    auto* l = engine::GameObject::Create("Label", parent)->AddComponent<LabelWidget>();
    l->SetFont(font);
    l->SetFontSize(10);
    l->SetText(text);
    return l;
  }

  std::shared_ptr<engine::testing::FixedFont> font;
  std::shared_ptr<engine::WidgetAtlas> atlas;
  engine::WidgetPanel* panel = nullptr;
};

}  // namespace varnos::testing
