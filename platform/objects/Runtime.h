#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Services.h"
#include "platform/objects/Object.h"
#include "platform/objects/Routine.h"

namespace engine {

class Component;
class GameObject;
class Object;

enum class FramePhase : std::uint8_t {
  Idle,
  Inbox,
  Start,
  Update,
  Physics,
  Routines,
  Poll,
  Animation,
  LateUpdate,
  Render,
  EndOfFrame,
  Destroy,
  SceneSwitch,
};

// Per-runtime state of a library above the object model (rendering, audio, physics): a service
// made on first use through Runtime::System<T>() and ended with the other services, after the
// runtime's objects. The
// frame calls OnFrame at its Physics (before Update), Animation (after routines and polls, by
// game time) and Render (after LateUpdate) points, systems in the order they were made.
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual void OnFrame(FramePhase /*phase*/) {}
};

// The world and its frame loop. One runtime exists at a time; objects belong to it. Each Frame():
// advance the clock, deliver the platform inbox, run pending Starts, Update (root object first),
// resume routines, poll services (web requests), LateUpdate, end-of-frame routines, deferred
// destroys, then a requested scene switch. The runtime owns the world's services (see Services):
// they are made on first use and end, latest first, after the objects when the runtime ends.
class Runtime {
 public:
  explicit Runtime(std::shared_ptr<Clock> clock = nullptr);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime* Current() { return current_; }
  // The current runtime; a logic error when there is none.
  static Runtime& Require();

  void Frame();
  FramePhase phase() const { return phase_; }
  bool inFrame() const { return phase_ != FramePhase::Idle; }
  Clock& clock() { return *clock_; }

  // Components of the root object update before all others.
  void SetRootObject(GameObject* root);

  // Thread-safe: runs the function on the main thread in the next frame's inbox step (and
  // raises the frame wake-up, so that a paced loop runs that frame at once).
  void Post(std::function<void()> fn);

  using PollToken = std::uint64_t;
  PollToken AddPoll(std::function<void()> fn);
  void RemovePoll(PollToken token);

  // At the end of the frame every root object not marked to survive is destroyed, then load runs.
  void RequestSceneSwitch(std::function<void()> load);

  // Delivered to every component of every active object.
  void SetApplicationPause(bool paused);
  // OnApplicationQuit to every component of every active object, then the quit request is set.
  void Quit();
  // Destroys every object (OnDisable, OnDestroy); the destructor does it too.
  void Shutdown();

  Services& services() { return services_; }
  // The current runtime's service of that type, made on first use; a logic error when there is
  // no runtime.
  template <class T>
  static T& Service() {
    return Require().services_.Get<T>();
  }
  // The current runtime's service of that type, or nullptr when there is no runtime or the
  // service has not been made.
  template <class T>
  static T* FindService() {
    return current_ ? current_->services_.Find<T>() : nullptr;
  }
  // The runtime's system of type T (a RuntimeSystem with a default constructor): a service that
  // the frame also calls at its phases, made on first use. FindSystem gives nullptr when none was
  // made.
  template <class T>
  T& System() {
    if (T* found = services_.Find<T>()) return *found;
    T& made = services_.Get<T>();
    systems_.push_back({typeid(T).name(), &made});
    return made;
  }
  template <class T>
  T* FindSystem() const {
    return services_.Find<T>();
  }

  RoutineScheduler& routines() { return routines_; }
  // A routine that belongs to no component.
  RoutineId StartRoutine(Routine routine);

  const std::list<GameObject*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objectCount_; }
  std::size_t updateCount() const;

  // Runs f, logging a failure as an error naming what ran; true when it did not fail.
  template <class F>
  static bool Guard(std::string_view what, F&& f) {
    try {
      f();
      return true;
    } catch (...) {
      LogFailure(what, std::current_exception());
      return false;
    }
  }
  // The same for a component callback; the message names the class, callback and object.
  template <class F>
  static bool Guard(const Component& c, const char* callback, F&& f) {
    try {
      f();
      return true;
    } catch (...) {
      LogFailure(c, callback, std::current_exception());
      return false;
    }
  }
  static void LogFailure(std::string_view what, std::exception_ptr e);
  static void LogFailure(const Component& c, const char* callback, std::exception_ptr e);

 private:
  friend class GameObject;
  friend class Component;
  friend class Object;
  friend class ObjectBuilder;

  struct SlotList {
    std::vector<Component*> items;
    std::size_t holes = 0;
  };
  static void SlotAdd(SlotList& list, Component* c, std::int32_t Component::*slot);
  static void SlotRemove(SlotList& list, Component* c, std::int32_t Component::*slot);
  static void SlotCompact(SlotList& list, std::int32_t Component::*slot);

  // Scheduling hooks used by components.
  void QueueStart(Component* c);
  void Enroll(Component* c);
  void Unenroll(Component* c);
  void Forget(Component* c);
  void QueueDestroy(Object* o);
  void Bury(Object* o);

  void AdvanceClock();
  void DrainInbox();
  void RunStarts();
  void RunUpdates(SlotList& rootList, SlotList& list, bool late);
  void RunPolls();
  void RunDestroys();
  void RunSceneSwitch();
  void RunSystems(FramePhase phase);
  void ForEachActiveComponent(const std::function<void(Component*)>& fn);
  bool IsRootComponent(const Component* c) const;

  static inline Runtime* current_ = nullptr;

  std::shared_ptr<Clock> clock_;
  double startReal_ = 0;
  double lastReal_ = 0;
  FramePhase phase_ = FramePhase::Idle;

  std::list<GameObject*> roots_;
  std::size_t objectCount_ = 0;
  GameObject* rootObject_ = nullptr;

  SlotList starts_;
  SlotList updates_, rootUpdates_;
  SlotList lates_, rootLates_;

  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<Object*> graveyard_;

  std::mutex inboxMutex_;
  std::vector<std::function<void()>> inbox_;

  struct Poll {
    PollToken token;
    std::shared_ptr<const std::function<void()>> fn;
  };
  std::vector<Poll> polls_;
  PollToken nextPoll_ = 1;

  std::function<void()> sceneLoad_;
  bool sceneSwitchRequested_ = false;

  RoutineScheduler routines_;

  // The services that are frame systems, in the order they were made.
  struct SystemSlot {
    const char* name;
    RuntimeSystem* system;
  };
  std::vector<SystemSlot> systems_;
  // Last member: objects' OnDestroy may still use services, and services end before the rest.
  Services services_;
};

}  // namespace engine
