/*
 * Starts tweens through Curve while keeping their ids in allid_. Each start lists its id and wraps
 * the end callback, so that a tween that finishes takes its id off again. StopAll and the
 * destructor cancel what is still listed.
 */
#include "core/curves/CurveCtrl.h"

#include <algorithm>

#include "core/curves/Curve.h"

namespace varnos {

CurveCtrl::~CurveCtrl() {
  // Quiet, because an owner destroyed during a tick must get no further values from tweens that
  // leave only after the walk.
  for (std::int64_t id : allid_) Curve::RemoverCurveQuiet(id);
}

std::int64_t CurveCtrl::Listed(std::int64_t id) {
  // A repeated id is kept to one entry, since the callback from Adapter erases a single match.
  if (std::find(allid_.begin(), allid_.end(), id) == allid_.end()) allid_.push_back(id);
  return id;
}

std::int64_t CurveCtrl::ListedNew() {
  std::int64_t id = Curve::GenerInstanceID();
  allid_.push_back(id);
  return id;
}

EndCallback CurveCtrl::Adapter(std::int64_t id, EndCallback end) {
  return [owner = engine::Ref<CurveCtrl>(this), id, end = std::move(end)] {
    CurveCtrl* self = owner.get();
    if (!self) return;
    auto& ids = self->allid_;
    auto it = std::find(ids.begin(), ids.end(), id);
    // Unlisted before end runs: if end starts the same id again, the new entry must stay. Nothing
    // touches the owner after end, which may destroy it.
    if (it != ids.end()) ids.erase(it);
    if (end) end();
  };
}

void CurveCtrl::StopAll() {
  std::vector<std::int64_t> ids;
  ids.swap(allid_);
  Curve::RemoverCurve(ids);
}

// HEAD is the parameter declaration and HEAD_ARGS the bare name passed on; each use defines one
// overload with a caller's id and one without.
#define VARNOS_CURVECTRL_START(HEAD, HEAD_ARGS, VALUE, CALLBACK)                            \
  void CurveCtrl::StartCurve(std::int64_t id, HEAD, VALUE from, VALUE to, float duration,   \
                             CALLBACK callback, EndCallback end, float delay) {             \
    Listed(id);                                                                             \
    Curve::StartCurve(id, HEAD_ARGS, from, to, duration, std::move(callback),               \
                      Adapter(id, std::move(end)), delay);                                  \
  }                                                                                         \
  void CurveCtrl::StartCurve(HEAD, VALUE from, VALUE to, float duration, CALLBACK callback, \
                             EndCallback end, float delay) {                                \
    std::int64_t id = ListedNew();                                                          \
    Curve::StartCurve(id, HEAD_ARGS, from, to, duration, std::move(callback),               \
                      Adapter(id, std::move(end)), delay);                                  \
  }

VARNOS_CURVECTRL_START(std::string_view curveName, curveName, float, FloatCallback)
VARNOS_CURVECTRL_START(std::string_view curveName, curveName, engine::Vector3, Vector3Callback)
VARNOS_CURVECTRL_START(std::string_view curveName, curveName, engine::Color, ColorCallback)
VARNOS_CURVECTRL_START(Ease::Type type, type, float, FloatCallback)
VARNOS_CURVECTRL_START(Ease::Type type, type, engine::Vector3, Vector3Callback)
VARNOS_CURVECTRL_START(Ease::Type type, type, engine::Color, ColorCallback)

#undef VARNOS_CURVECTRL_START

}  // namespace varnos
