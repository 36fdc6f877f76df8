#include "ui/widgets/SpriteWidget.h"

namespace varnos {

void SpriteWidget::SetGrey(bool needGrey) {
  // Colours are saved only on the way into grey, so greying twice keeps the real ones.
  if (isGray == needGrey) return;
  if (needGrey) {
    isGray = true;
    tempColor = color();
    SetColor(engine::Color::black());
  } else {
    isGray = false;
    SetColor(tempColor);
  }
}

void SpriteWidget::SetSpriteName(const std::string& name) {
  const engine::WidgetAtlas* a = atlas();
  if (!a || name.empty() || !a->GetSprite(name)) return;
  AtlasSprite::SetSpriteName(name);
}

void SpriteWidget::Reflect(engine::Fields& f) {
  f("tempColor", tempColor)("isGray", isGray);
  AtlasSprite::Reflect(f);
}

}  // namespace varnos
