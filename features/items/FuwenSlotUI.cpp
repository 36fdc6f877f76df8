/*
 * Draws one rune cell from either a socket record or an item, and passes taps on with the cell's
 * number. SetSlot and SetItemInfo each show or hide the whole cell first and then overwrite the
 * same sprites and label, so the later call decides what is seen. The growth effect is kept in the
 * cell once obtained.
 */
#include "features/items/FuwenSlotUI.h"

#include <string>

#include "data/tables/ItemRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "features/items/SlotUI.h"
#include "platform/objects/GameObject.h"
#include "render/canvas/ParticlePool.h"

namespace varnos {

void FuwenSlotUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mSprBk", mSprBk);
  f("mSprRare", mSprRare);
  f("mSprIcon", mSprIcon);
  f("mLabValue", mLabValue);
  f("mTrEffect", mTrEffect);
  f("slot", slot);
}

void FuwenSlotUI::SetShown(bool shown) { gameObject()->SetActive(shown); }

void FuwenSlotUI::SetSlot(const MsgSoltProperty* record) {
  SetShown(record != nullptr);
  if (!record) return;
  ItemWindowUtils::SetSprite(mSprBk.get(), "slot" + std::to_string(record->soltColor));
  // A configID of 0 and an id that finds no row end alike: icon and frame are hidden and the empty
  // text is shown.
  auto rune = record->configID != 0 ? ConfigRow<BagItemData>(record->configID) : nullptr;
  ItemWindowUtils::Show(mSprIcon.get(), rune != nullptr);
  ItemWindowUtils::Show(mSprRare.get(), rune != nullptr);
  if (!rune) {
    ItemWindowUtils::SetText(mLabValue.get(), ItemWindowUtils::Text(SlotUI::kEmptySocketText));
    return;
  }
  ItemWindowUtils::SetSprite(mSprIcon.get(), rune->icon);
  // A rune of quality 4 gets the frame "item4".
  ItemWindowUtils::SetSprite(mSprRare.get(), "item" + std::to_string(rune->quality));
  ItemWindowUtils::SetText(mLabValue.get(), SlotUI::GetSlotPropertyText(record->propertys));
}

void FuwenSlotUI::SetItemInfo(const ItemInfo* item) {
  SetShown(item != nullptr);
  if (!item) return;
  // Here itemValue() supplies the colour number, so 2 gives "slot2", the same sprite as a socket
  // with soltColor 2.
  ItemWindowUtils::SetSprite(mSprBk.get(), "slot" + std::to_string(item->itemValue()));
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), item);
  ItemWindowUtils::SetText(mLabValue.get(), item->slotProperty
                                                ? SlotUI::GetSlotPropertyText(*item->slotProperty)
                                                : std::string());
}

void FuwenSlotUI::ShowEffect() {
  // Fetched on first use and reused afterwards.
  if (!mUIEffect && mTrEffect)
    mUIEffect = GameUtils::GetUIEffect<UIEffect>(mTrEffect->gameObject(), 100);
  GameUtils::ShowUIEffect<ParticlePool>(static_cast<ParticleCtrl*>(nullptr), mUIEffect.get(),
                                        kGrowEffect);
  ItemWindowUtils::PlaySound("growsuccess");
}

void FuwenSlotUI::OnClickChoose() {
  ItemWindowUtils::PlaySound("click");
  if (actionFuwenChoose) actionFuwenChoose(slot);
}

}  // namespace varnos
