/*
 * Builds small state machines and checks what they do through a shared log of strings. The
 * fixture's helpers hook the states and transitions so that entries, exits and actions append a
 * line. A test builds its tree first, calls Start, then queues events with Send and lets Update
 * handle them, and compares the log or the active states with an exact list. The order of the
 * lines is therefore part of what is checked. The engine world supplies the clock and collects
 * reported errors. The last test reaches the same machine through a component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fsm/FSMBase.h"
#include "core/fsm/FsmEventTransition.h"
#include "core/fsm/FsmFinalState.h"
#include "core/fsm/FsmMachine.h"
#include "platform/render/DebugDraw.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::fsm {
namespace {

// A machine whose states write every enter, exit and transition to a log.
class FsmTest : public ::testing::Test {
 protected:
  FsmTest() : machine(std::make_shared<Machine>()) {}

  // The result may be dropped, as several tests do: the parent keeps the state in its tree. The
  // order of calls matters, since the first child added to a parent becomes its initial state.
  std::shared_ptr<State> Add(const std::string& name, State* parent) {
    auto s = State::Make(name, parent);
    Trace(s.get());
    return s;
  }
  // Each hook is a single slot, not a list. A test that assigns its own onEnter replaces this one
  // and must push the "enter" line itself if it wants it in the log.
  void Trace(State* s) {
    s->onEnter = [this](State*, State* to, Event&) { log.push_back("enter " + to->name()); };
    s->onExit = [this](State* from, State*, Event&) { log.push_back("exit " + from->name()); };
  }
  // The source state makes and keeps the transition, so the returned pointer is a plain one. A
  // null target is allowed and makes the source re-enter itself.
  EventTransition* On(State* from, State* to, int id, const std::string& name) {
    auto* t = from->Add<EventTransition>(to, id);
    // The name is captured by copy because the lambda runs long after this call has returned.
    t->onTransition = [this, name](Transition*, Event&) { log.push_back("do " + name); };
    return t;
  }
  // Looks one level down: for the machine it gives the active top states, not their active
  // children.
  std::vector<std::string> Active(State* s) {
    std::vector<std::string> names;
    for (const auto& c : s->currentStates()) names.push_back(c->name());
    return names;
  }

  // Declared before the machine, so it is constructed first and destroyed after it.
  engine::testing::World world;
  std::shared_ptr<Machine> machine;
  std::vector<std::string> log;
};

TEST_F(FsmTest, StartEntersTheInitialStateAndItsInitialChildren) {
  auto a = Add("a", machine.get());
  auto a1 = Add("a1", a.get());
  Add("a2", a.get());
  Add("b", machine.get());
  // Nobody called SetInitState: being added first is enough, at both levels of the tree.
  EXPECT_EQ(machine->initState(), a.get());  // the first child
  EXPECT_EQ(a->initState(), a1.get());
  int starts = 0;
  machine->onStart = [&] { ++starts; };
  machine->Start();
  // The second Start on a running machine does nothing: onStart stays at one call and the log
  // below holds no repeated entries.
  machine->Start();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(machine->machineState(), Machine::MachineState::Running);
  // The parent is entered before its child, and the siblings a2 and b are not entered at all.
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter a1"}));
  EXPECT_EQ(a1->machine(), machine.get());
}

TEST_F(FsmTest, QueuedEventsWaitForTheNextUpdate) {
  auto a = Add("a", machine.get());
  auto b = Add("b", machine.get());
  auto c = Add("c", machine.get());
  On(a.get(), b.get(), 1001, "a-b");
  On(b.get(), c.get(), 1002, "b-c");
  // Replaces the hook set by Add, hence the explicit log line. The Send happens while event 1001
  // is still being handled, so 1002 must not move the machine on to c in the same Update.
  b->onEnter = [&](State*, State*, Event&) {
    log.push_back("enter b");
    machine->Send(1002);  // queued from inside an update: handled in the next one
  };
  machine->Start();
  machine->Send(1001);
  machine->Update();
  EXPECT_EQ(Active(machine.get()), (std::vector<std::string>{"b"}));
  machine->Update();
  EXPECT_EQ(Active(machine.get()), (std::vector<std::string>{"c"}));
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "do a-b", "enter b", "exit b",
                                           "do b-c", "enter c"}));
}

// Both p and its descendant c react to 1005. The transition of p is taken and that of c is
// dropped, so "do c-c2" never shows up in the log.
TEST_F(FsmTest, AnOuterTransitionWinsAndDescendantsExitFirst) {
  auto p = Add("p", machine.get());
  auto c = Add("c", p.get());
  auto g = Add("g", c.get());
  auto q = Add("q", machine.get());
  // Added after c, so c remains the initial child of p and is active when the event arrives.
  auto c2 = Add("c2", p.get());
  On(p.get(), q.get(), 1005, "p-q");
  On(c.get(), c2.get(), 1005, "c-c2");
  machine->Start();
  // Drops the lines of the start, so that the comparison below covers the transition alone.
  log.clear();
  machine->Send(1005);
  machine->Update();
  EXPECT_EQ(log, (std::vector<std::string>{"exit g", "exit c", "exit p", "do p-q", "enter q"}));
  // States that were left keep no active child behind, neither p nor the nested c.
  EXPECT_TRUE(p->currentStates().empty());
  EXPECT_TRUE(c->currentStates().empty());
}

TEST_F(FsmTest, ParallelBranchesEachTakeATransitionExitsFirstThenActionsThenEntries) {
  auto par = Add("par", machine.get());
  // Set before Start, because entering par must then enter both children instead of the first one
  // alone.
  par->SetMode(State::Mode::Parallel);
  auto left = Add("left", par.get());
  auto l1 = Add("l1", left.get());
  auto l2 = Add("l2", left.get());
  auto right = Add("right", par.get());
  auto r1 = Add("r1", right.get());
  auto r2 = Add("r2", right.get());
  On(l1.get(), l2.get(), 1006, "l");
  On(r1.get(), r2.get(), 1006, "r");
  machine->Start();
  EXPECT_EQ(Active(par.get()), (std::vector<std::string>{"left", "right"}));
  log.clear();
  machine->Send(1006);
  machine->Update();
  // The work goes in phases across the branches: both exits, then both actions, then both entries.
  // Handling left completely before right would give "exit l1", "do l", "enter l2" first and fail
  // here.
  EXPECT_EQ(log, (std::vector<std::string>{"exit l1", "exit r1", "do l", "do r", "enter l2",
                                           "enter r2"}));
}

TEST_F(FsmTest, ATransitionWithoutTargetReentersItsSource) {
  auto a = Add("a", machine.get());
  Add("a1", a.get());
  // With no target, a is both source and destination. It is really left and entered again, its
  // child included, rather than just running the action.
  On(a.get(), nullptr, 1007, "again");
  machine->Start();
  log.clear();
  machine->Send(1007);
  machine->Update();
  EXPECT_EQ(log,
            (std::vector<std::string>{"exit a1", "exit a", "do again", "enter a", "enter a1"}));
}

TEST_F(FsmTest, AnUnmatchedEventOnlyReachesTheEventHandlers) {
  auto a = Add("a", machine.get());
  auto a1 = Add("a1", a.get());
  On(a.get(), nullptr, 1007, "again");
  std::vector<std::string> events;
  // The machine is itself a state with handlers. Its event handler runs before that of the active
  // leaf, as the order of the list below shows.
  machine->onEvent = [&](State* s, Event& e) {
    events.push_back(s->name() + std::to_string(e.id));
  };
  a1->onEvent = [&](State* s, Event& e) { events.push_back(s->name() + std::to_string(e.id)); };
  machine->Start();
  log.clear();
  machine->Send(4242);
  machine->Update();
  EXPECT_TRUE(log.empty());
  // Each entry is the name followed by the id, so "a1" and 4242 read as "a14242". The state a is
  // active too but has no handler, so it adds nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"fsm_state_machine4242", "a14242"}));
  EXPECT_EQ(Active(a.get()), (std::vector<std::string>{"a1"}));
}

TEST_F(FsmTest, APausedMachineKeepsItsEventsForAfterResume) {
  auto a = Add("a", machine.get());
  auto b = Add("b", machine.get());
  On(a.get(), b.get(), 1001, "a-b");
  int actions = 0;
  machine->onAction = [&](State*) { ++actions; };
  machine->Start();
  machine->Pause();
  machine->Send(1001);
  // While paused, an Update neither takes the event from the queue nor runs onAction, so the
  // counter stays at 0.
  machine->Update();
  EXPECT_EQ(Active(machine.get()), (std::vector<std::string>{"a"}));
  EXPECT_EQ(actions, 0);
  machine->Resume();
  // One Update after Resume is enough for both: it handles the event that was sent during the
  // pause and runs the machine's action once.
  machine->Update();
  EXPECT_EQ(Active(machine.get()), (std::vector<std::string>{"b"}));
  EXPECT_EQ(actions, 1);
}

TEST_F(FsmTest, MissingAndWrongInitialStatesAreReported) {
  auto a = Add("a", machine.get());
  auto a1 = Add("a1", a.get());
  auto stranger = State::Make("stranger", nullptr);
  // A state that is not a child is refused with an error, and the former initial state a1 is lost
  // as well: the result is null, not the old value.
  a->SetInitState(stranger.get());
  EXPECT_EQ(a->initState(), nullptr);
  machine->Start();
  // The first message comes from SetInitState, the second from Start on reaching a. The missing
  // child does not stop the start: a has no active child, yet the machine is running.
  EXPECT_EQ(world.errors,
            (std::vector<std::string>{"FSM error: You must use child state as initial state.",
                                      "FSM error: can't find initial state in a"}));
  EXPECT_TRUE(a->currentStates().empty());
  EXPECT_EQ(machine->machineState(), Machine::MachineState::Running);

  // A machine without states has the same problem at its top level, and the message then carries
  // the machine's own name.
  auto empty = std::make_shared<Machine>();
  empty->Start();
  EXPECT_EQ(world.errors.back(), "FSM error: can't find initial state in fsm_state_machine");
}

TEST_F(FsmTest, AttachingRefusesCyclesAndMovesTheInitialState) {
  auto a = Add("a", machine.get());
  auto a1 = Add("a1", a.get());
  auto a2 = Add("a2", a.get());
  std::vector<std::string> warnings;
  auto token =
      engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Warning) warnings.push_back(m);
      });
  // Two refused calls, first with a descendant and then with the state itself. Each gives one
  // warning and leaves the parent as it was.
  a->SetParent(a1.get());
  a->SetParent(a.get());
  // The callback refers to the local vector, so it is removed before that vector goes out of
  // scope.
  engine::Log::RemoveCallback(token);
  EXPECT_EQ(warnings, (std::vector<std::string>(2, "can't add self or child as parent")));
  EXPECT_EQ(a->parent(), machine.get());
  a1->SetParent(machine.get());  // leaving a: a loses its initial state
  // The remaining child a2 is not promoted in place of a1. The sizes below follow: a keeps a2, and
  // the machine now holds a and a1.
  EXPECT_EQ(a->initState(), nullptr);
  EXPECT_EQ(a->children().size(), 1u);
  EXPECT_EQ(machine->children().size(), 2u);
}

TEST_F(FsmTest, TotalStatesCountsTheWholeTree) {
  auto a = Add("a", machine.get());
  auto b = Add("b", machine.get());
  for (const char* n : {"b1", "b2", "b3"}) Add(n, b.get());
  // The machine counts itself: 1 for it, 2 for a and b, 3 for the children of b.
  EXPECT_EQ(machine->TotalStates(), 6);
}

// The debug display lists the tree, the active branch green, and its two toggles switch the
// tree and the log lines.
TEST_F(FsmTest, TheDebugDisplayDrawsTheTreeWhileShownAndItsTogglesSwitchIt) {
  auto a = Add("a", machine.get());
  auto a1 = Add("a1", a.get());
  Add("a2", a.get());
  Add("b", machine.get());
  machine->Start();
  using Item = engine::DebugDraw::Item;
  // Turns each drawn item into its text and one word. Toggles give their value and white text
  // gives "label"; "grey" stands for any colour other than green or white.
  auto lines = [] {
    std::vector<std::string> out;
    for (const Item& item : engine::DebugDraw::items()) {
      std::string colour = item.color == engine::Color::green() ? "green" : "grey";
      if (item.kind == Item::Kind::Toggle)
        colour = std::string("toggle ") + (item.value ? "on" : "off");
      else if (item.color == engine::Color::white())
        colour = "label";
      out.push_back(item.text + " " + colour);
    }
    return out;
  };
  machine->ShowDebugGUI("Door");
  // The tabs give the depth in the tree. Green marks the machine and the active path a, a1; the
  // siblings stay grey.
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"State Machine (Door) label", "Show States toggle on",
                                      "Log States toggle off", "fsm_state_machine green",
                                      "\ta green", "\t\ta1 green", "\t\ta2 grey", "\tb grey"}));
  // A new frame starts a new drawing; a tap on "Show States" hides the tree.
  world.Step();
  EXPECT_TRUE(engine::DebugDraw::items().empty());
  // A press takes effect in the next ShowDebugGUI, so the two flags are checked after that call.
  // Each flips from its earlier value: showing from on to off, logging from off to on.
  engine::DebugDraw::PressToggle("Show States");
  engine::DebugDraw::PressToggle("Log States");
  machine->ShowDebugGUI("Door");
  EXPECT_FALSE(machine->showDebugInfo);
  EXPECT_TRUE(machine->logDebugInfo);
  EXPECT_EQ(lines(), (std::vector<std::string>{"State Machine (Door) label",
                                               "Show States toggle off", "Log States toggle on"}));
  (void)a1;
}

TEST_F(FsmTest, AFinalStateFinishesAndStopsTheMachine) {
  auto a = Add("a", machine.get());
  // Not made through Add, so its entry is not logged; the counter below watches it instead.
  auto done = State::Make<FinalState>("done", machine.get());
  int userEnter = 0;
  done->onEnter = [&](State*, State*, Event&) { ++userEnter; };  // keeps the finishing
  On(a.get(), done.get(), 1001, "finish");
  bool stopped = false;
  machine->onStop = [&] { stopped = true; };
  machine->Start();
  machine->Send(1001);
  machine->Update();  // enters done, which queues FINISHED
  EXPECT_EQ(userEnter, 1);
  // Entering the final state does not stop the machine at once. The finishing event waits in the
  // queue for the following Update.
  EXPECT_FALSE(stopped);
  machine->Update();
  EXPECT_TRUE(stopped);
  EXPECT_EQ(machine->machineState(), Machine::MachineState::Stopped);
  EXPECT_TRUE(machine->currentStates().empty());
  machine->Send(1001);  // dropped
  EXPECT_EQ(machine->queuedEvents(), 0u);
}

TEST_F(FsmTest, ImmediateSendsRunAtOnceAndStopsDuringAnUpdateWaitForItsEnd) {
  auto a = Add("a", machine.get());
  auto b = Add("b", machine.get());
  On(a.get(), b.get(), 1001, "a-b");
  int actions = 0;
  machine->onAction = [&](State*) { ++actions; };
  machine->Start();
  // The second argument handles the event inside the call, without an Update. The machine's action
  // runs along with it, which is why the counter is already 1.
  machine->Send(1001, true);
  EXPECT_EQ(Active(machine.get()), (std::vector<std::string>{"b"}));
  EXPECT_EQ(actions, 1);
  b->onAction = [&](State*) {
    // Called from inside an Update, Stop moves the machine to Stopping; it reaches Stopped when
    // that Update ends.
    machine->Stop();
    EXPECT_EQ(machine->machineState(), Machine::MachineState::Stopping);
  };
  machine->Update();
  EXPECT_EQ(machine->machineState(), Machine::MachineState::Stopped);
}

TEST_F(FsmTest, ARestartInsideAnUpdateStopsFirstThenStarts) {
  auto a = Add("a", machine.get());
  auto b = Add("b", machine.get());
  On(a.get(), b.get(), 1001, "a-b");
  // The restart is asked for while b is still being entered. The Update must finish with a active
  // again, and as b is not entered by the restart, this hook does not fire a second time.
  b->onEnter = [&](State*, State*, Event&) { machine->Restart(); };
  machine->Start();
  machine->Send(1001);
  machine->Update();
  EXPECT_EQ(Active(machine.get()), (std::vector<std::string>{"a"}));
  EXPECT_EQ(machine->machineState(), Machine::MachineState::Running);
}

TEST_F(FsmTest, DebugLinesAreLoggedOnlyWhenAsked) {
  auto a = Add("a", machine.get());
  std::vector<std::string> infos;
  auto token =
      engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogType t) {
        // Keeps plain log lines and leaves out errors and warnings, which other code may write.
        if (t == engine::LogType::Log) infos.push_back(m);
      });
  machine->Start();
  machine->Restart();
  EXPECT_TRUE(infos.empty());
  machine->logDebugInfo = true;
  // Moves the clock so that the time in the logged line is a known value other than zero.
  world.Step(0.25);
  machine->Restart();
  engine::Log::RemoveCallback(token);
  EXPECT_EQ(infos, (std::vector<std::string>{"FSM Debug: Enter State - a at 0.25"}));
}

// A component that describes its machine by overriding InitStateMachine. The machine exists by
// then, so states can be attached to it directly, and the tree keeps them after the local pointers
// are gone. The state closed is made first and is therefore the initial one.
class Door : public FSMBase {
  ENGINE_COMPONENT(Door, FSMBase)
 protected:
  void InitStateMachine() override {
    auto closed = State::Make("closed", stateMachine());
    auto open = State::Make("open", stateMachine());
    closed->Add<EventTransition>(open.get(), Event::USER_FIELD + 1);
  }
};

TEST_F(FsmTest, TheComponentBuildsItsMachineWhenCreated) {
  Door* door = engine::GameObject::Create("door")->AddComponent<Door>();
  Machine* m = door->stateMachine();
  ASSERT_NE(m, nullptr);
  // The machine and its two states are there right after AddComponent; the test never calls
  // InitStateMachine itself.
  EXPECT_EQ(m->TotalStates(), 3);
  m->Start();
  // Must equal the USER_FIELD + 1 used when the door's transition was added, or the door stays
  // closed.
  m->Send(1001);
  m->Update();
  EXPECT_EQ(m->currentStates().front()->name(), "open");
  // Takes the machine from open back to its initial state, through the component instead of the
  // machine.
  door->Reset();
  EXPECT_EQ(m->currentStates().front()->name(), "closed");
  door->Pause();
  EXPECT_EQ(m->machineState(), Machine::MachineState::Paused);
}

}  // namespace
}  // namespace varnos::fsm
