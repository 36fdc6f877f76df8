#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Ray.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Object.h"

namespace engine {

class GameObject;
class PointerHandler;

ENGINE_ENUM(ClickNotification, std::uint8_t, None = 0, Always = 1, BasedOnDelta = 2)
ENGINE_ENUM(ControlScheme, std::uint8_t, Mouse = 0, Touch = 1, Controller = 2)

// One object hit by a pointer ray: where, and how far along the ray.
struct PointerHit {
  GameObject* object = nullptr;
  Vector3 point;
  float distance = 0;
};

// One finger (or the mouse): where it is, how far it moved since it went down, what it pressed
// and what it is over now.
struct PointerTouch {
  int id = 0;
  Vector2 pos;
  Vector2 lastPos;
  Vector2 delta;       // of the last move
  Vector2 totalDelta;  // since the press
  Ref<GameObject> pressed;
  Ref<GameObject> current;
  Ref<GameObject> dragged;
  bool isDown = false;
  // Presses so far: a poller tells a press since its last look by it, also a whole tap.
  std::uint32_t pressCount = 0;
  bool dragStarted = false;
  // Whether the release makes a click: always, never, or only when it moved less than the
  // click threshold (drag-scrolled lists ask for that).
  ClickNotification clickNotification = ClickNotification::Always;
};

// The UI's input state and its routing: pointer events at screen points go to the object the
// picker finds there (the UI camera's ray cast), as press, click, drag, scroll, hover and select
// notifications to its PointerHandler components. A press that moves past the drag threshold
// starts dragging the pressed object; drag deltas are in UI units (screen pixels times
// unitsPerPixel).
class PointerInput {
 public:
  using Picker = std::function<bool(const Vector2& screen, PointerHit& hit, Ray& ray)>;

  // Where the picker looks: set by the UI camera; without one, nothing is ever hit.
  static void SetPicker(Picker picker);
  static void SetUnitsPerPixel(float units) { unitsPerPixel_ = units; }
  static float unitsPerPixel() { return unitsPerPixel_; }

  // The hit to deliver to among those of a ray: the highest panel depth, then the highest widget
  // depth, then the nearest. Hits outside the clip region of a panel they belong to do not count.
  static const PointerHit* PickByDepth(std::span<const PointerHit> hits);

  // Injected input. A mouse is touch id -1 (it hovers); fingers are ids 0 and up.
  static void Press(int id, const Vector2& screen);
  static void Move(int id, const Vector2& screen);
  static void Release(int id, const Vector2& screen);
  static void Scroll(const Vector2& screen, float delta);
  // The object under a screen point now, or null.
  static GameObject* Raycast(const Vector2& screen);

  // While a handler runs: the touch it is about and its id.
  static PointerTouch* currentTouch() { return currentTouch_; }
  static int currentTouchID() { return currentTouch_ ? currentTouch_->id : -100; }
  static const Ray& currentRay() { return currentRay_; }
  // The world point of the last hit and the object hit.
  static const Vector3& lastWorldPosition() { return lastHit_.point; }
  static const PointerHit& lastHit() { return lastHit_; }
  static GameObject* hoveredObject() { return hovered_.get(); }
  static GameObject* selectedObject() { return selected_.get(); }
  static void SetSelectedObject(GameObject* go);
  static ControlScheme currentScheme() { return scheme_; }
  static void SetCurrentScheme(ControlScheme s) { scheme_ = s; }
  static bool isDragging();
  static PointerTouch* GetTouch(int id);

  // Every click on any UI object, with the object clicked.
  static Action<GameObject*>& onClick() { return onClick_; }

  static float dragThreshold;   // pixels a press moves before it drags
  static float clickThreshold;  // pixels a press may move and still click (BasedOnDelta)

  // Forgets every touch, the selection and the hover (a new scene, a test).
  static void Reset();

  // Calls `fn` on every enabled PointerHandler component of the object.
  static void Notify(GameObject* go, const std::function<void(PointerHandler*)>& fn);

 private:
  static void NotifyPress(GameObject* go, bool pressed);
  static void NotifyHover(GameObject* go, bool over);
  static void NotifySelect(GameObject* go, bool selected);
  static GameObject* Pick(const Vector2& screen);
  static std::deque<PointerTouch>& Touches();

  static inline Picker picker_;
  static inline float unitsPerPixel_ = 1;
  static inline PointerTouch* currentTouch_ = nullptr;
  static inline Ray currentRay_;
  static inline PointerHit lastHit_;
  static inline Ref<GameObject> hovered_;
  static inline Ref<GameObject> selected_;
  static inline ControlScheme scheme_ = ControlScheme::Touch;
  static inline Action<GameObject*> onClick_;
};

}  // namespace engine
