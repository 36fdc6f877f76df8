/*
 * Keeps the single registered factory in a function-local static, so a Registrar running during
 * another source file's static initialization can already store into it.
 */
#include "platform/sprite/SpriteDefinitionData.h"

namespace engine {

SpriteDefinitionData::Factory& SpriteDefinitionData::Slot() {
  static Factory f = nullptr;
  return f;
}

SpriteDefinitionData::Factory SpriteDefinitionData::factory() { return Slot(); }

std::shared_ptr<SpriteDefinitionData> SpriteDefinitionData::Make() {
  Factory f = Slot();
  return f ? f() : nullptr;
}

SpriteDefinitionData::Registrar::Registrar(Factory f) { Slot() = f; }

}  // namespace engine
