#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "abilities/perform/PerformNode.h"
#include "actors/AttackTargetCamp.h"
#include "core/MoveDirection.h"
#include "data/tables/AttackType.h"

namespace varnos {

class Actor;
class BagItemData;
class LifeTarget;
class SceneObj;

// Stateless combat rules: which camps fight each other, what an attack of each style finds on
// the loaded map, and the planners of the combat items. Target searches read the map's
// occupancy index (living targets at their ledger cells) or, for line searches, its scene index.
// Every planner books its damage, buffs and pushes in the ledgers at once and returns the tree
// that shows them. Main thread only.
class CombatUtils {
 public:
  CombatUtils() = delete;

  // ---- targeting ----
  static bool IsEnemy(const Actor* attacker, const Actor* target);
  static std::array<AttackTargetCamp, 2> GetOtherTargetCamp(const Actor* attacker);
  // The attacker's own attack style and reach.
  static Actor* GetAttackTarget(const Actor* attacker, int x, int y, bool ignoreSleep);
  // The first attackable enemy that an attack of that style and reach finds from (x, y).
  static Actor* GetAttackTarget(const Actor* attacker, AttackType type, int range, int x, int y,
                                bool ignoreSleep);
  // False when GetAttackTarget with the attacker's own style and reach finds nothing from any
  // cell within `radius` (Chebyshev) of (x, y): no attackable enemy stands near enough. True
  // only says that one may.
  static bool MayFindAttackTarget(const Actor* attacker, int x, int y, int radius,
                                  bool ignoreSleep);
  // What a straight attack from (x, y) along dir hits: a wall, or the first hostile (or, with
  // forceAttack, the first met) actor; nothing when that actor cannot be attacked.
  static LifeTarget* GetDirTarget(const Actor* attacker, MoveDirection dir, int range, int x, int y,
                                  bool ignoreSleep, bool forceAttack);
  // Everything a piercing straight attack hits, nearest first, up to and including a wall.
  static std::vector<LifeTarget*> GetDirTargets(const Actor* attacker, MoveDirection dir, int range,
                                                int x, int y, bool ignoreSleep, bool forceAttack);
  // A neighbour of (x, y) the hero can work with a life skill now, or nothing.
  static SceneObj* GetLiveSkillObject(int x, int y);

  // ---- combat items (each returns the node to append to the user's turn) ----
  static PerformNodePtr PerformHanBingJianNode(Actor* user,
                                               const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformShanDianQiuNode(Actor* user,
                                               const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformDuqiPingNode(Actor* user,
                                            const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformLiziZhaDanNode(Actor* user,
                                              const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformLongJuanFenNode(Actor* user,
                                               const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformHuoQiuShuNode(Actor* user,
                                             const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformBingQiangNode(Actor* user,
                                             const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformDuBaoDanNode(Actor* user,
                                            const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformBiShouNode(Actor* user,
                                          const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformDuCiNode(Actor* user,
                                        const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformShanDianShuNode(Actor* user,
                                               const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformYunShiNode(Actor* user,
                                          const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformQiangShowYinjiNode(Actor* user,
                                                  const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformFireWallNode(Actor* user,
                                            const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformBloodNode(Actor* user,
                                         const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformBuffNode(Actor* user, const std::shared_ptr<const BagItemData>& item,
                                        std::int32_t result);
  static PerformNodePtr PerformMagicMpNode(Actor* user,
                                           const std::shared_ptr<const BagItemData>& item);
  static PerformNodePtr PerformTiliNode(Actor* user,
                                        const std::shared_ptr<const BagItemData>& item);
  // Appends the planned effect of a combat item of the actor's to its turn, with the weapon
  // hidden around the throws that ask for it; false (nothing appended) for a type without a
  // planner of its own, which the caller places. The vitality item has a planner only for the
  // hero (withTili).
  static bool AppendItemEffect(Actor& actor, const std::shared_ptr<const BagItemData>& item,
                               std::int32_t buffResult, bool withTili);

  // The standard item damage max(1, I + I * A / R + F - def); a rate R of 0 adds nothing for
  // the attack (logged) instead of dividing by zero.
  static std::int32_t ItemDamage(std::int32_t i, std::int32_t a, std::int32_t r, std::int32_t f,
                                 std::int32_t def);
  // I + I * A / R with the same guard.
  static std::int32_t ItemBase(std::int32_t i, std::int32_t a, std::int32_t r);
  // a / b for the rates of items and the map objects they place: a divisor of 0 (a row
  // outside the data model) is logged, naming `what`, and gives 0.
  static std::int64_t ItemRatio(std::int64_t a, std::int64_t b, const char* what);
};

}  // namespace varnos
