#include "data/team/MercenaryInfo.h"

#include <exception>

#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"

namespace varnos {

MercenaryInfo::MercenaryInfo(std::int32_t configId) : configID_(configId) {
  if (LoaderManager* loader = LoaderManager::Instance())
    row_ = loader->GetConfigData<MercenaryData>(configId);
}

MercenaryInfo::MercenaryInfo(const MsgMercenary& msg) : MercenaryInfo(msg.config) {
  state = msg.state;
  duration = msg.duration;
  endTime = msg.endTime;
  if (msg.partners == "0") return;
  TeamManager* team = TeamManager::Instance();
  OrderedMap<std::int32_t, std::int64_t> slots;
  try {
    slots = SharesUtil::GetIntLongDic(msg.partners, ";", ",");
  } catch (const std::exception& e) {
    engine::Log::Error("MercenaryInfo config = " + std::to_string(msg.config) +
                       " bad partners = " + msg.partners);
    return;
  }
  for (const auto& [slot, partnerId] : slots) {
    if (auto partner = team ? team->GetPartner(partnerId) : nullptr)
      partners_[slot] = std::move(partner);
  }
}

void MercenaryInfo::SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner) {
  partners_[slot] = std::move(partner);
}

std::shared_ptr<PartnerInfo> MercenaryInfo::GetPartner(std::int64_t partnerId) const {
  for (const auto& [slot, partner] : partners_)
    if (partner && partner->id == partnerId) return partner;
  return nullptr;
}

}  // namespace varnos
