/*
 * Gives a scene object its visible form on the current map and animates its arrival and departure.
 * Layers 0 to 2 work through tiles of the SpriteTileMap, while layer 3 uses a canvas that
 * CreateCanvas makes and CurveObscuredCanvas later needs. The map is looked up afresh on each
 * call, and steps that need its tile map do nothing without one. Callbacks given to the tile map
 * carry a life token; those given to the object's own timers and tweens use this directly. An exit
 * that runs its course ends in DestroyAfterExit.
 */
#include "world/objects/TileAssembly.h"

#include "core/LayerManager.h"
#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "core/pools/PoolCtrl.h"
#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/canvas/ParticlePool.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

namespace {

SpriteTileMap* CurrentTileMap() {
  ISceneObjMap* map = ISceneObjMap::Current();
  return map ? map->tileMap() : nullptr;
}

}  // namespace

const engine::SpriteDefinition* TileAssembly::MapDefinition(std::int32_t sprite) {
  SpriteTileMap* tileMap = CurrentTileMap();
  const engine::SpriteCollectionData* collection =
      tileMap ? tileMap->SpriteCollectionInst() : nullptr;
  // The mask drops the flag bits, so 0x1000005 (sprite 5 with kFlipX) looks up definition 5. It
  // would also turn kNoSprite into index 0xFFFFFF, so callers rule that value out first.
  return collection ? collection->Definition(sprite & kSpriteIndexMask) : nullptr;
}

void TileAssembly::PlaySoundOnce(std::string_view name) {
  if (ISoundPlayer* player = ISoundPlayer::current()) player->PlaySound(name, false);
}

TileAssembly::TileAssembly() : curveId(Curve::GenerInstanceID()) {}

void TileAssembly::OnCreateByRelevanceID(std::int32_t /*configID*/) { CreateCanvas(); }

void TileAssembly::TileXY(int& x, int& y) const {
  Utils::CoordinationToTileXY(xPos(), yPos(), x, y);
}

void TileAssembly::ClearTile() {
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!tileMap) return;
  int x = 0, y = 0;
  TileXY(x, y);
  // The cell comes from the object's position and layer, so this has to run before the object is
  // released.
  tileMap->SetTile(x, y, layer(), kNoSprite);
  map->BuildMapTileMap();
}

void TileAssembly::CreateCanvas() {
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!tileMap) return;
  if (layer() == 3) {
    // A second call replaces the canvas rather than leaking the first.
    if (CanvasRender* old = canvas.get()) PoolCtrl::Revert(old);
    CanvasRender* made = GetCanvas(tileMap);
    // Stored even when null, so the object does not keep a reference to the canvas just handed
    // back to the pool.
    canvas = made;
    if (!made) return;
    made->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight1);
    made->transform()->SetPosition(position());
    made->gameObject()->SetLayer(LayerManager::obstacleLayer());
    return;
  }
  int x = 0, y = 0;
  TileXY(x, y);
  tileMap->SetTile(x, y, layer(), spriteId);
  map->BuildMapTileMap();
}

// On a layer outside 0 to 3 nothing is animated and complete is not called.
void TileAssembly::CurveCanvas(SpriteTileMap* /*tileMap*/, float delay, Complete complete) {
  if (layer() >= 0 && layer() <= 2)
    CurveGroundCanvas(delay, std::move(complete));
  else if (layer() == 3)
    CurveObscuredCanvas(delay, std::move(complete));
}

void TileAssembly::CurveGroundCanvas(float delay, Complete complete) {
  SpriteTileMap* tileMap = CurrentTileMap();
  if (!tileMap) return;
  int x = 0, y = 0;
  TileXY(x, y);
  // The tile moves from offset -15 to 0 in 0.3 once the delay is over. The animation belongs to
  // the map and can outlast this object, which may have been released and reused by then; the
  // token then gives null, and neither the sound nor complete runs.
  tileMap->TileSwiftly(x, y, layer(), -15, 0, 0.3f, delay, false,
                       [life = MakeLifeToken(), complete = std::move(complete)] {
                         auto* self = static_cast<TileAssembly*>(life.get());
                         if (!self) return;
                         self->PlayerObscuredSound();
                         if (complete) complete(self);
                       });
}

void TileAssembly::CurveObscuredCanvas(float delay, Complete complete) {
  CanvasRender* c = canvas.get();
  if (!c) return;
  engine::Vector3 p = c->transform()->position();
  // The resting place p is read before the canvas is lifted, because it is the tween's target. The
  // canvas waits 15 above it with alpha 0, and the first tween step makes it visible.
  engine::Vector3 high = p + engine::Vector3(0, 15, 0);
  c->transform()->SetPosition(high);
  c->Alpha(0);
  ResetActorDir();
  // The sound comes when the delay ends, as the drop begins, whereas a ground tile sounds on
  // landing. Capturing this is enough here because releasing the object stops its timers and
  // tweens.
  timerCtrl().StartTimer(delay, TimeMode::Once, [this] { PlayerObscuredSound(); });
  curveCtrl().StartCurve(
      curveId, "Curver5", high, p, 0.5f,
      [this](engine::Vector3 v) {
        // Looked up on each step, since CreateCanvas can replace the canvas during the tween.
        if (CanvasRender* now = canvas.get()) {
          now->Alpha(1);
          now->transform()->SetPosition(v);
        }
      },
      [this, complete = std::move(complete)] {
        if (ParticleCtrl* effect = ParticlePool::Instance().GetObject(kDropoutEffect)) {
          effect->SetTurnOn(true);
          effect->transform()->SetPosition(position());
          effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight3);
        }
        if (complete) complete(this);
      },
      delay);
}

void TileAssembly::DestroyAfterExit(const Complete& complete) {
  if (ISceneObjMap* map = ISceneObjMap::Current())
    map->DestroySceneObj(this);
  else
    Destroy();
  // Runs last, so complete receives an object that has already been handed over for destruction
  // and can no longer count on its state.
  if (complete) complete(this);
}

void TileAssembly::Explode(float delay, AreaCloseType type, Complete complete) {
  ISceneObjMap* map = ISceneObjMap::Current();
  // The object leaves the map's data before its exit is animated. If the map does not remove it,
  // no exit is scheduled and complete is not called.
  if (!map || !map->RemoveSceneObjByData(this, false, false)) return;
  bool loud = type == AreaCloseType::normal;
  switch (layer()) {
    case 0: {
      SpriteTileMap* tileMap = map->tileMap();
      if (!tileMap) return;
      int x = 0, y = 0;
      TileXY(x, y);
      // The tile sinks from 0 to -20 and is cleared only in the callback, since clearing it
      // earlier would leave nothing to animate.
      tileMap->TileSwiftly(x, y, 0, 0, -20, 1, delay, true,
                           [life = MakeLifeToken(), complete = std::move(complete)] {
                             auto* self = static_cast<TileAssembly*>(life.get());
                             if (!self) return;
                             self->ClearTile();
                             self->DestroyAfterExit(complete);
                           });
      return;
    }
    case 1:
    case 2:
      // Layers 1 and 2 have no falling motion: the tile stays until the delay ends, then goes in
      // one step. The sound and effect accompany only AreaCloseType::normal.
      timerCtrl().StartTimer(delay, TimeMode::Once, [this, loud, complete = std::move(complete)] {
        if (loud) {
          ShowExplodeEffect();
          PlaySoundOnce(kCrashSound);
        }
        ClearTile();
        DestroyAfterExit(complete);
      });
      return;
    case 3:
      // Like layers 1 and 2 but without ClearTile, because a layer 3 object is drawn by its canvas
      // and wrote no tile.
      timerCtrl().StartTimer(delay, TimeMode::Once, [this, loud, complete = std::move(complete)] {
        if (loud) {
          PlaySoundOnce(kCrashSound);
          ShowExplodeEffect();
        }
        DestroyAfterExit(complete);
      });
      return;
    default:
      return;
  }
}

void TileAssembly::ResetActorDir() {
  if (sceneObjType == SceneObjType::Mob || sceneObjType == SceneObjType::Partner)
    PlayAnimSprite(moveDir(), "stand");
}

void TileAssembly::PlayerObscuredSound() {
  switch (sceneObjType) {
    case SceneObjType::NPC:
    case SceneObjType::Electricity:
      GameUtils::PlaySoundWithSpace("pillarfall3");
      break;
    case SceneObjType::Floor:
      PlaySoundOnce("flooring");
      break;
    case SceneObjType::Wall:
      GameUtils::PlaySoundWithSpace("wallcrash");
      break;
    default:
      break;
  }
}

const ReplaceSprite* TileAssembly::GetReplaceSprite(TileBehaviorType tileBehaviorType,
                                                    const ReplaceSprite* lastSprite) const {
  // Passing the previous replacement lets a caller chain them: the lookup then starts from that
  // entry's sprite instead of the object's own.
  std::int32_t sprite = lastSprite ? lastSprite->spriteId : spriteId;
  if (sprite == kNoSprite) return nullptr;
  const engine::SpriteDefinition* def = MapDefinition(sprite);
  return def ? GameSpriteDefinition::Of(*def).GetReplaceSprite(tileBehaviorType) : nullptr;
}

}  // namespace varnos
