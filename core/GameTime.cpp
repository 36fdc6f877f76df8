/*
 * Keeps a server clock by remembering the last server time together with the engine's real time at
 * that moment, then adding the real time passed since on each query. SetCurrentServerTime has to
 * run first; until then the clock counts from 1970. Pausing through the time scale is separate and
 * does not stop this clock.
 */
#include "core/GameTime.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/objects/Time.h"

namespace varnos {
namespace {

using namespace std::chrono;

// The dates the client can show: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.
const sys_seconds kFirstDate = sys_days(year(1) / January / 1);
const sys_seconds kLastDate =
    sys_days(year(9999) / December / 31) + hours(23) + minutes(59) + seconds(59);

// Sums wrap as the 64-bit arithmetic they stand for instead of overflowing.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

float Elapsed() { return engine::Time::realtimeSinceStartup() - GameTime::sTemServerTime(); }

}  // namespace

void GameTime::SetCurrentServerTime(std::int64_t milliseconds) {
  State& s = S();
  s.sCurrentServerMilliTime_ = milliseconds;
  // Whole seconds only: 1999 ms is kept as 1 s here, while the millisecond field keeps the
  // remainder. Half a second later CurrentTime gives 1 and CurrentMilliTime gives 2499.
  s.sCurrentServerTime_ = milliseconds / 1000;
  s.sTemServerTime_ = engine::Time::realtimeSinceStartup();
}

std::int64_t GameTime::CurrentTime() {
  State& s = S();
  return WrappingAdd(s.sCurrentServerTime_, static_cast<std::int64_t>(Elapsed()));
}

std::int64_t GameTime::CurrentMilliTime() {
  State& s = S();
  return WrappingAdd(s.sCurrentServerMilliTime_, static_cast<std::int64_t>(Elapsed() * 1000.0f));
}

GameTime::DateTime GameTime::ServerDataTime() { return GetCurDataTime(CurrentTime()); }

GameTime::DateTime GameTime::GetCurDataTime(std::int64_t secondsSince1970) {
  const std::int64_t first = kFirstDate.time_since_epoch().count();
  const std::int64_t last = kLastDate.time_since_epoch().count();
  // Checked before the conversion, so the returned date stays within the four-digit years.
  if (secondsSince1970 < first || secondsSince1970 > last) {
    engine::Log::Warning("GameTime: " + std::to_string(secondsSince1970) +
                         " s since 1970 is no date; clamped");
    return secondsSince1970 < first ? kFirstDate : kLastDate;
  }
  return DateTime(seconds(secondsSince1970));
}

float GameTime::time() { return engine::Time::realtimeSinceStartup(); }
float GameTime::fixDeltaTime() { return engine::Time::deltaTime(); }

void GameTime::StopGame(bool stop) {
  State& s = S();
  // A repeated stop must end here: going on would save the scale 0 as the one to restore, and
  // resuming would leave the game frozen.
  if (stop == s.gameStop_) return;
  s.gameStop_ = stop;
  if (stop) {
    s.mTimeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
  } else {
    engine::Time::SetTimeScale(s.mTimeScale_);
  }
}

}  // namespace varnos
