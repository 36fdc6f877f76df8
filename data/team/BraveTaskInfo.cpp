/*
 * Joins one brave-task message to its configuration row and derives the texts, progress and
 * countdown from both. The factory returns no object without a row, so the accessors read the row
 * unchecked. desStr passes placeholder names to GetDataString, which calls nowCount and isFinish,
 * so a description reflects the progress at the moment it is built.
 */
#include "data/team/BraveTaskInfo.h"

#include <algorithm>

#include "core/GameTime.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/team/GameUtils.h"
#include "data/team/IBagCounts.h"

namespace varnos {

std::shared_ptr<BraveTaskInfo> BraveTaskInfo::NewBraveTaskInfo(const MsgMyBraveTask& msg) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<BraveTaskData>(msg.configID) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the BraveTaskData id = " + std::to_string(msg.configID));
    return nullptr;
  }
  // Kept: the countdown never goes below 0.
  if (msg.time < 0 || msg.createTime < 0)
    Debuger::LogError("BraveTask id = " + std::to_string(msg.id) + " has a negative time");
  return std::make_shared<BraveTaskInfo>(msg, std::move(row));
}

BraveTaskInfo::BraveTaskInfo(const MsgMyBraveTask& msg, std::shared_ptr<const BraveTaskData> row)
    : id(msg.id),
      createTime(msg.createTime),
      startTime(msg.time),
      releaserName(msg.releaserName),
      nowProcess(msg.process),
      isWaiting(msg.isWaiting),
      row_(std::move(row)) {}

engine::Color BraveTaskInfo::qualityColor() const {
  return GameUtils::GetQualityColor(row_->quality);
}

std::int32_t BraveTaskInfo::nowCount() const {
  // Condition type 4 is measured by the items held, so the progress number from the message is
  // ignored for it.
  return row_->conditionType == 4 ? IBagCounts::BagCount(row_->conditionTarget) : nowProcess;
}

std::int32_t BraveTaskInfo::cd() const {
  std::int64_t now = GameTime::CurrentTime();
  std::int64_t left;
  if (isWaiting) {
    std::int64_t wait = GameParamData::Instance ? GameParamData::Instance->braveTaskWaitTime : 0;
    // Two deadlines run during the wait and the nearer one counts. With startTime 1000, a wait of
    // 300, createTime 900, releaseTime 500 and now 1100, the remainders are 200 and 300, so 200 is
    // kept.
    left = std::min(startTime + wait - now, std::int64_t{row_->releaseTime} + createTime - now);
  } else {
    left = startTime + row_->finishTime - now;
  }
  // Clamping in 64 bits comes before the cast, so a distant deadline is capped instead of wrapping
  // to a negative number.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

std::string BraveTaskInfo::name() const {
  return LanguageManager::Instance().GetLanguage(row_->nameLid);
}

std::string BraveTaskInfo::desStr() const {
  return Utils::GetFormatStr(
      LanguageManager::Instance().GetLanguage(row_->simpleDesLid),
      [this](const std::string& n) { return GetDataString(n).value_or(std::string()); });
}

std::optional<std::string> BraveTaskInfo::GetDataString(
    const std::optional<std::string>& name) const {
  if (!name) return std::nullopt;
  if (*name == "itemname") {
    LoaderManager* loader = LoaderManager::Instance();
    auto item = loader ? loader->GetConfigData<BagItemData>(row_->conditionTarget) : nullptr;
    return item ? LanguageManager::Instance().GetLanguage(item->nameLid) : std::string();
  }
  if (*name == "count") return std::to_string(row_->conditionCount);
  if (*name == "nowcount") return std::to_string(nowCount());
  if (*name == "countstr") {
    std::string text = std::to_string(nowCount()) + "/" + std::to_string(row_->conditionCount);
    // With 3 of 5 the text is "3/5"; with 5 of 5 it becomes "[00ff00]5/5[-]".
    return isFinish() ? "[00ff00]" + text + "[-]" : text;
  }
  return *name;
}

}  // namespace varnos
