/*
 * Joins an accepted task with its table row and works out its progress and texts. isFinish
 * compares nowCount with the row's count, and nowCount asks the team or the bag for some condition
 * types and returns the stored nowProcess for the others. The condition text is filled through
 * GetDataString, so it shows the same live numbers.
 */
#include "data/team/TaskInfo.h"

#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ItemRows.h"
#include "data/team/GameUtils.h"
#include "data/team/IBagCounts.h"
#include "data/team/TeamManager.h"

namespace varnos {

std::shared_ptr<TaskInfo> TaskInfo::NewTaskInfo(const MsgTask& msg) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<TaskData>(msg.configID) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the TaskData id = " + std::to_string(msg.configID));
    return nullptr;
  }
  return std::make_shared<TaskInfo>(msg.id, std::move(row), msg.count);
}

std::int32_t TaskInfo::nowCount() const {
  TeamManager* team = TeamManager::Instance();
  switch (row_->conditiontype) {
    case 1:
      // Returning the required count itself makes a task of this type finished at any time.
      return row_->conditionCount;
    case 11:
      return team ? team->GetTeamCombatValue() : 0;
    case 12: {
      // All listed events must be finished to give 1; a single open one, or an empty list, gives
      // 0. There is no partial count, so with three events and two finished the progress is still
      // 0.
      auto events = SharesUtil::GetIntListByComma(row_->conditionGameEvent);
      if (events.empty()) return 0;
      for (std::int32_t e : events)
        if (!team || !team->HasFinishGameEvent(e)) return 0;
      return 1;
    }
    case 13:
      return IBagCounts::BagCount(row_->conditionTarget);
    default:
      return nowProcess;
  }
}

std::string TaskInfo::name() const {
  return LanguageManager::Instance().GetLanguage(row_->nameLid);
}
std::string TaskInfo::desStr() const {
  return LanguageManager::Instance().GetLanguage(row_->desLid);
}
std::string TaskInfo::tipsStr() const {
  return row_->Tips < 1 ? std::string() : LanguageManager::Instance().GetLanguage(row_->Tips);
}

std::string TaskInfo::conditionDesStr() const {
  bool finished = isFinish();
  std::string text = Utils::GetFormatStr(
      LanguageManager::Instance().GetLanguage(row_->simpleDesLid),
      [this](const std::string& n) { return GetDataString(n).value_or(std::string()); });
  // A finished condition is wrapped in colour markup, which is why GetDataString escapes the
  // markup of an inserted item name.
  return finished ? "[00ff00]" + text + "[-]" : text;
}

std::optional<std::string> TaskInfo::GetDataString(const std::optional<std::string>& name) const {
  if (!name) return std::nullopt;
  if (*name == "itemname") {
    LoaderManager* loader = LoaderManager::Instance();
    auto item = loader ? loader->GetConfigData<BagItemData>(row_->conditionTarget) : nullptr;
    if (!item) {
      // Once per record: the text is built again at every redraw.
      if (!mLoggedMissingItem)
        Debuger::LogError("TaskData " + std::to_string(row_->id) +
                          " names the missing item id = " + std::to_string(row_->conditionTarget));
      mLoggedMissingItem = true;
      return std::string();
    }
    return GameUtils::EscapeMarkup(LanguageManager::Instance().GetLanguage(item->nameLid));
  }
  if (*name == "count") return std::to_string(row_->conditionCount);
  if (*name == "nowcount") return std::to_string(nowCount());
  if (*name == "countstr")
    return std::to_string(nowCount()) + "/" + std::to_string(row_->conditionCount);
  // A name that is not known comes back unchanged and so stays readable in the text. For progress
  // 3 of 10, "countstr" gives "3/10".
  return *name;
}

}  // namespace varnos
