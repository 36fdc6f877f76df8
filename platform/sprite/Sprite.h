#pragma once

#include "platform/sprite/BaseSprite.h"

namespace engine {

// The plain sprite: the definition's mesh as it stands.
class Sprite : public BaseSprite {
  ENGINE_COMPONENT(Sprite, BaseSprite)
};

}  // namespace engine
