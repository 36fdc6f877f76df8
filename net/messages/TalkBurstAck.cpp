#include "net/messages/TalkBurstAck.h"

#include "core/events/EventGenerator.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"

namespace varnos::Message {

namespace {
const MsgManager::Registrar kTalkBurst(57, [] {
  MsgMgr::Instance().RegisterMsgHandler<TalkBurstAck>(&TalkBurstAck::OnTalkBurstAck);
});
}  // namespace

// The subscribers read the fields during the event: the object is reused for the next line.
void TalkBurstAck::OnTalkBurstAck(TalkBurstAck& msg) {
  EventGenerator::FireEvent(GeneratorType::TalkBurst, static_cast<const TalkBurstAck*>(&msg));
}

}  // namespace varnos::Message
