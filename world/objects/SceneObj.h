#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/perform/PerformNode.h"
#include "core/MoveDirection.h"
#include "core/SceneObjType.h"
#include "core/curves/CurveCtrl.h"
#include "core/events/EventListener.h"
#include "core/timers/TimerCtrl.h"
#include "data/save/SaveRecords.pb.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "render/canvas/CanvasRender.h"
#include "render/canvas/ICanvasSceneObj.h"
#include "world/grid/XyNode.h"
#include "world/objects/ActorPlace.h"
#include "world/objects/AreaCloseType.h"

namespace engine {
class SpriteCollectionData;
struct SpriteDefinition;
class Transform;
}  // namespace engine

namespace varnos {

class BagItemData;
class ParticleCtrl;
class ResourcesData;
class SpriteTileMap;

// The base of everything that stands on a tile map cell. A plain object: the map manager takes
// it from the scene-object pool, places it on a cell (InitSceneObj), registers it, runs its
// creation hooks, moves it, saves it and destroys it. It is drawn either as a tile of the map or
// as a canvas of its own. Release (OnDestroy) runs twice for pooled objects (by the map manager
// and when the pool takes it back), so every release leaves a released object unchanged.
// Cells are map coordinates; keys are tile keys (layer << 28 | x << 14 | y). Main thread only.
class SceneObj : public ICanvasSceneObj, public engine::Weakable {
 public:
  using MoveDirectionChangeAction = engine::Action<SceneObj*, MoveDirection, MoveDirection>;
  // (the object) at the end of an entry or exit animation.
  using Complete = std::function<void(SceneObj*)>;

  static constexpr std::int32_t kNoSprite = -1;
  static constexpr std::int32_t kSpriteIndexMask = 0xFFFFFF;
  static constexpr std::int32_t kFlipX = 0x1000000;
  static constexpr const char* kEffectFolder = "Prefabs/Effect/";
  static constexpr const char* kTileBreakEffect = "Prefabs/Effect/TileBreak";
  static constexpr const char* kGunsightEffect = "Prefabs/effect/miaozhunqi";
  static constexpr const char* kDefaultCollection = "newsence";

  SceneObj();
  SceneObj(const SceneObj&) = delete;
  SceneObj& operator=(const SceneObj&) = delete;
  virtual ~SceneObj();

  // The scene object behind a canvas's bound object.
  static SceneObj* From(ICanvasSceneObj* obj) { return static_cast<SceneObj*>(obj); }

  // Names one life of the object: a callback that outlives it (the object released or
  // destroyed since) finds it not current and does nothing.
  class LifeToken {
   public:
    SceneObj* get() const;
    explicit operator bool() const { return get() != nullptr; }

   private:
    friend class SceneObj;
    engine::Ref<SceneObj> obj_;
    std::uint32_t life_ = 0;
  };
  LifeToken MakeLifeToken();

  MoveDirectionChangeAction actionMoveDirectionChange;
  SceneObjType sceneObjType = SceneObjType::None;
  std::int32_t oldSceneObjID = 0;
  std::int32_t sceneObjID = 0;
  engine::Ref<CanvasRender> canvas;
  std::int32_t relevanceID = 0;
  // Further cells on the object's own layer, as offsets from its cell.
  std::vector<XyNode> occupyList;
  std::int32_t spriteId = kNoSprite;

  // ---- properties ----
  int xPos() const override { return mxPos; }
  int yPos() const override { return myPos; }
  int layer() const { return mLayer; }
  int oldXpos() const;
  int oldYpos() const;
  const engine::SpriteDefinition* spriteDef() const { return mSpriteDef; }
  // A different definition is stored and the occupied cells rebuilt.
  void SetSpriteDef(const engine::SpriteDefinition* def,
                    std::shared_ptr<const engine::SpriteCollectionData> collection);
  // The collection the definition belongs to, or nullptr.
  const engine::SpriteCollectionData* spriteCollection() const { return mSpriteCollection.get(); }
  bool canWalk() const;
  MoveDirection moveDir() const { return mMoveDir; }
  // A different facing is stored, then MoveDirectionChange runs.
  void SetMoveDir(MoveDirection dir);
  engine::Transform* trans() const;
  // The dynamic record, made empty when there is none.
  NFMsg::SceneObjDynamic& sceneObjDynamic();
  // Made on first use: most objects never tween.
  CurveCtrl& curveCtrl();
  // The object's timers; stopped with its tweens when it is released.
  TimerCtrl& timerCtrl() { return mTimerCtrl; }
  std::int64_t curveID() const { return mCurveID; }
  ParticleCtrl* indicator() const { return mIndicator.get(); }

  // ICanvasSceneObj.
  CoordinateChange& actionCoordinateChange() override { return mActionCoordinateChange; }
  engine::Object* lifeOwner() override { return nullptr; }

  // ---- the hooks ----
  virtual engine::Vector3 position() const { return mPositon; }
  // Moves the object; a new cell updates the keys, the canvas, the occupancy index and raises
  // the coordinate change.
  virtual void SetPosition(const engine::Vector3& value);
  virtual void OnCreateByRelevanceID(std::int32_t /*configID*/) {}
  virtual void OnCreateByItem(SceneObj* /*actor*/,
                              std::shared_ptr<const BagItemData> /*itemData*/) {}
  virtual void OnInit() {}
  virtual void OnDestroy();
  // The world position of the cell, canvas included.
  virtual void SetPostion(int x, int y);
  // The entry animation; nothing (and no `complete`) in the base.
  virtual void CurveCanvas(SpriteTileMap* tileMap, float delay, Complete complete);
  // The exit: the base unregisters and destroys the object at once, without `complete`.
  virtual void Explode(float delay, AreaCloseType type, Complete complete);
  virtual void TileChange(int /*x*/, int /*y*/, int /*lastX*/, int /*lastY*/) {}
  virtual void MoveDirectionChange(MoveDirection old, MoveDirection now);
  // Makes (does not store) the object's canvas from the tile map's collection; nullptr (logged)
  // for a sprite outside it.
  virtual CanvasRender* GetCanvas(SpriteTileMap* tileMap);
  virtual void ShowGunsight();
  virtual void HideGunsight();
  virtual void OnDissolve(SceneObj* /*obj*/) {}
  virtual void DisappearTileMap() {}
  // The object's action in the scene objects' turn, or nullptr.
  virtual PerformNodePtr OnEnterRound() { return nullptr; }
  virtual NFMsg::SceneObjDynamic* GetSceneObjDynamic() { return mSceneObjDynamic.get(); }
  // Stores a copy (nullptr forgets it); a record also sets oldSceneObjID to its oldID.
  virtual void SetSceneObjDynamic(const NFMsg::SceneObjDynamic* record);
  virtual ParticleCtrl* ShowEffect(ActorPlace place, std::string_view name, bool attach);
  virtual ParticleCtrl* ShowEffectByPath(float height, std::string_view path, bool attach);

  // ---- creation and placement ----
  void InitSceneObj(int x, int y, int layer, std::int32_t spriteId);
  void CreateByRelevanceID(MoveDirection moveDir, std::int32_t relevanceID);
  void CreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData);

  // ---- sprite ----
  void UpdateOccupyList();
  // The replacement definition in the replacement collection, else `def`.
  const engine::SpriteDefinition* GetReplaceSpriteDef(const engine::SpriteDefinition* def) const;
  std::shared_ptr<const ResourcesData> GetResourcesData() const;

  // ---- canvas and animation ----
  template <class T>
  T* GetCanvas() const {
    return dynamic_cast<T*>(canvas.get());
  }
  void PlayAnimSprite(MoveDirection direction, std::string_view clipName);
  void PlayAnimSpriteToFrame(MoveDirection direction, std::string_view clipName, int frame);
  void CurveScale();

  // ---- effects ----
  ParticleCtrl* ShowEffect(float height, std::string_view name, bool attach);
  void ShowExplodeEffect();

  // ---- events and removal ----
  void RegisterEvent(GeneratorType eventType, EventCallback handler);
  SceneObj* GetFrontSceneObj(int layer) const;
  void Destroy() { OnDestroy(); }
  void ResetData() { OnDestroy(); }
  bool DestroyOneself();

  // ---- save records ----
  NFMsg::SceneObjData& GetSceneObjData();

 protected:
  // The dynamic record a kind refreshes: made on first use, nowID and oldID written.
  NFMsg::SceneObjDynamic& RefreshDynamic();
  bool hasSceneObjDynamic() const { return mSceneObjDynamic != nullptr; }
  // The collection a canvas of the map's sprites shows: the map's own, by its name.
  static std::string CanvasCollectionName(const engine::SpriteCollectionData* mapCollection);
  void ClearActionCoordinateChange() { mActionCoordinateChange.Clear(); }

 private:
  CoordinateChange mActionCoordinateChange;
  std::unique_ptr<NFMsg::SceneObjData> mSceneObjData;
  std::unique_ptr<NFMsg::SceneObjDynamic> mSceneObjDynamic;
  std::unique_ptr<CurveCtrl> mCurveCtrl;
  TimerCtrl mTimerCtrl;
  std::unique_ptr<EventListener> mEventListener;
  engine::Ref<ParticleCtrl> mIndicator;
  int mxPos = 0;
  int myPos = 0;
  int mLayer = 0;
  std::int64_t mCurveID = 0;
  const engine::SpriteDefinition* mSpriteDef = nullptr;
  // Keeps the definition's collection alive while the object holds it.
  std::shared_ptr<const engine::SpriteCollectionData> mSpriteCollection;
  MoveDirection mMoveDir = MoveDirection::Forward;
  engine::Vector3 mPositon;
  std::uint32_t mLife = 0;
};

}  // namespace varnos
