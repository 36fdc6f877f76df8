#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/TownRows.h"

namespace varnos {

class PartnerInfo;

// A life skill over its row, and how well the team does it: the weighted sum of the row's
// properties over the formation partners who are not down, recomputed on every read.
class LiveSkillInfo {
 public:
  // The explanation's head, with the skill's name as its one argument.
  static constexpr std::int32_t kTipsText = 103;

  // The record of the row, or nullptr (logged) when the row is missing.
  static std::shared_ptr<LiveSkillInfo> NewLiveSkillInfo(std::int32_t id);
  explicit LiveSkillInfo(std::shared_ptr<const LiveSkillData> row) : row_(std::move(row)) {}

  std::int32_t configID() const { return row_->id; }
  std::int32_t skillID() const { return row_->id; }
  const LiveSkillData& liveSkillData() const { return *row_; }
  // The pack's texts, ready for a label (markup in them shows as written).
  std::string name() const;
  std::string cdName() const;
  const std::string& icon() const { return row_->icon; }
  // The team's value: the sum of GetValue over the formation partners who are not down.
  std::int32_t nowValue() const;

  // One partner's part: property x weight / 100 for every weight, each term truncated toward
  // zero before it is added.
  static std::int32_t GetValue(const LiveSkillData& row, const PartnerInfo& partner);
  std::int32_t GetValue(const PartnerInfo& partner) const { return GetValue(*row_, partner); }
  // Text 103 with the name, then "[00ff00]<property>[-]*<weight>%" per weight joined by " + ".
  std::string GetTips() const;

 private:
  std::shared_ptr<const LiveSkillData> row_;
};

}  // namespace varnos
