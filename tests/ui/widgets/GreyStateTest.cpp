/*
 * Greys widgets and ungreys them again, comparing the colours and styles seen in between and
 * afterwards with the ones set at the start. Sprite, label and texture go through one shared
 * sequence driven by a table of factories, while the label's gradient and effect, the button's set
 * of colours and the tree helper each need checks of their own. The last test is separate and
 * covers which names a sprite accepts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/team/GameUtils.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/TextureWidget.h"

namespace varnos::testing {
namespace {

using engine::Color;

class GreyStateTest : public WidgetTest {};

// Four different channel values, so that a swapped channel or an alpha that is not put back fails
// the comparison.
const Color kOwn{0.2f, 0.4f, 0.6f, 0.8f};

struct KindCase {
  const char* name;
  // The fixture is passed in because its Sprite and Label helpers build the first two kinds; the
  // texture factory ignores it.
  std::function<engine::Widget*(WidgetTest&, engine::Transform*)> make;
  Color grey;
};

void ExpectColor(const Color& expected, const Color& actual) {
  EXPECT_FLOAT_EQ(expected.r, actual.r);
  EXPECT_FLOAT_EQ(expected.g, actual.g);
  EXPECT_FLOAT_EQ(expected.b, actual.b);
  EXPECT_FLOAT_EQ(expected.a, actual.a);
}

std::vector<KindCase> Kinds() {
  return {
      {"sprite", [](WidgetTest& t, engine::Transform* p) -> engine::Widget* { return t.Sprite(p); },
       Color::black()},
      {"label", [](WidgetTest& t, engine::Transform* p) -> engine::Widget* { return t.Label(p); },
       Color(0.5f, 0.5f, 0.5f, 1)},
      {"texture",
       [](WidgetTest&, engine::Transform* p) -> engine::Widget* {
         return engine::GameObject::Create("Texture", p)->AddComponent<TextureWidget>();
       },
       Color::black()},
  };
}

TEST_F(GreyStateTest, EveryKindGreysOnceAndRestoresItsOwnColour) {
  for (const KindCase& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    engine::Widget* w = kind.make(*this, Root());
    w->SetColor(kOwn);
    // The factories return the engine's base type, so the grey interface is reached by a cast; a
    // kind that lacks it ends the test here instead of crashing on the next call.
    auto* grey = dynamic_cast<IGreyWidget*>(w);
    ASSERT_NE(grey, nullptr);

    grey->SetGrey(false);  // never grey: nothing changes
    ExpectColor(kOwn, w->color());
    grey->SetGrey(true);
    grey->SetGrey(true);  // a second grey must not save the grey colour
    ExpectColor(kind.grey, w->color());
    grey->SetGrey(false);
    ExpectColor(kOwn, w->color());
    engine::Object::DestroyImmediate(w->gameObject());
  }
}

TEST_F(GreyStateTest, LabelDropsGradientAndEffectWhileGreyAndGetsThemBack) {
  LabelWidget* l = Label(Root());
  l->SetApplyGradient(true);
  l->SetGradientTop(Color(1, 0, 0, 1));
  l->SetGradientBottom(Color(0, 0, 1, 1));
  l->SetEffectStyle(LabelWidget::Effect::OutlineShadow);
  l->SetEffectColor(Color(0, 1, 0, 1));

  l->SetGrey(true);
  EXPECT_FALSE(l->applyGradient());
  EXPECT_EQ(l->effectStyle(), LabelWidget::Effect::None);
  ExpectColor(Color(0, 1, 0, 1), l->effectColor());  // the effect colour is never touched

  l->SetGrey(false);
  EXPECT_TRUE(l->applyGradient());
  ExpectColor(Color(1, 0, 0, 1), l->gradientTop());
  ExpectColor(Color(0, 0, 1, 1), l->gradientBottom());
  EXPECT_EQ(l->effectStyle(), LabelWidget::Effect::OutlineShadow);
}

// A button with its own sprite, an active label below it and an inactive sprite below it.
TEST_F(GreyStateTest, ButtonGreysItsColoursAndActiveSubtreeAndRestoresAll) {
  SpriteWidget* face = Sprite(Root());
  face->SetColor(kOwn);
  auto* button = face->gameObject()->AddComponent<ButtonWidget>();
  button->hover = Color(0.9f, 0.8f, 0.7f, 1);
  button->pressed = Color(0.6f, 0.5f, 0.4f, 1);
  button->disabledColor = Color(0.3f, 0.3f, 0.3f, 1);
  LabelWidget* caption = Label(face->transform());
  caption->SetEffectStyle(LabelWidget::Effect::Outline);
  SpriteWidget* hidden = Sprite(face->transform());
  hidden->SetColor(kOwn);
  // Switched off before the button is greyed, so the walk over the subtree has to pass it by:
  // isGray stays false and the colour is still kOwn at the end.
  hidden->gameObject()->SetActive(false);

  button->SetGrey(true);
  ExpectColor(Color::black(), button->defaultColor());
  ExpectColor(Color::black(), button->hover);
  ExpectColor(Color::black(), button->pressed);
  ExpectColor(Color::black(), button->disabledColor);
  ExpectColor(Color::black(), face->color());
  EXPECT_TRUE(caption->isGray);
  EXPECT_FALSE(hidden->isGray);

  button->SetGrey(false);
  // The test never assigns defaultColor; kOwn is the colour the face sprite on the same object had
  // before the button was added.
  ExpectColor(kOwn, button->defaultColor());
  ExpectColor(Color(0.9f, 0.8f, 0.7f, 1), button->hover);
  ExpectColor(Color(0.6f, 0.5f, 0.4f, 1), button->pressed);
  ExpectColor(Color(0.3f, 0.3f, 0.3f, 1), button->disabledColor);
  ExpectColor(kOwn, face->color());
  EXPECT_EQ(caption->effectStyle(), LabelWidget::Effect::Outline);
  ExpectColor(kOwn, hidden->color());
}

TEST_F(GreyStateTest, TreeHelperSkipsInactiveObjectsAndMissingTransforms) {
  SpriteWidget* on = Sprite(Root());
  SpriteWidget* off = Sprite(Root());
  off->gameObject()->SetActive(false);
  // The null call has to return without effect, or the real tree below is never reached.
  GameUtils::SetGrey(nullptr, true);
  GameUtils::SetGrey(Root(), true);
  EXPECT_TRUE(on->isGray);
  EXPECT_FALSE(off->isGray);
}

TEST_F(GreyStateTest, SpriteNameIsTakenOnlyFromTheAtlas) {
  SpriteWidget* s = Sprite(Root(), "box");
  struct Case {
    const char* name;
    const char* expected;
  };
  // The rows depend on their order: trim is accepted first, and the two names after it must leave
  // it in place.
  for (const Case& c : {Case{"trim", "trim"}, Case{"missing", "trim"}, Case{"", "trim"}}) {
    s->SetSpriteName(c.name);
    EXPECT_EQ(s->spriteName(), c.expected) << c.name;
  }
  // Built without the fixture's helper and given no atlas, so there is nothing to look the name up
  // in.
  SpriteWidget* bare = engine::GameObject::Create("Bare", Root())->AddComponent<SpriteWidget>();
  bare->SetSpriteName("box");
  EXPECT_EQ(bare->spriteName(), "");
}

}  // namespace
}  // namespace varnos::testing
