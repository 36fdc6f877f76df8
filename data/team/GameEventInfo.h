#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/QuestRows.h"

namespace varnos {

// One game event: its row and whether the player has finished it (and, in this run, not yet
// looked at it in the story window).
class GameEventInfo {
 public:
  // The record of the row, or nullptr (logged) when the row is missing.
  static std::shared_ptr<GameEventInfo> NewGameEventInfo(std::int32_t id);
  explicit GameEventInfo(std::shared_ptr<const GameEventData> row) : row_(std::move(row)) {}

  bool hasFinish = false;
  bool isNew = false;

  const GameEventData& gameEventData() const { return *row_; }
  std::int32_t eventID() const { return row_->id; }
  std::int32_t dialogID() const { return row_->dialogID; }
  std::int32_t partnerID() const { return row_->partnerID; }
  std::int32_t needGameEventID() const { return row_->needGameEventID; }
  std::int32_t needItem() const { return row_->needItem; }
  std::int32_t needItemCount() const { return row_->needItemCount; }
  std::int32_t rewardID() const { return row_->rewardID; }
  std::int32_t tileAreaID() const { return row_->tileAreaID; }
  std::int32_t taskID() const { return row_->taskID; }
  bool isStory() const { return row_->isStory > 0; }
  std::string name() const;
  std::string des() const;

 private:
  std::shared_ptr<const GameEventData> row_;
};

}  // namespace varnos
