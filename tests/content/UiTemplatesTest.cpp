#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/objects/EventHandler.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/ui/WidgetPanel.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The UI templates of the sample content (windows, toolkit samples and head-top elements) and
// the effect and canvas templates beside them (the map's among them).
std::vector<fs::path> UiTemplates() {
  std::vector<fs::path> out;
  fs::path root = fs::path(VARNOS_SOURCE_DIR) / "content" / "resources";
  for (const char* folder :
       {"UIPrefab", "Prefabs/UIHead", "Prefabs/SpriteCanvas", "Prefabs/Effect", "Prefabs/effect"}) {
    fs::path dir = root / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      std::string name = e.path().filename().string();
      if (e.is_regular_file() && name.size() > 14 &&
          name.compare(name.size() - 14, 14, ".template.json") == 0)
        out.push_back(e.path());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Every handler field of a component, in lists and nested records too.
struct HandlerWalker : Fields {
  std::vector<const EventHandler*>* out;
  void Visit(std::string_view, const FieldRef& f) override {
    if (f.kind == FieldKind::Handler) {
      out->push_back(static_cast<const EventHandler*>(f.ptr));
    } else if (f.kind == FieldKind::List) {
      std::size_t n = f.ops->size(f.ptr);
      for (std::size_t i = 0; i < n; ++i) Visit("", f.ops->element(f.ptr, i));
    } else if (f.kind == FieldKind::Struct) {
      f.ops->reflect(f.ptr, *this);
    }
  }
};

TEST(UiTemplatesTest, EveryUiTemplateBindsItsReferencesAndHandlers) {
  Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  std::vector<fs::path> files = UiTemplates();
  ASSERT_FALSE(files.empty()) << "no UI template under content/";
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    testing::World world;
    auto text = File::ReadAll(file);
    ASSERT_TRUE(text.has_value());
    auto t = Template::Parse(*text, file.string());
    ASSERT_NE(t, nullptr);
    GameObject* root = t->Instantiate();
    ASSERT_NE(root, nullptr);
    world.Steps(2);
    for (const std::string& e : world.errors) ADD_FAILURE() << e;

    std::vector<GameObject*> stack{root};
    int handlers = 0;
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      for (Transform* c : go->transform()->children()) stack.push_back(c->gameObject());
      for (Component* c : go->components()) {
        HandlerWalker walker;
        std::vector<const EventHandler*> found;
        walker.out = &found;
        c->Reflect(walker);
        for (const EventHandler* h : found) {
          if (h->method.empty()) continue;
          ++handlers;
          EXPECT_TRUE(h->valid()) << go->name() << ": " << c->TypeName() << " -> " << h->method;
        }
      }
    }
    if (file.filename() == "WidgetSample.template.json") {
      EXPECT_EQ(handlers, 3);
    }
  }
}

// Head-top elements stand in the map, where a unit is a cell's width, but lay their widgets out in
// UI pixels: every panel of one is scaled to a hundredth (a label at 1 drew glyphs hundreds of
// pixels wide over the map).
TEST(UiTemplatesTest, EveryHeadTopTemplateDrawsItsWidgetsInUiPixels) {
  Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  int panels = 0;
  for (const fs::path& file : UiTemplates()) {
    if (file.parent_path().filename() != "UIHead") continue;
    SCOPED_TRACE(file.string());
    testing::World world;
    auto text = File::ReadAll(file);
    ASSERT_TRUE(text.has_value());
    auto t = Template::Parse(*text, file.string());
    ASSERT_NE(t, nullptr);
    GameObject* root = t->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->localScale(), Vector3(1, 1, 1));
    for (WidgetPanel* panel : root->GetComponentsInChildren<WidgetPanel>(true)) {
      ++panels;
      EXPECT_NEAR(panel->transform()->lossyScale().x, 0.01f, 1e-6f) << panel->gameObject()->name();
      EXPECT_NEAR(panel->transform()->lossyScale().y, 0.01f, 1e-6f) << panel->gameObject()->name();
    }
  }
  EXPECT_GT(panels, 0) << "no head-top template under content/";
}

}  // namespace
}  // namespace engine
