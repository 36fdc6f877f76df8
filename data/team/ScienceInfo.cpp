/*
 * Builds the texts of a technology: Filled fetches the language text and hands each placeholder
 * name to GetStringByName, which answers from the row.
 */
#include "data/team/ScienceInfo.h"

#include "core/Utils.h"
#include "core/text/LanguageManager.h"
#include "data/team/GameUtils.h"

namespace varnos {

std::string ScienceInfo::name() const { return Filled(row_->nameLid); }

std::string ScienceInfo::des() const { return Filled(row_->desLid); }

std::string ScienceInfo::Filled(std::int32_t lid) const {
  return Utils::GetFormatStr(LanguageManager::Instance().GetLanguage(lid),
                             [this](const std::string& name) { return GetStringByName(name); });
}

std::string ScienceInfo::GetStringByName(std::string_view name) const {
  if (name == "rome") return row_->number > 0 ? GameUtils::GetRomeNumber(row_->number) : "";
  if (name == "addKorbaneShopCount") return std::to_string(row_->addKorbaneShopCount);
  // Integer division drops the rest: a stored 150 shows as 2.
  if (name == "addHangUpTime") return std::to_string(row_->addHangUpTime / 60);
  return {};
}

}  // namespace varnos
