/*
 * Sends the map requests to the server and applies its map and combat answers. Static registrars
 * pair a step number with an install function for each handled message, and the installed lambda
 * passes the message on to the MapMessages service. Handlers look up the world state, the team,
 * the loaded map or the window manager at the time of the call, since each can be absent.
 * SendEnterMapReq stamps a throttle that OnEnterMapAck clears, and SendMapTileAreaReq holds the
 * player's input until OnMapTileAreaAck gives it back.
 */
#include "world/manager/MapMessages.h"

#include <any>
#include <memory>
#include <utility>

#include "core/MainGame.h"
#include "core/Stage.h"
#include "core/base/Debuger.h"
#include "core/events/EventGenerator.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ItemRows.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "net/messages/CreateNpcAck.h"
#include "net/messages/DreamLandMobsAck.h"
#include "net/messages/EndlessMobsAck.h"
#include "net/messages/EndlessResultAck.h"
#include "net/messages/EnterMapAck.h"
#include "net/messages/EnterMapReq.h"
#include "net/messages/KillMobAck.h"
#include "net/messages/LiveSkillAck.h"
#include "net/messages/MapTileAreaAck.h"
#include "net/messages/MapTileAreaReq.h"
#include "net/messages/QueryEndlessAck.h"
#include "net/messages/TileAreaAck.h"
#include "net/messages/TileAreaReq.h"
#include "net/messages/UseCombatItemAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"
#include "ui/window/UIManager.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"

namespace varnos {
namespace {

using namespace Message;

// Each handler in its place of the protocol's registration order.
template <class A, void (MapMessages::*handler)(A&)>
void Install() {
  // The lambda captures nothing and fetches the service for each message, so registering a handler
  // neither needs nor keeps a MapMessages object.
  MsgMgr::Instance().RegisterMsgHandler<A>([](A& msg) { (MapMessages::Instance().*handler)(msg); });
}

// The number is the handler's step in the registration order, not an index into this list: gaps
// such as 24 to 42 are steps this list does not fill. Keep a handler's number when moving its
// line.
const MsgManager::Registrar kEndlessMobs(22,
                                         &Install<EndlessMobsAck, &MapMessages::OnEndlessMobsAck>);
const MsgManager::Registrar kDreamLandMobs(
    23, &Install<DreamLandMobsAck, &MapMessages::OnDreamLandMobsAck>);
const MsgManager::Registrar kEnterMap(24, &Install<EnterMapAck, &MapMessages::OnEnterMapAck>);
const MsgManager::Registrar kLiveSkill(42, &Install<LiveSkillAck, &MapMessages::OnLiveSkillAck>);
const MsgManager::Registrar kUseCombatItem(
    45, &Install<UseCombatItemAck, &MapMessages::OnUseCombatItemAck>);
const MsgManager::Registrar kKillMob(47, &Install<KillMobAck, &MapMessages::OnKillMobAck>);
const MsgManager::Registrar kTileArea(62, &Install<TileAreaAck, &MapMessages::OnTileAreaAck>);
const MsgManager::Registrar kMapTileArea(63,
                                         &Install<MapTileAreaAck, &MapMessages::OnMapTileAreaAck>);
const MsgManager::Registrar kQueryEndless(
    81, &Install<QueryEndlessAck, &MapMessages::OnQueryEndlessAck>);
const MsgManager::Registrar kEndlessResult(
    82, &Install<EndlessResultAck, &MapMessages::OnEndlessResultAck>);
const MsgManager::Registrar kCreateNpc(97, &Install<CreateNpcAck, &MapMessages::OnCreateNpcAck>);
// Steps 98 and 99, the dreamland items, are the bag's (features/items).

// The world state exists from the connection on; a line before it changes nothing of it.
SceneDataManager* WorldState(const char* tag) {
  // The tag is the name of the message being handled and only serves the log. The result may be
  // null, so callers test it before use.
  SceneDataManager* data = SceneDataManager::Instance();
  if (!data) engine::Log::Error(std::string(tag) + ": no world state yet, its sets are skipped");
  return data;
}

// For handlers that cannot do their work without a team. Code for which a missing team is
// acceptable asks TeamManager::Instance() directly and logs nothing.
TeamManager* Team(const char* tag) {
  TeamManager* team = TeamManager::Instance();
  if (!team) engine::Log::Error(std::string(tag) + ": no team state yet, the line is skipped");
  return team;
}

}  // namespace

MapMessages& MapMessages::Instance() { return engine::Runtime::Service<MapMessages>(); }

void MapMessages::SendEnterMapReq(const std::string& scenename, std::int32_t xpos,
                                  std::int32_t ypos, bool isStart) {
  // This test comes before the throttle is stamped, so a request without a scene name does not
  // block a good one that follows it.
  if (scenename.empty()) {
    engine::Log::Error("cEnterMap: no map to enter (no scene name); nothing is sent");
    if (IGameNotice* notice = IGameNotice::current())
      notice->ShowNotcie(Stage::kSceneFailedNotice, {});
    return;
  }
  // Real time rather than game time, so a paused or slowed game would not stretch the wait.
  const float now = engine::Time::realtimeSinceStartup();
  const std::uint64_t connection = NetworkManager::Instance().connectionSerial();
  // The limit itself is still dropped: after a request at 10.0 s, one at 12.0 s returns here and
  // one at 12.1 s passes. A different connection serial passes at once, because the answer that
  // would reopen the throttle belonged to the old connection.
  if (mLastSendEnterMapTime && mLastSendEnterMapConnection == connection &&
      now - *mLastSendEnterMapTime <= kEnterMapSpacing)
    return;
  // Stamped before the name question, so repeated requests within the spacing do not ask for the
  // name again.
  mLastSendEnterMapTime = now;
  mLastSendEnterMapConnection = connection;

  TeamManager* team = TeamManager::Instance();
  if (scenename == "Scene1" && team && !team->hasName()) {
    // Everything is captured by value because the send runs after this call has returned, when the
    // caller's string may be gone. It calls SendEnterMap directly, so the throttle stamped above
    // cannot drop it however quickly the name is given.
    std::function<void()> send = [scenename, xpos, ypos, isStart] {
      MapMessages::Instance().SendEnterMap(scenename, xpos, ypos, isStart);
    };
    // Both tests are needed: there may be no entry for this runtime, or the entry may hold an
    // empty function, and calling that would throw.
    const auto* ask = askTeamName.find();
    if (ask && *ask) {
      (*ask)(std::move(send));
    } else if (UIManager* ui = UIManager::Instance()) {
      // The parameter is boxed as exactly std::function<void()>; std::any gives it back only to a
      // cast that names this same type.
      ui->OpenWindowByName(kNameInputWindow, UIManager::ParamList{std::any(std::move(send))},
                           false);
    }
    return;
  }
  // A missing team also ends up here: the name is asked only when a team exists and has none.
  SendEnterMap(scenename, xpos, ypos, isStart);
}

void MapMessages::SendEnterMap(const std::string& scenename, std::int32_t xpos, std::int32_t ypos,
                               bool isStart) {
  // Map value and save index are read when the message is built, so a send that waited for the
  // team's name reports the state at that later moment. Without a loaded map or a world state they
  // go out as 0.
  EnterMapReq req;
  req.scenename = scenename;
  req.xpos = xpos;
  req.ypos = ypos;
  req.type = isStart ? 1 : 0;
  const TileMapManager* map = TileMapManager::current();
  req.mapValue = map ? map->GetCurMapTanSuoValue() : 0;
  const SceneDataManager* data = SceneDataManager::Instance();
  req.saveId = data ? data->curScene().hashindex() : 0;
  req.device = MainGame::gameClientID();
  NetworkManager::Instance().SendMsgToServer(req);
}

void MapMessages::SendMapTileAreaReq(std::int32_t configID) {
  MapTileAreaReq req;
  req.id = configID;
  NetworkManager::Instance().SendMsgToServer(req);
  // The hold is tied to this request's tag and is lifted in OnMapTileAreaAck. The request is sent
  // even without a team, in which case there is no input to hold.
  if (TeamManager* team = TeamManager::Instance()) team->HoldForAnswer(req.GetTag());
}

void MapMessages::SendTileAreaReq(std::int32_t areaID, std::int32_t xPos, std::int32_t yPos) {
  TileAreaReq req;
  req.areaID = areaID;
  req.xPos = xPos;
  req.yPos = yPos;
  NetworkManager::Instance().SendMsgToServer(req);
}

void MapMessages::OnEnterMapAck(EnterMapAck& msg) {
  // The answer has come, so the next request may go out at once. This happens before anything
  // below can return early, or a failed entry would keep the throttle shut.
  mLastSendEnterMapTime.reset();
  if (SceneDataManager* data = WorldState("sEnterMap")) {
    // The world state takes the answer's records before ChangeScene is called at the end, so the
    // scene change starts from the new records and not from those of the previous map.
    data->UpdateResouceTime(msg.info, msg.npc, msg.mob);
    data->UpdateTileArea(msg.tileArea);
    data->UpMapTileArea(msg.mapTileArea);
    data->UpdateMapItem(msg.mapUseLimit);
  }
  TeamManager* team = Team("sEnterMap");
  if (!team) return;
  team->mapInstanceID = msg.mapID;
  // The server names the map by configuration id while the team changes scenes by name. An id
  // without a row leaves the player on the present map.
  std::optional<std::string> scene = GameUtils::GetSceneByConfigID(msg.mapConfigID);
  if (!scene) {
    engine::Log::Error("sEnterMap: no map row " + std::to_string(msg.mapConfigID) +
                       "; the map is not changed");
    return;
  }
  // Any positive type counts as true, matching the 1 that SendEnterMap writes for isStart.
  team->ChangeScene(*scene, msg.xpos, msg.ypos, msg.type > 0);
}

void MapMessages::OnTileAreaAck(TileAreaAck& msg) {
  SceneDataManager* data = WorldState("sTileArea");
  // The loaded map hears of the area only if the world state accepted it; when AddTileArea answers
  // false, OnTileArea is not run.
  if (!data || !data->AddTileArea(msg.areaID)) return;
  if (TileMapManager* map = TileMapManager::current())
    map->OnTileArea(msg.areaID, msg.xPos, msg.yPos);
}

void MapMessages::OnMapTileAreaAck(MapTileAreaAck& msg) {
  if (SceneDataManager* data = WorldState("sMapTileArea")) data->AddMapTileArea(msg.id);
  // Lifts the hold set by SendMapTileAreaReq. It does not depend on the world state above, so the
  // player gets the input back even when the area could not be recorded.
  if (TeamManager* team = Team("sMapTileArea")) team->set_isForceOperation(false);
}

void MapMessages::OnKillMobAck(KillMobAck&) {
  // Nothing is read from the answer; its arrival alone raises the event.
  EventGenerator::FireEvent(GeneratorType::BagOpSuccess);
}

void MapMessages::OnLiveSkillAck(LiveSkillAck& msg) { actionLiveSkillAck(msg); }

void MapMessages::OnUseCombatItemAck(UseCombatItemAck& msg) {
  LoaderManager* loader = LoaderManager::Instance();
  // The row stays null without a loader as well as for an unknown id; both end in the error below.
  auto row = loader ? loader->GetConfigData<BagItemData>(msg.configID) : nullptr;
  // The player's input was held for this answer: it is given back whether or not the item is
  // known, else the player could never act again.
  if (TeamManager* team = TeamManager::Instance()) team->set_isForceOperation(false);
  if (row) {
    EventGenerator::FireEvent(GeneratorType::UseItem, msg.xpos, msg.ypos, row, msg.result);
  } else {
    engine::Log::Error("sUseCombatItem: no item row " + std::to_string(msg.configID));
  }
  // The use is counted by item id alone, independent of the row and of msg.result.
  if (SceneDataManager* data = WorldState("sUseCombatItem")) data->AddMapItemCount(msg.configID);
}

void MapMessages::OnEndlessMobsAck(EndlessMobsAck& msg) {
  if (SceneDataManager* data = WorldState("sEndlessMobs")) data->UpdateCreateMob(msg.randomMobs);
}

void MapMessages::OnQueryEndlessAck(QueryEndlessAck& msg) { actionQueryEndlessAck(msg); }

void MapMessages::OnEndlessResultAck(EndlessResultAck& msg) {
  if (TeamManager* team = Team("sEndlessResult")) {
    // Each partner returned is set to exactly 1 hit point, whatever it had before, and this is
    // done before the result window opens.
    for (const auto& partner : team->GetFormationPartner(false)) partner->SetHp(1);
  }
  // The rank is boxed with the type it has in the message, so the window must cast it to that same
  // type. The window opens even without a team.
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName(kEndlessResultWindow, UIManager::ParamList{std::any(msg.rank)}, false);
}

void MapMessages::OnDreamLandMobsAck(DreamLandMobsAck& msg) {
  Debuger::Log("DreamLandMobs msg = " + msg.randomMobs, engine::Color::green(), 7);
  // The mobs are passed on as the text the server sent; reading it is left to the world state,
  // keyed by the run's id.
  if (SceneDataManager* data = WorldState("sDreamLandMobs"))
    data->UpdateDreamLand(msg.id, msg.randomMobs);
}

void MapMessages::OnCreateNpcAck(CreateNpcAck& msg) {
  if (SceneDataManager* data = WorldState("sCreateNpc")) data->UpdateCreateNpcData(msg.npcInfo);
}

}  // namespace varnos
