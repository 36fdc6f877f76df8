#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/team/ItemInfo.h"
#include "data/team/PartnerInfo.h"
#include "features/items/ShowItemNode.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/widgets/UIEffect.h"

namespace varnos {

// One card of the new-item pop-ups (the UI template "QuickShowUI"): the item's icon, frame and
// name with a hint, sliding in at a depth of its own, whose button equips or uses the item. An
// Orange piece of equipment is highlighted 0.2 seconds after it appears.
class QuickShowUI : public engine::Component {
  ENGINE_COMPONENT(QuickShowUI, engine::Component)

 public:
  static constexpr std::int32_t kEquipHint = 44;
  static constexpr std::int32_t kUseHint = 45;
  static constexpr float kHighlightDelay = 0.2f;
  static constexpr const char* kHighlightEffect = "Effect/Ui/eff_ui_zhuangbei01";

  engine::Ref<engine::WidgetPanel> mPanel;
  engine::Ref<SpriteWidget> mQuality;
  engine::Ref<SpriteWidget> mIcon;
  engine::Ref<LabelWidget> mName;
  engine::Ref<LabelWidget> mLabInfo;
  engine::Ref<engine::TweenPosition> mTweenPos;
  engine::Ref<engine::Transform> mTrEffect;
  // Set by the window to its OnFinish.
  std::function<void(QuickShowUI*)> actionOnFinished;

  const std::shared_ptr<ItemInfo>& item() const { return mInfo; }
  const std::shared_ptr<PartnerInfo>& partner() const { return mPartnerInfo; }

  void RefreshData(const ShowItemNode& node, int depth);
  void OnClickUse();
  void OnClickClose();
  // Stops the highlight timer and hands the card back.
  void OnFinish();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnDestroy() override;

 private:
  void Highlight();
  void Finished();

  std::int64_t mTimerID = 0;
  bool mTimerRunning = false;
  std::shared_ptr<ItemInfo> mInfo;
  std::shared_ptr<PartnerInfo> mPartnerInfo;
  engine::Ref<UIEffect> mUIEffect;
};

}  // namespace varnos
