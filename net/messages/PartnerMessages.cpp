/*
 * Applies the server's partner lines to the team state and passes their effects on to events,
 * sound and windows. Registrars tie each acknowledgement type to a member function, which runs on
 * the shared PartnerMessages service. The handlers that touch partners fetch the team state
 * through one helper and skip that work when it is null. Requests take the opposite way, straight
 * to the network manager, and change nothing locally.
 */
#include "net/messages/PartnerMessages.h"

#include <any>
#include <functional>
#include <string>

#include "core/base/Debuger.h"
#include "core/events/EventGenerator.h"
#include "core/text/LanguageManager.h"
#include "data/team/IGameNotice.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "net/messages/ChangePartnerAck.h"
#include "net/messages/FormationAck.h"
#include "net/messages/FormationReq.h"
#include "net/messages/LoadPartnerAck.h"
#include "net/messages/PartnerAck.h"
#include "net/messages/PartnerAttrAck.h"
#include "net/messages/PartnerSleepAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/Runtime.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

using namespace Message;

constexpr std::int32_t kSleepTextId = 46;
constexpr std::int32_t kRestedNotice = 31;

// Each handler in its place of the protocol's registration order.
template <class A, void (PartnerMessages::*handler)(A&)>
void Install() {
  // The handler is a template argument, so the lambda captures nothing and each Install instance
  // is a plain function whose address a Registrar can take.
  MsgMgr::Instance().RegisterMsgHandler<A>(
      [](A& msg) { (PartnerMessages::Instance().*handler)(msg); });
}

const MsgManager::Registrar kLoadPartner(
    5, &Install<LoadPartnerAck, &PartnerMessages::OnLoadPartnerAck>);
const MsgManager::Registrar kPartner(6, &Install<PartnerAck, &PartnerMessages::OnPartnerAck>);
const MsgManager::Registrar kPartnerAttr(
    7, &Install<PartnerAttrAck, &PartnerMessages::OnPartnerAttrAck>);
const MsgManager::Registrar kFormation(29,
                                       &Install<FormationAck, &PartnerMessages::OnFormationAck>);
const MsgManager::Registrar kPartnerSleep(
    51, &Install<PartnerSleepAck, &PartnerMessages::OnPartnerSleepAck>);
const MsgManager::Registrar kChangePartner(
    93, &Install<ChangePartnerAck, &PartnerMessages::OnChangePartnerAck>);

// The team state exists from the connection on; a line before it changes nothing.
TeamManager* Team(const char* tag) {
  // May return null after logging the tag, so callers test the result before use.
  TeamManager* team = TeamManager::Instance();
  if (!team) Debuger::LogError(std::string(tag) + ": no team state yet, the line is skipped");
  return team;
}

}  // namespace

PartnerMessages& PartnerMessages::Instance() { return engine::Runtime::Service<PartnerMessages>(); }

void PartnerMessages::SendFormationReq(std::int64_t partnerId, bool join) {
  NetworkManager::Instance().SendMsgToServer(FormationReq(partnerId, join));
}

void PartnerMessages::OnLoadPartnerAck(LoadPartnerAck& msg) {
  // Built whole first: a bad record fails the line before any partner changes.
  std::vector<MsgPartner> partners = msg.GetPartnerList();
  TeamManager* team = Team("sLoadPartner");
  if (!team) return;
  for (const MsgPartner& partner : partners) team->AddPartner(partner);
}

void PartnerMessages::OnPartnerAck(PartnerAck& msg) {
  if (TeamManager* team = Team("sPartner")) team->AddPartner(msg.info);
}

void PartnerMessages::OnPartnerAttrAck(PartnerAttrAck& msg) {
  // The line names the attribute as text, so it must match a PropertyName member; an unknown name
  // is logged and dropped before any partner is looked up.
  auto name = engine::EnumParse<PropertyName>(msg.propertyName);
  if (!name) {
    Debuger::LogError("can not find the PropertyName = " + msg.propertyName);
    return;
  }
  TeamManager* team = Team("sPartnerAttr");
  if (!team) return;
  std::shared_ptr<PartnerInfo> partner = team->GetPartner(msg.id);
  if (!partner) {
    Debuger::LogError("Can not find the partnerid = " + std::to_string(msg.id));
    return;
  }
  partner->SetPartnerAttribute(*name, msg.value);
}

void PartnerMessages::OnFormationAck(FormationAck&) {
  if (TeamManager* team = Team("sFormation")) team->actionFormationChange();
}

void PartnerMessages::OnPartnerSleepAck(PartnerSleepAck&) {
  // The event and the sound need no team state, so they happen even when there is none; the event
  // is raised before the hit points are refilled.
  EventGenerator::FireEvent(GeneratorType::Sleep);
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("hotelrest", false);
  if (TeamManager* team = Team("sPartnerSleep"))
    for (const auto& partner : team->GetPartnerInfoList(PartnerSelectType::all))
      partner->SetHp(partner->maxHp());
  // Without a UI the refill above still stands; only the window and the notice handed to it are
  // skipped.
  UIManager* ui = UIManager::TryGetInstance();
  if (!ui) return;
  // Typed as std::function on purpose: std::any keeps the exact type, so a bare lambda would be
  // stored as its closure type and a cast to std::function<void()> would fail.
  std::function<void()> rested = [] {
    if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(kRestedNotice, {});
  };
  ui->OpenWindowByName(
      "DarkPlotWindow",
      UIManager::ParamList{std::any(LanguageManager::Instance().GetLanguage(kSleepTextId)),
                           std::any(rested)},
      false);
}

void PartnerMessages::OnChangePartnerAck(ChangePartnerAck&) {
  // Only the arrival of the line matters here; none of its fields is read before the flag is
  // cleared.
  if (TeamManager* team = Team("sChangePartner")) team->set_isForceOperation(false);
}

}  // namespace varnos
