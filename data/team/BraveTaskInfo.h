#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/QuestRows.h"
#include "data/team/MsgMyBraveTask.h"
#include "platform/base/Color.h"

namespace varnos {

// One of the player's own brave tasks over its row.
class BraveTaskInfo {
 public:
  // Nullptr when the brave-task row is missing (logged).
  static std::shared_ptr<BraveTaskInfo> NewBraveTaskInfo(const MsgMyBraveTask& msg);
  BraveTaskInfo(const MsgMyBraveTask& msg, std::shared_ptr<const BraveTaskData> row);

  std::int64_t id = 0;
  std::int32_t createTime = 0;
  std::int64_t startTime = 0;
  std::string releaserName;
  std::int32_t nowProcess = 0;
  bool isWaiting = false;

  const BraveTaskData& braveTaskData() const { return *row_; }
  std::int32_t configID() const { return row_->id; }
  std::int32_t conditionCount() const { return row_->conditionCount; }
  std::int32_t conditionTarget() const { return row_->conditionTarget; }
  std::int32_t quality() const { return row_->quality; }
  std::int32_t finishAward() const { return row_->finishAward; }
  engine::Color qualityColor() const;

  std::int32_t nowCount() const;
  bool isFinish() const { return nowCount() >= row_->conditionCount; }
  // Seconds left: of the wait while waiting, else of the time to finish; never below 0.
  std::int32_t cd() const;
  std::string name() const;
  std::string desStr() const;
  std::optional<std::string> GetDataString(const std::optional<std::string>& name) const;

 private:
  std::shared_ptr<const BraveTaskData> row_;
};

}  // namespace varnos
