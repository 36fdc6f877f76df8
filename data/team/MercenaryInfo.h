#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "data/tables/TownRows.h"
#include "data/team/MsgMercenary.h"

namespace varnos {

class PartnerInfo;

// A mercenary contract: its row, state, duration, end time and the partners by slot.
class MercenaryInfo {
 public:
  // From a message: its partner text is resolved through the live team's partners (ids the team
  // does not own are left out).
  explicit MercenaryInfo(const MsgMercenary& msg);
  // An empty contract for a mercenary row.
  explicit MercenaryInfo(std::int32_t configId);

  std::int32_t configID() const { return configID_; }
  // Nullptr when the mercenary row is missing.
  const MercenaryData* mercenaryData() const { return row_.get(); }
  std::int32_t state = 0;
  std::int32_t duration = 0;
  std::int64_t endTime = 0;

  void SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner);
  void DelPartner(std::int32_t slot) { partners_.erase(slot); }
  std::shared_ptr<PartnerInfo> GetPartner(std::int64_t partnerId) const;
  const std::map<std::int32_t, std::shared_ptr<PartnerInfo>>& partners() const { return partners_; }

 private:
  std::int32_t configID_ = 0;
  std::shared_ptr<const MercenaryData> row_;
  std::map<std::int32_t, std::shared_ptr<PartnerInfo>> partners_;
};

}  // namespace varnos
