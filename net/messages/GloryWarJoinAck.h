#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server looks for an opponent.
class GloryWarJoinAck : public SCNetMsgBaseAck {
 public:
  GloryWarJoinAck() { SetTag("sGloryWarJoin"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
