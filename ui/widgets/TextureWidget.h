#pragma once

#include "data/team/IGreyWidget.h"
#include "platform/base/Color.h"
#include "platform/ui/TextureImage.h"

namespace varnos {

// The toolkit's texture widget with a reversible grey look (tinted black).
class TextureWidget : public engine::TextureImage, public IGreyWidget {
  ENGINE_COMPONENT(TextureWidget, engine::TextureImage)
 public:
  engine::Color tempColor{0, 0, 0, 0};
  bool isGray = false;

  void SetGrey(bool needGrey) override;
  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
