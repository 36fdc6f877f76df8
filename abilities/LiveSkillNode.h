#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "platform/objects/PerRuntime.h"
#include "world/objects/SceneObj.h"

namespace varnos {

// Gathers a map resource with the hero's life skill: the controls are held (the forced
// operation), the hero plays its gathering clip with its weapon hidden, and the progress window
// runs for the gathering time; when it has run out the gathering request goes to the server,
// whose acknowledgement clears the forced operation and so ends the node. A resource without a
// row or a life skill without a record starts nothing and the node finishes at once.
class LiveSkillNode : public PerformNode {
 public:
  static constexpr const char* kLoopSound = "caijiguocheng";
  static constexpr const char* kDoneSound = "huodeziyuan";
  static constexpr const char* kClip = "caiji";
  static constexpr const char* kStandClip = "stand";
  static constexpr const char* kWindow = "SkillProcessWindow";
  static constexpr std::int32_t kTreasureSkill = 6;

  // Opens the progress window with its parameters (head point, seconds, life-skill record,
  // completion callback); the window manager's window of that name unless replaced.
  using OpenWindow = std::function<void(std::vector<std::any> params)>;
  static inline engine::PerRuntime<OpenWindow> openWindow;

  // Only the object is kept; the two integers are not used.
  void SetLiveSkill(std::int32_t prama, std::int32_t paramb, SceneObj* obj);
  SceneObj* sceneObj() const { return mSceneobj.get(); }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override;

 private:
  SceneObjRef<SceneObj> mSceneobj;
  bool started_ = false;
};

}  // namespace varnos
