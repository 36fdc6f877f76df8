/*
 * Runs one gathering action from the hero's pose to the request sent to the server. OnEnter looks
 * up the object's row and the skill record, sets the team's forced operation, and hands the
 * progress window a callback that does the rest when the time is up. OnExcute only polls: the node
 * runs for as long as the forced operation stays set, so whatever clears that flag also ends the
 * node.
 */
#include "abilities/LiveSkillNode.h"

#include <memory>

#include "actors/Player.h"
#include "data/tables/RewardRows.h"
#include "data/team/GameUtils.h"
#include "data/team/LiveSkillInfo.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "net/messages/LiveSkillReq.h"
#include "net/transport/NetworkManager.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "ui/window/UIManager.h"
#include "world/kinds/Wall.h"

namespace varnos {

namespace {

void Play(const char* clip, bool loop) {
  if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaySound(clip, loop);
}

}  // namespace

void LiveSkillNode::SetLiveSkill(std::int32_t, std::int32_t, SceneObj* obj) { mSceneobj = obj; }

// Dropping started_ matters for reuse: a stale true would make OnExcute wait on a forced operation
// this node never set.
void LiveSkillNode::ResetData() {
  PerformNode::ResetData();
  mSceneobj.reset();
  started_ = false;
}

void LiveSkillNode::OnEnter() {
  SceneObj* obj = mSceneobj.get();
  std::shared_ptr<const ResourcesData> row = obj ? obj->GetResourcesData() : nullptr;
  TeamManager* team = TeamManager::Instance();
  // Leaving here or at the missing skill record keeps started_ false, so OnExcute reports success
  // at once and the controls are not held.
  if (!row || !team) return;
  float time = static_cast<float>(GameUtils::GetCD(*row));
  std::shared_ptr<LiveSkillInfo> skill = team->GetLiveSkillInfo(row->liveSkill);
  if (!skill) return;
  started_ = true;
  team->set_isForceOperation(true);

  // The request names the object as it is now: it may be gone when the time has run out.
  Message::LiveSkillReq req;
  req.configid = row->id;
  req.hashid = obj->sceneObjID;
  if (row->liveSkill == kTreasureSkill) {
    auto* wall = dynamic_cast<Wall*>(obj);
    // In the dreamland a wall is named by its serverId; elsewhere, or for an object that is no
    // wall, relevanceID is sent.
    req.treasureid =
        team->nowMapType() == MapType::dreamland && wall ? wall->serverId : obj->relevanceID;
  }

  Play(kLoopSound, true);
  Player* hero = Player::Instance();
  engine::Vector3 head(0, 1, 0);
  if (hero) {
    hero->HideWeapon(true);
    hero->PlayAnimation(hero->moveDir(), kClip, 1);
    ActorCanvas* model = hero->actorCanvas.get();
    engine::Transform* anchor = model ? model->headTrasn.get() : nullptr;
    float scale = hero->actorInfo ? hero->actorInfo->scale() : 1.0f;
    if (anchor) head = anchor->position() * scale + engine::Vector3(0, 1, 0);
  }
  // The callback runs later, so it holds the hero through a reference it tests again, and the
  // request by value. It captures nothing of the node itself, which may have been reset by then.
  SceneObjRef<Actor> heroRef(hero);
  std::function<void()> complete = [heroRef, req] {
    Play(kDoneSound, false);
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
      audio->Stop(AudioLayer::Sound, kLoopSound);
    TeamManager* t = TeamManager::Instance();
    Actor* h = heroRef.get();
    // During automatic gathering the hero keeps its pose and hidden weapon; a hero already walking
    // keeps its walk animation but gets the weapon back.
    if (h && !(t && t->isAotoLiveSkill())) {
      if (!h->isMoving()) h->PlayAnimation(h->moveDir(), kStandClip, 1);
      h->HideWeapon(false);
    }
    NetworkManager::Instance().SendMsgToServer(req);
    // The request's tag tells the team which answer to hold for.
    if (t) t->HoldForAnswer(req.GetTag());
  };
  std::vector<std::any> params{head, time, skill, complete};
  if (const OpenWindow* open = openWindow.find(); open && *open) {
    (*open)(std::move(params));
  } else if (UIManager* ui = UIManager::TryGetInstance()) {
    ui->OpenWindowByName(kWindow, std::move(params), false);
  }
}

ActionResult LiveSkillNode::OnExcute() {
  TeamManager* team = TeamManager::Instance();
  // Both conditions are needed: the flag belongs to the team and may be set by something other
  // than this node.
  if (started_ && team && team->isForceOperation()) return ActionResult::Running;
  return ActionResult::Success;
}

}  // namespace varnos
