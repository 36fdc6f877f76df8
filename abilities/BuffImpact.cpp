/*
 * Keeps a buff's running numbers in its shared BuffInfo record and raises a hook when the round or
 * stack count really changes. SetBuffInfo must come first, since the accessors dereference the
 * record unchecked. The description text is built by passing each placeholder name of the language
 * string through GetDataString.
 */
#include "abilities/BuffImpact.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/text/LanguageManager.h"
#include "data/tables/AttributeRows.h"
#include "data/team/AbilityInfo.h"
#include "render/canvas/ParticleCtrl.h"

namespace varnos {

void BuffImpact::SetBuffInfo(std::shared_ptr<BuffInfo> info, Actor* owner,
                             const AttributeProtectSet* exSet) {
  SetActor(owner);
  buffInfo = std::move(info);
  // Written straight to the record, so attaching a buff does not raise OnOverlayCountChange.
  buffInfo->curOverlay = 1;
  propertySet.Clear();
  propertySet.AddAttributeProtectSet(exSet);
}

void BuffImpact::StartBuff(const BuffParams* params) { OnStartBuff(params); }

void BuffImpact::RemoveBuff() {
  mParticle.reset();
  OnRemoveBuff();
}

void BuffImpact::SetCurRound(std::int32_t value) {
  if (buffInfo->curRound == value) return;
  // Stored before the hook runs, so OnRoundChange reads the new round through curRound().
  buffInfo->curRound = value;
  OnRoundChange();
}

void BuffImpact::SetOverlayCount(std::int32_t value) {
  if (buffInfo->curOverlay == value) return;
  buffInfo->curOverlay = value;
  OnOverlayCountChange();
}

std::int32_t BuffImpact::GetProperty(PropertyType type) const {
  // Added as unsigned because signed overflow is undefined in C++; the sum wraps instead.
  auto sum = static_cast<std::uint32_t>(Impact::GetProperty(type)) +
             static_cast<std::uint32_t>(buffInfo->GetProperty(type));
  return static_cast<std::int32_t>(sum);
}

std::string BuffImpact::des() const {
  std::string text = LanguageManager::Instance().GetLanguage(row().desLanID);
  return Utils::GetFormatStr(text, [this](const std::string& name) { return GetDataString(name); });
}

std::string BuffImpact::GetDataString(const std::string& name) const {
  // Rounds left, not rounds passed: with maxRound 3 and curRound 1 the text shows 2.
  if (name == "curRound") return std::to_string(maxRound() - curRound());
  if (name == "hpDamage") return std::to_string(row().hpDamage);
  if (name == "maxOverlay") return std::to_string(row().maxOverlay);
  auto placeholder = AbilityInfo::FindPropertyPlaceholder(name);
  if (!placeholder) return name;
  std::int32_t value = buffInfo->GetProperty(placeholder->type);
  if (value == 0) return std::string();
  // The divisor is at least 1, so a perRate of 0 cannot divide by zero. The division truncates
  // after the zero test above: 150 with perRate 10 gives "+15" (or "15%" for a rate property),
  // while 5 gives "0" and not an empty text.
  value /= std::max(1, placeholder->row->perRate);
  if (placeholder->row->isRateProperty > 0) return std::to_string(value) + "%";
  return value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

void BuffImpact::OnStartBuff(const BuffParams*) {}
void BuffImpact::OnOverlayBuff(const BuffParams*) {}

const std::int32_t* BuffImpact::Param(const BuffParams* params, const std::string& key) {
  if (!params) return nullptr;
  auto it = params->find(key);
  return it == params->end() ? nullptr : &it->second;
}

}  // namespace varnos
