#include "features/quests/QuestsFeature.h"

#include <any>
#include <memory>

#include "combat/CombatRound.h"
#include "data/team/MercenaryInfo.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/AchievementManager.h"
#include "features/quests/GloryWarManager.h"
#include "features/quests/TechnologyManager.h"
#include "ui/notice/GameNotice.h"

namespace varnos {

void QuestsFeature::Install() {
  AchievementManager::Register();
  TechnologyManager::Register();
  // The pop-up shows a record of its own, apart from the manager's.
  GameNotice::SetPopShowRecordFinder(PopShowType::achievement, [](std::int32_t id) -> std::any {
    std::shared_ptr<AchievementInfo> record = AchievementInfo::NewAchievementInfo(id);
    return record ? std::any(std::move(record)) : std::any();
  });
  // A contract that needs an achievement opens once it is finished.
  MercenaryInfo::achievementFinished = [](std::int32_t id) {
    AchievementManager* m = AchievementManager::Instance();
    return m && m->HasFinish(id);
  };
  GloryWarManager::Register();
  CombatRound::gloryWarRoundEnd = [] {
    if (GloryWarManager* war = GloryWarManager::Instance()) war->OnDoneInstruct();
  };
}

}  // namespace varnos
