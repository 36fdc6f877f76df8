#include "ui/widgets/LabelWidget.h"

#include "core/text/LanguageManager.h"

namespace varnos {

namespace {
// The toolkit's fields except its effect style, which the label keeps with its own enumeration.
class WithoutEffectStyle final : public engine::Fields {
 public:
  explicit WithoutEffectStyle(engine::Fields& inner) : inner_(inner) {}
  void Visit(std::string_view name, const engine::FieldRef& field) override {
    if (name != "effectStyle") inner_.Visit(name, field);
  }

 private:
  engine::Fields& inner_;
};

engine::LabelEffect ToolkitEffect(LabelWidget::Effect style) {
  switch (style) {
    case LabelWidget::Effect::Shadow:
      return engine::LabelEffect::Shadow;
    case LabelWidget::Effect::Outline:
      return engine::LabelEffect::Outline;
    default:
      return engine::LabelEffect::None;
  }
}
}  // namespace

void LabelWidget::SetText(const std::string& text) {
  mSetText = true;
  TextLabel::SetText(text);
}

void LabelWidget::SetEffectStyle(Effect style) {
  if (style == mEffectStyle) return;
  mEffectStyle = style;
  TextLabel::SetEffectStyle(ToolkitEffect(style));
  MarkAsChanged();
}

void LabelWidget::SetGrey(bool needGrey) {
  if (isGray == needGrey) return;
  if (needGrey) {
    tempApplyGradient = applyGradient();
    tempGradientTop = gradientTop();
    tempGradientBottom = gradientBottom();
    tempEffectStyle = mEffectStyle;
    tempEffectColor = color();
    if (applyGradient()) SetApplyGradient(false);
    if (mEffectStyle != Effect::None) SetEffectStyle(Effect::None);
    isGray = true;
    SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
  } else {
    isGray = false;
    SetColor(tempEffectColor);
    SetApplyGradient(tempApplyGradient);
    SetGradientTop(tempGradientTop);
    SetGradientBottom(tempGradientBottom);
    SetEffectStyle(tempEffectStyle);
  }
}

void LabelWidget::Awake() {
  TextLabel::Awake();
  TextLabel::SetEffectStyle(ToolkitEffect(mEffectStyle));
  if (mSetText || mUserLanguage != UserLanguage::UserLanguage) return;
  LanguageManager& texts = LanguageManager::Instance();
  // Before the language service has its texts the template's text stays.
  if (!texts.source()) return;
  // Past the text property, so that the label still counts as not set by code.
  TextLabel::SetText(texts.GetLanguage(mLanguageId));
}

void LabelWidget::FillEffects(std::vector<engine::Vector3>& verts,
                              std::vector<engine::Vector2>& uvs,
                              std::vector<engine::Color32>& cols) {
  if (mEffectStyle != Effect::OutlineShadow) {
    TextLabel::FillEffects(verts, uvs, cols);
    return;
  }
  const engine::Vector2& d = effectDistance();
  AppendShadow(verts, uvs, cols, 0, 0, mOutWidth);
  AppendShadow(verts, uvs, cols, -d.x, -d.y, 0);
}

void LabelWidget::Reflect(engine::Fields& f) {
  WithoutEffectStyle toolkit(f);
  TextLabel::Reflect(toolkit);
  f("effectStyle", mEffectStyle);
  f("tempGradientTop", tempGradientTop)("tempGradientBottom", tempGradientBottom);
  f("tempEffectColor", tempEffectColor)("tempApplyGradient", tempApplyGradient);
  f("tempEffectStyle", tempEffectStyle)("isGray", isGray)("mLanguageId", mLanguageId);
  f("mUserLanguage", mUserLanguage)("mOutWidth", mOutWidth);
}

}  // namespace varnos
