/*
 * Saves the tint before painting it black and restores it afterwards; the early return stops a
 * repeated greying from saving black as the original.
 */
#include "ui/widgets/TextureWidget.h"

namespace varnos {

void TextureWidget::SetGrey(bool needGrey) {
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

void TextureWidget::Reflect(engine::Fields& f) {
  f("tempColor", tempColor)("isGray", isGray);
  TextureImage::Reflect(f);
}

}  // namespace varnos
