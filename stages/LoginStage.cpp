/*
 * Opens the login window when the stage's scene is initialised and destroys the login windows a
 * frame after the stage ends; the server list leads on through the kServersLoaded event.
 */
#include "stages/LoginStage.h"

#include "core/IRootServices.h"
#include "core/fsm/FsmEventTransition.h"
#include "core/fsm/FsmMachine.h"
#include "core/fsm/FsmState.h"
#include "core/timers/TimerManager.h"

namespace varnos {

void LoginStage::InitStateMachine() {
  Stage::InitStateMachine();
  auto servers = fsm::State::Make("LoadServersState", mainloop());
  auto enter = fsm::State::Make("enterGame", mainloop());
  servers->Add<fsm::EventTransition>(enter.get(), kServersLoaded);
}

void LoginStage::EnterStartState(fsm::State*, fsm::State*, fsm::Event&) {
  // After one of these three stages an empty scene replaces the old one first; from any other, the
  // state runs at once.
  if (lastStage == StageType::CreateRoleStage || lastStage == StageType::DungeonStage ||
      lastStage == StageType::TownStage) {
    LoadScene("Empty", [ref = engine::Ref<LoginStage>(this)] {
      // The load may finish after the stage is gone.
      if (LoginStage* stage = ref.get()) stage->RunState();
    });
  } else {
    RunState();
  }
}

void LoginStage::OnInitScene(std::function<void()> completion) {
  if (IRootServices* services = IRootServices::current()) services->OpenWindow(kLoginWindow);
  Stage::OnInitScene(std::move(completion));
}

void LoginStage::OnDestroyStage(bool restart, std::function<void()> completion) {
  Stage::OnDestroyStage(restart, std::move(completion));
  TimerManager::StartFramer(1, TimeMode::Once, [] {
    // Looked up when the timer fires, not captured, as the services may have gone by then.
    IRootServices* services = IRootServices::current();
    if (!services) return;
    for (const char* window : {kLoginWindow, kRegisterWindow, kKorbaneWindow, kServersWindow})
      services->DestroyWindow(window);
  });
}

}  // namespace varnos
