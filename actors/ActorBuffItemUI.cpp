#include "actors/ActorBuffItemUI.h"

#include <string>

#include "abilities/BuffImpact.h"
#include "core/text/LanguageManager.h"
#include "platform/objects/Fields.h"

namespace varnos {

void ActorBuffItemUI::RefreshUI() {
  const BuffImpact* buff = nowBuff();
  if (!buff || !buff->buffInfo) return;
  if (SpriteWidget* icon = mSprIcon.get()) icon->SetSpriteName(buff->buffInfo->icon());
  std::string name = buff->buffInfo->name();
  std::int32_t rounds = buff->maxRound();
  if (rounds >= 1 && rounds <= kLongestRounds)
    name += LanguageManager::Instance().GetLanguage(kRoundsLeftText,
                                                    {std::to_string(rounds - buff->curRound())});
  if (LabelWidget* label = mLabName.get()) label->SetText(name);
  if (LabelWidget* label = mLabDes.get()) label->SetText(buff->des());
  if (LabelWidget* label = mLabNum.get())
    label->SetText(buff->maxOverlayCount() >= 1 ? std::to_string(buff->overlayCount()) : "");
}

void ActorBuffItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mLabName", mLabName);
  f("mLabDes", mLabDes);
  f("mLabNum", mLabNum);
}

}  // namespace varnos
