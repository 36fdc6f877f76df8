#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "net/messages/CommentReq.h"

namespace varnos {

namespace Message {
class AccountSucAck;
class CreateUserAck;
class UserAck;
class UserAttrAck;
class LoadUserEndAck;
class HeartAck;
class TextAck;
class TeamOverAck;
}  // namespace Message

// The handlers of the login and user messages and their senders, the message manager's part
// for the login: the login reply, the user's creation and record, attribute updates, the load
// end (first login and reconnection), the heartbeat, server notices and the end of a team run.
// Their registrations join MsgManager::InitMsg in the protocol's order, with the masking of the
// login's account fields. Main thread only.
class LoginMessages {
 public:
  static LoginMessages& Instance();

  void SendLoadUser();
  void SendCommentReq(Message::CommentReq::CommentType type);

  void OnAccountSucAckBack(Message::AccountSucAck& msg);
  void OnCreateUserAck(Message::CreateUserAck& msg);
  void OnUserAckBack(Message::UserAck& msg);
  void OnUserAttrAck(Message::UserAttrAck& msg);
  void OnLoadUserEndAck(Message::LoadUserEndAck& msg);
  void OnHeartAck(Message::HeartAck& msg);
  void OnTextAck(Message::TextAck& msg);
  void OnTeamOverAck(Message::TeamOverAck& msg);

  // The ids of a guide list: nothing for "0", else the integers between ",", others left out.
  static std::optional<std::vector<std::int32_t>> ParseGuides(std::string_view text);
  // The format arguments of a notice: the non-empty parts between ",".
  static std::vector<std::string> ParseNoticeArgs(std::string_view text);

  // Registers the masking of the login's secret fields (InitMsg's first step).
  static void RegisterRedactions();
};

}  // namespace varnos
