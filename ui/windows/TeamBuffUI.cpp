/*
 * Answers a click on a team buff with a sound and, for the durable type, a tips window showing the
 * buff's current value.
 */
#include "ui/windows/TeamBuffUI.h"

#include <string>

#include "core/text/LanguageManager.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "ui/notice/TipsWindow.h"
#include "ui/window/UIManager.h"

namespace varnos {

void TeamBuffUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("buffType", buffType)("tr", tr);
}

void TeamBuffUI::ReflectMethods(engine::Methods& m) {
  Component::ReflectMethods(m);
  m("OnClickTeamBuff", [this] { OnClickTeamBuff(); });
}

void TeamBuffUI::OnClickTeamBuff() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  // Tested after the sound, so the other types still click audibly but open nothing.
  if (buffType != TeamBuffType::durable) return;
  UIManager* ui = UIManager::Instance();
  TipsWindow* tips = ui ? ui->OpenWindow<TipsWindow>() : nullptr;
  if (!tips) return;
  TeamManager* team = TeamManager::Instance();
  // Without a team manager the tips still appear, with a value of 0.
  std::int32_t value = team ? team->GetTeamBuffValue(buffType) : 0;
  const LanguageManager& language = LanguageManager::Instance();
  tips->ShowTips(language.GetLanguage(113), language.GetLanguage(114, {std::to_string(value)}));
}

}  // namespace varnos
