/*
 * Fills material cells from an item id and a needed amount, and lays out a whole cost table as a
 * row of such cells. RefreshList calls SetMat for each entry, and both SetMat and HasMats take the
 * held amount from BagCount, so the red number and the refusal follow the same comparison.
 */
#include "features/items/MatItemUI.h"

#include <string>

#include "core/Utils.h"
#include "data/team/GameUtils.h"
#include "features/items/BagManager.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetGrid.h"

namespace varnos {

namespace {

// With no bag manager the count is 0, so any positive need reads as short.
std::int32_t BagCount(std::int32_t configID) {
  BagManager* bag = BagManager::Instance();
  return bag ? bag->GetItemCount(configID, BagPlace::bag) : 0;
}

}  // namespace

void MatItemUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mLabNum", mLabNum);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
}

void MatItemUI::SetMat(std::int32_t configID, std::int32_t needCount) {
  std::shared_ptr<ItemInfo> item = ItemInfo::NewItemInfo(configID);
  if (!item) return;
  mInfo = std::move(item);
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), mInfo.get());
  const std::int32_t have = BagCount(configID);
  if (LabelWidget* label = mLabNum.get()) {
    label->SetText(std::to_string(needCount) + "/" + Utils::GetCountStr(have));
    // With 5 needed and 3 held the text starts with "5/" and turns red; at 5 held it is white, as
    // an equal count is enough.
    label->SetColor(have < needCount ? engine::Color::red() : engine::Color::white());
  }
}

void MatItemUI::OnClickInfo() {
  ItemWindowUtils::PlaySound("click");
  if (mInfo) ItemWindowUtils::OpenItemTips(mInfo, TipsFrom::tips);
}

void MatItemUI::RefreshList(engine::WidgetGrid* grid,
                            const OrderedMap<std::int32_t, std::int32_t>& costMat,
                            std::vector<engine::Ref<MatItemUI>>& cells) {
  std::size_t i = 0;
  for (const auto& [id, count] : costMat) {
    MatItemUI* cell = i < cells.size() ? cells[i].get() : nullptr;
    if (!cell) {
      // Breaking off leaves i at the first unfilled place, so the hiding loop below starts there.
      if (!grid) break;
      cell = GameUtils::GetNewUI<MatItemUI>(grid->transform(), kTemplate);
      if (!cell) break;
      // A cell that has gone is replaced in its own place, which keeps index and table order
      // matched.
      if (i < cells.size())
        cells[i] = engine::Ref<MatItemUI>(cell);
      else
        cells.emplace_back(cell);
    }
    cell->gameObject()->SetActive(true);
    cell->SetMat(id, count);
    ++i;
  }
  for (; i < cells.size(); ++i) ItemWindowUtils::Show(cells[i].get(), false);
  if (grid) grid->Reposition();
}

// An empty table counts as met and gives no notice.
bool MatItemUI::HasMats(const OrderedMap<std::int32_t, std::int32_t>& costMat) {
  for (const auto& [id, count] : costMat) {
    if (BagCount(id) < count) {
      ItemWindowUtils::Notice(kNoticeShort);
      return false;
    }
  }
  return true;
}

}  // namespace varnos
