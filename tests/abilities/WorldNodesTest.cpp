/*
 * Runs the nodes that change or use the map (summoning, creating objects, opening areas, using
 * items, gathering and talking) against a real scene manager and checks the cells afterwards. Most
 * tests fill a pooled node, call RunNode and look the result up by layer and cell. Gathering takes
 * longer: the node opens a window, the window's callback sends the request to the loopback server,
 * and the node ends once the team's force-operation flag is cleared. Windows and dialogs are
 * caught through static hooks that the tests set themselves.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "abilities/CallMobNode.h"
#include "abilities/CreateSceneObjNode.h"
#include "abilities/CurveCreateObjNode.h"
#include "abilities/DialogToNPCNode.h"
#include "abilities/LiveSkillNode.h"
#include "abilities/OpenOrCloseAreaNode.h"
#include "abilities/UseItemNode.h"
#include "core/GridMap.h"
#include "core/pools/NodePool.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TownRows.h"
#include "render/canvas/ParticlePool.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/actors/ActorFixture.h"

namespace varnos {
namespace {

using GM = Korbane::GridMap;

class WorldNodesTest : public testing::ActorTest {
 protected:
  // Resource rows are found from an object's sprite by adding one, so sprite 30 belongs to row 31.
  // Both rows go into a single Load, since a second one would replace the table. The chest is a
  // copy of the ore and keeps its cd of 1500; only its id and live skill differ.
  WorldNodesTest() {
    ResourcesData ore;
    ore.id = 31;  // sprite 30
    ore.liveSkill = 2;
    ore.cd = 1500;
    ResourcesData chest = ore;
    chest.id = 32;  // sprite 31
    chest.liveSkill = LiveSkillNode::kTreasureSkill;
    Load<ResourcesTable>({ore, chest});
    LiveSkillData mining;
    mining.id = 2;
    LiveSkillData opening;
    opening.id = LiveSkillNode::kTreasureSkill;
    Load<LiveSkillTable>({mining, opening});
  }
};

TEST_F(WorldNodesTest, ASummonReplacesWhatStandsOnTheCell) {
  Mob* old = NewMob(3, 5);
  ASSERT_TRUE(old);
  auto call = NodePool::GetNode<CallMobNode>();
  call->SetInfo(3, 5, testing::kMob, true);
  EXPECT_EQ(call->RunNode(), ActionResult::Success);
  auto* summoned = dynamic_cast<Mob*>(manager->GetSceneActor(3, 5));
  ASSERT_TRUE(summoned);
  // Still one actor: the old mob has left the scene and not merely been covered by the new one.
  EXPECT_EQ(manager->GetActors().size(), 1u);
  EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/zhaohuan"), 1);
  auto quiet = NodePool::GetNode<CallMobNode>();
  quiet->SetInfo(4, 6, testing::kMob, false);
  quiet->RunNode();
  // The count runs on over the whole test, so staying at 1 means that the second summon, with its
  // last argument false, asked for no effect.
  EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/zhaohuan"), 1);
}

TEST_F(WorldNodesTest, ObjectsAreCreatedOnFreeCellsOnlyWithTheSpriteBeforeTheirResource) {
  auto onFloor = NodePool::GetNode<CreateSceneObjNode>();
  onFloor->SetInfo(4, 5, 1, SceneObjType::Floor, 3, 0);  // a floor lies there already
  SceneObj* before = manager->GetSceneObj(1, 4, 5);
  EXPECT_EQ(onFloor->RunNode(), ActionResult::Success);
  // The node reports Success even though the cell was taken; the unchanged pointer is what shows
  // that nothing was replaced.
  EXPECT_EQ(manager->GetSceneObj(1, 4, 5), before);
  auto tree = NodePool::GetNode<CreateSceneObjNode>();
  tree->SetInfo(4, 5, 2, SceneObjType::Floor, 1, 7);
  tree->RunNode();
  SceneObj* made = manager->GetSceneObj(2, 4, 5);
  ASSERT_TRUE(made);
  // The node was given resource 1 and the object carries sprite 0, one less. The 7 is handed
  // through unchanged as the relevance id.
  EXPECT_EQ(made->spriteId, 0);
  EXPECT_EQ(made->relevanceID, 7);
  EXPECT_EQ(made->moveDir(), MoveDirection::Backward);
}

TEST_F(WorldNodesTest, ACurvedObjectLandsOnAFreeActorCellOnly) {
  auto wall = NodePool::GetNode<CurveCreateObjNode>();
  wall->SetInfo(5, 7, SceneObjType::Wall, testing::kWall + 1, 0);
  EXPECT_EQ(wall->RunNode(), ActionResult::Success);
  // SetInfo names no layer here; the wall turns up on layer 3, and the sprite is again one below
  // the number given.
  SceneObj* made = manager->GetSceneObj(3, 5, 7);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->spriteId, testing::kWall);
  EXPECT_EQ(made->moveDir(), MoveDirection::Backward);
  // A second one on the taken cell is skipped.
  auto again = NodePool::GetNode<CurveCreateObjNode>();
  // This one asks for a different sprite, but the check that matters is the number of objects on
  // the cell, which must stay at one.
  again->SetInfo(5, 7, SceneObjType::Wall, testing::kFloor + 1, 0);
  EXPECT_EQ(again->RunNode(), ActionResult::Success);
  EXPECT_EQ(manager->GetSceneObjs(3, 5, 7)->sceneObjs().size(), 1u);
}

TEST_F(WorldNodesTest, AreasOpenAndCloseAroundTheHero) {
  // This object is laid on layer 2 before Bind and is the one the node has to open. The floor put
  // down afterwards supplies the layer 1 object at (3, 5) that it has to close.
  Lay(SceneObjType::Floor, 2, 12, 2, testing::kFloor, 0, false);
  Bind();
  for (int x = 0; x < 10; ++x)
    for (int y = x; y < x + 10; ++y) Floor(x, y);
  auto area = NodePool::GetNode<OpenOrCloseAreaNode>();
  // Points are given as layer, x, y. The first list is opened and the second closed.
  area->SetArea({GM::GetPoint(2, 2, 12)}, {GM::GetPoint(1, 3, 5)});
  EXPECT_EQ(area->RunNode(), ActionResult::Success);
  EXPECT_TRUE(manager->GetSceneObj(2, 2, 12));
  // The opened object is there straight after the node has run, while the closed one is looked for
  // only after time has been stepped on.
  Step(120);
  EXPECT_FALSE(manager->GetSceneObj(1, 3, 5));
}

TEST_F(WorldNodesTest, AFloorItemReplacesTheFloorOfItsCell) {
  auto item = std::make_shared<BagItemData>();
  item->id = 97;
  item->itemType = UseItemNode::kFloorItem;
  item->resourcesID = 3;
  SceneObj* old = manager->GetSceneObj(1, 5, 6);
  ASSERT_TRUE(old);
  auto use = NodePool::GetNode<UseItemNode>();
  use->SetItem(nullptr, item, 5, 6);
  EXPECT_EQ(use->RunNode(), ActionResult::Success);
  SceneObj* placed = manager->GetSceneObj(1, 5, 6);
  ASSERT_TRUE(placed);
  // The item's resource 3 becomes sprite 2, by the same offset of one as for created objects.
  EXPECT_EQ(placed->spriteId, 2);
}

TEST_F(WorldNodesTest, GatheringHoldsTheControlsUntilTheAcknowledgementAndReportsTheObject) {
  Connect();
  SceneObj* ore = Put(SceneObjType::Floor, 4, 7, 2, 30);
  // Guards the setup: sprite 30 has to lead to row 31, or the node would have nothing to gather.
  ASSERT_TRUE(ore->GetResourcesData());
  std::vector<std::any> window;
  LiveSkillNode::openWindow = [&](std::vector<std::any> given) { window = std::move(given); };
  auto gather = NodePool::GetNode<LiveSkillNode>();
  gather->SetLiveSkill(1, 2, ore);
  EXPECT_EQ(gather->RunNode(), ActionResult::Running);
  EXPECT_TRUE(team->isForceOperation());
  ASSERT_EQ(window.size(), 4u);
  // The row's cd of 1500 reaches the window as 1.5, a thousandth of it. Entry 3 of the same list
  // is the callback to run when the time is up.
  EXPECT_FLOAT_EQ(std::any_cast<float>(window[1]), 1.5f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gather->RunNode(), ActionResult::Running);
  // The window's time ran out: the request goes; the node waits for the answer.
  std::any_cast<std::function<void()>>(window[3])();
  EXPECT_EQ(Sent(1),
            std::vector<std::string>{"cLiveSkill 31 " + std::to_string(ore->sceneObjID) + " 0"});
  // Sending the request does not finish the node. Clearing the flag by hand below plays the part
  // of the server's answer.
  EXPECT_EQ(gather->RunNode(), ActionResult::Running);
  team->set_isForceOperation(false);
  EXPECT_EQ(gather->RunNode(), ActionResult::Success);

  // Opening a chest outside a dreamland names its relevance id.
  SceneObj* chest = Put(SceneObjType::Floor, 5, 8, 2, 31, 4242);
  auto open = NodePool::GetNode<LiveSkillNode>();
  open->SetLiveSkill(0, 0, chest);
  open->RunNode();
  std::any_cast<std::function<void()>>(window[3])();
  // The last field is the relevance id the chest was put down with; the ore above had none and
  // sent 0.
  EXPECT_EQ(Sent(2).back(), "cLiveSkill 32 " + std::to_string(chest->sceneObjID) + " 4242");
  team->set_isForceOperation(false);

  // A resource without a row starts nothing and finishes at once.
  auto nothing = NodePool::GetNode<LiveSkillNode>();
  // The object passed here is the fixture's plain floor, whose sprite has no row in the resource
  // table. The flag must stay clear, or the controls would be held with no window to release them.
  nothing->SetLiveSkill(0, 0, manager->GetSceneObj(1, 4, 5));
  EXPECT_EQ(nothing->RunNode(), ActionResult::Success);
  EXPECT_FALSE(team->isForceOperation());
}

// The request is made when the gathering starts: a resource gone before the time runs out is
// still named, and nothing of it is read at the end.
TEST_F(WorldNodesTest, AResourceGoneBeforeTheTimeRunsOutIsStillTheOneReported) {
  Connect();
  std::vector<std::any> window;
  LiveSkillNode::openWindow = [&](std::vector<std::any> given) { window = std::move(given); };
  struct Case {
    int x, y;
    std::int32_t sprite, relevance;
    std::string line;  // without the object's id
  };
  const Case cases[] = {{4, 7, 30, 0, "cLiveSkill 31 {id} 0"},
                        {5, 8, 31, 4242, "cLiveSkill 32 {id} 4242"}};
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SceneObj* obj = Put(SceneObjType::Floor, c.x, c.y, 2, c.sprite, c.relevance);
    ASSERT_TRUE(obj);
    // The id is copied while the object still exists, because the object is removed before the
    // expected line is built.
    const std::string id = std::to_string(obj->sceneObjID);
    auto gather = NodePool::GetNode<LiveSkillNode>();
    gather->SetLiveSkill(0, 0, obj);
    EXPECT_EQ(gather->RunNode(), ActionResult::Running);
    // Removal comes after the window has opened and before its callback runs, which is the gap
    // this test is about.
    manager->RemoveSceneObjByData(obj, true, true);
    Step();
    ASSERT_EQ(window.size(), 4u);
    std::any_cast<std::function<void()>>(window[3])();
    std::string line = c.line;
    line.replace(line.find("{id}"), 4, id);
    // Sent returns everything the server has read so far, so the count grows with each case and
    // the newest line is the last one.
    EXPECT_EQ(Sent(++sent).back(), line);
    // Without this the node would keep running and the flag would carry over into the next case.
    team->set_isForceOperation(false);
    EXPECT_EQ(gather->RunNode(), ActionResult::Success);
  }
}

TEST_F(WorldNodesTest, TalkingToAnNpcOpensItsDialogAndTurnsBothToEachOther) {
  NpcData quiet;
  quiet.id = 51;
  quiet.modelID = testing::kSpriteModel;
  NpcData tasker = quiet;
  tasker.id = 52;
  tasker.taskDialogIDs = "11,12,13,14";
  Load<NpcTable>({quiet, tasker});
  std::vector<std::string> opened;
  DialogToNPCNode::openDialog = [&](NPC* npc, std::shared_ptr<GameEventInfo> event,
                                    std::int32_t dialog) {
    // The word "event" is written only when an event was passed, so the expected "52 14" also
    // proves that there was none.
    opened.push_back(std::to_string(npc->npcID()) + (event ? " event " : " ") +
                     std::to_string(dialog));
  };
  Mob* hero = NewMob(4, 6);
  // NPC 51 has no task dialogs and stands at (4, 7); NPC 52 has four and stands at (5, 6). Both
  // are next to the hero at (4, 6).
  auto* silent = dynamic_cast<NPC*>(manager->CreateNpc(4, 7, 51));
  auto* giver = dynamic_cast<NPC*>(manager->CreateNpc(5, 6, 52));
  ASSERT_TRUE(silent && giver);
  for (NPC* npc : {silent, giver}) {
    auto talk = NodePool::GetNode<DialogToNPCNode>();
    talk->SetNpc(hero, npc);
    EXPECT_EQ(talk->RunNode(), ActionResult::Success);
  }
  // No daily task taken: the last of the four task dialogs.
  EXPECT_EQ(opened, std::vector<std::string>{"52 14"});
  // The hero spoke to NPC 52 last, one step along x from it, so it ends up facing Right.
  EXPECT_EQ(hero->moveDir(), MoveDirection::Right);
}

}  // namespace
}  // namespace varnos
