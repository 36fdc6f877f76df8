/*
 * Keeps the cell, facing, sprite definition and canvas of a map object in step. InitSceneObj sets
 * the cell and sprite, the CreateBy methods set the facing and run the hooks of the kind, and
 * later movement goes through SetPosition, which derives the cell from the world point and reports
 * a change. The map is looked up through ISceneObjMap::Current at each use, so the methods have to
 * cope with there being none. The canvas and the gunsight are borrowed from pools and go back in
 * OnDestroy, which also ends the life tokens.
 */
#include "world/objects/SceneObj.h"

#include <string>

#include "core/GridMap.h"
#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "core/pools/PoolCtrl.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/RewardRows.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/canvas/ActorCanvasPool.h"
#include "render/canvas/ParticlePool.h"
#include "render/canvas/SpriteAnimCanvas.h"
#include "render/canvas/SpriteAnimCanvasPool.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/grid/FindPath.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

namespace {

SpriteTileMap* CurrentTileMap() {
  ISceneObjMap* map = ISceneObjMap::Current();
  return map ? map->tileMap() : nullptr;
}

// The world point of a cell on the current map; zero without one.
engine::Vector3 CellPosition(int x, int y) {
  SpriteTileMap* tileMap = CurrentTileMap();
  return tileMap ? tileMap->CoordinateToPostion(x, y) : engine::Vector3::zero();
}

}  // namespace

// A token holds the life number it was made with, and OnDestroy raises that number. A token from
// life 4 therefore gives nullptr once the object is at life 5, even when the same object is in use
// again.
SceneObj* SceneObj::LifeToken::get() const {
  SceneObj* obj = obj_.get();
  return obj && obj->mLife == life_ ? obj : nullptr;
}

SceneObj::LifeToken SceneObj::MakeLifeToken() {
  LifeToken token;
  token.obj_ = this;
  token.life_ = mLife;
  return token;
}

SceneObj::SceneObj() : mCurveID(Curve::GenerInstanceID()) {}

SceneObj::~SceneObj() = default;

// Made on first use. OnDestroy tests the pointer itself, so an object that never ran a curve does
// not get a controller just to stop it.
CurveCtrl& SceneObj::curveCtrl() {
  if (!mCurveCtrl) mCurveCtrl = std::make_unique<CurveCtrl>();
  return *mCurveCtrl;
}

// SetPosition leaves oldSceneObjID alone, so these two keep giving the old cell after the object
// has moved.
int SceneObj::oldXpos() const { return Korbane::GridMap::GetX(oldSceneObjID); }
int SceneObj::oldYpos() const { return Korbane::GridMap::GetY(oldSceneObjID); }

void SceneObj::SetSpriteDef(const engine::SpriteDefinition* def,
                            std::shared_ptr<const engine::SpriteCollectionData> collection) {
  // The definition is a plain pointer into the collection, so the shared pointer is held with it
  // to keep it valid. It is stored before the early return so that the newest handle is kept even
  // when the definition is the same.
  mSpriteCollection = def ? std::move(collection) : nullptr;
  if (def == mSpriteDef) return;
  mSpriteDef = def;
  UpdateOccupyList();
}

bool SceneObj::canWalk() const {
  return mSpriteDef && GameSpriteDefinition::Of(*mSpriteDef).canWalkable;
}

void SceneObj::SetMoveDir(MoveDirection dir) {
  if (dir == mMoveDir) return;
  MoveDirection old = mMoveDir;
  // The field changes before the hook runs, so a listener that asks for the facing gets the new
  // one. Setting the same direction again notifies nobody.
  mMoveDir = dir;
  MoveDirectionChange(old, dir);
}

engine::Transform* SceneObj::trans() const {
  CanvasRender* c = canvas.get();
  return c ? c->transform() : nullptr;
}

NFMsg::SceneObjDynamic& SceneObj::sceneObjDynamic() {
  if (!mSceneObjDynamic) mSceneObjDynamic = std::make_unique<NFMsg::SceneObjDynamic>();
  return *mSceneObjDynamic;
}

NFMsg::SceneObjDynamic& SceneObj::RefreshDynamic() {
  NFMsg::SceneObjDynamic& record = sceneObjDynamic();
  // Both cell keys are written afresh on each call, while parameters that a kind has already set
  // are kept.
  record.set_nowid(sceneObjID);
  record.set_oldid(oldSceneObjID);
  // Required fields a kind leaves alone still go out as zero.
  if (!record.has_intparam1()) record.set_intparam1(0);
  if (!record.has_intparam2()) record.set_intparam2(0);
  if (!record.has_intparam3()) record.set_intparam3(0);
  return record;
}

// Changes the logical position only; the canvas transform is moved by SetPostion or by other code.
// A move inside the same cell updates the world point and stops there, with no notice to anyone.
void SceneObj::SetPosition(const engine::Vector3& value) {
  if (value == mPositon) return;
  mPositon = value;
  ISceneObjMap* map = ISceneObjMap::Current();
  int x = 0, y = 0;
  if (SpriteTileMap* tileMap = map ? map->tileMap() : nullptr)
    tileMap->GetTileCoordinate(value, x, y);
  if (x == mxPos && y == myPos) return;
  // The cell and its key are replaced before the canvas, the listeners, TileChange and the map
  // hear of the move. They all read the new cell from the object, so the old one has to be passed
  // along for the map to find the entries it must move.
  int lastX = mxPos, lastY = myPos;
  mxPos = x;
  myPos = y;
  sceneObjID = Korbane::GridMap::GetPoint(mLayer, x, y);
  if (CanvasRender* c = canvas.get()) c->SetObstacleLayer(x, y);
  mActionCoordinateChange(this, lastX, lastY);
  TileChange(x, y, lastX, lastY);
  if (map) map->UpdateRealSceneObj(this, lastX, lastY, x, y);
}

// The life number goes up first, so tokens are already dead while the rest is taken down.
// Afterwards the object holds no canvas, records, running curves or timers and can serve again
// from a pool.
void SceneObj::OnDestroy() {
  ++mLife;
  mActionCoordinateChange.Clear();
  if (CanvasRender* c = canvas.get()) PoolCtrl::Revert(c);
  canvas = nullptr;
  // Dropping the definition also empties occupyList, because UpdateOccupyList adds nothing without
  // one.
  if (mSpriteDef) SetSpriteDef(nullptr, nullptr);
  HideGunsight();
  if (mEventListener) mEventListener->UnRegisterAll();
  if (mCurveCtrl) mCurveCtrl->StopAll();
  mTimerCtrl.StopAll();
  mSceneObjData.reset();
  mSceneObjDynamic.reset();
}

void SceneObj::SetPostion(int x, int y) {
  engine::Vector3 p = CellPosition(x, y);
  SetPosition(p);
  // Done even when SetPosition returned early, so a canvas that was shifted by an animation goes
  // back to the point of its cell.
  if (engine::Transform* t = trans()) t->SetPosition(p);
}

void SceneObj::CurveCanvas(SpriteTileMap* /*tileMap*/, float /*delay*/, Complete /*complete*/) {}

// The delay, type and callback play no part here: the object is unregistered and destroyed at
// once.
void SceneObj::Explode(float /*delay*/, AreaCloseType /*type*/, Complete /*complete*/) {
  if (ISceneObjMap* map = ISceneObjMap::Current()) map->RemoveSceneObjByData(this, true, false);
}

void SceneObj::MoveDirectionChange(MoveDirection old, MoveDirection now) {
  actionMoveDirectionChange(this, old, now);
}

// Picks one of three canvases: a model when the definition names one, else an animated sprite,
// else a plain sprite. It returns the canvas without storing it in the canvas field, but it does
// set the sprite definition on the way.
CanvasRender* SceneObj::GetCanvas(SpriteTileMap* tileMap) {
  if (!tileMap) return nullptr;
  const std::shared_ptr<const engine::SpriteCollectionData>& collection = tileMap->spriteCollection;
  std::int32_t index = spriteId & kSpriteIndexMask;
  // The index is checked before it is used, because the definitions are read by plain indexing
  // below.
  if (!collection || index >= collection->Count()) {
    engine::Log::Error("spriteId error xpos = " + std::to_string(mxPos) +
                       " ypos = " + std::to_string(myPos));
    return nullptr;
  }
  const engine::SpriteDefinition* def =
      &collection->spriteDefinitions[static_cast<std::size_t>(index)];
  SetSpriteDef(def, collection);
  const GameSpriteDefinition& game = GameSpriteDefinition::Of(*def);
  engine::Transform* parent = tileMap->transform();

  if (!game.fbxGUIID.empty()) {
    ActorCanvas* model = ActorCanvasPool::Instance().GetObject(game.fbxGUIID);
    // There is no fall back to a sprite when the pool has no such model.
    if (!model) return nullptr;
    Utils::SetTransParent(model->gameObject(), parent);
    model->SetSceneObj(this);
    model->SetLayer(0);
    return model;
  }

  SpriteCanvas* sprite = nullptr;
  if (auto library = game.animation()) {
    SpriteAnimCanvas* anim = SpriteAnimCanvasPool::Instance().GetSpriteAnimCanvas();
    if (anim) {
      // Automatic play goes off before the clip is set, so the sprite rests on frame 0 until
      // something such as PlayAnimSprite starts it.
      anim->SetPlayAutomatically(false);
      anim->SetLibrary(library);
      anim->SetDefaultClipId(game.clipId);
      anim->PlayToFrame(0);
    }
    sprite = anim;
  } else {
    // The sprite of the map's own collection unless the definition names a replacement.
    std::string name = game.replaceSpriteCollectionName;
    if (name.empty()) name = CanvasCollectionName(collection.get());
    std::int32_t id = game.replaceSpriteCollection() ? game.replaceSpriteId : spriteId;
    sprite = SpriteCanvasPool::Instance().GetSpriteCanvas(name, id);
  }
  if (!sprite) return nullptr;
  sprite->gameObject()->SetName(engine::EnumName(sceneObjType));
  sprite->SetHeadtag(spriteId & ~kSpriteIndexMask);
  sprite->SetSceneObj(this);
  Utils::SetTransParent(sprite->gameObject(), parent);
  return sprite;
}

std::string SceneObj::CanvasCollectionName(const engine::SpriteCollectionData* mapCollection) {
  return mapCollection && !mapCollection->name.empty() ? mapCollection->name : kDefaultCollection;
}

// Shows at most one gunsight: while mIndicator is set, further calls do nothing. The effect has no
// end of its own and stays until HideGunsight.
void SceneObj::ShowGunsight() {
  if (mIndicator) return;
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(kGunsightEffect);
  if (!effect) return;
  mIndicator = effect;
  effect->SetObstacleLayer(mxPos, myPos, CanvasWeight::Weight2);
  effect->duration = ParticleCtrl::kUntilHidden;
  effect->SetTurnOn(true);
  Utils::SetTransParent(effect->gameObject(), trans());
  // The world position is set after the parent, so it holds whatever the parent's own transform
  // is.
  if (CanvasRender* c = canvas.get()) effect->transform()->SetPosition(c->GetCenter());
}

void SceneObj::HideGunsight() {
  if (ParticleCtrl* effect = mIndicator.get()) PoolCtrl::Revert(effect);
  // Cleared so that the next ShowGunsight gets past its first check.
  mIndicator = nullptr;
}

void SceneObj::SetSceneObjDynamic(const NFMsg::SceneObjDynamic* record) {
  if (!record) {
    mSceneObjDynamic.reset();
    return;
  }
  // The record is copied, so the caller keeps its own. Taking over the old key matters because
  // RefreshDynamic writes oldSceneObjID back into the record. A null record drops the stored one
  // and leaves the old key as it is.
  mSceneObjDynamic = std::make_unique<NFMsg::SceneObjDynamic>(*record);
  oldSceneObjID = record->oldid();
}

ParticleCtrl* SceneObj::ShowEffect(ActorPlace place, std::string_view name, bool attach) {
  // The lift above the object's position is 2 for top, 1 for center and 0 for bottom.
  float height = place == ActorPlace::top ? 2.0f : place == ActorPlace::center ? 1.0f : 0.0f;
  return ShowEffect(height, name, attach);
}

ParticleCtrl* SceneObj::ShowEffect(float height, std::string_view name, bool attach) {
  return ShowEffectByPath(height, std::string(kEffectFolder) + std::string(name), attach);
}

ParticleCtrl* SceneObj::ShowEffectByPath(float height, std::string_view path, bool attach) {
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(path);
  if (!effect) return nullptr;
  engine::Vector3 lift(0, height, 0);
  // An attached effect hangs on the canvas and follows it. Otherwise it belongs to the tile map
  // and stays where it was shown: at position (3, 0, 5) with height 2 it appears at (3, 2, 5) and
  // does not move with the object.
  if (attach) {
    Utils::SetTransParent(effect->gameObject(), trans());
    effect->transform()->SetLocalPosition(lift);
  } else {
    SpriteTileMap* tileMap = CurrentTileMap();
    Utils::SetTransParent(effect->gameObject(), tileMap ? tileMap->transform() : nullptr);
    effect->transform()->SetPosition(mPositon + lift);
  }
  effect->SetObstacleLayer(mxPos, myPos, CanvasWeight::Weight2);
  effect->SetTurnOn(true);
  return effect;
}

// Writes the cell directly, without TileChange, listeners or the occupancy index, so registering
// the object is up to the caller. The layer and sprite id have to be set before SetSpriteDef,
// because the occupied cells are worked out from both.
void SceneObj::InitSceneObj(int x, int y, int layer, std::int32_t sprite) {
  mxPos = x;
  myPos = y;
  mLayer = layer;
  mPositon = CellPosition(x, y);
  sceneObjID = oldSceneObjID = Korbane::GridMap::GetPoint(layer, x, y);
  spriteId = sprite;
  SpriteTileMap* tileMap = CurrentTileMap();
  if (!tileMap || !tileMap->spriteCollection) return;
  const auto& collection = tileMap->spriteCollection;
  std::int32_t index = sprite & kSpriteIndexMask;
  // An index past the end leaves the definition unset here without a message; GetCanvas logs it.
  if (index < collection->Count())
    SetSpriteDef(&collection->spriteDefinitions[static_cast<std::size_t>(index)], collection);
}

void SceneObj::CreateByRelevanceID(MoveDirection moveDir, std::int32_t relevance) {
  // Facing and id are in place before the hooks run, so both can read them. The field is set
  // directly and MoveDirectionChange does not fire.
  mMoveDir = moveDir;
  relevanceID = relevance;
  OnCreateByRelevanceID(relevance);
  OnInit();
}

void SceneObj::CreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) {
  // Without an actor the facing stays as it was.
  if (actor) mMoveDir = actor->moveDir();
  OnCreateByItem(actor, std::move(itemData));
  OnInit();
}

// Lists the offsets, relative to the object's own cell, that it blocks as well. Only layers 1 and
// 3 block, and a walkable sprite blocks nothing. Walkability comes from the object's own
// definition, the offsets from its replacement if there is one.
void SceneObj::UpdateOccupyList() {
  occupyList.clear();
  if (mLayer != 1 && mLayer != 3) return;
  if (!mSpriteDef || GameSpriteDefinition::Of(*mSpriteDef).canWalkable) return;
  const engine::SpriteDefinition* def = GetReplaceSpriteDef(mSpriteDef);
  bool flipped = (spriteId & kFlipX) != 0;
  for (std::int32_t key : GameSpriteDefinition::Of(*def).dontcanwalkable) {
    int x = Korbane::GridMap::GetX(key), y = Korbane::GridMap::GetY(key);
    // A flipped sprite swaps and negates the axes: offset (2, -1) becomes (1, -2).
    occupyList.push_back(flipped ? XyNode{-y, -x} : XyNode{x, y});
  }
}

// Follows one replacement only, not a replacement of the replacement. When the collection or the
// sprite in it cannot be found, the given definition is returned.
const engine::SpriteDefinition* SceneObj::GetReplaceSpriteDef(
    const engine::SpriteDefinition* def) const {
  if (!def) return nullptr;
  const GameSpriteDefinition& game = GameSpriteDefinition::Of(*def);
  auto replacement = game.replaceSpriteCollection();
  if (!replacement) return def;
  const engine::SpriteDefinition* other = replacement->Definition(game.replaceSpriteId);
  return other ? other : def;
}

std::shared_ptr<const ResourcesData> SceneObj::GetResourcesData() const {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader) return nullptr;
  // The row id is the sprite index plus one, the same rule TileResourceCtrl uses for its limits.
  return loader->GetConfigData<ResourcesData>((spriteId & kSpriteIndexMask) + 1);
}

void SceneObj::PlayAnimSprite(MoveDirection direction, std::string_view clipName) {
  // The facing is set first because the clip name ends in its number: clip "Run" with direction
  // value 2 plays "Run2". It changes even when the canvas is not an animated one and nothing
  // plays.
  SetMoveDir(direction);
  if (auto* anim = GetCanvas<SpriteAnimCanvas>())
    anim->Play(std::string(clipName) + std::to_string(static_cast<int>(mMoveDir)));
}

void SceneObj::PlayAnimSpriteToFrame(MoveDirection direction, std::string_view clipName,
                                     int frame) {
  SetMoveDir(direction);
  if (auto* anim = GetCanvas<SpriteAnimCanvas>())
    anim->PlayToFrame(std::string(clipName) + std::to_string(static_cast<int>(mMoveDir)), frame);
}

void SceneObj::CurveScale() {
  if (!canvas) return;
  curveCtrl().StartCurve(mCurveID, "Curver2", engine::Vector3::one(),
                         engine::Vector3(1.2f, 1.2f, 1.2f), 0.5f, [this](engine::Vector3 v) {
                           // The transform is looked up at each step, since the canvas may have
                           // gone in the meantime. The callback holds a plain this, which is why
                           // OnDestroy has to stop the curves.
                           if (engine::Transform* t = trans()) t->SetLocalScale(v);
                         });
}

void SceneObj::ShowExplodeEffect() {
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(kTileBreakEffect);
  if (!effect) return;
  effect->SetTurnOn(true);
  // The effect is placed by world position and not tied to the object or remembered by it, so it
  // can play on after the object is gone.
  effect->transform()->SetPosition(mPositon);
  effect->SetObstacleLayer(mxPos, myPos, CanvasWeight::Weight1);
}

void SceneObj::RegisterEvent(GeneratorType eventType, EventCallback handler) {
  // The listener is made with the first event. OnDestroy unregisters all handlers, so they do not
  // outlast this life of the object.
  if (!mEventListener) mEventListener = std::make_unique<EventListener>();
  mEventListener->RegisterEvent(eventType, std::move(handler));
}

SceneObj* SceneObj::GetFrontSceneObj(int layer) const {
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map) return nullptr;
  auto dir = static_cast<std::size_t>(mMoveDir);
  // The facing is the index into the step tables: from (5, 5) with a step of (1, 0) the cell
  // looked at is (6, 5). Layer -1 searches from layer 3 down to 0, and the highest occupant wins.
  int x = mxPos + FindPath::dX[dir], y = myPos + FindPath::dY[dir];
  if (layer != -1) return map->GetRealSceneObj(layer, x, y);
  for (int l = 3; l >= 0; --l)
    if (SceneObj* obj = map->GetRealSceneObj(l, x, y)) return obj;
  return nullptr;
}

// False without a map or when the object was not registered. After true the object has been
// destroyed, so the caller must not go on using it.
bool SceneObj::DestroyOneself() {
  ISceneObjMap* map = ISceneObjMap::Current();
  return map && map->RemoveSceneObjByData(this, true, false);
}

NFMsg::SceneObjData& SceneObj::GetSceneObjData() {
  // The record is reused and its fields are refilled on each call. The reference ends with
  // OnDestroy, and a caller who needs the values for longer has to copy them.
  if (!mSceneObjData) mSceneObjData = std::make_unique<NFMsg::SceneObjData>();
  mSceneObjData->set_nowid(sceneObjID);
  mSceneObjData->set_spriteid(spriteId);
  mSceneObjData->set_sceneobjtype(static_cast<std::int32_t>(sceneObjType));
  mSceneObjData->set_relevanceid(relevanceID);
  mSceneObjData->set_direction(static_cast<std::int32_t>(mMoveDir));
  return *mSceneObjData;
}

}  // namespace varnos
