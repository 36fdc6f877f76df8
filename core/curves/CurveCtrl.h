/*
 * Puts an owner-side list in front of Curve's starts. An id enters the list when its tween is
 * started here and leaves it when the tween finishes, just before the caller's end callback. A
 * tween that ends without that callback, such as one cancelled directly through Curve, leaves its
 * id listed until StopAll, a later finish under the same id or destruction.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/curves/CurveValueInfo.h"
#include "core/curves/Ease.h"
#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"

namespace varnos {

// One owner's tweens: remembers the ids still running so that StopAll cancels them together.
// Binds no object. Destroying the owner cancels its tweens, so none of them calls back into a
// gone owner.
class CurveCtrl : public engine::Weakable {
 public:
  CurveCtrl() = default;
  // A copy would list the same ids, and destroying either object would cancel the other's tweens.
  CurveCtrl(const CurveCtrl&) = delete;
  CurveCtrl& operator=(const CurveCtrl&) = delete;
  ~CurveCtrl();

  // Ids are shared with the other users of Curve in the runtime: starting one that is already
  // active restarts that tween, whoever began it.
  void StartCurve(std::int64_t id, std::string_view curveName, float from, float to, float duration,
                  FloatCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  void StartCurve(std::int64_t id, std::string_view curveName, engine::Vector3 from,
                  engine::Vector3 to, float duration, Vector3Callback callback,
                  EndCallback end = nullptr, float delay = 0.0f);
  void StartCurve(std::int64_t id, std::string_view curveName, engine::Color from, engine::Color to,
                  float duration, ColorCallback callback, EndCallback end = nullptr,
                  float delay = 0.0f);
  void StartCurve(std::int64_t id, Ease::Type type, float from, float to, float duration,
                  FloatCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  void StartCurve(std::int64_t id, Ease::Type type, engine::Vector3 from, engine::Vector3 to,
                  float duration, Vector3Callback callback, EndCallback end = nullptr,
                  float delay = 0.0f);
  void StartCurve(std::int64_t id, Ease::Type type, engine::Color from, engine::Color to,
                  float duration, ColorCallback callback, EndCallback end = nullptr,
                  float delay = 0.0f);
  // The new id is appended to the list and not returned, so allid is where to read it.
  void StartCurve(std::string_view curveName, float from, float to, float duration,
                  FloatCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  void StartCurve(std::string_view curveName, engine::Vector3 from, engine::Vector3 to,
                  float duration, Vector3Callback callback, EndCallback end = nullptr,
                  float delay = 0.0f);
  void StartCurve(std::string_view curveName, engine::Color from, engine::Color to, float duration,
                  ColorCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  void StartCurve(Ease::Type type, float from, float to, float duration, FloatCallback callback,
                  EndCallback end = nullptr, float delay = 0.0f);
  void StartCurve(Ease::Type type, engine::Vector3 from, engine::Vector3 to, float duration,
                  Vector3Callback callback, EndCallback end = nullptr, float delay = 0.0f);
  void StartCurve(Ease::Type type, engine::Color from, engine::Color to, float duration,
                  ColorCallback callback, EndCallback end = nullptr, float delay = 0.0f);

  // Cancels every listed tween (no end callbacks) and empties the list.
  void StopAll();

  // A live view: starts, finishes and StopAll change the vector, so copy it before looping with
  // calls that do.
  const std::vector<std::int64_t>& allid() const { return allid_; }

 private:
  std::int64_t Listed(std::int64_t id);
  std::int64_t ListedNew();
  // The returned callback refers to the owner weakly; once the owner is gone it does nothing and
  // does not call end.
  EndCallback Adapter(std::int64_t id, EndCallback end);

  // Restarting a listed id under the caller's own number adds no second entry.
  std::vector<std::int64_t> allid_;
};

}  // namespace varnos
