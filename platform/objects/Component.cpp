/*
 * Drives a component's enabled state and the routines and named handlers that go with it.
 * SetEnabled records the wish; SyncEnabled weighs it against the object's state and calls OnEnable
 * or OnDisable on a change. enabledCalled_ holds the side last reached, and StartRoutine refuses
 * work while it is false.
 */
#include "platform/objects/Component.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SyncEnabled();
}

bool Component::isActiveAndEnabled() const { return enabledCalled_; }

void Component::SyncEnabled() {
  if (!gameObject_ || gameObject_->transform() == this) return;
  bool want = awoken_ && enabled_ && !destroying_ && gameObject_->activeInHierarchy() &&
              !gameObject_->asleep_;
  if (want == enabledCalled_) return;
  Runtime& rt = *gameObject_->runtime_;
  if (want) {
    // Set before the callback, so that OnEnable can start routines and a SetEnabled(false) inside
    // it is seen as a change and runs OnDisable.
    enabledCalled_ = true;
    Runtime::Guard(*this, "OnEnable", [this] { OnEnable(); });
    if (!enabledCalled_) return;  // disabled again by its own OnEnable
    if (!started_) {
      rt.QueueStart(this);
    } else {
      rt.Enroll(this);
    }
  } else {
    // Cleared first, so that a StartRoutine call from OnDisable is refused after the owned
    // routines have been stopped.
    enabledCalled_ = false;
    rt.Unenroll(this);
    rt.routines().StopOwned(this);
    Runtime::Guard(*this, "OnDisable", [this] { OnDisable(); });
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!enabledCalled_) {
    Log::Warning("Routine not started: '" + name() + "' (" + std::string(TypeName()) +
                 ") is not active");
    return 0;
  }
  return gameObject_->runtime_->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
  if (gameObject_) gameObject_->runtime_->routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (gameObject_) gameObject_->runtime_->routines().StopOwned(this);
}

namespace {
class MethodFinder : public Methods {
 public:
  explicit MethodFinder(std::string_view name) : name_(name) {}
  void Method(std::string_view name, const std::function<void()>& call) override {
    // The first declaration of a name wins, so with bases declaring first, a base's entry hides a
    // derived one.
    if (!found && name == name_) found = call;
  }
  std::function<void()> found;

 private:
  std::string_view name_;
};
}  // namespace

bool Component::InvokeMethod(std::string_view method) {
  MethodFinder finder(method);
  ReflectMethods(finder);
  if (!finder.found) return false;
  Runtime::Guard(*this, "handler", finder.found);
  // True means the name was found, even if the handler failed inside the guard.
  return true;
}

}  // namespace engine
