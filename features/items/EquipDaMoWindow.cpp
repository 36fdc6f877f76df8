/*
 * Lays bag material into slots around one piece of equipment and asks the server to use it.
 * mTabType decides what the slots take: damo keeps mItem in slot 0, ronghe fills the slots with
 * partner pieces. A tap on an empty slot opens the selection window, and the choice returns
 * through actionItemClickItem to OnItemChange. The request methods change no state here; a
 * fusion's outcome arrives through the bag manager and OnRongHe. mEquip must be set before
 * OnOpenWindow draws it and may be null, which the methods that use it check.
 */
#include "features/items/EquipDaMoWindow.h"

#include <algorithm>
#include <string>

#include "data/team/GameUtils.h"
#include "features/items/BagManager.h"
#include "features/items/BagWindow.h"
#include "features/items/ItemMessages.h"
#include "features/items/ItemWindowUtils.h"
#include "features/items/SelectEquipWindow.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "render/canvas/ParticlePool.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

bool IsPolishItem(const ItemInfo& item) { return item.itemSubType() == ItemSubType::MaxDaMo; }

// Without a bag manager the list is empty, which callers treat like a bag that holds no polish
// item.
std::vector<std::shared_ptr<ItemInfo>> PolishItems() {
  BagManager* bag = BagManager::Instance();
  return bag ? bag->GetItemList(IsPolishItem, BagPlace::bag)
             : std::vector<std::shared_ptr<ItemInfo>>();
}

}  // namespace

void EquipDaMoWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabEquipName", mLabEquipName);
  f("mLabEquipDurable", mLabEquipDurable);
  f("mSprEquipIcon", mSprEquipIcon);
  f("mBtnRongHe", mBtnRongHe);
  f("mBtnDamo", mBtnDamo);
  f("mBtnjinjie", mBtnjinjie);
  f("mLabMatName", mLabMatName);
  f("mLabMatDes", mLabMatDes);
  f("mTrSelect", mTrSelect);
  f("mTrEffect", mTrEffect);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mSprCool", mSprCool);
  f("mListSimpleBtnUI", mListSimpleBtnUI);
  f("mListItemUI", mListItemUI);
}

void EquipDaMoWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickDamo", [this] { OnClickDamo(); });
  m("OnClickRongHe", [this] { OnClickRongHe(); });
  m("OnClickjinjie", [this] { OnClickjinjie(); });
  m("OnClickHelp", [this] { OnClickHelp(); });
  m("OnClickItemChange", [this] { OnClickItemChange(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void EquipDaMoWindow::OnInitWindow() {
  engine::Ref<EquipDaMoWindow> self(this);
  for (const auto& ref : mListSimpleBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The object's name selects the tab, ignoring case: a button object named "Damo" becomes damo.
    // A name that matches no tab leaves the button without a handler and out of mDicBtnUI.
    auto type = engine::EnumParseIgnoreCase<EquipOpType>(button->gameObject()->name());
    if (!type) continue;
    mDicBtnUI[*type] = ref;
    engine::PointerListener::Get(button->gameObject())->onClick = [self,
                                                                   t = *type](engine::GameObject*) {
      if (EquipDaMoWindow* w = self.get()) w->OnClickTab(t);
    };
  }
  for (const auto& ref : mListItemUI)
    if (ShowItemUI* slot = ref.get())
      slot->actionClickItem = [self](std::int32_t position, const std::shared_ptr<ItemInfo>& item) {
        if (EquipDaMoWindow* w = self.get()) w->OnClickItem(position, item);
      };
}

void EquipDaMoWindow::OnSetWndParamList(const ParamList& params) {
  mEquip.reset();
  // The two lookups cover the two pointer types a caller may pass. An ItemInfo that is no
  // equipment gives null from the cast, so it ends in the logged error just like a missing
  // parameter.
  if (const auto* item = Param<std::shared_ptr<ItemInfo>>(params, 0))
    mEquip = std::dynamic_pointer_cast<EquipItemInfo>(*item);
  else if (const auto* piece = Param<std::shared_ptr<EquipItemInfo>>(params, 0))
    mEquip = *piece;
  if (!mEquip) engine::Log::Error("EquipDaMoWindow: the first parameter is no equipment");
}

void EquipDaMoWindow::OnOpenWindow() {
  RefreshTab();
  RefreshSlots();
  RefreshEquip();
}

void EquipDaMoWindow::OnRegisterEvent() {
  BagManager* bag = BagManager::Instance();
  if (!bag) return;
  engine::Ref<EquipDaMoWindow> self(this);
  mTokens.push_back(
      bag->actionItemClickItem.Add([self](std::int32_t position, const BagManager::ItemPtr& item) {
        if (EquipDaMoWindow* w = self.get()) w->OnItemChange(position, item);
      }));
  mTokens.push_back(bag->actionItemRongHeEquip.Add([self](std::int64_t id) {
    if (EquipDaMoWindow* w = self.get()) w->OnRongHe(id);
  }));
  mTokens.push_back(
      bag->actionEquipAttributeChange.Add([self](const BagManager::EquipPtr&, EquipAttribute) {
        if (EquipDaMoWindow* w = self.get()) w->ShowGrowEffect();
      }));
}

void EquipDaMoWindow::OnUnRegisterEvent() {
  if (BagManager* bag = BagManager::Instance()) {
    // mTokens does not record which delegate issued a token, so each one is offered to all three.
    for (engine::DelegateToken token : mTokens) {
      bag->actionItemClickItem.Remove(token);
      bag->actionItemRongHeEquip.Remove(token);
      bag->actionEquipAttributeChange.Remove(token);
    }
  }
  mTokens.clear();
}

// Returns nullptr both for a position outside the list and for an empty reference, so callers need
// a single test and a list shorter than kSlots is tolerated.
ShowItemUI* EquipDaMoWindow::Slot(std::int32_t position) const {
  return position >= 0 && position < static_cast<std::int32_t>(mListItemUI.size())
             ? mListItemUI[static_cast<std::size_t>(position)].get()
             : nullptr;
}

void EquipDaMoWindow::RefreshTab() {
  for (const auto& [type, ref] : mDicBtnUI)
    if (SimpleBtnUI* button = ref.get()) button->SetSelected(type == mTabType);
}

void EquipDaMoWindow::ShowButton(ButtonWidget* shown) {
  for (ButtonWidget* button : {mBtnDamo.get(), mBtnRongHe.get(), mBtnjinjie.get()})
    ItemWindowUtils::Show(button, button == shown);
}

// Fills the slots from what the bag holds now, overwriting what the player had placed or emptied
// in them.
void EquipDaMoWindow::RefreshSlots() {
  switch (mTabType) {
    case EquipOpType::damo: {
      const auto candidates = PolishItems();
      // The chosen item is kept while the same object is still among the candidates; otherwise the
      // first candidate replaces it, or null when there is none. With candidates A and B and mItem
      // at B, B stays; once B has left the bag, A is chosen.
      if (std::find(candidates.begin(), candidates.end(), mItem) == candidates.end())
        mItem = candidates.empty() ? nullptr : candidates.front();
      for (std::int32_t i = 0; i < kSlots; ++i)
        if (ShowItemUI* slot = Slot(i)) slot->SetItem(i, i == 0 ? mItem : nullptr, mTabType);
      if (mItem) {
        ShowButton(mBtnDamo.get());
        ItemWindowUtils::SetText(mLabMatName.get(), GameUtils::EscapeMarkup(mItem->name()));
        ItemWindowUtils::SetText(mLabMatDes.get(), mItem->des());
      }
      break;
    }
    case EquipOpType::ronghe: {
      ShowButton(mBtnRongHe.get());
      ItemWindowUtils::SetText(mLabMatName.get(), "");
      ItemWindowUtils::SetText(mLabMatDes.get(), "");
      std::vector<BagManager::EquipPtr> partners;
      if (BagManager* bag = BagManager::Instance(); bag && mEquip)
        partners = bag->GetEquipList(mEquip.get(), ItemQualityType::Orange);
      // Slots fill in list order: two partners give slots 0 and 1 a piece and slot 2 null, and
      // OnClickRongHe then sends nothing until slot 2 is filled. Partners beyond the third can
      // still be picked through GetItemList.
      for (std::int32_t i = 0; i < kSlots; ++i)
        if (ShowItemUI* slot = Slot(i))
          slot->SetItem(i, i < static_cast<std::int32_t>(partners.size()) ? partners[i] : nullptr,
                        mTabType);
      break;
    }
    case EquipOpType::jinjie:
      ShowButton(mBtnjinjie.get());
      ItemWindowUtils::SetText(mLabMatName.get(), "");
      ItemWindowUtils::SetText(mLabMatDes.get(), "");
      break;
  }
}

void EquipDaMoWindow::RefreshEquip() {
  // The widgets are blanked rather than left alone, so an earlier piece does not stay on show.
  if (!mEquip) {
    ItemWindowUtils::SetSprite(mSprEquipIcon.get(), "");
    ItemWindowUtils::SetName(mLabEquipName.get(), "", engine::Color::white());
    ItemWindowUtils::SetText(mLabEquipDurable.get(), "");
    return;
  }
  ItemWindowUtils::SetSprite(mSprEquipIcon.get(), mEquip->icon());
  ItemWindowUtils::SetName(mLabEquipName.get(), mEquip->name(), mEquip->qualityColor());
  ItemWindowUtils::SetText(mLabEquipDurable.get(), std::to_string(mEquip->durable()) + "/" +
                                                       std::to_string(mEquip->maxDurable()));
}

// The position is not used: the list depends on the tab and on what the slots hold.
std::vector<std::shared_ptr<ItemInfo>> EquipDaMoWindow::GetItemList(std::int32_t) const {
  if (mTabType == EquipOpType::damo) return PolishItems();
  std::vector<std::shared_ptr<ItemInfo>> list;
  BagManager* bag = BagManager::Instance();
  if (!bag || !mEquip) return list;
  // A partner already lying in a slot is left out by its id, so one piece is not offered twice.
  // With partners 11, 12, 13 and 14 and slots showing 11 and 12, the list is 13 and 14.
  for (const BagManager::EquipPtr& partner :
       bag->GetEquipList(mEquip.get(), ItemQualityType::Orange)) {
    bool shown = false;
    for (std::int32_t i = 0; i < kSlots; ++i)
      if (ShowItemUI* slot = Slot(i); slot && slot->GetItem() && slot->GetItem()->id == partner->id)
        shown = true;
    if (!shown) list.push_back(partner);
  }
  return list;
}

void EquipDaMoWindow::OnClickTab(EquipOpType next) {
  ItemWindowUtils::PlaySound("page");
  // This returns before mTabType changes, so the window stays on its tab and the slots keep their
  // content.
  if (next == EquipOpType::jinjie) {
    ItemWindowUtils::OpenTips(kAdvanceTitle, kAdvanceText);
    return;
  }
  if (next == mTabType) return;
  // Both refreshes read mTabType, so it has to change first.
  mTabType = next;
  RefreshTab();
  RefreshSlots();
}

void EquipDaMoWindow::OnClickItem(std::int32_t position, const std::shared_ptr<ItemInfo>& item) {
  ItemWindowUtils::PlaySound("click");
  if (mTabType == EquipOpType::jinjie) return;
  // Polishing takes material in slot 0 alone; a tap on another slot ends after the sound.
  if (mTabType == EquipOpType::damo && position != 0) return;
  if (item) {
    // Only the slot empties: the chosen polish item stays chosen.
    if (ShowItemUI* slot = Slot(position)) slot->SetItem(position, nullptr, mTabType);
    return;
  }
  // The position travels with the candidates because OnItemChange needs one to know which slot the
  // choice is for.
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByParamList<SelectEquipWindow>(ParamList{position, GetItemList(position)});
}

// In polishing the choice also becomes mItem, which OnClickDamo sends. In fusion the slots
// themselves hold the choice, and OnClickRongHe reads it from there.
void EquipDaMoWindow::OnItemChange(std::int32_t position, const std::shared_ptr<ItemInfo>& item) {
  if (mTabType == EquipOpType::jinjie) return;
  if (mTabType == EquipOpType::damo) mItem = item;
  if (ShowItemUI* slot = Slot(position)) slot->SetItem(position, item, mTabType);
}

void EquipDaMoWindow::OnClickDamo() {
  ItemWindowUtils::PlaySound("datie");
  if (mItem && mEquip) ItemMessages::Instance().SendUseItem(*mItem, mEquip->id, 1);
}

void EquipDaMoWindow::OnClickRongHe() {
  ItemWindowUtils::PlaySound("datie");
  if (!mEquip) return;
  std::string info;
  // One empty slot stops the request, so the server gets three ids or nothing. Ids 11, 12 and 13
  // are joined as "11,12,13".
  for (std::int32_t i = 0; i < kSlots; ++i) {
    ShowItemUI* slot = Slot(i);
    if (!slot || !slot->GetItem()) return;
    info += (i ? "," : "") + std::to_string(slot->GetItem()->id);
  }
  ItemMessages::Instance().SendEquipCombin(mEquip->id, info);
}

void EquipDaMoWindow::OnClickjinjie() { ItemWindowUtils::OpenTips(kAdvanceTitle, kAdvanceText); }

void EquipDaMoWindow::OnClickHelp() {
  ItemWindowUtils::PlaySound("click");
  if (mTabType == EquipOpType::damo)
    ItemWindowUtils::OpenTips(kPolishHelpTitle, kPolishHelpText);
  else if (mTabType == EquipOpType::ronghe)
    ItemWindowUtils::OpenTips(kFusionHelpTitle, kFusionHelpText);
}

void EquipDaMoWindow::OnClickItemChange() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindowByParam<BagWindow>(BagWndTab::damao);
}

void EquipDaMoWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void EquipDaMoWindow::ShowGrowEffect() {
  // The effect object is made on first use and kept for later calls.
  if (!mUIEffect && mTrEffect)
    mUIEffect = GameUtils::GetUIEffect<UIEffect>(mTrEffect->gameObject(), 100);
  GameUtils::ShowUIEffect<ParticlePool>(static_cast<ParticleCtrl*>(nullptr), mUIEffect.get(),
                                        kGrowEffect);
  ItemWindowUtils::PlaySound("growsuccess");
}

void EquipDaMoWindow::OnRongHe(std::int64_t id) {
  ShowGrowEffect();
  BagManager* bag = BagManager::Instance();
  // The piece is looked up again by the id in the answer, so the window goes on with what the bag
  // now holds, or shows no piece when the lookup fails. The slots are emptied afterwards because
  // they still show the partners offered for this fusion.
  mEquip = bag ? bag->FindEquip(id) : nullptr;
  RefreshEquip();
  for (std::int32_t i = 0; i < kSlots; ++i)
    if (ShowItemUI* slot = Slot(i)) slot->SetItem(i, nullptr, mTabType);
}

}  // namespace varnos
