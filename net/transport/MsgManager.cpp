#include "net/transport/MsgManager.h"

namespace varnos {

MsgManager& MsgManager::Instance() {
  static MsgManager* instance = new MsgManager();
  return *instance;
}

void MsgManager::InitMsg() {
  // Acknowledgement handlers register here, in protocol order, as their messages are defined.
}

}  // namespace varnos
