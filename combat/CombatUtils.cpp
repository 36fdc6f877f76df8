/*
 * Finds whom an attacker may strike on the current map and turns the use of a combat item into a
 * tree of perform nodes. The searches read the map's cells, test camps and return borrowed
 * pointers. Item use enters through AppendItemEffect, which picks a planner by item type; the
 * planner reads the user's recipe, finds targets, computes numbers and hangs damage, buff and
 * effect nodes under an attack or parallel node. Outcomes are settled while the tree is built, not
 * while it plays, so the order of planning calls matters: a later test of death or position reads
 * what earlier calls booked in the tally books.
 */
#include "combat/CombatUtils.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "abilities/ActorSleepNode.h"
#include "abilities/AttackNode.h"
#include "abilities/BuffImpact.h"
#include "abilities/EffectNode.h"
#include "abilities/HideWeaponNode.h"
#include "abilities/MobBulletNode.h"
#include "abilities/PathUtils.h"
#include "abilities/RepelNode.h"
#include "abilities/ThunderBulletNode.h"
#include "abilities/UseItemNode.h"
#include "abilities/WaitForceOperationNode.h"
#include "abilities/WaitTimeNode.h"
#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/SequenceNode.h"
#include "actors/Actor.h"
#include "actors/NPC.h"
#include "actors/Player.h"
#include "core/Utils.h"
#include "core/pools/NodePool.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "world/grid/FindPath.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

namespace {

// Two different camps among partner, enemy and robit are hostile to each other, in both
// directions. Members of one camp are not, and a camp outside these three is hostile to nobody.
bool Hostile(AttackTargetCamp a, AttackTargetCamp b) {
  using C = AttackTargetCamp;
  switch (a) {
    case C::partner:
      return b == C::enemy || b == C::robit;
    case C::enemy:
      return b == C::partner || b == C::robit;
    case C::robit:
      return b == C::partner || b == C::enemy;
    default:
      return false;
  }
}

// The mask keeps the index within 0 to 3, so a direction value beyond the four axes folds onto one
// of them instead of reading past the table.
int Dx(MoveDirection d) { return FindPath::dX[static_cast<std::size_t>(d) & 3]; }
int Dy(MoveDirection d) { return FindPath::dY[static_cast<std::size_t>(d) & 3]; }

// The order is a priority: where targets are equally good for a search, the one in the earlier
// direction wins.
constexpr MoveDirection kAxes[] = {MoveDirection::Forward, MoveDirection::Right,
                                   MoveDirection::Backward, MoveDirection::Left};

// An occupant that the attacker may strike: there, attackable and hostile.
Actor* Accept(const Actor* attacker, Actor* candidate, bool ignoreSleep) {
  // CanBeAttack comes first, so a sleeping or otherwise unattackable occupant counts as no target.
  // MayFindAttackTarget repeats these same tests and has to change together with them.
  if (!candidate || !candidate->CanBeAttack(ignoreSleep)) return nullptr;
  return CombatUtils::IsEnemy(attacker, candidate) ? candidate : nullptr;
}

}  // namespace

// A null on either side is simply not an enemy, so callers may pass the result of a failed lookup.
bool CombatUtils::IsEnemy(const Actor* attacker, const Actor* target) {
  if (!attacker || !target) return false;
  return Hostile(attacker->targetCamp, target->targetCamp);
}

// The result always holds two entries. A null attacker is treated as neutral, and every camp
// outside the three fighting ones gets partner twice, so the entries are not guaranteed to differ.
std::array<AttackTargetCamp, 2> CombatUtils::GetOtherTargetCamp(const Actor* attacker) {
  using C = AttackTargetCamp;
  switch (attacker ? attacker->targetCamp : C::neutral) {
    case C::partner:
      return {C::enemy, C::robit};
    case C::enemy:
      return {C::partner, C::robit};
    case C::robit:
      return {C::partner, C::enemy};
    default:
      return {C::partner, C::partner};
  }
}

// Searches from (x, y) rather than from the attacker's own cell, which lets a caller ask what
// could be struck after a move. Style and range are the attacker's current ones.
Actor* CombatUtils::GetAttackTarget(const Actor* attacker, int x, int y, bool ignoreSleep) {
  if (!attacker) return nullptr;
  return GetAttackTarget(attacker, attacker->attackType(), attacker->attackRange(), x, y,
                         ignoreSleep);
}

// Returns the first acceptable actor in the scan order of the style, not the weakest or, for
// Thunder, the nearest. Changing a loop order therefore changes whom actors attack.
Actor* CombatUtils::GetAttackTarget(const Actor* attacker, AttackType type, int range, int x, int y,
                                    bool ignoreSleep) {
  TileMapManager* map = TileMapManager::current();
  if (!map || !attacker) return nullptr;
  switch (type) {
    case AttackType::Common:
      // Ring by ring, nothing in between blocks.
      for (int d = 1; d <= range; ++d)
        for (MoveDirection dir : kAxes)
          if (Actor* hit = Accept(attacker, map->GetSceneActor(x + d * Dx(dir), y + d * Dy(dir)),
                                  ignoreSleep))
            return hit;
      return nullptr;
    // Directions are exhausted one after the other, so an enemy 4 cells Forward is preferred to
    // one 1 cell to the Right. A wall ends its direction; actors that are not hostile let the shot
    // pass.
    case AttackType::Bullet:
      for (MoveDirection dir : kAxes) {
        bool decided = false;
        for (int d = 1; d <= range && !decided; ++d) {
          const auto* list = map->GetSceneObjs(3, x + d * Dx(dir), y + d * Dy(dir));
          // A cell without an object list is open space, and the flight goes on to the next cell.
          if (!list) continue;
          bool wall = false;
          // Objects are taken in list order, so on a cell shared by a wall and an enemy the one
          // listed first decides.
          for (SceneObj* obj : list->sceneObjs()) {
            if (!obj) continue;
            if (obj->sceneObjType == SceneObjType::Wall) {
              wall = true;
              break;
            }
            auto* actor = dynamic_cast<Actor*>(obj);
            if (!actor || !IsEnemy(attacker, actor)) continue;
            // The first hostile actor decides the direction.
            if (actor->CanBeAttack(ignoreSleep)) return actor;
            // A hostile actor that cannot be attacked still shields what stands behind it: the
            // search turns to the next direction instead of looking one cell further.
            decided = true;
            break;
          }
          if (wall) break;
        }
      }
      return nullptr;
    case AttackType::Thunder:
      // Scans the square but keeps only the diamond where the horizontal and vertical distances
      // add up to at most range. With range 2 the corner (x-2, y-2) has distance 4 and is skipped,
      // while (x-2, y) is accepted and comes first, because x is the outer loop.
      for (int i = x - range; i <= x + range; ++i)
        for (int j = y - range; j <= y + range; ++j) {
          if ((i == x && j == y) || std::abs(i - x) + std::abs(j - y) > range) continue;
          if (Actor* hit = Accept(attacker, map->GetSceneActor(i, j), ignoreSleep)) return hit;
        }
      return nullptr;
    case AttackType::Range:
      // The eight neighbouring cells, diagonals included; the range argument has no influence on
      // this style.
      for (int i = x - 1; i <= x + 1; ++i)
        for (int j = y - 1; j <= y + 1; ++j) {
          if (i == x && j == y) continue;
          if (Actor* hit = Accept(attacker, map->GetSceneActor(i, j), ignoreSleep)) return hit;
        }
      return nullptr;
    default:
      return nullptr;
  }
}

// A cheap filter ahead of GetAttackTarget for searches from cells up to radius away from (x, y).
// It compares distances only and ignores walls and the exact shape of the attack, so true means a
// full search is worth running, while false rules out a target.
bool CombatUtils::MayFindAttackTarget(const Actor* attacker, int x, int y, int radius,
                                      bool ignoreSleep) {
  TileMapManager* map = TileMapManager::current();
  if (!map || !attacker) return false;
  // The farthest cell, in Chebyshev distance, that an attack of the style looks at.
  std::int64_t reach = 0;
  switch (attacker->attackType()) {
    case AttackType::Common:
    case AttackType::Bullet:
    case AttackType::Thunder:
      // The cross of Common and Bullet and the diamond of Thunder all fit in the square of this
      // half-width, so one bound serves the three styles.
      reach = attacker->attackRange();
      break;
    case AttackType::Range:
      reach = 1;
      break;
    default:
      return false;
  }
  // With no reach the loops of GetAttackTarget visit no cell besides the attacker's own, so
  // nothing can be found.
  if (reach <= 0) return false;
  // Summed in 64 bits so that a very large radius cannot overflow. Radius 3 and reach 2 give a
  // limit of 5 cells.
  const std::int64_t limit = std::int64_t{radius} + reach;
  auto abs = [](std::int64_t v) { return v < 0 ? -v : v; };
  auto within = [&](std::int64_t cx, std::int64_t cy, std::int64_t extent) {
    return std::max(abs(cx - x), abs(cy - y)) <= limit + extent;
  };
  // A target is found through the occupancy index (at its ledger cell) or the scene index (at
  // its shown cell), on every cell the actor covers.
  for (const Actor* actor : map->actors()) {
    if (!actor || !IsEnemy(attacker, actor) || !actor->CanBeAttack(ignoreSleep)) continue;
    // An actor that covers several cells can be struck on its outermost one, so the limit grows by
    // its largest offset: with a limit of 5 and an offset of 1, an actor centred 6 cells away
    // still counts.
    std::int64_t extent = 0;
    for (const XyNode& offset : actor->occupyList)
      extent = std::max({extent, abs(offset.x), abs(offset.y)});
    if (within(actor->xPos(), actor->yPos(), extent) ||
        within(actor->tallyBook.curXpos(), actor->tallyBook.curYpos(), extent))
      return true;
  }
  return false;
}

// Walks straight ahead from (x, y) and returns the first thing that can be struck. Objects on
// layer 3 that are not a LifeTarget are passed over and do not stop the walk. The attacker may be
// null; then only objects that are not actors, or a forced actor, can be returned.
LifeTarget* CombatUtils::GetDirTarget(const Actor* attacker, MoveDirection dir, int range, int x,
                                      int y, bool ignoreSleep, bool forceAttack) {
  TileMapManager* map = TileMapManager::current();
  if (!map) return nullptr;
  const bool npcAttacker = dynamic_cast<const NPC*>(attacker) != nullptr;
  for (int d = 1; d <= range; ++d) {
    auto* target = dynamic_cast<LifeTarget*>(map->GetSceneObj(3, x + d * Dx(dir), y + d * Dy(dir)));
    if (!target) continue;
    auto* actor = dynamic_cast<Actor*>(target);
    // A LifeTarget that is no actor has no camp to compare, so it is taken as it is, with neither
    // the hostility nor the CanBeAttack test.
    if (!actor) return target;
    // Forcing lets the attacker strike an actor of its own or a neutral camp, but an NPC never
    // forces a hit on another NPC; between those the camps decide.
    const bool forced = forceAttack && !(npcAttacker && dynamic_cast<NPC*>(actor));
    if (forced || IsEnemy(attacker, actor))
      return actor->CanBeAttack(ignoreSleep) ? actor : nullptr;
    // Only the first actor met can be forced.
    forceAttack = false;
  }
  return nullptr;
}

// The piercing counterpart of GetDirTarget. Targets come back nearest first, which PerformDuCiNode
// needs for its falling damage and MakeThrow for the end of the flight. Forcing holds for the
// whole line here, not just for the first actor.
std::vector<LifeTarget*> CombatUtils::GetDirTargets(const Actor* attacker, MoveDirection dir,
                                                    int range, int x, int y, bool ignoreSleep,
                                                    bool forceAttack) {
  std::vector<LifeTarget*> found;
  TileMapManager* map = TileMapManager::current();
  if (!map) return found;
  const bool npcAttacker = dynamic_cast<const NPC*>(attacker) != nullptr;
  for (int d = 1; d <= range; ++d) {
    auto* target = dynamic_cast<LifeTarget*>(map->GetSceneObj(3, x + d * Dx(dir), y + d * Dy(dir)));
    if (!target) continue;
    auto* actor = dynamic_cast<Actor*>(target);
    if (!actor) {
      // An object that is no actor is struck too, but it ends the line: nothing behind it is
      // collected.
      found.push_back(target);
      break;
    }
    if (!IsEnemy(attacker, actor) && !forceAttack) continue;
    // An actor that would be struck but cannot be attacked stops the line, and the targets
    // gathered before it are kept.
    if (!actor->CanBeAttack(ignoreSleep)) break;
    // An NPC's line passes through other NPCs without hitting them, even hostile ones. This stands
    // after the CanBeAttack test, so an unattackable NPC still ends the line.
    if (npcAttacker && dynamic_cast<NPC*>(actor)) continue;
    found.push_back(actor);
  }
  return found;
}

// Looks at the four adjacent cells in the order of kAxes, layer 3 before layer 2 on each, and
// returns the first resource that needs a life skill and whose cost the team can pay.
SceneObj* CombatUtils::GetLiveSkillObject(int x, int y) {
  TileMapManager* map = TileMapManager::current();
  TeamManager* team = TeamManager::Instance();
  if (!map) return nullptr;
  // Without a team the available points are 0, so only resources that cost nothing qualify.
  const std::int32_t vp = team ? team->vp() : 0;
  for (MoveDirection dir : kAxes)
    for (int layer : {3, 2}) {
      SceneObj* obj = map->GetRealSceneObj(layer, x + Dx(dir), y + Dy(dir));
      if (!obj || dynamic_cast<Actor*>(obj)) continue;
      auto row = obj->GetResourcesData();
      if (row && row->liveSkill != 0 && row->costVp <= vp) return obj;
    }
  return nullptr;
}

// ---- combat items -----------------------------------------------------------------------------

namespace {

constexpr const char* kEffectRoot = "Prefabs/Effect/";
constexpr std::int32_t kTextSize = 14;

// Narrows a 64-bit intermediate to the 32-bit range by saturating, so an extreme value stays at
// the limit instead of wrapping to the opposite sign.
std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

std::int64_t Ratio(std::int64_t a, std::int64_t b, const char* what) {
  return CombatUtils::ItemRatio(a, b, what);
}

// A roll equal to percent succeeds here but fails in ChanceBelow. The two are not interchangeable:
// replacing one by the other shifts the odds of an item.
bool Chance(std::int32_t percent) { return GameUtils::Random(0, 100) <= percent; }
bool ChanceBelow(std::int32_t percent) { return GameUtils::Random(0, 100) < percent; }

// The numbers of one use: the user's recipe for the item and the user's attack of its element.
struct Use {
  Actor* user = nullptr;
  // Borrowed from the caller's shared pointer, so a Use must not outlive the item. The recipe, by
  // contrast, is kept alive by the Use itself.
  const BagItemData* item = nullptr;
  std::shared_ptr<CombinInfo> recipe;
  PropertyAtkType element = PropertyAtkType::Physical;

  // Reads a base parameter of the recipe, with 0 standing in when there is no recipe.
  std::int32_t L(ParamType p) const { return recipe ? recipe->GetParam(p) : 0; }
  // Reads a parameter of one upgrade stage. Planners ask for stage 2 or 3 after testing up()
  // against the same number.
  std::int32_t U(std::int32_t stage, ParamType p) const {
    return recipe ? recipe->GetUpParam(stage, p) : 0;
  }
  // The upgrade stage reached. It is 0 without a recipe, so every test for stage 2 or 3 then
  // fails.
  std::int32_t up() const { return recipe ? recipe->up : 0; }
  std::int32_t I() const { return L(ParamType::intParam); }
  std::int32_t R() const { return L(ParamType::rateParam); }
  // Attack, fixed attack and defence come from the tally books, the planned state, and not from
  // what is shown on screen at that moment.
  std::int32_t A() const { return user->tallyBook.GetAtk(element); }
  std::int32_t F() const { return user->tallyBook.GetItemFixAtk(element); }
  static std::int32_t Def(const LifeTarget& x, PropertyAtkType e) { return x.tallyBook.GetDef(e); }
  std::int32_t Def(const LifeTarget& x) const { return Def(x, element); }
  std::int32_t Base() const { return CombatUtils::ItemBase(I(), A(), R()); }
  std::int32_t D(const LifeTarget& x) const {
    return CombatUtils::ItemDamage(I(), A(), R(), F(), Def(x));
  }
  // The user's critical roll on a damage; the flag tells whether it struck.
  std::int32_t Critical(std::int32_t damage, bool& critical) const {
    // The chance is in ten-thousandths: a Critical of 2500 strikes on rolls below 2500. Each call
    // rolls anew, so call it once per damage and target.
    critical = GameUtils::Random(0, 10000) < user->tallyBook.GetProperty(PropertyType::Critical);
    if (!critical) return damage;
    // CriticalDamage is the bonus on top of the full damage, also in ten-thousandths. A damage of
    // 80 with a bonus of 5000 becomes 80 * 15000 / 10000 = 120. Multiplying first, in 64 bits,
    // keeps the fraction and avoids overflow.
    return Clamp32(
        std::int64_t{damage} *
        (std::int64_t{user->tallyBook.GetProperty(PropertyType::CriticalDamage)} + 10000) / 10000);
  }
  PerformNodePtr Damage(LifeTarget& x, std::int32_t damage, bool critical) const {
    return x.PerformDamage(user, element, damage, kTextSize, critical);
  }
  // The item buff rule: given or taken by the item's release type.
  PerformNodePtr ItemBuff(Actor& x, std::int32_t buffID) const {
    // Release type 0 gives the buff and every other value takes it away, so the same recipe field
    // serves healing and harming items.
    if (item->releaseType == 0) return x.PerformAddBuff(user, buffID, item->releaseTarget);
    return x.PerformRemoveBuff(user, buffID, item->releaseTarget);
  }
  PerformNodePtr SelfBuff(std::int32_t buffID) const {
    return user->PerformAddBuff(user, buffID, 1);
  }
};

int StepX(MoveDirection d) { return FindPath::dX[static_cast<std::size_t>(d) & 3]; }
int StepY(MoveDirection d) { return FindPath::dY[static_cast<std::size_t>(d) & 3]; }

// A throw: the attack node in the user's facing (or, for an NPC's arrow, its ordinary attack),
// the projectile along the facing to the first target within the recipe's reach.
struct Throw {
  Use use;
  // The attack node and the projectile are owned here only while the throw is being planned;
  // Finish hands both on.
  std::unique_ptr<AttackNode> attack;
  std::unique_ptr<MobBulletNode> bullet;
  // Borrowed from the map. Null means that nothing stands in reach or that the user has no recipe;
  // the throw is then still shown but has no outcome.
  LifeTarget* target = nullptr;

  // Registers a node to play when the projectile reaches `at`.
  void On(SceneObj* at, PerformNodePtr node) const {
    // A null node is dropped, so callers can pass on a planning result without testing it.
    if (node) bullet->AddNode(at, std::move(node));
  }
  // Moves the projectile under the attack node and gives the tree away. The Throw is spent
  // afterwards: On would dereference an empty pointer, so every outcome has to be registered
  // before this call.
  PerformNodePtr Finish() {
    attack->AddNode(std::move(bullet));
    return std::move(attack);
  }
};

// Both arguments must be non-null, as they are dereferenced at once; the planners test them first.
Use MakeUse(Actor* user, const std::shared_ptr<const BagItemData>& item) {
  Use use;
  use.user = user;
  use.item = item.get();
  use.element = item->propertyAtkType();
  use.recipe = user->GetCombinInfo(item->matID);
  // The hero has no recipe for an item it has not learned: the use shows, nothing is planned.
  if (!use.recipe)
    engine::Log::Warning("combat item " + std::to_string(item->id) + ": no recipe " +
                         std::to_string(item->matID) + "; only the throw is shown");
  return use;
}

engine::Vector3 CellPoint(int x, int y) { return Utils::CoordinationToPoint(x, y); }

// Prepares everything the throwing items share: numbers, target, attack node and projectile. With
// piercing set, line must point to a vector, which receives all targets; otherwise it is not
// touched and may be null. The caller adds the outcomes and calls Finish.
Throw MakeThrow(Actor* user, const std::shared_ptr<const BagItemData>& item, const char* sound,
                Bullet::BulletPathTrail trail, const char* explosionAt, bool ignoreDirection,
                bool piercing, std::vector<LifeTarget*>* line) {
  Throw t;
  t.use = MakeUse(user, item);
  const MoveDirection dir = user->moveDir();
  // Without a recipe the reach is 0, so the projectile's end below is the user's own cell.
  const int reach = t.use.L(ParamType::countParam);
  if (piercing) {
    *line = CombatUtils::GetDirTargets(user, dir, reach, user->xPos(), user->yPos(), true, true);
    if (!t.use.recipe) line->clear();
    // The projectile flies to the farthest target, so that it passes all the others on its way.
    t.target = line->empty() ? nullptr : line->back();
  } else if (t.use.recipe) {
    t.target = CombatUtils::GetDirTarget(user, dir, reach, user->xPos(), user->yPos(), true, true);
  }
  t.attack = NodePool::GetNode<AttackNode>();
  if (sound) t.attack->SetSound(sound);
  if (item->itemType == 102 && dynamic_cast<NPC*>(user) && t.target)
    t.attack->SetAttacker(user, t.target, false, 1.0f);
  else
    t.attack->SetAttacker(user, dir, false, 1.0f);
  t.bullet = NodePool::GetNode<MobBulletNode>();
  // A null explosionAt means no explosion at all, since the path passed below is then empty;
  // "bottom" puts it at the target's feet and any other text at the centre.
  ActorPlace place = explosionAt && std::string_view(explosionAt) == "bottom" ? ActorPlace::bottom
                                                                              : ActorPlace::center;
  t.bullet->SetBullet(kEffectRoot + item->bullettPath, explosionAt ? item->bulletExplosionPath : "",
                      ignoreDirection, place);
  t.bullet->SetBulletPathTrail(trail);
  // Items of type 114 travel along the ground: neither the user's bullet offset nor the usual
  // height is applied.
  const bool flat = item->itemType == 114;
  const engine::Vector3 offset = flat ? engine::Vector3() : user->bulletPos();
  const float height = flat ? 0.0f : MobBulletNode::kHeight;
  // Aims at the cell the target holds in its tally book, where it will stand once earlier planned
  // moves have played. With no target the projectile flies its full reach along the facing.
  engine::Vector3 end =
      t.target ? CellPoint(t.target->tallyBook.curXpos(), t.target->tallyBook.curYpos())
               : CellPoint(user->tallyBook.curXpos() + reach * StepX(dir),
                           user->tallyBook.curYpos() + reach * StepY(dir));
  t.bullet->SetBulletPath(user->position(), end, offset, height);
  return t;
}

// The common case of MakeThrow: a straight flight, an explosion at the target's centre and a
// single target.
Throw Line(Actor* user, const std::shared_ptr<const BagItemData>& item, const char* sound) {
  return MakeThrow(user, item, sound, Bullet::BulletPathTrail::line, "center", false, false,
                   nullptr);
}

// An attack node that throws in the user's facing without a projectile.
std::unique_ptr<AttackNode> Cast(Actor* user) {
  auto attack = NodePool::GetNode<AttackNode>();
  attack->SetAttacker(user, user->moveDir(), false, 1.0f);
  return attack;
}

// Builds an effect node attached to a target. The last argument sets isShareCamera and is off
// unless asked for.
PerformNodePtr Effect(LifeTarget* at, ActorPlace place, const std::string& path,
                      const std::string& sound, bool shake = false) {
  auto node = NodePool::GetNode<EffectNode>();
  node->SetEffect(at, place, path, sound);
  node->isShareCamera = shake;
  return node;
}

// Whether any object on layer 1 within one cell of the cell is water.
bool NearWater(int x, int y) {
  TileMapManager* map = TileMapManager::current();
  for (int i = x - 1; map && i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j) {
      SceneObj* obj = map->GetRealSceneObj(1, i, j);
      if (obj && obj->sceneObjType == SceneObjType::Water) return true;
    }
  return false;
}

// The living actors within `range` cells of (x, y) (the square), columns outer.
std::vector<Actor*> ActorsAround(int x, int y, int range) {
  // The actor on the centre cell is included, so callers that mean neighbours must leave it out
  // themselves. Death is read from the tally book, so an actor killed earlier in the same plan is
  // already missing.
  std::vector<Actor*> found;
  TileMapManager* map = TileMapManager::current();
  for (int i = x - range; map && i <= x + range; ++i)
    for (int j = y - range; j <= y + range; ++j)
      if (Actor* actor = map->GetSceneActor(i, j))
        if (!actor->tallyBook.isDeath()) found.push_back(actor);
  return found;
}

}  // namespace

// Divides with truncation toward zero. A divisor of 0 is logged under the name given in what and
// yields 0, so a bad table row costs an item its bonus but does not stop the game.
std::int64_t CombatUtils::ItemRatio(std::int64_t a, std::int64_t b, const char* what) {
  if (b == 0) {
    engine::Log::Error(std::string("combat item: a rate of 0 in ") + what);
    return 0;
  }
  return a / b;
}

// The recipe's value plus a share that grows with attack: i + i * a / r. With i = 100, a = 50 and
// r = 200 this is 100 + 5000 / 200 = 125. A rate of 0 leaves just i.
std::int32_t CombatUtils::ItemBase(std::int32_t i, std::int32_t a, std::int32_t r) {
  return Clamp32(std::int64_t{i} + Ratio(std::int64_t{i} * a, r, "the item damage"));
}

// Adds the fixed attack and subtracts the defence, but never returns less than 1. A base of 125
// with f = 10 and def = 30 gives 105; with def = 500 it gives 1.
std::int32_t CombatUtils::ItemDamage(std::int32_t i, std::int32_t a, std::int32_t r, std::int32_t f,
                                     std::int32_t def) {
  return std::max<std::int32_t>(1, Clamp32(std::int64_t{ItemBase(i, a, r)} + f - def));
}

// Plain damage plus a chance of the item's buff, which only actors can receive.
PerformNodePtr CombatUtils::PerformHanBingJianNode(Actor* user,
                                                   const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t = Line(user, item, "hanbingjian");
  if (LifeTarget* target = t.target) {
    const Use& u = t.use;
    t.On(target, u.Damage(*target, u.D(*target), false));
    if (auto* actor = dynamic_cast<Actor*>(target)) {
      std::int32_t p = u.L(ParamType::probabilityParam);
      // From stage 3 on, water beside the user's planned cell raises the chance: 30 with a bonus
      // of 20 becomes 50.
      if (u.up() >= 3 && NearWater(user->tallyBook.curXpos(), user->tallyBook.curYpos()))
        p += u.U(3, ParamType::intParam);
      if (Chance(p)) t.On(target, u.ItemBuff(*actor, u.L(ParamType::buffID)));
    }
  }
  return t.Finish();
}

// Deals more or less to a target that has BingDong, may strike critically from stage 3 and rewards
// a kill from stage 2.
PerformNodePtr CombatUtils::PerformBingQiangNode(Actor* user,
                                                 const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t = Line(user, item, "bingqiang");
  if (LifeTarget* target = t.target) {
    const Use& u = t.use;
    auto* actor = dynamic_cast<Actor*>(target);
    std::int64_t a = u.Base();
    // roundParam serves as a percentage here and scales the base before fixed attack and defence.
    // A base of 120 at 150 percent is 180; with 10 fixed attack and 40 defence the damage is 150.
    if (actor && actor->HasBuff(BuffStatus::BingDong)) a = a * u.L(ParamType::roundParam) / 100;
    std::int32_t damage = std::max<std::int32_t>(1, Clamp32(a + u.F() - u.Def(*target)));
    bool critical = false;
    if (u.up() >= 3) damage = u.Critical(damage, critical);
    t.On(target, u.Damage(*target, damage, critical));
    // Must stay after the damage has been planned, because that is what marks the target dead in
    // its tally book. Asked earlier, the kill would not show and the user would miss the buff.
    if (actor && u.up() >= 2 && actor->tallyBook.isDeath())
      t.On(target, u.SelfBuff(u.U(2, ParamType::buffID)));
  }
  return t.Finish();
}

PerformNodePtr CombatUtils::PerformHuoQiuShuNode(Actor* user,
                                                 const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t = Line(user, item, "huoqiu");
  if (LifeTarget* target = t.target) {
    const Use& u = t.use;
    bool critical = false;
    std::int32_t damage = u.D(*target);
    if (u.up() >= 3) damage = u.Critical(damage, critical);
    t.On(target, u.Damage(*target, damage, critical));
    if (auto* actor = dynamic_cast<Actor*>(target)) {
      if (Chance(u.L(ParamType::probabilityParam)))
        t.On(target, u.ItemBuff(*actor, u.L(ParamType::buffID)));
      // The extra buff of stage 2 needs a buff of type 3 on the target and then a roll of its own;
      // it does not depend on whether the first roll succeeded.
      if (u.up() >= 2 && actor->HasBuffType(3) && Chance(u.U(2, ParamType::probabilityParam)))
        t.On(target, actor->PerformAddBuff(user, u.U(2, ParamType::buffID), 1));
    }
  }
  return t.Finish();
}

// Builds up the base by percentages, first for a critical strike and then for one from behind, and
// applies fixed attack and defence last.
PerformNodePtr CombatUtils::PerformBiShouNode(Actor* user,
                                              const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t = Line(user, item, "feidao");
  if (LifeTarget* target = t.target) {
    const Use& u = t.use;
    std::int64_t a = u.Base();
    bool critical = false;
    // This item has its own critical rule from stage 3: the target's KangBao is taken off the
    // user's chance. With 1500 against 500 the roll must be below 1000 of 10000.
    if (u.up() >= 3 && GameUtils::Random(0, 10000) <
                           std::int64_t{user->tallyBook.GetProperty(PropertyType::Critical)} -
                               target->tallyBook.GetProperty(PropertyType::KangBao)) {
      // The multiplier is the recipe's percentage, not the user's CriticalDamage. Both percentages
      // compound: a base of 100 at 200 and then 150 percent becomes 300.
      a = a * u.U(3, ParamType::intParam) / 100;
      critical = true;
    }
    auto* actor = dynamic_cast<Actor*>(target);
    // Equal facings mean that the user looks at the target's back.
    if (actor && actor->moveDir() == user->moveDir()) {
      // Struck from behind.
      if (u.up() >= 2 && Chance(u.U(2, ParamType::probabilityParam)))
        t.On(target, actor->PerformAddBuff(user, u.U(2, ParamType::buffID), 1));
      a = a * u.L(ParamType::roundParam) / 100;
    }
    std::int32_t damage = std::max<std::int32_t>(1, Clamp32(a + u.F() - u.Def(*target)));
    t.On(target, u.Damage(*target, damage, critical));
  }
  return t.Finish();
}

// Hands the first actor and the projectile to OnPerformTanTanNode and supplies only what happens
// to an actor that is hit. A target that is no actor gets the throw but no damage.
PerformNodePtr CombatUtils::PerformShanDianQiuNode(Actor* user,
                                                   const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t = Line(user, item, "shandian");
  auto* actor = dynamic_cast<Actor*>(t.target);
  if (actor && t.use.recipe) {
    // A copy, not a reference, because the callback captures it by value together with the shared
    // recipe and so does not lean on the local Throw.
    const Use u = t.use;
    std::int32_t h = u.L(ParamType::roundParam);
    if (u.up() >= 3) h += u.U(3, ParamType::intParam);
    PathUtils::OnPerformTanTanNode(
        actor, t.bullet.get(), *item, [u, h](ParallelNode& node, Actor& hit) {
          // The defence is subtracted before scaling and the fixed attack is added after it. With
          // a base of 130, a defence of 30, h = 20 and an intParam of 2 on the actor, 100 grows to
          // 140 percent, 140, and then the fixed attack is added.
          const std::int64_t part = std::int64_t{u.Base()} - u.Def(hit);
          std::int32_t damage = std::max<std::int32_t>(
              1, Clamp32(part * (100 + std::int64_t{hit.intParam} * h) / 100 + u.F()));
          node.AddNode(u.Damage(hit, damage, false));
          if (u.up() >= 2 && Chance(u.U(2, ParamType::probabilityParam)))
            node.AddNode(u.ItemBuff(hit, u.U(2, ParamType::buffID)));
        });
  }
  return t.Finish();
}

// Damages and may poison the target; from stage 2 the poison can spread to actors around it, and
// from stage 3 a wide spread rewards the user.
PerformNodePtr CombatUtils::PerformDuqiPingNode(Actor* user,
                                                const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t = MakeThrow(user, item, "wasi", Bullet::BulletPathTrail::parabola, "bottom", false, false,
                      nullptr);
  if (LifeTarget* target = t.target) {
    const Use& u = t.use;
    t.On(target, u.Damage(*target, u.D(*target), false));
    if (auto* actor = dynamic_cast<Actor*>(target)) {
      const std::int32_t poison = u.L(ParamType::buffID);
      if (Chance(u.L(ParamType::probabilityParam))) t.On(target, u.ItemBuff(*actor, poison));
      // Spreading requires a buff of type 5 on the target, and is asked only after the direct
      // poisoning has been planned.
      if (u.up() >= 2 && actor->HasBuffType(5)) {
        int infected = 0;
        for (Actor* near :
             ActorsAround(actor->xPos(), actor->yPos(), u.U(2, ParamType::intParam))) {
          // Each neighbour rolls for itself, whatever its camp; the target is left out because it
          // had its own roll above.
          if (near == actor || !ChanceBelow(u.U(2, ParamType::probabilityParam))) continue;
          ++infected;
          // Registered at the first target, so all the spreading shows at the moment the
          // projectile lands there.
          t.On(target, near->PerformAddBuff(user, poison, 1));
        }
        // Counts successful rolls, and at least two are needed for the user's buff.
        if (u.up() >= 3 && infected >= 2) t.On(user, u.SelfBuff(u.U(3, ParamType::buffID)));
      }
    }
  }
  return t.Finish();
}

// Plans no direct damage. An actor that carries a buff of type 5 receives another buff, which
// takes the user's attack numbers along as parameters; on anyone else the throw is only shown.
PerformNodePtr CombatUtils::PerformDuBaoDanNode(Actor* user,
                                                const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t = MakeThrow(user, item, nullptr, Bullet::BulletPathTrail::parabola, nullptr, false, false,
                      nullptr);
  auto* actor = dynamic_cast<Actor*>(t.target);
  if (actor && actor->HasBuffType(5)) {
    const Use& u = t.use;
    Actor::BuffParams params{{"damge", u.A()}, {"rate", u.R()}, {"fixdamge", u.F()}};
    // The optional entries are present only from their stage on, so their absence is what tells
    // the lower stages apart.
    if (u.up() >= 2) params["baozharate"] = u.U(2, ParamType::intParam);
    if (u.up() >= 3)
      params["curhpdamge"] = std::max<std::int32_t>(
          1, Clamp32(std::int64_t{actor->tallyBook.curHp()} * u.U(3, ParamType::rateParam) / 100));
    t.On(actor, actor->PerformAddBuff(user, u.L(ParamType::buffID), 1, nullptr, &params));
    t.On(actor, Effect(actor, ActorPlace::bottom, "eff_dubao", "zhadan1"));
  }
  return t.Finish();
}

// PerformDeathDeathNode builds the chain from the first target and calls back with the targets to
// damage. The whole chain is then registered at the first target and starts when the projectile
// arrives.
PerformNodePtr CombatUtils::PerformLiziZhaDanNode(Actor* user,
                                                  const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t =
      MakeThrow(user, item, nullptr, Bullet::BulletPathTrail::line, nullptr, false, false, nullptr);
  if (LifeTarget* target = t.target) {
    const Use u = t.use;
    auto chain =
        PathUtils::PerformDeathDeathNode(target, *item, [u](ParallelNode& node, LifeTarget& x) {
          bool critical = false;
          std::int32_t damage = u.D(x);
          // Rolled inside the callback, so each target has its own chance of a critical strike.
          if (u.up() >= 3) damage = u.Critical(damage, critical);
          node.AddNode(u.Damage(x, damage, critical));
          if (dynamic_cast<Actor*>(&x))
            node.AddNode(Effect(&x, ActorPlace::center, "lightningExplosion", ""));
        });
    t.On(target, std::move(chain));
  }
  return t.Finish();
}

// Deals no damage itself: it wakes the target, pushes it along the user's facing and buffs it if
// it is stopped by the recipe's kind of wall.
PerformNodePtr CombatUtils::PerformLongJuanFenNode(Actor* user,
                                                   const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  Throw t =
      MakeThrow(user, item, nullptr, Bullet::BulletPathTrail::line, "center", true, false, nullptr);
  auto* actor = dynamic_cast<Actor*>(t.target);
  const Use& u = t.use;
  // Two ways to be movable: a level no higher than the recipe's value, or being the player struck
  // by an NPC, where the level is ignored.
  const bool light = actor && actor->actorInfo && actor->actorInfo->level() <= u.I();
  const bool heroByNpc = dynamic_cast<Player*>(actor) && dynamic_cast<NPC*>(user);
  TileMapManager* map = TileMapManager::current();
  if (actor && map && (light || heroByNpc)) {
    const MoveDirection dir = user->moveDir();
    const int distance = u.L(ParamType::rangeParam);
    const std::int32_t wallKind = u.L(ParamType::roundParam);
    int x = actor->tallyBook.curXpos(), y = actor->tallyBook.curYpos();
    bool wall = false;
    // Advances one cell at a time and keeps the last walkable one. With a distance of 3, a free
    // first cell and a wall on the second, the actor ends on the first. Running out of distance in
    // front of a wall is no collision, since the next cell is never tested.
    for (int s = 1; s <= distance; ++s) {
      const int nx = x + StepX(dir), ny = y + StepY(dir);
      if (!map->CanWalk(actor, nx, ny)) {
        SceneObj* block = map->GetRealSceneObj(3, nx, ny);
        auto row = block ? block->GetResourcesData() : nullptr;
        // Only a blocking object of the recipe's wall kind counts; another actor or a different
        // obstacle merely stops the push.
        wall = row && row->wallType == wallKind;
        break;
      }
      x = nx;
      y = ny;
    }
    auto sequence = NodePool::GetNode<SequenceNode>();
    auto wake = NodePool::GetNode<ActorSleepNode>();
    // Waking comes first in the sequence and happens even when the target cannot be moved a single
    // cell.
    wake->SetSleep(actor, true);
    sequence->AddNode(std::move(wake));
    if (x != actor->tallyBook.curXpos() || y != actor->tallyBook.curYpos()) {
      // The new cell is booked now, both coordinates before UpdataWalkable, so that whatever is
      // planned next sees the target there. The RepelNode shows the move later.
      actor->tallyBook.set_curXpos(x);
      actor->tallyBook.set_curYpos(y);
      actor->tallyBook.UpdataWalkable();
      auto push = NodePool::GetNode<RepelNode>();
      push->SetActor(actor, x, y);
      sequence->AddNode(std::move(push));
    }
    t.On(actor, std::move(sequence));
    if (wall) {
      t.On(actor, actor->PerformAddBuff(user, u.L(ParamType::buffID), item->releaseTarget));
      if (u.up() >= 2) t.On(actor, u.SelfBuff(u.U(2, ParamType::buffID)));
    }
  }
  return t.Finish();
}

// Pierces: every target on the line is damaged when the projectile reaches it, less with each one
// already passed.
PerformNodePtr CombatUtils::PerformDuCiNode(Actor* user,
                                            const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  std::vector<LifeTarget*> line;
  Throw t =
      MakeThrow(user, item, "duci", Bullet::BulletPathTrail::line, "center", false, true, &line);
  const Use& u = t.use;
  const std::int32_t fall = u.L(ParamType::roundParam);
  for (std::size_t n = 0; n < line.size(); ++n) {
    LifeTarget* x = line[n];
    const std::int64_t part = std::int64_t{u.Base()} - u.Def(*x);
    // The share falls by roundParam percent per target and the fixed attack is not reduced. With
    // 100 after defence and a fall of 20, the targets in turn take 100, 80 and 60 plus fixed
    // attack. Past the zero point the minimum of 1 takes over.
    std::int32_t damage = std::max<std::int32_t>(
        1, Clamp32(u.F() + (100 - std::int64_t{fall} * static_cast<std::int64_t>(n)) * part / 100));
    bool struck = false;
    if (u.up() >= 3) damage = u.Critical(damage, struck);
    t.On(x, u.Damage(*x, damage, false));
    auto* actor = dynamic_cast<Actor*>(x);
    if (actor && u.up() >= 2 && Chance(u.U(2, ParamType::probabilityParam)))
      t.On(x, u.ItemBuff(*actor, u.U(2, ParamType::buffID)));
  }
  return t.Finish();
}

// Strikes without a projectile: the bolt appears at the target and the damage follows it in a
// sequence, so the number does not show before the bolt.
PerformNodePtr CombatUtils::PerformShanDianShuNode(Actor* user,
                                                   const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  const Use u = MakeUse(user, item);
  auto attack = Cast(user);
  LifeTarget* target = u.recipe ? GetDirTarget(user, user->moveDir(), u.L(ParamType::countParam),
                                               user->xPos(), user->yPos(), true, true)
                                : nullptr;
  if (!target) return attack;
  std::int64_t b = u.Base();
  auto* actor = dynamic_cast<Actor*>(target);
  if (u.up() >= 2 && actor) {
    // A target is alone when no living actor of its own camp stands within one cell, diagonals
    // included. The bonus is a percentage of the base: 200 with 25 percent becomes 250.
    bool alone = true;
    for (Actor* near : ActorsAround(actor->tallyBook.curXpos(), actor->tallyBook.curYpos(), 1))
      if (near != actor && near->targetCamp == actor->targetCamp) alone = false;
    if (alone) b += b * u.U(2, ParamType::intParam) / 100;
  }
  bool struck = false;
  // The critical factor applies to the base only, before fixed attack and defence, unlike the
  // items that pass a finished damage to Critical.
  if (u.up() >= 3) b = u.Critical(Clamp32(b), struck);
  const std::int32_t damage = std::max<std::int32_t>(1, Clamp32(b + u.F() - u.Def(*target)));
  auto sequence = NodePool::GetNode<SequenceNode>();
  auto bolt = NodePool::GetNode<ThunderBulletNode>();
  bolt->SetBulletName(target, item->bullettPath);
  sequence->AddNode(std::move(bolt));
  sequence->AddNode(u.Damage(*target, damage, false));
  attack->AddNode(std::move(sequence));
  return attack;
}

// Hits the square of half-width rangeParam around a cell straight ahead of the user. Nothing on
// the way matters, and neither camp nor the need for a target does.
PerformNodePtr CombatUtils::PerformYunShiNode(Actor* user,
                                              const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  const Use u = MakeUse(user, item);
  auto attack = Cast(user);
  TileMapManager* map = TileMapManager::current();
  if (!u.recipe || !map) return attack;
  const MoveDirection dir = user->moveDir();
  const int ahead = u.L(ParamType::countParam);
  const int cx = user->xPos() + ahead * StepX(dir), cy = user->yPos() + ahead * StepY(dir);
  const int r = u.L(ParamType::rangeParam);
  auto parallel = NodePool::GetNode<ParallelNode>();
  for (int j = -r; j <= r; ++j) {
    for (int k = -r; k <= r; ++k) {
      auto* target = dynamic_cast<LifeTarget*>(map->GetRealSceneObj(3, cx + j, cy + k));
      const bool centre = j == 0 && k == 0;
      // Empty cells are skipped, but the centre always gets its impact, on the bare cell if nobody
      // stands there.
      if (!target && !centre) continue;
      auto sequence = NodePool::GetNode<SequenceNode>();
      if (!centre) {
        auto wait = NodePool::GetNode<WaitTimeNode>();
        // The impacts spread outward, 0.15 seconds per step from the centre: a direct neighbour
        // waits 0.15 and a diagonal one 0.3.
        wait->SetWaitTime(static_cast<float>(std::abs(j) + std::abs(k)) * 0.15f);
        sequence->AddNode(std::move(wait));
      }
      if (target) {
        sequence->AddNode(
            Effect(target, ActorPlace::bottom, item->bullettPath, "yunshishu", centre));
        auto wait = NodePool::GetNode<WaitTimeNode>();
        wait->SetWaitTime(0.3f);
        sequence->AddNode(std::move(wait));
        sequence->AddNode(Effect(target, ActorPlace::center, item->bulletExplosionPath, ""));
        // Part of the strength comes from the target's own maximum hit points. A value of 50 plus
        // 10 percent of 1000 makes 150; an attack of 40 at a rate of 100 then adds 60, for 210
        // before fixed attack and defence.
        const std::int64_t part =
            u.I() + std::int64_t{target->maxHp()} * u.L(ParamType::probabilityParam) / 100;
        std::int32_t damage = std::max<std::int32_t>(
            1, Clamp32(part + Ratio(u.A() * part, u.R(), "the meteor damage") + u.F() -
                       u.Def(*target)));
        bool critical = false;
        if (u.up() >= 3) damage = u.Critical(damage, critical);
        auto hit = NodePool::GetNode<ParallelNode>();
        hit->AddNode(u.Damage(*target, damage, critical));
        auto* actor = dynamic_cast<Actor*>(target);
        // Tested after the damage is planned, so a target that this hit kills receives no buffs.
        if (actor && !actor->tallyBook.isDeath()) {
          hit->AddNode(actor->PerformAddBuff(user, u.L(ParamType::buffID), 1));
          // For this item roundParam holds the id of a second buff.
          hit->AddNode(actor->PerformAddBuff(user, u.L(ParamType::roundParam), 1));
        }
        sequence->AddNode(std::move(hit));
      } else {
        auto node = NodePool::GetNode<EffectNode>();
        node->SetEffect(cx, cy, item->bullettPath, "");
        node->isShareCamera = true;
        sequence->AddNode(std::move(node));
      }
      parallel->AddNode(std::move(sequence));
    }
    if (u.up() >= 2) {
      auto sequence = NodePool::GetNode<SequenceNode>();
      auto wait = NodePool::GetNode<WaitTimeNode>();
      wait->SetWaitTime(0.5f);
      sequence->AddNode(std::move(wait));
      parallel->AddNode(std::move(sequence));
    }
  }
  attack->AddNode(std::move(parallel));
  return attack;
}

// Gives a buff to the first actor ahead, whatever its camp. Higher stages pass extra attributes
// along with it.
PerformNodePtr CombatUtils::PerformQiangShowYinjiNode(
    Actor* user, const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  const Use u = MakeUse(user, item);
  auto attack = Cast(user);
  TileMapManager* map = TileMapManager::current();
  if (!u.recipe || !map) return attack;
  const MoveDirection dir = user->moveDir();
  for (int d = 1; d <= u.L(ParamType::countParam); ++d) {
    Actor* actor = map->GetSceneActor(user->xPos() + d * StepX(dir), user->yPos() + d * StepY(dir));
    if (!actor) continue;
    std::optional<AttributeProtectSet> ex;
    if (u.up() >= 2) {
      // The sets add up: stage 3 carries the attributes of stage 2 as well as its own. Below stage
      // 2 the optional stays empty and no set is passed.
      ex.emplace();
      if (auto row = GameUtils::GetPropertyAttributeSet(u.U(2, ParamType::intParam), false))
        ex->AddAttributeProtectSet(row.get());
      if (u.up() >= 3)
        if (auto row = GameUtils::GetPropertyAttributeSet(u.U(3, ParamType::intParam), false))
          ex->AddAttributeProtectSet(row.get());
    }
    auto sequence = NodePool::GetNode<SequenceNode>();
    sequence->AddNode(actor->PerformAddBuff(user, u.L(ParamType::buffID), 1, ex ? &*ex : nullptr));
    attack->AddNode(std::move(sequence));
    // One actor only; those further along the line are not touched.
    break;
  }
  return attack;
}

// Plans a use of the item on each cell ahead up to countParam, all in parallel.
PerformNodePtr CombatUtils::PerformFireWallNode(Actor* user,
                                                const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  const Use u = MakeUse(user, item);
  auto attack = Cast(user);
  TileMapManager* map = TileMapManager::current();
  if (!u.recipe || !map) return attack;
  const MoveDirection dir = user->moveDir();
  auto parallel = NodePool::GetNode<ParallelNode>();
  for (int d = 1; d <= u.L(ParamType::countParam); ++d) {
    const int x = user->xPos() + d * StepX(dir), y = user->yPos() + d * StepY(dir);
    SceneObj* floor = map->GetRealSceneObj(1, x, y);
    // A cell whose ground is not floor is left out but does not end the wall, so fire can continue
    // behind a gap.
    if (!floor || floor->sceneObjType != SceneObjType::Floor) continue;
    auto node = NodePool::GetNode<UseItemNode>();
    node->SetInfo(user, item, x, y);
    parallel->AddNode(std::move(node));
  }
  attack->AddNode(std::move(parallel));
  return attack;
}

// Heals the user on the spot, with no throw. Without a recipe the effect still plays, but nothing
// is recovered.
PerformNodePtr CombatUtils::PerformBloodNode(Actor* user,
                                             const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  const Use u = MakeUse(user, item);
  auto parallel = NodePool::GetNode<ParallelNode>();
  parallel->AddNode(Effect(user, ActorPlace::center, item->bullettPath, "goodfood"));
  if (!u.recipe) return parallel;
  parallel->AddNode(
      user->PerformRecovery(u.up() >= 2 ? u.U(2, ParamType::intParam) : 0, u.I(), kTextSize));
  if (u.up() >= 3) parallel->AddNode(u.SelfBuff(u.U(3, ParamType::buffID)));
  return parallel;
}

PerformNodePtr CombatUtils::PerformBuffNode(Actor* user,
                                            const std::shared_ptr<const BagItemData>& item,
                                            std::int32_t /*result*/) {
  if (!user || !item) return nullptr;
  const Use u = MakeUse(user, item);
  auto parallel = NodePool::GetNode<ParallelNode>();
  parallel->AddNode(Effect(user, ActorPlace::bottom, item->bullettPath, item->soundPath));
  if (!u.recipe) return parallel;
  if (item->releaseType == 0) {
    if (ChanceBelow(u.L(ParamType::probabilityParam))) {
      // Keeps the attribute set alive until PerformAddBuff, which gets a raw pointer, has
      // returned.
      std::shared_ptr<const AttributeProtectSet> ex;
      // Reads the parameter of the stage reached, not a fixed one, so stage 3 replaces the set of
      // stage 2 instead of adding to it.
      if (u.up() >= 2 && u.U(u.up(), ParamType::intParam) >= 1)
        ex = GameUtils::GetPropertyAttributeSet(u.U(u.up(), ParamType::intParam), false);
      parallel->AddNode(user->PerformAddBuff(user, u.L(ParamType::buffID), 1, ex.get()));
    }
  } else if (item->releaseType == 1) {
    // For removal the recipe's buffID goes through GetBuffByType, and the found buff's own id is
    // what gets removed. If the user has none, just the effect plays.
    if (BuffImpact* buff = user->GetBuffByType(u.L(ParamType::buffID)))
      parallel->AddNode(user->PerformRemoveBuff(user, buff->buffID(), 1));
  }
  return parallel;
}

namespace {
// Shows the potion and adds a WaitForceOperationNode. No recipe is read and no amount is planned
// here.
PerformNodePtr Potion(Actor* user, const std::shared_ptr<const BagItemData>& item) {
  if (!user || !item) return nullptr;
  auto parallel = NodePool::GetNode<ParallelNode>();
  parallel->AddNode(Effect(user, ActorPlace::center, item->bullettPath, "goodfood"));
  parallel->AddNode(NodePool::GetNode<WaitForceOperationNode>());
  return parallel;
}
}  // namespace

PerformNodePtr CombatUtils::PerformMagicMpNode(Actor* user,
                                               const std::shared_ptr<const BagItemData>& item) {
  return Potion(user, item);
}

PerformNodePtr CombatUtils::PerformTiliNode(Actor* user,
                                            const std::shared_ptr<const BagItemData>& item) {
  return Potion(user, item);
}

namespace {

using ItemPlanner = PerformNodePtr (*)(Actor*, const std::shared_ptr<const BagItemData>&);

// Pairs an item type with its planner. Types that need extra arguments or a repeat count do not
// fit this signature and are handled in AppendItemEffect.
struct PlannerEntry {
  std::int32_t type;
  ItemPlanner plan;
};

// The combat item types planned by one call each.
constexpr PlannerEntry kPlanners[] = {
    {106, &CombatUtils::PerformBloodNode},       {111, &CombatUtils::PerformShanDianQiuNode},
    {112, &CombatUtils::PerformDuqiPingNode},    {113, &CombatUtils::PerformLiziZhaDanNode},
    {114, &CombatUtils::PerformLongJuanFenNode}, {115, &CombatUtils::PerformHuoQiuShuNode},
    {116, &CombatUtils::PerformMagicMpNode},     {119, &CombatUtils::PerformYunShiNode},
    {120, &CombatUtils::PerformBingQiangNode},   {121, &CombatUtils::PerformQiangShowYinjiNode},
    {122, &CombatUtils::PerformDuBaoDanNode},    {123, &CombatUtils::PerformFireWallNode},
    {124, &CombatUtils::PerformBiShouNode},      {125, &CombatUtils::PerformShanDianShuNode},
    {126, &CombatUtils::PerformDuCiNode},
};

// The types whose use puts the weapon away. Eating, drinking and plain buff items, such as 106,
// 107 and 116, are absent, so a new thrown or cast type has to be added here as well as to the
// planners.
bool HidesWeapon(std::int32_t type) {
  return type == 102 || (type >= 111 && type <= 115) || (type >= 119 && type <= 126);
}

// Adds a node to the actor's turn rather than acting at once, so the weapon changes at the right
// moment of playback.
void AppendHideWeapon(Actor& actor, bool hide) {
  auto node = NodePool::GetNode<HideWeaponNode>();
  node->SetHideWeapon(&actor, hide);
  actor.AppendTurnNode(std::move(node));
}

}  // namespace

// Appends the whole use of an item to the actor's turn. False means that the item is missing or
// its type unknown, and then nothing has been appended, so the caller can still treat the item in
// another way.
bool CombatUtils::AppendItemEffect(Actor& actor, const std::shared_ptr<const BagItemData>& item,
                                   std::int32_t buffResult, bool withTili) {
  if (!item) return false;
  const std::int32_t type = item->itemType;
  ItemPlanner plan = nullptr;
  for (const PlannerEntry& e : kPlanners)
    if (e.type == type) plan = e.plan;
  // Type 127 is recognised only if the caller asks for it; otherwise it ends as unknown below.
  if (withTili && type == 127) plan = &CombatUtils::PerformTiliNode;
  // Type 110 is accepted without a planner: the call returns true but appends no node.
  const bool known = plan || type == 102 || type == 107 || type == 110;
  if (!known) return false;
  const bool hide = HidesWeapon(type);
  if (hide) AppendHideWeapon(actor, true);
  if (plan) {
    actor.AppendTurnNode(plan(&actor, item));
  } else if (type == 102) {
    // The recipe decides how often the arrow is thrown: none without one.
    auto recipe = actor.GetCombinInfo(item->matID);
    std::int32_t throws = 0;
    if (recipe) {
      throws = 1;
      if (recipe->up >= 2 &&
          GameUtils::Random(0, 100) < recipe->GetUpParam(2, ParamType::probabilityParam))
        throws = recipe->GetUpParam(2, ParamType::intParam) + 1;
    }
    // Each arrow is planned completely before the next, so a later one picks its target and
    // numbers from the state the earlier ones have booked.
    for (std::int32_t i = 0; i < throws; ++i)
      actor.AppendTurnNode(PerformHanBingJianNode(&actor, item));
  } else if (type == 107) {
    actor.AppendTurnNode(PerformBuffNode(&actor, item, buffResult));
  }
  // Pairs with the hiding node above. Turn nodes follow the order of appending, so this has to
  // come last, or the weapon would return before the throw.
  if (hide) AppendHideWeapon(actor, false);
  return true;
}

}  // namespace varnos
