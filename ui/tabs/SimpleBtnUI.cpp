/*
 * Switches a tab button between its two looks by activating one sprite and hiding the other.
 * SetCurrentTab builds on that and also shifts the button and its label sideways.
 */
#include "ui/tabs/SimpleBtnUI.h"

#include "platform/objects/GameObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

void SimpleBtnUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("tr", tr)("nameLab", nameLab)("normalSpr", normalSpr)("selectSpr", selectSpr);
}

void SimpleBtnUI::SetSelected(bool selected) {
  if (SpriteWidget* s = selectSpr.get()) s->gameObject()->SetActive(selected);
  if (SpriteWidget* s = normalSpr.get()) s->gameObject()->SetActive(!selected);
}

namespace {

// Replaces x and keeps y and z. The value is absolute, so repeated calls do not add up.
void SetLocalX(engine::Transform* t, float x) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.x = x;
  t->SetLocalPosition(p);
}

}  // namespace

void SimpleBtnUI::SetCurrentTab(bool current) {
  SetSelected(current);
  SetLocalX(transform(), current ? kCurrentX : 0);
  if (LabelWidget* label = nameLab.get()) SetLocalX(label->transform(), current ? 0 : kLabelX);
}

}  // namespace varnos
