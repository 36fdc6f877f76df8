/*
 * Passes each pointer notification on to the callback set for it, with the listener's own object
 * as first argument. Unset callbacks are skipped, since calling an empty std::function throws. The
 * enabled check repeats the one in PointerInput::Notify, so it also covers direct calls.
 */
#include "platform/ui/PointerListener.h"

#include "platform/objects/GameObject.h"

namespace engine {

PointerListener* PointerListener::Get(GameObject* go) {
  return go ? go->GetOrAddComponent<PointerListener>() : nullptr;
}

void PointerListener::OnPress(bool pressed) {
  if (isActiveAndEnabled() && onPress) onPress(gameObject(), pressed);
}
void PointerListener::OnClick() {
  if (isActiveAndEnabled() && onClick) onClick(gameObject());
}
void PointerListener::OnDrag(const Vector2& delta) {
  if (isActiveAndEnabled() && onDrag) onDrag(gameObject(), delta);
}
void PointerListener::OnScroll(float delta) {
  if (isActiveAndEnabled() && onScroll) onScroll(gameObject(), delta);
}
void PointerListener::OnHover(bool over) {
  if (isActiveAndEnabled() && onHover) onHover(gameObject(), over);
}
void PointerListener::OnSelect(bool selected) {
  if (isActiveAndEnabled() && onSelect) onSelect(gameObject(), selected);
}

}  // namespace engine
