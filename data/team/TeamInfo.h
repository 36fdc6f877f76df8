#pragma once

#include <cstdint>
#include <memory>

#include "core/base/AttributeEvent.h"
#include "core/base/OrderedMap.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/PropertyType.h"
#include "data/team/MsgPartner.h"
#include "data/team/PropertyName.h"
#include "platform/base/Delegate.h"

namespace varnos {

class ActorInfo;
class PartnerInfo;

// The owner of partner records: the team attributes, the team-wide property bonuses every
// partner adds, and the partners by 64-bit instance id in the order they were first added.
class TeamInfo {
 public:
  TeamInfo() = default;
  TeamInfo(const TeamInfo&) = delete;
  TeamInfo& operator=(const TeamInfo&) = delete;
  virtual ~TeamInfo() = default;

  engine::Action<PartnerInfo*, PropertyName> actionPartnerPropertyChange;
  engine::Action<PropertyType, std::int32_t, std::int32_t> actionMasterPartnerAttributeChange;

  // The leader's partner row id.
  std::int32_t partnerID() const { return mAttributeEvent.GetAttribute(PropertyName::partnerid); }
  void SetPartnerID(std::int32_t value) {
    mAttributeEvent.SetAttribute(PropertyName::partnerid, value);
  }

  // A known id is updated in place; a new one is created, subscribed and stored. Nullptr when a
  // new partner's row is missing (logged, nothing stored).
  std::shared_ptr<PartnerInfo> AddPartner(const MsgPartner& msg);
  std::shared_ptr<PartnerInfo> GetPartner(std::int64_t id) const;
  std::shared_ptr<PartnerInfo> GetPartnerByConfigID(std::int32_t configId) const;
  const OrderedMap<std::int64_t, std::shared_ptr<PartnerInfo>>& partners() const {
    return mDicPartnerInfo;
  }

  const AttributeProtectSet& teamAttributeSet() const { return mTeamAttributeSet; }
  // Rebuilds the team-wide bonuses, then every partner recomputes.
  void PropertyChange();

  virtual void OnPartnerAttributeChange(ActorInfo* info, PropertyName name, std::int32_t old,
                                        std::int32_t value);
  virtual void OnPropertyChange() { mTeamAttributeSet.Clear(); }

 protected:
  AttributeEvent<PropertyName> mAttributeEvent;
  AttributeProtectSet mTeamAttributeSet;
  OrderedMap<std::int64_t, std::shared_ptr<PartnerInfo>> mDicPartnerInfo;
};

}  // namespace varnos
