/*
 * Builds ability records from configuration rows and keeps each one's rank row and attributes in
 * step with its level. The NewAbilityInfo overloads end in one factory that finds the ability row,
 * then calls SetLevel to load what depends on the level. The description methods fill the
 * placeholders of the row's language text from a rank row, its buff and its property set. They can
 * do so for a level other than the current one without changing the record.
 */
#include "data/team/AbilityInfo.h"

#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AttributeRows.h"
#include "data/team/GameUtils.h"

namespace varnos {

namespace {

// Gives nullptr when there is no loader, so callers handle that case just as they handle a missing
// row.
template <class Row>
std::shared_ptr<const Row> FindRow(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<Row>(id) : nullptr;
}

// Folds ASCII letters only and ignores the locale: 'H' (72) becomes 'h' (104), and other bytes
// stay as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::optional<PropertyType> ParseIgnoringCase(std::string_view text) {
  for (const auto& m : engine::EnumInfoOf<PropertyType>().members()) {
    // The length check also keeps std::equal, which is given no end for the second range, from
    // reading past the member's name.
    if (m.name.size() != text.size()) continue;
    if (std::equal(text.begin(), text.end(), m.name.begin(),
                   [](char a, char b) { return Lower(a) == Lower(b); }))
      return static_cast<PropertyType>(m.value);
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<AbilityInfo> AbilityInfo::NewAbilityInfo(std::int64_t id, std::int32_t configId,
                                                         std::int32_t level, ActorInfo* owner) {
  auto row = FindRow<AbilityData>(configId);
  if (!row) {
    Debuger::LogError("Can not find AbilityInfo id = " + std::to_string(configId));
    return nullptr;
  }
  auto info = std::make_shared<AbilityInfo>(id, std::move(row));
  info->owner_ = owner;
  // For level 0 this returns at once, as a new record already stands at 0 with no rank and no
  // attributes.
  info->SetLevel(level);
  return info;
}

std::shared_ptr<AbilityInfo> AbilityInfo::NewAbilityInfo(std::int32_t configId, std::int32_t level,
                                                         ActorInfo* owner) {
  return NewAbilityInfo(0, configId, level, owner);
}

std::shared_ptr<AbilityInfo> AbilityInfo::NewAbilityInfo(const MsgAbility& msg, ActorInfo* owner) {
  return NewAbilityInfo(msg.id, msg.configID, msg.level, owner);
}

AbilityInfo::AbilityInfo(std::int64_t id, std::shared_ptr<const AbilityData> row)
    : id_(id), row_(std::move(row)) {}

void AbilityInfo::SetLevel(std::int32_t value) {
  // Setting the same level again does not look the rank row up again.
  if (value == level_) return;
  level_ = value;
  rank_.reset();
  if (level_ >= 1) {
    rank_ = FindRow<AbilityRankData>(row_->GetRankID(level_));
    if (!rank_)
      Debuger::LogError("Ability ID = " + std::to_string(row_->id) +
                        " Can not find the level = " + std::to_string(level_));
  }
  // Cleared even when no rank was found, so that the attributes of the former level never linger.
  abilityPropertys_.Clear();
  if (rank_ && rank_->propertyID > 0)
    abilityPropertys_.AddAttributeProtectSet(
        GameUtils::GetPropertyAttributeSet(rank_->propertyID, false).get());
}

std::string AbilityInfo::name() const {
  return LanguageManager::Instance().GetLanguage(row_->nameLID);
}

std::shared_ptr<const AttributeProtectSet> AbilityInfo::propertySet() const {
  if (!rank_) return nullptr;
  return GameUtils::GetPropertyAttributeSet(rank_->propertyID, false);
}

std::shared_ptr<const AbilityRankData> AbilityInfo::GetCurAbilityRankData(
    std::int32_t level) const {
  return FindRow<AbilityRankData>(row_->GetRankID(level));
}

// The temporary shared pointer keeps the rank row alive until the text is built. A level without a
// rank row gives an empty string.
std::string AbilityInfo::GetDes(std::int32_t level) const {
  return GetAbilityPropertyDes(GetCurAbilityRankData(level).get());
}

std::optional<AbilityInfo::PropertyPlaceholder> AbilityInfo::FindPropertyPlaceholder(
    std::string_view name) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetStringConfigData<PropertyNameData>(name) : nullptr;
  if (!row) return std::nullopt;
  // The attribute is parsed before the row is moved into the result, because the text belongs to
  // the row.
  auto type = ParseIgnoringCase(row->property);
  if (!type) return std::nullopt;
  return PropertyPlaceholder{std::move(row), *type};
}

std::string AbilityInfo::GetAbilityPropertyDes(const AbilityRankData* rank) const {
  if (!rank) return std::string();
  auto buff = FindRow<BuffData>(rank->buffId);
  // The rank's own property row comes first and the buff's is the fallback: propertyID 0 with a
  // buff whose propertyId is 12 uses 12. With neither, the id is 0.
  std::int32_t propertyId =
      rank->propertyID >= 1 ? rank->propertyID : (buff ? buff->propertyId : 0);
  auto attributes = GameUtils::GetPropertyAttributeSet(propertyId, false);
  std::string text = LanguageManager::Instance().GetLanguage(row_->desLID);
  return Utils::GetFormatStr(text, [&](const std::string& key) -> std::string {
    // These fixed names are tested before the property name table, so a table row with the same
    // key would not be reached.
    if (key == "probability") return std::to_string(rank->probability);
    if (key == "countParam") return std::to_string(rank->countParam);
    if (key == "rateParam") return std::to_string(rank->rateParam);
    if (key == "intParam") return std::to_string(rank->intParam);
    if (key == "roundParam") return std::to_string(rank->roundParam);
    if (key == "maxIntParam") return std::to_string(rank->maxIntParam);
    // Without a buff row, the three buff placeholders come back as their own names, as unknown
    // names do further down.
    if (key == "hpDamage") return buff ? std::to_string(buff->hpDamage) : key;
    if (key == "roundCount") return buff ? std::to_string(buff->roundCount) : key;
    if (key == "maxOverlay") return buff ? std::to_string(buff->maxOverlay) : key;
    auto placeholder = FindPropertyPlaceholder(key);
    if (!placeholder) return key;
    if (!attributes) return "0";
    // Whole-number division, with a perRate below 1 counted as 1 so it cannot divide by zero. A
    // value of 1250 with perRate 100 gives "12", or "12%" for a rate property.
    std::string value = std::to_string(attributes->GetAttributeValue(placeholder->type) /
                                       std::max(1, placeholder->row->perRate));
    if (placeholder->row->isRateProperty >= 1) value += "%";
    return value;
  });
}

}  // namespace varnos
