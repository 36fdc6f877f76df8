/*
 * Shows a text over a target and, for a hurt value, applies the change to its hit points at the
 * same moment. The two setters are alternatives: each clears what the other stored, and OnEnter
 * tells them apart by whether the text is empty.
 */
#include "abilities/HeadTextNode.h"

#include <cstdlib>
#include <limits>

namespace varnos {

void HeadTextNode::SetHeadText(LifeTarget* actor, std::string headText,
                               HurtText::TextColorType color, HurtText::MoveType movetype,
                               std::int32_t size) {
  actor_ = actor;
  headText_ = std::move(headText);
  hurtValue_ = 0;
  color_ = color;
  moveType_ = movetype;
  size_ = size;
}

void HeadTextNode::SetHurtValue(LifeTarget* actor, std::int32_t value,
                                HurtText::TextColorType color, HurtText::MoveType movetype,
                                std::int32_t size) {
  actor_ = actor;
  // A text left here would win in OnEnter and the hit points would not change.
  headText_.clear();
  hurtValue_ = value;
  color_ = color;
  moveType_ = movetype;
  size_ = size;
}

void HeadTextNode::ResetData() {
  PerformNode::ResetData();
  actor_.reset();
  color_ = HurtText::TextColorType::phy;
  headText_.clear();
  hurtValue_ = 0;
}

void HeadTextNode::OnEnter() {
  LifeTarget* target = actor_.get();
  if (!target) return;
  if (!headText_.empty()) {
    target->SetHurtValue(headText_, color_, moveType_, size_);
    return;
  }
  // A change of 0 shows no number at all; a "0" has to come in as a fixed text.
  if (hurtValue_ == 0) return;
  // The setter clamps to 0 .. the maximum; the sum cannot leave 32 bits.
  std::int64_t hp = std::int64_t{target->hp()} + hurtValue_;
  // The sum is made in 64 bits and limited before it is narrowed, so that a huge heal cannot wrap
  // round to a negative value.
  hp = std::max<std::int64_t>(hp, std::numeric_limits<std::int32_t>::min());
  hp = std::min<std::int64_t>(hp, std::numeric_limits<std::int32_t>::max());
  target->set_hp(static_cast<std::int32_t>(hp));
  // With 100 hit points and a value of -30, the target goes to 70 and the text reads "30".
  // Widening first matters for the lowest 32-bit value, whose absolute value does not fit in 32
  // bits.
  target->SetHurtValue(std::to_string(std::llabs(std::int64_t{hurtValue_})), color_, moveType_,
                       size_);
}

}  // namespace varnos
