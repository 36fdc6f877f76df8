#include "core/fsm/FsmState.h"

#include <algorithm>
#include <charconv>

#include "core/fsm/FsmMachine.h"
#include "core/fsm/FsmTransition.h"
#include "platform/base/Log.h"
#include "platform/objects/Time.h"

namespace varnos::fsm {

State::State(std::string name) : name_(std::move(name)) {}

State::~State() = default;

bool State::IsCurrent(const State* child) const {
  for (const auto& s : currentStates_)
    if (s.get() == child) return true;
  return false;
}

void State::SetParent(State* parent) {
  if (parent == parent_) return;
  for (State* p = parent; p; p = p->parent_) {
    if (p == this) {
      engine::Log::Warning("can't add self or child as parent");
      return;
    }
  }
  std::shared_ptr<State> self = weak_from_this().lock();
  if (!self) {
    engine::Log::Error("FSM error: state " + name_ + " was not made with State::Make");
    return;
  }
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    if (parent_->initState_ == this) parent_->initState_ = nullptr;
  }
  if (parent) {
    parent->children_.push_back(self);
    if (parent->children_.size() == 1) parent->initState_ = this;
  }
  parent_ = parent;
}

void State::SetInitState(State* state) {
  if (state == initState_) return;
  bool isChild = std::any_of(children_.begin(), children_.end(),
                             [state](const auto& c) { return c.get() == state; });
  if (!isChild) {
    engine::Log::Error("FSM error: You must use child state as initial state.");
    initState_ = nullptr;
    return;
  }
  initState_ = state;
}

Machine* State::machine() {
  if (Machine* m = machine_.get()) return m;
  State* root = this;
  while (root->parent_) root = root->parent_;
  auto* m = dynamic_cast<Machine*>(root);
  if (m) machine_ = engine::Ref<Machine>(m);
  return m;
}

void State::LogDebug(const char* what, const State& state) {
  Machine* m = machine();
  if (!m || !m->logDebugInfo) return;
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, engine::Time::time());
  engine::Log::Info(std::string("FSM Debug: ") + what + " State - " + state.name() + " at " +
                    std::string(buf, r.ptr));
}

void State::EnterStates(Event& event, State* toEnter, State* toExit) {
  std::shared_ptr<State> entering = toEnter->weak_from_this().lock();
  if (!entering) return;
  currentStates_.push_back(entering);
  LogDebug("Enter", *toEnter);
  toEnter->OnEnter(toExit, toEnter, event);
  if (toEnter->children_.empty()) return;
  if (toEnter->mode_ == Mode::Parallel) {
    std::vector<std::shared_ptr<State>> kids = toEnter->children_;
    for (const auto& child : kids) toEnter->EnterStates(event, child.get(), toExit);
  } else if (State* init = toEnter->initState_) {
    toEnter->EnterStates(event, init, toExit);
  } else {
    engine::Log::Error("FSM error: can't find initial state in " + toEnter->name());
  }
}

void State::ExitAllStates(Event& event, State* toEnter) {
  std::vector<std::shared_ptr<State>> active = currentStates_;
  for (const auto& s : active) {
    s->ExitAllStates(event, toEnter);
    s->OnExit(s.get(), toEnter, event);
    LogDebug("Exit", *s);
  }
  currentStates_.clear();
}

void State::ExitStates(Event& event, State* toEnter, State* toExit) {
  std::shared_ptr<State> keep = toExit->weak_from_this().lock();
  toExit->ExitAllStates(event, toEnter);
  LogDebug("Exit", *toExit);
  toExit->OnExit(toExit, toEnter, event);
  auto it = std::find(currentStates_.begin(), currentStates_.end(), keep);
  if (it != currentStates_.end()) currentStates_.erase(it);
}

void State::OnEvent(Event& event) {
  if (onEvent) onEvent(this, event);
  for (std::size_t i = 0; i < currentStates_.size(); ++i) {
    std::shared_ptr<State> s = currentStates_[i];
    s->OnEvent(event);
  }
}

void State::OnAction() {
  if (onAction) onAction(this);
  for (std::size_t i = 0; i < currentStates_.size(); ++i) {
    std::shared_ptr<State> s = currentStates_[i];
    s->OnAction();
  }
}

void State::TestTransitions(std::vector<Transition*>& list, Event& event) {
  for (std::size_t i = 0; i < currentStates_.size(); ++i) {
    std::shared_ptr<State> s = currentStates_[i];
    bool taken = false;
    for (std::size_t k = 0; k < s->transitionList_.size(); ++k) {
      Transition* t = s->transitionList_[k].get();
      if (t->TestEvent(event)) {
        list.push_back(t);
        taken = true;
        break;
      }
    }
    if (!taken) s->TestTransitions(list, event);
  }
}

void State::ClearCurrentStatesRecursively() {
  std::vector<std::shared_ptr<State>> active;
  active.swap(currentStates_);
  for (const auto& s : active) s->ClearCurrentStatesRecursively();
  for (std::size_t i = 0; i < children_.size(); ++i) {
    std::shared_ptr<State> child = children_[i];
    child->ClearCurrentStatesRecursively();
  }
}

void State::OnEnter(State* from, State* to, Event& event) {
  if (onEnter) onEnter(from, to, event);
}

void State::OnExit(State* from, State* to, Event& event) {
  if (onExit) onExit(from, to, event);
}

int State::TotalStates() const {
  int n = 1;
  for (const auto& c : children_) n += c->TotalStates();
  return n;
}

}  // namespace varnos::fsm
