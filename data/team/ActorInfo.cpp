#include "data/team/ActorInfo.h"

#include "data/team/GameUtils.h"

namespace varnos {

namespace {
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
}  // namespace

ActorInfo::ActorInfo() {
  mAttributeEvent.actionAttributeChange += {this, &ActorInfo::OnStoreChange};
}

void ActorInfo::InitActorInfo() {
  OnInit();
  OnPropertyChange();
  initialised_ = true;
}

void ActorInfo::OnStoreChange(PropertyName name, std::int32_t old, std::int32_t value) {
  if (initialised_) OnAttributeChange(name, old, value);
}

void ActorInfo::OnAttributeChange(PropertyName name, std::int32_t old, std::int32_t value) {
  actionAttributeChange(this, name, old, value);
}

std::int32_t ActorInfo::GetProperty(PropertyType type) const {
  std::int32_t basic = mBaseProperty.GetAttributeValue(type);
  std::int32_t value = basic;
  if (GameUtils::hasRateWinAttribute(type)) {
    PropertyType rateType = GameUtils::GetRateWinAttribute(type);
    std::int32_t rate = Wrap(std::int64_t{mBaseProperty.GetAttributeValue(rateType)} +
                             mExProperty.GetAttributeValue(rateType));
    value = Wrap(std::int64_t{value} + Wrap(std::int64_t{basic} * rate) / 10000);
  }
  return Wrap(std::int64_t{value} + mExProperty.GetAttributeValue(type));
}

void ActorInfo::EnterChallengeHp(bool entering) {
  if (entering) {
    SetAttribute(PropertyName::tmphp, hp());
    SetHp(maxHp());
  } else {
    std::int32_t aside = GetAttribute(PropertyName::tmphp);
    SetHp(aside != 0 ? aside : maxHp());
  }
}

std::int32_t ActorInfo::GetCombatValue() const {
  std::int32_t sum = 0;
  for (const auto& [type, weight] : GameUtils::Read(GameUtils::combatValueParam))
    sum = Wrap(std::int64_t{sum} + Wrap(std::int64_t{weight} * GetProperty(type)) / 10000);
  for (const auto& [configId, ability] : mDicAbility)
    if (ability->isLearned()) sum = Wrap(std::int64_t{sum} + ability->pingFen());
  return sum;
}

}  // namespace varnos
