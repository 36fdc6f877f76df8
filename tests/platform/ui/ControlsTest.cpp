/*
 * Drives the controls by calling their input methods and setters directly, with no pointer or hit
 * test in between, then reads the result from the widget they act on: its colour, alpha, draw
 * region or text. Most effects show at once; bars are brought up to date with ForceUpdate before
 * their region is read, and label geometry and the grid's requested layout wait for world.Step().
 * Handlers are lambdas that count calls in locals, and a control's static current() tells them who
 * is calling.
 */
#include <gtest/gtest.h>

#include "platform/ui/PointerListener.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/WidgetGrid.h"
#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::UiWorld;

TEST(ButtonTest, ColoursFollowTheStateAndClicksRunHandlers) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "box", 0);
  // Set before the button is added, so that this is the colour the button finds on the widget and
  // takes as its default.
  s->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
  auto* b = s->gameObject()->AddComponent<PushButton>();
  // Without a duration a state change writes the colour directly, which lets the loop below
  // compare colours without stepping frames.
  b->duration = 0;
  EXPECT_EQ(b->defaultColor(), Color(0.2f, 0.4f, 0.6f, 1));
  struct Step {
    std::function<void()> input;
    ButtonState state;
  };
  // The rows build on each other, so their order matters. Releasing goes back to Hover because the
  // pointer is still over the button, a hover while disabled changes nothing, and enabling starts
  // again from Normal.
  const Step steps[] = {
      {[&] { b->OnHover(true); }, ButtonState::Hover},
      {[&] { b->OnPress(true); }, ButtonState::Pressed},
      {[&] { b->OnPress(false); }, ButtonState::Hover},
      {[&] { b->OnHover(false); }, ButtonState::Normal},
      {[&] { b->SetIsEnabled(false); }, ButtonState::Disabled},
      {[&] { b->OnHover(true); }, ButtonState::Disabled},
      {[&] { b->SetIsEnabled(true); }, ButtonState::Normal},
  };
  // Goes with steps by index, so a row added to one needs a row in the other.
  const Color expected[] = {b->hover,         b->pressed,       b->hover,         b->defaultColor(),
                            b->disabledColor, b->disabledColor, b->defaultColor()};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i].input();
    EXPECT_EQ(b->state(), steps[i].state) << i;
    EXPECT_EQ(s->color(), expected[i]) << i;
  }

  int clicks = 0;
  PushButton* seen = nullptr;
  b->clicked.Add([&] {
    ++clicks;
    // The sender is known only while the handlers run: it is the button in here and null again
    // once OnClick returns.
    seen = PushButton::current();
  });
  b->OnClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(seen, b);
  EXPECT_EQ(PushButton::current(), nullptr);
  b->SetIsEnabled(false);
  b->OnClick();
  EXPECT_EQ(clicks, 1);

  // With a duration the colour fades through a colour tween; a new default colour shows at once.
  b->SetIsEnabled(true);
  b->duration = 0.2f;
  // The fade is left to a TweenColor on the widget's object, which is why that component is looked
  // up there.
  b->OnHover(true);
  EXPECT_TRUE(s->gameObject()->GetComponent<TweenColor>()->enabled());
  b->OnHover(false);
  // The default changes while the fade back is still under way. No frame is stepped before the
  // check, so red cannot come from the tween moving on.
  b->SetDefaultColor(Color::red());
  b->SetState(ButtonState::Normal, true);
  EXPECT_EQ(s->color(), Color::red());
}

TEST(ToggleTest, GroupsAreExclusiveAndNoticesCanBeDetached) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  std::vector<Toggle*> toggles;
  std::vector<AtlasSprite*> checks;
  for (int i = 0; i < 3; ++i) {
    AtlasSprite* check = world.Sprite(panel->transform(), "box", i);
    auto* t = check->gameObject()->AddComponent<Toggle>();
    // Toggles with the same group number switch each other off; the single toggle at the end
    // leaves the group unset and is free to go off.
    t->group = 1;
    // The sprite's alpha shows the value, 1 for on and 0 for off.
    t->activeSprite = Ref<Widget>(check);
    toggles.push_back(t);
    checks.push_back(check);
  }
  int changes = 0;
  // The token is what Remove needs later to find this handler again.
  auto token = toggles[0]->changed.Add([&] { ++changes; });
  toggles[0]->SetValue(true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Toggle::GetActiveToggle(1), toggles[0]);
  EXPECT_FLOAT_EQ(checks[0]->alpha(), 1);
  // Only the second toggle is clicked, yet the first one's handler runs, since being switched off
  // by the group counts as a change too.
  toggles[1]->OnClick();
  EXPECT_FALSE(toggles[0]->value());
  EXPECT_TRUE(toggles[1]->value());
  EXPECT_FLOAT_EQ(checks[0]->alpha(), 0);
  EXPECT_EQ(changes, 2);  // switched off by the group
  // The last one on stays on.
  toggles[1]->OnClick();
  EXPECT_TRUE(toggles[1]->value());
  // Detached, a change goes unnoticed; attached again, it is heard.
  toggles[0]->changed.Remove(token);
  toggles[0]->SetValue(true);
  EXPECT_EQ(changes, 2);
  token = toggles[0]->changed.Add([&] { ++changes; });
  // The first toggle was turned on just above, so turning on the third switches it off and adds
  // exactly one notice, from 2 to 3.
  toggles[2]->SetValue(true);
  EXPECT_EQ(changes, 3);
  // Without a group, a click flips it.
  auto* single = GameObject::Create("Single")->AddComponent<Toggle>();
  single->OnClick();
  EXPECT_TRUE(single->value());
  single->OnClick();
  EXPECT_FALSE(single->value());
}

TEST(ProgressBarTest, ForegroundFollowsValueDirectionAndSteps) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  // Being 100 wide around x 0, it runs from -50 to 50. The point x 25 at the end is therefore 0.75
  // of the way from the left and 0.25 from the right, where that fill begins.
  AtlasSprite* fg = world.Sprite(panel->transform(), "box", 1, 100, 10);
  auto* bar = GameObject::Create("Bar", panel->transform())->AddComponent<ProgressBar>();
  bar->foregroundWidget = Ref<Widget>(fg);
  bar->backgroundWidget = Ref<Widget>(fg);
  struct Case {
    ProgressFill fill;
    float value;
    Vector4 region;
  };
  // A region is left, bottom, right and top as fractions of the widget. A quarter filled from the
  // right runs from 1 - 0.25 = 0.75 to 1.
  const Case cases[] = {
      {ProgressFill::LeftToRight, 0.25f, {0, 0, 0.25f, 1}},
      {ProgressFill::RightToLeft, 0.25f, {0.75f, 0, 1, 1}},
      {ProgressFill::BottomToTop, 0.5f, {0, 0, 1, 0.5f}},
      {ProgressFill::TopToBottom, 0.5f, {0, 0.5f, 1, 1}},
  };
  int changes = 0;
  bar->changed.Add([&] { ++changes; });
  for (const Case& c : cases) {
    bar->fillDirection = c.fill;
    bar->SetValue(c.value);
    bar->ForceUpdate();
    EXPECT_EQ(fg->drawRegion(), c.region) << static_cast<int>(c.fill);
  }
  // Setting the value the bar already has raises no notice, so the second row of each pair adds
  // nothing.
  EXPECT_EQ(changes, 2);  // 0.25 then 0.5
  // A filled image fills by amount instead.
  fg->SetType(ImageType::Filled);
  // The amount alone does not say which side it grows from, so right to left becomes an inverted
  // fill.
  bar->fillDirection = ProgressFill::RightToLeft;
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(fg->fillAmount(), 0.3f);
  EXPECT_TRUE(fg->invert());
  // Five steps are the values 0, 0.25, 0.5, 0.75 and 1. 0.6 * 4 = 2.4 rounds to step 2, which is
  // 0.5, and 7 is held at 1.
  bar->numberOfSteps = 5;
  bar->SetValue(0.6f);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  bar->SetValue(7);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  // The value at a point on the bar (right to left).
  EXPECT_NEAR(bar->ValueAt({25, 0, 0}), 0.25f, 1e-5);
}

TEST(ScrollBarTest, HandleSpansBarSizeAtTheValue) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* fg = world.Sprite(panel->transform(), "box", 1, 10, 100);
  auto* bar = GameObject::Create("Bar", panel->transform())->AddComponent<ScrollBar>();
  bar->foregroundWidget = Ref<Widget>(fg);
  bar->fillDirection = ProgressFill::TopToBottom;
  bar->SetBarSize(0.25f);
  struct Case {
    float value;
    Vector4 region;
  };
  // A handle of 0.25 leaves 0.75 to travel, and its top edge is at 1 - value * 0.75. At 0.5 that
  // is 0.625, with the bottom edge 0.25 lower at 0.375.
  for (Case c :
       {Case{0, {0, 0.75f, 1, 1}}, Case{1, {0, 0, 1, 0.25f}}, Case{0.5f, {0, 0.375f, 1, 0.625f}}}) {
    bar->SetValue(c.value);
    bar->ForceUpdate();
    EXPECT_EQ(fg->drawRegion(), c.region) << c.value;
  }
}

TEST(TextInputTest, TypingLimitsSubmitAndPasswordMask) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  TextLabel* label = world.Label(panel->transform(), "Enter a name", 0, 200, 20);
  auto* input = label->gameObject()->AddComponent<TextInput>();
  input->label = Ref<TextLabel>(label);
  input->characterLimit = 6;
  // The label's own text serves as the prompt: it gives way when the field is selected and comes
  // back once the field is empty and no longer selected.
  world.Step();
  EXPECT_EQ(label->text(), "Enter a name");
  input->Insert("ignored");  // not selected
  EXPECT_EQ(input->value(), "");
  // A press selects the field, and typed text is accepted only from then on.
  input->OnPress(true);
  EXPECT_TRUE(input->isSelected());
  EXPECT_EQ(label->text(), "");
  int submits = 0;
  std::string submitted;
  input->submitted.Add([&] {
    ++submits;
    submitted = TextInput::current()->value();
  });
  // Input is taken one character at a time, and the limit counts characters, not bytes. "ab中文de"
  // reaches 6, the backspace removes e, f fills the place again, and g and h no longer fit.
  input->Insert("ab中文de\bfgh");
  EXPECT_EQ(input->value(), "ab中文df");
  // A newline submits instead of being added to the value.
  input->Insert("\n");
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(submitted, "ab中文df");
  // Setting the value follows the same rules as typing: the newline is dropped and "linebreak" is
  // cut to 6 characters.
  input->SetValue("line\nbreak");
  EXPECT_EQ(input->value(), "linebr");

  // Password: the label holds one star per character and nothing of the value, ever.
  input->inputType = TextInputType::Password;
  input->SetValue("s3cr");
  EXPECT_EQ(label->text(), "****");
  EXPECT_EQ(label->processedText(), "****");
  input->Insert("et");
  EXPECT_EQ(input->value(), "s3cret");
  EXPECT_EQ(label->text(), "******");
  world.Step();
  // Six stars with four vertices each, so the drawn text is the mask as well.
  EXPECT_EQ(label->geometry().verts.size(), 6u * 4u);
  FieldCollector fields;
  // Collects the label's reflected fields, so the value is looked for in each of them and not just
  // in the text getters.
  label->Reflect(fields);
  for (const auto& f : fields.fields)
    EXPECT_EQ(FieldToString(f.ref).find("s3cret"), std::string::npos) << f.name;
  input->OnSelect(false);
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(label->text(), "******");
  input->SetValue("");
  EXPECT_EQ(label->text(), "Enter a name");
}

TEST(PointerListenerTest, CallsBackWithTheObjectWhileEnabled) {
  UiWorld world;
  GameObject* go = GameObject::Create("Go");
  PointerListener* l = PointerListener::Get(go);
  // The first call adds the component and later ones return the same one, so callers can use Get
  // freely without stacking listeners.
  EXPECT_EQ(PointerListener::Get(go), l);
  l->parameter = 42;
  GameObject* clicked = nullptr;
  Vector2 dragged;
  bool pressed = false;
  l->onClick = [&](GameObject* g) { clicked = g; };
  l->onDrag = [&](GameObject*, const Vector2& d) { dragged = d; };
  l->onPress = [&](GameObject*, bool p) { pressed = p; };
  l->OnClick();
  l->OnDrag({3, 4});
  l->OnPress(true);
  EXPECT_EQ(clicked, go);
  EXPECT_EQ(dragged, Vector2(3, 4));
  EXPECT_TRUE(pressed);
  // The parameter is a std::any, so it must be read back as the exact type stored; any other type
  // throws.
  EXPECT_EQ(std::any_cast<int>(l->parameter), 42);
  l->SetEnabled(false);
  // Cleared first, or the pointer from the earlier click would hide whether the disabled listener
  // called back.
  clicked = nullptr;
  l->OnClick();
  EXPECT_EQ(clicked, nullptr);
}

TEST(WidgetGridTest, RepositionsBySortingLinesAndPivot) {
  UiWorld world;
  GameObject* grid = GameObject::Create("Grid");
  auto* g = grid->AddComponent<WidgetGrid>();
  g->cellWidth = 10;
  g->cellHeight = 20;
  // Made out of alphabetical order, so that sorted and unsorted layouts differ: "a" is second as
  // created, at x 10, but first when sorted.
  for (const char* name : {"c", "a", "d", "b", "e"}) GameObject::Create(name, grid->transform());
  auto pos = [&](const char* n) { return grid->transform()->Find(n)->localPosition(); };
  struct Case {
    GridArrangement arrangement;
    GridSorting sorting;
    int maxPerLine;
    WidgetPivot pivot;
    const char* name;
    Vector3 expected;
  };
  // A limit of 0 means one endless line, and lines go down or to the right. With 2 per line "d"
  // has index 3, so column 1 and row 1 either way; "e" has index 4, which in a vertical grid is
  // column 2, row 0. The pivot then shifts the whole block: five cells span 40 between first and
  // last, so centring puts "a" at -20.
  const Case cases[] = {
      {GridArrangement::Horizontal, GridSorting::None, 0, WidgetPivot::TopLeft, "a", {10, 0, 0}},
      {GridArrangement::Horizontal,
       GridSorting::Alphabetic,
       0,
       WidgetPivot::TopLeft,
       "e",
       {40, 0, 0}},
      {GridArrangement::Horizontal,
       GridSorting::Alphabetic,
       2,
       WidgetPivot::TopLeft,
       "d",
       {10, -20, 0}},
      {GridArrangement::Vertical,
       GridSorting::Alphabetic,
       2,
       WidgetPivot::TopLeft,
       "d",
       {10, -20, 0}},
      {GridArrangement::Vertical,
       GridSorting::Alphabetic,
       2,
       WidgetPivot::TopLeft,
       "e",
       {20, 0, 0}},
      {GridArrangement::Horizontal,
       GridSorting::Alphabetic,
       0,
       WidgetPivot::Center,
       "a",
       {-20, 0, 0}},
      {GridArrangement::Horizontal,
       GridSorting::Alphabetic,
       2,
       WidgetPivot::BottomRight,
       "a",
       {-10, 40, 0}},
  };
  for (const Case& c : cases) {
    g->arrangement = c.arrangement;
    g->sorting = c.sorting;
    g->maxPerLine = c.maxPerLine;
    g->pivot = c.pivot;
    g->Reposition();
    EXPECT_EQ(pos(c.name), c.expected) << c.name << " " << static_cast<int>(c.arrangement);
  }
  // Hidden children are skipped, and the grid repositions when asked from a frame.
  g->pivot = WidgetPivot::TopLeft;
  g->maxPerLine = 0;
  g->hideInactive = true;
  grid->transform()->Find("a")->gameObject()->SetActive(false);
  // Only a request: the layout happens in the next frame, so the callback set two lines down is
  // still in time. Sorting and arrangement are left from the last row above, which puts "b" in the
  // first cell once "a" is hidden.
  g->repositionNow = true;
  int repositioned = 0;
  g->onReposition = [&] { ++repositioned; };
  world.Step();
  EXPECT_EQ(repositioned, 1);
  EXPECT_EQ(pos("b"), Vector3(0, 0, 0));
  EXPECT_EQ(g->GetChildList().size(), 4u);
}

}  // namespace
}  // namespace engine
