/*
 * Draws a list cell according to whether its bound event is finished, and hands clicks to the
 * owner through callbacks that may be left unset.
 */
#include "features/quests/GameEventItemUI.h"

#include "data/team/GameEventInfo.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

void GameEventItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName)("mGoNew", mGoNew)("mGoSelect", mGoSelect);
}

void GameEventItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChoose", [this] { OnClickChoose(); });
}

void GameEventItemUI::RefreshUI() {
  const GameEventInfo* event = nowGameEventInfo();
  if (!event) return;
  // This gates all three parts below, so an unfinished event that is marked new, or that funSelect
  // would accept, still shows neither flag nor selection.
  const bool finished = event->hasFinish;
  if (LabelWidget* name = mLabName.get())
    name->SetText(finished ? GameUtils::EscapeMarkup(event->name()) : kHiddenName);
  if (engine::GameObject* flag = mGoNew.get()) flag->SetActive(finished && event->isNew);
  if (engine::GameObject* select = mGoSelect.get())
    select->SetActive(finished && funSelect && funSelect(event));
}

void GameEventItemUI::OnClickChoose() {
  const GameEventInfo* event = nowGameEventInfo();
  // The pointer handed on is the cell's own bound item; no copy is made.
  if (actionChooseInfo && event && event->hasFinish) actionChooseInfo(event);
}

}  // namespace varnos
