/*
 * Recycles labels, sprites and gifs through one first-in, first-out queue per kind, kept in
 * per-runtime state beside the registered groups and the current container. Update calls
 * ReplacePools on the registered groups, and widgets passed to the ReplacePool methods are queued
 * and parked under the pool object. The TakeOut methods hand a widget back still inactive and
 * still a child of the pool, so the taker has to re-parent and activate it.
 */
#include "ui/widgets/GroupContainer.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/widgets/UIGif.h"
#include "ui/widgets/UIGroup.h"

namespace varnos {

namespace {
template <class T>
T* Oldest(std::deque<engine::Ref<T>>& queue) {
  // References to widgets destroyed while queued are dropped on the way: from [gone, gone, A, B]
  // the call returns A and leaves B.
  while (!queue.empty()) {
    T* w = queue.front().get();
    queue.pop_front();
    if (w) return w;
  }
  return nullptr;
}
}  // namespace

GroupContainer* GroupContainer::instance() {
  State* s = state_.find();
  return s ? s->instance.get() : nullptr;
}

GroupContainer* GroupContainer::Ensure() {
  if (GroupContainer* c = instance()) return c;
  engine::GameObject* go = engine::GameObject::Create(kPoolName);
  go->SetLayer(kUILayer);
  auto* c = go->AddComponent<GroupContainer>();
  go->AddComponent<engine::WidgetPanel>();
  go->transform()->SetPosition({50000, -50000, 50000});
  return c;
}

// Publishes this container; until that has happened instance() does not return it, and Ensure
// would create another.
void GroupContainer::Awake() { state_->instance = engine::Ref<GroupContainer>(this); }

void GroupContainer::OnDestroy() {
  State* s = state_.find();
  // Only the current container may empty the shared state; destroying a different one leaves the
  // queues alone.
  if (!s || s->instance.get() != this) return;
  s->labelPools.clear();
  s->spritePools.clear();
  s->gifPools.clear();
  s->list.clear();
  s->instance.reset();
}

void GroupContainer::Update() {
  // A copy: a group's hand-over may register another.
  std::vector<engine::Ref<UIGroup>> groups = state_->list;
  for (const auto& g : groups)
    if (UIGroup* group = g.get()) group->ReplacePools();
}

LabelWidget* GroupContainer::TakeOutLabel() {
  Ensure();
  return Oldest(state_->labelPools);
}

SpriteWidget* GroupContainer::TakeOutSprite() {
  Ensure();
  return Oldest(state_->spritePools);
}

UIGif* GroupContainer::TakeOutGif() {
  Ensure();
  return Oldest(state_->gifPools);
}

void GroupContainer::AddToContainer(UIGroup* group) {
  Ensure();
  // A group is listed once however often it registers; a second entry would run its ReplacePools
  // twice per frame.
  for (const auto& g : state_->list)
    if (g.get() == group) return;
  state_->list.emplace_back(group);
}

// Uses instance() unchecked, so callers run Ensure first. Scale and position are reset after the
// re-parenting because both are relative to the new parent.
void GroupContainer::Park(engine::Component* widget) {
  engine::Transform* t = widget->transform();
  t->SetParent(instance()->transform(), false);
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalPosition(engine::Vector3::zero());
  widget->gameObject()->SetActive(false);
}

void GroupContainer::ReplacePoolLabel(const std::vector<engine::Ref<LabelWidget>>& list) {
  Ensure();
  for (const auto& ref : list) {
    if (LabelWidget* w = ref.get()) {
      state_->labelPools.emplace_back(w);
      Park(w);
    }
  }
}

void GroupContainer::ReplacePoolSpreite(const std::vector<engine::Ref<SpriteWidget>>& list) {
  Ensure();
  for (const auto& ref : list) {
    if (SpriteWidget* w = ref.get()) {
      state_->spritePools.emplace_back(w);
      Park(w);
    }
  }
}

void GroupContainer::ReplacePoolGif(const std::vector<engine::Ref<UIGif>>& list) {
  Ensure();
  for (const auto& ref : list) {
    if (UIGif* w = ref.get()) {
      state_->gifPools.emplace_back(w);
      Park(w);
    }
  }
}

// Looks the state up without Ensure, so asking for a size creates no container. The size also
// counts references whose widget has since been destroyed.
std::size_t GroupContainer::pooledLabels() {
  State* s = state_.find();
  return s ? s->labelPools.size() : 0;
}
std::size_t GroupContainer::pooledSprites() {
  State* s = state_.find();
  return s ? s->spritePools.size() : 0;
}
std::size_t GroupContainer::pooledGifs() {
  State* s = state_.find();
  return s ? s->gifPools.size() : 0;
}

}  // namespace varnos
