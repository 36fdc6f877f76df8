#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/EnumInfo.h"

namespace varnos {

// Once: the callback runs once, then the timer goes. Loop: it runs every period until removed.
ENGINE_ENUM(TimeMode, std::int32_t, Once = 0, Loop = 1)

using TimerCallback = std::function<void()>;

// A timer of the timer service: counts game time (Timer) or frames (Framer).
class ITimer {
 public:
  enum class Kind : std::uint8_t { Timer = 0, Framer = 1 };

  virtual ~ITimer() = default;

  Kind kind() const { return kind_; }
  std::int64_t id() const { return id_; }
  void SetId(std::int64_t id) { id_ = id; }
  bool pause() const { return pause_; }
  void SetPause(bool pause) { pause_ = pause; }
  bool stop() const { return stop_; }
  void SetStop(bool stop) { stop_ = stop; }
  bool isTimeout() const { return isTimeout_; }
  void SetIsTimeout(bool timeout) { isTimeout_ = timeout; }
  TimeMode timeMode() const { return timeMode_; }

  virtual void Tick() = 0;
  virtual void ResetData() = 0;
  virtual void Putback() = 0;
  // Runs the callback, if any.
  void NotifComplete();

 protected:
  explicit ITimer(Kind kind) : kind_(kind) {}

  TimerCallback onComplete_;
  TimeMode timeMode_ = TimeMode::Once;
  bool pause_ = false;
  bool stop_ = false;
  bool isTimeout_ = false;
  std::int64_t id_ = 0;

 private:
  friend class TimerManager;
  friend class TimerPool;
  friend class TimerCtrl;

  Kind kind_;
  // Changes whenever the callback is replaced; see NotifComplete.
  std::uint32_t callbackStamp_ = 0;
  // Bookkeeping of the service: waiting in the removal list, and why.
  bool removeQueued_ = false;
  bool removeRequested_ = false;
  bool pooled_ = false;
  std::uint32_t poolGeneration_ = 0;
  // A timed-out timer was notified: one whose callback failed is not notified again.
  bool notified_ = false;

 protected:
  void SetCallback(TimerCallback cb) {
    onComplete_ = std::move(cb);
    ++callbackStamp_;
    notified_ = false;
  }
};

}  // namespace varnos
