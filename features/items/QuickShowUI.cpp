/*
 * Runs a card that offers one item for use or for wearing. RefreshData fills it from a
 * ShowItemNode and, for orange equipment, starts a timer that leads to Highlight. A click on use,
 * a click on close and OnFinish all end in Finished, which reports the card through
 * actionOnFinished. mTimerRunning tells the ending paths whether a timer is still to be removed.
 */
#include "features/items/QuickShowUI.h"

#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "features/items/IItemUse.h"
#include "features/items/ItemMessages.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "render/canvas/ParticlePool.h"

namespace varnos {

namespace {

void PlaySound(const char* clip) {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound(clip, false);
}

}  // namespace

void QuickShowUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mPanel", mPanel);
  f("mQuality", mQuality);
  f("mIcon", mIcon);
  f("mName", mName);
  f("mLabInfo", mLabInfo);
  f("mTweenPos", mTweenPos);
  f("mTrEffect", mTrEffect);
}

void QuickShowUI::ReflectMethods(engine::Methods& m) {
  engine::Component::ReflectMethods(m);
  m("OnClickUse", [this] { OnClickUse(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void QuickShowUI::RefreshData(const ShowItemNode& node, int depth) {
  mInfo = node.item;
  mPartnerInfo = node.partner;
  // The old item and partner are already replaced at this point, so with a null item the widgets
  // keep their look but a click on use sends nothing.
  if (!mInfo) return;
  if (SpriteWidget* icon = mIcon.get()) icon->SetSpriteName(mInfo->icon());
  if (SpriteWidget* quality = mQuality.get()) quality->SetSpriteName(mInfo->qualityIcon());
  if (LabelWidget* name = mName.get()) {
    name->SetColor(mInfo->qualityColor());
    name->SetText(GameUtils::EscapeMarkup(mInfo->name()));
  }
  if (engine::WidgetPanel* panel = mPanel.get()) panel->SetDepth(depth);
  if (engine::TweenPosition* tween = mTweenPos.get()) {
    // Rewinding first makes a card that is filled again play its entrance from the start.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  // The cast decides the kind of card: equipment gets the wear hint and may be highlighted,
  // anything else gets the use hint and stops below.
  auto* piece = dynamic_cast<const EquipItemInfo*>(mInfo.get());
  if (LabelWidget* hint = mLabInfo.get())
    hint->SetText(LanguageManager::Instance().GetLanguage(piece ? kEquipHint : kUseHint));
  if (!piece || piece->quality() != static_cast<int>(ItemQualityType::Orange)) return;
  // The id is made once per card and kept for later timers; 0 means none yet.
  if (mTimerID == 0) mTimerID = TimerManager::GenerInstanceID();
  engine::Ref<QuickShowUI> self(this);
  mTimerRunning = true;
  TimerManager::StartTimer(mTimerID, kHighlightDelay, TimeMode::Once, [self] {
    if (QuickShowUI* card = self.get()) card->Highlight();
  });
}

void QuickShowUI::Highlight() {
  // The timer runs once, so it is over even if the card returns early below.
  mTimerRunning = false;
  // A card that went meanwhile shows nothing.
  if (!gameObject()->activeInHierarchy()) return;
  PlaySound("lingwupeifang");
  engine::Transform* place = mTrEffect.get();
  if (!place) return;
  // The effect object is created on the first highlight and used again afterwards.
  if (!mUIEffect) mUIEffect = GameUtils::GetUIEffect<UIEffect>(place->gameObject(), 100);
  GameUtils::ShowUIEffect<ParticlePool>(static_cast<ParticleCtrl*>(nullptr), mUIEffect.get(),
                                        kHighlightEffect);
}

void QuickShowUI::OnClickUse() {
  PlaySound("click");
  // Equipment is sent to the server as an equip request for the card's partner; other items go to
  // the map stage's item use.
  if (auto piece = std::dynamic_pointer_cast<EquipItemInfo>(mInfo)) {
    ItemMessages::Instance().SendPueOnEquipReq(mPartnerInfo.get(), piece.get(), true);
  } else if (mInfo) {
    if (IItemUse* use = IItemUse::current())
      use->UseBagItem(mInfo);
    else
      engine::Log::Warning("QuickShowUI: no map stage to use the item on");
  }
  // The card ends whether or not the item could be used.
  Finished();
}

void QuickShowUI::OnClickClose() {
  PlaySound("click");
  Finished();
}

void QuickShowUI::OnFinish() {
  // The timer is stopped before the callback, so no highlight is pending when the listener gets
  // the card.
  if (mTimerRunning) {
    TimerManager::Remover(mTimerID);
    mTimerRunning = false;
  }
  Finished();
}

void QuickShowUI::Finished() {
  if (actionOnFinished) actionOnFinished(this);
}

void QuickShowUI::OnDestroy() {
  // Destruction only removes the timer and does not report through actionOnFinished.
  if (mTimerRunning) TimerManager::RemoverQuiet(mTimerID);
  mTimerRunning = false;
}

}  // namespace varnos
