/*
 * Drives a name bar whose parts are optional: a reference that is empty is skipped, so one class
 * serves templates with fewer widgets. Health is shown twice, by a slider that jumps and a fill
 * that trails behind it through curves. Buff icons are grown from one template icon and reused
 * from then on. The kind of target selects a row of sprite names and colours.
 */
#include "ui/head/UIName.h"

#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"

namespace varnos {

namespace {
struct TargetLook {
  const char* background;
  const char* foreground;
  const char* head;
  engine::Color level;
  engine::Color levelEffect;
  bool nameAsLevel;
};
// Indexed by the value of UINameTarget, so the rows must stay in the enum's order and a new kind
// needs a row at its own index.
const TargetLook kLooks[] = {
    {"redback", "red", "redhead", {0.91f, 0.19f, 0.14f, 1}, {0, 0, 0, 1}, false},
    {"redback", "red", "redboss", {1, 0.92f, 0, 1}, {0.22f, 0.06f, 0.04f, 1}, false},
    {"greenback", "green", "greenhead", {0.55f, 0.79f, 0.06f, 1}, {0, 0, 0, 1}, false},
    {"yellowback", "yellow", "yellowhead", {1, 0.75f, 0, 1}, {0, 0, 0, 1}, true},
};
}  // namespace

void UIName::Wake() {
  UIHeadBase::Wake();
  // Separate ids for the trailing fill's two curves, its amount and its flash, which PlayHp starts
  // together.
  curveId = Curve::GenerInstanceID();
  curveColor = Curve::GenerInstanceID();
  if (engine::GameObject* icon = buffGo.get()) {
    // The template icon is also the first slot of buffList, so a single buff needs no copy. It
    // stays hidden until UpdateBuff shows it.
    buffList.emplace_back(icon->GetComponent<SpriteWidget>());
    icon->SetActive(false);
  }
}

void UIName::OnEnable() {
  UIHeadBase::OnEnable();
  // An element that is enabled again starts with a full trailing fill, whatever its last use left.
  if (SpriteWidget* fill = plan.get()) fill->SetFillAmount(1);
}

void UIName::SetName(const std::string& name) {
  if (LabelWidget* label = nameLab.get()) label->SetText(name);
}

void UIName::UpdateLevel(int level) {
  LabelWidget* label = levelLab.get();
  if (!label) return;
  label->SetText(std::to_string(level));
  // This replaces the level colour that SetUINameTarget chose, so call that one afterwards to keep
  // the kind's colour.
  label->SetColor(engine::Color::white());
}

void UIName::ShowCombat(bool show) {
  Utils::SetActive(mTrCombat.get(), show);
  if (LabelWidget* label = nameLab.get())
    Utils::SetLocalPositionY(label->transform(), show ? kCombatNameY : 0);
}

void UIName::SetUINameTarget(UINameTarget target) {
  int index = static_cast<int>(target);
  // A value without a row leaves the present look untouched.
  if (index < 0 || index >= static_cast<int>(std::size(kLooks))) return;
  const TargetLook& look = kLooks[index];
  if (SpriteWidget* s = mSliBackground.get()) s->AtlasSprite::SetSpriteName(look.background);
  if (SpriteWidget* s = mSliForeground.get()) s->AtlasSprite::SetSpriteName(look.foreground);
  if (SpriteWidget* s = mSprBk.get()) s->AtlasSprite::SetSpriteName(look.head);
  if (LabelWidget* l = levelLab.get()) {
    l->SetColor(look.level);
    l->SetEffectColor(look.levelEffect);
  }
  if (LabelWidget* l = nameLab.get())
    l->SetColor(look.nameAsLevel ? look.level : engine::Color::white());
}

void UIName::PlayHp(const engine::Vector3& position, float value) {
  transform()->SetLocalPosition(position);
  if (engine::Slider* bar = slider.get()) bar->SetValue(value);
  engine::Ref<SpriteWidget> fill = plan;
  // The curves hold their own reference to the fill and look it up at each step, so they do
  // nothing once the sprite is gone.
  Curve::StartCurve(gameObject(), curveColor, "Curver2", 0.5f, 1.0f, 0.1f, [fill](float alpha) {
    if (SpriteWidget* s = fill.get()) s->SetColor(engine::Color(1, 1, 1, alpha));
  });
  // Starts from what the fill shows now, not from the last health value: if it has only sunk to
  // 0.8 when a hit sets 0.4, it goes on from 0.8. Without a fill both ends are equal.
  float from = fill ? fill->fillAmount() : value;
  Curve::StartCurve(gameObject(), curveId, Ease::Type::Linear, from, value, 0.3f,
                    [fill](float amount) {
                      if (SpriteWidget* s = fill.get()) s->SetFillAmount(amount);
                    });
  // Restarts the countdown, so each new hit keeps the bar up for another full duration.
  Play();
}

// Sets bar and fill to the same value with no curve, and leaves the countdown as it is.
void UIName::SetValue(const engine::Vector3& position, float value) {
  transform()->SetLocalPosition(position);
  if (engine::Slider* bar = slider.get()) bar->SetValue(value);
  if (SpriteWidget* s = plan.get()) s->SetFillAmount(value);
}

void UIName::UpdateBuff(const std::vector<const BuffInfo*>& buffs) {
  std::size_t shown = 0;
  for (const BuffInfo* buff : buffs) {
    if (!buff || buff->ignoreShow()) continue;
    // Slots are added only when the list runs out: with one slot and three buffs, the second of
    // them hidden, one copy is made and shown ends at 2. Without a template or grid the remaining
    // buffs are dropped.
    if (shown >= buffList.size()) {
      engine::GameObject* templ = buffGo.get();
      engine::WidgetGrid* grid = buffGird.get();
      if (!templ || !grid) break;
      engine::GameObject* copy = engine::Object::Instantiate(templ);
      Utils::SetTransParent(copy, grid->transform());
      buffList.emplace_back(copy->GetComponent<SpriteWidget>());
    }
    if (SpriteWidget* icon = buffList[shown].get()) {
      icon->gameObject()->SetActive(true);
      icon->AtlasSprite::SetSpriteName(buff->icon());
    }
    ++shown;
  }
  for (std::size_t i = shown; i < buffList.size(); ++i)
    if (SpriteWidget* icon = buffList[i].get()) icon->gameObject()->SetActive(false);
  // Comes last, when it is settled which icons are active.
  if (engine::WidgetGrid* grid = buffGird.get()) grid->Reposition();
}

void UIName::Reflect(engine::Fields& f) {
  UIHeadBase::Reflect(f);
  f("nameLab", nameLab)("levelLab", levelLab)("mSprBk", mSprBk)("slider", slider);
  f("mSliBackground", mSliBackground)("mSliForeground", mSliForeground)("plan", plan);
  f("buffGird", buffGird)("buffGo", buffGo)("mTrCombat", mTrCombat);
}

}  // namespace varnos
