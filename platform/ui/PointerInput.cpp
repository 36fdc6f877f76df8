#include "platform/ui/PointerInput.h"

#include <algorithm>
#include <climits>

#include "platform/objects/GameObject.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPanel.h"

namespace engine {

float PointerInput::dragThreshold = 4;
float PointerInput::clickThreshold = 40;

namespace {
struct DepthKey {
  int panel = INT_MIN;
  int widget = INT_MIN;
};

DepthKey KeyOf(GameObject* go) {
  DepthKey k;
  for (Transform* t = go->transform(); t; t = t->parent()) {
    if (auto* w = t->gameObject()->GetComponent<Widget>()) {
      k.widget = w->depth();
      if (WidgetPanel* p = w->panel()) k.panel = p->depth();
      return k;
    }
  }
  if (auto* p = go->GetComponentInParent<WidgetPanel>()) k.panel = p->depth();
  return k;
}

// Runs a notification with the touch it is about as the current one.
struct TouchScope {
  PointerTouch* before;
  explicit TouchScope(PointerTouch* t, PointerTouch*& slot) : before(slot), slot_(slot) {
    slot = t;
  }
  ~TouchScope() { slot_ = before; }
  PointerTouch*& slot_;
};
}  // namespace

void PointerInput::SetPicker(Picker picker) { picker_ = std::move(picker); }

std::deque<PointerTouch>& PointerInput::Touches() {
  static std::deque<PointerTouch> touches;
  return touches;
}

PointerTouch* PointerInput::GetTouch(int id) {
  for (PointerTouch& t : Touches())
    if (t.id == id) return &t;
  PointerTouch t;
  t.id = id;
  Touches().push_back(t);
  return &Touches().back();
}

bool PointerInput::isDragging() {
  for (const PointerTouch& t : Touches())
    if (t.isDown && t.dragStarted) return true;
  return false;
}

void PointerInput::Reset() {
  Touches().clear();
  hovered_.reset();
  selected_.reset();
  currentTouch_ = nullptr;
  lastHit_ = PointerHit();
  currentRay_ = Ray();
}

const PointerHit* PointerInput::PickByDepth(std::span<const PointerHit> hits) {
  const PointerHit* best = nullptr;
  DepthKey bestKey;
  for (const PointerHit& h : hits) {
    if (!h.object) continue;
    // A hit outside the clip region of its panel is hidden there.
    if (auto* p = h.object->GetComponentInParent<WidgetPanel>(); p && !p->IsVisible(h.point))
      continue;
    DepthKey k = KeyOf(h.object);
    bool better =
        !best || k.panel > bestKey.panel ||
        (k.panel == bestKey.panel && (k.widget > bestKey.widget ||
                                      (k.widget == bestKey.widget && h.distance < best->distance)));
    if (better) {
      best = &h;
      bestKey = k;
    }
  }
  return best;
}

GameObject* PointerInput::Pick(const Vector2& screen) {
  PointerHit hit;
  Ray ray;
  bool found = picker_ && picker_(screen, hit, ray);
  currentRay_ = ray;
  if (!found || !hit.object) return nullptr;
  lastHit_ = hit;
  return hit.object;
}

GameObject* PointerInput::Raycast(const Vector2& screen) { return Pick(screen); }

void PointerInput::Notify(GameObject* go, const std::function<void(PointerHandler*)>& fn) {
  if (!go || !go->activeInHierarchy()) return;
  // A copy: a handler may add or remove components.
  std::vector<Ref<Component>> list;
  for (Component* c : go->components())
    if (dynamic_cast<PointerHandler*>(c)) list.emplace_back(c);
  for (const Ref<Component>& r : list) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    fn(dynamic_cast<PointerHandler*>(c));
  }
}

void PointerInput::NotifyPress(GameObject* go, bool pressed) {
  Notify(go, [pressed](PointerHandler* h) { h->OnPress(pressed); });
}
void PointerInput::NotifyHover(GameObject* go, bool over) {
  Notify(go, [over](PointerHandler* h) { h->OnHover(over); });
}
void PointerInput::NotifySelect(GameObject* go, bool sel) {
  Notify(go, [sel](PointerHandler* h) { h->OnSelect(sel); });
}

void PointerInput::SetSelectedObject(GameObject* go) {
  if (selected_.get() == go) return;
  if (GameObject* old = selected_.get()) {
    selected_.reset();
    NotifySelect(old, false);
  }
  selected_ = Ref<GameObject>(go);
  if (go) NotifySelect(go, true);
}

void PointerInput::Press(int id, const Vector2& screen) {
  PointerTouch* t = GetTouch(id);
  TouchScope scope(t, currentTouch_);
  if (id >= 0)
    scheme_ = ControlScheme::Touch;
  else if (scheme_ != ControlScheme::Controller)
    scheme_ = ControlScheme::Mouse;
  t->pos = t->lastPos = screen;
  t->delta = t->totalDelta = {};
  t->isDown = true;
  ++t->pressCount;
  t->dragStarted = false;
  t->dragged.reset();
  t->clickNotification = ClickNotification::Always;
  GameObject* go = Pick(screen);
  t->current = Ref<GameObject>(go);
  t->pressed = Ref<GameObject>(go);
  if (go) NotifyPress(go, true);
  SetSelectedObject(t->pressed.get());
}

void PointerInput::Move(int id, const Vector2& screen) {
  PointerTouch* t = GetTouch(id);
  TouchScope scope(t, currentTouch_);
  t->lastPos = t->pos;
  t->delta = screen - t->pos;
  t->pos = screen;
  GameObject* over = Pick(screen);
  t->current = Ref<GameObject>(over);
  if (!t->isDown) {
    // Hover: only the mouse is over things without pressing.
    if (id < 0 && hovered_.get() != over) {
      if (GameObject* old = hovered_.get()) NotifyHover(old, false);
      hovered_ = Ref<GameObject>(over);
      if (over) NotifyHover(over, true);
    }
    return;
  }
  t->totalDelta += t->delta;
  if (t->clickNotification == ClickNotification::BasedOnDelta &&
      t->totalDelta.magnitude() > clickThreshold)
    t->clickNotification = ClickNotification::None;
  GameObject* pressed = t->pressed.get();
  if (!pressed) return;
  if (!t->dragStarted && t->totalDelta.magnitude() > dragThreshold) {
    t->dragStarted = true;
    t->dragged = t->pressed;
  }
  if (t->dragStarted && t->delta.sqrMagnitude() > 0) {
    Vector2 d = t->delta * unitsPerPixel_;
    Notify(t->dragged.get(), [d](PointerHandler* h) { h->OnDrag(d); });
  }
}

void PointerInput::Release(int id, const Vector2& screen) {
  PointerTouch* t = GetTouch(id);
  if (!t->isDown) return;
  if (!(screen == t->pos) || screen.x != t->pos.x || screen.y != t->pos.y) Move(id, screen);
  TouchScope scope(t, currentTouch_);
  t->isDown = false;
  GameObject* pressed = t->pressed.get();
  GameObject* over = Pick(screen);
  t->current = Ref<GameObject>(over);
  if (pressed) {
    NotifyPress(pressed, false);
    bool click = t->clickNotification == ClickNotification::Always ||
                 (t->clickNotification == ClickNotification::BasedOnDelta &&
                  t->totalDelta.magnitude() <= clickThreshold);
    // A click lands only when released over what was pressed, not after it was dragged away.
    if (click && over == pressed && pressed->activeInHierarchy()) {
      Notify(pressed, [](PointerHandler* h) { h->OnClick(); });
      onClick_(pressed);
    }
  }
  t->pressed.reset();
  t->dragged.reset();
  t->dragStarted = false;
}

void PointerInput::Scroll(const Vector2& screen, float delta) {
  PointerTouch* t = GetTouch(-1);
  TouchScope scope(t, currentTouch_);
  GameObject* go = Pick(screen);
  if (go) Notify(go, [delta](PointerHandler* h) { h->OnScroll(delta); });
}

}  // namespace engine
