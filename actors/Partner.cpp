/*
 * Looks up the team's record for the row id and sets the camp before the base step and
 * CreateActor, which builds the actor.
 */
#include "actors/Partner.h"

#include "data/team/TeamManager.h"
#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Partner, Partner);

void Partner::OnCreateByRelevanceID(std::int32_t configID) {
  partnerID = configID;
  TeamManager* team = TeamManager::Instance();
  actorInfo = team ? team->GetPartnerByConfigID(configID) : nullptr;
  targetCamp = AttackTargetCamp::partner;
  Actor::OnCreateByRelevanceID(configID);
  CreateActor();
}

}  // namespace varnos
