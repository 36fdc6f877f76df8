#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/QuestRows.h"
#include "data/team/MsgTask.h"
#include "data/team/TaskType.h"

namespace varnos {

// An accepted task: the server's instance (id and progress) over its task row. Progress of the
// condition types 1, 11, 12 and 13 is computed on every read.
class TaskInfo {
 public:
  // Nullptr when the task row is missing (logged).
  static std::shared_ptr<TaskInfo> NewTaskInfo(const MsgTask& msg);
  TaskInfo(std::int64_t taskId, std::shared_ptr<const TaskData> row, std::int32_t count)
      : id(taskId), nowProcess(count), row_(std::move(row)) {}

  std::int64_t id = 0;
  std::int32_t nowProcess = 0;

  const TaskData& taskData() const { return *row_; }
  std::int32_t configID() const { return row_->id; }
  std::int32_t conditionCount() const { return row_->conditionCount; }
  std::int32_t conditionTarget() const { return row_->conditionTarget; }
  std::int32_t finishAward() const { return row_->reward; }
  std::int32_t town() const { return row_->town; }
  std::int32_t level() const { return row_->level; }
  std::int32_t acceptNpc() const { return row_->AcceptNpc; }
  std::int32_t submitNpc() const { return row_->Npc; }
  TaskType taskType() const { return static_cast<TaskType>(row_->Type); }

  std::int32_t nowCount() const;
  bool isFinish() const { return nowCount() >= row_->conditionCount; }

  std::string name() const;
  std::string desStr() const;
  std::string tipsStr() const;
  std::string conditionDesStr() const;
  // "itemname" is the item's name with its markup made plain; "" (logged once) without the row.
  std::optional<std::string> GetDataString(const std::optional<std::string>& name) const;

 private:
  std::shared_ptr<const TaskData> row_;
  mutable bool mLoggedMissingItem = false;
};

}  // namespace varnos
