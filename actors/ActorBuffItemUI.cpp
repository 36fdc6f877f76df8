/*
 * Copies a buff's display data into plain strings, then writes them to a list cell's widgets
 * whenever the cell's data changes.
 */
#include "actors/ActorBuffItemUI.h"

#include <string>

#include "abilities/BuffImpact.h"
#include "core/text/LanguageManager.h"
#include "platform/objects/Fields.h"

namespace varnos {

ActorBuffEntry ActorBuffEntry::Of(const BuffImpact& buff) {
  ActorBuffEntry entry;
  if (!buff.buffInfo) return entry;
  entry.icon = buff.buffInfo->icon();
  entry.name = buff.buffInfo->name();
  const std::int32_t rounds = buff.maxRound();
  // With maxRound 5 and curRound 2 the suffix gets 3; a maxRound of 0 or above 99998 leaves the
  // bare name.
  if (rounds >= 1 && rounds <= ActorBuffItemUI::kLongestRounds)
    entry.name += LanguageManager::Instance().GetLanguage(
        ActorBuffItemUI::kRoundsLeftText, {std::to_string(rounds - buff.curRound())});
  entry.des = buff.des();
  // A maximum of 0 leaves count empty, and RefreshUI still sets it, so a cell bound to another
  // buff loses its former number.
  if (buff.maxOverlayCount() >= 1) entry.count = std::to_string(buff.overlayCount());
  return entry;
}

void ActorBuffItemUI::RefreshUI() {
  const ActorBuffEntry* buff = nowBuff();
  if (!buff) return;
  if (SpriteWidget* icon = mSprIcon.get()) icon->SetSpriteName(buff->icon);
  if (LabelWidget* label = mLabName.get()) label->SetText(buff->name);
  if (LabelWidget* label = mLabDes.get()) label->SetText(buff->des);
  if (LabelWidget* label = mLabNum.get()) label->SetText(buff->count);
}

void ActorBuffItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mLabName", mLabName);
  f("mLabDes", mLabDes);
  f("mLabNum", mLabNum);
}

}  // namespace varnos
