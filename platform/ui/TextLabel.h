#pragma once

#include <memory>
#include <string>

#include "platform/objects/AssetRef.h"
#include "platform/render/Material.h"
#include "platform/ui/FreeTypeFont.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Widget.h"

namespace engine {

ENGINE_ENUM(LabelOverflow, std::uint8_t, ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2,
            ResizeHeight = 3)
ENGINE_ENUM(LabelEffect, std::uint8_t, None = 0, Shadow = 1, Outline = 2)
ENGINE_ENUM(LabelAlignment, std::uint8_t, Automatic = 0, Left = 1, Center = 2, Right = 3)
ENGINE_ENUM(LabelFontStyle, std::uint8_t, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3)

// A text widget. The text is laid out in the widget's rectangle: wrapped at its width, cut
// at its height and max lines, and either shrunk to fit, clamped, or the widget resized to the
// text. "[rrggbb]" ... "[-]" colours parts of the text while the markup is on. Effects draw the
// glyph quads again behind the text: one shadow copy, or four outline copies.
class TextLabel : public Widget {
  ENGINE_COMPONENT(TextLabel, Widget)
 public:
  const std::string& text() const { return text_; }
  virtual void SetText(const std::string& text);
  const Font* font() const { return font_.get(); }
  const std::shared_ptr<const Font>& sharedFont() const { return font_; }
  void SetFont(std::shared_ptr<const Font> font);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  LabelFontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(LabelFontStyle s);
  LabelOverflow overflowMethod() const { return overflow_; }
  void SetOverflowMethod(LabelOverflow o);
  LabelAlignment alignment() const { return alignment_; }
  void SetAlignment(LabelAlignment a);
  int maxLineCount() const { return maxLines_; }
  void SetMaxLineCount(int lines);
  int spacingX() const { return spacingX_; }
  int spacingY() const { return spacingY_; }
  void SetSpacingX(int x);
  void SetSpacingY(int y);
  bool supportEncoding() const { return encoding_; }
  void SetSupportEncoding(bool on);

  bool applyGradient() const { return gradient_; }
  void SetApplyGradient(bool on);
  const Color& gradientTop() const { return gradientTop_; }
  const Color& gradientBottom() const { return gradientBottom_; }
  void SetGradientTop(const Color& c);
  void SetGradientBottom(const Color& c);

  LabelEffect effectStyle() const { return effect_; }
  void SetEffectStyle(LabelEffect e);
  const Color& effectColor() const { return effectColor_; }
  void SetEffectColor(const Color& c);
  const Vector2& effectDistance() const { return effectDistance_; }
  void SetEffectDistance(const Vector2& d);

  // The text as laid out (line breaks added, clamped text cut), UTF-8.
  std::string processedText() const;
  // Size of the laid-out text in pixels, and the scale a shrinking label prints at.
  Vector2 printedSize();
  float fontScale();
  // True when the whole text fitted the last layout.
  bool fits();

  // The label's measuring settings (font, size, spacing, region, markup) at its current scale.
  TextSettings GetTextSettings() { return Settings(fontScale()); }
  // Lays the text out again now (it is done lazily before measuring or filling).
  void ProcessText();
  void MakePixelPerfect() override;

  // The label's material, else the runtime's shared text material.
  Material* material() const override;
  // The font's glyph images, when it has them.
  const Texture* mainTexture() const override { return font_ ? font_->texture() : nullptr; }
  void SetMaterial(std::shared_ptr<Material> m);

  void OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
              std::vector<Color32>& cols) override;
  bool fillOutdated() const override { return font_ && font_->uvEpoch() != filledEpoch_; }
  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void OnDimensionsChanged() override;
  // The layout is out of date (and the geometry with it).
  void Invalidate();
  TextSettings Settings(float scale) const;
  // Emits the effect copies of the text quads [0, count) of `src` into the output, each moved
  // by (x, y) and each glyph grown by `weight` on every side; the colour is the effect colour.
  void AppendShadow(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                    std::vector<Color32>& cols, float x, float y, float weight) const;
  // The copies drawn behind the text; the default draws the label's effect style.
  virtual void FillEffects(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                           std::vector<Color32>& cols);

  // The text quads of the last fill, before effects.
  std::vector<Vector3> textVerts_;
  std::vector<Vector2> textUvs_;
  std::vector<Color32> textCols_;

 private:
  void EnsureProcessed();

  std::string text_;
  AssetRef<FreeTypeFont> fontRef_;
  std::shared_ptr<const Font> font_;
  std::shared_ptr<Material> material_;
  std::int32_t fontSize_ = 20;
  LabelFontStyle fontStyle_ = LabelFontStyle::Normal;
  LabelOverflow overflow_ = LabelOverflow::ShrinkContent;
  LabelAlignment alignment_ = LabelAlignment::Automatic;
  std::int32_t maxLines_ = 0;
  std::int32_t spacingX_ = 0;
  std::int32_t spacingY_ = 0;
  bool encoding_ = true;
  bool gradient_ = false;
  Color gradientTop_ = Color::white();
  Color gradientBottom_ = Color(0.7f, 0.7f, 0.7f, 1);
  LabelEffect effect_ = LabelEffect::None;
  Color effectColor_ = Color::black();
  Vector2 effectDistance_{1, 1};

  bool processed_ = false;
  bool processing_ = false;
  std::uint32_t filledEpoch_ = 0;  // the font's texture coordinates the last fill took
  bool fits_ = true;
  float scale_ = 1;
  Vector2 printed_;
  std::u32string decoded_;
  std::u32string wrapped_;
};

}  // namespace engine
