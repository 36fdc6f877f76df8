/*
 * Sets runes into the sockets of one piece of equipment and takes them out again. A tap on a
 * socket sets mCurIdx, and RefreshFuWen lists the bag runes of that socket's colour; a tap on a
 * rune stores it in mFuwenChooseItem for that socket without touching the piece. The inlay and
 * take-off buttons send requests, and OnEquipAttributeChange redraws a socket once the change is
 * reported. mCurIdx is -1 while no socket is chosen, so code that needs the socket's record goes
 * through ChosenSocket.
 */
#include "features/items/FuWenWindow.h"

#include <algorithm>

#include "core/Utils.h"
#include "features/items/BagManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/EquipInlayReq.h"
#include "net/messages/EquipRuneDownReq.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"

namespace varnos {

void FuWenWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabName", mLabName);
  f("mScroll", mScroll);
  f("mListSlotUI", mListSlotUI);
  f("mListFuwenUI", mListFuwenUI);
  f("mTrSelectSlot", mTrSelectSlot);
  f("mTrSelectFuWen", mTrSelectFuWen);
  f("mBtnTakeOff", mBtnTakeOff);
  f("mBtnXianQian", mBtnXianQian);
}

void FuWenWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickXianQian", [this] { OnClickXianQian(); });
  m("OnClickTakeOff", [this] { OnClickTakeOff(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

// An index outside the list and an empty reference both give nullptr, so a template may have fewer
// cells than there are sockets.
FuwenSlotUI* FuWenWindow::Cell(const std::vector<engine::Ref<FuwenSlotUI>>& cells, int i) {
  return i >= 0 && i < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(i)].get()
                                                      : nullptr;
}

void FuWenWindow::OnInitWindow() {
  engine::Ref<FuWenWindow> self(this);
  if (BetterScrollView* scroll = mScroll.get()) {
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      FuWenWindow* w = self.get();
      if (!w) return;
      // The list is rebuilt from the cells handed over, so that OnClickItem can reach them later.
      // Cells of another type are skipped.
      w->mListItemUI.clear();
      for (BetterScrollObject* c : made) {
        auto* cell = dynamic_cast<BagItemUI*>(c);
        if (!cell) continue;
        cell->actionClickItem = [self](const std::shared_ptr<ItemInfo>& rune) {
          if (FuWenWindow* win = self.get()) win->OnClickItem(rune);
        };
        cell->actionRefresh = [self](BagItemUI* at) {
          if (FuWenWindow* win = self.get()) win->PlaceRuneMark(at);
        };
        w->mListItemUI.emplace_back(cell);
      }
    };
  }
  for (int i = 0; i < static_cast<int>(mListSlotUI.size()); ++i)
    if (FuwenSlotUI* cell = Cell(mListSlotUI, i)) {
      // The index in the list serves as the socket number.
      cell->slot = i;
      cell->actionFuwenChoose = [self](std::int32_t socket) {
        if (FuWenWindow* w = self.get()) w->OnClickSlot(socket);
      };
    }
  for (int i = 0; i < static_cast<int>(mListFuwenUI.size()); ++i)
    if (FuwenSlotUI* cell = Cell(mListFuwenUI, i)) {
      cell->slot = i;
      cell->actionFuwenChoose = [self](std::int32_t socket) {
        if (FuWenWindow* w = self.get()) w->OnClickFuwen(socket);
      };
    }
}

void FuWenWindow::OnSetWndParamList(const ParamList& params) {
  mEquip.reset();
  // An ItemInfo that is no equipment becomes null in the cast and is logged like a missing
  // parameter; the window then opens without a piece.
  if (const auto* item = Param<std::shared_ptr<ItemInfo>>(params, 0))
    mEquip = std::dynamic_pointer_cast<EquipItemInfo>(*item);
  else if (const auto* piece = Param<std::shared_ptr<EquipItemInfo>>(params, 0))
    mEquip = *piece;
  if (!mEquip) engine::Log::Error("FuWenWindow: the first parameter is no equipment");
}

void FuWenWindow::OnOpenWindow() {
  mFuwenChooseItem = {};
  mFuWenItem.reset();
  ItemWindowUtils::Show(mTrSelectSlot.get(), false);
  ItemWindowUtils::Show(mTrSelectFuWen.get(), false);
  // This has to precede RefreshFuWen, which then finds no chosen socket and fills the list with
  // empty cells instead of runes for an earlier choice.
  mCurIdx = -1;
  RefreshFuWen();
  RefreshEquip();
}

void FuWenWindow::OnRegisterEvent() {
  BagManager* bag = BagManager::Instance();
  if (!bag) return;
  engine::Ref<FuWenWindow> self(this);
  mTokens.push_back(bag->actionItemChange.Add([self](const BagManager::ItemPtr&, std::int32_t) {
    if (FuWenWindow* w = self.get()) w->RefreshFuWen();
  }));
  mTokens.push_back(bag->actionEquipAttributeChange.Add(
      [self](const BagManager::EquipPtr& piece, EquipAttribute attribute) {
        if (FuWenWindow* w = self.get()) w->OnEquipAttributeChange(piece, attribute);
      }));
}

void FuWenWindow::OnUnRegisterEvent() {
  if (BagManager* bag = BagManager::Instance()) {
    for (engine::DelegateToken token : mTokens) {
      bag->actionItemChange.Remove(token);
      bag->actionEquipAttributeChange.Remove(token);
    }
  }
  mTokens.clear();
}

// This range check is what lets ChosenSocket index slotList.
bool FuWenWindow::SocketChosen() const {
  return mEquip && mCurIdx >= 0 && mCurIdx < mEquip->nowSlotNum();
}

// A null result means no piece, no chosen socket or an empty entry. A socket without a rune can
// still give a record, with a configID of 0.
const MsgSoltProperty* FuWenWindow::ChosenSocket() const {
  if (!SocketChosen()) return nullptr;
  const auto& socket = (*mEquip->slotList)[static_cast<std::size_t>(mCurIdx)];
  return socket ? &*socket : nullptr;
}

void FuWenWindow::RefreshEquip() {
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), mEquip.get());
  ItemWindowUtils::SetName(mLabName.get(), mEquip ? mEquip->name() : "",
                           mEquip ? mEquip->qualityColor() : engine::Color::white());
  for (int i = 0; i < static_cast<int>(mListSlotUI.size()); ++i) {
    FuwenSlotUI* cell = Cell(mListSlotUI, i);
    if (!cell) continue;
    const MsgSoltProperty* record = nullptr;
    // Cells beyond the piece's sockets get a null record: with one socket, cell 0 gets its record
    // and cell 1 gets nullptr.
    if (mEquip && i < mEquip->nowSlotNum())
      if (const auto& socket = (*mEquip->slotList)[static_cast<std::size_t>(i)]) record = &*socket;
    cell->SetSlot(record);
  }
}

void FuWenWindow::RefreshFuWen() {
  mRunes.clear();
  BagManager* bag = BagManager::Instance();
  if (const MsgSoltProperty* socket = ChosenSocket(); socket && bag) {
    const std::int32_t colour = socket->soltColor;
    // mRunes is a member because the scroll list receives raw pointers to these runes. A rune fits
    // when its itemValue equals the socket's colour, so a socket of colour 2 lists runes with the
    // value 2.
    mRunes = bag->GetItemList(
        [colour](const ItemInfo& item) {
          return item.itemSubType() == ItemSubType::FuWen && item.itemValue() == colour;
        },
        BagPlace::bag);
  }
  // A tapped rune that is no longer listed is forgotten, for instance after a switch to a socket
  // of another colour.
  if (std::find(mRunes.begin(), mRunes.end(), mFuWenItem) == mRunes.end()) mFuWenItem.reset();
  std::vector<const void*> data;
  for (const auto& rune : mRunes) data.push_back(rune.get());
  const int n = static_cast<int>(data.size());
  // Null entries pad the list with empty cells. The maximum keeps a smaller row count from cutting
  // runes off: with 7 runes and a result of 5, the size stays 7.
  data.resize(static_cast<std::size_t>(std::max(n, Utils::GetRowLimitCount(n, kColumns, kMinRows))),
              nullptr);
  // The cells that show the last tapped rune place the mark again.
  ItemWindowUtils::Show(mTrSelectFuWen.get(), false);
  if (BetterScrollView* scroll = mScroll.get()) {
    scroll->ClearData();
    scroll->AddItemList(&data);
    scroll->ResetPosition();
  }
  RefreshCurFuWen();
}

void FuWenWindow::RefreshCurFuWen() {
  BagManager* bag = BagManager::Instance();
  for (int k = 0; k < kSockets; ++k) {
    std::shared_ptr<ItemInfo>& chosen = mFuwenChooseItem[static_cast<std::size_t>(k)];
    // A rune that has left the bag is dropped from the choice, so a later request does not name
    // it.
    if (chosen && (!bag || !bag->HasItem(chosen->id))) chosen.reset();
    if (FuwenSlotUI* cell = Cell(mListFuwenUI, k)) cell->SetItemInfo(chosen.get());
  }
  const MsgSoltProperty* socket = ChosenSocket();
  // Take-off is grey without a chosen socket or with an empty one. Inlay is grey until a rune is
  // chosen for at least one socket.
  if (ButtonWidget* off = mBtnTakeOff.get()) off->SetGrey(!socket || socket->configID == 0);
  if (ButtonWidget* inlay = mBtnXianQian.get())
    inlay->SetGrey(!mFuwenChooseItem[0] && !mFuwenChooseItem[1]);
}

void FuWenWindow::PlaceRuneMark(BagItemUI* cell) {
  engine::Transform* mark = mTrSelectFuWen.get();
  // Cells showing another rune leave the mark alone, so it stays hidden when no cell shows the
  // tapped one.
  if (!cell || !mark || !mFuWenItem || cell->nowItemInfo() != mFuWenItem) return;
  mark->gameObject()->SetActive(true);
  mark->SetLocalPosition(cell->transform()->localPosition());
}

void FuWenWindow::OnClickSlot(std::int32_t socket) {
  // The cell has played the click.
  if (socket == mCurIdx) return;
  // RefreshFuWen picks the colour through mCurIdx, so the index is set before it runs.
  mCurIdx = socket;
  if (engine::Transform* mark = mTrSelectSlot.get())
    if (FuwenSlotUI* cell = Cell(mListSlotUI, socket)) {
      mark->gameObject()->SetActive(true);
      mark->SetLocalPosition(cell->transform()->localPosition());
    }
  RefreshFuWen();
}

void FuWenWindow::OnClickFuwen(std::int32_t socket) {
  if (socket < 0 || socket >= kSockets) return;
  mFuwenChooseItem[static_cast<std::size_t>(socket)].reset();
  RefreshCurFuWen();
}

void FuWenWindow::OnClickItem(const std::shared_ptr<ItemInfo>& rune) {
  ItemWindowUtils::PlaySound("click");
  // A piece may report more sockets than mFuwenChooseItem has places, hence the further test
  // against kSockets before indexing.
  if (!rune || !SocketChosen() || rune == mFuWenItem || mCurIdx >= kSockets) return;
  // This is set before the cells refresh, since PlaceRuneMark compares a cell's rune with it.
  mFuWenItem = rune;
  mFuwenChooseItem[static_cast<std::size_t>(mCurIdx)] = rune;
  ItemWindowUtils::Show(mTrSelectFuWen.get(), false);
  for (const auto& ref : mListItemUI)
    if (BagItemUI* cell = ref.get()) cell->RefreshSelect();
  RefreshCurFuWen();
}

void FuWenWindow::OnClickXianQian() {
  ItemWindowUtils::PlaySound("click");
  const auto& [first, second] = mFuwenChooseItem;
  if (!mEquip || (!first && !second)) return;
  // An id of 0 fills the place of a rune not chosen: with only the second chosen, the request
  // carries 0 and then its id.
  ItemWindowUtils::Send(
      Message::EquipInlayReq(mEquip->id, first ? first->id : 0, second ? second->id : 0));
}

void FuWenWindow::OnClickTakeOff() {
  ItemWindowUtils::PlaySound("click");
  // An empty socket is asked for as well: the server has the last word.
  if (!ChosenSocket()) return;
  // A chosen socket implies a piece, so mEquip needs no test of its own here.
  ItemWindowUtils::Send(Message::EquipRuneDownReq(mEquip->id, mCurIdx));
}

void FuWenWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void FuWenWindow::OnEquipAttributeChange(const std::shared_ptr<EquipItemInfo>& piece,
                                         EquipAttribute attribute) {
  int socket;
  // slot1 is socket 0 and slot2 is socket 1; other attributes do not concern this window.
  if (attribute == EquipAttribute::slot1)
    socket = 0;
  else if (attribute == EquipAttribute::slot2)
    socket = 1;
  else
    return;
  // Another piece's sockets are not this window's to celebrate.
  if (!mEquip || !piece || piece->id != mEquip->id) return;
  FuwenSlotUI* cell = Cell(mListSlotUI, socket);
  const MsgSoltProperty* record = nullptr;
  if (socket < mEquip->nowSlotNum())
    if (const auto& s = (*mEquip->slotList)[static_cast<std::size_t>(socket)]) record = &*s;
  if (cell) cell->SetSlot(record);
  // The socket's content after the change tells which action took place: a configID other than 0
  // means a rune was set in, and an empty or missing record means it was taken out.
  if (record && record->configID != 0) {
    if (cell) cell->ShowEffect();
    ItemWindowUtils::Notice(kNoticeInlaid);
  } else {
    ItemWindowUtils::Notice(kNoticeTakenOff);
  }
  // The take-off button depends on whether the chosen socket is filled, which may just have
  // changed.
  RefreshCurFuWen();
}

}  // namespace varnos
