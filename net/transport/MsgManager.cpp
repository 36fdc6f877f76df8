#include "net/transport/MsgManager.h"

#include "platform/objects/Runtime.h"

namespace varnos {

MsgManager& MsgManager::Instance() { return engine::Runtime::Service<MsgManager>(); }

void MsgManager::InitMsg() {
  // Acknowledgement handlers register here, in protocol order, as their messages are defined.
}

}  // namespace varnos
