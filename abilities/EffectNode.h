#pragma once

#include <cstdint>
#include <string>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/LifeTarget.h"
#include "world/objects/ActorPlace.h"

namespace varnos {

// An effect ("Prefabs/Effect/" + path) on a target or a map cell, with an optional sound and
// camera shake. Finishes in its first step.
class EffectNode : public PerformNode {
 public:
  static constexpr float kShakeTime = 0.25f;
  static constexpr float kShakeAmplitude = 0.1f;

  void SetEffect(LifeTarget* target, ActorPlace place, std::string path, std::string sound);
  void SetEffect(std::int32_t x, std::int32_t y, std::string path, std::string sound);
  // Set by a builder to shake the map camera.
  bool isShareCamera = false;

  LifeTarget* lifeTarget() const { return mLifeTarget.get(); }
  ActorPlace place() const { return mPlace; }
  const std::string& path() const { return mPath; }
  const std::string& sound() const { return mSound; }

  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  SceneObjRef<LifeTarget> mLifeTarget;
  ActorPlace mPlace = ActorPlace::center;
  std::int32_t mLx = 0;
  std::int32_t mLy = 0;
  std::string mPath;
  std::string mSound;
};

}  // namespace varnos
