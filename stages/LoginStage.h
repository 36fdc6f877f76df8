#pragma once

#include <cstdint>
#include <functional>

#include "core/Stage.h"

namespace varnos {

// The stage between the launch and the first map: it hosts the login, register, information
// and server-list windows, which do the work, and waits until the map stage is requested. The
// client comes back to it when a reconnection fails or is cancelled.
class LoginStage : public Stage {
  ENGINE_COMPONENT(LoginStage, Stage)

 public:
  static constexpr std::int32_t kServersLoaded = 1006;
  static constexpr const char* kLoginWindow = "LoginWindow";
  static constexpr const char* kRegisterWindow = "RegisterWindow";
  static constexpr const char* kKorbaneWindow = "KorbaneWindow";
  static constexpr const char* kServersWindow = "ServersWindow";

 protected:
  void InitStateMachine() override;
  void OnDestroyStage(bool restart, std::function<void()> completion) override;
  void OnInitScene(std::function<void()> completion) override;
  void EnterStartState(fsm::State* from, fsm::State* to, fsm::Event& event) override;
};

}  // namespace varnos
