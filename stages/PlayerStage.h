#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/CombatRound.h"
#include "core/Stage.h"
#include "core/StageParam.h"
#include "core/events/EventListener.h"
#include "features/items/IItemUse.h"
#include "features/items/IMapScreen.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "world/grid/XyNode.h"
#include "world/manager/TileMapManager.h"

namespace engine {
class GameObject;
}

namespace varnos {

class Actor;
class LifeTarget;
class ParticleCtrl;
class Player;
class SceneObj;
class SpriteTileMap;
class TileMapMask;

// The stage of a loaded tile map (every map runs in the town stage below it). It builds the map
// world and the turn controller on the one map scene, places the hero, runs both every frame
// while the game connection is up, drives the reconnection dialogs when it is lost, and on
// leaving saves the world state and tears the map down. While it lives it is the item windows'
// item use and map screen, and it answers the map queries of combat, abilities and
// the guide (they tolerate a missing map). Main thread only.
class PlayerStage : public Stage, public IItemUse, public IMapScreen {
  ENGINE_COMPONENT(PlayerStage, Stage)

 public:
  static constexpr const char* kSceneName = "Scene";
  static constexpr std::int32_t kRunningEvent = 1005;
  static constexpr std::int32_t kReconnectEvent = 1006;
  static constexpr std::int32_t kReconnectNotice = 9;
  // Failed reconnections after which the client goes back to the login stage.
  static constexpr std::int32_t kMaxReconnect = 3;
  static constexpr const char* kTileMaskName = "TileMask";
  static constexpr const char* kTileMaskMaterial = "MaskMaterial";
  static constexpr float kTileMaskAlpha = 0.8f;
  static constexpr const char* kIndicatorEffect = "Prefabs/Effect/Indicator";

  using SceneObjCallback = std::function<void(SceneObj*)>;
  using ActorCallback = std::function<void(Actor*)>;
  using LifeTargetCallback = std::function<void(LifeTarget*)>;

  // The current map stage, or nullptr.
  static PlayerStage* Instance() { return instance_.get(); }
  // The loaded map's world and turn controller, or nullptr.
  static TileMapManager* tileMapMng() { return TileMapManager::current(); }
  static CombatRound* combatRound();
  // The way into any map: the map's layout decides the stage (every known kind is the town
  // stage); nothing changes without a current stage or for an unknown kind.
  static void ChangeStage(std::string_view tileMapName, const StageParam& param);

  Player* player() const;
  // The loaded map's tile map, where the shared cell and world conversions look.
  ITileMap* GetTileMap() const override;
  std::int32_t mReconnectCount = 0;
  // The stage arguments as a StageParam, or nullptr.
  const StageParam* GetStageParam() const;

  // ---- IItemUse, IMapScreen ----------------------------------------------------------------
  bool IsPlayerOperation() const override;
  void UseItem(const std::shared_ptr<ItemInfo>& item) override;
  void UseBagItem(const std::shared_ptr<ItemInfo>& item) override;
  std::optional<engine::Vector3> WorldToScreenPoint(const engine::Vector3& world) const override;

  // The highlight over the map: every cell masked but the given ones, faded in. Made on first
  // use ("TileMask" under the map) and destroyed with the map.
  void ShowTileMask(const std::vector<XyNode>& cells);
  void HideTileMask();
  TileMapMask* tileMapMask() const { return mTileMapMask.get(); }

  // The tap marker on a cell of the map: one effect from the pool, running until hidden (a
  // second cell moves it); hidden when the stage is reset or ends.
  void ShowIndicator(int x, int y);
  void HideIndicator();
  ParticleCtrl* indicator() const { return mIndicator.get(); }

  // The bus key Reconnect (one bool: whether the connection is back and the user loaded).
  void OnReconnectResult(const EventArgs* record);
  void RegisterEvent(GeneratorType type, EventCallback handler);
  void UnRegisterEvent();

  // ---- map queries (neutral answers without a map) ------------------------------------------
  bool GetWalkable(int x, int y, const Actor* actor = nullptr) const;
  engine::Vector3 CoordinateToPostion(int x, int y) const;
  bool GetTileCoordinate(const engine::Vector3& position, int& x, int& y) const;
  bool HasFloor(int x, int y) const;
  bool ExceedBorder(int x, int y) const;
  // Whether an item may be put on the cell: a floor, nothing but a floor on the ground layer,
  // nothing on the actor layer, and not the hero's own cell.
  bool CanPlace(int x, int y) const;
  SceneObj* GetSceneObj(int x, int y, int layer) const;
  SceneObj* GetSceneObj(int x, int y, int layer, SceneObjType type) const;
  const TileMapManager::SceneObjList* GetSceneObjs(int x, int y, int layer) const;
  void GetSceneObjs(SceneObjType type, const SceneObjCallback& callback) const;
  void GetSceneObjs(const SceneObjCallback& callback, const std::vector<SceneObjType>& types) const;
  Actor* GetSceneActor(int x, int y) const;
  void SetMinMapIconColor(int x, int y, int layer, const engine::Color& color) const;
  // The cells from the actor's to the target (empty when it stands there), or nullopt.
  std::optional<std::vector<XyNode>> StartPath(const Actor* actor, int ex, int ey,
                                               bool ignoreTargetCanWalk) const;
  std::optional<std::vector<XyNode>> StartPath(const Actor* actor, const SceneObj* target) const;

  // Range scans over the square of cells within `range` of (x, y), column by column (x, then y
  // ascending). They need a loaded map; without one they report nothing.
  static void GetSceneObjByRange(int x, int y, int layer, int range,
                                 const SceneObjCallback& callback);
  static void GetSceneObjByRange(int x, int y, int layer, int range, SceneObjType type,
                                 const SceneObjCallback& callback);
  static void GetSceneObjByRangeWithOutUnder(int x, int y, int range,
                                             const SceneObjCallback& callback);
  // Living actors (not dead in their ledger) on the actor layer.
  static void GetSceneActorByRange(int x, int y, int range, const ActorCallback& callback);
  // Living targets (actors and walls with hit points) on the actor layer.
  static void GetLifeTargetByRange(int x, int y, int range, const LifeTargetCallback& callback);
  // Every actor on the actor layer in range, dead or alive.
  static std::vector<Actor*> GetSceneActorByRange(int x, int y, int range);
  // A floor in range with nothing on the actor layer, drawn uniformly; nullptr for none.
  static SceneObj* GetRandomEmptyFloor(int x, int y, int range);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void InitStateMachine() override;
  void OnDestroyStage(bool restart, std::function<void()> completion) override;
  void OnBuildScene(std::function<void()> completion) override;
  void OnInitScene(std::function<void()> completion) override;
  bool OnResetScene() override;
  void EnterStartState(fsm::State* from, fsm::State* to, fsm::Event& event) override;
  void EnterChangeStageState(fsm::State* from, fsm::State* to, fsm::Event& event) override;

  virtual void OnReconnect();
  // Each frame in the running state while connected: the map world, then the turn controller.
  virtual void OnRunUpdate();
  virtual void EnterRunstartState();
  virtual void UpdateRuningState();
  virtual void OnCutSceneEnd();
  virtual void OnEnterStage(std::function<void()> completion);

  engine::GameObject* tileMapObject() const { return mTileMapObject.get(); }

 private:
  static inline engine::RuntimeInstance<PlayerStage> instance_;
  // Back to the login stage, with the player's managers cleared and every window gone.
  void ToLoginStage(bool clear);
  void OfferReconnect(bool first);

  std::unique_ptr<TileMapManager> mTileMap;
  std::unique_ptr<CombatRound> mCombatRound;
  std::unique_ptr<EventListener> mEventListener;
  engine::Ref<engine::GameObject> mTileMapObject;
  engine::Ref<TileMapMask> mTileMapMask;
  engine::Ref<ParticleCtrl> mIndicator;
};

}  // namespace varnos
