#pragma once

#include <deque>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;
class UIGif;
class UIGroup;

// The widgets every rich layout of the scene may reuse: deactivated children of one pool object
// ("GroupPool", far out of view on the UI layer), made by the first group that needs it. Each
// frame it takes in the spare widgets of the registered groups. Its queues go with it.
class GroupContainer : public engine::Component {
  ENGINE_COMPONENT(GroupContainer, engine::Component)

 public:
  static constexpr const char* kPoolName = "GroupPool";
  static constexpr int kUILayer = 5;

  // The container, or nullptr while none exists.
  static GroupContainer* instance();
  // The oldest pooled widget of its kind, or nullptr.
  static LabelWidget* TakeOutLabel();
  static SpriteWidget* TakeOutSprite();
  static UIGif* TakeOutGif();
  static void AddToContainer(UIGroup* group);
  // Pools every widget of the list that still exists.
  static void ReplacePoolLabel(const std::vector<engine::Ref<LabelWidget>>& list);
  static void ReplacePoolSpreite(const std::vector<engine::Ref<SpriteWidget>>& list);
  static void ReplacePoolGif(const std::vector<engine::Ref<UIGif>>& list);

  static std::size_t pooledLabels();
  static std::size_t pooledSprites();
  static std::size_t pooledGifs();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct State {
    std::deque<engine::Ref<LabelWidget>> labelPools;
    std::deque<engine::Ref<SpriteWidget>> spritePools;
    std::deque<engine::Ref<UIGif>> gifPools;
    std::vector<engine::Ref<UIGroup>> list;
    engine::Ref<GroupContainer> instance;
  };
  static GroupContainer* Ensure();
  static void Park(engine::Component* widget);
  static inline engine::PerRuntime<State> state_;
};

}  // namespace varnos
