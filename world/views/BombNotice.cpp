/*
 * Places a bomb's round counter and writes its number; SetValue does nothing until Wake has stored
 * the transform.
 */
#include "world/views/BombNotice.h"

#include <string>

#include "platform/base/Color.h"
#include "platform/objects/Transform.h"

namespace varnos {

void BombNotice::Wake() {
  UIHeadBase::Wake();
  trans = transform();
}

void BombNotice::SetValue(const engine::Vector3& position) {
  if (trans) trans->SetPosition(position);
}

void BombNotice::SetRound(std::int32_t n) {
  LabelWidget* label = roundLab.get();
  if (!label) return;
  label->SetText(std::to_string(n));
  // The switch lies between 1 and 0: 1 is still white, 0 and below are red.
  label->SetColor(n < 1 ? engine::Color::red() : engine::Color::white());
}

void BombNotice::Reflect(engine::Fields& f) {
  UIHeadBase::Reflect(f);
  f("roundLab", roundLab);
}

}  // namespace varnos
