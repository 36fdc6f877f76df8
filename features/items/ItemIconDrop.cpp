/*
 * Carries an item icon from a quick-item cell over the drag panel and turns the place of release
 * into a change of the quick bar. A drag runs as one start, its moves and one release. In
 * dreamland the change goes straight to BagManager; elsewhere it is sent to the server as a
 * request. Since all drags share one sprite, a start may take over one that is still flying back.
 */
#include "features/items/ItemIconDrop.h"

#include "core/LayerManager.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/ItemMessages.h"
#include "features/items/QuickItemUI.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

bool IsDreamland() {
  TeamManager* team = TeamManager::Instance();
  return team && team->nowMapType() == MapType::dreamland;
}

}  // namespace

ItemIconDrop::ItemIconDrop(QuickItemUI& from)
    : mItemInfo(from.nowInfo), mQuickItemUI(&from), icon(from.mSprIcon) {}

void ItemIconDrop::OnDragDropStart(const engine::Vector3& worldPosition) {
  UIManager* ui = UIManager::Instance();
  engine::WidgetPanel* panel = ui ? ui->EnableDragUIPanel() : nullptr;
  SpriteWidget* source = icon.get();
  SpriteWidget* sprite = dragIcon();
  if (!sprite) {
    // A copy of the source icon carries its atlas.
    engine::GameObject* go = source ? engine::GameObject::Instantiate(source->gameObject())
                                    : engine::GameObject::Create("DragIcon");
    go->SetName("DragIcon");
    go->SetLayer(LayerManager::uiLayer());
    sprite = go->GetOrAddComponent<SpriteWidget>();
    *dragIcon_ = engine::Ref<SpriteWidget>(sprite);
  }
  // A reused sprite may still show the icon of the drag before, so name and size are set on it
  // too.
  if (source) {
    sprite->AtlasSprite::SetSpriteName(source->spriteName());
    sprite->SetDimensions(source->width(), source->height());
  }
  engine::Transform* t = sprite->transform();
  if (panel) t->SetParent(panel->transform(), false);
  t->SetLocalScale({1, 1, 1});
  t->SetPosition(worldPosition);
  // Read only after parenting and placing, so it is relative to the panel, as the offsets added by
  // the moves are.
  startPosition = t->localPosition();
  // A fly-back still running from the drag before would pull the sprite away.
  if (auto* tween = sprite->gameObject()->GetComponent<engine::TweenPosition>())
    engine::Object::DestroyImmediate(tween);
  sprite->gameObject()->SetActive(true);
}

void ItemIconDrop::OnDragDropMove(const engine::Vector2& delta) {
  SpriteWidget* sprite = dragIcon();
  if (!sprite) return;
  engine::Transform* t = sprite->transform();
  t->SetLocalPosition(t->localPosition() + engine::Vector3(delta.x, delta.y, 0));
}

void ItemIconDrop::ClearSource() {
  QuickItemUI* source = mQuickItemUI.get();
  if (!source || !source->inQuickbar()) return;
  if (IsDreamland()) {
    if (BagManager* bag = BagManager::Instance())
      bag->SetDreamlandItem(source->nowPos, nullptr, false);
  } else {
    // Item id 0 asks for an empty slot.
    ItemMessages::Instance().SendQuickBarReq(source->nowPos, 0);
  }
}

void ItemIconDrop::OnDragDropRelease(engine::GameObject* under) {
  QuickItemUI* source = mQuickItemUI.get();
  const bool fromSlot = source && source->inQuickbar();
  // With no object under the touch even a slot keeps its item; clearing needs a release over some
  // object.
  if (!under) {
    IconFly();
    return;
  }
  QuickItemUI* target = under->GetComponent<QuickItemUI>();
  if (target && target->inQuickbar()) {
    if (IsDreamland()) {
      if (BagManager* bag = BagManager::Instance())
        bag->SetDreamlandItem(target->nowPos, mItemInfo, fromSlot);
    } else if (mItemInfo) {
      // From slot 0 to slot 2 only the target's request goes out, with pos 2; the source slot is
      // not cleared here.
      ItemMessages::Instance().SendQuickBarReq(target->nowPos, mItemInfo->id);
    }
    EndDrag();
    return;
  }
  // Off the bar, or onto a bag cell: a slot lets its item go, a bag cell's icon flies back.
  if (!fromSlot) {
    IconFly();
    return;
  }
  ClearSource();
  EndDrag();
}

// Emptying the shared reference makes the next start create a new sprite instead of reusing the
// one destroyed here.
void ItemIconDrop::EndDrag() {
  if (SpriteWidget* sprite = dragIcon()) engine::Object::Destroy(sprite->gameObject());
  *dragIcon_ = engine::Ref<SpriteWidget>();
  if (UIManager* ui = UIManager::TryGetInstance()) ui->DisableDragUIRoot();
}

void ItemIconDrop::IconFly() {
  SpriteWidget* sprite = dragIcon();
  if (!sprite) {
    if (UIManager* ui = UIManager::TryGetInstance()) ui->DisableDragUIRoot();
    return;
  }
  engine::TweenPosition* tween =
      engine::TweenPosition::Begin(sprite->gameObject(), kFlySeconds, startPosition);
  if (!tween) {
    EndDrag();
    return;
  }
  // The callback holds the sprite and not this object, so the fly-back can end after the
  // ItemIconDrop is gone.
  engine::Ref<SpriteWidget> flown(sprite);
  tween->onFinished.push_back([flown] {
    // Only the sprite this fly-back moved: a new drag may have made another meanwhile.
    if (flown && ItemIconDrop::dragIcon() == flown.get()) EndDrag();
  });
}

}  // namespace varnos
