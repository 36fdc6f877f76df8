/*
 * Shows one notice by id in a single step, succeeding even when there is no notice service.
 */
#include "abilities/ShowNoticeNode.h"

#include "data/team/IGameNotice.h"

namespace varnos {

ActionResult ShowNoticeNode::OnExcute() {
  if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(mNoticeID, {});
  return ActionResult::Success;
}

}  // namespace varnos
