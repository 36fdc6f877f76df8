#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "abilities/AbilityImpact.h"
#include "abilities/ImpactHooks.h"
#include "abilities/perform/CompositeNode.h"
#include "actors/Actor.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/TableReader.h"
#include "data/team/AbilityInfo.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/abilities/ActorMapFixture.h"

namespace varnos::testing {

// The sample's rows of the ability kinds (abilities, ranks, buffs and attribute rows from 9100);
// each sample ability has one rank of its own id.
enum KindRow : std::int32_t {
  kAuraBuff = 9101,    // no round limit, PhysicalAttack +30, buff type 9101
  kMarkBuff = 9102,    // 2 rounds, PhysicalAttack -50, buff type 9102
  kWoundBuff = 9103,   // a wound: 50 % of the critical damage on each move, 3 moves
  kHoldBuff = 9104,    // as kAuraBuff, stacking to 1: given again, it stays one buff
  kBonusRow = 9101,    // PhysicalAttack +30
  kNegatedRow = 9102,  // PhysicalAttack -50
  kGuardRow = 9103,    // PhysicalDefense +40
  kFirstKindRow = 9100,
  kLastKindRow = 9399,
  // Ids of the variants the tests make.
  kFirstVariant = 9300,
};

// A strike's dodge or critical roll that fails for any chance below 10000, and one that
// succeeds for any chance above 0.
constexpr std::uint32_t kFails = 9999;
constexpr std::uint32_t kSucceeds = 0;

// The sample rows of the table with ids in the kinds' range.
template <class Table>
std::vector<typename Table::RowType> KindRows() {
  auto table =
      TableReader::Read<Table>(SampleText("config/configpackage/" + std::string(Table::kTableName)),
                               Table::kTableName, TableReader::IndexOf(&Table::RowType::id));
  std::vector<typename Table::RowType> rows;
  if (!table) return rows;
  for (const auto& row : table->itemList)
    if (row.id >= kFirstKindRow && row.id <= kLastKindRow) rows.push_back(row);
  return rows;
}

// Copies of sample abilities with a changed rank, filed beside the sample's through `file`
// (which files the whole ability and rank tables again).
class KindVariants {
 public:
  using File =
      std::function<void(const std::vector<AbilityData>&, const std::vector<AbilityRankData>&)>;
  using Change = std::function<void(AbilityData&, AbilityRankData&)>;

  explicit KindVariants(File file) : file_(std::move(file)) {}

  // The ability `id` again under a new id, changed; the new id.
  std::int32_t Make(std::int32_t id, const Change& change) {
    LoaderManager* loader = LoaderManager::Instance();
    auto ability = loader->GetConfigData<AbilityData>(id);
    auto rank = loader->GetConfigData<AbilityRankData>(id);
    EXPECT_TRUE(ability && rank) << id;
    if (!ability || !rank) return 0;
    const std::int32_t made = next_++;
    AbilityData a = *ability;
    AbilityRankData r = *rank;
    a.id = made;
    a.abilityRankIDs = std::to_string(made);
    r.id = made;
    change(a, r);
    abilities_.push_back(a);
    ranks_.push_back(r);
    file_(abilities_, ranks_);
    return made;
  }

 private:
  File file_;
  std::vector<AbilityData> abilities_;
  std::vector<AbilityRankData> ranks_;
  std::int32_t next_ = kFirstVariant;
};

// The effect of the ability at level 1, made by the factory and held by the actor.
inline AbilityImpact* Give(Actor* actor, std::int32_t abilityId) {
  auto info = AbilityInfo::NewAbilityInfo(abilityId, 1, nullptr);
  EXPECT_TRUE(info) << abilityId;
  if (!info) return nullptr;
  const std::size_t before = actor->abilityImpacts.size();
  actor->AddImpact(info);
  EXPECT_EQ(actor->abilityImpacts.size(), before + 1) << abilityId;
  return actor->abilityImpacts.size() > before ? actor->abilityImpacts.back().get() : nullptr;
}

// The effect as its class (a failed expectation when it is another).
template <class T>
T* GiveAs(Actor* actor, std::int32_t abilityId) {
  auto* impact = dynamic_cast<T*>(Give(actor, abilityId));
  EXPECT_TRUE(impact) << abilityId;
  return impact;
}

// The number of nodes of a class in a tree.
inline int CountNodes(const PerformNode* node, std::string_view name) {
  if (!node) return 0;
  int n = node->nodeName() == name ? 1 : 0;
  if (auto* composite = dynamic_cast<const CompositeNode*>(node))
    for (const auto& child : composite->cmdList()) n += CountNodes(child.get(), name);
  return n;
}

// Plays a planned node at once (nothing for none).
inline void Play(const PerformNodePtr& node) {
  if (node) node->RunNode();
}

// The small scene map of ActorMapFixture with the sample rows, scripted rolls and variants of
// the sample abilities.
class KindTest : public ::testing::Test {
 protected:
  using P = PropertyType;

  KindTest()
      : variants([this](const std::vector<AbilityData>& a, const std::vector<AbilityRankData>& r) {
          map.rows->LoadSample<AbilityTable>(&AbilityData::id, a);
          map.rows->LoadSample<AbilityRankTable>(&AbilityRankData::id, r);
        }) {}

  // An actor of the model (the sample slime, race 4, by default) at the cell, made as the map
  // makes one.
  Actor* Fighter(int x, int y, std::initializer_list<std::pair<PropertyType, std::int32_t>> props,
                 AttackTargetCamp camp = AttackTargetCamp::enemy,
                 std::int32_t modelID = TestInfo::kSlime) {
    auto made = std::make_unique<CombatActor>();
    made->sceneObjType = SceneObjType::Mob;
    made->targetCamp = camp;
    made->actorInfo = std::make_shared<TestInfo>(props, modelID);
    Actor* actor = map.Adopt(std::move(made), x, y, 3, SceneObj::kNoSprite);
    actor->CreateByRelevanceID(MoveDirection::Forward, 0);
    return actor;
  }
  // A strike whose dodge and critical rolls are scripted (the ability's rolls follow them).
  PerformNodePtr Strike(Actor* attacker, LifeTarget* target,
                        PropertyAtkType type = PropertyAtkType::Physical) {
    return ImpactHooks::Strike(*attacker, *target, type, 100, 0);
  }

  ActorMapFixture map;
  ScriptedRolls rolls;
  KindVariants variants;
};

}  // namespace varnos::testing
