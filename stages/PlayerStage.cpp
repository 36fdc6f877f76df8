/*
 * Runs one map from the request to enter it until the stage is left. ChangeStage looks up the
 * layout and starts the change; OnBuildScene then makes the tile map manager and the combat round,
 * which the running state updates while the connection holds. A lost connection moves the machine
 * to the reconnect state, which leads back to running or out to the login stage. OnDestroyStage
 * saves and takes the map apart on a change, and OnDestroy does so for a stage that ends without
 * one. The queries forward to the tile map manager and give an empty result without one.
 */
#include "stages/PlayerStage.h"

#include "actors/Actor.h"
#include "actors/LifeTarget.h"
#include "actors/Player.h"
#include "combat/CombatRound.h"
#include "combat/ItemUse.h"
#include "core/IRootServices.h"
#include "core/TileMapLayer.h"
#include "core/Utils.h"
#include "core/fsm/FsmEventTransition.h"
#include "core/fsm/FsmMachine.h"
#include "core/fsm/FsmState.h"
#include "core/pools/PoolCtrl.h"
#include "core/timers/TimerManager.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventCamera.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "render/canvas/CanvasOrderCtrl.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "stages/TileMapCanvas.h"
#include "stages/TownStage.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"
#include "world/manager/SceneDataManager.h"
#include "world/objects/SceneObj.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/tilemap/TileMapMask.h"
#include "world/views/FollowCamera.h"
#include "world/views/MinMapCamera.h"

namespace varnos {

namespace {

engine::GameObject* RootNamed(std::string_view name) {
  // Looks at root objects only, so a child with the same name is not found; the first match wins.
  for (engine::GameObject* go : engine::Runtime::Require().roots())
    if (go && go->name() == name) return go;
  return nullptr;
}

SpriteTileMap* TileMapNamed(std::string_view name) {
  engine::GameObject* go = RootNamed(name);
  return go ? go->GetComponent<SpriteTileMap>() : nullptr;
}

TeamManager* Team() { return TeamManager::Instance(); }

std::shared_ptr<const MapData> MapRow(const std::string& scene) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetStringConfigData<MapData>(scene) : nullptr;
}

// Visits the cells of the square of `range` around (x, y), column by column.
template <class F>
void EachCell(int x, int y, int range, F&& visit) {
  // Both bounds are included: range 1 around (5, 5) visits the 9 cells from (4, 4) to (6, 6), and
  // range 0 just the centre. Nothing is clipped to the map, so a visitor near the border also gets
  // coordinates outside it.
  for (int i = x - range; i <= x + range; ++i)
    for (int j = y - range; j <= y + range; ++j) visit(i, j);
}

// Null counts as not living, so the result of a failed cast can be passed straight in.
bool Living(const LifeTarget* target) { return target && !target->tallyBook.isDeath(); }

}  // namespace

// ---- statics --------------------------------------------------------------------------------

CombatRound* PlayerStage::combatRound() {
  // The round is missing until OnBuildScene makes it and again once OnDestroyStage has reset it,
  // so callers must expect nullptr even while a stage exists.
  PlayerStage* stage = Instance();
  return stage ? stage->mCombatRound.get() : nullptr;
}

void PlayerStage::ChangeStage(std::string_view tileMapName, const StageParam& param) {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader) {
    engine::Log::Error("PlayerStage: no loader, the map " + std::string(tileMapName) +
                       " cannot be entered");
    return;
  }
  // The loader may answer after this call has returned, when the text behind the string_view could
  // be gone; the callbacks therefore carry their own copies of the name and the parameters.
  std::string name(tileMapName);
  loader->GetTileMapTable(
      name,
      [name, param](const std::shared_ptr<const TileMapTable>& table) {
        if (!table) return;
        // Both accepted scene types are played by TownStage; any other type changes nothing.
        if (table->sceneType != SceneType::Town && table->sceneType != SceneType::RabbitWar) return;
        // GetStageParam casts the arguments back to exactly this EventArgs1<StageParam>, so the
        // two must change together.
        Stage::ChangeStage<TownStage>(name, std::make_shared<EventArgs1<StageParam>>(param));
      },
      [name](LoaderManager::EResult) {
        // The player hears of the entry that failed and keeps the input where it is.
        engine::Log::Error("PlayerStage: no layout for the map " + name + "; it is not entered");
        if (TeamManager* team = Team()) team->set_isForceOperation(false);
        if (IRootServices* services = IRootServices::current())
          services->ShowNotice(kSceneFailedNotice);
      });
}

// ---- life -----------------------------------------------------------------------------------

void PlayerStage::Awake() {
  Stage::Awake();
  // From here on the stage can be reached through its statics and through the item and screen
  // seams, although the map and the round do not exist before OnBuildScene.
  instance_ = engine::Ref<PlayerStage>(this);
  HoldMapStage();
  IItemUse::SetCurrent(this);
  IMapScreen::SetCurrent(this);
  if (TeamManager* team = Team()) {
    // Stays on through the load and the opening voiceover; OnCutSceneEnd switches it off.
    team->set_isForceOperation(true);
    team->set_aotoCombat(false);
  }
}

void PlayerStage::OnDestroy() {
  // Each registration is withdrawn only while it still points to this stage. If another map stage
  // has already put itself there, clearing it blindly would leave that stage unreachable.
  if (IItemUse::current() == this) IItemUse::SetCurrent(nullptr);
  if (IMapScreen::current() == this) IMapScreen::SetCurrent(nullptr);
  if (instance_.get() == this) instance_.reset();
  ReleaseMapStage();
  // A stage ended without its change (the client quitting) saves its map and lets go of it.
  if (mTileMap) {
    // OnDestroyStage resets mTileMap, so after an ordinary change this block is skipped. That
    // matters because canSave is shared: switching it off here could stop the saves of a map that
    // has been built since.
    if (GameDataManager* data = GameDataManager::Instance()) {
      data->SaveData();
      data->canSave = false;
    }
  }
  if (mCombatRound) mCombatRound->Destroy();
  mCombatRound.reset();
  HideIndicator();
  if (mTileMap) {
    if (TileMapManager::current() == mTileMap.get()) TileMapManager::SetCurrent(nullptr);
    mTileMap->Destory();
    mTileMap.reset();
  }
  Stage::OnDestroy();
}

void PlayerStage::InitStateMachine() {
  Stage::InitStateMachine();
  auto runstart = fsm::State::Make("runstartState", mainloop());
  runstart->onEnter = [this](fsm::State*, fsm::State*, fsm::Event&) { EnterRunstartState(); };
  auto running = fsm::State::Make("runingState", mainloop());
  running->onAction = [this](fsm::State*) { UpdateRuningState(); };
  auto reconnect = fsm::State::Make("reconnect", mainloop());
  reconnect->onEnter = [this](fsm::State*, fsm::State*, fsm::Event&) { OnReconnect(); };
  // The states form a ring: runstart, running, reconnect, runstart. kRunningEvent leads out of
  // both runstart and reconnect, so after a reconnection it is sent twice: OnReconnectResult sends
  // it to reach runstart, and entering runstart sends it again to reach running.
  runstart->Add<fsm::EventTransition>(running.get(), kRunningEvent);
  running->Add<fsm::EventTransition>(reconnect.get(), kReconnectEvent);
  reconnect->Add<fsm::EventTransition>(runstart.get(), kRunningEvent);
}

void PlayerStage::EnterStartState(fsm::State*, fsm::State*, fsm::Event&) {
  // The sample maps each carry their scene (its tile maps sized to the layout); the one map
  // scene serves any other.
  const std::string scene =
      engine::SceneManager::IsBuiltInScene(tileMapName()) ? tileMapName() : kSceneName;
  LoadScene(scene, [ref = engine::Ref<PlayerStage>(this)] {
    // The stage may be gone by the time the scene has loaded, in which case there is no state left
    // to run.
    if (PlayerStage* stage = ref.get()) stage->RunState();
  });
}

void PlayerStage::EnterRunstartState() { Send(kRunningEvent); }

void PlayerStage::UpdateRuningState() {
  // The connection is polled on every action of this state, and missing services count as
  // disconnected. In the reconnect state OnRunUpdate is not called, so map and round stand still
  // until the machine is back in running.
  IRootServices* services = IRootServices::current();
  if (services && services->Connected()) {
    OnRunUpdate();
  } else {
    Send(kReconnectEvent);
  }
}

void PlayerStage::OnRunUpdate() {
  if (mTileMap) mTileMap->Update();
  if (mCombatRound) mCombatRound->OnUpdate();
}

void PlayerStage::LateUpdate() {
  // Not tied to the state machine: unlike OnRunUpdate, this also reaches the map while the stage
  // is reconnecting.
  if (mTileMap) mTileMap->LateUpdate();
}

const StageParam* PlayerStage::GetStageParam() const {
  // Missing arguments and arguments of another type both give nullptr. The result points into
  // stageArgs() and must not be kept longer than they live.
  auto* param = dynamic_cast<const EventArgs1<StageParam>*>(stageArgs().get());
  return param ? &param->param1 : nullptr;
}

Player* PlayerStage::player() const { return Player::Instance(); }

ITileMap* PlayerStage::GetTileMap() const { return mTileMap ? mTileMap->tileMap.get() : nullptr; }

void PlayerStage::OnBuildScene(std::function<void()> completion) {
  // Stands in for missing arguments so that param can be read below without checks. It lives on
  // this call's stack, so a callback that runs later must not refer to param.
  const StageParam none;
  const StageParam* found = GetStageParam();
  const StageParam& param = found ? *found : none;
  if (!found) engine::Log::Error("PlayerStage: built without its arguments");

  SpriteTileMap* map = TileMapNamed("TileMap");
  SpriteTileMap* minMap = TileMapNamed("MinMap");
  // Kept for ShowTileMask, which looks the map up again through it. Without a "TileMap" root the
  // Ref is empty and the build goes on, but no mask can be shown.
  mTileMapObject = engine::Ref<engine::GameObject>(map ? map->gameObject() : nullptr);
  FollowCamera* camera = FollowCamera::Instance();
  if (map) {
    auto* order = map->gameObject()->GetOrAddComponent<CanvasOrderCtrl>();
    auto* canvasMap = map->gameObject()->GetOrAddComponent<TileMapCanvas>();
    if (camera) order->SetCamera(camera, canvasMap);
  }

  mTileMap = std::make_unique<TileMapManager>();
  // Made current before any data is loaded, so that code reached from InitData or CreatePlayer
  // through TileMapManager::current() finds this map and not the previous one.
  TileMapManager::SetCurrent(mTileMap.get());
  mTileMap->InitData(map, minMap, tileMapName());
  // Made before the hero, so combatRound() already answers while the scene's objects are being
  // created.
  mCombatRound = std::make_unique<CombatRound>(param.isGameSatrt);

  // The hero is made with or without a camera, so that a map without a window plays too.
  SceneObj* hero = mTileMap->CreatePlayer(param.x, param.y, param.isGameSatrt);
  if (camera && map) {
    TileMapManager* manager = mTileMap.get();
    camera->SetView(manager->mapPlane(), map->transform(), manager->mapRange());
    // Captures nothing and looks up manager, camera and tiles on each call. Should the camera call
    // it after this map has gone, it works on the map that is current then, or does nothing.
    camera->actionSetView = [] {
      TileMapManager* now = TileMapManager::current();
      FollowCamera* cam = FollowCamera::Instance();
      SpriteTileMap* tiles = now ? now->tileMap.get() : nullptr;
      if (cam && tiles) cam->SetView(now->mapPlane(), tiles->transform(), now->mapRange());
    };
    if (hero) {
      camera->target = engine::Ref<engine::Transform>(hero->trans());
      camera->SetTargetPositon();
    }
  }
  if (MinMapCamera* minCamera = MinMapCamera::Instance())
    minCamera->sceneObj = engine::Ref<SceneObj>(hero);

  mTileMap->StartScene(param.isGameSatrt);
  SceneDataManager* data = SceneDataManager::Instance();
  // With isGameSatrt set and a stored camp above 0, the round is pointed at the enemy; a stored 0
  // leaves the round's own choice. OnCutSceneEnd reads the value later to decide whether to start
  // a round, so it has to be set before then.
  if (param.isGameSatrt && data && data->curScene().nowcamp() > 0)
    mCombatRound->set_nowTargetCamp(AttackTargetCamp::enemy);
  // Saving is allowed once map, hero and scene objects all stand, so a half-built map is not
  // written. Leaving the stage turns it off again.
  if (GameDataManager* saves = GameDataManager::Instance()) saves->canSave = true;
  if (completion) {
    // Two frames of the map behind the loading window, then the load goes on.
    WakeNextFrames(2);
    TimerManager::StartFramer(2, TimeMode::Once, std::move(completion));
  }
}

void PlayerStage::OnInitScene(std::function<void()> completion) {
  for (engine::EventCamera* camera : engine::EventCamera::list())
    if (camera) camera->filterEvent = false;
  TeamManager* team = Team();
  if (team && team->nowSceneName) {
    // A map without a row, or with an empty music name, starts no track of its own.
    auto row = MapRow(*team->nowSceneName);
    if (row && !row->music.empty()) {
      if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayBGM(row->music, true, true);
    }
  }
  // The rest of the entry waits for the voiceover: giving the input back, starting the round and
  // completing the load all happen in its callback. The lambda is mutable because it moves the
  // completion out, so it can hand it on just once.
  GameNotice::ShowGameVoiceover(
      [ref = engine::Ref<PlayerStage>(this), completion = std::move(completion)]() mutable {
        PlayerStage* stage = ref.get();
        if (!stage) return;
        stage->OnCutSceneEnd();
        stage->OnEnterStage(std::move(completion));
      });
  RegisterEvent(GeneratorType::Reconnect, {this, &PlayerStage::OnReconnectResult});
}

void PlayerStage::OnEnterStage(std::function<void()> completion) {
  if (completion) completion();
}

void PlayerStage::OnCutSceneEnd() {
  TeamManager* team = Team();
  if (team) team->set_isForceOperation(false);
  if (mCombatRound) {
    // A fam map starts the enemy's round whatever the target camp is. Elsewhere a round starts
    // here only if the camp is already enemy or robit, as after OnBuildScene set it; for any other
    // camp none is started.
    if (team && team->nowMapType() == MapType::fam) {
      mCombatRound->StartRound(AttackTargetCamp::enemy);
    } else {
      const AttackTargetCamp camp = mCombatRound->nowTargetCamp();
      if (camp == AttackTargetCamp::enemy || camp == AttackTargetCamp::robit)
        mCombatRound->StartRound(camp);
    }
  }
  const StageParam* param = GetStageParam();
  // Without a previous map there is nothing to forget, and if it is the same map its scene data is
  // the data now in use.
  if (!param || !param->lastMapName || param->lastMapName->empty() ||
      *param->lastMapName == tileMapName())
    return;
  auto last = MapRow(*param->lastMapName);
  if (!last) return;
  const auto type = static_cast<MapType>(last->mapType);
  // Maps of these three types lose their stored scene data once the player has moved on to another
  // map, so a later visit does not find it. Coming from an endless map, for example, its data is
  // removed here; a previous map of any other type keeps its own.
  if (type == MapType::challenge || type == MapType::endless || type == MapType::dreamland) {
    if (SceneDataManager* data = SceneDataManager::Instance())
      data->RemoveSceneData(*param->lastMapName);
  }
}

// ---- reconnection ---------------------------------------------------------------------------

void PlayerStage::ToLoginStage(bool clear) {
  // Clearing is asked for when the first offer is declined. After a failed attempt it is not
  // needed, because confirming the first offer has already cleared the player's state and
  // destroyed the windows.
  if (clear) {
    if (GameDataManager* data = GameDataManager::Instance()) data->ClearGameData();
    if (UIManager* ui = UIManager::TryGetInstance()) ui->DestoryWnds();
  }
  Stage::ChangeStage(StageType::LoginStage, std::string(), nullptr);
}

// The flag is true for the offer made on entering the reconnect state and false for the repeats
// after a failed attempt. It makes either answer to the first offer clear the player's state,
// while the repeats go straight to Reconnect or to the login stage.
void PlayerStage::OfferReconnect(bool first) {
  IRootServices* services = IRootServices::current();
  if (!services) return;
  engine::Ref<PlayerStage> ref(this);
  services->ShowConfirm(
      kReconnectNotice,
      [ref, first] {
        // The dialog can outlast the stage; an answer given after that is ignored.
        PlayerStage* stage = ref.get();
        if (!stage) return;
        if (first) {
          // The player's state is cleared but its managers stay, with everything that listens
          // to them (the turn controller, the town, the play screen): the reconnection's user
          // load fills them again.
          if (GameDataManager* data = GameDataManager::Instance()) {
            for (const auto& entry : data->gameData())
              if (entry.second) entry.second->Clear();
          }
          if (UIManager* ui = UIManager::TryGetInstance()) ui->DestoryWnds();
        }
        // The outcome arrives later as the Reconnect event that OnInitScene registered, and
        // OnReconnectResult takes it from there.
        if (IRootServices* root = IRootServices::current()) root->Reconnect();
      },
      [ref, first] {
        if (PlayerStage* stage = ref.get()) stage->ToLoginStage(first);
      },
      {});
}

void PlayerStage::OnReconnect() { OfferReconnect(true); }

void PlayerStage::OnReconnectResult(const EventArgs* record) {
  auto* result = dynamic_cast<const EventArgs1<bool>*>(record);
  // A payload of any other type is a programming error and is thrown, not counted as a failed
  // attempt.
  if (!result) throw std::invalid_argument("PlayerStage: a Reconnect result must be one bool");
  if (result->param1) {
    Send(kRunningEvent);
    OnRunStart();
    return;
  }
  ++mReconnectCount;
  // The failure is counted before the comparison, so the limit is the number of failures allowed
  // in total. If it were 3, the first two would bring a new offer and the third would lead to the
  // login stage.
  if (mReconnectCount >= kMaxReconnect) {
    ToLoginStage(false);
    return;
  }
  OfferReconnect(false);
}

void PlayerStage::RegisterEvent(GeneratorType type, EventCallback handler) {
  // The listener is made on the first registration, which is why UnRegisterEvent has to allow for
  // there being none.
  if (!mEventListener) mEventListener = std::make_unique<EventListener>();
  mEventListener->RegisterEvent(type, std::move(handler));
}

void PlayerStage::UnRegisterEvent() {
  if (mEventListener) mEventListener->UnRegisterAll();
}

// ---- leaving --------------------------------------------------------------------------------

bool PlayerStage::OnResetScene() {
  // The round is ended but the pointer is kept; OnDestroyStage calls Destroy on it again before
  // resetting it, so Destroy must bear being repeated.
  if (mCombatRound) mCombatRound->Destroy();
  UnRegisterEvent();
  if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->TurnOff();
  HideIndicator();
  return Stage::OnResetScene();
}

void PlayerStage::EnterChangeStageState(fsm::State* from, fsm::State* to, fsm::Event& event) {
  // Opened a frame before the change itself goes on, so the loading window is already up when the
  // old map is taken down.
  if (UIManager* ui = UIManager::TryGetInstance()) ui->OpenWindowByName(kLoadingWindow, {}, false);
  auto* change = dynamic_cast<ChangeStageState*>(&event);
  if (!change) return;
  // The event lives only for this call: the change goes on with a copy a frame later.
  auto copy =
      std::make_shared<ChangeStageState>(change->tileMapName, change->stageType, change->stageArgs);
  engine::Ref<PlayerStage> ref(this);
  TimerManager::StartFramer(1, TimeMode::Once, [ref, from, to, copy] {
    // The qualified call goes to the base class directly. Without "Stage::" the virtual call would
    // land in this override again and put the change off by another frame, without end.
    if (PlayerStage* stage = ref.get()) stage->Stage::EnterChangeStageState(from, to, *copy);
  });
}

void PlayerStage::OnDestroyStage(bool restart, std::function<void()> completion) {
  GameDataManager* data = GameDataManager::Instance();
  // A restart neither saves nor touches canSave, so the stored data stays as it was before the
  // restarted run. Asset unloading and the closing of windows further down are skipped for it as
  // well.
  if (!restart && data) {
    data->SaveData();
    data->canSave = false;
  }
  if (mCombatRound) mCombatRound->Destroy();
  mCombatRound.reset();
  if (mTileMap) {
    // The manager is still current while it is destroyed, so objects that look it up during their
    // own teardown can find it.
    mTileMap->Destory();
    if (TileMapManager::current() == mTileMap.get()) TileMapManager::SetCurrent(nullptr);
    mTileMap.reset();
  }
  if (!restart) {
    engine::Resources::UnloadUnusedAssets();
    if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseAllWnd(kLoadingWindow);
  }
  // The map object outlives the stage when the next map keeps the scene.
  if (TileMapMask* mask = mTileMapMask.get()) engine::Object::Destroy(mask->gameObject());
  mTileMapMask = {};
  // The completion is handed on only now, when round, map and mask have been let go, so whatever
  // it starts does not meet this stage's map.
  Stage::OnDestroyStage(restart, std::move(completion));
}

void PlayerStage::ShowTileMask(const std::vector<XyNode>& cells) {
  engine::GameObject* mapObject = mTileMapObject.get();
  auto* map = mapObject ? mapObject->GetComponent<SpriteTileMap>() : nullptr;
  if (!map) {
    engine::Log::Error("PlayerStage::ShowTileMask: no map");
    return;
  }
  // The mask is made on the first show and then reused, since HideTileMask only deactivates it. It
  // is a child of the map object and goes with it if the scene is unloaded; the empty Ref then
  // leads to a new one.
  TileMapMask* mask = mTileMapMask.get();
  if (!mask) {
    engine::GameObject* go = engine::GameObject::Create(kTileMaskName, mapObject->transform());
    mask = go->AddComponent<TileMapMask>();
    mask->SetMatName(kTileMaskMaterial);
    mTileMapMask = engine::Ref<TileMapMask>(mask);
  }
  mask->gameObject()->SetActive(true);
  // The order matters: the mesh is generated from the map first, the cells are opened on it next,
  // and Build comes after the last of them. An empty cell list still shows a mask, with nothing
  // opened by this call.
  mask->GenerateMesh(map);
  mask->SetHighLayer(CanvasWeight::Weight2);
  for (const XyNode& cell : cells) mask->SetTileOpen(cell.x, cell.y, true);
  mask->Build();
  // A reused mask still has the alpha of its last show; starting from 0 makes it fade in each
  // time.
  mask->SetAlpha(0);
  mask->CurveAlphe(kTileMaskAlpha, nullptr);
}

void PlayerStage::ShowIndicator(int x, int y) {
  SpriteTileMap* map = mTileMap ? mTileMap->tileMap.get() : nullptr;
  if (!map) return;
  ParticleCtrl* effect = mIndicator.get();
  // One indicator serves the whole stage: while it is held, another call just moves it to the new
  // cell. If the pool has none to give, nothing is shown.
  if (!effect) {
    effect = ParticlePool::Instance().GetObject(kIndicatorEffect);
    if (!effect) return;
    mIndicator = engine::Ref<ParticleCtrl>(effect);
  }
  effect->SetObstacleLayer(x, y, CanvasWeight::Weight1);
  // Keeps the effect from ending by itself; HideIndicator has to give it back.
  effect->duration = ParticleCtrl::kUntilHidden;
  effect->SetTurnOn(true);
  Utils::SetTransParent(effect->gameObject(), map->transform());
  // Placed after the change of parent, so that the new parent cannot shift the position once it is
  // set.
  effect->transform()->SetPosition(Utils::CoordinationToPoint(x, y));
}

void PlayerStage::HideIndicator() {
  // The effect goes back to the pool and may be handed to someone else, so the Ref has to be
  // dropped with it; otherwise the next ShowIndicator would move an effect it no longer owns. A
  // second call finds the Ref empty and does nothing.
  if (ParticleCtrl* effect = mIndicator.get()) PoolCtrl::Revert(effect);
  mIndicator = {};
}

void PlayerStage::HideTileMask() {
  // Only hidden, so that the next ShowTileMask can reuse it; OnDestroyStage destroys it.
  if (TileMapMask* mask = mTileMapMask.get()) mask->gameObject()->SetActive(false);
}

// ---- the item windows' seams ----------------------------------------------------------------

bool PlayerStage::IsPlayerOperation() const {
  return mCombatRound && mCombatRound->IsPlayerOperation();
}

void PlayerStage::UseItem(const std::shared_ptr<ItemInfo>& item) { ItemUse::UseItem(item); }

void PlayerStage::UseBagItem(const std::shared_ptr<ItemInfo>& item) {
  // Unlike UseItem, this needs a combat round and is ignored without one.
  if (mCombatRound) ItemUse::UseBagItem(item);
}

std::optional<engine::Vector3> PlayerStage::WorldToScreenPoint(const engine::Vector3& world) const {
  FollowCamera* follow = FollowCamera::Instance();
  engine::Camera* camera = follow ? follow->followCamera() : nullptr;
  if (!camera) return std::nullopt;
  return camera->WorldToScreenPoint(world);
}

// ---- queries --------------------------------------------------------------------------------

bool PlayerStage::GetWalkable(int x, int y, const Actor* actor) const {
  const TileMapManager* map = tileMapMng();
  if (!map) return false;
  // A null actor asks on behalf of the hero.
  return map->CanWalk(actor ? actor : Player::Instance(), x, y);
}

engine::Vector3 PlayerStage::CoordinateToPostion(int x, int y) const {
  const TileMapManager* map = tileMapMng();
  const SpriteTileMap* tiles = map ? map->tileMap.get() : nullptr;
  return tiles ? tiles->CoordinateToPostion(x, y) : engine::Vector3{};
}

bool PlayerStage::GetTileCoordinate(const engine::Vector3& position, int& x, int& y) const {
  // Set first so that the caller gets defined values even when there is no map and the result is
  // false.
  x = 0;
  y = 0;
  const TileMapManager* map = tileMapMng();
  const SpriteTileMap* tiles = map ? map->tileMap.get() : nullptr;
  return tiles && tiles->GetTileCoordinate(position, x, y);
}

bool PlayerStage::HasFloor(int x, int y) const {
  const TileMapManager* map = tileMapMng();
  return map && TileMapManager::IsFloor(map->GetSceneObj(1, x, y));
}

bool PlayerStage::ExceedBorder(int x, int y) const {
  const TileMapManager* map = tileMapMng();
  return map && map->ExceedBorder(x, y);
}

bool PlayerStage::CanPlace(int x, int y) const {
  const TileMapManager* map = tileMapMng();
  if (!map) return false;
  // The hero's cell is refused by his coordinates, whatever the layers hold there.
  if (const Player* hero = Player::Instance(); hero && hero->xPos() == x && hero->yPos() == y)
    return false;
  auto isFloor = [](const SceneObj* obj) {
    return obj && obj->sceneObjType == SceneObjType::Floor;
  };
  // Layer 1 must be floor, layer 2 empty or floor, and layer 3 empty. Floor with nothing above it
  // passes; the same cell with a non-floor object on layer 2, or anything at all on layer 3, does
  // not.
  const SceneObj* ground = map->GetSceneObj(2, x, y);
  return isFloor(map->GetSceneObj(1, x, y)) && (!ground || isFloor(ground)) &&
         !map->GetSceneObj(3, x, y);
}

SceneObj* PlayerStage::GetSceneObj(int x, int y, int layer) const {
  const TileMapManager* map = tileMapMng();
  return map ? map->GetSceneObj(layer, x, y) : nullptr;
}

SceneObj* PlayerStage::GetSceneObj(int x, int y, int layer, SceneObjType type) const {
  const TileMapManager* map = tileMapMng();
  return map ? map->GetSceneObj(layer, x, y, type) : nullptr;
}

const TileMapManager::SceneObjList* PlayerStage::GetSceneObjs(int x, int y, int layer) const {
  const TileMapManager* map = tileMapMng();
  return map ? map->GetSceneObjs(layer, x, y) : nullptr;
}

void PlayerStage::GetSceneObjs(SceneObjType type, const SceneObjCallback& callback) const {
  if (const TileMapManager* map = tileMapMng(); map && callback) map->GetSceneObjs(type, callback);
}

void PlayerStage::GetSceneObjs(const SceneObjCallback& callback,
                               const std::vector<SceneObjType>& types) const {
  if (const TileMapManager* map = tileMapMng(); map && callback) map->GetSceneObjs(callback, types);
}

Actor* PlayerStage::GetSceneActor(int x, int y) const {
  const TileMapManager* map = tileMapMng();
  return map ? map->GetSceneActor(x, y) : nullptr;
}

void PlayerStage::SetMinMapIconColor(int x, int y, int layer, const engine::Color& color) const {
  if (TileMapManager* map = tileMapMng()) map->SetMinMapIconColor(x, y, layer, color);
}

std::optional<std::vector<XyNode>> PlayerStage::StartPath(const Actor* actor, int ex, int ey,
                                                          bool ignoreTargetCanWalk) const {
  const TileMapManager* map = tileMapMng();
  if (!map) return std::nullopt;
  return map->StartPath(actor, ex, ey, ignoreTargetCanWalk);
}

std::optional<std::vector<XyNode>> PlayerStage::StartPath(const Actor* actor,
                                                          const SceneObj* target) const {
  if (!target) return std::nullopt;
  // The end cell is the one the target itself stands on, so the last argument is true; judged like
  // any other cell, it could make every such path fail.
  return StartPath(actor, target->xPos(), target->yPos(), true);
}

void PlayerStage::GetSceneObjByRange(int x, int y, int layer, int range,
                                     const SceneObjCallback& callback) {
  const TileMapManager* map = tileMapMng();
  if (!map) return;
  EachCell(x, y, range, [&](int i, int j) {
    SceneObj* obj = map->GetRealSceneObj(layer, i, j);
    if (obj && callback) callback(obj);
  });
}

void PlayerStage::GetSceneObjByRange(int x, int y, int layer, int range, SceneObjType type,
                                     const SceneObjCallback& callback) {
  const TileMapManager* map = tileMapMng();
  if (!map) return;
  EachCell(x, y, range, [&](int i, int j) {
    SceneObj* obj = map->GetSceneObj(layer, i, j, type);
    if (obj && callback) callback(obj);
  });
}

void PlayerStage::GetSceneObjByRangeWithOutUnder(int x, int y, int range,
                                                 const SceneObjCallback& callback) {
  const TileMapManager* map = tileMapMng();
  if (!map) return;
  EachCell(x, y, range, [&](int i, int j) {
    // Each cell is reported from layer 1 up to layer 3 before the next one, so one cell can yield
    // up to three calls.
    for (int layer = 1; layer <= 3; ++layer) {
      SceneObj* obj = map->GetRealSceneObj(layer, i, j);
      if (obj && callback) callback(obj);
    }
  });
}

void PlayerStage::GetSceneActorByRange(int x, int y, int range, const ActorCallback& callback) {
  const TileMapManager* map = tileMapMng();
  if (!map) return;
  EachCell(x, y, range, [&](int i, int j) {
    auto* actor = dynamic_cast<Actor*>(map->GetRealSceneObj(3, i, j));
    // The cast drops whatever on layer 3 is not an actor, and Living drops the dead.
    if (Living(actor) && callback) callback(actor);
  });
}

void PlayerStage::GetLifeTargetByRange(int x, int y, int range,
                                       const LifeTargetCallback& callback) {
  const TileMapManager* map = tileMapMng();
  if (!map) return;
  EachCell(x, y, range, [&](int i, int j) {
    // Actors are life targets too, so this finds all that GetSceneActorByRange's callback form
    // finds, plus living targets that are not actors.
    auto* target = dynamic_cast<LifeTarget*>(map->GetRealSceneObj(3, i, j));
    if (Living(target) && callback) callback(target);
  });
}

std::vector<Actor*> PlayerStage::GetSceneActorByRange(int x, int y, int range) {
  std::vector<Actor*> list;
  const TileMapManager* map = tileMapMng();
  if (!map) return list;
  EachCell(x, y, range, [&](int i, int j) {
    // No Living check here, unlike in the callback form: whatever GetSceneActor returns is listed.
    if (Actor* actor = map->GetSceneActor(i, j)) list.push_back(actor);
  });
  return list;
}

SceneObj* PlayerStage::GetRandomEmptyFloor(int x, int y, int range) {
  const TileMapManager* map = tileMapMng();
  if (!map) return nullptr;
  std::vector<SceneObj*> floors;
  EachCell(x, y, range, [&](int i, int j) {
    SceneObj* floor = map->GetRealSceneObj(1, i, j);
    // Free means floor on layer 1 and nothing on layer 3. Layer 2 is not looked at, so the test is
    // looser than CanPlace.
    if (floor && floor->sceneObjType == SceneObjType::Floor && !map->GetRealSceneObj(3, i, j))
      floors.push_back(floor);
  });
  if (floors.empty()) return nullptr;
  // The upper bound is excluded: 4 floors give an index from 0 to 3. The empty list has to be
  // turned away first, since it has no valid index.
  return floors[static_cast<std::size_t>(GameUtils::Random(0, static_cast<int>(floors.size())))];
}

}  // namespace varnos
