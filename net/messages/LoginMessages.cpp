/*
 * Handles the server's login-phase messages and sends the requests that follow from them. Static
 * registrars give MsgManager one installer per handler with an order number, and each installer
 * forwards its message type to the LoginMessages service. An account reply leads to loading a
 * known user or to creating one first; either way the id is stored in TeamManager before the load
 * request goes out. The user record then fills the team state, and the load end separates a first
 * login from a reconnection. Steps that need team state log an error and skip that work when there
 * is none.
 */
#include "net/messages/LoginMessages.h"

#include "core/GameTime.h"
#include "core/LoginState.h"
#include "core/MainGame.h"
#include "core/base/Parse.h"
#include "core/events/EventGenerator.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/tables/TextRows.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "net/messages/AccountSucAck.h"
#include "net/messages/CreateUserAck.h"
#include "net/messages/CreateUserReq.h"
#include "net/messages/HeartAck.h"
#include "net/messages/ILoginFlow.h"
#include "net/messages/LoadUserEndAck.h"
#include "net/messages/LoadUserReq.h"
#include "net/messages/TeamOverAck.h"
#include "net/messages/TextAck.h"
#include "net/messages/UserAck.h"
#include "net/messages/UserAttrAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/MsgRedaction.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/objects/Runtime.h"
#include "platform/sdk/IapSDK.h"

namespace varnos {
namespace {

using namespace Message;

// Each handler in its place of the protocol's registration order.
template <class A, void (LoginMessages::*handler)(A&)>
void Install() {
  // The handler is a template argument, so each instantiation is a plain function whose address a
  // Registrar can take. The service is looked up for each message, not captured at registration.
  MsgMgr::Instance().RegisterMsgHandler<A>(
      [](A& msg) { (LoginMessages::Instance().*handler)(msg); });
}

// Order 0 puts the masking ahead of the handlers, whose numbers start at 1.
const MsgManager::Registrar kRedactions(0, &LoginMessages::RegisterRedactions);
const MsgManager::Registrar kAccountSuc(
    1, &Install<AccountSucAck, &LoginMessages::OnAccountSucAckBack>);
const MsgManager::Registrar kUser(2, &Install<UserAck, &LoginMessages::OnUserAckBack>);
const MsgManager::Registrar kUserAttr(3, &Install<UserAttrAck, &LoginMessages::OnUserAttrAck>);
const MsgManager::Registrar kCreateUser(4,
                                        &Install<CreateUserAck, &LoginMessages::OnCreateUserAck>);
const MsgManager::Registrar kLoadUserEnd(
    21, &Install<LoadUserEndAck, &LoginMessages::OnLoadUserEndAck>);
const MsgManager::Registrar kText(34, &Install<TextAck, &LoginMessages::OnTextAck>);
const MsgManager::Registrar kHeart(49, &Install<HeartAck, &LoginMessages::OnHeartAck>);
const MsgManager::Registrar kTeamOver(50, &Install<TeamOverAck, &LoginMessages::OnTeamOverAck>);

// The team state exists from the connection on; a line before it changes nothing.
TeamManager* Team(const char* tag) {
  TeamManager* team = TeamManager::Instance();
  if (!team) engine::Log::Error(std::string(tag) + ": no team state yet, the line is skipped");
  return team;
}

// Serves the load end alone, as the fixed tag in its text shows. The result may be null, and the
// caller still has work to do then.
ILoginFlow* Flow(const char* step) {
  ILoginFlow* flow = ILoginFlow::current();
  if (!flow) engine::Log::Warning(std::string("sLoadUserEnd: no login flow, ") + step + " skipped");
  return flow;
}

}  // namespace

LoginMessages& LoginMessages::Instance() { return engine::Runtime::Service<LoginMessages>(); }

// Each tag is checked first, so a repeated call does not register it twice. The braces hold the
// masked fields' indexes, counted from 0.
void LoginMessages::RegisterRedactions() {
  // The server takes the account id and name of "cLogin" as the account's proof.
  if (!MsgRedaction::IsRegistered("cLogin")) MsgRedaction::Register("cLogin", {0, 1});
  if (!MsgRedaction::IsRegistered("cCreateUser")) MsgRedaction::Register("cCreateUser", {0});
}

// Reads the id from the team state, so a handler must store the new id there before calling this.
void LoginMessages::SendLoadUser() {
  TeamManager* team = Team("cLoadUser");
  if (!team) return;
  NetworkManager::Instance().SendMsgToServer(LoadUserReq(team->id));
}

void LoginMessages::SendCommentReq(CommentReq::CommentType type) {
  NetworkManager::Instance().SendMsgToServer(CommentReq(type));
}

void LoginMessages::OnAccountSucAckBack(AccountSucAck& msg) {
  MsgManager::Instance().loginSuccess();
  LoginState::SetAnswered(true);
  // An id of 0 means the account has no user yet, so one is requested for the current game server,
  // and loading waits for OnCreateUserAck. The login is already marked as answered on both paths,
  // even if the team state is absent.
  if (msg.idAcconut != 0) {
    TeamManager* team = Team("sAccountSuc");
    if (!team) return;
    team->id = msg.idAcconut;
    SendLoadUser();
  } else {
    NetworkManager::Instance().SendMsgToServer(CreateUserReq(MainGame::gameServerID()));
  }
}

void LoginMessages::OnCreateUserAck(CreateUserAck& msg) {
  TeamManager* team = Team("sCreateUser");
  if (!team) return;
  team->id = msg.idAcconut;
  SendLoadUser();
}

void LoginMessages::OnUserAckBack(UserAck& msg) {
  MsgManager::Instance().enterGameSuccess();
  TeamManager* team = Team("sUser");
  if (!team) return;
  // In wire order, each through its property, so that each reports its change at once.
  team->id = msg.idAcconut;
  team->set_money(msg.money);
  team->set_gold(msg.gold);
  team->SetPartnerID(msg.partnerID);
  // The wire writes an empty name as "0".
  team->set_name(msg.name == "0" ? std::string() : msg.name);
  team->set_vp(msg.vp);
  team->set_honor(msg.honor);
  team->localSaveID = msg.saveID;
  team->lastTownScene = GameUtils::GetSceneByConfigID(msg.lastTownSceneID);
  team->set_achievementPoint(msg.achievement);
  team->set_handbookPoint(msg.handbook);
  team->set_tanSuoValue(msg.tansuo);
  team->set_titleID(msg.title);
  team->set_sleep_count(msg.sleep_count);
  team->set_sleep_free_count(msg.sleep_free_count);
  team->set_formation_count(msg.formation_count);
  team->set_headIcon(msg.headIcon);
  team->set_townNumber(msg.town_number);
  team->set_durablePool(msg.durable_pool);
  team->set_wish_count(msg.wish_count);
  team->set_copy_day_count(msg.copy_day_count);
  team->set_mpPool(msg.mp_pool);
  team->set_releaseTaskCount(msg.release_task_count);
  team->set_acceptTaskCount(msg.accept_task_count);
  team->set_maxReleaseTaskCount(msg.max_release_task_count);
  team->set_maxAcceptTaskCount(msg.max_accept_task_count);
  team->set_teamFlag(msg.teamFlag);
  team->set_nowEndlessFloor(msg.now_endless_floor);
  team->set_useVp(msg.use_vp);
  team->set_runePoint(msg.runePoint);
  team->set_caijiExp(msg.caijiExp);
  team->set_caijiLevel(msg.caijiLevel);
  team->set_famuExp(msg.famuExp);
  team->set_famuLevel(msg.famuLevel);
  team->set_wakuangExp(msg.wakuangExp);
  team->set_wakuangLevel(msg.wakuangLevel);
  // A guide text of "0" passes nullopt, which keeps the finished groups as they are.
  if (ILoginFlow* flow = ILoginFlow::current()) flow->UpdateFinishGuide(ParseGuides(msg.guides));
}

void LoginMessages::OnUserAttrAck(UserAttrAck& msg) {
  // The name on the wire must match a PropertyName member; an unknown one is logged and changes
  // nothing.
  auto name = engine::EnumParse<PropertyName>(msg.propertyName);
  if (!name) {
    engine::Log::Error("can not find the PropertyName = " + msg.propertyName);
    return;
  }
  TeamManager* team = Team("sUserAttr");
  if (!team) return;
  if (!team->SetUserAttribute(*name, msg.value)) {
    engine::Log::Error("sUserAttr: the value of " + msg.propertyName + " is not an integer");
  }
}

void LoginMessages::OnLoadUserEndAck(LoadUserEndAck& msg) {
  // The clock is set before the team check, so it is updated even without team state.
  GameTime::SetCurrentServerTime(msg.time);
  TeamManager* team = Team("sLoadUserEnd");
  if (team) {
    team->UpdateFormation();
    team->PropertyChange();
  }
  if (IGameNotice* notice = IGameNotice::current()) notice->Clear();
  engine::IapSDK* iap = engine::IapSDK::Instance();
  ILoginFlow* flow = Flow("the map start");
  // A missing flow takes the first-login path: no map is started, but unfinished purchases are
  // still handled.
  if (!flow || !flow->isReconnect()) {
    if (flow) flow->StartLocalData();
    if (iap) iap->HandleUnFinishPurchase();
    return;
  }
  // The reconnect flag, the forced operation and the pending purchase request are reset before the
  // event fires, so its listeners run with them already cleared.
  flow->EndReconnect();
  if (team) team->set_isForceOperation(false);
  if (iap) iap->isRequstBuyProduct = false;
  EventGenerator::FireEvent(GeneratorType::Reconnect, true);
  if (iap) iap->HandleUnFinishPurchase();
  // Without a current scene there is no local map to compare with the server's, so the
  // reconnection ends here.
  if (!team || !team->nowSceneName) return;
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetStringConfigData<MapData>(*team->nowSceneName) : nullptr;
  if (!row) return;
  // Another map on the server, or this map last entered from another device: enter it anew.
  const bool otherDevice = msg.gameclient >= 1 && msg.gameclient != MainGame::gameClientID();
  // With row id 5, curMapID 5 and gameclient 0 nothing is sent; gameclient 2 on a device whose id
  // is 1 enters map 5 again. A map id without a scene is sent as an empty scene name.
  if (msg.curMapID != row->id || otherDevice) {
    flow->SendEnterMapReq(GameUtils::GetSceneByConfigID(msg.curMapID).value_or(""), 0, 0, true);
  }
}

void LoginMessages::OnHeartAck(HeartAck& msg) {
  // Holds one past the answered serial: an ack for 7 stores 8.
  NetworkManager::Instance().ackHeartIndex = msg.idx + 1;
}

void LoginMessages::OnTextAck(TextAck& msg) {
  LoaderManager* loader = LoaderManager::Instance();
  // Without a loader the row cannot be looked up, so that case is logged like an unknown id and no
  // window opens.
  if (!loader || !loader->GetConfigData<GameNoticeData>(msg.id)) {
    engine::Log::Error("Can not find the GameNotice id = " + std::to_string(msg.id));
    return;
  }
  if (IGameNotice* notice = IGameNotice::current()) {
    notice->ShowConfrimWindow(msg.id, nullptr, nullptr, ParseNoticeArgs(msg.param));
  }
}

void LoginMessages::OnTeamOverAck(TeamOverAck&) {
  TeamManager* team = Team("sTeamOver");
  if (!team) return;
  // Sets HP to 1 whatever it was before, rather than adding to it.
  for (const auto& partner : team->GetFormationPartner(false)) partner->SetHp(1);
}

std::optional<std::vector<std::int32_t>> LoginMessages::ParseGuides(std::string_view text) {
  // Nullopt differs from an empty list: "0" gives the first, "x" the second, and "3,x,7" gives 3
  // and 7.
  if (text == "0") return std::nullopt;
  std::vector<std::int32_t> ids;
  for (std::string_view part : engine::Split(text, ",", engine::EmptyFields::Drop)) {
    if (auto id = Parse::Int32(part)) ids.push_back(*id);
  }
  return ids;
}

std::vector<std::string> LoginMessages::ParseNoticeArgs(std::string_view text) {
  std::vector<std::string> args;
  // Dropped empty parts close the gap: "a,,b" gives two arguments, with b as the second.
  for (std::string_view part : engine::Split(text, ",", engine::EmptyFields::Drop))
    args.emplace_back(part);
  return args;
}

}  // namespace varnos
