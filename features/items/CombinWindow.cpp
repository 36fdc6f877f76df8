/*
 * Drives the crafting screen through three nested redraws: OnRefreshUI rebuilds the recipe list
 * and group tabs for a crafting type, OnRefreshSkillType filters that list into the scroll view,
 * and OnRefreshCurCombin fills the detail of the chosen recipe. The first two end by calling the
 * next, so a click enters at the stage it affects. Making, exchanging and levelling change no
 * recipe data here; they send requests or open windows, and the callbacks set up in
 * OnRegisterEvent redraw the result. Click, scroll and delegate handlers hold a Ref or weak
 * pointer and test it before use, because the objects storing them may outlive their target.
 */
#include "features/items/CombinWindow.h"

#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "core/events/EventGenerator.h"
#include "data/team/ConfigRow.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/CombinLevelWindow.h"
#include "features/items/CombinUpWindow.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/CombinExchangeReq.h"
#include "net/messages/CombinReq.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "ui/window/UIManager.h"
#include "ui/windows/ProcessWindow.h"

namespace varnos {

namespace {

constexpr const char* kChosenTab = "new_yeqian8";
constexpr const char* kOtherTab = "new_yeqian9";
constexpr int kMakeMore = 30;

// A touch box over a label hanging down from its top: as tall as the label plus 40.
void FitBox(engine::BoxCollider* box, const LabelWidget* label) {
  if (!box || !label) return;
  const int height = label->height() + 40;
  // The centre sits half the height below the origin, so the box starts at the label's top edge. A
  // label 60 high gives a box 100 high centred at y -50, reaching from 0 down to -100.
  box->SetCenter({box->center().x, static_cast<float>(-height / 2), 0});
  box->SetSize({box->size().x, static_cast<float>(height), 0});
}

}  // namespace

// The click handler gets only a weak pointer to self_, which dies with this object; a click
// arriving later fails the lock and does nothing. The stored address is this object's own, so the
// object must stay where it was built, which the deleted copy operations ensure.
CombinWindow::CombinPageUI::CombinPageUI(engine::Transform* tab)
    : tr(tab),
      mLabName(Utils::GetUIWidget<LabelWidget>(tab, "name")),
      mSprBk(tab ? tab->gameObject()->GetComponent<SpriteWidget>() : nullptr),
      self_(std::make_shared<CombinPageUI*>(this)) {
  if (!tab) return;
  std::weak_ptr<CombinPageUI*> weak = self_;
  engine::PointerListener::Get(tab->gameObject())->onClick = [weak](engine::GameObject*) {
    if (auto self = weak.lock()) (*self)->OnClickChoose();
  };
}

void CombinWindow::CombinPageUI::OnClickChoose() {
  if (actionChoose) actionChoose(groupid);
}

void CombinWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListSimpleBtnUI", mListSimpleBtnUI);
  f("mScrollView", mScrollView);
  f("mTrSelect", mTrSelect);
  f("mGridPage", mGridPage);
  f("mGoStPage", mGoStPage);
  f("mTrInfo", mTrInfo);
  f("mLabName", mLabName);
  f("mLabLevelName", mLabLevelName);
  f("mLabLevel", mLabLevel);
  f("mLabDes", mLabDes);
  f("mGrid", mGrid);
  f("mBtnCombinMore", mBtnCombinMore);
  f("mBtnExchange", mBtnExchange);
  f("mBtnLevel", mBtnLevel);
  f("mScrollDes", mScrollDes);
  f("mTrUp", mTrUp);
  f("mLabUpDes", mLabUpDes);
  f("mBoxDes", mBoxDes);
  f("mBoxUpDes", mBoxUpDes);
  f("mGirdAttr", mGirdAttr);
  f("mTrMakeLevel", mTrMakeLevel);
  f("mLabMakeLevel", mLabMakeLevel);
  f("mTrUseLevel", mTrUseLevel);
  f("mLabUseLevel", mLabUseLevel);
}

void CombinWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickProficiencyLevel", [this] { OnClickProficiencyLevel(); });
  m("OnClickCombin", [this] { OnClickCombin(); });
  m("OnClickCombinMore", [this] { OnClickCombinMore(); });
  m("OnClickExchange", [this] { OnClickExchange(); });
  m("OnClickLevel", [this] { OnClickLevel(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

// Tabs are held by unique_ptr, so growing the list moves the pointers and not the tabs. The
// returned raw pointer and the address kept in the tab's self_ therefore stay valid until the tab
// is removed from the list.
CombinWindow::CombinPageUI* CombinWindow::NewPage(engine::Transform* tab) {
  auto page = std::make_unique<CombinPageUI>(tab);
  engine::Ref<CombinWindow> self(this);
  page->actionChoose = [self](std::int32_t group) {
    if (CombinWindow* w = self.get()) w->OnClickGroup(group);
  };
  mListCombinPageUI.push_back(std::move(page));
  return mListCombinPageUI.back().get();
}

void CombinWindow::OnInitWindow() {
  engine::Ref<CombinWindow> self(this);
  for (const auto& ref : mListSimpleBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The button's object name, compared without regard to case, decides which crafting type it
    // opens. A name that matches no CombinType leaves the button out of the map and without a
    // click handler.
    auto type = engine::EnumParseIgnoreCase<CombinType>(button->gameObject()->name());
    if (!type) continue;
    mDicBtnUI[*type] = ref;
    engine::PointerListener::Get(button->gameObject())->onClick = [self,
                                                                   t = *type](engine::GameObject*) {
      if (CombinWindow* w = self.get()) w->OnClickTab(t);
    };
  }
  if (BetterScrollView* scroll = mScrollView.get()) {
    // Runs with the cells the scroll view has made and rebuilds the cell list from scratch, so
    // none from an earlier run remain. Two callbacks go into each cell: one reports a clicked
    // recipe, the other lets the cell claim the selection marker.
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      CombinWindow* w = self.get();
      if (!w) return;
      w->mListCominItemUI.clear();
      for (BetterScrollObject* c : made) {
        auto* cell = dynamic_cast<CominItemUI*>(c);
        if (!cell) continue;
        cell->actionClickCombin = [self](const CombinInfo* recipe) {
          if (CombinWindow* win = self.get()) win->OnClickCombinInfo(recipe);
        };
        cell->actionFun = [self](CominItemUI* at) {
          if (CombinWindow* win = self.get()) win->PlaceMarker(at);
        };
        w->mListCominItemUI.emplace_back(cell);
      }
    };
  }
  // The template object serves as the first tab itself, so OnRefreshUI makes copies only from the
  // second group on.
  if (engine::GameObject* first = mGoStPage.get()) NewPage(first->transform());
  // The start position is taken once, before any scrolling, and is what OnClickCombinInfo returns
  // the description to.
  if (engine::Transform* des = mScrollDes.get()) mScrollDesStart = des->localPosition();
}

// Hands back the current page in the same form that OnSetWndParamList reads.
std::optional<MyWindow::ParamList> CombinWindow::OnGetWndParamList() {
  return ParamList{mCombinType};
}

void CombinWindow::OnSetWndParamList(const ParamList& params) {
  // Without a CombinType the field is left alone, which is how the page of the previous opening
  // survives.
  if (const auto* type = Param<CombinType>(params, 0)) mCombinType = *type;
}

void CombinWindow::OnOpenWindow() { OnRefreshUI(); }

void CombinWindow::OnRegisterEvent() {
  engine::Ref<CombinWindow> self(this);
  if (BagManager* bag = BagManager::Instance()) {
    // An item change can alter only the counts beside the materials, so this redraws the material
    // cells and leaves the list, scroll position and remaining detail untouched.
    mTokens.push_back(bag->actionItemChange.Add([self](const BagManager::ItemPtr&, std::int32_t) {
      CombinWindow* w = self.get();
      if (w && w->mCombinInfo)
        MatItemUI::RefreshList(w->mGrid.get(), w->mCombinInfo->costMat(), w->mListMatItemUI);
    }));
  }
  if (TeamManager* team = TeamManager::Instance()) {
    mTokens.push_back(team->actionCombinAttributeChange.Add(
        [self](CombinInfo* recipe, CombinAttribute attribute) {
          if (CombinWindow* w = self.get()) w->OnAttributeChange(recipe, attribute);
        }));
  }
  RegisterEvent(GeneratorType::CombinLevelSuccess, EventCallback(this, &CombinWindow::OnSuccess));
  RegisterEvent(GeneratorType::CombinUpSuccess, EventCallback(this, &CombinWindow::OnSuccess));
}

void CombinWindow::OnUnRegisterEvent() {
  if (BagManager* bag = BagManager::Instance())
    for (engine::DelegateToken token : mTokens) bag->actionItemChange.Remove(token);
  if (TeamManager* team = TeamManager::Instance())
    for (engine::DelegateToken token : mTokens) team->actionCombinAttributeChange.Remove(token);
  // Emptied so that the next registration starts with none of the tokens already removed.
  mTokens.clear();
}

// The event's arguments are not consulted: whichever recipe is chosen is redrawn from its current
// values, including whether the level button still shows.
void CombinWindow::OnSuccess(const EventArgs*) { OnRefreshCurCombin(); }

engine::Transform* CombinWindow::GetBtnPageTr(CombinType type) const {
  auto it = mDicBtnUI.find(type);
  SimpleBtnUI* button = it == mDicBtnUI.end() ? nullptr : it->second.get();
  return button ? button->transform() : nullptr;
}

engine::Transform* CombinWindow::GetCombinTr(std::int32_t configID) const {
  for (const auto& ref : mListCominItemUI) {
    CominItemUI* cell = ref.get();
    // Cells padding out the grid carry no recipe, hence the null test before the id is compared.
    if (cell && cell->nowCombinInfo() && cell->nowCombinInfo()->configID() == configID)
      return cell->transform();
  }
  return nullptr;
}

void CombinWindow::OnRefreshUI() {
  for (const auto& [type, ref] : mDicBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The chosen button shifts to x 26 with its label at 0; the others sit at 0 with their labels
    // at 11. Both are set on every pass, so the formerly chosen button goes back.
    const bool chosen = type == mCombinType;
    Utils::SetLocalPositionX(button->tr ? button->tr.get() : button->transform(),
                             chosen ? kChosenButtonX : 0);
    if (LabelWidget* label = button->nameLab.get())
      Utils::SetLocalPositionX(label->transform(), chosen ? 0 : kButtonLabelX);
  }
  TeamManager* team = TeamManager::Instance();
  mListCombinInfo =
      team ? team->GetCombinInfos(mCombinType) : std::vector<std::shared_ptr<CombinInfo>>();
  // Sorting has to precede the group scan below, since it also fixes the order of the tabs.
  // Recipes with equal order keep the sequence the team gave them.
  std::stable_sort(mListCombinInfo.begin(), mListCombinInfo.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
  // Group 0 stands for all recipes and always comes first. Sorted recipes of groups 3, 5, 3 give
  // the tabs 0, 3, 5: a group appears once, where its first recipe stands.
  std::vector<std::int32_t> groups{0};
  for (const auto& recipe : mListCombinInfo)
    if (std::find(groups.begin(), groups.end(), recipe->groupID()) == groups.end())
      groups.push_back(recipe->groupID());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // Tabs from earlier refreshes are reused by position and only the shortfall is copied from the
    // template. With 2 tabs and 4 groups, two copies are made.
    CombinPageUI* tab = i < mListCombinPageUI.size() ? mListCombinPageUI[i].get() : nullptr;
    if (!tab) {
      engine::GameObject* first = mGoStPage.get();
      if (!first) break;
      engine::GameObject* copy = engine::GameObject::Instantiate(
          first, mGridPage ? mGridPage->transform() : first->transform()->parent());
      if (!copy) break;
      tab = NewPage(copy->transform());
    }
    Utils::SetActive(tab->tr.get(), true);
    tab->groupid = groups[i];
    std::string name;
    if (groups[i] == 0) {
      name = ItemWindowUtils::Text(kAllGroups);
    } else if (auto row = ConfigRow<CombinGroupData>(groups[i])) {
      name = ItemWindowUtils::Text(row->nameLid);
    } else {
      name = std::to_string(groups[i]);
    }
    ItemWindowUtils::SetText(tab->mLabName.get(), name);
  }
  // Surplus tabs are hidden and kept for a later page with more groups. This comes before
  // Reposition, so the layout runs once visibility is settled.
  for (std::size_t i = groups.size(); i < mListCombinPageUI.size(); ++i)
    Utils::SetActive(mListCombinPageUI[i]->tr.get(), false);
  if (engine::WidgetGrid* grid = mGridPage.get()) grid->Reposition();
  OnRefreshSkillType();
}

void CombinWindow::OnRefreshSkillType() {
  for (const auto& tab : mListCombinPageUI)
    ItemWindowUtils::SetSprite(tab->mSprBk.get(),
                               tab->groupid == mGroupID ? kChosenTab : kOtherTab);
  std::vector<const void*> shown;
  for (const auto& recipe : mListCombinInfo)
    if (mGroupID == 0 || recipe->groupID() == mGroupID) shown.push_back(recipe.get());
  // A recipe is picked only when none is chosen yet; an existing choice stays even if the filter
  // hides it. The entries of shown are raw pointers, so the list is searched again for the
  // shared_ptr that owns the recipe.
  if (!mCombinInfo && !shown.empty()) {
    for (const auto& recipe : mListCombinInfo)
      if (recipe.get() == shown.front()) mCombinInfo = recipe;
  }
  const int n = static_cast<int>(shown.size());
  // Null entries fill the list up to the count worked out from 4 columns and at least 5 rows.
  // Choosing the first recipe must come before this, while the front is known to be real.
  shown.resize(static_cast<std::size_t>(Utils::GetRowLimitCount(n, kColumns, kMinRows)), nullptr);
  // Hidden before the cells are refilled. PlaceMarker shows it again only for a cell holding the
  // chosen recipe, so it stays hidden when the filter leaves that recipe out.
  Utils::SetActive(mTrSelect.get(), false);
  if (BetterScrollView* scroll = mScrollView.get()) {
    scroll->ClearData();
    scroll->AddItemList(&shown);
    scroll->ResetPosition();
  }
  OnRefreshCurCombin();
}

bool CombinWindow::IsEquipRecipe() const {
  // Decided by the type of the made item, not by the crafting page. A recipe without a made item
  // counts as not being equipment, because the cast of a null pointer yields null.
  return mCombinInfo && std::dynamic_pointer_cast<EquipItemInfo>(mCombinInfo->itemInfo());
}

void CombinWindow::OnRefreshCurCombin() {
  Utils::SetActive(mTrInfo.get(), mCombinInfo != nullptr);
  if (!mCombinInfo) return;
  CombinInfo& recipe = *mCombinInfo;
  MatItemUI::RefreshList(mGrid.get(), recipe.costMat(), mListMatItemUI);
  const std::shared_ptr<ItemInfo>& made = recipe.itemInfo();
  if (made) {
    ItemWindowUtils::SetName(mLabName.get(), made->name(), made->qualityColor());
    ItemWindowUtils::SetText(mLabDes.get(), recipe.GetDes(made->bagItemData(), recipe.level));
  }
  // Must follow the text being set, as the box is sized from the label's height.
  FitBox(mBoxDes.get(), mLabDes.get());
  if (engine::Transform* up = mTrUp.get()) {
    up->gameObject()->SetActive(recipe.up > 1);
    if (recipe.up > 1) {
      // The upgrade list hangs 15 below the description: with the label at y -20 and 60 high, it
      // goes to -95. It depends on the description already holding its new text.
      if (LabelWidget* des = mLabDes.get())
        Utils::SetLocalPositionY(up, Utils::GetLocalPositionY(des->transform()) -
                                         static_cast<float>(des->height()) - 15);
      ItemWindowUtils::SetText(mLabUpDes.get(), recipe.GetUpDes());
      FitBox(mBoxUpDes.get(), mLabUpDes.get());
    }
  }
  // One button serves both steps; OnClickLevel decides which window it opens.
  ItemWindowUtils::Show(mBtnLevel.get(), recipe.CanLevel() || recipe.CanUp());
  const bool equip = IsEquipRecipe();
  // The same two labels have two meanings. Equipment shows exchange progress, such as 30/100 from
  // makeExp and exchangePoint; other recipes show level and cap, such as 3/10. OnAttributeChange
  // relies on this split.
  if (equip) {
    ItemWindowUtils::SetText(mLabLevelName.get(), ItemWindowUtils::Text(kExchangeCaption));
    ItemWindowUtils::SetText(mLabLevel.get(), std::to_string(recipe.makeExp) + "/" +
                                                  std::to_string(recipe.exchangePoint()));
  } else {
    ItemWindowUtils::SetText(mLabLevelName.get(), ItemWindowUtils::Text(kLevelCaption));
    ItemWindowUtils::SetText(
        mLabLevel.get(), std::to_string(recipe.level) + "/" + std::to_string(recipe.maxLevel()));
  }
  ItemWindowUtils::Show(mBtnCombinMore.get(), !equip);
  ItemWindowUtils::Show(mBtnExchange.get(), equip);
  // Equipment never shows the making proficiency here, even when it gains making experience, since
  // its makeExp is already on display as exchange progress.
  const bool making = recipe.makeAddExp() >= 1 && !equip;
  Utils::SetActive(mTrMakeLevel.get(), making);
  if (making) ItemWindowUtils::SetText(mLabMakeLevel.get(), std::to_string(recipe.makeLevel));
  const bool using_ = recipe.useAddExp() >= 1;
  Utils::SetActive(mTrUseLevel.get(), using_);
  if (using_) ItemWindowUtils::SetText(mLabUseLevel.get(), std::to_string(recipe.useLevel));
  // Laid out last, after both proficiency rows have been shown or hidden.
  if (engine::WidgetGrid* grid = mGirdAttr.get()) grid->Reposition();
}

// Can be called for any cell: it acts only if the cell holds the chosen recipe, compared by
// address. The cell's local position is copied unchanged, so marker and cells must lie in the same
// parent space.
void CombinWindow::PlaceMarker(CominItemUI* cell) {
  engine::Transform* marker = mTrSelect.get();
  if (!cell || !marker || !mCombinInfo || cell->nowCombinInfo() != mCombinInfo.get()) return;
  marker->gameObject()->SetActive(true);
  marker->SetLocalPosition(cell->transform()->localPosition());
}

void CombinWindow::OnAttributeChange(CombinInfo* recipe, CombinAttribute attribute) {
  // Changes to recipes other than the chosen one need no redraw, because their values are read
  // when they are chosen.
  if (!recipe || recipe != mCombinInfo.get()) return;
  switch (attribute) {
    case CombinAttribute::use_level:
      ItemWindowUtils::SetText(mLabUseLevel.get(), std::to_string(recipe->useLevel));
      break;
    case CombinAttribute::make_level:
      ItemWindowUtils::SetText(mLabMakeLevel.get(), std::to_string(recipe->makeLevel));
      break;
    case CombinAttribute::make_exp:
      // Only equipment shows makeExp in this label; for other recipes, writing it here would
      // overwrite the level.
      if (IsEquipRecipe())
        ItemWindowUtils::SetText(mLabLevel.get(), std::to_string(recipe->makeExp) + "/" +
                                                      std::to_string(recipe->exchangePoint()));
      break;
    case CombinAttribute::use_exp:
      // No label holds this value; ProficiencyText reads it when the tips are opened.
      break;
  }
}

// Builds up to two parts, making and using, each present only if the recipe gains that kind of
// experience. The rate sentence is added from level 1 on, and the line break only when a making
// part precedes. A recipe with neither gives an empty string.
std::string CombinWindow::ProficiencyText() const {
  if (!mCombinInfo) return {};
  const CombinInfo& r = *mCombinInfo;
  auto num = [](std::int32_t v) { return std::to_string(v); };
  std::string text;
  if (r.makeAddExp() > 0) {
    text = ItemWindowUtils::Text(kMakeProficiency,
                                 {num(r.makeLevel), num(r.makeExp), num(r.maxMakeExp())});
    if (r.makeLevel > 0) text += ItemWindowUtils::Text(kDoubleRate, {num(r.doubleMakeRate())});
  }
  if (r.useAddExp() > 0) {
    if (!text.empty()) text += "\n";
    text += ItemWindowUtils::Text(kUseProficiency,
                                  {num(r.useLevel), num(r.useExp), num(r.maxUseExp())});
    if (r.useLevel > 0) text += ItemWindowUtils::Text(kCostRate, {num(r.costIgnoreRate())});
  }
  return text;
}

void CombinWindow::OnClickTab(CombinType type) {
  ItemWindowUtils::PlaySound("page");
  if (type == mCombinType) return;
  mCombinType = type;
  // Groups belong to the recipes of a page, so the filter returns to all before OnRefreshUI
  // applies it. The event is fired after the redraw, so listeners find the new page in place.
  mGroupID = 0;
  OnRefreshUI();
  EventGenerator::FireEvent(GeneratorType::CombinChange, type);
}

void CombinWindow::OnClickGroup(std::int32_t group) {
  ItemWindowUtils::PlaySound("page");
  if (group == mGroupID) return;
  mGroupID = group;
  // The recipe list and tabs depend only on the crafting type, so a group change needs just the
  // filter step.
  OnRefreshSkillType();
}

void CombinWindow::OnClickCombinInfo(const CombinInfo* recipe) {
  ItemWindowUtils::PlaySound("click");
  if (!recipe || recipe == mCombinInfo.get()) return;
  // The cell passes a raw pointer; the matching shared_ptr from the list is stored so that the
  // window shares ownership. If the recipe is no longer listed, the choice stays as it was and the
  // method ends below.
  for (const auto& known : mListCombinInfo)
    if (known.get() == recipe) mCombinInfo = known;
  if (mCombinInfo.get() != recipe) return;
  OnRefreshCurCombin();
  // The scroll position is reset only here, on a new choice; redraws caused by events leave the
  // reader where they were.
  if (engine::Transform* des = mScrollDes.get()) des->SetLocalPosition(mScrollDesStart);
  Utils::SetActive(mTrSelect.get(), false);
  // Every cell is offered, and PlaceMarker picks out the one that matches, if there is one.
  for (const auto& ref : mListCominItemUI) PlaceMarker(ref.get());
}

void CombinWindow::OnClickProficiencyLevel() {
  ItemWindowUtils::PlaySound("click");
  if (!mCombinInfo || !mCombinInfo->itemInfo()) return;
  ItemWindowUtils::OpenTips(mCombinInfo->itemInfo()->name(), ProficiencyText());
}

void CombinWindow::Send(std::int32_t num) const {
  if (mCombinInfo) ItemWindowUtils::Send(Message::CombinReq(mCombinInfo->configID(), num));
}

void CombinWindow::OnClickCombin() {
  ItemWindowUtils::PlaySound("click");
  if (!mCombinInfo || !MatItemUI::HasMats(mCombinInfo->costMat())) return;
  if (!IsEquipRecipe()) {
    Send(1);
    return;
  }
  ItemWindowUtils::PlaySound("datie");
  // The id is copied into the callback, so the request names the recipe that was clicked even if
  // another is chosen before the callback runs. It also frees the callback from needing this
  // window.
  const std::int32_t id = mCombinInfo->configID();
  ProcessWindow::Callback send = [id] {
    ItemWindowUtils::Send(Message::CombinReq(id, 1));
    ItemWindowUtils::PlaySound("huodeziyuan");
  };
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByParamList<ProcessWindow>(
        ParamList{kMakingSeconds, ItemWindowUtils::Text(kMakingText), send});
}

void CombinWindow::OnClickCombinMore() {
  ItemWindowUtils::PlaySound("click");
  if (!mCombinInfo || !MatItemUI::HasMats(mCombinInfo->costMat())) return;
  Send(kMakeMore);
}

void CombinWindow::OnClickExchange() {
  ItemWindowUtils::PlaySound("click");
  if (!mCombinInfo) return;
  // Reaching the point exactly is enough: with exchangePoint 100, a makeExp of 99 gives the notice
  // and 100 sends the request.
  if (mCombinInfo->makeExp < mCombinInfo->exchangePoint()) {
    const auto& made = mCombinInfo->itemInfo();
    ItemWindowUtils::Notice(kNoticeExchange,
                            {made ? GameUtils::EscapeMarkup(made->name()) : std::string()});
    return;
  }
  ItemWindowUtils::Send(Message::CombinExchangeReq(mCombinInfo->configID()));
}

void CombinWindow::OnClickLevel() {
  ItemWindowUtils::PlaySound("click");
  UIManager* ui = UIManager::Instance();
  if (!mCombinInfo || !ui) return;
  // Levelling takes precedence, so the upgrade window opens only once the stage allows no further
  // level. Both windows receive the shared_ptr itself, the type CombinStepWindow looks for, and so
  // work on the same recipe object as this screen.
  if (mCombinInfo->CanLevel())
    ui->OpenWindowByParamList<CombinLevelWindow>(ParamList{mCombinInfo});
  else if (mCombinInfo->CanUp())
    ui->OpenWindowByParamList<CombinUpWindow>(ParamList{mCombinInfo});
}

void CombinWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
