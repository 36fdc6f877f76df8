#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/QuestRows.h"
#include "platform/base/Color.h"

namespace varnos {

// An owned title over its row.
class TitleInfo {
 public:
  // The record of the row, or nullptr (logged) when the row is missing.
  static std::shared_ptr<TitleInfo> NewTitleInfo(std::int32_t id);
  explicit TitleInfo(std::shared_ptr<const TitleData> row) : row_(std::move(row)) {}

  std::int32_t titleID() const { return row_->id; }
  std::string name() const;
  std::string des() const;
  // What the title gives, as its row describes it.
  std::string awardStr() const;
  std::int32_t quality() const { return row_->quality; }
  engine::Color qualityColor() const;
  std::int32_t propertyID() const { return row_->protectPropertyID; }
  std::int32_t liveSkill() const { return row_->protectLiveskill; }
  std::int32_t liveSkillCD() const { return row_->protectCD; }
  const TitleData& titleData() const { return *row_; }

 private:
  std::shared_ptr<const TitleData> row_;
};

}  // namespace varnos
