/*
 * Parses JSON text into templates and builds objects from them, single ones with Instantiate and
 * whole scenes with InstantiateScene. Label and Window name their fields in Reflect, and those
 * names are the keys used in the JSON. References are written as paths and must end up inside the
 * copy being built, before Awake runs. Problems are logged at two moments, while parsing and while
 * building the first copy, so the tests count or clear the world's error list between those steps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/objects/AssetRef.h"
#include "platform/objects/EventHandler.h"
#include "platform/objects/RawAsset.h"
#include "platform/objects/Template.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::World;

ENGINE_ENUM(Anchor, int, Left = 0, Center = 1, Right = 2)

class Label : public Component {
  ENGINE_COMPONENT(Label, Component)
 public:
  std::string text;
  Color color = Color(1, 1, 1, 1);
  Anchor anchor = Anchor::Left;
  void Reflect(Fields& f) override {
    Component::Reflect(f);
    f("text", text)("color", color)("anchor", anchor);
  }
};

// A plain struct, not a component: its own Reflect lets it be read as a nested JSON object inside
// Window.
struct Spacing {
  float x = 0;
  std::vector<int> steps;
  void Reflect(Fields& f) { f("x", x)("steps", steps); }
};

class Window : public Component {
  ENGINE_COMPONENT(Window, Component)
 public:
  Ref<Label> title;
  Ref<GameObject> body;
  // Typed as the base class, so the path alone does not say which component is meant; the JSON
  // adds "component": "Label". The title field needs no such hint.
  Ref<Component> anyLabel;
  EventHandler onOk;
  AssetRef<RawAsset> clip;
  Spacing spacing;
  int depth = 0;
  int clicks = 0;
  // What Awake saw: every field set, and the referenced label awake too.
  bool awakeSawTitle = false;
  bool awakeSawDepth = false;

  void Reflect(Fields& f) override {
    Component::Reflect(f);
    f("title", title)("body", body)("anyLabel", anyLabel)("onOk", onOk)("clip", clip);
    f("spacing", spacing)("depth", depth);
  }
  void ReflectMethods(Methods& m) override {
    Component::ReflectMethods(m);
    // Bound to this instance, so a click on one copy is counted in that copy.
    m("OnClickOk", [this] { ++clicks; });
  }

 protected:
  void Awake() override {
    // Reads the text through the reference, so this is true only if the label's own fields were
    // filled before this Awake. A null title leaves the flag false instead of crashing.
    awakeSawTitle = title && title->text == "Servers";
    awakeSawDepth = depth == 3;
  }
};

// Reference paths start below the object that holds the component: Center/Title, without
// LoginWindow in front. Center is inactive and the label disabled on purpose, since references
// must reach them all the same. The colour has three numbers and the anchor is given by its name,
// to cover both short forms.
constexpr const char* kWindow = R"({
  "name": "LoginWindow", "layer": 5,
  "transform": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2]},
  "components": [
    {"type": "Window", "fields": {
      "title": {"ref": "Center/Title"}, "body": {"ref": "Center"},
      "anyLabel": {"ref": "Center/Title", "component": "Label"},
      "onOk": {"target": "", "component": "Window", "method": "OnClickOk"},
      "clip": "Music/click", "spacing": {"x": 1.5, "steps": [1, 2]}, "depth": 3}}
  ],
  "children": [
    {"name": "Center", "active": false, "children": [
      {"name": "Title", "components": [
        {"type": "Label", "enabled": false,
         "fields": {"text": "Servers", "color": [1, 0, 0], "anchor": "Center"}}]}]}
  ]
})";

class TemplateTest : public ::testing::Test {
 protected:
  // The template asks for "Music/click": the Resources folder and the file ending are left out of
  // an asset path.
  void SetUp() override { assets.Write("Resources/Music/click.bytes", "RIFF"); }
  TempAssets assets;
  World world;
};

TEST_F(TemplateTest, InstantiatingGivesAwakeCopiesWhoseReferencesPointIntoThemselves) {
  auto t = Template::Parse(kWindow, "Resources/UIPrefab/LoginWindow");
  ASSERT_TRUE(t);
  GameObject* a = t->Instantiate();
  GameObject* b = t->Instantiate();
  ASSERT_TRUE(a && b);
  // The streamed text is evaluated only if the check fails, and then the list has a front element.
  EXPECT_TRUE(world.errors.empty()) << world.errors.front();

  EXPECT_EQ(a->name(), "LoginWindow(Clone)");
  EXPECT_EQ(a->layer(), 5);
  EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));
  auto* w = a->GetComponent<Window>();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->awakeSawTitle);
  EXPECT_TRUE(w->awakeSawDepth);
  Transform* center = a->transform()->Find("Center");
  ASSERT_TRUE(center);
  EXPECT_FALSE(center->gameObject()->activeSelf());
  auto* title = center->Find("Title")->gameObject()->GetComponent<Label>();
  EXPECT_EQ(w->title.get(), title);
  EXPECT_EQ(w->anyLabel.get(), title);
  EXPECT_EQ(w->body.get(), center->gameObject());
  EXPECT_FALSE(title->enabled());
  // The JSON gives three numbers, so alpha comes out as 1.
  EXPECT_EQ(title->color, Color(1, 0, 0, 1));
  EXPECT_EQ(title->anchor, Anchor::Center);
  EXPECT_EQ(w->spacing.x, 1.5f);
  EXPECT_EQ(w->spacing.steps, (std::vector<int>{1, 2}));
  ASSERT_TRUE(w->clip);
  EXPECT_EQ(w->clip.path(), "Music/click");
  EXPECT_EQ(w->clip->bytes(), "RIFF");

  // The second copy is its own tree.
  auto* w2 = b->GetComponent<Window>();
  EXPECT_NE(w2, w);
  // A reference resolved once and reused would point into the first copy; this one has to lead
  // below b.
  EXPECT_TRUE(w2->title->gameObject()->transform()->IsChildOf(b->transform()));
  EXPECT_EQ(w2->clip.shared(), w->clip.shared());  // assets are shared
  EXPECT_TRUE(w2->onOk.Invoke());
  // The handler calls the method on its own copy: the second window counts 1, the first stays at
  // 0.
  EXPECT_EQ(w2->clicks, 1);
  EXPECT_EQ(w->clicks, 0);

  // Changing a copy leaves the template and later copies alone.
  title->text = "changed";
  // The argument true includes inactive objects; without it the label under the inactive Center
  // would not be found.
  EXPECT_EQ(t->Instantiate()->GetComponentInChildren<Label>(true)->text, "Servers");
}

TEST_F(TemplateTest, UnknownPartsAreLoggedWithThePathAndSkippedOnce) {
  auto t = Template::Parse(R"({
    "name": "Effect", "colour": 1,
    "components": [
      {"type": "NoSuchWidget"}, {"type": "Component"}, {"type": "Transform"}, {"fields": {}},
      {"type": "Label", "fields": {"text": 5, "font": "Arial", "anchor": "Up"}},
      {"type": "Window", "fields": {"title": {"ref": "Missing"}, "onOk": {"method": "Nope"},
                                    "clip": "Music/none", "body": {"ref": "../x", "y": 1}}}
    ],
    "children": [{"name": "Kept", "layer": 40}, 7]
  })",
                           "Resources/Prefabs/Effect/Effect");
  ASSERT_TRUE(t);
  // Remembers where the parse errors end, so those added by the first copy can be told apart. Bad
  // field values such as the number 5 for text are not reported until a component is built from
  // them.
  std::size_t parseErrors = world.errors.size();
  EXPECT_EQ(parseErrors, 7u);  // colour, 3 components, missing type, layer, child 7
  for (const std::string& e : world.errors)
    EXPECT_EQ(e.find("Resources/Prefabs/Effect/Effect: "), 0u) << e;

  GameObject* go = t->Instantiate();
  ASSERT_TRUE(go);
  EXPECT_EQ(go->components().size(), 3u);  // Transform, Label, Window
  EXPECT_TRUE(go->transform()->Find("Kept"));
  // The layer 40 was refused and the default 0 stays, but the child that carried it is kept.
  EXPECT_EQ(go->transform()->Find("Kept")->gameObject()->layer(), 0);
  std::vector<std::string> fieldErrors(world.errors.begin() + parseErrors, world.errors.end());
  EXPECT_EQ(fieldErrors.size(), 7u);  // text, font, anchor, title, onOk, clip, body
  for (const char* what : {"Effect (Label).text", "Effect (Label).font", "Effect (Window).onOk",
                           "Effect (Window).clip", "Effect (Window).title"}) {
    bool found = false;
    // Looks for the component and field name anywhere in a message, so the test does not depend on
    // the exact wording.
    for (const std::string& e : fieldErrors) found = found || e.find(what) != std::string::npos;
    EXPECT_TRUE(found) << what;
  }
  // Copies made later log nothing new.
  world.errors.clear();
  // The template still holds the same bad fields, so a second copy would repeat the seven messages
  // if they were not reported just once.
  EXPECT_TRUE(t->Instantiate());
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(TemplateTest, BadTextGivesNoTemplateAndNoCrash) {
  std::string deep;
  // Goes five objects beyond the depth limit. A level opens an object and its children array, so
  // the second loop closes both with "]}" as many times, around the innermost "{}".
  for (int i = 0; i < Template::kMaxDepth + 5; ++i) deep += R"({"name": "n", "children": [)";
  deep += "{}";
  for (int i = 0; i < Template::kMaxDepth + 5; ++i) deep += "]}";
  struct Case {
    std::string text;
    bool parses;
  };
  // Text that is not valid JSON, or whose top level is an array or a string, gives no template. A
  // name of the wrong type or too deep nesting is logged, yet leaves a template that can be
  // instantiated. The last case opens 1000 arrays and closes none.
  const Case cases[] = {{"", false},
                        {"{", false},
                        {"[1]", false},
                        {"\"x\"", false},
                        {"{\"name\": 1}", true},
                        {deep, true},
                        {std::string(1000, '['), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 30));
    world.errors.clear();
    auto t = Template::Parse(c.text, "bad");
    EXPECT_EQ(t != nullptr, c.parses);
    // Holds for both outcomes: a template that was accepted with parts left out must have logged
    // that as well.
    EXPECT_FALSE(world.errors.empty());
    if (t) {
      EXPECT_TRUE(t->Instantiate());
    }
  }
}

TEST_F(TemplateTest, ScenesResolveReferencesFromTheirRoots) {
  // In a scene the path begins with the name of a root, so Camera can point to Map/Ground in its
  // neighbour's tree, although Map comes after it in the text.
  auto t = Template::Parse(R"({"objects": [
    {"name": "Camera", "components": [{"type": "Window", "fields": {"body": {"ref": "Map/Ground"}}}]},
    {"name": "Map", "children": [{"name": "Ground"}]}
  ]})",
                           "Scenes/Town", AssetKind::Scene);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->isScene());
  EXPECT_EQ(t->Instantiate(), nullptr);  // a scene is not one object
  // Drops whatever the refused call above may have logged, so the final check speaks for
  // InstantiateScene alone.
  world.errors.clear();
  auto roots = t->InstantiateScene();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "Camera");
  EXPECT_EQ(roots[0]->GetComponent<Window>()->body.get(),
            roots[1]->transform()->Find("Ground")->gameObject());
  EXPECT_TRUE(world.errors.empty());
}

// Uses no fixture, because TemplateTest would bring a World and with it a runtime. The log is
// therefore captured separately. Parsing works without a runtime; building objects does not.
TEST(TemplateNoRuntimeTest, InstantiatingWithoutARuntimeIsLogged) {
  testing::LogCapture log;
  auto t = Template::Parse(R"({"name": "x"})", "x");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Instantiate(), nullptr);
  EXPECT_TRUE(log.Mentions("without a runtime"));
}

}  // namespace
}  // namespace engine
