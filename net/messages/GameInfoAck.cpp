#include "net/messages/GameInfoAck.h"

#include "core/events/EventGenerator.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"

namespace varnos::Message {

namespace {
// The profile window reads the values during the event: the window layer cannot see this
// class, so the event carries the fields rather than the message.
const MsgManager::Registrar kGameInfo(59, [] {
  MsgMgr::Instance().RegisterMsgHandler<GameInfoAck>(&GameInfoAck::OnGameInfoAck);
});
}  // namespace

void GameInfoAck::OnGameInfoAck(GameInfoAck& msg) {
  EventGenerator::FireEvent(GeneratorType::GameInfo, msg.startTime, msg.sumTime);
}

}  // namespace varnos::Message
