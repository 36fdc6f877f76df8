/*
 * Turns the hero's arrival on a cell into a request to change maps. The row is looked up on
 * creation; OnInit then subscribes to the team's coordinate changes and shows the effect. A change
 * that finds the hero on the portal's cell leads to Departure directly, through the naming window
 * or through a confirmation, and Departure sends the request after a delay. OnDestroy takes the
 * subscription back and returns the effect to its pool.
 */
#include "world/kinds/Portal.h"

#include <functional>
#include <optional>
#include <string>

#include "actors/Player.h"
#include "core/Utils.h"
#include "core/pools/PoolCtrl.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "net/messages/PortalReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Log.h"
#include "platform/objects/Transform.h"
#include "render/canvas/ParticlePool.h"
#include "ui/window/UIManager.h"
#include "world/manager/IMapRound.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

SCENE_OBJ_KIND(Portal, Portal);

void Portal::OnCreateByRelevanceID(std::int32_t configID) {
  LoaderManager* loader = LoaderManager::Instance();
  mPortal = loader ? loader->GetConfigData<PortalData>(configID) : nullptr;
  // A missing row is logged and leaves mPortal null: the object stays on the map but shows no
  // effect and ignores the hero.
  if (!mPortal)
    engine::Log::Error("Can not find PortalData id = " + std::to_string(configID) +
                       " xpos = " + std::to_string(xPos()) + " ypos = " + std::to_string(yPos()));
}

void Portal::OnInit() {
  TileAssembly::OnInit();
  // The flag keeps a repeated OnInit from adding the handler twice, and OnDestroy clears it so
  // that the object can subscribe again in a later life.
  if (TeamManager* team = TeamManager::Instance(); team && !subscribed_) {
    team->actionCoordinateChange +=
        engine::Action<std::int32_t, std::int32_t>::Handler(this, &Portal::OnCoordinateChange);
    subscribed_ = true;
  }
  if (!mPortal) return;
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(kEffectFolder + mPortal->effect);
  if (!effect) return;
  mParticleCtrl = effect;
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  Utils::SetTransParent(effect->gameObject(), tileMap ? tileMap->transform() : nullptr);
  effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight2);
  effect->transform()->SetPosition(position());
  effect->SetTurnOn(true);
}

void Portal::OnDestroy() {
  TileAssembly::OnDestroy();
  // The handler is bound to this object, so it must leave the team's list with it. The flag is
  // dropped even when the team is already gone.
  if (subscribed_) {
    if (TeamManager* team = TeamManager::Instance())
      team->actionCoordinateChange -=
          engine::Action<std::int32_t, std::int32_t>::Handler(this, &Portal::OnCoordinateChange);
    subscribed_ = false;
  }
  if (ParticleCtrl* effect = mParticleCtrl.get()) PoolCtrl::Revert(effect);
  mParticleCtrl = nullptr;
  mPortal = nullptr;
}

void Portal::OnCoordinateChange(std::int32_t /*x*/, std::int32_t /*y*/) {
  Player* hero = Player::Instance();
  // Both coordinates must match: a hero on (4, 7) does not set off a portal on (4, 8).
  if (!mPortal || !hero || hero->xPos() != xPos() || hero->yPos() != yPos()) return;
  // The window and the confirmation may answer after the portal has been released, so the callback
  // holds a life token and does nothing once the token yields no object.
  std::function<void()> departure = [life = MakeLifeToken()] {
    if (auto* self = static_cast<Portal*>(life.get())) self->Departure();
  };
  LoaderManager* loader = LoaderManager::Instance();
  // The scene is checked before anything is asked or held, so a refused portal leaves the input
  // free.
  if (!loader || !loader->GetStringConfigData<MapData>(mPortal->sceneName)) {
    engine::Log::Error("Portal " + std::to_string(mPortal->id) + " at (" + std::to_string(xPos()) +
                       ", " + std::to_string(yPos()) + "): its scene \"" + mPortal->sceneName +
                       "\" has no map row; it is not entered");
    if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(kNoMapNotice, {});
    return;
  }
  TeamManager* team = TeamManager::Instance();
  // The naming test comes first: an unnamed team bound for the first town gets the window even
  // when leaveChallenge is 1 or more.
  if (mPortal->sceneName == kFirstTown && team && !team->hasName()) {
    if (UIManager* ui = UIManager::TryGetInstance())
      ui->OpenWindowByName("NameInputWindow", MyWindow::ParamList{departure}, false);
  } else if (mPortal->leaveChallenge < 1) {
    departure();
  } else if (IGameNotice* notice = IGameNotice::current()) {
    notice->ShowConfrimWindow(kLeaveNotice, departure, nullptr, {});
  }
}

void Portal::Departure() {
  if (TeamManager* team = TeamManager::Instance()) team->set_isForceOperation(true);
  if (Player* hero = Player::Instance()) hero->ShowEffect(ActorPlace::bottom, kTeleport, false);
  PlaySoundOnce(kTeleport);
  // The request is built when the timer fires, not when the hero steps on, so it carries the round
  // counters and combat values of that later moment.
  timerCtrl().StartTimer(kDepartureDelay, TimeMode::Once, [this] {
    if (IGameNotice* notice = IGameNotice::current()) notice->SetStopNotice(true);
    NetworkManager::Instance().SendMsgToServer(MakeRequest());
    if (TeamManager* team = TeamManager::Instance()) team->HoldForAnswer("cPortal");
  });
}

Message::PortalReq Portal::MakeRequest() const {
  Message::PortalReq req;
  // Without a row the id is 0; fields whose team, round or hero is absent keep the values the
  // message starts with.
  req.id = mPortal ? mPortal->id : 0;
  if (TeamManager* team = TeamManager::Instance()) req.mapid = team->mapInstanceID;
  if (IMapRound* round = IMapRound::current()) {
    req.myround = round->myround();
    req.otherround = round->otherround();
  }
  if (Player* hero = Player::Instance()) {
    const TallyBook& book = hero->tallyBook;
    req.atk = book.GetProperty(PropertyType::PhysicalAttack);
    req.def = book.GetProperty(PropertyType::PhysicalDefense);
    req.maxhp = book.GetProperty(PropertyType::MaxHp);
    req.FireAttack = book.GetProperty(PropertyType::FireAttack);
    req.ThunderAttack = book.GetProperty(PropertyType::ThunderAttack);
    req.PoisonAttack = book.GetProperty(PropertyType::PoisonAttack);
    req.IceAttack = book.GetProperty(PropertyType::IceAttack);
    req.FireDefense = book.GetProperty(PropertyType::FireDefense);
    req.ThunderDefense = book.GetProperty(PropertyType::ThunderDefense);
    req.PoisonDefense = book.GetProperty(PropertyType::PoisonDefense);
    req.IceDefense = book.GetProperty(PropertyType::IceDefense);
  }
  return req;
}

}  // namespace varnos
