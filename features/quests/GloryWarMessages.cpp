/*
 * Receives the server's glory-war messages and applies them. The registrars at namespace scope
 * bind a message type to its static handler through Install. Handlers that store values do so
 * before they fire an event, so listeners read the new state. Those that need the war's state get
 * it from War, which logs and yields null while no manager exists. In the other direction, the one
 * request sent from here is the paid operation.
 */
#include "features/quests/GloryWarMessages.h"

#include <string>

#include "core/events/EventGenerator.h"
#include "data/team/TeamManager.h"
#include "features/quests/GloryWarManager.h"
#include "net/messages/GloryWarAck.h"
#include "net/messages/GloryWarAddMobAck.h"
#include "net/messages/GloryWarInfoAck.h"
#include "net/messages/GloryWarJoinAck.h"
#include "net/messages/GloryWarMatchCancelAck.h"
#include "net/messages/GloryWarOpTypeAck.h"
#include "net/messages/GloryWarOpTypeReq.h"
#include "net/messages/GloryWarStartAck.h"
#include "net/messages/GloryWarWinAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Log.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

using namespace Message;

// The handler is a template argument, so the lambda captures nothing and each instantiation of
// Install is an ordinary function whose address a Registrar can take. A new message needs its own
// registrar below, with a message type that matches the handler's parameter.
template <class A, void (*handler)(A&)>
void Install() {
  MsgMgr::Instance().RegisterMsgHandler<A>([](A& msg) { handler(msg); });
}

const MsgManager::Registrar kGloryWar(100, &Install<GloryWarAck, &GloryWarMessages::OnGloryWarAck>);
const MsgManager::Registrar kGloryWarJoin(
    101, &Install<GloryWarJoinAck, &GloryWarMessages::OnGloryWarJoinAck>);
const MsgManager::Registrar kGloryWarStart(
    102, &Install<GloryWarStartAck, &GloryWarMessages::OnGloryWarStartAck>);
const MsgManager::Registrar kGloryWarInfo(
    103, &Install<GloryWarInfoAck, &GloryWarMessages::OnGloryWarInfoAck>);
const MsgManager::Registrar kGloryWarOpType(
    104, &Install<GloryWarOpTypeAck, &GloryWarMessages::OnGloryWarOpTypeAck>);
const MsgManager::Registrar kGloryWarAddMob(
    105, &Install<GloryWarAddMobAck, &GloryWarMessages::OnGloryWarAddMobAck>);
const MsgManager::Registrar kGloryWarWin(
    106, &Install<GloryWarWinAck, &GloryWarMessages::OnGloryWarWinAck>);
const MsgManager::Registrar kGloryWarMatchCancel(
    107, &Install<GloryWarMatchCancelAck, &GloryWarMessages::OnGloryWarMatchCancelAck>);

// The war's state exists from the connection on; a line before it changes nothing.
GloryWarManager* War(const char* tag) {
  GloryWarManager* war = GloryWarManager::Instance();
  if (!war) engine::Log::Error(std::string(tag) + ": no glory-war state yet, the line is skipped");
  return war;
}

}  // namespace

void GloryWarMessages::SendGloryWarOpTypeReq(GloryWarOpType type) {
  NetworkManager::Instance().SendMsgToServer(GloryWarOpTypeReq(static_cast<std::int32_t>(type)));
}

void GloryWarMessages::OnGloryWarAck(GloryWarAck& msg) {
  if (TeamManager* team = TeamManager::Instance()) {
    team->set_gloryWarPoint(msg.point);
    team->set_gloryWarSumCount(msg.sumcount);
    team->set_gloryWarWinCount(msg.wincount);
    team->set_gloryWarMaxLianShen(msg.maxlianshencount);
    team->set_gloryWarNowLianShen(msg.nowlianshencount);
  }
  // Fired after the five values are stored, because GloryWindow answers by reading them back from
  // TeamManager.
  EventGenerator::FireEvent(GeneratorType::GloryWar);
}

void GloryWarMessages::OnGloryWarJoinAck(GloryWarJoinAck&) {
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindowByName(kWaitWindow, std::nullopt, false);
}

void GloryWarMessages::OnGloryWarMatchCancelAck(GloryWarMatchCancelAck&) {
  // Nothing happens when no wait window is found, so a late or repeated cancel changes nothing.
  if (UIManager* ui = UIManager::TryGetInstance())
    if (MyWindow* wait = ui->FindWindow(kWaitWindow)) ui->CloseWindow(wait);
}

void GloryWarMessages::OnGloryWarStartAck(GloryWarStartAck& msg) {
  // The reset comes before the event so that listeners find both sides at level 1 with count 0.
  // The event is fired even when War finds no manager.
  if (GloryWarManager* war = War("sGloryWarStart")) war->StartWar();
  EventGenerator::FireEvent(GeneratorType::GloryWarStart,
                            static_cast<const GloryWarStartAck*>(&msg));
}

void GloryWarMessages::OnGloryWarInfoAck(GloryWarInfoAck& msg) {
  if (GloryWarManager* war = War("sGloryWarInfo"))
    war->OnGloryWarInfo(msg.id, msg.level, msg.count);
}

void GloryWarMessages::OnGloryWarOpTypeAck(GloryWarOpTypeAck& msg) {
  GloryWarManager* war = War("sGloryWarOpType");
  if (!war) return;
  // Here the buff or monster id comes with the message, unlike sGloryWarAddMob, where the manager
  // takes the monster from the row of the player's level. A monster order places one monster; for
  // a buff the count of 1 is not used.
  switch (static_cast<GloryWarOpType>(msg.type)) {
    case GloryWarOpType::randomBuff:
      war->OnGloryWarInstruct(GloryWarInstructType::createBuff, msg.param, 1);
      break;
    case GloryWarOpType::randomMob:
      war->OnGloryWarInstruct(GloryWarInstructType::createMob, msg.param, 1);
      break;
    default:
      // A level-up shows in the next "sGloryWarInfo".
      break;
  }
}

void GloryWarMessages::OnGloryWarAddMobAck(GloryWarAddMobAck& msg) {
  if (GloryWarManager* war = War("sGloryWarAddMob")) war->OnGloryWarMob(msg.count);
}

void GloryWarMessages::OnGloryWarWinAck(GloryWarWinAck& msg) {
  GloryWarManager* war = War("sGloryWarWin");
  if (!war) return;
  const TeamManager* team = TeamManager::Instance();
  // The winner's id decides before the type is looked at, so the player's own win is shown as a
  // win whatever type comes with it.
  if (team && msg.winer == team->id) {
    war->OnGloryWarResult(GloryWarResult::win);
    return;
  }
  // Types 1 to 3 name a failure. Type 0 would read as a win and type 7 matches nothing in the
  // enum, so both are logged and become failByMob.
  auto result = static_cast<GloryWarResult>(msg.type);
  // The opponent won: a type that names no failure must not show the player a win.
  if (msg.type < static_cast<std::int32_t>(GloryWarResult::failByMob) ||
      msg.type > static_cast<std::int32_t>(GloryWarResult::failByEscape)) {
    engine::Log::Error("sGloryWarWin: the opponent won, but type " + std::to_string(msg.type) +
                       " names no failure; shown as a failure");
    result = GloryWarResult::failByMob;
  }
  war->OnGloryWarResult(result);
}

}  // namespace varnos
