#pragma once

namespace varnos {

// The game's message manager: registers the handler of every acknowledgement with the
// dispatcher at start-up and applies acknowledgements to the game state. Main thread only.
class MsgManager {
 public:
  // The current runtime's manager.
  static MsgManager& Instance();

  // Registers every acknowledgement handler with Message::MsgMgr::Instance(); called once, when
  // the launch stage enters "enterGame". Messages whose fields are secret (payment, login)
  // register their tags with MsgRedaction here too, before their first line can be logged.
  void InitMsg();
};

}  // namespace varnos
