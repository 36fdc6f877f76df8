#pragma once

#include "render/sprite/TileBehaviorType.h"
#include "world/kinds/FloorBase.h"

namespace varnos {

class GameSpriteDefinition;

// A floor tile of layer 1, with the knock and dissolve operations offered to a map feature that
// strikes floors.
class Floor : public FloorBase {
 public:
  // The sprite definition's flag (flag bits of the sprite word dropped); true without one.
  bool canbreak() const;
  bool Knock();
  // Destroys the floor when its sprite has no replacement for the behaviour.
  bool ToReplace(TileBehaviorType behaviour);
  // The same test on the definition's own replacement list.
  void ChangeSprite(TileBehaviorType behaviour);
  // True when the sprite's knock replacement has a replacement for the behaviour; then a
  // surface object on the floor's cell is cleared and destroyed.
  bool ToDissolve(TileBehaviorType behaviour, SceneObj* obj);
  void Dissolve();

 private:
  const GameSpriteDefinition* Definition() const;
};

}  // namespace varnos
