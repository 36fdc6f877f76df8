/*
 * Chooses between leading the hero and pointing at the final button. LeadTo works out the target
 * afresh on each call and stores the phase in mStep, from which noticeString picks the text.
 */
#include "features/guide/GuideLeadStep.h"

#include "actors/Player.h"
#include "core/text/LanguageManager.h"
#include "core/text/SharesUtil.h"
#include "data/team/GameUtils.h"

namespace varnos {

void GuideLeadStep::InitParam() {
  auto numbers = SharesUtil::GetIntListByComma(mGuideData->param);
  if (numbers.size() > 1) {
    mLx = numbers[0];
    mLy = numbers[1];
  }
}

std::string GuideLeadStep::noticeString() const {
  if (mStep == 2) return LanguageManager::Instance().GetLanguage(mGuideData->noticeLanID);
  if (mStep == 1) return LanguageManager::Instance().GetLanguage(mGuideData->helpNoticeLanID);
  return std::string();
}

void GuideLeadStep::OnShow() {
  AddTeamHandlers();
  OpenOverlay();
}

void GuideLeadStep::OnFinish() {
  RemoveTeamHandlers();
  CloseOverlay();
}

engine::Transform* GuideLeadStep::LeadTo(int x, int y, const char* button, bool straight) {
  // Reset first, so that without a main window or hero the notice is empty.
  mStep = 0;
  Player* hero = Hero();
  if (!Main() || !hero) return nullptr;
  // Facing the cell is not enough: while the button is inactive, the code falls through to the
  // move buttons.
  if (Faces(*hero, x, y)) {
    if (engine::Transform* control = ActiveControl(button)) {
      mStep = 2;
      return control;
    }
  }
  mStep = 1;
  if (straight) return MoveButton(GameUtils::GetMoveDir(hero->xPos(), hero->yPos(), x, y));
  return PathTarget(x, y);
}

}  // namespace varnos
