#include "core/fsm/FsmMachine.h"

#include <algorithm>

#include "core/fsm/FsmFinalState.h"
#include "platform/base/Log.h"

namespace varnos::fsm {

Machine::Machine()
    : State("fsm_state_machine"), startState_(std::make_shared<State>("fsm_start")) {}

void Machine::EnterInitial(Event& event) {
  if (mode() == Mode::Parallel) {
    std::vector<std::shared_ptr<State>> kids = children();
    for (const auto& child : kids) State::EnterStates(event, child.get(), startState_.get());
  } else if (State* init = initState()) {
    State::EnterStates(event, init, startState_.get());
  } else {
    engine::Log::Error("FSM error: can't find initial state in " + name());
  }
}

void Machine::Start() {
  if (machineState_ == MachineState::Running || machineState_ == MachineState::Paused) return;
  if (machineState_ == MachineState::Stopping && isUpdating_) {
    // The stop that is under way finishes first, when the update ends.
    restartPending_ = true;
    return;
  }
  machineState_ = MachineState::Running;
  if (onStart) onStart();
  Event event(Event::NULL_EVENT);
  EnterInitial(event);
}

void Machine::Stop() {
  if (machineState_ == MachineState::Stopped) return;
  if (isUpdating_) {
    machineState_ = MachineState::Stopping;
    return;
  }
  ProcessStop();
}

void Machine::Restart() {
  if (machineState_ != MachineState::Stopped) {
    if (isUpdating_) {
      machineState_ = MachineState::Stopping;
      restartPending_ = true;
      return;
    }
    ProcessStop();
  }
  Start();
}

void Machine::Pause() { machineState_ = MachineState::Paused; }
void Machine::Resume() { machineState_ = MachineState::Running; }

void Machine::Update() {
  if (machineState_ != MachineState::Running && machineState_ != MachineState::Stopping) return;
  isUpdating_ = true;
  if (machineState_ == MachineState::Running) {
    std::swap(curEventBufferIdx_, nextEventBufferIdx_);
    auto& list = eventBuffer_[curEventBufferIdx_];
    bool finished = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::shared_ptr<Event> event = list[i];
      if (HandleEvent(*event)) {
        finished = true;
        break;
      }
    }
    list.clear();
    if (finished) {
      machineState_ = MachineState::Stopping;
    } else {
      OnAction();
    }
  }
  isUpdating_ = false;
  if (machineState_ == MachineState::Stopping) {
    ProcessStop();
    if (restartPending_) {
      restartPending_ = false;
      Start();
    }
  }
}

void Machine::Send(std::int32_t eventId, bool immediately) {
  Send(std::make_shared<Event>(eventId), immediately);
}

void Machine::Send(std::shared_ptr<Event> event, bool immediately) {
  if (machineState_ == MachineState::Stopped || !event) return;
  if (!immediately) {
    eventBuffer_[nextEventBufferIdx_].push_back(std::move(event));
    return;
  }
  if (HandleEvent(*event)) {
    if (isUpdating_) {
      machineState_ = MachineState::Stopping;
    } else {
      ProcessStop();
    }
  } else {
    OnAction();
  }
}

bool Machine::HandleEvent(Event& event) {
  OnEvent(event);
  // The list is reused; an event handled from inside a handler gets a list of its own.
  std::vector<Transition*> transitions;
  transitions.swap(validTransitions_);
  transitions.clear();
  TestTransitions(transitions, event);
  ExitStates(event, transitions);
  ExecTransitions(event, transitions);
  EnterStates(event, transitions);
  transitions.clear();
  validTransitions_.swap(transitions);

  if (event.id != Event::FINISHED) return false;
  for (const auto& s : currentStates())
    if (!dynamic_cast<FinalState*>(s.get())) return false;
  return true;
}

void Machine::ExitStates(Event& event, const std::vector<Transition*>& transitions) {
  for (Transition* t : transitions) {
    State* source = t->source();
    if (State* p = source->parent()) p->ExitStates(event, t->target(), source);
  }
}

void Machine::ExecTransitions(Event& event, const std::vector<Transition*>& transitions) {
  for (Transition* t : transitions) t->OnTransition(event);
}

void Machine::EnterStates(Event& event, const std::vector<Transition*>& transitions) {
  for (Transition* t : transitions) {
    State* enter = t->target() ? t->target() : t->source();
    if (State* p = enter->parent()) p->EnterStates(event, enter, t->source());
  }
}

void Machine::ProcessStop() {
  eventBuffer_[0].clear();
  eventBuffer_[1].clear();
  ClearCurrentStatesRecursively();
  if (onStop) onStop();
  machineState_ = MachineState::Stopped;
}

namespace {

void ShowState(const State& state, int depth, bool active,
               const engine::DebugDraw::TextStyle& style) {
  static constexpr engine::Color kInactive{0.5f, 0.5f, 0.5f, 1.0f};
  engine::DebugDraw::Label(std::string(static_cast<std::size_t>(depth), '\t') + state.name(),
                           active ? engine::Color::green() : kInactive, style);
  for (const auto& child : state.children()) {
    const auto& now = state.currentStates();
    const bool on = std::find(now.begin(), now.end(), child) != now.end();
    ShowState(*child, depth + 1, on, style);
  }
}

}  // namespace

void Machine::ShowDebugGUI(const std::string& name, const engine::DebugDraw::TextStyle& style) {
  engine::DebugDraw::Label("State Machine (" + name + ")", engine::Color::white(), style);
  showDebugInfo = engine::DebugDraw::Toggle(showDebugInfo, "Show States");
  logDebugInfo = engine::DebugDraw::Toggle(logDebugInfo, "Log States");
  if (showDebugInfo) ShowState(*this, 0, true, style);
}

}  // namespace varnos::fsm
