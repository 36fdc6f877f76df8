/*
 * Draws one ranking row from the MsgRank bound to the list cell and sends a watch request for it
 * on a tap. Both paths fetch the row through DataAs when they run and do nothing while the cell is
 * unbound, so no row pointer is kept between calls.
 */
#include "features/quests/RankItemUI.h"

#include <string>

#include "core/Utils.h"
#include "core/text/LanguageManager.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/QuestRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/RankWatchReq.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

namespace {
constexpr std::int32_t kNoneText = 48;
}  // namespace

void RankItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprBk", mSprBk);
  f("mLabRank", mLabRank);
  f("mSprRank", mSprRank);
  f("mLabName", mLabName);
  f("mLabTitle", mLabTitle);
  f("mLabValue", mLabValue);
  f("mSprHead", mSprHead);
}

void RankItemUI::RefreshUI() {
  const MsgRank* row = DataAs<MsgRank>();
  if (!row) return;
  using U = ItemWindowUtils;
  // The place comes from the cell's index, not from the message: index 0 is place 1, so the rows
  // must be bound in ranking order.
  const int place = CurIndex() + 1;
  const bool podium = place >= 1 && place <= 3;
  U::Show(mSprRank.get(), podium);
  U::Show(mLabRank.get(), !podium);
  if (podium) {
    U::SetSprite(mSprRank.get(), "rank" + std::to_string(place));
    // The background's number runs one ahead of the place: place 1 takes "paimingdiban2" and place
    // 3 "paimingdiban4", while the bare name serves the others.
    U::SetSprite(mSprBk.get(), "paimingdiban" + std::to_string(place + 1));
  } else {
    U::SetText(mLabRank.get(), Utils::GetNumberFontString(place, "b"));
    U::SetSprite(mSprBk.get(), "paimingdiban");
  }
  U::SetText(mLabName.get(), GameUtils::EscapeMarkup(row->name));
  const LanguageManager& texts = LanguageManager::Instance();
  U::SetText(mLabValue.get(), texts.GetRankPageName(static_cast<int>(row->type)) + ": " +
                                  std::to_string(row->score));
  auto head = ConfigRow<HeadIconData>(row->headIcon);
  U::SetSprite(mSprHead.get(), head ? head->icon : std::string());
  // Title id 0 needs no table row and shows the kNoneText text.
  if (row->titile == 0) {
    U::SetText(mLabTitle.get(), texts.GetLanguage(kNoneText));
  } else if (auto title = ConfigRow<TitleData>(row->titile)) {
    U::SetText(mLabTitle.get(), GameUtils::EscapeMarkup(texts.GetLanguage(title->nameLid)));
  }
}

void RankItemUI::OnClickRank() {
  if (const MsgRank* row = DataAs<MsgRank>()) ItemWindowUtils::Send(Message::RankWatchReq(row->id));
}

}  // namespace varnos
