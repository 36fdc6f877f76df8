/*
 * Shows another player's team from one stored reply and lets the viewer switch between its
 * partners. OnSetWndParamList keeps the reply; opening the window runs RefreshPartner, which
 * parses the partners, hands their addresses to the cells and picks the first; RefreshCurPartner
 * then redraws what depends on the choice. The choice is an index into mPartners, while cells and
 * clicks identify a partner by its address in that vector, so the vector must not change without
 * the cells being set again. The reply has to be set before the window opens, otherwise the team
 * is shown empty.
 */
#include "features/commerce/RankWatchWindow.h"

#include <any>
#include <string>

#include "data/team/GameUtils.h"
#include "features/items/ItemMessages.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "render/preview/PreviewCtrl.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
using U = ItemWindowUtils;

// A missing slot, child or sprite component gives an empty Ref.
engine::Ref<SpriteWidget> SpriteUnder(engine::Transform* slot, const char* name) {
  engine::Transform* t = slot ? slot->Find(name) : nullptr;
  return engine::Ref<SpriteWidget>(t ? t->gameObject()->GetComponent<SpriteWidget>() : nullptr);
}
}  // namespace

void RankWatchWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mLabTiaoZhan", mLabTiaoZhan);
  f("mLabChengJiu", mLabChengJiu);
  f("mLabMaoXian", mLabMaoXian);
  f("mLabTanSuo", mLabTanSuo);
  f("mLabShouJi", mLabShouJi);
  f("mLabLiLian", mLabLiLian);
  f("mLabCombat", mLabCombat);
  f("mLabTeamValue", mLabTeamValue);
  f("mPreviewCtrl", mPreviewCtrl);
  f("mListPartnerUI", mListPartnerUI);
  f("mTrSelectFlag", mTrSelectFlag);
}

void RankWatchWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void RankWatchWindow::OnInitWindow() {
  engine::Ref<RankWatchWindow> self(this);
  engine::Transform* equip = transform()->Find("partner/equip");
  for (std::size_t i = 0; i < GameUtils::equipItemSubTypes.size(); ++i) {
    const ItemSubType kind = GameUtils::equipItemSubTypes[i];
    // Slot objects are numbered from 1: the first kind in equipItemSubTypes belongs to
    // partner/equip/1. A missing one is logged and gets no entry in mDicEquipUI, so
    // RefreshCurPartner passes over it.
    engine::Transform* slot = equip ? equip->Find(std::to_string(i + 1)) : nullptr;
    if (!slot) {
      engine::Log::Error("RankWatchWindow: no equipment slot partner/equip/" +
                         std::to_string(i + 1));
      continue;
    }
    mDicEquipUI[kind] = {SpriteUnder(slot, "icon"), SpriteUnder(slot, "rare"),
                         SpriteUnder(slot, "cool")};
    engine::PointerListener* listener = engine::PointerListener::Get(slot->gameObject());
    // The kind is kept on the listener itself and read back at the click. The any_cast needs
    // exactly ItemSubType; with another type it yields null and the click is ignored.
    listener->parameter = kind;
    listener->onClick = [self](engine::GameObject* go) {
      RankWatchWindow* w = self.get();
      auto* l = go ? go->GetComponent<engine::PointerListener>() : nullptr;
      const ItemSubType* clicked = l ? std::any_cast<ItemSubType>(&l->parameter) : nullptr;
      if (w && clicked) w->OnClickEquip(*clicked);
    };
  }
  for (const auto& ref : mListPartnerUI)
    if (WatchUI* cell = ref.get())
      cell->actionChoosePartner = [self](const MsgRankWatchPartner* partner) {
        if (RankWatchWindow* w = self.get()) w->OnClickPartner(partner);
      };
}

void RankWatchWindow::OnSetWndParamList(const ParamList& params) {
  const auto* ack = Param<std::shared_ptr<const Message::RankWatchAck>>(params, 0);
  // A missing parameter also drops any earlier reply, so the team of a previous opening is not
  // kept.
  mRankWatchAck = ack ? *ack : nullptr;
  if (!mRankWatchAck) engine::Log::Error("RankWatchWindow: expected the rank watch reply");
}

std::optional<MyWindow::ParamList> RankWatchWindow::OnGetWndParamList() {
  // Without a reply there is nothing to restore the window from, so no list is returned.
  if (!mRankWatchAck) return std::nullopt;
  return ParamList{mRankWatchAck};
}

// The index is checked against the current list; the pointer returned holds until RefreshPartner
// replaces mPartners.
const MsgRankWatchPartner* RankWatchWindow::partnerWatch() const {
  return mPartnerWatch && *mPartnerWatch < mPartners.size() ? &mPartners[*mPartnerWatch] : nullptr;
}

const RankWatchWindow::EquipUI* RankWatchWindow::equipUI(ItemSubType slot) const {
  auto it = mDicEquipUI.find(slot);
  return it == mDicEquipUI.end() ? nullptr : &it->second;
}

const MsgExEquip* RankWatchWindow::GetEquip(ItemSubType kind) const {
  const MsgRankWatchPartner* partner = partnerWatch();
  if (!partner) return nullptr;
  for (const MsgExEquip& piece : partner->equip)
    if (piece.type == static_cast<std::int32_t>(kind)) return &piece;
  return nullptr;
}

void RankWatchWindow::RefreshPartner() {
  // Parsed anew at every opening, so the first partner is chosen.
  mPartners = mRankWatchAck ? mRankWatchAck->GeRankWatchList() : std::vector<MsgRankWatchPartner>{};
  // Cells past the end of the list get null: with 3 partners and 5 cells, that is the last two.
  for (std::size_t i = 0; i < mListPartnerUI.size(); ++i)
    if (WatchUI* cell = mListPartnerUI[i].get())
      cell->SetPartner(i < mPartners.size() ? &mPartners[i] : nullptr);
  mPartnerWatch = mPartners.empty() ? std::nullopt : std::optional<std::size_t>(0);
  RefreshCurPartner();
}

void RankWatchWindow::RefreshCurPartner() {
  const MsgRankWatchPartner* partner = partnerWatch();
  for (const auto& ref : mListPartnerUI) {
    WatchUI* cell = ref.get();
    if (!cell) continue;
    // The test for a partner matters: in an empty team, a cell holding null would otherwise equal
    // the null partner and count as chosen.
    const bool chosen = partner && cell->nowPartnerInfo() == partner;
    if (chosen)
      if (engine::Transform* flag = mTrSelectFlag.get()) {
        engine::Vector3 at = flag->localPosition();
        // Only x follows the cell; the flag keeps its own y and z.
        at.x = cell->transform()->localPosition().x;
        flag->SetLocalPosition(at);
      }
    cell->SetSelect(chosen);
  }
  const Message::RankWatchAck* ack = mRankWatchAck.get();
  U::SetText(mLabTeamValue.get(), ack ? std::to_string(ack->teamValue) : std::string());
  U::SetText(mLabTiaoZhan.get(), ack ? std::to_string(ack->tiaozhan) : std::string());
  U::SetText(mLabChengJiu.get(), ack ? std::to_string(ack->chengjiu) : std::string());
  U::SetText(mLabMaoXian.get(), ack ? std::to_string(ack->maoxian) : std::string());
  U::SetText(mLabTanSuo.get(), ack ? std::to_string(ack->tansuo) : std::string());
  U::SetText(mLabShouJi.get(), ack ? std::to_string(ack->shouji) : std::string());
  U::SetText(mLabLiLian.get(), ack ? std::to_string(ack->lilian) : std::string());
  for (const auto& [kind, slot] : mDicEquipUI) {
    // A kind that is not worn gets empty sprite names in place of the previous partner's; the
    // plate is the same either way.
    const MsgExEquip* piece = GetEquip(kind);
    U::SetSprite(slot.iconSpr.get(), piece ? piece->icon : std::string());
    U::SetSprite(slot.rareSpr.get(), piece ? piece->qualityIcon : std::string());
    U::SetSprite(slot.coolSpr.get(), "daojudiban2");
  }
  PreviewCtrl* preview = mPreviewCtrl.get();
  if (!partner) {
    // A team without partners: nothing to name, preview or show worn.
    U::SetText(mLabName.get(), "");
    U::SetText(mLabCombat.get(), "");
    if (preview) preview->Recycle();
    return;
  }
  mPreModelInfo = ModelInfo::NewModelInfo(partner->config);
  // Colours are offset by one: quality 2 reads entry 3, and -1 reads entry 0. The sum is made in
  // 64 bits so that the largest 32-bit quality cannot overflow, and an index outside the table
  // falls back to white.
  const std::int64_t index = std::int64_t{partner->quality} + 1;
  const auto& colours = GameUtils::qualityColor;
  const engine::Color colour = index >= 0 && index < static_cast<std::int64_t>(colours.size())
                                   ? colours[static_cast<std::size_t>(index)]
                                   : engine::Color(1, 1, 1, 1);
  U::SetName(mLabName.get(), mPreModelInfo.name(), colour);
  U::SetText(mLabCombat.get(), std::to_string(partner->combat));
  if (preview) preview->PreviewActor(mPreModelInfo, PreviewType::ui, 1.0f, "");
}

void RankWatchWindow::OnClickPartner(const MsgRankWatchPartner* partner) {
  U::PlaySound("click");
  if (!partner || partner == partnerWatch()) return;
  // Turns the address back into an index; a pointer that is not in the current list leaves the
  // choice alone.
  for (std::size_t i = 0; i < mPartners.size(); ++i)
    if (&mPartners[i] == partner) {
      mPartnerWatch = i;
      RefreshCurPartner();
      return;
    }
}

void RankWatchWindow::OnClickEquip(ItemSubType slot) {
  U::PlaySound("click");
  // The request carries the worn piece's own id, not its kind; an empty slot sends nothing.
  if (const MsgExEquip* piece = GetEquip(slot))
    ItemMessages::Instance().SendEquipWatchReq(piece->id);
}

void RankWatchWindow::OnClickClose() {
  U::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
