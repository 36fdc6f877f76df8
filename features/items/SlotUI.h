#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/team/MsgSoltProperty.h"
#include "platform/base/Ref.h"
#include "platform/objects/Transform.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// One rune-socket line of the item tips, over a line with the children "bk", "rare", "icon" and
// "value": the socket's colour, the rune's frame and icon and the text of its properties.
class SlotUI {
 public:
  static constexpr std::int32_t kEmptySocketText = 156;

  explicit SlotUI(engine::Transform* line);
  SlotUI(const SlotUI&) = delete;
  SlotUI& operator=(const SlotUI&) = delete;

  engine::Ref<engine::Transform> tr;
  engine::Ref<SpriteWidget> sprBk;
  engine::Ref<SpriteWidget> sprRare;
  engine::Ref<SpriteWidget> sprIcon;
  engine::Ref<LabelWidget> labName;

  // Without a record the line is hidden.
  void SetSlot(const MsgSoltProperty* record);

  // "name: value" per SlotPropertyData id whose rows exist, lines joined by "\n" (the rune
  // window shows the same text).
  static std::string GetSlotPropertyText(const std::vector<std::int32_t>& propertys);
};

}  // namespace varnos
