#pragma once

#include <memory>

#include "platform/objects/Fields.h"

namespace engine {

// The game's own fields of a sprite definition, read from the same record as the toolkit's. The
// game registers one class (ENGINE_SPRITE_DEFINITION_DATA) at start-up; every definition read
// afterwards carries an instance of it.
class SpriteDefinitionData {
 public:
  virtual ~SpriteDefinitionData() = default;
  virtual void Reflect(Fields& f) = 0;

  using Factory = std::shared_ptr<SpriteDefinitionData> (*)();
  // Set once, by the registrar of the macro; nullptr: definitions carry no game data.
  static Factory factory();
  static std::shared_ptr<SpriteDefinitionData> Make();

  struct Registrar {
    explicit Registrar(Factory f);
  };

 private:
  static Factory& Slot();
};

}  // namespace engine

// Registers the game's definition-data class (default-constructible, derived from
// SpriteDefinitionData). Use once, at namespace scope in a source file.
#define ENGINE_SPRITE_DEFINITION_DATA(Type)                                                \
  static const ::engine::SpriteDefinitionData::Registrar engineSpriteDefinitionRegistrar_{ \
      []() -> std::shared_ptr<::engine::SpriteDefinitionData> {                            \
        return std::make_shared<Type>();                                                   \
      }};
