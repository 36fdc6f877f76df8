#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/AbilityImpact.h"
#include "abilities/AttackNode.h"
#include "abilities/ImpactHooks.h"
#include "abilities/perform/CompositeNode.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TableReader.h"
#include "data/team/AbilityInfo.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/combat/CombatFixture.h"

namespace varnos::testing {

// The combat fixture (a hero at (4, 8), mobs of 1000 hit points on the cells x <= y < x + 10)
// with the sample ability, rank and buff rows of the ability kinds (ids 9400 and on: ability
// 9400 + its type, one rank of the same id), scripted rolls, rocks whose resource row gives
// the wall type a test sets, and two more mob rows (3 and 4, like the fixture's mob).
class CombatKindsTest : public CombatTest {
 protected:
  static constexpr std::int32_t kFirst = 9400;
  static constexpr std::int32_t kLast = 9699;
  // Sample buffs of the kinds: an attribute buff that stacks to 3, a stun, the charge.
  static constexpr std::int32_t kRage = 9401;
  static constexpr std::int32_t kStun = 9402;
  static constexpr std::int32_t kCharge = 9403;
  // The resource row of the fixture's rock sprite (the row id is the sprite + 1).
  static constexpr std::int32_t kRockResource = kRock + 1;
  static constexpr std::int32_t kFloorResource = kFloor + 1;

  CombatKindsTest() {
    ranks = SampleRows<AbilityRankTable>();
    Load<AbilityTable>(SampleRows<AbilityTable>());
    Load<AbilityRankTable>(ranks);
    std::vector<BuffData> buffs = SampleRows<BuffTable>();
    if (auto held = loader->GetAllConfigData<BuffData>())
      for (const auto& b : *held) buffs.push_back(*b);
    Load<BuffTable>(buffs);
    for (std::int32_t id : {3, 4}) {
      MobData row = mobs.front();
      row.id = id;
      AddMob(row);
    }
    SetTypes(0, 0);
  }

  // The rows of the sample table in the kinds' range.
  template <class Table>
  static std::vector<typename Table::RowType> SampleRows() {
    auto table = TableReader::Read<Table>(
        SampleText("config/configpackage/" + std::string(Table::kTableName)), Table::kTableName,
        TableReader::IndexOf(&Table::RowType::id));
    std::vector<typename Table::RowType> rows;
    if (!table) return rows;
    for (auto& row : table->itemList)
      if (row.id >= kFirst && row.id <= kLast) rows.push_back(row);
    return rows;
  }

  // The rock's wall type and the floor's floor type.
  void SetTypes(std::int32_t rockWall, std::int32_t floorType) {
    ResourcesData rock;
    rock.id = kRockResource;
    rock.wallType = rockWall;
    ResourcesData floor;
    floor.id = kFloorResource;
    floor.floorType = floorType;
    Load<ResourcesTable>({rock, floor});
  }

  // Changes the sample rank of the type before an ability of it is given.
  void EditRank(AbilityType type, const std::function<void(AbilityRankData&)>& edit) {
    for (AbilityRankData& r : ranks)
      if (r.id == Id(type)) edit(r);
    Load<AbilityRankTable>(ranks);
  }

  static std::int32_t Id(AbilityType type) { return kFirst + static_cast<std::int32_t>(type); }

  // The sample ability of the type at level 1, given to the actor through the factory.
  template <class T = AbilityImpact>
  T* Give(Actor* actor, AbilityType type) {
    auto info = AbilityInfo::NewAbilityInfo(Id(type), 1, actor->actorInfo.get());
    if (!info) return nullptr;
    actor->AddImpact(info);
    return dynamic_cast<T*>(actor->FindAbilityImpact(info.get()));
  }

  // The actor's ledger at that many hit points.
  static void Ledger(Actor* actor, std::int32_t hp) {
    actor->set_hp(hp);
    actor->ResetTallyBook();
  }

  // A strike on a living target: the dodge roll, the rolls of the hit hooks, the critical roll,
  // then those of the end-of-hit hooks.
  PerformNodePtr Strike(Actor* attacker, LifeTarget* hurter,
                        std::initializer_list<std::uint32_t> hit,
                        std::initializer_list<std::uint32_t> end) {
    rolls.Add({9999});
    rolls.Add(hit);
    rolls.Add({9999});
    rolls.Add(end);
    return ImpactHooks::Strike(*attacker, *hurter, PropertyAtkType::Physical, 100, 0);
  }

  // The nodes of a tree (an attack's hit part included), parents first.
  static void Walk(const PerformNode* node, const std::function<void(const PerformNode*)>& f) {
    if (!node) return;
    f(node);
    if (auto* composite = dynamic_cast<const CompositeNode*>(node))
      for (const auto& child : composite->cmdList()) Walk(child.get(), f);
    if (auto* attack = dynamic_cast<const AttackNode*>(node)) Walk(attack->paralleNode(), f);
  }
  // How many nodes of the class a tree holds.
  static int Count(const PerformNode* node, std::string_view name) {
    int n = 0;
    Walk(node, [&](const PerformNode* p) { n += p->nodeName() == name ? 1 : 0; });
    return n;
  }
  template <class T>
  static std::vector<const T*> Find(const PerformNode* node) {
    std::vector<const T*> out;
    Walk(node, [&](const PerformNode* p) {
      if (auto* t = dynamic_cast<const T*>(p)) out.push_back(t);
    });
    return out;
  }

  ScriptedRolls rolls;
  std::vector<AbilityRankData> ranks;
};

}  // namespace varnos::testing
