/*
 * Runs a map's turn cycle as a chain of presentation trees. An input or the automatic mode stores
 * the hero's order through OnOperateType, which starts the partner round; the camp's actors plan
 * their turns into one tree, and when it has played, the pending step leads on to the scene
 * objects, the round end, the enemy round and back to the player. Play ties each tree to its next
 * step, and a shared generation number makes callbacks of replaced trees do nothing. OnUpdate has
 * to run each frame, since it drives the tree and bounds its time.
 */
#include "combat/CombatRound.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "abilities/ActorSleepNode.h"
#include "abilities/CurveCreateObjNode.h"
#include "abilities/DialogToNPCNode.h"
#include "abilities/LiveSkillNode.h"
#include "abilities/OpenOrCloseAreaNode.h"
#include "abilities/ShowNoticeNode.h"
#include "abilities/UseItemNode.h"
#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/SequenceNode.h"
#include "actors/NPC.h"
#include "actors/Player.h"
#include "combat/CombatUtils.h"
#include "core/MainGame.h"
#include "core/events/EventArgs.h"
#include "core/events/EventGenerator.h"
#include "core/pools/NodePool.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/ChallengeInfo.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/objects/Time.h"
#include "ui/notice/GameNotice.h"
#include "world/grid/FindPath.h"
#include "world/kinds/Flamethrower.h"
#include "world/kinds/Summon.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

namespace {

// Prefs key under which StartActorRound saves the round number on a dreamland map and from which
// the constructor restores it.
constexpr const char* kDreamlandRound = "DreamlandRound";
// Cells scanned to each side of the hero, so 10 covers a block of 21 x 21 cells.
constexpr int kSceneRange = 10;
constexpr int kDreamlandRange = 6;
constexpr int kFamRange = 2;
constexpr std::int32_t kFamWall = 407;
constexpr std::int32_t kFamMob = 30100;
// Notices: silenced, paralysed.
constexpr std::int32_t kNoticeSilenced = 18;
constexpr std::int32_t kNoticeParalysed = 19;
constexpr std::int32_t kFishingRod = 117;

// Without a team manager the map counts as normal, so none of the special map rules apply.
MapType NowMapType() {
  TeamManager* team = TeamManager::Instance();
  return team ? team->nowMapType() : MapType::normal;
}

// True also when there is no hero. The input handlers test this first and may therefore use
// Player::Instance() without a null check of their own.
bool HeldControls() {
  TeamManager* team = TeamManager::Instance();
  return !Player::Instance() || (team && team->isForceOperation());
}

bool AotoOn() {
  TeamManager* team = TeamManager::Instance();
  return team && team->aotoCombat();
}

// The cast gives null for a null event and for arguments of another type, so each handler has to
// test the result before reading a parameter.
template <class T>
const T* Args(const EventArgs* e) {
  return dynamic_cast<const T*>(e);
}

// Distance in steps without diagonals: from (2, 3) to (5, 1) it is 3 + 2 = 5.
int Manhattan(const SceneObj* a, const SceneObj* b) {
  return std::abs(a->xPos() - b->xPos()) + std::abs(a->yPos() - b->yPos());
}

// Items whose use hides the weapon while it plays.
}  // namespace

// Only a game start on a dreamland map picks up the saved round number; otherwise the count keeps
// its initial value. The team subscriptions are remembered in mSubscribed, because the manager may
// be absent here or gone by the time of Destroy.
CombatRound::CombatRound(bool isGameSatrt) {
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionDirectionOp += {this, &CombatRound::OnDirectionOp};
    team->actionPropertyChange += {this, &CombatRound::OnTeamPropertyChange};
    mSubscribed = true;
  }
  mEventListener.RegisterEvent(GeneratorType::TalkNpc, {this, &CombatRound::OnTalkNpc});
  mEventListener.RegisterEvent(GeneratorType::UseItem, {this, &CombatRound::OnUseItem});
  mEventListener.RegisterEvent(GeneratorType::Attack, {this, &CombatRound::OnAttack});
  mEventListener.RegisterEvent(GeneratorType::LiveSkill, {this, &CombatRound::OnLiveSkill});
  if (isGameSatrt && NowMapType() == MapType::dreamland)
    mNowRound = engine::Prefs::GetInt(kDreamlandRound, 0);
  IMapRound::SetCurrent(this);
}

CombatRound::~CombatRound() { Destroy(); }

// Can run more than once, for example by hand and again from the destructor: the flag and the
// timer id are cleared once used. The timer has to go because its callback holds this object's
// pointer.
void CombatRound::Destroy() {
  if (mSubscribed) {
    if (TeamManager* team = TeamManager::Instance()) {
      team->actionDirectionOp -= {this, &CombatRound::OnDirectionOp};
      team->actionPropertyChange -= {this, &CombatRound::OnTeamPropertyChange};
    }
    mSubscribed = false;
  }
  if (mAotoTimer) TimerManager::RemoverQuiet(mAotoTimer);
  mAotoTimer = 0;
  // Makes the callback of a tree still playing stale before the tree is reset, so the teardown
  // cannot start another step.
  ++mGeneration;
  mPending = Step::None;
  mThingNode.ResetData();
  mEventListener.UnRegisterAll();
  mDicRoundData.clear();
  mListRoundActor.clear();
  // Another round may have registered itself in the meantime; its registration must stay.
  if (IMapRound::current() == this) IMapRound::SetCurrent(nullptr);
}

void CombatRound::OnUpdate() {
  // Only a round's tree is bounded: a talk waits for the player as long as it takes.
  if (mThingNode.CompleteThing() || mThingNode.lockThing() || mPending == Step::None) {
    mPlayTime = 0;
  } else {
    mPlayTime += engine::Time::deltaTime();
    if (mPlayTime > kRoundTimeout) {
      // A presentation that never ends (a lost answer, a clip without its hit) must not hold
      // the game: the tree is cut off and the cycle goes on.
      engine::Log::Error("CombatRound: the round's play exceeded " +
                         std::to_string(static_cast<int>(kRoundTimeout)) + " s; cut off");
      // The step is saved before the state is cleared. Raising the generation keeps the old tree's
      // callback from running the same step a second time, and the null tree replaces the one that
      // hangs before RunStep starts the next.
      Step step = mPending;
      ++mGeneration;
      mPending = Step::None;
      mPlayTime = 0;
      mThingNode.ExecuteNode(nullptr, nullptr);
      RunStep(step);
      return;
    }
  }
  mThingNode.RunNode();
}

// True when nothing is playing and nothing holds the lock, whichever camp's turn it is.
bool CombatRound::CanExecuteMoveOrItem() const {
  return !mThingNode.lockThing() && mThingNode.CompleteThing();
}

// The camp alone is not enough: it is already partner while the hero's own round plays, and the
// idle test tells the two apart.
bool CombatRound::IsPlayerOperation() const {
  return CanExecuteMoveOrItem() && mNowTargetCamp == AttackTargetCamp::partner;
}

const ActorRoundData* CombatRound::GetActorRoundData(const Actor* actor) const {
  auto it = mDicRoundData.find(actor);
  return it == mDicRoundData.end() ? nullptr : it->second.get();
}

// ---- input ------------------------------------------------------------------------------------

void CombatRound::OnDirectionOp(MoveDirection dir) {
  // Steering is ignored in the automatic mode and while a tree plays, so a held key does not queue
  // up steps.
  if (HeldControls() || AotoOn() || !IsPlayerOperation()) return;
  Player* hero = Player::Instance();
  // A press in a new direction only turns the hero and costs no round; a second press the same way
  // walks.
  if (dir != hero->moveDir()) {
    hero->FaceToObj(dir);
    return;
  }
  // The mask keeps the index within 0 to 3 for the offset tables.
  const auto d = static_cast<std::size_t>(dir) & 3;
  const int x = hero->xPos() + FindPath::dX[d];
  const int y = hero->yPos() + FindPath::dY[d];
  TileMapManager* map = TileMapManager::current();
  // An object on layer 3 of the target cell ends the attempt before the paralysis test, so the
  // notice appears only when that cell is free of one.
  if (!map || map->GetRealSceneObj(3, x, y)) return;
  if (hero->tallyBook.isMabi()) {
    GameNotice::ShowNotcie(kNoticeParalysed);
    return;
  }
  if (map->CanWalk(hero, x, y)) OnOperateType(OperateType::move, x, y, nullptr, nullptr, 0);
}

// Carries no target: ExecuteActor looks for one along the hero's facing when the turn is planned.
void CombatRound::OnAttack(const EventArgs* /*e*/) {
  if (HeldControls()) return;
  if (Player::Instance()->tallyBook.isChenmo()) {
    GameNotice::ShowNotcie(kNoticeSilenced);
    return;
  }
  OnOperateType(OperateType::attack, 0, 0, nullptr, nullptr, 0);
}

void CombatRound::OnUseItem(const EventArgs* e) {
  if (HeldControls()) return;
  using Use =
      EventArgs4<std::int32_t, std::int32_t, std::shared_ptr<const BagItemData>, std::int32_t>;
  // The template arguments must match those of the sender exactly, or the cast yields null and the
  // use is logged and dropped.
  const Use* use = Args<Use>(e);
  if (!use || !use->param3) {
    engine::Log::Error("CombatRound: an item use without its item");
    return;
  }
  const std::shared_ptr<const BagItemData>& item = use->param3;
  // The rod starts no item round. It stores a number of repeats and casts once at once; OnRoundEnd
  // then casts again and counts down. With a stored 3 that makes the first cast and up to three
  // more.
  if (item->itemType == kFishingRod) {
    TeamManager* team = TeamManager::Instance();
    auto recipe = GameUtils::GetCombinInfo(*item);
    if (team && recipe)
      team->set_aoto_diaoyu_count(recipe->GetLevelParam(recipe->level, ParamType::intParam));
    AotoLiveSkill(1);
    return;
  }
  OnOperateType(OperateType::item, use->param1, use->param2, item, nullptr, use->param4);
}

void CombatRound::OnLiveSkill(const EventArgs* e) {
  if (HeldControls()) return;
  // Missing or foreign arguments still give an order, but one with a null object.
  const auto* args = Args<EventArgs1<SceneObj*>>(e);
  OnOperateType(OperateType::liveskill, 0, 0, nullptr, args ? args->param1 : nullptr, 0);
}

// Plays a dialog outside the round cycle. With no step pending, the time limit in OnUpdate does
// not apply, and the raised generation drops any earlier callback.
void CombatRound::OnTalkNpc(const EventArgs* e) {
  if (HeldControls() || AotoOn() || !CanExecuteMoveOrItem()) return;
  const auto* args = Args<EventArgs1<NPC*>>(e);
  if (!args || !args->param1) return;
  auto dialog = NodePool::GetNode<DialogToNPCNode>();
  dialog->SetNpc(Player::Instance(), args->param1);
  // Talking is no round: nothing follows it.
  ++mGeneration;
  mPending = Step::None;
  mPlayTime = 0;
  mThingNode.ExecuteNode(std::move(dialog), nullptr);
}

// The one place where an order enters the cycle. The hero's record is reused from round to round,
// so all of its fields are overwritten and nothing of the last order, such as its item, leaks into
// this one. An order of type none lets the hero take a default turn through ExecuteTurn.
void CombatRound::OnOperateType(OperateType type, std::int32_t parama, std::int32_t paramb,
                                std::shared_ptr<const BagItemData> itemData, SceneObj* obj,
                                std::int32_t result) {
  Player* hero = Player::Instance();
  if (!hero) return;
  auto& data = mDicRoundData[hero];
  if (!data) data = std::make_unique<ActorRoundData>(hero);
  data->optype = type;
  data->parama = parama;
  data->paramb = paramb;
  data->itemData = std::move(itemData);
  data->obj = obj;
  data->result = result;
  StartRound(AttackTargetCamp::partner);
}

void CombatRound::OnTeamPropertyChange(PropertyName name, std::int32_t /*old*/,
                                       std::int32_t /*value*/) {
  if (name != PropertyName::AotoCombat) return;
  MainGame* game = MainGame::Instance();
  if (game && game->isReconnect) return;
  // If a round is still playing when the mode is switched on, nothing needs to start here:
  // OnRoundEnd checks the mode when the turn comes back to the hero.
  if (!AotoOn() || !IsPlayerOperation()) return;
  OnAotoCombat();
  mAotoFreeCount = 0;
}

// ---- rounds -----------------------------------------------------------------------------------

void CombatRound::StartRound(AttackTargetCamp camp) {
  // The camp is set first because the roster, the next step and OnRoundEnd all depend on it.
  // Partner rounds go on to the scene objects, enemy rounds straight to the round end, or through
  // the fam scene on a fam map.
  mNowTargetCamp = camp;
  Step next = Step::RoundEnd;
  if (camp == AttackTargetCamp::partner)
    next = Step::PartnerScene;
  else if (NowMapType() == MapType::fam)
    next = Step::FamScene;
  if (camp == AttackTargetCamp::partner)
    ++serverCheckInfo.myround;
  else
    ++serverCheckInfo.otherround;
  StartActorRound(next);
}

void CombatRound::StartActorRound(Step next) {
  TileMapManager* map = TileMapManager::current();
  mListRoundActor.clear();
  const bool dreamland = NowMapType() == MapType::dreamland;
  if (mNowTargetCamp == AttackTargetCamp::partner) {
    // Only partner rounds are counted, so one full cycle of both camps adds one.
    ++mNowRound;
    if (dreamland) engine::Prefs::SetInt(kDreamlandRound, mNowRound);
    if (map)
      mListRoundActor = map->GetActorByCamp({AttackTargetCamp::partner, AttackTargetCamp::neutral});
  } else if (map) {
    Player* hero = Player::Instance();
    // On a dreamland map only enemies within kDreamlandRange of the hero take part; the others
    // neither plan nor play this round.
    if (dreamland && hero)
      mListRoundActor = map->GetActorByCampAndRange(hero, kDreamlandRange, {mNowTargetCamp});
    else
      mListRoundActor = map->GetActorByCamp({mNowTargetCamp});
    if (hero) {
      // Nearest first; at equal distance the shorter reach plans first.
      std::sort(mListRoundActor.begin(), mListRoundActor.end(), [hero](Actor* a, Actor* b) {
        int da = Manhattan(a, hero), db = Manhattan(b, hero);
        return da != db ? da < db : a->attackRange() < b->attackRange();
      });
    }
  }
  Play(ExecuteActor(), next);
  EventGenerator::FireEvent(GeneratorType::CombatRound, static_cast<std::int32_t>(mNowTargetCamp));
}

// Plans the whole round before any of it plays: each actor collects nodes in its own turn
// sequence, and the sequences are joined in one parallel node. An empty roster gives null, which
// Play still accepts so that the cycle goes on.
PerformNodePtr CombatRound::ExecuteActor() {
  if (mListRoundActor.empty()) return nullptr;
  auto parallel = NodePool::GetNode<ParallelNode>();
  std::int32_t passes = 0;
  for (Actor* actor : mListRoundActor) {
    // Every actor enters the round before any of them plans, and the turn limit is read after its
    // entry.
    actor->OnEnterRound(GetActorRoundData(actor));
    passes = std::max(passes, actor->maxTurnCount);
  }
  // Turns are interleaved by pass. With limits of 1 and 3, both actors act in pass 0 and only the
  // second in passes 1 and 2.
  for (std::int32_t i = 0; i < passes; ++i) {
    for (Actor* actor : mListRoundActor) {
      if (actor->nowTurnCount >= actor->maxTurnCount) continue;
      // Counted before the state tests, so an actor that sleeps or cannot move uses up its turn
      // rather than keeping it for a later pass.
      ++actor->nowTurnCount;
      const TallyBook& book = actor->tallyBook;
      if (!actor->CanContinueTurn() || actor->attackType() == AttackType::None ||
          actor->modelType() != ModelType::model3D || book.isImmobility() || book.isSleep() ||
          book.isBingDong())
        continue;
      // OnOperateType stores an order for the hero alone; an actor without a record decides for
      // itself in ExecuteTurn.
      const ActorRoundData* data = GetActorRoundData(actor);
      if (data && data->optype == OperateType::attack) {
        LifeTarget* target =
            CombatUtils::GetDirTarget(actor, actor->moveDir(), actor->attackRange(), actor->xPos(),
                                      actor->yPos(), true, true);
        actor->PerformAttackNode(target);
      } else if (data && data->optype != OperateType::none) {
        OnActorRoundData(*actor, *data);
      } else {
        actor->ExecuteTurn();
      }
    }
  }
  for (Actor* actor : mListRoundActor) actor->OnExitRound();
  const bool dreamland = NowMapType() == MapType::dreamland;
  for (Actor* actor : mListRoundActor) {
    // Long dreamland runs wake their sleepers: NPCs from round 100, all others from round 300.
    // This comes after the planning passes, so a woken actor has already missed this round's
    // turns.
    if (dreamland && mNowTargetCamp != AttackTargetCamp::partner && mNowRound > 99 &&
        actor->tallyBook.isSleep() && (dynamic_cast<NPC*>(actor) || mNowRound > 299)) {
      actor->tallyBook.set_isSleep(false);
      auto wake = NodePool::GetNode<ActorSleepNode>();
      wake->SetSleep(actor, true);
      actor->AppendTurnNode(std::move(wake));
    }
    // Hands the sequence over to the round's tree, so the actor does not keep these nodes for its
    // next round.
    if (actor->turnSequenceNode) parallel->AddNode(std::move(actor->turnSequenceNode));
  }
  return parallel;
}

// Turns a stored order into nodes. Attacks are handled by the caller and end in the default case.
// A move without a path adds nothing, yet the turn is spent.
void CombatRound::OnActorRoundData(Actor& actor, const ActorRoundData& data) {
  switch (data.optype) {
    case OperateType::move: {
      auto path = actor.StartPath(data.parama, data.paramb);
      if (path && !path->empty()) actor.AppendTurnNode(actor.PerformMoveTo(*path));
      return;
    }
    case OperateType::liveskill: {
      auto node = NodePool::GetNode<LiveSkillNode>();
      node->SetLiveSkill(data.parama, data.paramb, data.obj.get());
      actor.AppendTurnNode(std::move(node));
      return;
    }
    case OperateType::item:
      break;
    default:
      return;
  }
  const std::shared_ptr<const BagItemData>& item = data.itemData;
  if (!item) return;
  // An item with an effect of its own adds its nodes here; the rest get the general use node. The
  // actor's use animation is appended after either.
  if (!CombatUtils::AppendItemEffect(actor, item, data.result, true)) {
    auto node = NodePool::GetNode<UseItemNode>();
    node->SetItem(data);
    actor.AppendTurnNode(std::move(node));
  }
  actor.AppendTurnNode(actor.PerformUseItem(*item));
}

// Collects the objects around the hero that act between the camps and plays their turns together
// with the map's condition. Without a map or hero the lists stay empty, but a tree is still
// played, as Play is what leads to the round end.
void CombatRound::ExecutePartnerScene() {
  TileMapManager* map = TileMapManager::current();
  Player* hero = Player::Instance();
  std::vector<SceneObj*> objects;
  std::vector<Summon*> summoners;
  std::vector<std::vector<Flamethrower*>> flames;
  if (map && hero) {
    const int x = hero->xPos(), y = hero->yPos();
    for (int i = x - kSceneRange; i <= x + kSceneRange; ++i)
      for (int j = y - kSceneRange; j <= y + kSceneRange; ++j)
        for (int layer = 1; layer <= 3; ++layer) {
          SceneObj* obj = map->GetRealSceneObj(layer, i, j);
          if (!obj) continue;
          switch (obj->sceneObjType) {
            case SceneObjType::Bomb:
            case SceneObjType::Trap:
            case SceneObjType::Spring:
            case SceneObjType::FireWall:
              objects.push_back(obj);
              break;
            case SceneObjType::Flamethrower:
              if (auto* flame = dynamic_cast<Flamethrower*>(obj)) {
                // A fresh draw each round serves as sort key in ChooseFlamethrowers. Launchers are
                // grouped by config id, and a group is created with its first member, so front()
                // is valid.
                flame->randomValue = GameUtils::Random(0, 2147483647);
                auto group = std::find_if(flames.begin(), flames.end(), [&](const auto& g) {
                  return g.front()->configID() == flame->configID();
                });
                if (group == flames.end())
                  flames.push_back({flame});
                else
                  group->push_back(flame);
                objects.push_back(flame);
              }
              break;
            case SceneObjType::Summon:
              if (auto* summon = dynamic_cast<Summon*>(obj)) {
                summon->randomValue = GameUtils::Random(0, 2147483647);
                if (summon->curRound() < 0) summon->set_curRound(0);
                if (summon->type() == 1)
                  summoners.push_back(summon);
                else
                  objects.push_back(summon);
              }
              break;
            default:
              break;
          }
        }
  }
  // Summons of type 1 enter after all other objects and in random order, so their place in the
  // scan gives none of them a fixed priority.
  std::sort(summoners.begin(), summoners.end(),
            [](Summon* a, Summon* b) { return a->randomValue < b->randomValue; });
  objects.insert(objects.end(), summoners.begin(), summoners.end());
  // Has to come before the OnEnterRound calls below, so that each launcher enters the round with
  // its activation already decided.
  ChooseFlamethrowers(flames);
  auto parallel = NodePool::GetNode<ParallelNode>();
  for (SceneObj* obj : objects) parallel->AddNode(obj->OnEnterRound());
  parallel->AddNode(ExecuteMapCondition());
  Play(std::move(parallel), Step::RoundEnd);
}

// Picks which launchers of each group fire in the cycle that begins now. With five launchers and a
// maxCount of 2, the two lowest draws are activated and the other three switched off.
void CombatRound::ChooseFlamethrowers(std::vector<std::vector<Flamethrower*>>& groups) {
  for (auto& group : groups) {
    // A group in mid-cycle keeps the choice made at its start.
    if (group.front()->curRound() != 0) continue;
    std::stable_sort(group.begin(), group.end(), [](Flamethrower* a, Flamethrower* b) {
      return a->randomValue < b->randomValue;
    });
    const std::int32_t count = group.front()->maxCount();
    // The index is compared as a signed number; as unsigned, a negative count would turn huge and
    // activate the whole group.
    for (std::size_t i = 0; i < group.size(); ++i)
      group[i]->set_hasActivate(static_cast<std::int64_t>(i) < count);
  }
}

// On a challenge map with too many mobs, puts the challenge's buff on the hero in each partner
// round. A maxMobCount of 0 or less turns the rule off.
PerformNodePtr CombatRound::ExecuteMapCondition() {
  Player* hero = Player::Instance();
  TeamManager* team = TeamManager::Instance();
  LoaderManager* loader = LoaderManager::Instance();
  if (!hero || !team || !loader || !team->nowSceneName) return nullptr;
  auto row = loader->GetStringConfigData<MapData>(*team->nowSceneName);
  if (!row) return nullptr;
  auto parallel = NodePool::GetNode<ParallelNode>();
  if (static_cast<MapType>(row->mapType) == MapType::challenge) {
    auto challenge = team->GetChallengeInfo(row->curChallenge);
    TileMapManager* map = TileMapManager::current();
    if (!challenge) {
      engine::Log::Error("Can find ChallengeData in map = " + *team->nowSceneName);
    } else if (challenge->maxMobCount() > 0 && map &&
               map->GetMobCount() >= challenge->maxMobCount()) {
      parallel->AddNode(hero->PerformAddBuff(nullptr, challenge->buffID(), 1));
      // The notice is shown in one of six crowded rounds: the first sets the counter to 6 and
      // lowers it to 5, the next five bring it to 0, and the seventh shows it again. Rounds below
      // the limit leave the counter alone.
      if (mShowNCount == 0) {
        auto notice = NodePool::GetNode<ShowNoticeNode>();
        notice->SetNotice(challenge->noticeID());
        parallel->AddNode(std::move(notice));
        mShowNCount = 6;
      }
      --mShowNCount;
    }
  }
  return parallel;
}

void CombatRound::ExecuteFamScene() {
  TileMapManager* map = TileMapManager::current();
  Player* hero = Player::Instance();
  auto parallel = NodePool::GetNode<ParallelNode>();
  if (map && hero) {
    std::vector<XyNode> create;
    // The call also fills create with the cells that need a new object; each of them gets a wall
    // or a mob below, at about even odds.
    auto open = map->GetTileInSceneObjs(hero->xPos(), hero->yPos(), kFamRange, create);
    auto close = map->GetTileOutSceneObjs(hero->xPos(), hero->yPos(), kFamRange);
    auto area = NodePool::GetNode<OpenOrCloseAreaNode>();
    area->SetArea(std::move(open), std::move(close));
    parallel->AddNode(std::move(area));
    for (const XyNode& cell : create) {
      auto node = NodePool::GetNode<CurveCreateObjNode>();
      if (GameUtils::Random(0, 100) < 50)
        node->SetInfo(cell.x, cell.y, SceneObjType::Wall, kFamWall, 0);
      else
        node->SetInfo(cell.x, cell.y, SceneObjType::Mob, 0, kFamMob);
      parallel->AddNode(std::move(node));
    }
  }
  Play(std::move(parallel), Step::RoundEnd);
}

// Closes either camp's round, so it runs twice in a cycle: after the partners it starts the enemy
// round, after the enemies it gives the turn back to the hero.
void CombatRound::OnRoundEnd() {
  if (NowMapType() == MapType::glorywar) {
    const auto* orders = gloryWarRoundEnd.find();
    if (orders && *orders) (*orders)();
  }
  Player* hero = Player::Instance();
  if (mNowTargetCamp == AttackTargetCamp::partner) {
    if (SceneDataManager* data = SceneDataManager::Instance()) {
      // The item use is reported to the map areas only now, after its presentation, and before the
      // areas advance their turn.
      const ActorRoundData* op = hero ? GetActorRoundData(hero) : nullptr;
      if (op && op->optype == OperateType::item && op->itemData)
        data->OnUpdateEvent(MapTileAreaType::itemUse, op->parama, op->paramb, op->itemData->id);
      data->UpdateTileAreaTurn();
    }
    StartRound(AttackTargetCamp::enemy);
    return;
  }
  if (!hero) {
    mNowTargetCamp = AttackTargetCamp::partner;
    return;
  }
  const TallyBook& book = hero->tallyBook;
  // A hero who cannot act would leave the cycle waiting for an input, so the next partner round
  // starts at once and time goes on for the others.
  if (book.isSleep() || book.isImmobility() || book.isBingDong()) {
    StartRound(AttackTargetCamp::partner);
    return;
  }
  // Set before the automatic orders. If none of them starts a round, this leaves the turn open for
  // the player. Repeated casts take precedence over automatic combat.
  mNowTargetCamp = AttackTargetCamp::partner;
  TeamManager* team = TeamManager::Instance();
  if (team && team->aoto_diaoyu_count() > 0) {
    team->set_aoto_diaoyu_count(team->aoto_diaoyu_count() - 1);
    AotoLiveSkill(1);
  } else if (AotoOn()) {
    OnAotoCombat();
  }
}

void CombatRound::OnAotoCombat() {
  Player* hero = Player::Instance();
  if (!hero || hero->isDie() || hero->tallyBook.isDeath()) return;
  std::vector<XyNode> path;
  SceneObj* target = hero->FindAotoObject(path);
  if (!target) {
    // Each search without a target counts as a miss; at kAotoGiveUp the mode switches itself off.
    // Before that a timer passes the hero's turn after a pause, so the world moves on and a target
    // may come up.
    if (++mAotoFreeCount >= kAotoGiveUp) {
      if (TeamManager* team = TeamManager::Instance()) team->set_aotoCombat(false);
      return;
    }
    if (mAotoTimer) TimerManager::RemoverQuiet(mAotoTimer);
    mAotoTimer = TimerManager::StartTimer(kAotoRetry, TimeMode::Once, [this] {
      // The timer fires once, so its id is dropped first; otherwise a later removal would use an
      // id that is already spent. The mode is tested again because it may have been switched off
      // during the wait.
      mAotoTimer = 0;
      if (AotoOn()) OnOperateType(OperateType::none, 0, 0, nullptr, nullptr, 0);
    });
    return;
  }
  mAotoFreeCount = 0;
  // path[1] is the next cell. From (5, 5) to a target at (8, 5) the hero steps to (6, 5); with the
  // target at (6, 5) the path has two cells and ends on it, so he acts instead. The size tests
  // come first and keep path[1] within the path.
  const bool walk =
      path.size() >= 3 ||
      (path.size() == 2 && (path[1].x != target->xPos() || path[1].y != target->yPos()));
  if (walk) {
    OnOperateType(OperateType::move, path[1].x, path[1].y, nullptr, nullptr, 0);
    return;
  }
  // Attacks and live skills work on what lies in front, so the hero turns to the target before the
  // order is planned.
  hero->SetCurveDirection(
      Utils::GetOffMoveDirection(hero->xPos(), hero->yPos(), target->xPos(), target->yPos()));
  if (dynamic_cast<Actor*>(target))
    OnOperateType(OperateType::attack, 0, 0, nullptr, nullptr, 0);
  else
    OnOperateType(OperateType::liveskill, 0, 0, nullptr, target, 0);
}

// Goes through the LiveSkill event, so the order arrives by way of OnLiveSkill like one from the
// player. On false no event is fired and no round starts.
bool CombatRound::AotoLiveSkill(int layer) {
  Player* hero = Player::Instance();
  TeamManager* team = TeamManager::Instance();
  if (!hero || !team) return false;
  SceneObj* front = hero->GetFrontSceneObj(layer);
  auto row = front ? front->GetResourcesData() : nullptr;
  if (!row || !team->GetLiveSkillInfo(row->liveSkill)) return false;
  EventGenerator::FireEvent(GeneratorType::LiveSkill, front);
  return true;
}

// ---- playing ----------------------------------------------------------------------------------

void CombatRound::Play(PerformNodePtr tree, Step next) {
  const std::uint32_t generation = ++mGeneration;
  mPending = next;
  mPlayTime = 0;
  mThingNode.ExecuteNode(std::move(tree), [this, generation, next] {
    if (generation != mGeneration) return;
    // Cleared before RunStep, which usually calls Play again and sets a new pending step; clearing
    // afterwards would erase that one.
    mPending = Step::None;
    RunStep(next);
  });
}

void CombatRound::RunStep(Step step) {
  switch (step) {
    case Step::PartnerScene:
      ExecutePartnerScene();
      break;
    case Step::FamScene:
      ExecuteFamScene();
      break;
    case Step::RoundEnd:
      OnRoundEnd();
      break;
    case Step::None:
      break;
  }
}

}  // namespace varnos
