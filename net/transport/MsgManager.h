#pragma once

#include <vector>

#include "net/transport/MsgMgr.h"
#include "platform/base/Delegate.h"

namespace varnos {

// The game's message manager: registers the handler of every acknowledgement with the
// dispatcher at start-up and applies acknowledgements to the game state. Main thread only.
//
// The message libraries above the transport add their handlers through a registration: a
// numbered step (the protocol's registration order) that InitMsg runs in number order.
//
//   const MsgManager::Registrar kLogin(1, [] { MsgMgr::Instance().RegisterMsgHandler<...>(...); });
class MsgManager {
 public:
  // One numbered registration step; steps of equal number run in the order they were added.
  struct Registration {
    int order = 0;
    void (*install)() = nullptr;
  };
  // Adds a step at static initialisation (a fixed table, like the component registry).
  struct Registrar {
    Registrar(int order, void (*install)()) { AddRegistration(order, install); }
  };
  static void AddRegistration(int order, void (*install)());
  // A step that registers one free handler of acknowledgement A:
  //   const MsgManager::Registrar kTask(85, &MsgManager::Install<TaskAck, &OnTaskAck>);
  template <class A, void (*handler)(A&)>
  static void Install() {
    Message::MsgMgr::Instance().RegisterMsgHandler<A>(handler);
  }
  // Every step, in the order InitMsg runs them.
  static std::vector<Registration> Registrations();

  // The current runtime's manager.
  static MsgManager& Instance();

  // Run, when set, at the start of the login reply's and the user record's handlers.
  engine::Action<> loginSuccess;
  engine::Action<> enterGameSuccess;

  // Registers every acknowledgement handler with Message::MsgMgr::Instance(); called once, when
  // the launch stage enters "enterGame" (a second call in the same runtime changes nothing, so
  // no handler runs twice). Messages whose fields are secret (payment, login) register their
  // tags with MsgRedaction in their step too, before their first line can be logged.
  void InitMsg();
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace varnos
