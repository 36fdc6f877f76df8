#include "ui/widgets/LabelWidget.h"

#include <cmath>

#include "core/text/LanguageManager.h"
#include "platform/base/Mathf.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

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
bool IsWordSpace(char32_t ch) {
  return ch == U' ' || ch == U'\u2009' || ch == U'\u200A' || ch == U'\u200B';
}

// Word wrap with a width of its own for the first line. A word that does not fit on a line
// holding no word yet (the text's first word on its first line, say) is cut where it overflows;
// from the first East Asian character on, spaces no longer end words.
std::u32string WrapRows(const engine::TextSettings& s, std::u32string_view text, float firstSurplus,
                        float regionWidth) {
  std::u32string out;
  // Ends a line: a space ending the output (not at its very start) becomes the break.
  auto endLine = [&out] {
    if (out.size() > 1 && IsWordSpace(out.back()))
      out.back() = U'\n';
    else
      out.push_back(U'\n');
  };
  auto advance = [&s](char32_t previous, char32_t ch) {
    engine::GlyphInfo g;
    if (!s.font || !s.font->GetGlyph(ch, s.fontSize, g) || g.advance == 0) return 0.0f;
    float w = g.advance * s.fontScale + s.spacingX;
    if (previous != 0) w += s.font->GetKerning(previous, ch, s.fontSize) * s.fontScale;
    return w;
  };
  float remaining = firstSurplus;
  bool lineHasWord = false;
  bool eastAsian = false;
  std::size_t start = 0;
  char32_t prev = 0;
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    char32_t ch = text[offset];
    if (ch >= 0x3000) eastAsian = true;
    if (ch == U'\n') {
      out.append(text.substr(start, offset - start + 1));
      start = offset + 1;
      lineHasWord = false;
      remaining = regionWidth;
      prev = 0;
      continue;
    }
    float w = advance(prev, ch);
    if (w == 0) continue;
    remaining -= w;
    bool space = IsWordSpace(ch);
    if (space && !eastAsian) {
      out.append(text.substr(start, offset - start + 1));
      start = offset + 1;
      lineHasWord = true;
    }
    if (engine::Mathf::Round(remaining) < 0) {
      if (lineHasWord) {
        // The pending word goes whole to a new line, measured again from its first character.
        endLine();
        lineHasWord = false;
        remaining = regionWidth;
        prev = 0;
        offset = start - 1;
        continue;
      }
      out.append(text.substr(start, offset - start));
      endLine();
      if (space) {
        start = offset + 1;
        remaining = regionWidth;
      } else {
        start = offset;
        remaining = regionWidth - advance(0, ch);
      }
      prev = 0;
      continue;
    }
    prev = ch;
  }
  if (start < text.size()) out.append(text.substr(start));
  return out;
}

}  // namespace

std::vector<std::string> LabelWidget::CalcurlateRowText(std::string_view text, int firstSurplus,
                                                        int regionWidth) {
  std::vector<std::string> pieces;
  if (text.empty() || regionWidth <= 0) return pieces;
  engine::TextSettings s = GetTextSettings();
  s.fontScale = 1;
  s.spacingX = static_cast<float>(spacingX());
  s.encoding = false;
  s.regionWidth = static_cast<float>(regionWidth);
  s.regionHeight = 1000000;
  std::u32string wrapped =
      WrapRows(s, engine::TextLayout::Decode(text), static_cast<float>(firstSurplus),
               static_cast<float>(regionWidth));
  std::vector<std::u32string_view> lines;
  std::u32string_view rest = wrapped;
  for (;;) {
    std::size_t br = rest.find(U'\n');
    lines.push_back(rest.substr(0, br));
    if (br == std::u32string_view::npos) break;
    rest.remove_prefix(br + 1);
  }
  std::size_t n = lines.size();
  pieces.push_back(engine::TextLayout::Encode(lines.front()));
  if (n >= 3) {
    // The rows between the first and the last, as one block.
    std::size_t from = static_cast<std::size_t>(lines[1].data() - wrapped.data());
    std::size_t to =
        static_cast<std::size_t>(lines[n - 2].data() - wrapped.data()) + lines[n - 2].size();
    std::string middle =
        engine::TextLayout::Encode(std::u32string_view(wrapped).substr(from, to - from));
    if (!middle.empty()) pieces.push_back(std::move(middle));
  }
  if (n >= 2) pieces.push_back(engine::TextLayout::Encode(lines.back()));
  return pieces;
}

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
