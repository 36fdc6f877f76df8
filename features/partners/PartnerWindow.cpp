/*
 * Drives the partner detail window: a strip of formation partners, the stats and model of the
 * chosen one, and tabs for equipment, abilities and attributes. The chosen partner, tab, equipment
 * sub-tab and ability are members; click handlers change one of them and then call the Refresh
 * methods that depend on it. OnInitWindow must run first, because it fills the maps and cell lists
 * that the redraws look things up in. Events from the bag and team redraw the affected parts, with
 * the equipment list and the preview's weapon going through mItemFrameAction.
 */
#include "features/partners/PartnerWindow.h"

#include <algorithm>
#include <string>

#include "abilities/AbilityLevelWindow.h"
#include "actors/Player.h"
#include "combat/MainWindow.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/events/EventArgs.h"
#include "data/team/AbilityInfo.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/LiveSkillInfo.h"
#include "data/team/LiveSkillType.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/ItemTipsWindow.h"
#include "features/items/ItemWindowUtils.h"
#include "features/partners/PartnerAwakeWindow.h"
#include "features/partners/PartnerUseItemWindow.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

// The partner with this config id is never offered the add-experience button.
constexpr std::int32_t kMainCharacter = 1;
constexpr std::int32_t kSuitTitle = 160;
// The enum names of these tabs are also the names of the pane objects that OnInitWindow searches
// for, so renaming one side breaks the link.
constexpr PartnerTabType kTabs[] = {PartnerTabType::equip, PartnerTabType::ability,
                                    PartnerTabType::attribute};
// Local y given to the panes of unselected tabs, far enough away that they don't show while
// staying active.
constexpr float kOutOfView = 100000;

// Text ids of one gathering skill's explanation, passed to OpenTips as title and body.
struct SkillTips {
  std::int32_t title;
  std::int32_t text;
};
constexpr SkillTips kCaijiTips{164, 161};
constexpr SkillTips kFamuTips{165, 162};
constexpr SkillTips kWakuangTips{166, 163};

// Puts a click on any component through its game object's PointerListener. The handler is
// assigned, so a second call for the same object replaces the first. A null component is skipped,
// which lets callers pass widgets that were never bound.
void OnClickOf(engine::Component* c, std::function<void()> action) {
  if (!c) return;
  engine::PointerListener::Get(c->gameObject())->onClick =
      [action = std::move(action)](engine::GameObject*) { action(); };
}

// Changes y alone; the position is read, edited and written back so that x and z survive.
void SetLocalY(engine::Transform* t, float y) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

void SetLocalX(engine::Transform* t, float x) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.x = x;
  t->SetLocalPosition(p);
}

void SetBar(engine::ProgressBar* bar, std::int32_t value, std::int32_t max) {
  // The test on max avoids a division by zero: 30 of 120 gives 0.25, while a max of 0 gives an
  // empty bar. The casts come before the division, as integer division would turn 30/120 into 0.
  if (bar) bar->SetValue(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f);
}

std::string Ratio(std::int32_t value, std::int32_t max) {
  return std::to_string(value) + "/" + std::to_string(max);
}

// Opens a window of type T with its parameters in the order that T's OnSetWndParamList reads them.
// Returns null when there is no UIManager.
template <class T>
T* Open(MyWindow::ParamList params) {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->OpenWindowByParamList<T>(std::move(params)) : nullptr;
}

}  // namespace

// Finds the three sprites by child name under the slot. A missing child leaves its reference empty
// and the other sprites still work.
PartnerWindow::EquipUI::EquipUI(engine::Transform* slot) {
  if (!slot) return;
  auto sprite = [slot](const char* name) -> SpriteWidget* {
    engine::Transform* t = slot->Find(name);
    return t ? t->gameObject()->GetComponent<SpriteWidget>() : nullptr;
  };
  iconSpr = sprite("icon");
  rareSpr = sprite("rare");
  coolSpr = sprite("cool");
}

// Draws a worn piece, or the empty slot when item is null. The pointer is used just during the
// call and not kept.
void PartnerWindow::EquipUI::SetEquip(const EquipItemInfo* item) {
  ItemWindowUtils::SetSprite(iconSpr.get(), item ? item->icon() : "");
  ItemWindowUtils::SetSprite(rareSpr.get(), item ? item->qualityIcon() : "");
  // The condition groups as (item && broken), so both an empty slot and an intact piece get
  // "daojudiban2", and a broken piece gets "posun".
  ItemWindowUtils::SetSprite(coolSpr.get(), item && item->isBreakdown() ? "posun" : "daojudiban2");
}

void PartnerWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListSimpleBtnUI", mListSimpleBtnUI);
  f("mTrBkAttriue", mTrBkAttriue);
  f("mListPartnerUI", mListPartnerUI);
  f("mTrSelectFlag", mTrSelectFlag);
  f("mLabName", mLabName);
  f("mLabExp", mLabExp);
  f("mSliExp", mSliExp);
  f("mLabHp", mLabHp);
  f("mLabMp", mLabMp);
  f("mLabAtk", mLabAtk);
  f("mLabDef", mLabDef);
  f("mLabCambatValue", mLabCambatValue);
  f("mLabTeamCombatValue", mLabTeamCombatValue);
  f("mTrCareerUp", mTrCareerUp);
  f("mTrAddExp", mTrAddExp);
  f("mSliVp", mSliVp);
  f("mLabVp", mLabVp);
  f("mTrSuit", mTrSuit);
  f("mPreviewCtrl", mPreviewCtrl);
  f("mListEquipTab", mListEquipTab);
  f("mScrollEquip", mScrollEquip);
  f("mLisRoleAbilityUI", mLisRoleAbilityUI);
  f("mTrSelect", mTrSelect);
  f("mLabAbilityName", mLabAbilityName);
  f("mLabAbilityDes", mLabAbilityDes);
  f("mScrollAttribute", mScrollAttribute);
  f("mLabCaiji", mLabCaiji);
  f("mLabFamu", mLabFamu);
  f("mLabWakuang", mLabWakuang);
}

void PartnerWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
  m("OnClickAddExp", [this] { OnClickAddExp(); });
  m("OnClickAwake", [this] { OnClickAwake(); });
  m("OnClickVpTips", [this] { OnClickVpTips(); });
  m("OnClickSuit", [this] { OnClickSuit(); });
  m("OnCliclAbilityUp", [this] { OnCliclAbilityUp(); });
}

// Returns null for a slot whose object OnInitWindow did not find. The pointer refers into
// mDicEquipUI, which owns the cell.
const PartnerWindow::EquipUI* PartnerWindow::equipCell(ItemSubType slot) const {
  auto it = mDicEquipUI.find(slot);
  return it == mDicEquipUI.end() ? nullptr : &it->second;
}

const PropertyUI* PartnerWindow::attributeLine(PropertyType type) const {
  auto it = mDicAttribute.find(type);
  return it == mDicAttribute.end() ? nullptr : it->second.get();
}

engine::Transform* PartnerWindow::pane(PartnerTabType tab) const {
  auto it = mDicTab.find(tab);
  return it == mDicTab.end() ? nullptr : it->second.get();
}

// Tells whether an event concerns the partner on display, by address, since events carry raw
// pointers. The first test matters when nothing is shown: without it a null partner would equal
// the null mPartnerInfo and count as shown.
bool PartnerWindow::Shown(const PartnerInfo* partner) const {
  return partner && partner == mPartnerInfo.get();
}

// Wires every control once. The widget handlers hold a Ref to the window and test it before
// calling in, so one that finds the window gone does nothing.
void PartnerWindow::OnInitWindow() {
  engine::Ref<PartnerWindow> self(this);
  for (PartnerTabType tab : kTabs)
    if (engine::Transform* t = transform()->Find(engine::EnumName(tab))) {
      // All panes are made active here, because RefreshTabUI hides a pane by moving it away and
      // never by deactivating it.
      t->gameObject()->SetActive(true);
      mDicTab[tab] = t;
    }
  for (const auto& ref : mListSimpleBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The button's object name picks its tab, ignoring case, so "Equip" and "equip" both select
    // the equipment tab. A name that fits no tab is logged and the button stays without a handler.
    auto tab = engine::EnumParseIgnoreCase<PartnerTabType>(button->gameObject()->name());
    if (!tab) {
      Debuger::LogError("PartnerWindow: the tab button " + button->gameObject()->name() +
                        " names no tab");
      continue;
    }
    mDicBtnUI[*tab] = ref;
    OnClickOf(button, [self, t = *tab] {
      if (PartnerWindow* w = self.get()) w->OnClickTab(t);
    });
  }
  if (engine::Transform* slots = transform()->Find("root/partner/equip")) {
    for (std::size_t i = 0; i < GameUtils::equipItemSubTypes.size(); ++i) {
      const ItemSubType slot = GameUtils::equipItemSubTypes[i];
      // Slot objects are numbered from 1: child "1" belongs to index 0 of equipItemSubTypes. A
      // missing child is skipped without shifting the slots after it.
      engine::Transform* t = slots->Find(std::to_string(i + 1));
      if (!t) continue;
      mDicEquipUI.emplace(slot, EquipUI(t));
      engine::PointerListener::Get(t->gameObject())->onClick = [self, slot](engine::GameObject*) {
        if (PartnerWindow* w = self.get()) w->OnClickEquip(slot);
      };
    }
  }
  for (const auto& cell : mListPartnerUI)
    if (PartnerUI* c = cell.get())
      c->actionChoosePartner = [self](const std::shared_ptr<PartnerInfo>& p) {
        if (PartnerWindow* w = self.get()) w->OnClickPartner(p);
      };
  for (std::size_t k = 0; k < mListEquipTab.size(); ++k)
    OnClickOf(mListEquipTab[k].get(), [self, k] {
      if (PartnerWindow* w = self.get()) w->OnClickChangeEquipTab(static_cast<int>(k));
    });
  // The scroll view reports the cells it made through this callback, so their click handlers are
  // attached here and not in the loops around it.
  if (BetterScrollView* scroll = mScrollEquip.get())
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      PartnerWindow* w = self.get();
      if (!w) return;
      // Starting from an empty list keeps a repeated report from entering the same cells twice.
      w->mListBagItemUI.clear();
      for (BetterScrollObject* c : made)
        if (auto* cell = dynamic_cast<BagItemUI*>(c)) {
          cell->actionClickItem = [self](const std::shared_ptr<ItemInfo>& item) {
            if (PartnerWindow* win = self.get()) win->OnClickEquip(item);
          };
          w->mListBagItemUI.emplace_back(cell);
        }
    };
  for (const auto& cell : mLisRoleAbilityUI)
    if (PartnerAbilityUI* c = cell.get())
      c->actionChooseAbility = [self](const std::shared_ptr<AbilityInfo>& a) {
        if (PartnerWindow* w = self.get()) w->OnClickChooseAbility(a);
      };
  // Rows are matched by property name. A property without a row gets no entry in mDicAttribute,
  // and since RefreshAttributeTab walks that map, it needs no check for missing rows.
  if (engine::Transform* data = mScrollAttribute ? mScrollAttribute->Find("data") : nullptr)
    for (PropertyType type : GameUtils::Read(GameUtils::showPropertyList))
      if (engine::Transform* row = data->Find(engine::EnumName(type)))
        mDicAttribute[type] =
            std::make_unique<PropertyUI>(row, row->gameObject()->GetComponent<LabelWidget>());
  OnClickOf(mLabCaiji.get(), [self] {
    if (PartnerWindow* w = self.get()) w->OnClickCaijiTips();
  });
  OnClickOf(mLabFamu.get(), [self] {
    if (PartnerWindow* w = self.get()) w->OnClickFamuTips();
  });
  OnClickOf(mLabWakuang.get(), [self] {
    if (PartnerWindow* w = self.get()) w->OnClickWakuangTips();
  });
  mItemFrameAction.mianAction.Add([this](FrameAction& a) { ItemFrame(a); });
  mTabFrameAction.mianAction.Add([this](FrameAction& a) { TabFrame(a); });
}

// Opening without parameters keeps the tab and partner of the last time, and each parameter that
// is absent leaves its own member as it was. Whether the partner is still in the formation is
// settled later, in RefreshPartner.
void PartnerWindow::OnSetWndParamList(const ParamList& params) {
  if (params.empty()) return;
  if (const auto* tab = Param<PartnerTabType>(params, 0)) mPartnerTabType = *tab;
  if (const auto* partner = Param<std::shared_ptr<PartnerInfo>>(params, 1)) mPartnerInfo = *partner;
}

std::optional<MyWindow::ParamList> PartnerWindow::OnGetWndParamList() {
  return ParamList{mPartnerTabType, mPartnerInfo};
}

void PartnerWindow::OnOpenWindow() {
  // Must come before RefreshTabUI: it may replace mPartnerInfo, and the tabs draw the equipment
  // and abilities of that partner.
  RefreshPartner();
  RefreshTabUI();
}

void PartnerWindow::OnRegisterEvent() {
  // Partner mode for notices lasts as long as the registration; OnUnRegisterEvent turns it off
  // again.
  GameNotice::set_isPartnerMode(true);
  RegisterEvent(GeneratorType::EquipUpdate, {this, &PartnerWindow::OnEquipChange});
  RegisterEvent(GeneratorType::EquipBreak, {this, &PartnerWindow::OnEquipBreakChange});
  RegisterEvent(GeneratorType::PartnerPropertyUpdate, {this, &PartnerWindow::OnPropertyUpdate});
  if (BagManager* bag = BagManager::Instance()) {
    bag->actionItemChange += {this, &PartnerWindow::OnItemChange};
    bag->actionEquipAttributeChange += {this, &PartnerWindow::OnEquipAttributeChange};
  }
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionAbilityyChange += {this, &PartnerWindow::OnAbilityChange};
    team->actionPartnerPropertyChange += {this, &PartnerWindow::OnPartnerPropertyChange};
    team->actionPropertyChange += {this, &PartnerWindow::OnTeamPropertyChange};
  }
}

// Mirrors OnRegisterEvent for the bag and team: each += there needs its -= here with the same
// object and method. It also gives the preview model back.
void PartnerWindow::OnUnRegisterEvent() {
  GameNotice::set_isPartnerMode(false);
  if (BagManager* bag = BagManager::Instance()) {
    bag->actionItemChange -= {this, &PartnerWindow::OnItemChange};
    bag->actionEquipAttributeChange -= {this, &PartnerWindow::OnEquipAttributeChange};
  }
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionAbilityyChange -= {this, &PartnerWindow::OnAbilityChange};
    team->actionPartnerPropertyChange -= {this, &PartnerWindow::OnPartnerPropertyChange};
    team->actionPropertyChange -= {this, &PartnerWindow::OnTeamPropertyChange};
  }
  if (PreviewCtrl* preview = mPreviewCtrl.get()) preview->Recycle();
}

// ---- redraws -----------------------------------------------------------------------------

void PartnerWindow::RefreshPartner() {
  TeamManager* team = TeamManager::Instance();
  // A named empty vector gives the reference below something to refer to when there is no team, so
  // the rest of the method needs no special case.
  std::vector<std::shared_ptr<PartnerInfo>> none;
  const std::vector<std::shared_ptr<PartnerInfo>>& formation =
      team ? team->GetFormationPartner(false) : none;
  for (std::size_t i = 0; i < mListPartnerUI.size(); ++i)
    if (PartnerUI* cell = mListPartnerUI[i].get())
      cell->SetPartner(i < formation.size() ? formation[i] : nullptr);
  // Keeps the chosen partner as long as the formation still holds that same object. Otherwise the
  // first partner takes its place, or null when the formation is empty.
  if (!mPartnerInfo ||
      std::find(formation.begin(), formation.end(), mPartnerInfo) == formation.end()) {
    if (formation.empty())
      Debuger::LogWarning("PartnerWindow: the formation holds no partner; nothing is shown");
    mPartnerInfo = formation.empty() ? nullptr : formation.front();
  }
  RefreshCurPartner();
}

// Redraws all that depends on the chosen partner except the tab content, which callers refresh
// themselves through RefreshTabUI or mTabFrameAction. A null partner blanks the texts and gives
// the preview model back.
void PartnerWindow::RefreshCurPartner() {
  const PartnerInfo* p = mPartnerInfo.get();
  for (const auto& cell : mListPartnerUI)
    if (const PartnerUI* c = cell.get(); c && p && c->nowPartnerInfo().get() == p)
      SetLocalX(mTrSelectFlag.get(), c->transform()->localPosition().x);
  if (p)
    ItemWindowUtils::SetName(mLabName.get(), p->name(), p->qualityColor());
  else
    ItemWindowUtils::SetText(mLabName.get(), "");
  RefreshExp();
  RefreshHpMp();
  RefreshVp();
  RefreshAttackDefence();
  RefreshButtons();
  RefreshSlots();
  PreviewCtrl* preview = mPreviewCtrl.get();
  if (preview && p)
    preview->PreviewActor(*p, PreviewType::ui, 1.0f, p->GetWeaponPath());
  else if (preview)
    preview->Recycle();
}

void PartnerWindow::RefreshExp() {
  const PartnerInfo* p = mPartnerInfo.get();
  ItemWindowUtils::SetText(mLabExp.get(), p ? Ratio(p->exp(), p->maxExp()) : "");
  // Without a partner the maximum passed is 0, which SetBar turns into an empty bar.
  SetBar(mSliExp.get(), p ? p->exp() : 0, p ? p->maxExp() : 0);
}

void PartnerWindow::RefreshHpMp() {
  const PartnerInfo* p = mPartnerInfo.get();
  ItemWindowUtils::SetText(mLabHp.get(), p ? Ratio(p->hp(), p->maxHp()) : "");
  ItemWindowUtils::SetText(mLabMp.get(), p ? Ratio(p->mp(), p->maxMp()) : "");
}

// These points belong to the team and not to the partner, so changing the partner doesn't alter
// them; OnTeamPropertyChange is what keeps them current.
void PartnerWindow::RefreshVp() {
  const TeamManager* team = TeamManager::Instance();
  SetBar(mSliVp.get(), team ? team->vp() : 0, team ? team->maxVp() : 0);
  ItemWindowUtils::SetText(mLabVp.get(), team ? Ratio(team->vp(), team->maxVp()) : "");
}

void PartnerWindow::RefreshAttackDefence() {
  UpdateAttribute(mLabAtk.get(), PropertyType::PhysicalAttack);
  UpdateAttribute(mLabDef.get(), PropertyType::PhysicalDefense);
  const PartnerInfo* p = mPartnerInfo.get();
  ItemWindowUtils::SetText(mLabCambatValue.get(),
                           p ? ItemWindowUtils::Text(kCombatValueText, {p->GetCombatValue()}) : "");
  const TeamManager* team = TeamManager::Instance();
  ItemWindowUtils::SetText(mLabTeamCombatValue.get(),
                           team ? std::to_string(team->GetTeamCombatValue()) : "");
}

// Decides between feeding and awakening. The two buttons never show together, since one needs the
// level below the partner's cap and the other needs it at the cap.
void PartnerWindow::RefreshButtons() {
  const PartnerInfo* p = mPartnerInfo.get();
  const TeamManager* team = TeamManager::Instance();
  // A partner may be fed up to the team's level or its own cap, whichever is lower. With team
  // level 25 and cap 30, the button shows at level 24 and is gone at 25.
  const bool addExp = p && team && p->configID() != kMainCharacter && p->level() < team->level() &&
                      p->level() < p->maxLevel();
  ItemWindowUtils::Show(mTrAddExp.get(), addExp);
  const bool awake =
      p && p->level() >= p->maxLevel() &&
      p->awakeCount() < static_cast<std::int32_t>(p->partnerData().mListAwakeID.size()) - 1;
  ItemWindowUtils::Show(mTrCareerUp.get(), awake);
}

void PartnerWindow::RefreshSlots() {
  const PartnerInfo* p = mPartnerInfo.get();
  // Every known slot is redrawn, so pieces of the former partner are cleared from slots the new
  // one leaves empty.
  for (auto& [slot, cell] : mDicEquipUI) cell.SetEquip(p ? p->GetEquip(slot).get() : nullptr);
  ItemWindowUtils::Show(mTrSuit.get(), p && p->hasSuit());
}

// Redraws the strip's cells from the partners they already hold, for a changed level or rarity. A
// change in the formation itself needs RefreshPartner, which hands out the partners again.
void PartnerWindow::RefreshStrip() {
  for (const auto& cell : mListPartnerUI)
    if (PartnerUI* c = cell.get()) c->RefreshUI();
}

// Gives the tallyBook value of a property when the partner on display is the one the Player
// currently is. For any other partner it returns nullopt, and callers then show the plain value
// without a comparison.
std::optional<std::int32_t> PartnerWindow::LedgerValue(PropertyType type) const {
  Player* hero = Player::Instance();
  if (!hero || !mPartnerInfo || hero->partnerInfo() != mPartnerInfo) return std::nullopt;
  return hero->tallyBook.GetProperty(type);
}

// Writes the partner's own value, followed by its difference from the tallyBook value if there is
// one. A value of 100 against 120 reads "100 [00ff00]+20[-]", green; against 90 it reads "100
// [ff0000]-10[-]", red. Equal values add nothing.
void PartnerWindow::UpdateAttribute(LabelWidget* label, PropertyType type) {
  const PartnerInfo* p = mPartnerInfo.get();
  if (!p) return ItemWindowUtils::SetText(label, "");
  const std::int32_t b = p->GetProperty(type);
  std::string text = std::to_string(b);
  if (std::optional<std::int32_t> a = LedgerValue(type)) {
    if (*a > b)
      text += " [00ff00]+" + std::to_string(std::int64_t{*a} - b) + "[-]";
    else if (*a < b)
      text += " [ff0000]-" + std::to_string(std::int64_t{b} - *a) + "[-]";
  }
  ItemWindowUtils::SetText(label, text);
}

// Brings the buttons, panes and background in line with mPartnerTabType and then fills the
// selected tab. Set the member first and call this after.
void PartnerWindow::RefreshTabUI() {
  for (PartnerTabType tab : kTabs) {
    auto button = mDicBtnUI.find(tab);
    if (button != mDicBtnUI.end())
      if (SimpleBtnUI* b = button->second.get()) b->SetSelected(tab == mPartnerTabType);
    // Shifting the pane instead of deactivating it keeps its objects active while another tab is
    // in front.
    SetLocalY(pane(tab), tab == mPartnerTabType ? 0 : kOutOfView);
  }
  RefreshOnlyTabUI();
  ItemWindowUtils::Show(mTrBkAttriue.get(), mPartnerTabType != PartnerTabType::equip);
}

// Fills just the selected tab. The others may hold older content until they are picked, when
// RefreshTabUI comes through here again.
void PartnerWindow::RefreshOnlyTabUI() {
  switch (mPartnerTabType) {
    case PartnerTabType::equip:
      RefreshEquipTab();
      break;
    case PartnerTabType::ability:
      RefreshAbility();
      break;
    case PartnerTabType::attribute:
      RefreshAttributeTab();
      break;
  }
}

void PartnerWindow::RefreshEquipTab() {
  for (std::size_t k = 0; k < mListEquipTab.size(); ++k)
    ItemWindowUtils::SetSprite(
        mListEquipTab[k].get(),
        "tabequip" + std::to_string(k) + (static_cast<int>(k) == mEquipSubTab ? "a" : "b"));
  mEquipList.clear();
  if (const BagManager* bag = BagManager::Instance())
    mEquipList = bag->GetEquipList(static_cast<ItemSubType>(mEquipSubTab), mPartnerInfo.get());
  const int count = static_cast<int>(mEquipList.size());
  // Pads the list with null pieces, which become empty cells that fill out the grid. Taking the
  // larger of the two numbers means that resize can only add entries and never cuts off a real
  // piece.
  mEquipList.resize(static_cast<std::size_t>(
      std::max(count, Utils::GetRowLimitCount(count, kEquipColumns, kEquipMinRows))));
  std::vector<const void*> data;
  data.reserve(mEquipList.size());
  // The conversion to ItemInfo has to happen before the type is lost in void:
  // OnEquipAttributeChange reads the cell data back as ItemInfo, and a pointer stored as another
  // type might not match. mEquipList holds the pieces that these raw pointers refer to.
  for (const auto& piece : mEquipList) data.push_back(static_cast<const ItemInfo*>(piece.get()));
  if (BetterScrollView* scroll = mScrollEquip.get()) {
    // The old data goes first, or the new pieces would be added after it. The list returns to its
    // top on each rebuild.
    scroll->ClearData();
    scroll->AddItemList(&data);
    scroll->ResetPosition();
  }
}

void PartnerWindow::RefreshAbility() {
  std::vector<std::shared_ptr<AbilityInfo>> list;
  if (mPartnerInfo) list = mPartnerInfo->GetAbilityInfoList();
  for (std::size_t i = 0; i < mLisRoleAbilityUI.size(); ++i)
    if (PartnerAbilityUI* cell = mLisRoleAbilityUI[i].get())
      cell->SetAbility(i < list.size() ? list[i] : nullptr);
  // The chosen ability is kept if the list still contains it, for example after a level change.
  // After a switch to a partner without it, the first ability is chosen, or none when the list is
  // empty.
  if (std::find(list.begin(), list.end(), mAbilityInfo) == list.end())
    mAbilityInfo = list.empty() ? nullptr : list.front();
  RefreshCurAbility();
}

void PartnerWindow::RefreshCurAbility() {
  const AbilityInfo* ability = mAbilityInfo.get();
  if (!ability) return;
  for (const auto& cell : mLisRoleAbilityUI)
    if (const PartnerAbilityUI* c = cell.get(); c && c->abilityInfo().get() == ability) {
      if (engine::Transform* mark = mTrSelect.get()) {
        engine::Vector3 at = c->transform()->localPosition();
        // The mark takes the cell's x and y but keeps its own z, so its depth relative to the
        // cells doesn't change.
        at.z = mark->localPosition().z;
        mark->SetLocalPosition(at);
      }
    }
  ItemWindowUtils::SetText(mLabAbilityName.get(), ability->name());
  // The description is for the ability's present level, unlike the awakening window, which asks
  // for level 1.
  ItemWindowUtils::SetText(mLabAbilityDes.get(), ability->GetDes(ability->level()));
}

void PartnerWindow::RefreshAttributeTab() {
  const PartnerInfo* p = mPartnerInfo.get();
  for (auto& [type, line] : mDicAttribute) {
    if (!p) {
      if (LabelWidget* label = line->labName.get()) label->SetText("");
      continue;
    }
    // With a tallyBook value the line shows a comparison, tallyBook value first and the partner's
    // own second; otherwise it shows the partner's value alone.
    if (std::optional<std::int32_t> a = LedgerValue(type))
      line->SetCompareProperty(static_cast<int>(type), *a, p->GetProperty(type));
    else
      line->SetProperty(type, p->GetProperty(type));
  }
  // The gathering skills below are the team's, so they are drawn even when no partner is shown.
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  struct Line {
    LabelWidget* label;
    LiveSkillType skill;
    std::int32_t level, exp, maxExp;
  };
  const Line lines[] = {
      {mLabCaiji.get(), LiveSkillType::caiji, team->caijiLevel(), team->caijiExp(),
       team->caijiMaxExp()},
      {mLabFamu.get(), LiveSkillType::famu, team->famuLevel(), team->famuExp(), team->famuMaxExp()},
      {mLabWakuang.get(), LiveSkillType::wakuan, team->wakuangLevel(), team->wakuangExp(),
       team->wakuangMaxExp()}};
  for (const Line& l : lines)
    if (auto skill = team->GetLiveSkillInfo(static_cast<std::int32_t>(l.skill)))
      ItemWindowUtils::SetText(
          l.label, skill->name() + " Lv" + std::to_string(l.level) + ": " + Ratio(l.exp, l.maxExp));
}

// Does the follow-up work for equipment changes. The bag list is rebuilt only while its tab is
// selected, since picking the tab rebuilds it anyway; the weapon is updated on any tab, because
// the preview is always part of the window.
void PartnerWindow::ItemFrame(FrameAction&) {
  if (mPartnerTabType == PartnerTabType::equip) RefreshEquipTab();
  if (PreviewCtrl* preview = mPreviewCtrl.get())
    if (Preview* model = preview->thePreview(); model && mPartnerInfo)
      model->AddWeapon(mPartnerInfo->GetWeaponPath());
}

void PartnerWindow::TabFrame(FrameAction&) { RefreshOnlyTabUI(); }

// ---- change notifications ----------------------------------------------------------------

void PartnerWindow::OnEquipChange(const EventArgs* e) {
  auto* args = dynamic_cast<const EventArgs2<PartnerInfo*, ItemSubType>*>(e);
  if (!args || !Shown(args->param1)) return;
  auto cell = mDicEquipUI.find(args->param2);
  if (cell != mDicEquipUI.end()) cell->second.SetEquip(mPartnerInfo->GetEquip(args->param2).get());
  ItemWindowUtils::Show(mTrSuit.get(), mPartnerInfo->hasSuit());
  mItemFrameAction.FireAction();
}

void PartnerWindow::OnEquipBreakChange(const EventArgs* e) {
  auto* args = dynamic_cast<const EventArgs2<PartnerInfo*, EquipItemInfo*>*>(e);
  if (!args || !Shown(args->param1) || !args->param2) return;
  // The piece in the event names its own slot and is drawn directly, without asking the partner
  // for it.
  auto cell = mDicEquipUI.find(args->param2->itemSubType());
  if (cell != mDicEquipUI.end()) cell->second.SetEquip(args->param2);
  mItemFrameAction.FireAction();
}

// Hit points, magic points, attack and combat values can all move with one property update, so
// both groups are redrawn.
void PartnerWindow::OnPropertyUpdate(const EventArgs* e) {
  auto* args = dynamic_cast<const EventArgs1<PartnerInfo*>*>(e);
  if (!args || !Shown(args->param1)) return;
  RefreshHpMp();
  RefreshAttackDefence();
}

void PartnerWindow::OnItemChange(std::shared_ptr<ItemInfo> item, std::int32_t) {
  // Items other than equipment, and null, fail the cast and cause no redraw, as this window lists
  // equipment only.
  if (dynamic_cast<const EquipItemInfo*>(item.get())) mItemFrameAction.FireAction();
}

void PartnerWindow::OnEquipAttributeChange(std::shared_ptr<EquipItemInfo> item,
                                           EquipAttribute attribute) {
  // Only the suo attribute is handled, and only while the equipment tab is selected; other tabs
  // rebuild the list when it is picked again.
  if (attribute != EquipAttribute::suo || mPartnerTabType != PartnerTabType::equip || !item) return;
  const ItemInfo* shown = item.get();
  // Redraws just the cells showing this piece. A full RefreshEquipTab would send the list back to
  // its top while the player is looking at it.
  for (const auto& ref : mListBagItemUI)
    if (BagItemUI* cell = ref.get(); cell && cell->DataAs<ItemInfo>() == shown) cell->RefreshUI();
}

// Redraws the whole ability tab whichever ability changed. RefreshAbility keeps the chosen
// ability, so the player's selection is not lost.
void PartnerWindow::OnAbilityChange(PartnerInfo*, AbilityInfo*, AbilityAttribute) {
  RefreshAbility();
}

void PartnerWindow::OnPartnerPropertyChange(PartnerInfo* partner, PropertyName name) {
  if (!Shown(partner)) return;
  switch (name) {
    case PropertyName::level:
      // A level change also moves the experience maximum, may bring the partner to the team's
      // level or its cap, and appears in the strip, hence the three redraws.
      RefreshExp();
      RefreshButtons();
      RefreshStrip();
      break;
    case PropertyName::exp:
    case PropertyName::maxExp:
      ItemWindowUtils::SetText(mLabExp.get(), Ratio(partner->exp(), partner->maxExp()));
      break;
    case PropertyName::hp:
      ItemWindowUtils::SetText(mLabHp.get(), Ratio(partner->hp(), partner->maxHp()));
      break;
    case PropertyName::mp:
      ItemWindowUtils::SetText(mLabMp.get(), Ratio(partner->mp(), partner->maxMp()));
      break;
    case PropertyName::awake_count:
      // Awakening can change the name colour, rarity frame, level cap and abilities, so the panel,
      // the strip and the open tab are all redrawn, the tab through mTabFrameAction.
      ItemWindowUtils::Notice(kNoticeAwaken, {partner->name()});
      RefreshCurPartner();
      RefreshStrip();
      mTabFrameAction.FireAction();
      break;
    default:
      break;
  }
}

void PartnerWindow::OnTeamPropertyChange(PropertyName name, std::int32_t, std::int32_t) {
  if (name == PropertyName::vp) RefreshVp();
}

// ---- controls ----------------------------------------------------------------------------

void PartnerWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void PartnerWindow::OnClickTab(PartnerTabType tab) {
  ItemWindowUtils::PlaySound("page");
  // Tapping the current tab plays the sound and stops, which spares a rebuild that would reset the
  // equipment list's position.
  if (tab == mPartnerTabType) return;
  mPartnerTabType = tab;
  RefreshTabUI();
}

void PartnerWindow::OnClickPartner(const std::shared_ptr<PartnerInfo>& partner) {
  ItemWindowUtils::PlaySound("click");
  if (!partner || partner == mPartnerInfo) return;
  mPartnerInfo = partner;
  // The panel is redrawn first and the tab after it; neither covers the other, so both calls are
  // needed.
  RefreshCurPartner();
  RefreshTabUI();
}

void PartnerWindow::OnClickEquip(ItemSubType slot) {
  ItemWindowUtils::PlaySound("click");
  if (!mPartnerInfo) return;
  // An empty slot gives no item, and the tap then ends with the sound.
  std::shared_ptr<ItemInfo> item = mPartnerInfo->GetEquip(slot);
  if (item) Open<ItemTipsWindow>({item, TipsFrom::partner, mPartnerInfo});
}

// Handles taps in the bag list, where the other overload handles worn slots. Padding cells carry a
// null item and open nothing. The tips window also gets the partner, who is the one the piece
// would concern.
void PartnerWindow::OnClickEquip(const std::shared_ptr<ItemInfo>& item) {
  ItemWindowUtils::PlaySound("click");
  if (item) Open<ItemTipsWindow>({item, TipsFrom::partner, mPartnerInfo});
}

void PartnerWindow::OnClickChangeEquipTab(int subTab) {
  ItemWindowUtils::PlaySound("page");
  if (subTab == mEquipSubTab) return;
  mEquipSubTab = subTab;
  if (mPartnerTabType == PartnerTabType::equip) RefreshEquipTab();
}

void PartnerWindow::OnClickAddExp() {
  ItemWindowUtils::PlaySound("click");
  if (mPartnerInfo) Open<PartnerUseItemWindow>({mPartnerInfo});
}

void PartnerWindow::OnClickAwake() {
  ItemWindowUtils::PlaySound("click");
  const PartnerInfo* p = mPartnerInfo.get();
  // Repeats the count test of RefreshButtons, so a tap after the last awakening opens no window.
  if (p && p->awakeCount() < static_cast<std::int32_t>(p->partnerData().mListAwakeID.size()) - 1)
    Open<PartnerAwakeWindow>({mPartnerInfo});
}

void PartnerWindow::OnClickVpTips() {
  ItemWindowUtils::PlaySound("click");
  MainWindow::ShowVpTips();
}

void PartnerWindow::OnClickSuit() {
  ItemWindowUtils::PlaySound("click");
  const IEquipSuitCtrl* suits = mPartnerInfo ? mPartnerInfo->equipSuitCtrl() : nullptr;
  // A partner without a suit control still gets the titled tips window, with an empty body.
  ItemWindowUtils::OpenTips(ItemWindowUtils::Text(kSuitTitle), suits ? suits->GetSuitDes() : "");
}

void PartnerWindow::OnClickChooseAbility(const std::shared_ptr<AbilityInfo>& ability) {
  ItemWindowUtils::PlaySound("click");
  // The same ability object means the mark and texts are already right, so nothing is redrawn.
  if (ability == mAbilityInfo) return;
  mAbilityInfo = ability;
  RefreshCurAbility();
}

void PartnerWindow::OnCliclAbilityUp() {
  ItemWindowUtils::PlaySound("click");
  // Opens the level window only while the chosen ability can still be learned further; with none
  // chosen or at the maximum, the tap just makes its sound.
  if (mAbilityInfo && !mAbilityInfo->isMaxLearnLevel()) Open<AbilityLevelWindow>({mAbilityInfo});
}

void PartnerWindow::OnClickCaijiTips() {
  ItemWindowUtils::PlaySound("click");
  ItemWindowUtils::OpenTips(kCaijiTips.title, kCaijiTips.text);
}

void PartnerWindow::OnClickFamuTips() {
  ItemWindowUtils::PlaySound("click");
  ItemWindowUtils::OpenTips(kFamuTips.title, kFamuTips.text);
}

void PartnerWindow::OnClickWakuangTips() {
  ItemWindowUtils::PlaySound("click");
  ItemWindowUtils::OpenTips(kWakuangTips.title, kWakuangTips.text);
}

}  // namespace varnos
