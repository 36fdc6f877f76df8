/*
 * Fills one partner cell from a borrowed record, or blanks it, and passes a tap on to whoever set
 * actionChoosePartner.
 */
#include "features/commerce/WatchUI.h"

#include <string>

#include "data/tables/CharacterRows.h"
#include "data/team/ConfigRow.h"
#include "features/items/ItemWindowUtils.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

using U = ItemWindowUtils;

void WatchUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mLabLevel", mLabLevel);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
}

// Keeps the pointer for later taps, so the record must outlive its use here; pass null before
// freeing it.
void WatchUI::SetPartner(const MsgRankWatchPartner* partner) {
  mPartner = partner;
  U::SetSprite(mSprRare.get(), "master1");
  if (!partner) {
    U::SetText(mLabLevel.get(), "");
    U::SetSprite(mSprIcon.get(), "");
    return;
  }
  U::SetText(mLabLevel.get(), "Lv." + std::to_string(partner->level));
  if (auto model = ConfigRow<ModelData>(partner->config)) U::SetSprite(mSprIcon.get(), model->icon);
}

// An empty cell still plays the click but reports nothing.
void WatchUI::OnClickPartner() {
  U::PlaySound("click");
  if (mPartner && actionChoosePartner) actionChoosePartner(mPartner);
}

}  // namespace varnos
