#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/perform/SequenceNode.h"
#include "actors/NPC.h"
#include "actors/NpcInfo.h"
#include "data/tables/ItemRows.h"
#include "tests/combat/CombatFixture.h"

namespace varnos::testing {
namespace {

enum NpcTurnRow : std::int32_t {
  kNpcRow = 30,
  kPotion = 7106,     // a healing draught: planned on the user
  kOrb = 7111,        // a thrown orb: the weapon is hidden around the throw
  kFloorTrap = 7104,  // no planner: placed on the cell in front
};

// An enemy NPC four cells in front of the hero (at (4, 12), the hero at (4, 8)), its turn taken
// on its own; the map's NPC skill list names the item it fights with.
class NpcTurnTest : public CombatTest {
 protected:
  NpcTurnTest() {
    NpcData row;
    row.id = kNpcRow;
    row.modelID = kMobModel;
    row.propertyId = kMobProperty;
    row.level = 4;
    Load<NpcTable>({row});
    std::vector<BagItemData> items;
    for (std::int32_t id : {kPotion, kOrb, kFloorTrap}) {
      BagItemData item;
      item.id = id;
      item.itemType = id - 7000;
      item.bullettPath = "Fireball";
      items.push_back(item);
    }
    Load<BagItemTable>(items);
  }

  // The NPC at (4, y), hostile, server-made or not, its round entered.
  NPC* Npc(int y, bool serverMade) {
    auto* npc = dynamic_cast<NPC*>(manager->CreateNpc(4, y, kNpcRow));
    if (!npc) return nullptr;
    // What the server's record of the NPC makes of its info.
    if (serverMade) npc->npcInfo = NpcInfo::NewNpcInfo(kNpcRow, true);
    npc->targetCamp = AttackTargetCamp::enemy;
    npc->OnEnterRound(nullptr);
    return npc;
  }
  void Skill(std::int32_t item) {
    manager->npcSkills = std::vector<std::string>{std::to_string(item)};
  }
};

TEST_F(NpcTurnTest, AServerMadeNpcFightsWithTheMapsItemsAtReachFour) {
  struct Case {
    std::int32_t item;
    const char* effect;  // a node only that item's plan makes
    int hides;           // weapon hide and show nodes
  };
  const Case cases[] = {
      {kPotion, "EffectNode", 0},
      {kOrb, "HideWeaponNode", 2},
      {kFloorTrap, "UseItemNode", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Skill(c.item);
    NPC* npc = Npc(12, true);
    ASSERT_NE(npc, nullptr);
    npc->ExecuteTurn();
    const PerformNode* turn = npc->turnSequenceNode.get();
    EXPECT_GE(Count(turn, c.effect), 1);
    EXPECT_EQ(Count(turn, "HideWeaponNode"), c.hides);
    // It turned toward the hero's cell to throw.
    EXPECT_EQ(npc->moveDir(), MoveDirection::Backward);
    manager->DestroySceneObj(npc);
  }
}

TEST_F(NpcTurnTest, OutOfReachSilencedOrNotServerMadeItUsesNoItem) {
  Skill(kFloorTrap);
  struct Case {
    const char* name;
    int y;
    bool serverMade, silenced;
  };
  const Case cases[] = {
      {"five cells away", 13, true, false},
      {"silenced", 12, true, true},
      {"placed by the map", 12, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NPC* npc = Npc(c.y, c.serverMade);
    ASSERT_NE(npc, nullptr);
    npc->tallyBook.set_isChenmo(c.silenced);
    npc->ExecuteTurn();
    EXPECT_EQ(Count(npc->turnSequenceNode.get(), "UseItemNode"), 0);
    EXPECT_EQ(npc->maxTurnCount, 1);
    manager->DestroySceneObj(npc);
  }
}

}  // namespace
}  // namespace varnos::testing
