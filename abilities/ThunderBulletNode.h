#pragma once

#include <string>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "world/objects/SceneObj.h"

namespace varnos {

// An instant lightning strike on a target: the strike's sound and effect. Finishes in its first
// step.
class ThunderBulletNode : public PerformNode {
 public:
  static constexpr const char* kSound = "wallcrash14";

  // The effect "Prefabs/Effect/" + name, or a full resource path.
  void SetBulletName(SceneObj* hurter, const std::string& bulletName);
  void SetBulletPath(SceneObj* hurter, std::string path);
  const std::string& path() const { return path_; }
  SceneObj* sceneObj() const { return sceneObj_.get(); }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  std::string path_;
  SceneObjRef<SceneObj> sceneObj_;
};

}  // namespace varnos
