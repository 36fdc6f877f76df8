/*
 * Fills the cells of the hang-up window and passes taps and presses on to its callbacks. The spot
 * cell reads its spot from the scroll data at each redraw, while the other two keep a shared
 * pointer to what they were last given. None of them changes which spots are running.
 */
#include "features/partners/HangUpCells.h"

#include <string>

#include "data/team/HangUpInfo.h"
#include "data/team/ItemInfo.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "ui/notice/TextWindow.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {
constexpr std::int32_t kSecondsText = 15;
}  // namespace

void HangUpItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mTrItem", mTrItem)("mSprIcon", mSprIcon)("mSprRare", mSprRare)("mTrFlag", mTrFlag);
}

// Can be called again with the same spot, to bring the running mark up to date.
void HangUpItemUI::RefreshUI() {
  const HangUpInfo* spot = nowHangUpInfo();
  const TeamManager* team = TeamManager::Instance();
  ItemWindowUtils::Show(mTrItem.get(), spot != nullptr);
  ItemWindowUtils::Show(mTrFlag.get(), spot && team && team->IsNowHangUp(spot->configID()));
  if (spot) ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), spot->itemInfo().get());
}

// A filler cell passes null on, so the receiver has to accept it.
void HangUpItemUI::OnClickChoose() {
  ItemWindowUtils::PlaySound("click");
  if (actionChooseHangUp) actionChooseHangUp(nowHangUpInfo());
}

// Unlike a tap, a press on a filler cell is dropped here.
void HangUpItemUI::OnPressItem(bool pressed) {
  if (const HangUpInfo* spot = nowHangUpInfo(); spot && actionPressHangUp)
    actionPressHangUp(spot, pressed);
}

void HangUpHarvestUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mTrItem", mTrItem)("mSprIcon", mSprIcon)("mSprRare", mSprRare);
  f("mLabCD", mLabCD)("mLabValue", mLabValue);
}

// The labels are emptied first because both early returns below would otherwise leave the previous
// spot's numbers standing.
void HangUpHarvestUI::SetHangUp(std::shared_ptr<HangUpInfo> spot) {
  mHangUpInfo = std::move(spot);
  ItemWindowUtils::SetText(mLabCD.get(), "");
  ItemWindowUtils::SetText(mLabValue.get(), "");
  ItemWindowUtils::Show(mTrItem.get(), mHangUpInfo != nullptr);
  if (!mHangUpInfo) return;
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), mHangUpInfo->itemInfo().get());
  auto range = mHangUpInfo->GetRangeData();
  if (!range) return;
  const std::int32_t cd = mHangUpInfo->cd();
  const std::int32_t effective = HangUpInfo::EffectiveCd(cd, range->permillage);
  const std::string seconds = ItemWindowUtils::Text(kSecondsText);
  // A shortened cool-down shows the base with the saving in green: 60 cut to 45 reads
  // "60[00ff00]-15[-]" plus the unit text. Without a saving only the base is shown.
  ItemWindowUtils::SetText(mLabCD.get(), effective < cd
                                             ? std::to_string(cd) + "[00ff00]-" +
                                                   std::to_string(cd - effective) + "[-]" + seconds
                                             : std::to_string(cd) + seconds);
  // Counts of 2 and 5 read "2~5".
  ItemWindowUtils::SetText(mLabValue.get(),
                           std::to_string(range->minCount) + "~" + std::to_string(range->maxCount));
}

// The pointer is borrowed from mHangUpInfo and is null for an empty cell.
void HangUpHarvestUI::OnClickChoose() {
  if (actionChooseHangUp) actionChooseHangUp(mHangUpInfo.get());
}

void HangUpPartner::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mTr", mTr)("mSprIcon", mSprIcon)("mSprRare", mSprRare)("mLabValue", mLabValue);
}

// The partner and skill type are kept for OnClickTips. A null partner hides the cell and leaves
// the widgets' old content behind it.
void HangUpPartner::SetPartner(std::shared_ptr<PartnerInfo> partner, LiveSkillType type) {
  mPartnerInfo = std::move(partner);
  mLiveSkillType = type;
  ItemWindowUtils::Show(mTr.get(), mPartnerInfo != nullptr);
  if (!mPartnerInfo) return;
  ItemWindowUtils::SetSprite(mSprRare.get(), mPartnerInfo->qualityIcon());
  ItemWindowUtils::SetSprite(mSprIcon.get(), mPartnerInfo->icon());
  TeamManager* team = TeamManager::Instance();
  auto skill = team ? team->GetLiveSkillInfo(static_cast<std::int32_t>(type)) : nullptr;
  // An unknown skill clears the label, so a reused cell does not show the value of an earlier one.
  ItemWindowUtils::SetText(
      mLabValue.get(),
      skill ? skill->name() + ": " + std::to_string(skill->GetValue(*mPartnerInfo)) : "");
}

// Looks the skill up again by the stored type; without a partner, team or skill the tap only makes
// its sound.
void HangUpPartner::OnClickTips() {
  ItemWindowUtils::PlaySound("click");
  TeamManager* team = TeamManager::Instance();
  auto skill = mPartnerInfo && team
                   ? team->GetLiveSkillInfo(static_cast<std::int32_t>(mLiveSkillType))
                   : nullptr;
  UIManager* ui = UIManager::Instance();
  if (!skill || !ui) return;
  if (TextWindow* text = ui->OpenWindow<TextWindow>()) text->ShowTips(skill->GetTips());
}

}  // namespace varnos
