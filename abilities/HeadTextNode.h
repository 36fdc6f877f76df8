#pragma once

#include <cstdint>
#include <string>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/LifeTarget.h"
#include "data/team/HurtText.h"

namespace varnos {

// The floating text over a target together with the change of its shown hit points: the
// planning settles hit points in the ledger, and the target's own hit points follow only when
// this node is entered. Finishes in its first step.
class HeadTextNode : public PerformNode {
 public:
  // A fixed text ("0" in the miss colour for a dodge); the hit points stay.
  void SetHeadText(LifeTarget* actor, std::string headText, HurtText::TextColorType color,
                   HurtText::MoveType movetype, std::int32_t size);
  // A change of the hit points (negative for damage): shown as its absolute value.
  void SetHurtValue(LifeTarget* actor, std::int32_t value, HurtText::TextColorType color,
                    HurtText::MoveType movetype, std::int32_t size);

  LifeTarget* actor() const { return actor_.get(); }
  const std::string& headText() const { return headText_; }
  std::int32_t hurtValue() const { return hurtValue_; }
  HurtText::TextColorType color() const { return color_; }
  HurtText::MoveType moveType() const { return moveType_; }
  std::int32_t size() const { return size_; }

  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  SceneObjRef<LifeTarget> actor_;
  std::string headText_;
  std::int32_t hurtValue_ = 0;
  HurtText::TextColorType color_ = HurtText::TextColorType::phy;
  HurtText::MoveType moveType_ = HurtText::MoveType::Middle;
  std::int32_t size_ = LifeTarget::kTextSize;
};

}  // namespace varnos
