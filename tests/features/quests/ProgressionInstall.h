#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "data/GameDataManager.h"
#include "data/HandbookInfo.h"
#include "data/HandbookManager.h"
#include "data/team/GameUtils.h"
#include "features/items/ItemsFeature.h"
#include "features/quests/QuestsFeature.h"
#include "net/transport/MsgManager.h"
#include "ui/notice/GameNotice.h"

namespace varnos::testing {

// The start-up of the progression windows' tests, as a login makes it: the features' managers
// and seams (with the handbook pop-up's record, which the root services install), the
// per-connection managers and every message handler. The rows are loaded before.
inline void InstallProgression() {
  GameUtils::Init();
  ItemsFeature::Install();
  HandbookManager::Register();
  QuestsFeature::Install();
  GameNotice::Init();
  GameNotice::SetPopShowRecordFinder(PopShowType::handBook, [](std::int32_t id) -> std::any {
    HandbookManager* handbook = HandbookManager::Instance();
    std::shared_ptr<HandbookInfo> entry = handbook ? handbook->GetHandbookInfo(id) : nullptr;
    return entry ? std::any(std::move(entry)) : std::any();
  });
  GameDataManager::NewManager()->InitGameData();
  MsgManager::Instance().InitMsg();
}

}  // namespace varnos::testing
