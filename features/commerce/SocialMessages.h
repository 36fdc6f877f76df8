#pragma once

#include <cstdint>

#include "features/commerce/MailOperate.h"

namespace varnos {

namespace Message {
class MailNewAck;
class MailClearAck;
class MailBreifAck;
class MailEndAck;
class RankQueryAck;
class RankWatchAck;
}  // namespace Message

class MailInfo;

// The message manager's part for mail, rankings and the look at another player's team: the
// handlers that apply those acknowledgements to the mail box and the rank cache or open the
// rank watch, and the mail's senders. Their registrations join MsgManager::InitMsg in the
// protocol's order. Main thread only.
class SocialMessages {
 public:
  static constexpr const char* kRankWatchWindow = "RankWatchWindow";

  static void SendMailQueryReq();
  // "cMailOperate" with the operation and the mail's id.
  static void SendMailOperateReq(const MailInfo& mail, MailOperate op);
  // "cMailQuickOperate" with the operation.
  static void SendMailQuickOperateReq(MailOperate op);

  static void OnMailNewAck(Message::MailNewAck& msg);
  static void OnMailClearAck(Message::MailClearAck& msg);
  static void OnMailBreifAck(Message::MailBreifAck& msg);
  static void OnMailEndAck(Message::MailEndAck& msg);
  static void OnRankQueryAck(Message::RankQueryAck& msg);
  // Opens the rank watch with a copy of the reply: the dispatcher reuses its object.
  static void OnRankWatchAck(Message::RankWatchAck& msg);
};

}  // namespace varnos
