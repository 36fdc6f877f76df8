/*
 * Takes mobs through their life on the fixture's map: making them from table rows, saving and
 * restoring, stacking buffs, planning and playing walks, dying, summoning, feigning death and
 * changing form. A test loads the rows it needs, makes a mob, changes its real state and calls
 * ResetTallyBook so that the ledger follows. Planning calls then write to the ledger and the turn
 * tree, and the real position and hit points change when that tree is played. Broken rows are
 * judged by the errors in the log and by what the mob can still do.
 */
#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

#include "abilities/BuffImpact.h"
#include "abilities/perform/SequenceNode.h"
#include "actors/MobInfo.h"
#include "core/GridMap.h"
#include "core/Utils.h"
#include "data/tables/ItemRows.h"
#include "data/team/ItemSubType.h"
#include "render/canvas/SpriteCanvas.h"
#include "tests/actors/ActorFixture.h"

namespace varnos::testing {
namespace {

using google::protobuf::util::MessageDifferencer;

class MobTest : public ActorTest {
 protected:
  // Puts the mob on another cell, as a played move does, and lets its ledger follow.
  static void Place(Mob* mob, int x, int y) {
    // The ledger does not follow a direct move by itself, and planning starts from the ledger's
    // cell, so the reset below belongs to the move.
    mob->SetPosition(Utils::CoordinationToPoint(x, y));
    mob->ResetTallyBook();
  }
  // Compares the cell the plan has booked, which may differ from where the mob still stands.
  static bool At(const TallyBook& book, int x, int y) {
    return book.curXpos() == x && book.curYpos() == y;
  }
};

TEST_F(MobTest, MadeFromItsRowWithFullHitPointsTheEnemyCampAndTheRowsLevel) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  ASSERT_NE(mob->mobInfo, nullptr);
  EXPECT_EQ(mob->configID(), kMob);
  EXPECT_EQ(mob->mobInfo->level(), 3);
  EXPECT_EQ(mob->maxHp(), 1000);
  EXPECT_EQ(mob->hp(), 1000);
  EXPECT_EQ(mob->tallyBook.curHp(), 1000);
  EXPECT_EQ(mob->targetCamp, AttackTargetCamp::enemy);
  // The limit that the homeward move test measures its distances against.
  EXPECT_EQ(mob->trackRange(), 3);
  EXPECT_FALSE(mob->isSleep());
  EXPECT_NE(mob->canvas.get(), nullptr);
  EXPECT_TRUE(mob->CanContinueTurn());

  Mob* boss = NewMob(5, 9, kBossMob);
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->isSleep());
  EXPECT_TRUE(boss->HasBuff(kPlainBuff));
  // The boss row's sleep has reached the ledger as well, without a reset by the test.
  EXPECT_TRUE(boss->tallyBook.isSleep());
}

TEST_F(MobTest, SaveRecordPacksItsBitsAndRestoresFieldForField) {
  BagItemData summoner;
  summoner.id = 3001;
  Load<BagItemTable>({summoner});
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  mob->set_hp(400);
  // Comes before the sleep flag is set: a reset brings the ledger back in line with the mob and
  // would undo a flag written only there.
  mob->ResetTallyBook();
  mob->tallyBook.set_isSleep(true);
  mob->spuriousDeathRound = 3;
  mob->targetCamp = AttackTargetCamp::partner;
  mob->mIsMoveBack = true;
  mob->mBagItemData = loader->GetConfigData<BagItemData>(3001);
  BuffImpact* stacked = mob->AddBuff(nullptr, kStackBuff);
  mob->AddBuff(nullptr, kStackBuff);
  ASSERT_NE(stacked, nullptr);
  // Set after the second AddBuff, because adding a stack starts the rounds again from 0.
  stacked->SetCurRound(1);
  stacked->SetCurIntParam(7);
  mob->AddBuff(nullptr, kPlainBuff);  // no round limit: not saved

  // Copied by value, since the mob is removed below and the record is still needed to restore and
  // compare.
  const NFMsg::SceneObjDynamic saved = *mob->GetSceneObjDynamic();
  EXPECT_EQ(saved.nowid(), mob->sceneObjID);
  EXPECT_EQ(saved.oldid(), mob->oldSceneObjID);
  EXPECT_EQ(saved.intparam1(), 400);
  // The low half holds the state bits, here 1, 4 and 16, and the upper half the feigned-death
  // round: 21 + 3 * 65536 = 196629.
  EXPECT_EQ(saved.intparam2(), 1 | 4 | 16 | (3 << 16));
  EXPECT_EQ(saved.intparam3(), 3001);
  ASSERT_EQ(saved.buffs_size(), 1);
  EXPECT_EQ(saved.buffs(0).buffid(), kStackBuff);
  EXPECT_EQ(saved.buffs(0).buffround(), 1);
  // Two AddBuff calls on a stacking buff make one saved entry with a count of 2, not two entries.
  EXPECT_EQ(saved.buffs(0).overlaycount(), 2);
  EXPECT_EQ(saved.buffs(0).intparam(), 7);

  // The layout too has to be taken while the mob is still on the map.
  const NFMsg::SceneObjData layout = mob->GetSceneObjData();
  ASSERT_TRUE(manager->RemoveSceneObjByData(mob, true, false));
  // Built from both halves: the layout says what stands where, the record what had changed on it.
  auto* again = dynamic_cast<Mob*>(manager->CreateSceneObj(&layout, &saved, std::nullopt));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->hp(), 400);
  EXPECT_TRUE(again->isSleep());
  EXPECT_EQ(again->spuriousDeathRound, 3);
  EXPECT_EQ(again->targetCamp, AttackTargetCamp::partner);
  EXPECT_TRUE(again->mIsMoveBack);
  EXPECT_TRUE(again->isCreate());
  BuffImpact* restored = again->FindBuffImpact(kStackBuff);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->overlayCount(), 2);
  // Saved again, it writes the very record it came from.
  EXPECT_TRUE(MessageDifferencer::Equals(*again->GetSceneObjDynamic(), saved))
      << again->GetSceneObjDynamic()->DebugString() << "\nvs\n"
      << saved.DebugString();
}

TEST_F(MobTest, SavedHitPointsAboveTheMaximumAreClampedAndAnAwakeMobWritesNoBits) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  EXPECT_EQ(mob->GetSceneObjDynamic()->intparam2(), 0);
  NFMsg::SceneObjDynamic saved = *mob->GetSceneObjDynamic();
  // Only the copy is altered, so the clamp on restoring is what brings 5000 down to 1000.
  saved.set_intparam1(5000);
  const NFMsg::SceneObjData layout = mob->GetSceneObjData();
  ASSERT_TRUE(manager->RemoveSceneObjByData(mob, true, false));
  auto* again = dynamic_cast<Mob*>(manager->CreateSceneObj(&layout, &saved, std::nullopt));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->hp(), 1000);
}

TEST_F(MobTest, BuffsStackUpToTheirMaximumAndRestartTheirRounds) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  std::vector<std::pair<std::int32_t, bool>> changes;
  mob->actionBuffChange.Add(
      [&](BuffImpact* b, bool added) { changes.emplace_back(b->buffID(), added); });
  // One add here and four in the loop make five, yet the count stops at this row's maximum of 3.
  // Each of them still returns the same object.
  BuffImpact* first = mob->AddBuff(nullptr, kStackBuff);
  for (int i = 0; i < 4; ++i) {
    // Put forward on purpose, so that the return to 0 after the next add can be seen.
    first->SetCurRound(2);
    EXPECT_EQ(mob->AddBuff(nullptr, kStackBuff), first);
    EXPECT_EQ(first->curRound(), 0);
  }
  EXPECT_EQ(first->overlayCount(), 3);

  BuffImpact* plain = mob->AddBuff(nullptr, kPlainBuff);
  BuffImpact* second = mob->AddBuff(nullptr, kPlainBuff);
  EXPECT_NE(plain, second);
  // The stacked buff is one object however high its count; the plain buff does not stack and has
  // two.
  EXPECT_EQ(mob->buffImpacts.size(), 3u);
  EXPECT_EQ(mob->AddBuff(nullptr, 999), nullptr);

  // Takes off the earliest buff of that id and no more, so the second one is found afterwards. The
  // saved list in actorInfo shrinks along with it.
  mob->RemoveBuff(kPlainBuff);
  EXPECT_EQ(mob->FindBuffImpact(kPlainBuff), second);
  EXPECT_EQ(mob->actorInfo->buffList().size(), 2u);
  // Adding a stack to a buff already held reports nothing, so the five stacking adds appear once.
  // The failed add of row 999 is missing as well.
  EXPECT_EQ(changes,
            (std::vector<std::pair<std::int32_t, bool>>{
                {kStackBuff, true}, {kPlainBuff, true}, {kPlainBuff, true}, {kPlainBuff, false}}));
  // The handler holds a reference to the local list, so it must be gone before the list is.
  mob->actionBuffChange.Clear();
}

TEST_F(MobTest, BuffRoundsCountOnTheirEventAndExpire) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  mob->AddBuff(nullptr, kStunBuff);
  // The status flag reaches the ledger through the reset, here and again after the buff has
  // expired.
  mob->ResetTallyBook();
  EXPECT_TRUE(mob->tallyBook.isImmobility());
  // This buff counts turns, so a hit does not use up a round. The first turn leaves it in place
  // and the second ends it.
  mob->OnTurnBuff(BuffRoundType::hit);
  EXPECT_TRUE(mob->HasBuff(kStunBuff));
  mob->OnTurnBuff(BuffRoundType::turn);
  EXPECT_TRUE(mob->HasBuff(kStunBuff));
  mob->OnTurnBuff(BuffRoundType::turn);
  EXPECT_FALSE(mob->HasBuff(kStunBuff));
  mob->ResetTallyBook();
  EXPECT_FALSE(mob->tallyBook.isImmobility());
}

TEST_F(MobTest, NormalMovesEngageWithinTheTrackRangeAndWalkHomeBeyondIt) {
  struct Case {
    const char* name;
    std::int32_t mobId;
    int x, y;          // the mob's cell (home is (4, 8))
    bool returning;    // already on its way home
    bool healed;       // the walk home heals the wound
    int nextX, nextY;  // the planned step, or the same cell for none
    bool moveBackAfter;
  };
  for (const Case& c : {
           // Four cells away with a track range of 3: home, healing on the way.
           Case{"beyond range", kMob, 4, 12, false, true, 4, 11, true},
           // Within range but nobody to engage: a plain mob turns back without healing...
           Case{"no enemy", kMob, 4, 10, false, false, 4, 9, true},
           // ...a boss heals.
           Case{"no enemy, boss", kBossMob, 4, 10, false, true, 4, 9, true},
           // Already returning: home and healed, whatever the distance.
           Case{"returning", kMob, 4, 9, true, true, 4, 8, true},
           // At home with nowhere to go: it stops returning.
           Case{"at home", kBossMob, 4, 8, true, true, 4, 8, false},
       }) {
    SCOPED_TRACE(c.name);
    Mob* mob = NewMob(4, 8, c.mobId);
    ASSERT_NE(mob, nullptr);
    Place(mob, c.x, c.y);
    mob->set_hp(100);
    // Place has already reset the ledger, but the wound came after that; without a second reset
    // the ledger would still show the old hit points and the heal could not be told apart.
    mob->ResetTallyBook();
    mob->mIsMoveBack = c.returning;
    mob->OnNormalMoveAI();
    EXPECT_EQ(mob->tallyBook.curHp(), c.healed ? 1000 : 100);
    EXPECT_TRUE(At(mob->tallyBook, c.nextX, c.nextY))
        << mob->tallyBook.curXpos() << " " << mob->tallyBook.curYpos();
    EXPECT_EQ(mob->mIsMoveBack, c.moveBackAfter);
    // The plan books the ledger only.
    EXPECT_EQ(mob->hp(), 100);
    // The planned cell holds the mob in the occupancy index until the move plays.
    EXPECT_EQ(manager->GetRealSceneObj(3, c.nextX, c.nextY), mob);
    // Gives back the cell booked by the plan before the mob goes, so that the next case finds the
    // map as it was.
    mob->tallyBook.RestoreWalkable();
    manager->RemoveSceneObjByData(mob, true, false);
  }
}

TEST_F(MobTest, ThePlannedWalkHomePlaysOnTheClockAndTheHealLandsOnTheWay) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  Place(mob, 4, 12);
  mob->set_hp(100);
  mob->ResetTallyBook();
  mob->OnNormalMoveAI();
  ASSERT_NE(mob->turnSequenceNode, nullptr);
  ActionResult result = ActionResult::Running;
  int frames = 0;
  // The frame limit ends the loop if the tree never finishes; the result check below then fails
  // instead of the test hanging.
  while (result != ActionResult::Success && result != ActionResult::Failure && frames < 300) {
    // The clock moves first, then the map's objects, and the tree is asked last, so it sees the
    // position of this frame.
    Step();
    manager->Update();
    result = mob->turnSequenceNode->RunNode();
    ++frames;
  }
  EXPECT_EQ(result, ActionResult::Success);
  EXPECT_EQ(mob->xPos(), 4);
  // The plan covers a single step, from 12 to 11, and not the whole way home to 8.
  EXPECT_EQ(mob->yPos(), 11);
  // Played, the heal now shows in the real hit points, which planning alone leaves at 100.
  EXPECT_EQ(mob->hp(), 1000);
  EXPECT_GT(frames, 1);
}

TEST_F(MobTest, AHurtWhileReturningEngagesAgain) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  mob->mIsMoveBack = true;
  DamageValue damage{PropertyAtkType::Physical, false, 10};
  // No attacker is given, so being hurt is enough to end the walk home.
  mob->PerformHurt(nullptr, damage);
  EXPECT_FALSE(mob->mIsMoveBack);
}

TEST_F(MobTest, WalksAPathAtNineUnitsASecondAndSnapsOntoEachNode) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  const std::vector<XyNode> path{{4, 8}, {4, 9}, {4, 10}};
  mob->MoveTo(&path);
  EXPECT_TRUE(mob->isMoving());
  EXPECT_EQ(mob->findingPathState(), FindingPathState::Start);
  const engine::Vector3 end = Utils::CoordinationToPoint(4, 10);
  const float distance = (end - mob->position()).magnitude();
  int frames = 0;
  // The limit keeps a walk that never arrives from looping for ever.
  while (mob->isMoving() && frames < 600) {
    Step();
    mob->OnUpdate();
    ++frames;
  }
  EXPECT_EQ(mob->findingPathState(), FindingPathState::Arrive);
  // Exact equality holds because the last step is set onto the node instead of stopping short of
  // it or running past.
  EXPECT_EQ(mob->position(), end);
  EXPECT_EQ(mob->xPos(), 4);
  EXPECT_EQ(mob->yPos(), 10);
  // 9 units a second at 60 frames a second, give or take the last partial step.
  EXPECT_NEAR(frames, distance / 9.0f * 60.0f, 2.0f);

  // A path of the actor's own cell ends at once.
  const std::vector<XyNode> stay{{4, 10}};
  mob->MoveTo(&stay);
  EXPECT_FALSE(mob->isMoving());
  EXPECT_EQ(mob->findingPathState(), FindingPathState::Arrive);

  // Destroyed mid-walk, the walk fails.
  mob->MoveTo(&path);
  // A single frame is far too short for this path, so the mob is still walking when it is removed.
  Step();
  mob->OnUpdate();
  ASSERT_TRUE(manager->RemoveSceneObjByData(mob, true, false));
  EXPECT_EQ(mob->findingPathState(), FindingPathState::Failure);
}

TEST_F(MobTest, DeathLeavesItsTerrainReportsTheKillAndFeedsTheMapEvents) {
  MobData row;
  row.id = 5;
  row.modelID = kSpriteModel;
  row.propertyId = kMobProperty;
  row.resourcesID = 2;
  row.resourcesType = 2;
  AddMob(row);
  // Without a connection there would be no message for Sent to return.
  Connect();
  Mob* mob = NewMob(4, 8, 5);
  ASSERT_NE(mob, nullptr);
  // Both ids are noted before the death, since the message is compared after the mob has left the
  // map.
  const std::int32_t key = mob->sceneObjID;
  const std::int32_t home = mob->oldSceneObjID;
  mob->OnDeath();
  SceneObj* left = manager->GetSceneObj(2, 4, 8);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->sceneObjType, SceneObjType::Surface);
  EXPECT_EQ(left->spriteId, 1);
  // The terrain takes the cell over: a surface is found there, but no actor any more.
  EXPECT_EQ(manager->GetSceneActor(4, 8), nullptr);
  // The message names the mob's row, then its current and its old object id.
  EXPECT_EQ(Sent(1), (std::vector<std::string>{"cKillMob 5 " + std::to_string(key) + " " +
                                               std::to_string(home)}));
}

TEST_F(MobTest, ASummonedMobTakesItsStrengthFromTheSummonersAttackAndTheRecipe) {
  // The item leads to the mob in three steps: its matID names recipe 900, the recipe's levelIDs
  // leads to level row 9001, and that row's intParam names the mob to make while rateParam is the
  // divisor of its strength.
  CombinLevelData level;
  level.id = 9001;
  level.intParam = kMob;
  level.rateParam = 200;
  Load<CombinLevelTable>({level});
  CombinData recipe;
  recipe.id = 900;
  recipe.levelIDs = 9;
  Load<CombinTable>({recipe});
  BagItemData item;
  item.id = 3201;
  item.itemType = static_cast<std::int32_t>(ItemSubType::Summon);
  item.matID = 900;
  Load<BagItemTable>({item});
  Load<PropertyTable>(
      {Property(kMobProperty, {{PropertyType::MaxHp, 1000}, {PropertyType::PhysicalAttack, 100}}),
       Property(4, {{PropertyType::MaxHp, 100}, {PropertyType::PhysicalAttack, 50}})});
  // The summoner gets a property row of its own with 50 attack, so the result cannot come from the
  // 100 attack of the summoned mob's row.
  MobData weak;
  weak.id = 9;
  weak.modelID = kSpriteModel;
  weak.propertyId = 4;
  AddMob(weak);
  Mob* summoner = NewMob(4, 8, 9);
  ASSERT_NE(summoner, nullptr);
  summoner->targetCamp = AttackTargetCamp::partner;
  summoner->ResetTallyBook();
  const std::int32_t living = manager->GetMobCount();
  manager->CreateTileDataByItem(summoner, loader->GetConfigData<BagItemData>(3201), 4, 9);
  auto* summoned = dynamic_cast<Mob*>(manager->GetSceneActor(4, 9));
  ASSERT_NE(summoned, nullptr);
  EXPECT_TRUE(summoned->isCreate());
  EXPECT_EQ(summoned->configID(), kMob);
  EXPECT_EQ(summoned->targetCamp, AttackTargetCamp::partner);
  // 50 attack * 100 / 200 = a rate of 25, 2500 per 10000 on the rates.
  EXPECT_EQ(summoned->mobInfo->createRate(), 25);
  // 1000 * (10000 + 2500) / 10000 = 1250, and the mob starts with all of it.
  EXPECT_EQ(summoned->maxHp(), 1250);
  EXPECT_EQ(summoned->hp(), 1250);
  // The item's id goes into the saved record, the same field the save test fills from
  // mBagItemData.
  EXPECT_EQ(summoned->GetSceneObjDynamic()->intparam3(), 3201);
  // A mob summoned for the partner camp does not raise the count of living mobs.
  EXPECT_EQ(manager->GetMobCount(), living);
}

TEST_F(MobTest, FeignedDeathShowsTheBodyAtAFifthOfTheHitPointsAndRecoveryBringsTheMobBack) {
  Mob* mob = NewMob(4, 8);
  ASSERT_NE(mob, nullptr);
  ASSERT_NE(mob->canvas.get(), nullptr);
  mob->OnSpuriousDeath(2);
  EXPECT_EQ(mob->spuriousDeathRound, 2);
  EXPECT_TRUE(mob->tallyBook.isSpuriousDeath());
  EXPECT_EQ(mob->maxHp(), 200);
  // The body starts full at the reduced maximum: 1000 / 5 = 200.
  EXPECT_EQ(mob->hp(), 200);
  ASSERT_NE(mob->spuriousCanvas(), nullptr);
  // The body's canvas takes the place of the mob's own, so code that uses canvas reaches whichever
  // is showing.
  EXPECT_EQ(mob->canvas.get(), static_cast<CanvasRender*>(mob->spuriousCanvas()));
  EXPECT_FALSE(mob->CanContinueTurn());

  mob->OnRecoverSpuriousDeath();
  EXPECT_FALSE(mob->tallyBook.isSpuriousDeath());
  // Recovery gives the full hit points back and does not carry on from the body's 200.
  EXPECT_EQ(mob->hp(), 1000);
  EXPECT_EQ(mob->spuriousCanvas(), nullptr);
  EXPECT_NE(mob->canvas.get(), nullptr);
  EXPECT_TRUE(mob->CanContinueTurn());
}

TEST_F(MobTest, FormChangesSwapTheInitialBuffsAndRefuseTheSameOrAMissingRow) {
  Mob* boss = NewMob(4, 8, kBossMob);
  ASSERT_NE(boss, nullptr);
  // A refused change, whether to the same row or to a missing one, leaves the id and the buffs
  // alone, as the next lines check.
  EXPECT_FALSE(boss->UpdateConfigID(kBossMob));
  EXPECT_FALSE(boss->UpdateConfigID(999));
  EXPECT_EQ(boss->configID(), kBossMob);
  EXPECT_TRUE(boss->HasBuff(kPlainBuff));
  EXPECT_TRUE(boss->UpdateConfigID(kMob));
  EXPECT_EQ(boss->configID(), kMob);
  // The new row does not bring this buff, so the one from the old form was taken off and not kept.
  EXPECT_FALSE(boss->HasBuff(kPlainBuff));
}

TEST_F(MobTest, BadRowsAreLoggedAndLeaveTheBadPartOut) {
  MobData odd;
  odd.id = 6;
  odd.modelID = kSpriteModel;
  odd.propertyId = kMobProperty;
  // Splits at the semicolons into "x,1", an empty piece and "7". The empty piece is passed over;
  // the other two are logged as bad, which makes the two errors counted below.
  odd.abilitys = "x,1;;7";
  MobData noModel = odd;
  noModel.id = 7;
  noModel.modelID = 999;
  // Cleared, so that this row's only mistake is its model.
  noModel.abilitys = "";
  AddMob(odd);
  AddMob(noModel);
  Mob* mob = NewMob(4, 8, 6);
  ASSERT_NE(mob, nullptr);
  EXPECT_TRUE(mob->mobInfo->abilitys().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error, "bad ability entry"), 2u);

  Mob* bare = NewMob(5, 9, 7);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the ModelData id = 999"), 1u);
  // The mob exists without a model but is left out of the turns.
  EXPECT_FALSE(bare->CanContinueTurn());

  // Without its row the mob is made inert: no model, no hit points, no turn.
  Mob* missing = NewMob(6, 9, 998);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->mobInfo, nullptr);
  EXPECT_FALSE(missing->CanContinueTurn());
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the MobData id = 998"), 1u);
  // The log also names the cell, which leads back to the map entry that asked for the missing row.
  EXPECT_EQ(log.Count(engine::LogType::Error, "xpos = 6 ypos = 9"), 1u);
}

TEST_F(MobTest, AMobWithoutItsModelNamesItsRowAndWhatTheRowLacks) {
  ModelData bare;
  bare.id = 30;
  bare.modelType = ModelType::model3D;
  ModelData lost = bare;
  lost.id = 31;
  lost.actorPath = "Nowhere/Ghost";
  ModelData smoke = bare;
  smoke.id = 32;
  smoke.modelType = ModelType::particle;
  smoke.actorPath = "NoSuchSmoke";
  // One model without a path, one whose template does not exist and one whose effect does not
  // exist.
  for (const ModelData& row : {bare, lost, smoke}) AddModel(row);
  struct Case {
    std::int32_t modelID;
    const char* line;
  };
  const Case cases[] = {
      {0, "MobData id = 20 has no model id"},
      {999, "MobData id = 21 names model 999, which has no ModelData row"},
      {30, "MobData id = 22 its model 30 has no actor path"},
      {31, "MobData id = 23 its model 31's template \"Actor/Nowhere/Ghost\" cannot be made"},
      {32, "MobData id = 24 its model 32's effect \"Prefabs/Effect/NoSuchSmoke\" cannot be made"},
  };
  // Ids are handed out in the order of the cases, and the expected lines spell them out, so a new
  // case belongs at the end or the numbers shift.
  std::int32_t id = 20;
  for (const Case& c : cases) {
    MobData row;
    row.id = id++;
    row.modelID = c.modelID;
    row.propertyId = kMobProperty;
    AddMob(row);
  }
  // Starts again at 20 so that each mob is made from the row its case has just added, each on its
  // own cell from y = 8 upwards.
  id = 20;
  int y = 8;
  for (const Case& c : cases) {
    // Emptied for each mob, so the count of one below belongs to this mob alone.
    log.Clear();
    Mob* mob = NewMob(4, y++, id++);
    ASSERT_NE(mob, nullptr) << c.line;
    // Drawn by nothing, but on the map with its hit points.
    EXPECT_EQ(mob->canvas.get(), nullptr) << c.line;
    EXPECT_EQ(mob->hp(), 1000) << c.line;
    EXPECT_EQ(log.Count(engine::LogType::Error, c.line), 1u)
        << ::testing::PrintToString(log.errors());
  }
}

}  // namespace
}  // namespace varnos::testing
