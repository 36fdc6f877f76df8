/*
 * Drives the quick slots and the sliding bag page. BagManager and TeamManager events lead to
 * redraws of the slots, while ChangeOpen flips mbIsOpen, slides the panel and, on opening, has
 * RefreshBag collect the items and RefreshCurPageBag spread one page of them over the cells. The
 * same flag is what the cells ask through OpenTest before a drag may start. Events are registered
 * and removed as a pair, with all the tokens in one list.
 */
#include "features/items/QuickBarWindow.h"

#include <algorithm>

#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "platform/objects/GameObject.h"
#include "ui/notice/TipsWindow.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

constexpr const char* kCellTemplate = "QuickItemUI";

// Without a team manager the map counts as an ordinary one.
bool IsDreamland() {
  TeamManager* team = TeamManager::Instance();
  return team && team->nowMapType() == MapType::dreamland;
}

void PlayClick() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
}

}  // namespace

void QuickBarWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrMovePanel", mTrMovePanel);
  f("mGridItem", mGridItem);
  f("mBtnOpen", mBtnOpen);
  f("mTrLeft", mTrLeft);
  f("mTrRight", mTrRight);
  f("mListQuickItemUI", mListQuickItemUI);
  f("mGridPage", mGridPage);
  f("mSprStPage", mSprStPage);
  f("mOpenPos", mOpenPos);
  f("mClosePos", mClosePos);
}

void QuickBarWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickOpen", [this] { OnClickOpen(); });
  m("OnClickCloseSelect", [this] { OnClickCloseSelect(); });
  m("OnClickLeft", [this] { OnClickLeft(); });
  m("OnClickRigth", [this] { OnClickRigth(); });
  m("OnClickCombin", [this] { OnClickCombin(); });
}

// The returned test holds a Ref rather than the bare pointer, so a cell that asks after the window
// has gone gets false.
std::function<bool()> QuickBarWindow::OpenTest() {
  engine::Ref<QuickBarWindow> self(this);
  return [self] { return self && self->mbIsOpen; };
}

void QuickBarWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
  for (const auto& slot : mListQuickItemUI)
    if (QuickItemUI* cell = slot.get()) cell->openSelectPanel = OpenTest();
  engine::Ref<QuickBarWindow> self(this);
  // Clearing first keeps a repeated init from adding the same redraw twice.
  mFrameAction.mianAction.Clear();
  mFrameAction.mianAction.Add([self](FrameAction&) {
    QuickBarWindow* w = self.get();
    if (!w) return;
    w->RefreshQuickItem();
    // A closed page needs no redraw, since opening it runs RefreshBag.
    if (w->mbIsOpen) w->RefreshOpenCells();
  });
  // The template dot itself serves as the dot of the first page, so copies are needed from the
  // second page on.
  if (SpriteWidget* dot = mSprStPage.get()) mListPage.emplace_back(dot);
}

void QuickBarWindow::OnOpenWindow() {
  // The window starts with the page shut and the panel parked at mClosePos. The page index goes
  // back to 0 here and not in ChangeOpen, so shutting and reopening the panel returns to the page
  // last seen, if it still exists.
  mbIsOpen = false;
  if (engine::Transform* panel = mTrMovePanel.get()) {
    panel->SetLocalPosition(mClosePos);
    panel->gameObject()->SetActive(false);
  }
  SetOpenSprite("btnadd");
  mNowPageIndex = 0;
  RefreshQuickItem();
}

void QuickBarWindow::OnCloseWindow() {
  if (engine::TweenPosition* tween = mTweenPosition.get()) engine::Object::Destroy(tween);
  mTweenPosition = engine::Ref<engine::TweenPosition>();
}

void QuickBarWindow::OnRegisterEvent() {
  engine::Ref<QuickBarWindow> self(this);
  if (BagManager* bag = BagManager::Instance()) {
    mTokens.push_back(
        bag->actionItemChange.Add([self](const std::shared_ptr<ItemInfo>&, std::int32_t) {
          // Item changes go through the frame action, whose callback was set in OnInitWindow; a
          // change of a slot below redraws the slots directly.
          if (QuickBarWindow* w = self.get()) w->mFrameAction.FireAction();
        }));
    mTokens.push_back(
        bag->actionQuickItemChange.Add([self](std::int32_t, const std::shared_ptr<ItemInfo>&) {
          if (QuickBarWindow* w = self.get()) w->RefreshQuickItem();
        }));
  }
  if (TeamManager* team = TeamManager::Instance()) {
    mTokens.push_back(
        team->actionPropertyChange.Add([self](PropertyName name, std::int32_t, std::int32_t) {
          QuickBarWindow* w = self.get();
          // Another partner or a change of mana can alter what an item costs, so only the cost
          // labels are redrawn, not the icons or counts.
          if (w && name == PropertyName::partnerid) w->RefreshCostMp();
        }));
    mTokens.push_back(
        team->actionPartnerPropertyChange.Add([self](PartnerInfo*, PropertyName name) {
          QuickBarWindow* w = self.get();
          if (w && name == PropertyName::mp) w->RefreshCostMp();
        }));
  }
}

void QuickBarWindow::OnUnRegisterEvent() {
  // The tokens name their lists: each list forgets only its own.
  if (BagManager* bag = BagManager::Instance()) {
    for (engine::DelegateToken token : mTokens) {
      bag->actionItemChange.Remove(token);
      bag->actionQuickItemChange.Remove(token);
    }
  }
  if (TeamManager* team = TeamManager::Instance()) {
    for (engine::DelegateToken token : mTokens) {
      team->actionPropertyChange.Remove(token);
      team->actionPartnerPropertyChange.Remove(token);
    }
  }
  // Emptied so that the next registration starts with a fresh list.
  mTokens.clear();
}

void QuickBarWindow::RefreshQuickItem() {
  BagManager* bag = BagManager::Instance();
  for (std::size_t i = 0; i < mListQuickItemUI.size(); ++i) {
    QuickItemUI* cell = mListQuickItemUI[i].get();
    if (!cell) continue;
    // The position in mListQuickItemUI is the slot number the bag knows, so the order of that list
    // matters. Slots for which the bag has no item are passed null and cleared.
    const auto slot = static_cast<std::int32_t>(i);
    cell->SetQuickInfo(slot, bag ? bag->GetQuickItem(slot) : nullptr);
  }
}

void QuickBarWindow::SetOpenSprite(const char* sprite) {
  ButtonWidget* button = mBtnOpen.get();
  SpriteWidget* normal = button ? button->gameObject()->GetComponent<SpriteWidget>() : nullptr;
  if (normal) normal->SetSpriteName(sprite);
}

void QuickBarWindow::Slide(const engine::Vector3& to, bool hideAtEnd) {
  engine::Transform* panel = mTrMovePanel.get();
  if (!panel) return;
  engine::TweenPosition* tween =
      engine::TweenPosition::Begin(panel->gameObject(), kSlideSeconds, to);
  mTweenPosition = engine::Ref<engine::TweenPosition>(tween);
  // With no tween there is no finish callback to wait for, so a closing panel is hidden at once.
  if (!tween) {
    if (hideAtEnd) panel->gameObject()->SetActive(false);
    return;
  }
  // Callbacks of an earlier slide are dropped, so an opening slide carries no hide step and
  // repeated closing does not pile them up.
  tween->onFinished.clear();
  if (hideAtEnd) {
    engine::Ref<QuickBarWindow> self(this);
    tween->onFinished.push_back([self] {
      QuickBarWindow* w = self.get();
      // Opened again meanwhile: the panel stays.
      if (w && !w->mbIsOpen && w->mTrMovePanel) w->mTrMovePanel->gameObject()->SetActive(false);
    });
  }
}

void QuickBarWindow::ChangeOpen() {
  if (mbIsOpen) {
    // The flag must fall before the slide starts: the finish callback hides the panel only while
    // mbIsOpen is false. It also stops new drags at once, while the panel is still moving.
    mbIsOpen = false;
    SetOpenSprite("btnadd");
    Slide(mClosePos, true);
    return;
  }
  // The panel was hidden by the last close or by OnOpenWindow, so it has to be active again before
  // it slides in.
  if (engine::Transform* panel = mTrMovePanel.get()) panel->gameObject()->SetActive(true);
  mbIsOpen = true;
  SetOpenSprite("btnsub");
  Slide(mOpenPos, false);
  RefreshBag();
}

void QuickBarWindow::OnClickCloseSelect() {
  PlayClick();
  // ChangeOpen is a toggle; without this test a click on a shut panel would open it.
  if (mbIsOpen) ChangeOpen();
}

void QuickBarWindow::RefreshBag() {
  // The cells are made on the first opening and kept; later calls only fill them again.
  if (mListOpens.empty() && mGridItem) {
    for (int i = 0; i < openPageNum; ++i) {
      QuickItemUI* cell = GameUtils::GetNewUI<QuickItemUI>(mGridItem->transform(), kCellTemplate);
      if (!cell) break;
      cell->openSelectPanel = OpenTest();
      mListOpens.emplace_back(cell);
    }
    mGridItem->Reposition();
  }
  mListCurItem.clear();
  if (BagManager* bag = BagManager::Instance()) {
    // On the dreamland map the items come from that map's own list; elsewhere they are the scene
    // items lying in the bag.
    if (IsDreamland())
      mListCurItem = bag->GetDreamlandItemList(true);
    else
      mListCurItem =
          bag->GetItemList([](const ItemInfo& item) { return item.isSceneItem(); }, BagPlace::bag);
  }
  const int count = static_cast<int>(mListCurItem.size());
  // Rounds up to whole pages: 36 items give (36 + 34) / 35 = 2, and 35 give 69 / 35 = 1. An empty
  // bag gives 0, raised to 1 so that the clamp below has a valid range.
  mSumPageIndex = std::max(1, (count + openPageNum - 1) / openPageNum);
  // The list may have shrunk since the last opening: index 2 with one page left falls back to 0.
  mNowPageIndex = std::clamp(mNowPageIndex, 0, mSumPageIndex - 1);
  RefreshCurPageBag();
}

// Neither the list nor the page count is rebuilt here, so items keep their cells, a used-up one
// shows as empty, and newly gained ones appear at the next RefreshBag.
void QuickBarWindow::RefreshOpenCells() {
  // While the page stays open a bag change only redraws the items the cells already hold.
  for (const auto& ref : mListOpens)
    if (QuickItemUI* cell = ref.get()) cell->RefreshUI();
}

void QuickBarWindow::RefreshCurPageBag() {
  for (std::size_t k = 0; k < mListOpens.size(); ++k) {
    QuickItemUI* cell = mListOpens[k].get();
    if (!cell) continue;
    // Cell 3 on page index 1 shows item 3 + 1 * 35 = 38. Cells past the end of the list get null
    // and are cleared.
    std::size_t at = k + static_cast<std::size_t>(mNowPageIndex) * openPageNum;
    cell->SetQuickInfo(-1, at < mListCurItem.size() ? mListCurItem[at] : nullptr);
  }
  SpriteWidget* first = mSprStPage.get();
  // Dots are only ever added: three pages make two copies beside the template, and if the count
  // drops to one later, the loop below hides the two.
  while (first && static_cast<int>(mListPage.size()) < mSumPageIndex) {
    engine::GameObject* copy = engine::GameObject::Instantiate(
        first->gameObject(), mGridPage ? mGridPage->transform() : first->transform()->parent());
    mListPage.emplace_back(copy->GetComponent<SpriteWidget>());
  }
  for (std::size_t i = 0; i < mListPage.size(); ++i) {
    SpriteWidget* dot = mListPage[i].get();
    if (!dot) continue;
    const bool needed = static_cast<int>(i) < mSumPageIndex;
    dot->gameObject()->SetActive(needed);
    if (needed)
      dot->SetSpriteName(static_cast<int>(i) == mNowPageIndex ? "yeqiantishi_1" : "yeqiantishi_2");
  }
  // Laid out after the dots were switched, as their number may have changed.
  if (engine::WidgetGrid* grid = mGridPage.get()) grid->Reposition();
  if (engine::Transform* left = mTrLeft.get()) left->gameObject()->SetActive(mNowPageIndex > 0);
  if (engine::Transform* right = mTrRight.get())
    right->gameObject()->SetActive(mNowPageIndex + 1 < mSumPageIndex);
}

void QuickBarWindow::OnClickLeft() {
  PlayClick();
  // At either end a click only plays the sound; the index must stay within 0 and mSumPageIndex -
  // 1, because RefreshCurPageBag uses it unchecked.
  if (mNowPageIndex <= 0) return;
  --mNowPageIndex;
  RefreshCurPageBag();
}

void QuickBarWindow::OnClickRigth() {
  PlayClick();
  if (mNowPageIndex + 1 >= mSumPageIndex) return;
  ++mNowPageIndex;
  RefreshCurPageBag();
}

void QuickBarWindow::OnClickCombin() {
  PlayClick();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The dreamland map shows an information box in place of the combining window.
  if (IsDreamland()) {
    if (TipsWindow* tips = ui->OpenWindow<TipsWindow>())
      tips->ShowTips(kDreamlandTipsTitle, kDreamlandTipsText);
    return;
  }
  ui->OpenWindowByName("CombinWindow", std::nullopt, false);
}

void QuickBarWindow::RefreshCostMp() {
  for (const auto& slot : mListQuickItemUI)
    if (QuickItemUI* cell = slot.get()) cell->RefreshCostMp();
}

QuickItemUI* QuickBarWindow::FindItemUIByItemType(ItemSubType type) const {
  for (const auto& slot : mListQuickItemUI) {
    QuickItemUI* cell = slot.get();
    // Matches on the item a slot holds, whatever its count.
    if (cell && cell->nowInfo && cell->nowInfo->itemSubType() == type) return cell;
  }
  return nullptr;
}

}  // namespace varnos
