#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/OrderedMap.h"
#include "data/team/ItemInfo.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace engine {
class WidgetGrid;
}

namespace varnos {

// A material cell: the material's icon and frame and "need/have" with the bag's count, red when
// the bag holds fewer than needed. A tap opens the material's tips. The crafting windows and
// windows of other features use it over the UI template "MatItemUI".
class MatItemUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(MatItemUI, engine::Component)

 public:
  static constexpr const char* kTemplate = "MatItemUI";
  static constexpr std::int32_t kNoticeShort = 12;

  engine::Ref<LabelWidget> mLabNum;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;

  const std::shared_ptr<ItemInfo>& info() const { return mInfo; }

  // A material id without an item row leaves the cell as it was.
  void SetMat(std::int32_t configID, std::int32_t needCount);
  void OnClickInfo();
  void OnClick() override { OnClickInfo(); }

  // One cell per material of a cost table, in table order: the cells at hand reused and shown,
  // more made under the grid from the template, the rest hidden; the grid laid out again.
  static void RefreshList(engine::WidgetGrid* grid,
                          const OrderedMap<std::int32_t, std::int32_t>& costMat,
                          std::vector<engine::Ref<MatItemUI>>& cells);
  // Whether the bag holds one set of the materials; at the first one short, notice 12.
  static bool HasMats(const OrderedMap<std::int32_t, std::int32_t>& costMat);

  void Reflect(engine::Fields& f) override;

 private:
  std::shared_ptr<ItemInfo> mInfo;
};

}  // namespace varnos
