#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/AnimationCurve.h"
#include "platform/render/AnimationEvent.h"
#include "platform/render/WrapMode.h"

namespace engine {

// Curves on properties of an object tree and events at times. A curve's target is the object
// at `path` below the animated one ("" itself), its component of class `type` and a float
// property: for "Transform" "localPosition.x|y|z", "localScale.x|y|z", "localEulerAngles.x|y|z";
// for other classes a float field the class reflects under that name.
class AnimationClip {
 public:
  struct Binding {
    std::string path;
    std::string type;
    std::string property;
    AnimationCurve curve;
    void Reflect(Fields& f) { f("path", path)("type", type)("property", property)("curve", curve); }
  };

  std::string name;
  // Seconds; grows to the last key of every curve set.
  float length = 0;
  WrapMode wrapMode = WrapMode::Default;
  float frameRate = 30;
  std::vector<AnimationEvent> events;
  std::vector<Binding> curves;

  void SetCurve(std::string_view path, std::string_view type, std::string_view property,
                AnimationCurve curve);
  // Events stay in time order.
  void AddEvent(AnimationEvent e);
  void ClearCurves() { curves.clear(); }

  void Reflect(Fields& f) {
    f("name", name)("length", length)("wrapMode", wrapMode)("frameRate", frameRate);
    f("events", events)("curves", curves);
  }
};

}  // namespace engine
