#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "actors/Actor.h"
#include "actors/NpcInfo.h"
#include "data/team/TaskChoiceType.h"
#include "platform/base/Ref.h"

namespace varnos {

class GameEventInfo;
class SpriteCanvas;
struct EventArgs;

// A non-player character over its NPC row: it gives dialogs, game events and tasks, shows its
// task marker, changes sides by the player's honour, finished game events, hits and talk
// contests, calms down when the hero walks away, disappears when a game event finishes and may
// leave a terrain object and an item behind when it dies.
class NPC : public Actor {
 public:
  // The hero further than this (Chebyshev) calms the NPC down.
  static constexpr int kCalmRange = 5;
  static constexpr std::int32_t kTrackRange = 10;
  // How far a server-made NPC's combat items reach.
  static constexpr std::int32_t kItemReach = 4;

  std::shared_ptr<NpcInfo> npcInfo;
  // Never set to another value: no sprite replaces the NPC's.
  std::int32_t replaceSpriteId = -1;
  bool mIsMoveBack = false;

  // The info made before creation (named and dreamland NPCs); a dreamland map's NPC is
  // server-made.
  void CreateNPCInfo(std::int32_t configID);
  // That info until creation takes it (the map names it and gives it the server's id).
  NpcInfo* preparedInfo() const { return mPreparedInfo.get(); }
  std::int32_t npcID() const { return npcInfo ? npcInfo->configID() : 0; }
  SpriteCanvas* minIcon() const { return mMinIcon.get(); }
  SpriteCanvas* taskTag() const { return mCanvasTaskTag.get(); }

  // A won talk contest removes the NPC; a lost one makes it an enemy.
  void OnTalkBurstReslut(bool isWin);
  // The row's first game event that is not finished, fits the lead partner and whose needed
  // event is finished; nullptr for none.
  std::shared_ptr<GameEventInfo> GetGameEvent() const;
  // Only an NPC drawn by a model turns toward the object.
  using ActorModel::FaceToObj;
  void FaceToObj(const SceneObj* obj);
  void ReplaceSprite() {}
  // Neutral, enemy or partner by the model, the game events and the player's honour.
  void RefreshTargetCamp();

  void OnTaskChange(std::int32_t config, TaskChoiceType status);
  void OnEventInfoFinish(GameEventInfo* event);
  void OnPlayerCordinateChange(std::int32_t x, std::int32_t y);
  void OnTeamSleep(const EventArgs* args);

  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;
  void OnDeath() override;
  PerformNodePtr PerformHurt(Actor* attacker, DamageValue& damage) override;
  void OnNormalMoveAI() override;
  // A server-made NPC fights with combat items drawn from the map's list, at bullet reach 4;
  // the others take the actor's turn.
  void ExecuteTurn() override;
  void PerformAttackNode(LifeTarget* target) override;

 protected:
  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnInit() override;
  void OnDestroy() override;
  void OnInitUI() override;
  void Update() override;

 private:
  void ShowTaskTag(std::string_view spriteName);
  void RevertTaskTag();
  void ShowCombatMark();
  // Whole again and the side looked at anew.
  void CalmDown();
  void SubscribeTeam();
  void UnsubscribeTeam();

  engine::Ref<SpriteCanvas> mMinIcon;
  engine::Ref<SpriteCanvas> mCanvasTaskTag;
  std::shared_ptr<NpcInfo> mPreparedInfo;
  bool mTeamSubscribed = false;
};

}  // namespace varnos
