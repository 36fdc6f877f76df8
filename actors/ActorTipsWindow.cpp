/*
 * Fills a pop-up with one actor's data and closes it again when there is nothing to show. The
 * parameter step stores the actor, opening calls RefreshUI, and RefreshUI copies the buffs into
 * mBuffs and gives the scroll list pointers to those copies. Unregistering the events recycles the
 * preview.
 */
#include "actors/ActorTipsWindow.h"

#include <vector>

#include "abilities/BuffImpact.h"
#include "actors/Actor.h"
#include "actors/ActorBuffItemUI.h"
#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "platform/objects/Fields.h"
#include "render/preview/PreviewCtrl.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/UIManager.h"

namespace varnos {

void ActorTipsWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mLabRace", mLabRace);
  f("mLabAttack", mLabAttack);
  f("mPreviewCtrl", mPreviewCtrl);
  f("mScrollBuff", mScrollBuff);
}

void ActorTipsWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void ActorTipsWindow::OnInitWindow() { mbIndependent = true; }

void ActorTipsWindow::OnSetWndParamList(const ParamList& params) {
  // A missing parameter and a stored null both leave mActor empty, and RefreshUI then closes the
  // window.
  Actor* const* actor = Param<Actor*>(params, 0);
  mActor = actor ? *actor : nullptr;
}

void ActorTipsWindow::OnOpenWindow() { RefreshUI(); }

void ActorTipsWindow::RefreshUI() {
  Actor* shown = mActor.get();
  if (!shown || !shown->actorInfo) {
    Close();
    return;
  }
  const ActorInfo& info = *shown->actorInfo;
  if (LabelWidget* label = mLabName.get()) label->SetText(info.name());
  if (LabelWidget* label = mLabRace.get()) label->SetText(info.raceName());
  if (LabelWidget* label = mLabAttack.get())
    label->SetText(GameUtils::GetPropertyCnName(GameUtils::GetPropertyType(info.atkType())));
  if (PreviewCtrl* preview = mPreviewCtrl.get())
    preview->PreviewActor(info, PreviewType::ui, 1.0f, info.GetWeaponPath());
  if (BetterScrollView* list = mScrollBuff.get()) {
    // The cells point into the entries: unbound before the entries are made again.
    list->ClearData();
    mBuffs.clear();
    // Null impacts are left out, so this is an upper bound that spares the vector from growing
    // while it is filled.
    mBuffs.reserve(shown->buffImpacts.size());
    for (const auto& buff : shown->buffImpacts)
      if (buff) mBuffs.push_back(ActorBuffEntry::Of(*buff));
    // These pointers reach into mBuffs, so they are taken after the last push_back; a later one
    // could move the entries and leave the cells with dangling pointers.
    std::vector<const ActorBuffEntry*> entries;
    entries.reserve(mBuffs.size());
    for (const ActorBuffEntry& entry : mBuffs) entries.push_back(&entry);
    list->AddItemList(entries);
    list->ResetPosition();
  }
}

void ActorTipsWindow::OnUnRegisterEvent() {
  if (PreviewCtrl* preview = mPreviewCtrl.get()) preview->Recycle();
}

void ActorTipsWindow::OnClickClose() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  Close();
}

void ActorTipsWindow::Close() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
}

}  // namespace varnos
