#pragma once

#include <cstdint>
#include <set>

#include "platform/base/Ref.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class TechnologyTreeItem;

// The technology tree: the items and lines laid out in the template under `_treePanel`, each
// grey while none of its technologies may be studied, and the player's technology points.
class TechnologyTreeWindow : public MyWindow {
  ENGINE_COMPONENT(TechnologyTreeWindow, MyWindow)

 public:
  static constexpr std::int32_t kTipsTitle = 190;
  static constexpr std::int32_t kTipsText = 198;

  engine::Ref<engine::Transform> _treePanel;
  engine::Ref<LabelWidget> _labelTechnologyNum;

  void InitItems();
  // Whether the item may not be studied yet (grey); leaves `_level` at the level of the last
  // technology tested.
  bool IsItemNeedGrey(const TechnologyTreeItem& item);
  void OnResponseStudy(std::int32_t configId, std::int32_t level);
  void OnTipOnClick();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override { InitItems(); }

 private:
  // Whether technology `t` may be studied for `item`.
  bool IsAvailable(const TechnologyTreeItem& item, std::int32_t t);
  // Logs, once per technology, a first level that needs itself or closes a ring of first levels.
  void CheckRing(std::int32_t t);

  std::int32_t _level = 0;
  std::set<std::int32_t> mReported;
};

}  // namespace varnos
