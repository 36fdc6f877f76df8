#include "combat/CombatUtils.h"

#include "actors/Actor.h"
#include "actors/NPC.h"
#include "data/tables/RewardRows.h"
#include "data/team/TeamManager.h"
#include "world/grid/FindPath.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

namespace {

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

int Dx(MoveDirection d) { return FindPath::dX[static_cast<std::size_t>(d) & 3]; }
int Dy(MoveDirection d) { return FindPath::dY[static_cast<std::size_t>(d) & 3]; }

constexpr MoveDirection kAxes[] = {MoveDirection::Forward, MoveDirection::Right,
                                   MoveDirection::Backward, MoveDirection::Left};

// An occupant that the attacker may strike: there, attackable and hostile.
Actor* Accept(const Actor* attacker, Actor* candidate, bool ignoreSleep) {
  if (!candidate || !candidate->CanBeAttack(ignoreSleep)) return nullptr;
  return CombatUtils::IsEnemy(attacker, candidate) ? candidate : nullptr;
}

}  // namespace

bool CombatUtils::IsEnemy(const Actor* attacker, const Actor* target) {
  if (!attacker || !target) return false;
  return Hostile(attacker->targetCamp, target->targetCamp);
}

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

Actor* CombatUtils::GetAttackTarget(const Actor* attacker, int x, int y, bool ignoreSleep) {
  if (!attacker) return nullptr;
  return GetAttackTarget(attacker, attacker->attackType(), attacker->attackRange(), x, y,
                         ignoreSleep);
}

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
    case AttackType::Bullet:
      for (MoveDirection dir : kAxes) {
        bool decided = false;
        for (int d = 1; d <= range && !decided; ++d) {
          const auto* list = map->GetSceneObjs(3, x + d * Dx(dir), y + d * Dy(dir));
          if (!list) continue;
          bool wall = false;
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
            decided = true;
            break;
          }
          if (wall) break;
        }
      }
      return nullptr;
    case AttackType::Thunder:
      for (int i = x - range; i <= x + range; ++i)
        for (int j = y - range; j <= y + range; ++j) {
          if ((i == x && j == y) || std::abs(i - x) + std::abs(j - y) > range) continue;
          if (Actor* hit = Accept(attacker, map->GetSceneActor(i, j), ignoreSleep)) return hit;
        }
      return nullptr;
    case AttackType::Range:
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

LifeTarget* CombatUtils::GetDirTarget(const Actor* attacker, MoveDirection dir, int range, int x,
                                      int y, bool ignoreSleep, bool forceAttack) {
  TileMapManager* map = TileMapManager::current();
  if (!map) return nullptr;
  const bool npcAttacker = dynamic_cast<const NPC*>(attacker) != nullptr;
  for (int d = 1; d <= range; ++d) {
    auto* target = dynamic_cast<LifeTarget*>(map->GetSceneObj(3, x + d * Dx(dir), y + d * Dy(dir)));
    if (!target) continue;
    auto* actor = dynamic_cast<Actor*>(target);
    if (!actor) return target;
    const bool forced = forceAttack && !(npcAttacker && dynamic_cast<NPC*>(actor));
    if (forced || IsEnemy(attacker, actor))
      return actor->CanBeAttack(ignoreSleep) ? actor : nullptr;
    // Only the first actor met can be forced.
    forceAttack = false;
  }
  return nullptr;
}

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
      found.push_back(target);
      break;
    }
    if (!IsEnemy(attacker, actor) && !forceAttack) continue;
    if (!actor->CanBeAttack(ignoreSleep)) break;
    if (npcAttacker && dynamic_cast<NPC*>(actor)) continue;
    found.push_back(actor);
  }
  return found;
}

SceneObj* CombatUtils::GetLiveSkillObject(int x, int y) {
  TileMapManager* map = TileMapManager::current();
  TeamManager* team = TeamManager::Instance();
  if (!map) return nullptr;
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

// ---- combat items (stubs) ----
PerformNodePtr CombatUtils::PerformHanBingJianNode(Actor*,
                                                   const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformShanDianQiuNode(Actor*,
                                                   const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformDuqiPingNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformLiziZhaDanNode(Actor*,
                                                  const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformLongJuanFenNode(Actor*,
                                                   const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformHuoQiuShuNode(Actor*,
                                                 const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformBingQiangNode(Actor*,
                                                 const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformDuBaoDanNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformBiShouNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformDuCiNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformShanDianShuNode(Actor*,
                                                   const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformYunShiNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformQiangShowYinjiNode(Actor*,
                                                      const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformFireWallNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformBloodNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformMagicMpNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformTiliNode(Actor*, const std::shared_ptr<const BagItemData>&) {
  return nullptr;
}
PerformNodePtr CombatUtils::PerformBuffNode(Actor*, const std::shared_ptr<const BagItemData>&,
                                            std::int32_t) {
  return nullptr;
}

}  // namespace varnos
