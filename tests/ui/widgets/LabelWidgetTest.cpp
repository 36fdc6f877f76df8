/*
 * Checks what the label adds to plain text: a language binding applied on waking, an outline with
 * shadow drawn as extra copies of the glyphs, and reading these settings from a template. The
 * binding tests build labels asleep, change the text or the language source, and only then let
 * them wake, because that order decides which text wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/Template.h"
#include "tests/ui/widgets/WidgetTestSupport.h"

namespace varnos::testing {
namespace {

class LabelWidgetTest : public WidgetTest {
 protected:
  // A bound label built asleep, so that code may set its text before it wakes (Finish).
  LabelWidget* Bound(engine::ObjectBuilder& build, bool setByCode) {
    engine::GameObject* go = build.NewObject("Bound", Root());
    auto* l = build.AddComponent<LabelWidget>(go);
    l->SetFont(font);
    l->mUserLanguage = LabelWidget::UserLanguage::UserLanguage;
    l->mLanguageId = 7;
    // Going through the label's own setter before Finish marks the text as set by code, which
    // keeps the binding from replacing it.
    if (setByCode) l->SetText("from code");
    return l;
  }
};

TEST_F(LabelWidgetTest, LanguageBindingAppliesOnceAtWakeUnlessCodeSetTheText) {
  texts.texts[7] = "bound text";
  engine::ObjectBuilder build;
  LabelWidget* bound = Bound(build, false);
  LabelWidget* coded = Bound(build, true);
  build.Finish();
  EXPECT_EQ(bound->text(), "bound text");
  EXPECT_FALSE(bound->mSetText);
  EXPECT_EQ(coded->text(), "from code");
  EXPECT_TRUE(coded->mSetText);

  // The source text is changed first, so that a second binding on reactivation would be visible.
  texts.texts[7] = "changed";
  bound->gameObject()->SetActive(false);
  bound->gameObject()->SetActive(true);  // no second binding
  EXPECT_EQ(bound->text(), "bound text");
}

TEST_F(LabelWidgetTest, BoundLabelKeepsItsTextBeforeTheLanguageServiceHasTexts) {
  LanguageManager::Instance().SetSource(nullptr);
  engine::ObjectBuilder build;
  LabelWidget* l = Bound(build, false);
  // The qualified call uses the base class setter, so the text is not marked as set by code and
  // only the absent language source can keep it.
  l->TextLabel::SetText("template");
  build.Finish();
  EXPECT_EQ(l->text(), "template");
}

struct Fill {
  std::vector<engine::Vector3> verts;
  std::vector<engine::Vector2> uvs;
  std::vector<engine::Color32> cols;
};

Fill FillOf(LabelWidget* l) {
  Fill f;
  l->OnFill(f.verts, f.uvs, f.cols);
  return f;
}

// The outline copy is every glyph grown by the outline width on each side, the shadow a plain
// copy moved by (-x, -y), and the text comes last.
TEST_F(LabelWidgetTest, OutlineShadowDrawsAGrownCopyAndAShadowBehindTheText) {
  for (float width : {0.0f, 2.0f}) {
    SCOPED_TRACE(width);
    LabelWidget* l = Label(Root(), "Ab");
    l->SetEffectDistance({1.5f, 3});
    // Taken before the effect is switched on, as the plain text that all three copies are measured
    // against.
    std::vector<engine::Vector3> text = FillOf(l).verts;
    ASSERT_FALSE(text.empty());
    l->mOutWidth = width;
    l->SetEffectStyle(LabelWidget::Effect::OutlineShadow);
    Fill f = FillOf(l);
    std::size_t n = text.size();
    ASSERT_EQ(f.verts.size(), 3 * n);
    // Signs for the four corners of a glyph in vertex order: at width 2, corner 0 moves by (-2,
    // -2) and corner 2 by (2, 2). Width 0 leaves the copy on top of the text but still emits it.
    const float cx[4] = {-1, -1, 1, 1};
    const float cy[4] = {-1, 1, 1, -1};
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_FLOAT_EQ(f.verts[i].x, text[i].x + cx[i % 4] * width);
      EXPECT_FLOAT_EQ(f.verts[i].y, text[i].y + cy[i % 4] * width);
      EXPECT_FLOAT_EQ(f.verts[n + i].x, text[i].x - 1.5f);
      EXPECT_FLOAT_EQ(f.verts[n + i].y, text[i].y - 3);
      EXPECT_FLOAT_EQ(f.verts[2 * n + i].x, text[i].x);
    }
    engine::Object::DestroyImmediate(l->gameObject());
  }
}

TEST_F(LabelWidgetTest, TemplateReadsTheFourthEffectStyle) {
  auto t = engine::Template::Parse(R"({"name": "L", "components": [
      {"type": "LabelWidget", "fields": {"effectStyle": "OutlineShadow", "mOutWidth": 2.5,
                                         "text": "x"}}]})",
                                   "label");
  ASSERT_NE(t, nullptr);
  engine::GameObject* go = t->Instantiate();
  auto* l = go->GetComponent<LabelWidget>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->effectStyle(), LabelWidget::Effect::OutlineShadow);
  EXPECT_FLOAT_EQ(l->mOutWidth, 2.5f);
  // Text read from a template must not count as set by code, or it would block a language binding.
  EXPECT_FALSE(l->mSetText);
  for (const std::string& e : world.errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace varnos::testing
