#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/FsmEvent.h"
#include "core/fsm/FsmState.h"
#include "core/fsm/FsmTransition.h"
#include "platform/base/EnumInfo.h"
#include "platform/render/DebugDraw.h"

namespace varnos::fsm {

// The root of a state tree. Events are queued and handled once per Update, in the order sent;
// events sent while a list is handled wait for the next Update. Main thread only.
class Machine : public State {
 public:
  ENGINE_NESTED_ENUM(MachineState, std::int32_t, Running = 0, Paused = 1, Stopping = 2, Stopped = 3)

  Machine();

  bool showDebugInfo = true;
  bool logDebugInfo = false;
  std::function<void()> onStart;
  std::function<void()> onStop;

  MachineState machineState() const { return machineState_; }
  State* startState() const { return startState_.get(); }
  bool isUpdating() const { return isUpdating_; }
  Machine* machine() override { return this; }

  void Start();
  void Stop();
  // Stops and starts again. Inside an update the restart happens when the update ends, after
  // the stop.
  void Restart();
  void Pause();
  void Resume();
  void Update();

  void Send(std::int32_t eventId, bool immediately = false);
  void Send(std::shared_ptr<Event> event, bool immediately = false);

  // Handles one event; true when it finished the machine.
  bool HandleEvent(Event& event);
  using State::EnterStates;
  using State::ExitStates;
  void ExitStates(Event& event, const std::vector<Transition*>& transitions);
  void ExecTransitions(Event& event, const std::vector<Transition*>& transitions);
  void EnterStates(Event& event, const std::vector<Transition*>& transitions);
  void ProcessStop();

  std::size_t queuedEvents() const { return eventBuffer_[nextEventBufferIdx_].size(); }

  // The debug display, drawn through the engine's debug interface: the label "State Machine
  // (name)", the toggles "Show States" and "Log States" bound to showDebugInfo and
  // logDebugInfo, then, while showDebugInfo holds, a line per state (a tab per level below the
  // machine, then its name), green when it is active in its parent (the machine is), grey
  // otherwise; children follow their parent in order.
  void ShowDebugGUI(const std::string& name, const engine::DebugDraw::TextStyle& style = {});

 private:
  void EnterInitial(Event& event);

  MachineState machineState_ = MachineState::Stopped;
  std::shared_ptr<State> startState_;
  std::vector<std::shared_ptr<Event>> eventBuffer_[2];
  int curEventBufferIdx_ = 0;
  int nextEventBufferIdx_ = 1;
  bool isUpdating_ = false;
  bool restartPending_ = false;
  std::vector<Transition*> validTransitions_;
};

}  // namespace varnos::fsm
