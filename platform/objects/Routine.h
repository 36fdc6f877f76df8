#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/AsyncOperation.h"

namespace engine {

class Component;
using RoutineId = std::uint64_t;

namespace detail {
enum class WaitKind : std::uint8_t {
  None,
  Frames,
  GameTime,
  RealTime,
  EndOfFrame,
  Predicate,
  Operation,
  Child
};
struct Wait {
  WaitKind kind = WaitKind::None;
  std::int64_t frame =
      0;  // Frames: resume when the frame count reaches it; others: frame suspended in
  double until = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> op;
  RoutineId child = 0;
};
}  // namespace detail

// A routine spread over frames: a C++ coroutine returning Routine, started with
// Component::StartRoutine. It runs at once up to its first wait, then resumes each time its
// wait is over, once per frame at most.
class Routine {
 public:
  struct promise_type {
    detail::Wait wait;
    std::exception_ptr error;
    RoutineId id = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  struct ChildAwaiter;
  // `co_await Child()` runs the child routine and resumes when it has finished.
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.valid(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

// Awaitables.
struct WaitFrames {
  int frames = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame : WaitFrames {
  NextFrame() : WaitFrames{1} {}
};
// Seconds of game time (scaled).
struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Seconds of real time.
struct WaitRealSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// After every LateUpdate of the frame.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
struct WaitOperation {
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const noexcept { return !op || op->isDone(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

template <class T>
requires std::derived_from<T, AsyncOperation> WaitOperation
operator co_await(std::shared_ptr<T> op) {
  return WaitOperation{std::move(op)};
}

// Runs the routines of one runtime. Owned by the Runtime.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine to its first wait. Returns its id (which may already have finished).
  RoutineId Start(Routine routine, Component* owner, RoutineId parent = 0);
  void Stop(RoutineId id);
  void StopOwned(Component* owner);
  bool IsRunning(RoutineId id) const;
  std::size_t count() const { return records_.size(); }

  void ResumeFrame();
  void ResumeEndOfFrame();
  void Clear();

 private:
  struct Record {
    RoutineId id;
    Routine::Handle handle;
    Component* owner;
    RoutineId parent;
    bool running = false;
    bool stopRequested = false;
  };
  bool Ready(Record& r, bool endOfFrame);
  void Resume(bool endOfFrame);
  // Resumes one step; ends the routine when it finished, failed or was stopped meanwhile.
  void Step(Record& r);
  void Finish(RoutineId id, bool failed);

  RoutineId nextId_ = 1;
  std::unordered_map<RoutineId, std::unique_ptr<Record>> records_;
  std::vector<RoutineId> order_;
};

}  // namespace engine
