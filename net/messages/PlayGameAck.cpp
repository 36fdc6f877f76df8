#include "net/messages/PlayGameAck.h"

#include "core/events/EventGenerator.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"

namespace varnos::Message {

namespace {
const MsgManager::Registrar kPlayGame(60, [] {
  MsgMgr::Instance().RegisterMsgHandler<PlayGameAck>(&PlayGameAck::OnPlayGameAck);
});
}  // namespace

// The subscribers read the fields during the event: the object is reused for the next line.
void PlayGameAck::OnPlayGameAck(PlayGameAck& msg) {
  EventGenerator::FireEvent(GeneratorType::PlayGame, static_cast<const PlayGameAck*>(&msg));
}

}  // namespace varnos::Message
