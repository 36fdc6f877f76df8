/*
 * Carries mail and ranking traffic between the server connection and the game's managers. The
 * file-scope registrars hand MsgManager an installer for each acknowledgement, and running an
 * installer makes MsgMgr call the matching handler when that message arrives. The handlers keep no
 * state: they look up the mail box, rank cache or UI manager at the moment of the message and drop
 * it when that object does not exist. The senders build a request and pass it straight to
 * NetworkManager.
 */
#include "features/commerce/SocialMessages.h"

#include <memory>
#include <string>

#include "features/commerce/MailInfo.h"
#include "features/commerce/MailManager.h"
#include "features/commerce/RankManager.h"
#include "net/messages/MailBreifAck.h"
#include "net/messages/MailClearAck.h"
#include "net/messages/MailEndAck.h"
#include "net/messages/MailNewAck.h"
#include "net/messages/MailOperateReq.h"
#include "net/messages/MailQueryReq.h"
#include "net/messages/MailQuickOperateReq.h"
#include "net/messages/RankQueryAck.h"
#include "net/messages/RankWatchAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Log.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

using namespace Message;

// The handler is a template argument, not a captured value, so each instantiation is a plain
// function whose address a Registrar can take.
template <class A, void (*handler)(A&)>
void Install() {
  MsgMgr::Instance().RegisterMsgHandler<A>([](A& msg) { handler(msg); });
}

const MsgManager::Registrar kMailNew(30, &Install<MailNewAck, &SocialMessages::OnMailNewAck>);
const MsgManager::Registrar kMailClear(31, &Install<MailClearAck, &SocialMessages::OnMailClearAck>);
const MsgManager::Registrar kMailBreif(32, &Install<MailBreifAck, &SocialMessages::OnMailBreifAck>);
const MsgManager::Registrar kMailEnd(33, &Install<MailEndAck, &SocialMessages::OnMailEndAck>);
const MsgManager::Registrar kRankQuery(54, &Install<RankQueryAck, &SocialMessages::OnRankQueryAck>);
const MsgManager::Registrar kRankWatch(83, &Install<RankWatchAck, &SocialMessages::OnRankWatchAck>);

// Returns null, after logging, while no mail box exists; callers must test the result. The tag
// serves the log line alone.
MailManager* Mail(const char* tag) {
  MailManager* mail = MailManager::Instance();
  if (!mail) engine::Log::Error(std::string(tag) + ": no mail box yet, the line is skipped");
  return mail;
}

template <class Request>
void Send(const Request& request) {
  NetworkManager::Instance().SendMsgToServer(request);
}

}  // namespace

void SocialMessages::SendMailQueryReq() { Send(MailQueryReq()); }

// Takes just the id from the mail; the operation travels as its integer value, so renumbering
// MailOperate changes what the server receives.
void SocialMessages::SendMailOperateReq(const MailInfo& mail, MailOperate op) {
  Send(MailOperateReq(static_cast<std::int32_t>(op), mail.id));
}

void SocialMessages::SendMailQuickOperateReq(MailOperate op) {
  Send(MailQuickOperateReq(static_cast<std::int32_t>(op)));
}

void SocialMessages::OnMailNewAck(MailNewAck&) {
  if (MailManager* mail = Mail("sMailNew")) mail->OnMailNew();
}

void SocialMessages::OnMailClearAck(MailClearAck&) {
  if (MailManager* mail = Mail("sMailClear")) mail->ClearMail();
}

void SocialMessages::OnMailBreifAck(MailBreifAck& msg) {
  if (MailManager* mail = Mail("sMailBreif")) mail->AddMail(msg);
}

void SocialMessages::OnMailEndAck(MailEndAck&) {
  if (MailManager* mail = Mail("sMailEnd")) mail->OnMailEnd();
}

void SocialMessages::OnRankQueryAck(RankQueryAck& msg) {
  if (RankManager* rank = RankManager::Instance())
    rank->UpdateRankInfo(msg);
  else
    engine::Log::Error("sRankQuery: no rank cache yet, the line is skipped");
}

// Without a UI manager the reply is dropped without a log line.
void SocialMessages::OnRankWatchAck(RankWatchAck& msg) {
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName(kRankWatchWindow,
                         UIManager::ParamList{std::make_shared<const RankWatchAck>(msg)}, false);
}

}  // namespace varnos
