#pragma once

#include <memory>

#include "net/transport/SCNetMsgBaseAck.h"
#include "platform/base/Delegate.h"

namespace varnos::Message {

// One dispatcher entry: the tag's reusable acknowledgement object and its handler chain.
class SCNetMsgEventArgs {
 public:
  std::unique_ptr<SCNetMsgBaseAck> msg;
  engine::Action<SCNetMsgBaseAck&> handler;
};

}  // namespace varnos::Message
