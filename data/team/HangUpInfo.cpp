/*
 * Finds a spot's item and the range row matching the team's current life-skill value; without the
 * team, skill, loader or a matching row, the range is nullptr.
 */
#include "data/team/HangUpInfo.h"

#include <string>

#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"
#include "data/team/ItemInfo.h"
#include "data/team/LiveSkillInfo.h"
#include "data/team/TeamManager.h"

namespace varnos {

std::shared_ptr<ItemInfo> HangUpInfo::itemInfo() const {
  if (!itemMade_) {
    // Set before the lookup, so a null result is remembered too and not looked up again.
    itemMade_ = true;
    item_ = ItemInfo::NewItemInfo(row_->itemID);
  }
  return item_;
}

std::shared_ptr<const HangUpRangeData> HangUpInfo::GetRangeData() const {
  TeamManager* team = TeamManager::Instance();
  auto skill = team ? team->GetLiveSkillInfo(row_->needLiveSkill) : nullptr;
  if (!skill) {
    Debuger::LogError("Can not find the liveSkillID = " + std::to_string(row_->needLiveSkill) +
                      " in HangUpData " + std::to_string(row_->id));
    return nullptr;
  }
  return FindRange(row_->rangeID, skill->nowValue());
}

std::shared_ptr<const HangUpRangeData> HangUpInfo::FindRange(std::int32_t rangeId,
                                                             std::int32_t value) {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader) return nullptr;
  const std::int64_t first = std::int64_t{rangeId} * 1000;
  // Missing ids are skipped, not taken as the group's end: group 3 scans 3000 to 3999, and the
  // lowest matching id wins.
  for (std::int64_t i = 0; i < 1000; ++i) {
    const std::int64_t id = first + i;
    // Computed in 64 bits so nothing overflows: group 2147483 stops at i = 648, past 2147483647.
    if (id < INT32_MIN || id > INT32_MAX) break;
    auto row = loader->GetConfigData<HangUpRangeData>(static_cast<std::int32_t>(id));
    if (!row) continue;
    // Such a row could match no value; the check exists to report it.
    if (row->startValue > row->endValue) {
      Debuger::LogError("HangUpRangeData " + std::to_string(id) + " starts above its end");
      continue;
    }
    if (row->startValue <= value && value <= row->endValue) return row;
  }
  return nullptr;
}

}  // namespace varnos
