/*
 * Keeps an actor's attributes, property totals, abilities and buff records, and reports changes to
 * listeners. Attribute writes go through mAttributeEvent, whose change event comes back to
 * OnStoreChange and is passed on only after InitActorInfo has finished. Property totals are worked
 * out from the base and extra sets at each call, so there is no cached value to refresh.
 */
#include "data/team/ActorInfo.h"

#include <algorithm>

#include "data/team/GameUtils.h"

namespace varnos {

namespace {
// Keeps the low 32 bits, so sums formed in 64 bits wrap instead of overflowing a signed int:
// 2147483648 becomes -2147483648.
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
}  // namespace

ActorInfo::ActorInfo() {
  mAttributeEvent.actionAttributeChange += {this, &ActorInfo::OnStoreChange};
}

void ActorInfo::InitActorInfo(std::int32_t modelID) {
  InitModelInfo(modelID);
  OnInit();
  OnPropertyChange();
  // Set last, so that on the first call the writes made by the hooks above are not reported.
  initialised_ = true;
}

void ActorInfo::OnStoreChange(PropertyName name, std::int32_t old, std::int32_t value) {
  if (initialised_) OnAttributeChange(name, old, value);
}

void ActorInfo::OnAttributeChange(PropertyName name, std::int32_t old, std::int32_t value) {
  actionAttributeChange(this, name, old, value);
}

engine::Color ActorInfo::qualityColor() const { return GameUtils::GetQualityColor(quality()); }

std::int32_t ActorInfo::GetPartProperty(PropertyType type, PropertyPart part) const {
  auto bits = static_cast<int>(part);
  std::int64_t value = 0;
  if (bits & 1) value += mBaseProperty.GetAttributeValue(type);
  if (bits & 2) value += mExProperty.GetAttributeValue(type);
  return Wrap(value);
}

std::int32_t ActorInfo::GetProperty(PropertyType type) const {
  std::int32_t basic = GetPartProperty(type, PropertyPart::basics);
  std::int32_t value = basic;
  if (GameUtils::hasRateWinAttribute(type)) {
    // The rate is read as a plain sum of both sets, so it is not itself scaled by a rate.
    std::int32_t rate = GetPartProperty(GameUtils::GetRateWinAttribute(type), PropertyPart::all);
    // Rates count in ten-thousandths: basic 1000 with rate 1500 adds 150, and an additional part
    // of 50 brings the total to 1200. The product is wrapped to 32 bits before the division.
    value = Wrap(std::int64_t{value} + Wrap(std::int64_t{basic} * rate) / 10000);
  }
  return Wrap(std::int64_t{value} + GetPartProperty(type, PropertyPart::additional));
}

void ActorInfo::EnterChallengeHp(bool entering) {
  if (entering) {
    // Saved before the refill below overwrites it: at 300 of 1000, tmphp takes 300 and hp becomes
    // 1000.
    if (!mChallengeHp) SetAttribute(PropertyName::tmphp, hp());
    mChallengeHp = true;
    SetHp(maxHp());
  } else if (mChallengeHp) {
    mChallengeHp = false;
    // Restored before tmphp is cleared; the other order would give back 0.
    SetHp(tmpHp());
    SetAttribute(PropertyName::tmphp, 0);
  }
}

std::int32_t ActorInfo::GetCombatValue() const {
  std::int32_t sum = 0;
  // A weight of 2500 on a property of 999 adds 249, as each term drops its fraction before it is
  // summed.
  for (const auto& [type, weight] : GameUtils::Read(GameUtils::combatValueParam))
    sum = Wrap(std::int64_t{sum} + Wrap(std::int64_t{weight} * GetProperty(type)) / 10000);
  for (const auto& [configId, ability] : mDicAbility)
    if (ability->isLearned()) sum = Wrap(std::int64_t{sum} + ability->pingFen());
  return sum;
}

std::shared_ptr<AbilityInfo> ActorInfo::GetAbilityInfo(std::int32_t configId) const {
  const auto* found = mDicAbility.Find(configId);
  return found ? *found : nullptr;
}

void ActorInfo::AddAbilityInfo(std::shared_ptr<AbilityInfo> info) {
  if (!info) return;
  // Taken before the move empties info; the map then keeps the object alive for the report.
  AbilityInfo* raw = info.get();
  // The key first: the argument that takes the pointer over may be made before it is read.
  const std::int32_t configId = info->configID();
  mDicAbility.Set(configId, std::move(info));
  actionAbilityInfoUpdate(raw, true);
}

std::shared_ptr<AbilityInfo> ActorInfo::RemoveAbilityInfo(std::int32_t configId) {
  // This copy of the pointer keeps the ability alive through the erase and the report.
  auto info = GetAbilityInfo(configId);
  if (!info) return nullptr;
  mDicAbility.Erase(configId);
  actionAbilityInfoUpdate(info.get(), false);
  return info;
}

void ActorInfo::RemoveAllAbilityInfo() {
  // The ids are copied first because each removal erases from the map that would otherwise be
  // under iteration.
  std::vector<std::int32_t> ids;
  for (const auto& [configId, ability] : mDicAbility) ids.push_back(configId);
  for (std::int32_t configId : ids) RemoveAbilityInfo(configId);
}

std::vector<std::shared_ptr<AbilityInfo>> ActorInfo::GetAbilityInfoList() const {
  std::vector<std::shared_ptr<AbilityInfo>> list;
  for (const auto& [configId, ability] : mDicAbility)
    if (ability->level() > 0) list.push_back(ability);
  return list;
}

void ActorInfo::AddBuffInfo(std::shared_ptr<BuffInfo> info) {
  if (!info) return;
  // Compares pointers, not contents, so two separate records with equal values are both kept.
  if (std::find(mListBuffInfo.begin(), mListBuffInfo.end(), info) != mListBuffInfo.end()) return;
  mListBuffInfo.push_back(std::move(info));
}

void ActorInfo::RemoveBuffInfo(const BuffInfo* info) {
  auto it = std::find_if(mListBuffInfo.begin(), mListBuffInfo.end(),
                         [info](const auto& held) { return held.get() == info; });
  if (it != mListBuffInfo.end()) mListBuffInfo.erase(it);
}

}  // namespace varnos
