#pragma once

#include <functional>
#include <memory>

#include "data/team/LiveSkillType.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"

namespace varnos {

class HangUpInfo;
class LabelWidget;
class PartnerInfo;
class SpriteWidget;

// One cell of the hang-up window's spot list: the spot's item and the running mark; a filler
// cell (no spot) hides its item. A tap chooses the spot, a press held long enough shows its tips.
class HangUpItemUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(HangUpItemUI, BetterScrollObject)

 public:
  std::function<void(const HangUpInfo*)> actionChooseHangUp;
  std::function<void(const HangUpInfo*, bool)> actionPressHangUp;
  engine::Ref<engine::Transform> mTrItem;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<engine::Transform> mTrFlag;

  const HangUpInfo* nowHangUpInfo() const { return DataAs<HangUpInfo>(); }
  void RefreshUI();
  void OnClickChoose();
  void OnPressItem(bool pressed);

  void OnClick() override { OnClickChoose(); }
  void OnPress(bool pressed) override { OnPressItem(pressed); }
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

// One running spot of the hang-up window: its item, cool-down and yield under the current
// life-skill range; a tap drops it.
class HangUpHarvestUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(HangUpHarvestUI, engine::Component)

 public:
  std::function<void(const HangUpInfo*)> actionChooseHangUp;
  engine::Ref<engine::Transform> mTrItem;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabCD;
  engine::Ref<LabelWidget> mLabValue;

  const std::shared_ptr<HangUpInfo>& hangUpInfo() const { return mHangUpInfo; }
  void SetHangUp(std::shared_ptr<HangUpInfo> spot);
  void OnClickChoose();

  void OnClick() override { OnClickChoose(); }
  void Reflect(engine::Fields& f) override;

 private:
  std::shared_ptr<HangUpInfo> mHangUpInfo;
};

// A partner with its value in one life skill. The window's template holds these cells; the
// window leaves them empty.
class HangUpPartner : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(HangUpPartner, engine::Component)

 public:
  engine::Ref<engine::Transform> mTr;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabValue;

  void SetPartner(std::shared_ptr<PartnerInfo> partner, LiveSkillType type);
  void OnClickTips();

  void OnClick() override { OnClickTips(); }
  void Reflect(engine::Fields& f) override;

 private:
  std::shared_ptr<PartnerInfo> mPartnerInfo;
  LiveSkillType mLiveSkillType = LiveSkillType::none;
};

}  // namespace varnos
