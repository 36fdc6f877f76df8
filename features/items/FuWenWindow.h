#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/team/EquipAttribute.h"
#include "data/team/EquipItemInfo.h"
#include "features/items/BagItemUI.h"
#include "features/items/FuwenSlotUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// Puts runes into the sockets of one piece (its one parameter, the piece as a std::shared_ptr
// of ItemInfo or EquipItemInfo) and takes them out. A socket is chosen first; the list then
// holds the bag's runes of its colour, and a tapped rune becomes that socket's choice. The inlay
// sends both choices at once; the sockets change only when the server answers.
class FuWenWindow : public MyWindow {
  ENGINE_COMPONENT(FuWenWindow, MyWindow)

 public:
  static constexpr int kSockets = 2;
  static constexpr int kColumns = 4, kMinRows = 6;
  static constexpr std::int32_t kNoticeInlaid = 120, kNoticeTakenOff = 121;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<BetterScrollView> mScroll;
  std::vector<engine::Ref<FuwenSlotUI>> mListSlotUI;
  std::vector<engine::Ref<FuwenSlotUI>> mListFuwenUI;
  engine::Ref<engine::Transform> mTrSelectSlot;
  engine::Ref<engine::Transform> mTrSelectFuWen;
  engine::Ref<ButtonWidget> mBtnTakeOff;
  engine::Ref<ButtonWidget> mBtnXianQian;

  const std::shared_ptr<EquipItemInfo>& piece() const { return mEquip; }
  std::int32_t socket() const { return mCurIdx; }
  const std::shared_ptr<ItemInfo>& choice(int socket) const {
    return mFuwenChooseItem[static_cast<std::size_t>(socket)];
  }
  const std::shared_ptr<ItemInfo>& lastRune() const { return mFuWenItem; }
  // The runes listed, without the empty cells that pad the list.
  const std::vector<std::shared_ptr<ItemInfo>>& runes() const { return mRunes; }
  const std::vector<engine::Ref<BagItemUI>>& cells() const { return mListItemUI; }

  void OnClickSlot(std::int32_t socket);
  void OnClickFuwen(std::int32_t socket);
  void OnClickItem(const std::shared_ptr<ItemInfo>& rune);
  void OnClickXianQian();
  void OnClickTakeOff();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  // The chosen socket's record when one is chosen and the piece has it.
  const MsgSoltProperty* ChosenSocket() const;
  bool SocketChosen() const;
  void RefreshEquip();
  void RefreshFuWen();
  void RefreshCurFuWen();
  void PlaceRuneMark(BagItemUI* cell);
  void OnEquipAttributeChange(const std::shared_ptr<EquipItemInfo>& piece,
                              EquipAttribute attribute);
  static FuwenSlotUI* Cell(const std::vector<engine::Ref<FuwenSlotUI>>& cells, int i);

  std::vector<engine::Ref<BagItemUI>> mListItemUI;
  std::array<std::shared_ptr<ItemInfo>, kSockets> mFuwenChooseItem;
  std::shared_ptr<EquipItemInfo> mEquip;
  std::int32_t mCurIdx = -1;
  std::shared_ptr<ItemInfo> mFuWenItem;
  std::vector<std::shared_ptr<ItemInfo>> mRunes;
  std::vector<engine::DelegateToken> mTokens;
};

}  // namespace varnos
