/*
 * Runs a single tween: waits out its delay, steps its curve, and passes the eased fraction through
 * an adapter to the caller's callback. StartCurve stores the callback and delay and then takes
 * curve data from the pool; the curve itself starts in the first Step after the delay. ResetData
 * undoes all of this and gives the data back. Callbacks may restart or reset the record they run
 * from, so the code keeps a running callback alive and checks its state again afterwards.
 */
#include "core/curves/CurveValueInfo.h"

#include <algorithm>

#include "core/curves/CurvePool.h"
#include "platform/objects/Time.h"

namespace varnos {
namespace {

float Clamp01(float f) {
  if (!(f >= 0.0f)) return 0.0f;  // NaN from bad curve data counts as the start
  return f > 1.0f ? 1.0f : f;
}

}  // namespace

CurveValueAdapter CurveValueAdapter::Fraction(FloatCallback cb) {
  CurveValueAdapter a;
  // An empty callback leaves the adapter at None, so it tests false and the call operator never
  // invokes an empty std::function, which would throw.
  a.kind_ = cb ? Kind::Fraction : Kind::None;
  a.callback_ = std::move(cb);
  return a;
}

CurveValueAdapter CurveValueAdapter::Of(float from, float to, FloatCallback cb) {
  CurveValueAdapter a;
  a.kind_ = cb ? Kind::Float : Kind::None;
  a.from_[0] = from;
  a.to_[0] = to;
  a.callback_ = std::move(cb);
  return a;
}

CurveValueAdapter CurveValueAdapter::Of(engine::Vector3 from, engine::Vector3 to,
                                        Vector3Callback cb) {
  CurveValueAdapter a;
  a.kind_ = cb ? Kind::Vector3 : Kind::None;
  a.from_[0] = from.x;
  a.from_[1] = from.y;
  a.from_[2] = from.z;
  a.to_[0] = to.x;
  a.to_[1] = to.y;
  a.to_[2] = to.z;
  a.callback_ = std::move(cb);
  return a;
}

CurveValueAdapter CurveValueAdapter::Of(engine::Color from, engine::Color to, ColorCallback cb) {
  CurveValueAdapter a;
  a.kind_ = cb ? Kind::Color : Kind::None;
  a.from_[0] = from.r;
  a.from_[1] = from.g;
  a.from_[2] = from.b;
  a.from_[3] = from.a;
  a.to_[0] = to.r;
  a.to_[1] = to.g;
  a.to_[2] = to.b;
  a.to_[3] = to.a;
  a.callback_ = std::move(cb);
  return a;
}

void CurveValueAdapter::operator()(float fraction) const {
  float f = Clamp01(fraction);
  auto at = [&](int i) { return from_[i] + (to_[i] - from_[i]) * f; };
  switch (kind_) {
    case Kind::None:
      return;
    case Kind::Fraction:
      // Gets the raw fraction, so overshoot reaches the callback. With 1.1, a Float adapter from
      // 10 to 20 gives 20, but this one passes 1.1.
      std::get<FloatCallback>(callback_)(fraction);
      return;
    case Kind::Float:
      std::get<FloatCallback>(callback_)(at(0));
      return;
    case Kind::Vector3:
      std::get<Vector3Callback>(callback_)(engine::Vector3(at(0), at(1), at(2)));
      return;
    case Kind::Color:
      std::get<ColorCallback>(callback_)(engine::Color(at(0), at(1), at(2), at(3)));
      return;
  }
}

void CurveValueInfo::ResetValue(std::string_view curveName, Ease::Type type, float duration_,
                                EndCallback end) {
  // Must come before mCurveName changes, because the old name selects the queue the old data
  // returns to.
  RevertCurve();
  mCurve.emplace();
  mCurveName.assign(curveName);
  mCurveData = CurvePool::GetTimebasedCurve(curveName);
  mCurve->SetData(mCurveData.get());
  // Only unnamed data takes the requested easing type; a named curve keeps its own settings.
  if (curveName.empty() && mCurveData) {
    mCurveData->easeCurveType = type;
    mCurveData->useEaseCurve = true;
  }
  curTime = engine::Time::time();
  duration = duration_;
  endAnimationDelegate = std::move(end);
  start = false;
}

void CurveValueInfo::SetFloatAnimationDelegate(CurveValueAdapter adapter) {
  // Only the first replacement during a call holds the running adapter. A second one overwrites an
  // adapter that never ran, so it need not be kept.
  if (calling_ && !retired_) {
    retired_ = std::move(floatAnimationDelegate_);
  }
  floatAnimationDelegate_ = std::move(adapter);
}

bool CurveValueInfo::Step() {
  if (!mCurve || !mCurveData) return true;
  if (!start) {
    if (engine::Time::time() - curTime < delay) return false;
    start = true;
    // The curve object is new after ResetValue, so it begins at its start point even without a
    // rewind.
    mCurve->Start(false, duration);
  }
  if (mCurve->IsTimeUp() || !mCurve->IsPlaying()) return true;
  float f = mCurve->Step();
  if (floatAnimationDelegate_) {
    struct Calling {
      CurveValueInfo& info;
      // Runs on a normal return and on an exception alike, so the replaced adapter is released
      // only once its callback has finished.
      ~Calling() {
        info.calling_ = false;
        info.retired_ = CurveValueAdapter();
      }
    } calling{*this};
    calling_ = true;
    floatAnimationDelegate_(f);
  }
  // The callback may have reset the record and removed the curve.
  return !mCurve || !mCurve->IsPlaying();
}

bool CurveValueInfo::IsTimeUp() const { return mCurve && mCurve->IsTimeUp(); }

void CurveValueInfo::RevertCurve() {
  if (mCurve && mCurveData) CurvePool::ReplaceTimebasedCurve(mCurveName, std::move(mCurveData));
  mCurveData.reset();
  mCurve.reset();
}

void CurveValueInfo::StartCurve(std::string_view curveName, Ease::Type type, float duration_,
                                CurveValueAdapter valueCallback, EndCallback end, float delay_) {
  SetFloatAnimationDelegate(std::move(valueCallback));
  delay = delay_;
  ResetValue(curveName, type, duration_, std::move(end));
}

void CurveValueInfo::NodifEnd() {
  if (!endAnimationDelegate) return;
  // The copy keeps the function alive while it runs, even if it restarts the record and replaces
  // the stored delegate.
  EndCallback end = endAnimationDelegate;
  end();
}

void CurveValueInfo::ResetData() {
  delay = 0.0f;
  RevertCurve();
  mCurveName.clear();
  SetFloatAnimationDelegate(CurveValueAdapter());
  endAnimationDelegate = nullptr;
  start = false;
  curTime = 0.0f;
  duration = 0.0f;
  id = 0;
  go.reset();
  hasGameObj = false;
}

}  // namespace varnos
