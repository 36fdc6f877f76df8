/*
 * Queues floating texts and turns at most one per Update call into a pooled element above the
 * target, so the queue drains only while Update keeps being called.
 */
#include "actors/ActorHurt.h"

#include "actors/HurtTextHead.h"
#include "actors/LifeTarget.h"
#include "core/Utils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "ui/head/UIHeadPool.h"

namespace varnos {

namespace {
// The colour's member name, which prefixes the number-font sprite names.
std::string_view ColorName(HurtText::TextColorType color) {
  // Indexed by the enumerator's value, so the order must match TextColorType; a value past the end
  // yields "phy".
  static constexpr std::string_view kNames[] = {"phy", "fir",  "thu", "poi",
                                                "ice", "miss", "bao", "hui"};
  auto i = static_cast<std::size_t>(color);
  return i < std::size(kNames) ? kNames[i] : kNames[0];
}
}  // namespace

void ActorHurt::AddText(const std::string& value, HurtText::TextColorType color,
                        HurtText::MoveType moveType, std::int32_t size) {
  headHpValue.push_back(HeadHpValue{value, color, moveType, size});
}

HurtTextHead* ActorHurt::Update(LifeTarget& target) {
  if (headHpValue.empty()) return nullptr;
  float now = engine::Time::time();
  // With time at 2.0, a call at 2.05 waits and one at 2.15 releases.
  if (!(now - time > kSpacing)) return nullptr;
  HeadHpValue entry = std::move(headHpValue.front());
  // The entry leaves the queue before the pool is asked, so a text that gets no element is
  // dropped, not retried.
  headHpValue.pop_front();
  time = now;
  auto* element = UIHeadPool::Instance().GetUIHead<HurtTextHead>(kTemplate);
  if (!element) return nullptr;
  element->transform()->SetParent(nullptr);
  element->SetHighLayer(CanvasWeight::Weight0);
  if (LabelWidget* label = element->text.get()) {
    label->SetText(Utils::GetNumberFontString(entry.value, ColorName(entry.color)));
    label->SetFontSize(entry.size);
  }
  engine::Vector3 start = target.position();
  // Only the head point's height is added; x and z stay the target's.
  start.y += target.headPoint().y;
  element->Play(start, entry.moveType);
  return element;
}

}  // namespace varnos
