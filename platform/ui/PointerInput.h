#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Ray.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Object.h"
#include "platform/objects/RuntimeAction.h"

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
  // Whether the last press landed on an object the picker found (a window's widget): a window
  // its click closes no longer covers the point once a poller looks.
  bool pressOnObject = false;
  bool dragStarted = false;
  // Whether the release makes a click: always, never, or only when it moved less than the
  // click threshold (drag-scrolled lists ask for that).
  ClickNotification clickNotification = ClickNotification::Always;
};

// The UI's input state and its routing: pointer events at screen points go to the object the
// picker finds there (the UI camera's ray cast), as press, click, drag, scroll, hover and select
// notifications to its PointerHandler components. A press that moves past the drag threshold
// starts dragging the pressed object; drag deltas are in UI units (screen pixels times
// unitsPerPixel). The touches, hover, selection and picker belong to the current runtime, so a
// new runtime starts with no finger down and nothing hovered or selected.
class PointerInput {
 public:
  using Picker = std::function<bool(const Vector2& screen, PointerHit& hit, Ray& ray)>;

  // Where the picker looks: set by the UI camera; without one, nothing is ever hit.
  static void SetPicker(Picker picker);
  static void SetUnitsPerPixel(float units);
  static float unitsPerPixel();

  // The hit to deliver to among those of a ray: the highest panel depth, then the highest widget
  // depth, then the nearest. Hits outside the clip region of a panel they belong to do not count.
  static const PointerHit* PickByDepth(std::span<const PointerHit> hits);

  // Injected input. A mouse is touch id -1 (it hovers); fingers are ids 0 and up. Without a
  // runtime nothing happens.
  static void Press(int id, const Vector2& screen);
  static void Move(int id, const Vector2& screen);
  static void Release(int id, const Vector2& screen);
  static void Scroll(const Vector2& screen, float delta);
  // The object under a screen point now, or null.
  static GameObject* Raycast(const Vector2& screen);

  // While a handler runs: the touch it is about and its id.
  static PointerTouch* currentTouch();
  static int currentTouchID() {
    PointerTouch* t = currentTouch();
    return t ? t->id : -100;
  }
  static const Ray& currentRay();
  // The world point of the last hit and the object hit.
  static const Vector3& lastWorldPosition() { return lastHit().point; }
  static const PointerHit& lastHit();
  static GameObject* hoveredObject();
  static GameObject* selectedObject();
  static void SetSelectedObject(GameObject* go);
  static ControlScheme currentScheme();
  static void SetCurrentScheme(ControlScheme s);
  static bool isDragging();
  // The touch of that id, made when new; null without a runtime.
  static PointerTouch* GetTouch(int id);

  // Every click on any UI object, with the object clicked.
  static const RuntimeAction<GameObject*>& onClick() { return onClick_; }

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

  static inline const RuntimeAction<GameObject*> onClick_;
};

}  // namespace engine
