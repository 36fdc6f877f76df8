/*
 * Holds the object found at the step's layer and cell and leads to its position until a life-skill
 * event names that same object. InitParam has to run before CanShow, which searches on the layer
 * it reads.
 */
#include "features/guide/GuideResourcesOpen.h"

#include "core/text/SharesUtil.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void GuideResourcesOpen::InitParam() {
  GuideLeadStep::InitParam();
  auto numbers = SharesUtil::GetIntListByComma(mGuideData->param);
  if (numbers.size() > 2) mLayer = numbers[2];
}

bool GuideResourcesOpen::CanShow() {
  if (!MainScreenReady()) return false;
  const TileMapManager* map = TileMapManager::current();
  if (SceneObj* obj = map ? map->GetRealSceneObj(mLayer, mLx, mLy) : nullptr)
    mObjRes = SceneObjRef<SceneObj>(obj);
  return mObjRes.get() != nullptr;
}

void GuideResourcesOpen::OnShow() {
  RegisterEvent(GeneratorType::LiveSkill, {this, &GuideResourcesOpen::OnLiveSkillAck});
  GuideLeadStep::OnShow();
}

engine::Transform* GuideResourcesOpen::GetGuideTransform() {
  SceneObj* obj = mObjRes.get();
  if (!obj) {
    // The null target makes GuideWindow give its effect back and hide the arrow.
    mStep = 0;
    return nullptr;
  }
  return LeadTo(obj->xPos(), obj->yPos(), kOperateButton, false);
}

void GuideResourcesOpen::OnLiveSkillAck(const EventArgs* record) {
  const auto* args = dynamic_cast<const EventArgs1<SceneObj*>*>(record);
  // Without the null test, an event carrying no object would match a resource that is already
  // gone.
  if (args && args->param1 && args->param1 == mObjRes.get()) SetArrive();
}

}  // namespace varnos
