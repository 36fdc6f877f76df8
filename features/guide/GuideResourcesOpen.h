#pragma once

#include "abilities/SceneObjRef.h"
#include "features/guide/GuideLeadStep.h"

namespace varnos {

class SceneObj;
struct EventArgs;

// Leads the hero along the path to the resource on the row's cell and layer (its third number),
// then points at the operate button; done when the hero's life skill works that object.
class GuideResourcesOpen : public GuideLeadStep {
 public:
  using GuideLeadStep::GuideLeadStep;

  void InitParam() override;
  bool CanShow() override;
  bool CanClose() override { return false; }
  engine::Transform* GetGuideTransform() override;

  int layer() const { return mLayer; }
  SceneObj* resource() const { return mObjRes.get(); }

 protected:
  void OnShow() override;

 private:
  void OnLiveSkillAck(const EventArgs* record);

  int mLayer = 0;
  SceneObjRef<SceneObj> mObjRes;
};

}  // namespace varnos
