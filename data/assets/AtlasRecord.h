#pragma once

#include <string>

#include "platform/objects/Component.h"

namespace varnos {

// The name of the atlas a UI object was authored with, kept on the object; nothing reads it.
class AtlasRecord : public engine::Component {
  ENGINE_COMPONENT(AtlasRecord, engine::Component)

 public:
  std::string mAtlasName;
  std::string mControlType;

  void Reflect(engine::Fields& f) override {
    Component::Reflect(f);
    f("mAtlasName", mAtlasName)("mControlType", mControlType);
  }
};

}  // namespace varnos
