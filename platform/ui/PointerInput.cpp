/*
 * Turns injected presses, moves, releases and wheel turns into handler notifications on the object
 * found at the screen point. An event fetches its touch by id, makes it the current touch while
 * handlers run, picks the object under the point, updates the touch and notifies. Press records
 * the object, Move drags it or updates the hover, and Release decides on the click and clears the
 * record. The state is kept per runtime; the two thresholds and the click action are static and
 * shared.
 */
#include "platform/ui/PointerInput.h"

#include <algorithm>
#include <climits>
#include <deque>

#include "platform/objects/GameObject.h"
#include "platform/objects/PerRuntime.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPanel.h"

namespace engine {

float PointerInput::dragThreshold = 4;
// With these defaults a press that moves 10 pixels has started a drag and can still click, unless
// its touch is set to None.
float PointerInput::clickThreshold = 40;

namespace {

// The input state of one runtime.
struct PointerState {
  // A deque, because GetTouch hands out pointers to the elements: push_back leaves those valid,
  // where a vector could move them. Only Reset drops elements.
  std::deque<PointerTouch> touches;
  PointerInput::Picker picker;
  float unitsPerPixel = 1;
  PointerTouch* currentTouch = nullptr;
  Ray currentRay;
  PointerHit lastHit;
  Ref<GameObject> hovered;
  Ref<GameObject> selected;
  ControlScheme scheme = ControlScheme::Touch;
};

PerRuntime<PointerState> gState;
// What the readers see without a runtime.
const PointerState gIdle;

// The current runtime's state, made on first use; null without a runtime.
PointerState* State() { return Runtime::Current() ? &gState.get() : nullptr; }
// Looks the state up without making it, so a getter called before any input yields the defaults of
// gIdle.
const PointerState& Read() {
  const PointerState* s = gState.find();
  return s ? *s : gIdle;
}

// The INT_MIN defaults rank an object without widget or panel at the bottom.
struct DepthKey {
  int panel = INT_MIN;
  int widget = INT_MIN;
};

// The nearest widget at or above the object decides, so a child without a widget sorts with its
// parent. The walk ends there even if that widget has no panel; panels among the parents are
// searched only when no widget was found.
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
  // Puts back the previous touch, not null, so a handler that injects input itself finds its own
  // touch current again afterwards.
  ~TouchScope() { slot_ = before; }
  PointerTouch*& slot_;
};
}  // namespace

void PointerInput::SetPicker(Picker picker) {
  if (PointerState* s = State()) s->picker = std::move(picker);
}
void PointerInput::SetUnitsPerPixel(float units) {
  if (PointerState* s = State()) s->unitsPerPixel = units;
}
float PointerInput::unitsPerPixel() { return Read().unitsPerPixel; }
PointerTouch* PointerInput::currentTouch() { return Read().currentTouch; }
const Ray& PointerInput::currentRay() { return Read().currentRay; }
const PointerHit& PointerInput::lastHit() { return Read().lastHit; }
GameObject* PointerInput::hoveredObject() { return Read().hovered.get(); }
GameObject* PointerInput::selectedObject() { return Read().selected.get(); }
ControlScheme PointerInput::currentScheme() { return Read().scheme; }
void PointerInput::SetCurrentScheme(ControlScheme scheme) {
  if (PointerState* s = State()) s->scheme = scheme;
}

PointerTouch* PointerInput::GetTouch(int id) {
  PointerState* s = State();
  if (!s) return nullptr;
  for (PointerTouch& t : s->touches)
    if (t.id == id) return &t;
  PointerTouch t;
  t.id = id;
  s->touches.push_back(t);
  return &s->touches.back();
}

bool PointerInput::isDragging() {
  for (const PointerTouch& t : Read().touches)
    if (t.isDown && t.dragStarted) return true;
  return false;
}

// Sends no OnHover(false) or OnSelect(false). The picker, the scale and the control scheme stay as
// they were.
void PointerInput::Reset() {
  // A runtime that never had input has nothing to forget.
  PointerState* s = gState.find();
  if (!s) return;
  s->touches.clear();
  s->hovered.reset();
  s->selected.reset();
  s->currentTouch = nullptr;
  s->lastHit = PointerHit();
  s->currentRay = Ray();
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
    // Panel 2, widget 0 beats panel 1, widget 9: widget depths count only within equal panel
    // depths. The tests are strict, so on a full tie the earlier hit stays.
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
  PointerState* s = State();
  if (!s) return nullptr;
  bool found = s->picker && s->picker(screen, hit, ray);
  // The ray is stored on a miss too, while lastHit keeps the last hit that had an object.
  s->currentRay = ray;
  if (!found || !hit.object) return nullptr;
  s->lastHit = hit;
  return hit.object;
}

// Goes through Pick, so it also updates currentRay and, on a hit, lastHit.
GameObject* PointerInput::Raycast(const Vector2& screen) { return Pick(screen); }

void PointerInput::Notify(GameObject* go, const std::function<void(PointerHandler*)>& fn) {
  if (!go || !go->activeInHierarchy()) return;
  // A copy: a handler may add or remove components.
  std::vector<Ref<Component>> list;
  for (Component* c : go->components())
    if (dynamic_cast<PointerHandler*>(c)) list.emplace_back(c);
  for (const Ref<Component>& r : list) {
    Component* c = r.get();
    // Checked again for each component, since a handler called earlier in this loop may have
    // destroyed or disabled it.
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
  PointerState* s = State();
  if (!s || s->selected.get() == go) return;
  if (GameObject* old = s->selected.get()) {
    // Cleared before the notification, so selectedObject() is null during OnSelect(false) and a
    // nested call does not deselect the old object twice.
    s->selected.reset();
    NotifySelect(old, false);
  }
  s->selected = Ref<GameObject>(go);
  if (go) NotifySelect(go, true);
}

void PointerInput::Press(int id, const Vector2& screen) {
  PointerState* s = State();
  if (!s) return;
  PointerTouch* t = GetTouch(id);
  TouchScope scope(t, s->currentTouch);
  // A negative id leaves the Controller scheme in place, while a finger always switches to Touch.
  if (id >= 0)
    s->scheme = ControlScheme::Touch;
  else if (s->scheme != ControlScheme::Controller)
    s->scheme = ControlScheme::Mouse;
  t->pos = t->lastPos = screen;
  t->delta = t->totalDelta = {};
  t->isDown = true;
  ++t->pressCount;
  t->dragStarted = false;
  t->dragged.reset();
  // Set anew on each press and before the handlers run, so an OnPress handler can choose another
  // mode through currentTouch() for this press alone.
  t->clickNotification = ClickNotification::Always;
  GameObject* go = Pick(screen);
  t->current = Ref<GameObject>(go);
  t->pressed = Ref<GameObject>(go);
  t->pressOnObject = go != nullptr;
  if (go) NotifyPress(go, true);
  // Read again through the Ref, as an OnPress handler may have destroyed the object. A press on
  // nothing passes null and clears the selection.
  SetSelectedObject(t->pressed.get());
}

void PointerInput::Move(int id, const Vector2& screen) {
  PointerState* s = State();
  if (!s) return;
  PointerTouch* t = GetTouch(id);
  TouchScope scope(t, s->currentTouch);
  t->lastPos = t->pos;
  t->delta = screen - t->pos;
  t->pos = screen;
  GameObject* over = Pick(screen);
  t->current = Ref<GameObject>(over);
  if (!t->isDown) {
    // Hover: only the mouse is over things without pressing.
    if (id < 0 && s->hovered.get() != over) {
      if (GameObject* old = s->hovered.get()) NotifyHover(old, false);
      s->hovered = Ref<GameObject>(over);
      if (over) NotifyHover(over, true);
    }
    return;
  }
  t->totalDelta += t->delta;
  // totalDelta is the net offset from the press, so 50 pixels out and back sums to zero. Switching
  // to None makes the loss of the click last even if the pointer returns.
  if (t->clickNotification == ClickNotification::BasedOnDelta &&
      t->totalDelta.magnitude() > clickThreshold)
    t->clickNotification = ClickNotification::None;
  GameObject* pressed = t->pressed.get();
  // A press that began on nothing never drags, whatever it moves over later.
  if (!pressed) return;
  // Moves of 3 and 3 pixels total 6 and pass the threshold of 4 on the second; OnDrag then gets
  // that second delta only, not the 3 before it.
  if (!t->dragStarted && t->totalDelta.magnitude() > dragThreshold) {
    t->dragStarted = true;
    t->dragged = t->pressed;
  }
  if (t->dragStarted && t->delta.sqrMagnitude() > 0) {
    Vector2 d = t->delta * s->unitsPerPixel;
    Notify(t->dragged.get(), [d](PointerHandler* h) { h->OnDrag(d); });
  }
}

void PointerInput::Release(int id, const Vector2& screen) {
  PointerState* s = State();
  if (!s) return;
  PointerTouch* t = GetTouch(id);
  if (!t->isDown) return;
  // A last move brings the deltas, the drag and the click mode up to date before the click is
  // judged. It comes before the scope below because Move opens its own.
  if (!(screen == t->pos) || screen.x != t->pos.x || screen.y != t->pos.y) Move(id, screen);
  TouchScope scope(t, s->currentTouch);
  // Cleared before the handlers run, while pressed, dragged and dragStarted stay readable for them
  // until the end.
  t->isDown = false;
  GameObject* pressed = t->pressed.get();
  GameObject* over = Pick(screen);
  t->current = Ref<GameObject>(over);
  if (pressed) {
    // Goes to the object that was pressed, even when the pointer is now elsewhere. The click mode
    // is read afterwards, so this handler can still change it.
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
  PointerState* s = State();
  if (!s) return;
  // The wheel borrows the mouse's touch as the current one; its position and the hover do not
  // change.
  PointerTouch* t = GetTouch(-1);
  TouchScope scope(t, s->currentTouch);
  GameObject* go = Pick(screen);
  if (go) Notify(go, [delta](PointerHandler* h) { h->OnScroll(delta); });
}

}  // namespace engine
