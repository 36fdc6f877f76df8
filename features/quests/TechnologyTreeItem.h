#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// One technology of the tree window's layout: its own technology, further ones that also light
// it, and, when `_containIds` is not empty (ids each enclosed in commas), the only prerequisites
// that count for it. Its icon ("icon") greys while it cannot be studied; its level ("Label")
// shows once studied. A tap opens the upgrade window.
class TechnologyTreeItem : public engine::Component {
  ENGINE_COMPONENT(TechnologyTreeItem, engine::Component)

 public:
  static constexpr const char* kUpgradeWindow = "TechnologyTreeUpgradeWindow";

  std::int32_t _id = 0;
  std::vector<std::int32_t> _ids;
  std::string _containIds;
  engine::Ref<SpriteWidget> _icon;
  engine::Ref<LabelWidget> _labelLevel;
  std::int32_t _level = 0;
  bool _isGrey = false;

  virtual void FreshItem(bool needGrey, std::int32_t level);
  virtual void SetItemGrey(bool needGrey);
  virtual bool IsItem() const { return true; }
  // Whether a prerequisite on `technologyId` counts for this item.
  bool Counts(std::int32_t technologyId) const;
  void OnClickItem();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void Awake() override;
};

// A connecting line of the tree: lit like an item, with its own sprite and no level.
class TechnologyTreeLine : public TechnologyTreeItem {
  ENGINE_COMPONENT(TechnologyTreeLine, TechnologyTreeItem)

 public:
  bool IsItem() const override { return false; }

 protected:
  void Awake() override;
};

}  // namespace varnos
