/*
 * Logs why SerializeFields gave an empty text, naming the tag but never the field's content.
 */
#include "net/transport/CSNetMsgBaseReq.h"

#include "core/base/Debuger.h"

namespace varnos::Message {

void CSNetMsgBaseReq::RefuseField() const {
  Debuger::LogError("Serialize refused " + tag +
                    ": a text field holds a blank or a line break; nothing is sent");
}

}  // namespace varnos::Message
