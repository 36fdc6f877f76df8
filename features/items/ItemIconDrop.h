#pragma once

#include <memory>

#include "data/team/ItemInfo.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/PerRuntime.h"
#include "ui/widgets/SpriteWidget.h"

namespace engine {
class GameObject;
}

namespace varnos {

class QuickItemUI;

// One drag of an item icon from a quick-bar cell: a copy of the cell's icon follows the finger
// on the drag panel, and the release binds, clears or flies back. The drag sprite is shared by
// all drags (one per runtime) and made on first use.
class ItemIconDrop {
 public:
  static constexpr float kFlySeconds = 0.15f;

  explicit ItemIconDrop(QuickItemUI& from);

  std::shared_ptr<ItemInfo> mItemInfo;
  engine::Ref<QuickItemUI> mQuickItemUI;
  engine::Ref<SpriteWidget> icon;
  engine::Vector3 startPosition;

  // The shared drag sprite, or nullptr while none is made.
  static SpriteWidget* dragIcon() { return dragIcon_.find() ? dragIcon_->get() : nullptr; }

  void OnDragDropStart(const engine::Vector3& worldPosition);
  void OnDragDropMove(const engine::Vector2& delta);
  // Releases over the object under the touch (nullptr for nothing).
  void OnDragDropRelease(engine::GameObject* under);
  // Slides the sprite back to where it started, then removes it and hides the drag panel.
  void IconFly();

 private:
  // The source slot lets its item go.
  void ClearSource();
  // Removes the sprite and hides the drag panel at once.
  static void EndDrag();

  static inline engine::PerRuntime<engine::Ref<SpriteWidget>> dragIcon_;
};

}  // namespace varnos
