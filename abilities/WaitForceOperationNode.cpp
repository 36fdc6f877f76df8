/*
 * Polls the team's flag at each step; without a team it finishes at once.
 */
#include "abilities/WaitForceOperationNode.h"

#include "data/team/TeamManager.h"

namespace varnos {

ActionResult WaitForceOperationNode::OnExcute() {
  TeamManager* team = TeamManager::Instance();
  return team && team->isForceOperation() ? ActionResult::Running : ActionResult::Success;
}

}  // namespace varnos
