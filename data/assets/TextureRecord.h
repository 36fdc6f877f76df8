#pragma once

#include <string>

#include "platform/objects/Component.h"

namespace varnos {

// The name of the texture a UI object was authored with, kept on the object; nothing reads it.
class TextureRecord : public engine::Component {
  ENGINE_COMPONENT(TextureRecord, engine::Component)

 public:
  std::string mTextureName;

  void Reflect(engine::Fields& f) override {
    Component::Reflect(f);
    f("mTextureName", mTextureName);
  }
};

}  // namespace varnos
