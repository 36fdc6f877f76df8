/*
 * Rates how well the team performs a life skill and builds the texts that explain it. A record
 * holds only its table row; the team's value is summed afresh from the current formation through
 * GetValue, while GetTips lists the same property weights that GetValue uses.
 */
#include "data/team/LiveSkillInfo.h"

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "data/team/IntWrap.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"

namespace varnos {

std::shared_ptr<LiveSkillInfo> LiveSkillInfo::NewLiveSkillInfo(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  // Without a loader the row counts as missing, so both cases end in the same log line and
  // nullptr.
  auto row = loader ? loader->GetConfigData<LiveSkillData>(id) : nullptr;
  if (!row) {
    Debuger::LogError("can not find the LiveSkillData id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<LiveSkillInfo>(std::move(row));
}

std::string LiveSkillInfo::name() const {
  return GameUtils::EscapeMarkup(LanguageManager::Instance().GetLanguage(row_->nameLid));
}

std::string LiveSkillInfo::cdName() const {
  return GameUtils::EscapeMarkup(LanguageManager::Instance().GetLanguage(row_->cdLid));
}

std::int32_t LiveSkillInfo::GetValue(const LiveSkillData& row, const PartnerInfo& partner) {
  std::int32_t value = 0;
  const auto& weights = row.propertyList();
  for (auto it = weights.rbegin(); it != weights.rend(); ++it) {
    // The product wraps to 32 bits before the division, so 50,000,000 * 100 becomes 705,032,704
    // and adds 7,050,327.
    const std::int32_t product =
        WrapToInt32(std::int64_t{partner.GetProperty(it->first)} * it->second);
    // C++ division truncates toward zero, as the terms must.
    value = WrapToInt32(std::int64_t{value} + product / 100);
  }
  // Values 55 and 77 with weights of 50 each give 27 + 38 = 65; dividing only once at the end
  // would give 66.
  return value;
}

std::int32_t LiveSkillInfo::nowValue() const {
  TeamManager* team = TeamManager::Instance();
  if (!team) return 0;
  std::int32_t value = 0;
  for (const auto& partner : team->GetFormationPartner(false))
    if (partner && !partner->isDie())
      value = WrapToInt32(std::int64_t{value} + GetValue(*row_, *partner));
  return value;
}

std::string LiveSkillInfo::GetTips() const {
  std::string tips = LanguageManager::Instance().GetLanguage(kTipsText, {name()});
  bool first = true;
  for (const auto& [type, weight] : row_->propertyList()) {
    if (!first) tips += " + ";
    first = false;
    // Only the property name is escaped, because the colour tags around it must keep working as
    // markup; name() above is already escaped.
    tips += "[00ff00]" + GameUtils::EscapeMarkup(GameUtils::GetPropertyCnName(type)) + "[-]*" +
            std::to_string(weight) + "%";
  }
  return tips;
}

}  // namespace varnos
