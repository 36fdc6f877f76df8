#pragma once

#include <string_view>

#include "platform/objects/GameObject.h"

namespace varnos {

// What the canvas pools share: making a canvas from its template, and the resumed placement.
class CanvasPoolUtil {
 public:
  // The template's instance's component T; nullptr (the instance destroyed) when it has none.
  template <class T>
  static T* Instantiate(std::string_view path) {
    engine::GameObject* object = InstantiateTemplate(path);
    if (!object) return nullptr;
    if (T* t = object->GetComponent<T>()) return t;
    engine::Object::Destroy(object);
    return nullptr;
  }
  static engine::GameObject* InstantiateTemplate(std::string_view path);
  // Unparented, unrotated at the origin with scale one, and shown.
  static void Resume(engine::GameObject* object);
  // Parked hidden under the holder.
  static void Park(engine::GameObject* object, engine::GameObject* holder);
};

}  // namespace varnos
