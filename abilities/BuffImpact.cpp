#include "abilities/BuffImpact.h"

#include <algorithm>

#include "actors/Actor.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/tables/AttributeRows.h"
#include "data/team/AbilityInfo.h"
#include "render/canvas/ParticleCtrl.h"

namespace varnos {

std::int32_t BuffImpact::Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

void BuffImpact::SetBuffInfo(std::shared_ptr<BuffInfo> info, Actor* owner,
                             const AttributeProtectSet* exSet) {
  SetActor(owner);
  buffInfo = std::move(info);
  buffInfo->curOverlay = 1;
  propertySet.Clear();
  propertySet.AddAttributeProtectSet(exSet);
}

void BuffImpact::StartBuff(const BuffParams* params) {
  Actor* owner = actor();
  if (owner && !row().buffEffectName.empty() && !mParticle) {
    ParticleCtrl* effect =
        owner->ShowEffect(static_cast<ActorPlace>(row().effectPlace), row().buffEffectName, false);
    // Only an effect that lasts until it is hidden stays the buff's: a timed one goes back to
    // its pool by itself and may serve someone else by the time the buff ends.
    if (effect && !ParticleCtrl::EndsByTime(effect->duration)) mParticle = effect;
  }
  OnStartBuff(params);
}

void BuffImpact::RemoveBuff() {
  if (ParticleCtrl* effect = mParticle.get())
    if (Actor* owner = actor()) owner->HideEffect(effect);
  mParticle.reset();
  OnRemoveBuff();
}

std::int32_t BuffImpact::Quotient(std::int64_t dividend, std::int32_t divisor,
                                  const char* what) const {
  if (divisor == 0) {
    Debuger::LogError("buff id = " + std::to_string(buffID()) + ": " + what +
                      " is 0, the quotient counts as 0");
    return 0;
  }
  return Wrap(dividend / divisor);
}

void BuffImpact::SetCurRound(std::int32_t value) {
  if (buffInfo->curRound == value) return;
  buffInfo->curRound = value;
  OnRoundChange();
}

void BuffImpact::SetOverlayCount(std::int32_t value) {
  if (buffInfo->curOverlay == value) return;
  buffInfo->curOverlay = value;
  OnOverlayCountChange();
}

std::int32_t BuffImpact::GetProperty(PropertyType type) const {
  auto sum = static_cast<std::uint32_t>(Impact::GetProperty(type)) +
             static_cast<std::uint32_t>(buffInfo->GetProperty(type));
  return static_cast<std::int32_t>(sum);
}

std::string BuffImpact::des() const {
  std::string text = LanguageManager::Instance().GetLanguage(row().desLanID);
  return Utils::GetFormatStr(text, [this](const std::string& name) { return GetDataString(name); });
}

std::string BuffImpact::GetDataString(const std::string& name) const {
  if (name == "curRound") return std::to_string(maxRound() - curRound());
  if (name == "hpDamage") return std::to_string(row().hpDamage);
  if (name == "maxOverlay") return std::to_string(row().maxOverlay);
  auto placeholder = AbilityInfo::FindPropertyPlaceholder(name);
  if (!placeholder) return name;
  std::int32_t value = buffInfo->GetProperty(placeholder->type);
  if (value == 0) return std::string();
  value /= std::max(1, placeholder->row->perRate);
  if (placeholder->row->isRateProperty > 0) return std::to_string(value) + "%";
  return value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

std::int32_t BuffImpact::AttackScaledDamage() const {
  const Actor* owner = actor();
  std::int64_t maxHp = owner ? owner->maxHp() : 0;
  std::int64_t base = hpDamage() + maxHp * hpDamagePercent() / 100;
  std::int64_t def = owner ? owner->tallyBook.GetDef(atkType()) : 0;
  std::int64_t damage =
      std::int64_t{overlayCount()} *
      (base + Quotient(std::int64_t{curIntParam()} * base, intParam(), "intParam") - def);
  return damage < 1 ? 1 : Wrap(damage);
}

PerformNodePtr BuffImpact::DealDamage(LifeTarget& target, std::int32_t value) const {
  return target.PerformDamage(nullptr, atkType(), value, LifeTarget::kTextSize, false);
}

void BuffImpact::OnStartBuff(const BuffParams*) {}
void BuffImpact::OnOverlayBuff(const BuffParams*) {}

const std::int32_t* BuffImpact::Param(const BuffParams* params, const std::string& key) {
  if (!params) return nullptr;
  auto it = params->find(key);
  return it == params->end() ? nullptr : &it->second;
}

}  // namespace varnos
