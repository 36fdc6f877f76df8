#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/fsm/FsmEvent.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Ref.h"

namespace varnos::fsm {

class Machine;
class Transition;

// A named state of a hierarchical state machine. Its children are either exclusive (one active
// at a time, starting with initState) or parallel (all active together). A state owns its
// children and the transitions that leave it; make states with State::Make.
class State : public engine::Weakable, public std::enable_shared_from_this<State> {
 public:
  ENGINE_NESTED_ENUM(Mode, std::int32_t, Exclusive = 0, Parallel = 1)

  using EnterHandler = std::function<void(State* from, State* to, Event& event)>;
  using ExitHandler = std::function<void(State* from, State* to, Event& event)>;
  using EventHandler = std::function<void(State* state, Event& event)>;
  using ActionHandler = std::function<void(State* state)>;

  explicit State(std::string name);
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  virtual ~State();

  // Makes a state and attaches it to the parent, which then owns it. Keep the result to hold a
  // state that has no parent.
  template <class S = State, class... A>
  requires std::is_base_of_v<State, S>
  static std::shared_ptr<S> Make(std::string name, State* parent, A&&... args) {
    auto state = std::make_shared<S>(std::move(name), std::forward<A>(args)...);
    if (parent) state->SetParent(parent);
    return state;
  }

  const std::string& name() const { return name_; }
  State* parent() const { return parent_; }
  // Moves the state under another parent (or none). Refuses this state or a descendant.
  void SetParent(State* parent);
  State* initState() const { return initState_; }
  // Must be one of the children; anything else is refused and leaves no initial state.
  void SetInitState(State* state);
  Mode mode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  // The machine at the root of the parent chain, looked up once and then kept.
  virtual Machine* machine();

  const std::vector<std::unique_ptr<Transition>>& transitionList() const { return transitionList_; }
  const std::vector<std::shared_ptr<State>>& currentStates() const { return currentStates_; }
  const std::vector<std::shared_ptr<State>>& children() const { return children_; }
  bool IsCurrent(const State* child) const;

  EnterHandler onEnter;
  ExitHandler onExit;
  EventHandler onEvent;
  ActionHandler onAction;

  // A transition of kind T from this state to the target (none re-enters this state).
  template <class T>
  T* Add(State* target) {
    auto t = std::make_unique<T>(this, target);
    T* raw = t.get();
    transitionList_.push_back(std::move(t));
    return raw;
  }
  template <class T>
  T* Add(State* target, std::int32_t eventID) {
    T* t = Add<T>(target);
    t->eventID = eventID;
    return t;
  }

  void EnterStates(Event& event, State* toEnter, State* toExit);
  void ExitStates(Event& event, State* toEnter, State* toExit);
  void ExitAllStates(Event& event, State* toEnter);
  void OnEvent(Event& event);
  void OnAction();
  void TestTransitions(std::vector<Transition*>& list, Event& event);
  void ClearCurrentStatesRecursively();
  virtual void OnEnter(State* from, State* to, Event& event);
  virtual void OnExit(State* from, State* to, Event& event);

  int TotalStates() const;

 protected:
  void LogDebug(const char* what, const State& state);

 private:
  std::string name_;
  State* parent_ = nullptr;
  State* initState_ = nullptr;
  Mode mode_ = Mode::Exclusive;
  engine::Ref<Machine> machine_;
  std::vector<std::unique_ptr<Transition>> transitionList_;
  std::vector<std::shared_ptr<State>> currentStates_;
  std::vector<std::shared_ptr<State>> children_;
};

}  // namespace varnos::fsm
