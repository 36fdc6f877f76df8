#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/curves/Ease.h"
#include "core/curves/TimebasedCurve.h"
#include "core/curves/TimebasedCurveInfo.h"
#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/objects/GameObject.h"

namespace varnos {

using FloatCallback = std::function<void(float)>;
using Vector3Callback = std::function<void(engine::Vector3)>;
using ColorCallback = std::function<void(engine::Color)>;
using EndCallback = std::function<void()>;

// Turns a curve's eased fraction into the tween's value: from + (to - from) * clamp(f, 0, 1) per
// component, then calls the caller's callback of that kind.
class CurveValueAdapter {
 public:
  enum class Kind : std::uint8_t { None, Fraction, Float, Vector3, Color };

  CurveValueAdapter() = default;
  static CurveValueAdapter Fraction(FloatCallback cb);
  static CurveValueAdapter Of(float from, float to, FloatCallback cb);
  static CurveValueAdapter Of(engine::Vector3 from, engine::Vector3 to, Vector3Callback cb);
  static CurveValueAdapter Of(engine::Color from, engine::Color to, ColorCallback cb);

  Kind kind() const { return kind_; }
  explicit operator bool() const { return kind_ != Kind::None; }
  void operator()(float fraction) const;

 private:
  Kind kind_ = Kind::None;
  float from_[4] = {};
  float to_[4] = {};
  std::variant<std::monostate, FloatCallback, Vector3Callback, ColorCallback> callback_;
};

// One tween: its timing, curve and callbacks. Records are pooled by CurvePool and owned by the
// scheduler while they run; callers only hold ids.
class CurveValueInfo {
 public:
  float delay = 0.0f;
  std::string mCurveName;
  std::optional<TimebasedCurve> mCurve;
  // The curve data mCurve plays; handed back to CurvePool under mCurveName.
  std::shared_ptr<TimebasedCurveInfo> mCurveData;
  EndCallback endAnimationDelegate;
  bool start = false;
  float curTime = 0.0f;
  float duration = 0.0f;
  engine::Ref<engine::GameObject> go;
  bool hasGameObj = false;
  std::int64_t id = 0;

  // Prepares the record for a (re)start.
  void ResetValue(std::string_view curveName, Ease::Type type, float duration, EndCallback end);
  // One step; true when the curve stopped playing after it.
  bool Step();
  bool IsTimeUp() const;
  bool hasCurveData() const { return mCurveData != nullptr; }
  void RevertCurve();
  void StartCurve(std::string_view curveName, Ease::Type type, float duration,
                  CurveValueAdapter valueCallback, EndCallback end, float delay);
  void NodifEnd();
  // Clears the record as the pool does, without pooling it.
  void ResetData();

  const CurveValueAdapter& floatAnimationDelegate() const { return floatAnimationDelegate_; }
  // A value callback replaced while it runs (a tween restarting itself) is kept until it
  // returns.
  void SetFloatAnimationDelegate(CurveValueAdapter adapter);
  // Changes every time the record goes back to the pool: a list entry made for an earlier use
  // of the record no longer matches.
  std::uint32_t poolGeneration() const { return poolGeneration_; }

 private:
  friend class CurvePool;
  friend class Curve;
  CurveValueAdapter floatAnimationDelegate_;
  CurveValueAdapter retired_;
  bool calling_ = false;
  std::uint32_t poolGeneration_ = 0;
  bool pooled_ = false;
  bool cancelQueued_ = false;
};

}  // namespace varnos
