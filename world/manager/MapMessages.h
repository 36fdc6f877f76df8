#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

namespace Message {
class EnterMapAck;
class TileAreaAck;
class MapTileAreaAck;
class KillMobAck;
class LiveSkillAck;
class UseCombatItemAck;
class EndlessMobsAck;
class QueryEndlessAck;
class EndlessResultAck;
class DreamLandMobsAck;
class CreateNpcAck;
}  // namespace Message

// The message manager's part for life on a map: the enter-map request with its throttle, the
// map-event report, and the handlers of the map and combat acknowledgements, which feed the world
// state (SceneDataManager) and the loaded map (TileMapManager::current()); the dreamland items'
// acknowledgements reach the bag from its own library. Their registrations join
// MsgManager::InitMsg in the protocol's order. Main thread only.
class MapMessages {
 public:
  // Seconds of real time within which a second enter-map request is dropped.
  static constexpr float kEnterMapSpacing = 2.0f;
  static constexpr const char* kNameInputWindow = "NameInputWindow";
  static constexpr const char* kEndlessResultWindow = "EndlessResultWindow";

  static MapMessages& Instance();

  // Asks the player's team for a name before the first town is entered; the argument is the
  // send to run once the team is named. Unset: the name window is opened through the window
  // manager with that send as its one parameter (a std::function<void()>).
  static inline engine::PerRuntime<std::function<void(std::function<void()>)>> askTeamName;

  // The real time of the last enter-map request that passed the throttle; none while the
  // throttle is open (at start and after "sEnterMap"). It holds for the connection it was
  // sent on only: a new connection starts with the throttle open.
  std::optional<float> mLastSendEnterMapTime;
  std::uint64_t mLastSendEnterMapConnection = 0;
  // Subscribed by the town stage while its map is set up, and by the endless window while open.
  engine::Action<Message::LiveSkillAck&> actionLiveSkillAck;
  engine::Action<Message::QueryEndlessAck&> actionQueryEndlessAck;

  // "cEnterMap": dropped within kEnterMapSpacing seconds of the last one that passed; the first
  // town asks for the team's name first. Without a scene name no server could answer it:
  // nothing is sent, the failure is logged and the notice of a failed entry shown.
  void SendEnterMapReq(const std::string& scenename, std::int32_t xpos, std::int32_t ypos,
                       bool isStart);
  // "cMapTileArea", then the player's input is held until "sMapTileArea".
  void SendMapTileAreaReq(std::int32_t configID);
  // "cTileArea" for an area the hero triggered.
  void SendTileAreaReq(std::int32_t areaID, std::int32_t xPos, std::int32_t yPos);

  void OnEnterMapAck(Message::EnterMapAck& msg);
  void OnTileAreaAck(Message::TileAreaAck& msg);
  void OnMapTileAreaAck(Message::MapTileAreaAck& msg);
  void OnKillMobAck(Message::KillMobAck& msg);
  void OnLiveSkillAck(Message::LiveSkillAck& msg);
  void OnUseCombatItemAck(Message::UseCombatItemAck& msg);
  void OnEndlessMobsAck(Message::EndlessMobsAck& msg);
  void OnQueryEndlessAck(Message::QueryEndlessAck& msg);
  void OnEndlessResultAck(Message::EndlessResultAck& msg);
  void OnDreamLandMobsAck(Message::DreamLandMobsAck& msg);
  void OnCreateNpcAck(Message::CreateNpcAck& msg);

 private:
  void SendEnterMap(const std::string& scenename, std::int32_t xpos, std::int32_t ypos,
                    bool isStart);
};

}  // namespace varnos
