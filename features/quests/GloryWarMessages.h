#pragma once

#include <cstdint>

#include "features/quests/GloryWarOpType.h"

namespace varnos {

namespace Message {
class GloryWarAck;
class GloryWarJoinAck;
class GloryWarStartAck;
class GloryWarInfoAck;
class GloryWarOpTypeAck;
class GloryWarAddMobAck;
class GloryWarWinAck;
class GloryWarMatchCancelAck;
}  // namespace Message

// The message manager's part for the glory war: the handlers that apply its acknowledgements to
// the team state and the glory-war manager, and the operation's sender. Their registrations join
// MsgManager::InitMsg in the protocol's order. Main thread only.
class GloryWarMessages {
 public:
  static constexpr const char* kWaitWindow = "GloryWaitWindow";

  // "cGloryWarOpType" with the operation.
  static void SendGloryWarOpTypeReq(GloryWarOpType type);

  static void OnGloryWarAck(Message::GloryWarAck& msg);
  static void OnGloryWarJoinAck(Message::GloryWarJoinAck& msg);
  static void OnGloryWarStartAck(Message::GloryWarStartAck& msg);
  static void OnGloryWarInfoAck(Message::GloryWarInfoAck& msg);
  static void OnGloryWarOpTypeAck(Message::GloryWarOpTypeAck& msg);
  static void OnGloryWarAddMobAck(Message::GloryWarAddMobAck& msg);
  static void OnGloryWarWinAck(Message::GloryWarWinAck& msg);
  static void OnGloryWarMatchCancelAck(Message::GloryWarMatchCancelAck& msg);
};

}  // namespace varnos
