/*
 * Keeps one shared list of the enabled UI cameras and answers pointer picks from it. Enabling a
 * camera adds it and installs Pick as PointerInput's picker; disabling the last one removes the
 * picker. Pick sorts the list by depth and lets each camera cast its ray until one reports a hit.
 */
#include "platform/ui/EventCamera.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace engine {

namespace {
std::vector<EventCamera*>& Cameras() {
  // Built at the first call, so it does not depend on the order in which static objects are
  // initialised.
  static std::vector<EventCamera*> cameras;
  return cameras;
}
}  // namespace

const std::vector<EventCamera*>& EventCamera::list() { return Cameras(); }

void EventCamera::SortList() {
  auto& v = Cameras();
  // Cameras of equal depth keep their present order, and an object without a Camera counts as
  // depth 0.
  std::stable_sort(v.begin(), v.end(), [](EventCamera* a, EventCamera* b) {
    Camera* ca = a->cachedCamera();
    Camera* cb = b->cachedCamera();
    return (ca ? ca->depth() : 0) > (cb ? cb->depth() : 0);
  });
}

EventCamera* EventCamera::mainEventCamera() {
  // Sorted at every query, because a camera's depth may have changed since it was enabled.
  SortList();
  return Cameras().empty() ? nullptr : Cameras().front();
}

Camera* EventCamera::mainCamera() {
  EventCamera* e = mainEventCamera();
  return e ? e->cachedCamera() : nullptr;
}

Camera* EventCamera::cachedCamera() const { return gameObject()->GetComponent<Camera>(); }

bool EventCamera::Raycast(const Vector2& screen, PointerHit& hit, Ray& ray) const {
  Camera* cam = cachedCamera();
  if (!cam || !cam->isActiveAndEnabled()) return false;
  Rect view = cam->pixelRect();
  if (screen.x < view.xMin() || screen.x > view.xMax() || screen.y < view.yMin() ||
      screen.y > view.yMax())
    return false;
  ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  // With a near plane at 1 and a far plane at 1000, the default of -1 gives a reach of 999.
  float range = rangeDistance > 0 ? rangeDistance : cam->farClipPlane() - cam->nearClipPlane();
  hits_.clear();
  for (const RaycastHit& h :
       Physics::RaycastAll(ray, range, cam->cullingMask() & eventReceiverMask)) {
    GameObject* go = h.collider->gameObject();
    if (filterEvent && !go->GetComponentInParent<Widget>()) continue;
    hits_.push_back({go, h.point, h.distance});
  }
  const PointerHit* best = PointerInput::PickByDepth(hits_);
  if (!best) return false;
  hit = *best;
  return true;
}

bool EventCamera::Pick(const Vector2& screen, PointerHit& hit, Ray& ray) {
  SortList();
  // The loop runs over a copy, so a change to the list while cameras are being asked cannot
  // invalidate it.
  for (EventCamera* e : std::vector<EventCamera*>(Cameras()))
    if (e->Raycast(screen, hit, ray)) return true;
  // A miss still leaves a ray from the first camera, replacing what the cameras tried above wrote,
  // even when the point lies outside its view.
  if (EventCamera* e = Cameras().empty() ? nullptr : Cameras().front())
    if (Camera* cam = e->cachedCamera()) ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  return false;
}

void EventCamera::OnEnable() {
  Cameras().push_back(this);
  SortList();
  PointerInput::SetPicker(&EventCamera::Pick);
}

void EventCamera::OnDisable() {
  auto& v = Cameras();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  if (v.empty()) PointerInput::SetPicker(nullptr);
}

void EventCamera::Reflect(Fields& f) {
  Component::Reflect(f);
  f("eventReceiverMask", eventReceiverMask)("filterEvent", filterEvent);
  f("rangeDistance", rangeDistance);
}

}  // namespace engine
