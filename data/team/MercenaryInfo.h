#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/tables/TownRows.h"
#include "data/team/MsgMercenary.h"

namespace varnos {

class PartnerInfo;

// A mercenary contract: its row, state, duration, end time and the partners by slot.
class MercenaryInfo {
 public:
  // From a message: its partner text is resolved through the live team's partners. A slot naming
  // a partner the team does not own stays, empty (nullptr): it is not counted and not sent.
  explicit MercenaryInfo(const MsgMercenary& msg);
  // An empty contract for a mercenary row.
  explicit MercenaryInfo(std::int32_t configId);

  std::int32_t configID() const { return configID_; }
  // Nullptr when the mercenary row is missing.
  const MercenaryData* mercenaryData() const { return row_.get(); }
  std::int32_t state = 0;
  std::int32_t duration = 0;
  std::int64_t endTime = 0;

  bool running() const { return state == 1; }
  std::string name() const;
  // Challenge passed, handbook entry open and achievement finished, as far as the row asks.
  bool isOpen() const;
  // The handbook and achievement answers, which live above the team state; filled at start by
  // the features that own them. Unset, no entry is open and no achievement finished.
  static inline std::function<bool(std::int32_t)> handbookOpen;
  static inline std::function<bool(std::int32_t)> achievementFinished;

  void SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner);
  void DelPartner(std::int32_t slot) { partners_.erase(slot); }
  // The partner in a slot, nullptr for an empty one.
  std::shared_ptr<PartnerInfo> GetPartnerAt(std::int32_t slot) const;
  std::shared_ptr<PartnerInfo> GetPartner(std::int64_t partnerId) const;
  const std::map<std::int32_t, std::shared_ptr<PartnerInfo>>& partners() const { return partners_; }
  // The slots a partner fills.
  std::int32_t GetPartnerCount() const;
  // "slot,id;" per filled slot in slot order; empty without one.
  std::string MercenaryToString() const;
  // The length sent for a start: `length` shared by the filled slots; 0 without one.
  std::int32_t ContractTime(std::int32_t length) const;
  // The language id of the efficiency text of the slotted partners' combat sum; 0 for none.
  std::int32_t GetCombatFight() const;
  // The hours a start button shows: `length` / `count` / 3600 as the shortest float text, or the
  // whole hours of `length` without a partner.
  static std::string HoursText(std::int32_t length, std::int32_t count);
  // The efficiency rule on its own: five thresholds and five text ids (comma texts) against a
  // combat sum.
  static std::int32_t CombatFightText(const std::string& thresholds, const std::string& texts,
                                      std::int64_t sum);

 private:
  std::int32_t configID_ = 0;
  std::shared_ptr<const MercenaryData> row_;
  std::map<std::int32_t, std::shared_ptr<PartnerInfo>> partners_;
};

}  // namespace varnos
