/*
 * Turns each data-layer call into a short-lived request object and passes it to the network
 * manager. Nothing is kept here and no result goes back to the caller.
 */
#include "net/transport/GameRequests.h"

#include "net/transport/GameEventReq.h"
#include "net/transport/LocalSaveReq.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/QueryGameInfoReq.h"
#include "net/transport/TaskShowNpcReq.h"
#include "net/transport/TeamOverReq.h"

namespace varnos {

void GameRequests::SendLocalSave(std::int64_t id) {
  network_.SendMsgToServer(Message::LocalSaveReq(id));
}

void GameRequests::SendTaskShowNpc(std::int32_t npcId) {
  network_.SendMsgToServer(Message::TaskShowNpcReq(npcId));
}

void GameRequests::SendTeamOver() { network_.SendMsgToServer(Message::TeamOverReq()); }

void GameRequests::SendQueryGameInfo() { network_.SendMsgToServer(Message::QueryGameInfoReq()); }

void GameRequests::SendGameEvent(std::int32_t eventId) {
  // Default-constructed, so the id must be set before sending; otherwise the line would read
  // "cGameEvent 0".
  Message::GameEventReq req;
  req.eventID = eventId;
  network_.SendMsgToServer(req);
}

}  // namespace varnos
