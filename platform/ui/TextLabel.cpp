/*
 * Turns a string and its style into glyph quads for a widget. Text, font and spacing setters drop
 * the cached layout, while colour, effect and material setters only mark the geometry as changed.
 * ProcessText runs when a measure or a fill needs it and caches the wrapped text, scale, printed
 * size and fit flag. OnFill prints from that cache, moves the quads into the widget's rectangle
 * and puts the effect copies ahead of them.
 */
#include "platform/ui/TextLabel.h"

#include <cmath>

#include "platform/objects/Runtime.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
// Reports whether the value really changed, so that setting the same value again costs no new
// layout.
template <class T>
bool Assign(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void TextLabel::Invalidate() {
  processed_ = false;
  Widget::MarkAsChanged();
}

void TextLabel::OnDimensionsChanged() {
  // ProcessText can resize the widget itself; a size change arriving during that must not mark the
  // layout being made as out of date.
  if (!processing_) processed_ = false;
}

void TextLabel::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void TextLabel::SetFont(std::shared_ptr<const Font> font) {
  if (font == font_) return;
  font_ = std::move(font);
  Invalidate();
}

void TextLabel::SetFontSize(int size) {
  // The size is clamped before it is compared, so an out-of-range request that clamps to the
  // current size changes nothing.
  if (Assign(fontSize_, std::clamp(size, 1, FreeTypeFont::kMaxSize))) Invalidate();
}
void TextLabel::SetFontStyle(LabelFontStyle s) {
  if (Assign(fontStyle_, s)) Invalidate();
}
void TextLabel::SetOverflowMethod(LabelOverflow o) {
  if (Assign(overflow_, o)) Invalidate();
}
void TextLabel::SetAlignment(LabelAlignment a) {
  if (Assign(alignment_, a)) Invalidate();
}
void TextLabel::SetMaxLineCount(int lines) {
  // Negative counts become 0, which WrapText takes as no limit.
  if (Assign(maxLines_, std::max(lines, 0))) Invalidate();
}
void TextLabel::SetSpacingX(int x) {
  if (Assign(spacingX_, x)) Invalidate();
}
void TextLabel::SetSpacingY(int y) {
  if (Assign(spacingY_, y)) Invalidate();
}
void TextLabel::SetSupportEncoding(bool on) {
  if (Assign(encoding_, on)) Invalidate();
}
void TextLabel::SetApplyGradient(bool on) {
  if (Assign(gradient_, on)) Widget::MarkAsChanged();
}
void TextLabel::SetGradientTop(const Color& c) {
  gradientTop_ = c;
  Widget::MarkAsChanged();
}
void TextLabel::SetGradientBottom(const Color& c) {
  gradientBottom_ = c;
  Widget::MarkAsChanged();
}
void TextLabel::SetEffectStyle(LabelEffect e) {
  if (Assign(effect_, e)) Widget::MarkAsChanged();
}
void TextLabel::SetEffectColor(const Color& c) {
  effectColor_ = c;
  Widget::MarkAsChanged();
}
void TextLabel::SetEffectDistance(const Vector2& d) {
  effectDistance_ = d;
  Widget::MarkAsChanged();
}
void TextLabel::SetMaterial(std::shared_ptr<Material> m) {
  if (m == material_) return;
  material_ = std::move(m);
  Widget::MarkAsChanged();
}

Material* TextLabel::material() const {
  if (material_) return material_.get();
  if (!Runtime::Current()) return nullptr;
  return RenderSystem::Get()
      .CachedMaterial("ui/text", [] { return Material::Create("Unlit/Text"); })
      .get();
}

std::string TextLabel::processedText() const {
  // The getter is const but may have to lay the text out first, which fills the cache and, in the
  // resizing modes, changes the widget's dimensions.
  const_cast<TextLabel*>(this)->EnsureProcessed();
  return TextLayout::Encode(wrapped_);
}

Vector2 TextLabel::printedSize() {
  EnsureProcessed();
  return printed_;
}

float TextLabel::fontScale() {
  EnsureProcessed();
  return scale_;
}

bool TextLabel::fits() {
  EnsureProcessed();
  return fits_;
}

void TextLabel::EnsureProcessed() {
  if (!processed_) ProcessText();
}

TextSettings TextLabel::Settings(float scale) const {
  TextSettings s;
  // A borrowed pointer: the settings must not outlive the label's hold on this font.
  s.font = font_.get();
  s.fontSize = fontSize_;
  s.fontScale = scale;
  // Spacing is scaled here, once; TextLayout applies fontScale to advances and kerning but adds
  // the spacing as it is.
  s.spacingX = static_cast<float>(spacingX_) * scale;
  s.spacingY = static_cast<float>(spacingY_) * scale;
  s.maxLines = maxLines_;
  s.regionWidth = static_cast<float>(width());
  s.regionHeight = static_cast<float>(height());
  s.encoding = encoding_;
  LabelAlignment a = alignment_;
  if (a == LabelAlignment::Automatic) {
    // Pivots are numbered row by row, three to a row, so the remainder is the column: pivot 5
    // gives 2, the right one.
    int col = static_cast<int>(pivot()) % 3;
    a = col == 0 ? LabelAlignment::Left : col == 1 ? LabelAlignment::Center : LabelAlignment::Right;
  }
  s.alignment = a == LabelAlignment::Center  ? TextAlignment::Center
                : a == LabelAlignment::Right ? TextAlignment::Right
                                             : TextAlignment::Left;
  s.gradient = gradient_;
  s.gradientTop = gradientTop_;
  s.gradientBottom = gradientBottom_;
  return s;
}

void TextLabel::ProcessText() {
  // Set before the work starts, so that a measuring call made while the widget is being resized
  // does not enter ProcessText again.
  processed_ = true;
  processing_ = true;
  TextLayout::Decode(text_, decoded_);
  scale_ = 1;
  TextSettings s = Settings(1);
  switch (overflow_) {
    case LabelOverflow::ResizeFreely: {
      // With a region this large, in practice only the text's own line breaks and the line limit
      // shape the result. The printed size is then rounded up, so 41.2 becomes 42 and the text
      // still fits.
      s.regionWidth = s.regionHeight = 1000000;
      fits_ = TextLayout::WrapText(s, decoded_, wrapped_);
      Vector2 p = TextLayout::CalculatePrintedSize(s, wrapped_);
      SetDimensions(static_cast<int>(std::ceil(p.x)), static_cast<int>(std::ceil(p.y)));
      break;
    }
    case LabelOverflow::ResizeHeight: {
      s.regionHeight = 1000000;
      fits_ = TextLayout::WrapText(s, decoded_, wrapped_);
      Vector2 p = TextLayout::CalculatePrintedSize(s, wrapped_);
      SetDimensions(width(), static_cast<int>(std::ceil(p.y)));
      break;
    }
    case LabelOverflow::ClampContent:
      fits_ = TextLayout::WrapText(s, decoded_, wrapped_);
      break;
    case LabelOverflow::ShrinkContent:
      fits_ = TextLayout::WrapText(s, decoded_, wrapped_);
      // Tries each whole size below the set one until the text fits: from size 20 the scales are
      // 0.95, 0.9 and so on down to 0.05. If none fits, the size 1 layout stays and fits_ is
      // false. Each try wraps the whole text again.
      for (int size = fontSize_ - 1; !fits_ && size >= 1; --size) {
        scale_ = static_cast<float>(size) / static_cast<float>(fontSize_);
        s = Settings(scale_);
        fits_ = TextLayout::WrapText(s, decoded_, wrapped_);
      }
      break;
  }
  printed_ = TextLayout::CalculatePrintedSize(Settings(scale_), wrapped_);
  processing_ = false;
}

void TextLabel::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  if (overflow_ == LabelOverflow::ResizeFreely) return;
  // The size the text needs, unwrapped.
  TextSettings s = Settings(1);
  s.regionWidth = s.regionHeight = 1000000;
  // Wraps into local strings, so that this measurement does not overwrite the cached layout.
  std::u32string text = TextLayout::Decode(text_);
  std::u32string lines;
  TextLayout::WrapText(s, text, lines);
  Vector2 p = TextLayout::CalculatePrintedSize(s, lines);
  SetDimensions(static_cast<int>(std::ceil(p.x)), static_cast<int>(std::ceil(p.y)));
}

void TextLabel::AppendShadow(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                             std::vector<Color32>& cols, float x, float y, float weight) const {
  Color c = effectColor_;
  float effectAlpha = effectColor_.a * finalAlpha();
  // The signs follow the corner order Print emits (bottom left, top left, top right, bottom
  // right), so a positive weight pushes each corner outwards. Another order would distort the
  // quads.
  static constexpr float kCornerX[4] = {-1, -1, 1, 1};
  static constexpr float kCornerY[4] = {-1, 1, 1, -1};
  for (std::size_t i = 0; i < textVerts_.size(); ++i) {
    const Vector3& v = textVerts_[i];
    verts.push_back({v.x + x + kCornerX[i % 4] * weight, v.y + y + kCornerY[i % 4] * weight, v.z});
    uvs.push_back(textUvs_[i]);
    std::uint8_t own = textCols_[i].a;
    // A faint glyph gets an equally fainter copy: effect alpha 0.5 with a glyph alpha of 51 gives
    // 0.5 * 51 / 255 = 0.1.
    c.a = own == 255 ? effectAlpha : effectAlpha * static_cast<float>(own) / 255.0f;
    cols.push_back(c);
  }
}

void TextLabel::FillEffects(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                            std::vector<Color32>& cols) {
  float x = effectDistance_.x, y = effectDistance_.y;
  if (effect_ == LabelEffect::Shadow) {
    AppendShadow(verts, uvs, cols, x, -y, 0);
  } else if (effect_ == LabelEffect::Outline) {
    AppendShadow(verts, uvs, cols, x, -y, 0);
    AppendShadow(verts, uvs, cols, -x, y, 0);
    AppendShadow(verts, uvs, cols, x, y, 0);
    AppendShadow(verts, uvs, cols, -x, -y, 0);
  }
}

void TextLabel::OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                       std::vector<Color32>& cols) {
  EnsureProcessed();
  textVerts_.clear();
  textUvs_.clear();
  textCols_.clear();
  // Recorded before the early return too, otherwise a label with no text would keep reporting its
  // fill as outdated.
  if (font_) filledEpoch_ = font_->uvEpoch();
  if (!font_ || wrapped_.empty()) return;
  TextSettings s = Settings(scale_);
  s.tint = Color(drawingColor());
  TextLayout::Print(s, wrapped_, textVerts_, textUvs_, textCols_);
  // Labels filled earlier in this frame, before the atlas grew, are filled again next frame.
  filledEpoch_ = font_->uvEpoch();
  Vector4 d = drawingDimensions();
  int row = static_cast<int>(pivot()) / 3;
  float free = static_cast<float>(height()) - printed_.y;
  // Print puts the top of the first line at y 0 and works downwards, so this is where that top
  // lands: the upper edge, the middle, or one text height above the lower edge. With height 50 and
  // text 20 high, middle text starts 15 below the upper edge.
  float top = row == 0 ? d.w : row == 1 ? d.w - std::floor(free * 0.5f) : d.y + printed_.y;
  for (Vector3& v : textVerts_) {
    v.x += d.x;
    v.y += top;
  }
  // Must follow the move above, because the copies are made from the positions in textVerts_.
  FillEffects(verts, uvs, cols);
  verts.insert(verts.end(), textVerts_.begin(), textVerts_.end());
  uvs.insert(uvs.end(), textUvs_.begin(), textUvs_.end());
  cols.insert(cols.end(), textCols_.begin(), textCols_.end());
}

void TextLabel::Awake() {
  Widget::Awake();
  // A font already set by code wins over the one named in the template.
  if (!font_ && fontRef_) font_ = fontRef_.shared();
  // Reflect binds the fields directly, past the setters, so a layout made earlier may not match
  // them.
  processed_ = false;
}

void TextLabel::Reflect(Fields& f) {
  Widget::Reflect(f);
  f("text", text_)("font", fontRef_)("material", material_)("fontSize", fontSize_)("fontStyle",
                                                                                   fontStyle_);
  f("overflowMethod", overflow_)("alignment", alignment_)("maxLineCount", maxLines_);
  f("spacingX", spacingX_)("spacingY", spacingY_)("supportEncoding", encoding_);
  f("applyGradient", gradient_)("gradientTop", gradientTop_)("gradientBottom", gradientBottom_);
  f("effectStyle", effect_)("effectColor", effectColor_)("effectDistance", effectDistance_);
}

}  // namespace engine
