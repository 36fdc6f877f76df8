/*
 * Shows item stacks as lines, collects taps as pending counts on those lines, and turns the counts
 * into one request when a button is tapped. A full redraw runs from RefreshTab, which rebuilds the
 * lines from BagManager, through RefreshCurUI to RefreshBag, which fills both grids. The grids
 * hold bare pointers to the lines, so the cell handlers look each pointer up with Find before
 * using it. A rebuild discards every pending count. The tab steers nearly every step, so
 * OnSetWndParamList has to set it before OnOpenWindow runs.
 */
#include "features/items/BagWindow.h"

#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "core/base/Format.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/FenJieReq.h"
#include "net/messages/ItemPlaceReq.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

constexpr int kBagColumns = 7, kBagRows = 4;
constexpr int kTempColumns = 3, kTempRows = 5;
constexpr float kOneButtonX = 10, kFirstButtonX = -174, kSecondButtonX = 186;

// Tabs where a tap opens the item's tips instead of moving it, and between which ChangePage needs
// no slide.
bool Single(BagWndTab tab) { return tab == BagWndTab::bag || tab == BagWndTab::warehouse; }

bool ShowsTemp(BagWndTab tab) {
  return tab == BagWndTab::bagToFenJie || tab == BagWndTab::warehouseToBag ||
         tab == BagWndTab::warehouseToDrop;
}

// The order matters: RefreshTab gives entry 0 to the first button and entry 1 to the second. It
// has positions for two buttons, so a third entry would stay where the template put it.
std::vector<BagOpType> TabOps(BagWndTab tab) {
  switch (tab) {
    case BagWndTab::bagToFenJie:
      return {BagOpType::fenjie, BagOpType::close};
    case BagWndTab::warehouse:
      return {BagOpType::getout, BagOpType::close};
    case BagWndTab::warehouseToBag:
    case BagWndTab::warehouseToDrop:
      return {BagOpType::ok, BagOpType::close};
    default:
      return {BagOpType::close};
  }
}

bool IsPieceOrRune(const ItemInfo& item) {
  return dynamic_cast<const EquipItemInfo*>(&item) || item.itemSubType() == ItemSubType::FuWen;
}

// Compares addresses only and never reads through the given pointer, so one left over from before
// a rebuild can be passed in. The result shares ownership, which keeps the line alive even if the
// caller then erases it from the list.
BagWindow::Line Find(const BagWindow::Lines& lines, const BagItemInfo* line) {
  for (const BagWindow::Line& l : lines)
    if (l.get() == line) return l;
  return nullptr;
}

// Lines with nothing left are skipped, not removed: their negative addCount is still needed by
// OnOk, and items moved back must find their line again.
void Fill(BetterScrollView* scroll, const BagWindow::Lines& lines, bool bagList,
          const std::function<bool(const BagItemInfo&)>& shows) {
  if (!scroll) return;
  std::vector<const void*> data;
  for (const BagWindow::Line& line : lines)
    if (bagList ? line->count() >= 1 : line->count() > 0)
      if (shows(*line)) data.push_back(line.get());
  const int n = static_cast<int>(data.size());
  const int cells = bagList ? Utils::GetRowLimitCount(n, kBagColumns, kBagRows)
                            : Utils::GetRowLimitCount(n, kTempColumns, kTempRows);
  // Null entries pad the grid with empty cells. Taking the larger of the two numbers keeps the
  // resize from cutting off a line.
  data.resize(static_cast<std::size_t>(std::max(n, cells)), nullptr);
  scroll->ClearData();
  scroll->AddItemList(&data);
}

}  // namespace

// The strings are the names under which the fields are exposed, odd spellings such as mScorllBag
// included; a renamed member must not silently change its string.
void BagWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrBag", mTrBag);
  f("mLabBagName", mLabBagName);
  f("mListBagOpBtnUI", mListBagOpBtnUI);
  f("mScorllBag", mScorllBag);
  f("mLabGold", mLabGold);
  f("mLabMoney", mLabMoney);
  f("mTrTempBag", mTrTempBag);
  f("mLabTempName", mLabTempName);
  f("mScorllTemp", mScorllTemp);
  f("mBagCenterPosX", mBagCenterPosX);
  f("mBagRightPosX", mBagRightPosX);
  f("mTempLeftPosX", mTempLeftPosX);
  f("mTempCenterPosX", mTempCenterPosX);
}

void BagWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
  m("OnClickPurchase", [this] { OnClickPurchase(); });
}

BagPlace BagWindow::bagPlace() const {
  switch (mBagWndTab) {
    case BagWndTab::warehouse:
    case BagWndTab::warehouseToBag:
    case BagWndTab::warehouseToDrop:
      return BagPlace::warehouse;
    default:
      return BagPlace::bag;
  }
}

engine::Transform* BagWindow::pageMarker(BagItemPage page) const {
  auto it = mDicSelect.find(page);
  return it == mDicSelect.end() ? nullptr : it->second.get();
}

// Wires up the cells, page buttons, operation buttons and the frame action. Each callback holds a
// Ref to the window and tests it, because it may be called after the window is gone.
void BagWindow::OnInitWindow() {
  engine::Ref<BagWindow> self(this);
  auto bind = [self](BetterScrollView* scroll, bool bagList) {
    if (!scroll) return;
    // The cell list is cleared first, so a repeated report replaces the cells instead of adding
    // them twice. The bagList flag fixes at binding time which of the two click handlers a cell
    // calls.
    scroll->OnScrollInitFinish = [self, bagList](const std::vector<BetterScrollObject*>& cells) {
      BagWindow* w = self.get();
      if (!w) return;
      auto& list = bagList ? w->mListBagItemUI : w->mListTempItemUI;
      list.clear();
      for (BetterScrollObject* c : cells) {
        auto* cell = dynamic_cast<BagItemInfoUI*>(c);
        if (!cell) continue;
        cell->isBag = bagList;
        cell->actionClickItemInfo = [self, bagList](const BagItemInfo* line, std::int32_t count) {
          if (BagWindow* win = self.get())
            bagList ? win->OnClickBagItem(line, count) : win->OnClickTempItem(line, count);
        };
        cell->actionPressItemInfo = [self](const BagItemInfo* line, bool pressed) {
          if (BagWindow* win = self.get()) win->OnPressItemInfo(line, pressed);
        };
        list.emplace_back(cell);
      }
    };
  };
  bind(mScorllBag.get(), true);
  bind(mScorllTemp.get(), false);
  if (engine::Transform* bag = mTrBag.get()) {
    for (int i = 0; i < kBagItemPageCount; ++i) {
      const auto page = static_cast<BagItemPage>(i);
      // Buttons are found by the enumerator's name, so the equip page needs a child at btn/equip.
      // A page without its button is skipped, and a button without a select child still works but
      // shows no marker.
      engine::Transform* button = bag->Find("btn/" + engine::EnumName(page));
      if (!button) continue;
      engine::PointerListener::Get(button->gameObject())->onClick = [self,
                                                                     page](engine::GameObject*) {
        if (BagWindow* w = self.get()) w->OnClickChangeType(page);
      };
      if (engine::Transform* marker = button->Find("select")) mDicSelect[page] = marker;
    }
  }
  for (const auto& ref : mListBagOpBtnUI)
    if (BagOpBtnUI* button = ref.get())
      button->actionClickOp = [self](BagOpType type) {
        if (BagWindow* w = self.get()) w->OnClickOp(type);
      };
  // Clearing first keeps a second initialisation from running RefreshTab twice for one change.
  mMainFrameAction.mianAction.Clear();
  mMainFrameAction.mianAction.Add([self](FrameAction&) {
    if (BagWindow* w = self.get()) w->RefreshTab();
  });
}

void BagWindow::OnSetWndParamList(const ParamList& params) {
  if (const auto* tab = Param<BagWndTab>(params, 0)) {
    mBagWndTab = *tab;
  } else {
    engine::Log::Error("BagWindow: the first parameter is no BagWndTab; the bag is shown");
    mBagWndTab = BagWndTab::bag;
  }
  mNowPage = BagItemPage::all;
}

void BagWindow::OnOpenWindow() {
  // A slide still running from the last opening would move the panels it places now.
  if (mBagCurve) Curve::RemoverCurveQuiet(mBagCurve);
  if (mTempCurve) Curve::RemoverCurveQuiet(mTempCurve);
  mIsPress = false;
  mPressBagItemInfo.reset();
  const bool alone = mBagWndTab == BagWndTab::bag || mBagWndTab == BagWndTab::warehouse ||
                     mBagWndTab == BagWndTab::damao;
  // RefreshTab decides the visibility again from the tab, but the positions are set only here and
  // by Slide, so a window opened directly on a paired tab appears in place without sliding.
  ItemWindowUtils::Show(mTrTempBag.get(), !alone);
  Utils::SetLocalPositionX(mTrBag.get(), alone ? mBagCenterPosX : mBagRightPosX);
  if (!alone) Utils::SetLocalPositionX(mTrTempBag.get(), mTempLeftPosX);
  RefreshTab();
  RefreshMoney();
}

// Count changes rebuild everything through the frame action, while attribute changes only redraw
// the cells that show the item. That keeps the pending moves, which a rebuild would throw away.
void BagWindow::OnRegisterEvent() {
  engine::Ref<BagWindow> self(this);
  if (BagManager* bag = BagManager::Instance()) {
    mTokens.push_back(bag->actionItemChange.Add([self](const BagManager::ItemPtr&, std::int32_t) {
      if (BagWindow* w = self.get()) w->mMainFrameAction.FireAction();
    }));
    mTokens.push_back(bag->actionEquipAttributeChange.Add(
        [self](const BagManager::EquipPtr& piece, EquipAttribute) {
          if (BagWindow* w = self.get()) w->RefreshCells(piece);
        }));
    mTokens.push_back(
        bag->actionItemAttributeChange.Add([self](const BagManager::ItemPtr& item, ItemAttribute) {
          if (BagWindow* w = self.get()) w->RefreshCells(item);
        }));
  }
  if (TeamManager* team = TeamManager::Instance()) {
    mTokens.push_back(
        team->actionPropertyChange.Add([self](PropertyName name, std::int32_t, std::int32_t) {
          BagWindow* w = self.get();
          if (w && (name == PropertyName::gold || name == PropertyName::money)) w->RefreshMoney();
        }));
  }
  RegisterEvent(GeneratorType::BagOpSuccess, EventCallback(this, &BagWindow::OnBagOpSuccess));
}

void BagWindow::OnUnRegisterEvent() {
  // Each list forgets only the tokens it gave.
  if (BagManager* bag = BagManager::Instance()) {
    for (engine::DelegateToken token : mTokens) {
      bag->actionItemChange.Remove(token);
      bag->actionEquipAttributeChange.Remove(token);
      bag->actionItemAttributeChange.Remove(token);
    }
  }
  if (TeamManager* team = TeamManager::Instance())
    for (engine::DelegateToken token : mTokens) team->actionPropertyChange.Remove(token);
  // Without this, tokens of an earlier registration would pile up and be removed again at the next
  // one.
  mTokens.clear();
}

// Each line starts from the stack's count at this moment; taps then change only the line, never
// the item. Without a manager the list is empty.
BagWindow::Lines BagWindow::Build(BagPlace place) const {
  Lines lines;
  BagManager* bag = BagManager::Instance();
  if (!bag) return lines;
  for (const BagManager::ItemPtr& item : bag->GetAllItem(place, true))
    lines.push_back(std::make_shared<BagItemInfo>(item, item->count()));
  return lines;
}

void BagWindow::RefreshTab() {
  // Applied at each rebuild and not undone later, so going back from decomposition to the bag
  // leaves the equip page selected.
  if (mBagWndTab == BagWndTab::bagToFenJie) mNowPage = BagItemPage::equip;
  TeamManager* team = TeamManager::Instance();
  BagManager* bag = BagManager::Instance();
  // On a dreamland map the main list holds the dreamland items whatever the tab, warehouse tabs
  // included.
  if (team && bag && team->nowMapType() == MapType::dreamland) {
    mListBagInfo.clear();
    for (const BagManager::ItemPtr& item : bag->GetDreamlandItemList(false))
      mListBagInfo.push_back(std::make_shared<BagItemInfo>(item, item->count()));
  } else {
    mListBagInfo = Build(bagPlace());
  }
  // The right list starts empty except when taking out of the warehouse, where it already shows
  // the bag. There a line can lose items as well as gain them, so one confirmation covers moves in
  // both directions.
  mListTempInfo.clear();
  if (mBagWndTab == BagWndTab::warehouseToBag) mListTempInfo = Build(BagPlace::bag);
  ItemWindowUtils::Show(mTrTempBag.get(), ShowsTemp(mBagWndTab));

  const std::vector<BagOpType> ops = TabOps(mBagWndTab);
  for (std::size_t i = 0; i < mListBagOpBtnUI.size(); ++i) {
    BagOpBtnUI* button = mListBagOpBtnUI[i].get();
    if (!button) continue;
    ItemWindowUtils::Show(button, i < ops.size());
    if (i >= ops.size()) continue;
    button->SetOpType(ops[i]);
    // With one operation the button sits at 10; with two they sit at -174 and 186. The warehouse
    // tab thus has getout on the left and close on the right.
    float x = ops.size() == 1 ? kOneButtonX : (i == 0 ? kFirstButtonX : kSecondButtonX);
    if (i < 2) Utils::SetLocalPositionX(button->transform(), x);
  }
  // The damao tab has to be named here because bagPlace answers bag for it.
  const bool inWarehouse = bagPlace() == BagPlace::warehouse || mBagWndTab == BagWndTab::damao;
  ItemWindowUtils::SetText(mLabBagName.get(),
                           ItemWindowUtils::Text(inWarehouse ? kWarehouseTitle : kBagTitle));
  std::string right;
  if (mBagWndTab == BagWndTab::bagToFenJie || mBagWndTab == BagWndTab::warehouseToDrop)
    right = ItemWindowUtils::Text(kCollectTitle);
  else if (mBagWndTab == BagWndTab::warehouseToBag)
    right = ItemWindowUtils::Text(kBagTitle);
  ItemWindowUtils::SetText(mLabTempName.get(), right);
  RefreshCurUI();
}

// Also returns both lists to their start. Moving an item calls RefreshBag directly, which leaves
// out this reset.
void BagWindow::RefreshCurUI() {
  for (const auto& [page, marker] : mDicSelect) Utils::SetActive(marker.get(), page == mNowPage);
  RefreshBag();
  if (BetterScrollView* scroll = mScorllBag.get()) scroll->ResetPosition();
  if (BetterScrollView* scroll = mScorllTemp.get()) scroll->ResetPosition();
}

void BagWindow::RefreshBag() {
  const BagItemPage page = mNowPage;
  const BagWndTab tab = mBagWndTab;
  Fill(mScorllBag.get(), mListBagInfo, true,
       [page, tab](const BagItemInfo& line) { return IsCorrectItem(*line.item, page, tab); });
  // The page filter applies to the main list only, so collected items stay visible on the right
  // when the page changes.
  Fill(mScorllTemp.get(), mListTempInfo, false, [](const BagItemInfo&) { return true; });
}

void BagWindow::RefreshMoney() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  ItemWindowUtils::SetText(mLabGold.get(), Format::Number(team->gold(), "N0"));
  ItemWindowUtils::SetText(mLabMoney.get(), Format::Number(team->money(), "N0"));
}

// Matches by the identity of the item object, not by its kind, so other stacks of the same kind
// are left alone. Padding cells have no line and are skipped.
void BagWindow::RefreshCells(const std::shared_ptr<ItemInfo>& item) {
  for (const auto& ref : mListBagItemUI) {
    BagItemInfoUI* cell = ref.get();
    if (cell && cell->line() && cell->line()->item == item) cell->RefreshUI();
  }
}

// The decomposition tab ignores the page. Elsewhere pages can overlap: a scene item of type Mat
// shows under both material and consume. The special page takes what no other page but all
// accepts, so no item is left without a page.
bool BagWindow::IsCorrectItem(const ItemInfo& item, BagItemPage page, BagWndTab tab) {
  if (tab == BagWndTab::bagToFenJie) return IsPieceOrRune(item);
  const ItemSubType type = item.itemSubType();
  const bool rune = type == ItemSubType::FuWen;
  const bool equip = GameUtils::IsEquip(type);
  switch (page) {
    case BagItemPage::all:
      return true;
    case BagItemPage::equip:
      return rune || equip;
    case BagItemPage::material:
      return type == ItemSubType::Mat;
    case BagItemPage::consume:
      return item.isSceneItem() || type == ItemSubType::Consume;
    case BagItemPage::special:
      return !item.isSceneItem() && !equip && !rune && type != ItemSubType::Mat &&
             type != ItemSubType::Consume;
  }
  return false;
}

// Records the move as addCount, minus n on one side and plus n on the other. Moving 2 out of a bag
// stack of 5 leaves that line at -2 and gives the other list a line at +2; moving them back brings
// the first to 0 and erases the second.
void BagWindow::MoveTo(Lines& from, Lines& to, const BagItemInfo* moved, std::int32_t n) {
  Line line = Find(from, moved);
  if (!line || line->count() < n) return;
  line->addCount -= n;
  // Only a line that was created by a move goes away when emptied. One built from the inventory
  // stays, hidden by Fill, because its negative addCount is what OnOk reports.
  if (line->preCount == 0 && line->count() == 0) std::erase(from, line);
  // The line of the same stack, never another stack of the same kind: the request reports
  // each line's stack with the line's count.
  auto same =
      std::find_if(to.begin(), to.end(), [&line](const Line& l) { return l->item == line->item; });
  if (same != to.end()) {
    (*same)->addCount += n;
    (*same)->addItem = line->item;
  } else {
    auto added = std::make_shared<BagItemInfo>(line->item, 0);
    added->addCount = n;
    added->addItem = line->item;
    to.push_back(std::move(added));
  }
}

void BagWindow::OnClickBagItem(const BagItemInfo* clicked, std::int32_t count) {
  // Ends the hold, so a press timer still running for this tap finds mIsPress false and opens no
  // tips.
  mIsPress = false;
  mPressBagItemInfo.reset();
  Line line = Find(mListBagInfo, clicked);
  if (!line) return;
  if (mBagWndTab == BagWndTab::bag || mBagWndTab == BagWndTab::warehouse) {
    ItemWindowUtils::OpenItemTips(
        line->item, mBagWndTab == BagWndTab::bag ? TipsFrom::bag : TipsFrom::warehouse);
    return;
  }
  // The cell's count is limited to what the line still holds: asking for 5 from a line of 3 moves
  // 3. MoveTo would refuse the larger number altogether.
  const std::int32_t n = std::min(line->count(), count);
  if (mBagWndTab == BagWndTab::bagToFenJie) {
    if (line->item->hasLock) {
      ItemWindowUtils::Notice(kNoticeLocked);
      return;
    }
    // The limit counts lines, not items. It is tested before the rune question so that the player
    // is not asked about a piece that cannot be added.
    if (mListTempInfo.size() >= kMaxFenJieLines) {
      ItemWindowUtils::Notice(kNoticeFenJieFull);
      return;
    }
    auto* piece = dynamic_cast<const EquipItemInfo*>(line->item.get());
    if (piece && piece->hasFuwen()) {
      engine::Ref<BagWindow> self(this);
      // The answer comes later, so the callback owns the line and the count, and leaves it to
      // Collect to check them against the current lists.
      ItemWindowUtils::Confirm(kConfirmRunes, [self, line, n] {
        if (BagWindow* w = self.get()) w->Collect(line, n);
      });
      return;
    }
  }
  Collect(line, n);
}

void BagWindow::Collect(const Line& line, std::int32_t n) {
  // A confirmation may come after the lines were rebuilt or the tab changed.
  if (!hasOpen() || !Find(mListBagInfo, line.get())) return;
  // Repeated from the tap because the list may have filled up while the question was open.
  if (mBagWndTab == BagWndTab::bagToFenJie && mListTempInfo.size() >= kMaxFenJieLines) return;
  MoveTo(mListBagInfo, mListTempInfo, line.get(), n);
  RefreshBag();
}

void BagWindow::OnClickTempItem(const BagItemInfo* clicked, std::int32_t count) {
  Line line = Find(mListTempInfo, clicked);
  if (!line) return;
  MoveTo(mListTempInfo, mListBagInfo, clicked, std::min(line->count(), count));
  RefreshBag();
}

void BagWindow::OnPressItemInfo(const BagItemInfo* pressedLine, bool pressed) {
  Line line = Find(mListBagInfo, pressedLine);
  if (!line) line = Find(mListTempInfo, pressedLine);
  mPressBagItemInfo = line;
  // A press on an empty cell finds no line and so does not count as a hold. A release passes false
  // here, which disarms a timer that is still waiting.
  mIsPress = pressed && line;
  if (Single(mBagWndTab) || !mIsPress) return;
  if (mTimerIns == 0) mTimerIns = TimerManager::GenerInstanceID();
  engine::Ref<BagWindow> self(this);
  TimerManager::StartTimer(mTimerIns, kPressSeconds, TimeMode::Once, [self, line] {
    if (BagWindow* w = self.get()) w->ShowPressedTips(line);
  });
}

// Opens the tips only if the same line is still held. If A is released after 0.2 seconds and B
// pressed, a timer for A finds B recorded and does nothing.
void BagWindow::ShowPressedTips(const Line& line) {
  if (!hasOpen() || !mIsPress || mPressBagItemInfo != line) return;
  ItemWindowUtils::OpenItemTips(line->item, TipsFrom::tips);
}

void BagWindow::OnClickChangeType(BagItemPage page) {
  ItemWindowUtils::PlaySound("page");
  if (page == mNowPage) return;
  mNowPage = page;
  RefreshCurUI();
}

void BagWindow::OnClickOp(BagOpType type) {
  ItemWindowUtils::PlaySound("click");
  switch (type) {
    case BagOpType::fenjie: {
      // Only ids are sent, each followed by a comma: stacks 12 and 15 give "12,15,". The tab stays
      // open until BagOpSuccess arrives.
      std::string equip;
      for (const Line& line : mListTempInfo)
        if (line->addCount > 0 && line->addItem) equip += std::to_string(line->addItem->id) + ",";
      if (equip.empty())
        ItemWindowUtils::Notice(kNoticeNothingChosen);
      else
        ItemWindowUtils::Send(Message::FenJieReq(equip));
      break;
    }
    case BagOpType::getout:
      // Only switches the tab; no request is sent until the ok button is tapped there.
      ChangePage(BagWndTab::warehouseToBag);
      break;
    case BagOpType::ok:
      OnOk();
      break;
    case BagOpType::close:
      OnClickClose();
      break;
  }
}

void BagWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void BagWindow::OnClickPurchase() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName("PurchaseWindow", std::nullopt, false);
}

// Reads the right-hand lines alone, as each move leaves its count there too. A line at -3 with id
// 12 adds "12,3|" to getin, and one at +2 with id 15 adds "15,2|" to getout. An untouched line
// stays at 0 and is left out.
void BagWindow::OnOk() {
  std::string getin, getout;
  for (const Line& line : mListTempInfo) {
    if (line->addCount < 0)
      getin += std::to_string(line->item->id) + "," + std::to_string(-line->addCount) + "|";
    else if (line->addCount > 0 && line->addItem)
      getout += std::to_string(line->addItem->id) + "," + std::to_string(line->addCount) + "|";
  }
  // With nothing moved there is no answer to wait for, so the tab goes back at once.
  if (getin.empty() && getout.empty()) {
    BagOpOkBack();
    return;
  }
  // A side with no moves is sent as "0" instead of an empty text.
  ItemWindowUtils::Send(Message::ItemPlaceReq(getin.empty() ? "0" : getin,
                                              getout.empty() ? "0" : getout,
                                              static_cast<std::int32_t>(mBagWndTab)));
}

void BagWindow::OnBagOpSuccess(const EventArgs*) { BagOpOkBack(); }

// Leaves a collecting tab for the one it belongs to; the rebuild in ChangePage drops the moves
// that were just handled. On other tabs the event changes nothing.
void BagWindow::BagOpOkBack() {
  if (mBagWndTab == BagWndTab::warehouseToBag || mBagWndTab == BagWndTab::warehouseToDrop)
    ChangePage(BagWndTab::warehouse);
  else if (mBagWndTab == BagWndTab::bagToFenJie)
    ChangePage(BagWndTab::bag);
}

void BagWindow::ChangePage(BagWndTab next) {
  if (next == mBagWndTab) return;
  // Must be read before the tab is overwritten, since the choice between showing and sliding below
  // compares the old layout with the new one.
  const bool wasSingle = Single(mBagWndTab);
  mBagWndTab = next;
  RefreshTab();
  const bool single = Single(next);
  if (wasSingle && single)
    ItemWindowUtils::Show(mTrTempBag.get(), false);
  else if (!wasSingle && !single)
    ItemWindowUtils::Show(mTrTempBag.get(), true);
  else
    Slide(!single);
}

// Both panels start from fixed positions, not from where they are. With the default values,
// pairing moves the main panel from 0 to 185 and the right one from 200 to 0.
void BagWindow::Slide(bool toPaired) {
  // The ids are made once and kept, which lets OnOpenWindow remove a slide that is still running;
  // 0 means that none was ever started.
  if (mBagCurve == 0) mBagCurve = Curve::GenerInstanceID();
  if (mTempCurve == 0) mTempCurve = Curve::GenerInstanceID();
  engine::Ref<engine::Transform> bag = mTrBag;
  engine::Ref<engine::Transform> temp = mTrTempBag;
  auto slide = [this](std::int64_t id, engine::Ref<engine::Transform> panel, float from, float to) {
    Curve::StartCurve(gameObject(), id, Ease::Type::Linear, from, to, kSlideSeconds,
                      [panel](float x) { Utils::SetLocalPositionX(panel.get(), x); });
  };
  if (toPaired) {
    slide(mBagCurve, bag, mBagCenterPosX, mBagRightPosX);
    slide(mTempCurve, temp, mTempCenterPosX, mTempLeftPosX);
  } else {
    slide(mBagCurve, bag, mBagRightPosX, mBagCenterPosX);
    slide(mTempCurve, temp, mTempLeftPosX, mTempCenterPosX);
  }
}

}  // namespace varnos
