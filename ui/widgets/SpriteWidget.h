#pragma once

#include <string>

#include "data/team/IGreyWidget.h"
#include "platform/base/Color.h"
#include "platform/ui/AtlasSprite.h"

namespace varnos {

// The toolkit's sprite with a reversible grey look (tinted black) and a sprite-name setter that
// keeps the current sprite for a name its atlas lacks.
class SpriteWidget : public engine::AtlasSprite, public IGreyWidget {
  ENGINE_COMPONENT(SpriteWidget, engine::AtlasSprite)
 public:
  engine::Color tempColor{0, 0, 0, 0};
  bool isGray = false;

  void SetGrey(bool needGrey) override;
  // Hides the toolkit's setter: only a sprite of the current atlas is taken.
  void SetSpriteName(const std::string& name);

  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
