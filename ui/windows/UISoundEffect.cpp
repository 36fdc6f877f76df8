/*
 * Compares each engine or pointer callback with the trigger and plays the clip on a match. Pointer
 * callbacks also need canPlay, which OnEnable and OnDisable do not consult. No callback answers to
 * Custom, so that trigger sounds only through a direct Play.
 */
#include "ui/windows/UISoundEffect.h"

#include "data/team/ISoundPlayer.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PushButton.h"

namespace varnos {

void UISoundEffect::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("trigger", trigger)("clipName", clipName);
}

// Any of the toolkit's buttons counts, the game's grey-capable one included.
bool UISoundEffect::canPlay() const {
  if (!enabled()) return false;
  const engine::PushButton* button = GetComponent<engine::PushButton>();
  // A control without a button counts as playable.
  return !button || button->isEnabled();
}

void UISoundEffect::Play() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound(clipName, false);
}

void UISoundEffect::OnEnable() {
  if (trigger == Trigger::OnEnable) Play();
}

void UISoundEffect::OnDisable() {
  if (trigger == Trigger::OnDisable) Play();
}

void UISoundEffect::OnHover(bool isOver) {
  // Only this trigger records the hover state, so repeated "over" calls sound once until the
  // pointer leaves.
  if (trigger == Trigger::OnMouseOver) {
    if (mIsOver == isOver) return;
    mIsOver = isOver;
  }
  if (canPlay() &&
      ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut)))
    Play();
}

void UISoundEffect::OnPress(bool isPressed) {
  // Reuses mIsOver for the press state; the trigger decides which of the two it holds.
  if (trigger == Trigger::OnPress) {
    if (mIsOver == isPressed) return;
    mIsOver = isPressed;
  }
  if (canPlay() &&
      ((isPressed && trigger == Trigger::OnPress) || (!isPressed && trigger == Trigger::OnRelease)))
    Play();
}

void UISoundEffect::OnClick() {
  if (canPlay() && trigger == Trigger::OnClick) Play();
}

void UISoundEffect::OnSelect(bool isSelected) {
  // Deselection is passed on under any control scheme, selection only with a controller.
  if (canPlay() &&
      (!isSelected || engine::PointerInput::currentScheme() == engine::ControlScheme::Controller))
    OnHover(isSelected);
}

}  // namespace varnos
