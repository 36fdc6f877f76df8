/*
 * Stores the partners of a team, passes on their attribute changes and makes them recompute when
 * the team-wide bonuses change.
 */
#include "data/team/TeamInfo.h"

#include "data/team/PartnerInfo.h"

namespace varnos {

std::shared_ptr<PartnerInfo> TeamInfo::AddPartner(const MsgPartner& msg) {
  if (auto* known = mDicPartnerInfo.Find(msg.id)) {
    (*known)->UpdateMsg(msg);
    return *known;
  }
  auto partner = PartnerInfo::NewPartnerInfo(msg, this);
  if (!partner) return nullptr;
  // OnPartnerAttributeChange is virtual, so a derived team's override receives the event. Whatever
  // NewPartnerInfo sets happens before this subscription and is not reported.
  partner->actionAttributeChange += {this, &TeamInfo::OnPartnerAttributeChange};
  mDicPartnerInfo.Set(msg.id, partner);
  return partner;
}

std::shared_ptr<PartnerInfo> TeamInfo::GetPartner(std::int64_t id) const {
  const auto* found = mDicPartnerInfo.Find(id);
  return found ? *found : nullptr;
}

std::shared_ptr<PartnerInfo> TeamInfo::GetPartnerByConfigID(std::int32_t configId) const {
  for (const auto& [id, partner] : mDicPartnerInfo)
    if (partner->partnerID() == configId) return partner;
  return nullptr;
}

void TeamInfo::PropertyChange() {
  // The bonuses come first because the partners add them while recomputing; in the other order
  // they would use the old set.
  OnPropertyChange();
  for (const auto& [id, partner] : mDicPartnerInfo) partner->UpdatePropertyChange();
}

void TeamInfo::OnPartnerAttributeChange(ActorInfo* info, PropertyName name, std::int32_t,
                                        std::int32_t) {
  actionPartnerPropertyChange(static_cast<PartnerInfo*>(info), name);
}

}  // namespace varnos
