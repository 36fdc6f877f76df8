#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/team/IGreyWidget.h"
#include "platform/base/Color.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

// The toolkit's label with a reversible grey look (grey colour, no gradient, no effect), a
// binding to the language table applied once when it wakes, a flag telling whether code set its
// text, and a fourth effect: an outline of its own width under a shadow.
class LabelWidget : public engine::TextLabel, public IGreyWidget {
  ENGINE_COMPONENT(LabelWidget, engine::TextLabel)
 public:
  ENGINE_NESTED_ENUM(UserLanguage, std::uint8_t, UserLanguage = 0, NonuserLanguage = 1)
  ENGINE_NESTED_ENUM(Effect, std::uint8_t, None = 0, Shadow = 1, Outline = 2, OutlineShadow = 3)

  engine::Color tempGradientTop{0, 0, 0, 0};
  engine::Color tempGradientBottom{0, 0, 0, 0};
  // Holds the label's own colour while grey, despite the name.
  engine::Color tempEffectColor{0, 0, 0, 0};
  bool tempApplyGradient = false;
  Effect tempEffectStyle = Effect::None;
  bool isGray = false;
  std::int32_t mLanguageId = -1;
  UserLanguage mUserLanguage = UserLanguage::NonuserLanguage;
  float mOutWidth = 1.0f;
  bool mSetText = false;

  void SetText(const std::string& text) override;
  Effect effectStyle() const { return mEffectStyle; }
  // Hides the toolkit's setter, which knows only the first three effects.
  void SetEffectStyle(Effect style);
  void SetGrey(bool needGrey) override;

  // Splits a text for a flowing paragraph, measured in the label's font, size and spacing
  // without markup: the first line may be `firstSurplus` wide, every later one `regionWidth`.
  // At most three pieces: what continues the current row, the whole rows after it as one
  // multi-line piece, and the last row. Empty for an empty text or a region of 0 or less.
  std::vector<std::string> CalcurlateRowText(std::string_view text, int firstSurplus,
                                             int regionWidth);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void FillEffects(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                   std::vector<engine::Color32>& cols) override;

 private:
  Effect mEffectStyle = Effect::None;
};

}  // namespace varnos
