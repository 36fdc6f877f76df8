#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/items/BagItemInfo.h"
#include "features/items/BagItemInfoUI.h"
#include "platform/base/Ref.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// The candidates for one slot of the polish window: (slot position, list of items). A tap
// reports the item with the slot's position through the bag manager's click callback and closes.
class SelectEquipWindow : public MyWindow {
  ENGINE_COMPONENT(SelectEquipWindow, MyWindow)

 public:
  using Items = std::vector<std::shared_ptr<ItemInfo>>;

  engine::Ref<BetterScrollView> mScrollItem;

  std::int32_t position() const { return mPos; }
  const std::vector<std::shared_ptr<BagItemInfo>>& lines() const { return mListItemInfo; }
  const std::vector<engine::Ref<BagItemInfoUI>>& cells() const { return mListItemUI; }

  void OnClickItemInfo(const BagItemInfo* line);

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::int32_t mPos = 0;
  Items mItemList;
  std::vector<engine::Ref<BagItemInfoUI>> mListItemUI;
  std::vector<std::shared_ptr<BagItemInfo>> mListItemInfo;
};

}  // namespace varnos
