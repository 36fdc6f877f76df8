/*
 * Draws one mail cell from the record its list bound to it and reports clicks on it. A data change
 * runs RefreshUI through OnChange, and the window calls RefreshUI itself when a mail's state
 * changes without a reload.
 */
#include "features/commerce/MailItemUI.h"

#include "features/items/ItemWindowUtils.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

void MailItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mLabName", mLabName);
  f("mLabTime", mLabTime);
  f("mSprBk1", mSprBk1);
  f("mSprBk2", mSprBk2);
  f("mSprBk3", mSprBk3);
}

void MailItemUI::RefreshUI() {
  const MailInfo* mail = nowMailInfo();
  // A cell without a record keeps what it last showed.
  if (!mail) return;
  using U = ItemWindowUtils;
  U::SetText(mLabName.get(), mail->title());
  U::SetText(mLabTime.get(), mail->sendDateStr());
  U::SetSprite(mSprIcon.get(), mail->isFinished() ? "youjiandakai" : "youjianguanbi");
  const bool unread = mail->mailState() == MailStatus::NOREAD;
  U::SetSprite(mSprBk1.get(), unread ? "youjiandiban2" : "youjiandiban1");
  U::SetSprite(mSprBk2.get(), "paimingdiban1");
  U::SetSprite(mSprBk3.get(), unread ? "shijiandiban2" : "shijiandiban1");
}

void MailItemUI::OnClickItem() {
  if (const MailInfo* mail = nowMailInfo(); mail && actionClickMailInfo) actionClickMailInfo(mail);
}

}  // namespace varnos
