/*
 * Drives bombs, fire walls and flamethrowers round by round and checks the damage, the nodes and
 * the saved state they produce. The fixture loads small tables, so that each damage figure can be
 * worked out by hand. A test creates an object from an item or from the map layout, calls
 * OnEnterRound for each round, then reads the damage from the target's tally book and the effects
 * from the returned node tree. Damage is booked while the round is planned, but a bomb's blast
 * effect and its removal wait until its node runs. Saved records are copied out, the object is
 * destroyed, and a new one is created from the copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/AddBuffNode.h"
#include "abilities/BombNode.h"
#include "abilities/EffectNode.h"
#include "abilities/perform/ParallelNode.h"
#include "core/GridMap.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/ItemRows.h"
#include "data/team/ItemSubType.h"
#include "data/team/MsgCombin.h"
#include "data/team/TeamManager.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/world/kinds/KindsFixture.h"
#include "world/kinds/Bomb.h"
#include "world/kinds/FireWall.h"
#include "world/kinds/Flamethrower.h"
#include "world/views/BombNotice.h"
#include "world/views/EarlyWarning.h"

namespace varnos {
namespace {

using P = PropertyType;
using testing::KindsFixture;

// Some ids share a number, such as 9701 for the bomb item, its recipe, the wall row and the flame
// row. They do not clash because each is looked up in its own table.
constexpr std::int32_t kBombItem = 9701;
constexpr std::int32_t kBombRecipe = 9701;
constexpr std::int32_t kWallItem = 9702;
constexpr std::int32_t kWallRecipe = 9702;
constexpr std::int32_t kBurnRecipe = 9703;
constexpr std::int32_t kWallRow = 9701;
constexpr std::int32_t kFlameRow = 9701;
constexpr std::int32_t kRewardBuff = 2;
constexpr std::int32_t kBurnBuff = 4;
// Sprites are borrowed from the kinds fixture. Tables refer to them by resource id, which is the
// sprite index plus 1.
constexpr std::int32_t kBombSprite = testing::kCrate;
constexpr std::int32_t kWallSprite = testing::kSpringSprite;
constexpr std::int32_t kRestTile = testing::kBareRock;
constexpr std::int32_t kHotTile = testing::kBroken;

// A fire bomb whose recipe gives at level 1 a fuse of 3, a base damage of 100 and an attack
// divisor of 100, at stage 2 a bonus of 10 percent per mob and at stage 3 the reward buff; a
// fire-wall item whose recipe names the wall row and gives 2 extra rounds at stage 3; a wall of
// 3 rounds, 60 damage, divisor 100, burning with buff 4 at 50 percent once its burn recipe is
// at stage 2; and a flamethrower kind of cycle 4, heated from round 2, 2 active per cycle.
struct EffectsFixture : KindsFixture {
  EffectsFixture() {
    team = std::make_unique<TeamManager>();
    team->Init();
    std::vector<CombinData> recipes;
    std::vector<CombinLevelData> levels;
    std::vector<CombinUpData> stages;
    for (std::int32_t id : {kBombRecipe, kWallRecipe, kBurnRecipe}) {
      CombinData combin;
      combin.id = id;
      combin.levelIDs = id;
      // The three stage ids of a recipe as one comma-separated string, for 9701
      // "97011,97012,97013". They must match the ids given to the stage rows below.
      combin.upIDs = std::to_string(id * 10 + 1) + "," + std::to_string(id * 10 + 2) + "," +
                     std::to_string(id * 10 + 3);
      recipes.push_back(combin);
      // Stages are appended recipe by recipe, so a row's index is the recipe's place times 3 plus
      // the stage less 1. The fixed indexes below depend on this order and on that of the recipe
      // list.
      for (int stage = 1; stage <= 3; ++stage) {
        CombinUpData up;
        up.id = id * 10 + stage;
        up.maxLevel = 1;
        stages.push_back(up);
      }
    }
    CombinLevelData bomb;
    // A level row's id is the recipe id times 1000 plus the level, here 9701001.
    bomb.id = kBombRecipe * 1000 + 1;
    bomb.countParam = 3;
    bomb.intParam = 100;
    bomb.rateParam = 100;
    levels.push_back(bomb);
    // Index 1 is the bomb recipe's stage 2, and index 2 its stage 3.
    stages[1].intParam = 10;
    stages[2].buffID = kRewardBuff;
    CombinLevelData wall;
    wall.id = kWallRecipe * 1000 + 1;
    // The wall item does not name its wall row itself; the row id comes from this level row.
    wall.intParam = kWallRow;
    levels.push_back(wall);
    // Index 5 is the wall recipe's stage 3: place 1 times 3, plus 2.
    stages[5].intParam = 2;
    CombinLevelData burn;
    burn.id = kBurnRecipe * 1000 + 1;
    levels.push_back(burn);
    // Index 7 is the burn recipe's stage 2: place 2 times 3, plus 1.
    stages[7].probability = 50;
    stages[7].buffID = kBurnBuff;
    rows->Load<CombinTable>(recipes);
    rows->Load<CombinLevelTable>(levels);
    rows->Load<CombinUpTable>(stages);
    std::vector<BagItemData> items;
    for (auto [id, recipe, type, sprite] :
         {std::tuple{kBombItem, kBombRecipe, ItemSubType::Bomb, kBombSprite},
          {kWallItem, kWallRecipe, ItemSubType::FireWall, kWallSprite}}) {
      BagItemData row;
      row.id = id;
      row.itemType = static_cast<int>(type);
      // The item points to its recipe here, and the recipe leads on to the level and stage rows.
      row.matID = recipe;
      row.atkType = static_cast<int>(PropertyAtkType::Fire);
      row.resourcesID = sprite + 1;
      items.push_back(row);
    }
    rows->Load<BagItemTable>(items);
    ResourcesData bombTile = Resource(kBombSprite);
    // A bomb from the map layout is given no item, so it finds its item through the resource row
    // of its sprite.
    bombTile.itemID = kBombItem;
    rows->Load<ResourcesTable>({bombTile});
    FireWallData fire;
    fire.id = kWallRow;
    fire.effect = "TileBreak";
    fire.damge = 60;
    fire.round = 3;
    fire.rate = 100;
    fire.atkType = PropertyAtkType::Fire;
    fire.combinID = kBurnRecipe;
    rows->Load<FireWallTable>({fire});
    FlamethrowerData flame;
    flame.id = kFlameRow;
    flame.count = 2;
    flame.round = 4;
    // Must stay below the cycle length for the heated tile to show at all; a test below sets the
    // cycle to 1 to get the opposite.
    flame.highRound = 2;
    flame.damge = 30;
    flame.rate = 10;
    flame.atkType = PropertyAtkType::Fire;
    flame.normalResourcesID = kRestTile + 1;
    flame.highResourcesID = kHotTile + 1;
    flame.effect = "TileBreak";
    flame.sound = "fire_burst";
    rows->Load<FlamethrowerTable>({flame});
  }

  // Opens a recipe at the given stage. Tests call it before they create the object that uses the
  // recipe.
  void Learn(std::int32_t recipe, std::int32_t up) {
    MsgCombin learned;
    learned.configID = recipe;
    learned.up = up;
    team->OpenCombin(learned, true);
  }
  // The hero with fire attack 50 and fixed item damage 7.
  Player* Hero(int x, int y) {
    Player* hero = AddHero(x, y);
    auto* info = static_cast<testing::TestInfo*>(hero->actorInfo.get());
    info->SetBase(P::FireAttack, 50);
    info->SetBase(P::FireItemAttack, 7);
    hero->ResetTallyBook();
    return hero;
  }
  // The 1000 hit points are the base that Booked subtracts from, so the two must change together.
  // The flamethrower's damage figure uses them as well.
  Actor* Target(int x, int y, std::int32_t def, SceneObjType type = SceneObjType::Mob) {
    Actor* actor = AddActor(x, y, {{P::MaxHp, 1000}, {P::FireDefense, def}});
    actor->sceneObjType = type;
    return actor;
  }
  // The user matters: the hero's attack and fixed item damage enter the bomb at its creation.
  Bomb* ByItem(SceneObj* user, int x, int y) {
    auto* bomb = static_cast<Bomb*>(Place(SceneObjType::Bomb, x, y, 3, kBombSprite));
    bomb->CreateByItem(user, rows->loader->GetConfigData<BagItemData>(kBombItem));
    return bomb;
  }
  // A bomb without a user, so its attack share and fixed damage are 0 unless a saved record brings
  // them.
  Bomb* LaidOut(int x, int y, const NFMsg::SceneObjDynamic* saved = nullptr) {
    return static_cast<Bomb*>(
        Create(SceneObjType::Bomb, x, y, 3, kBombSprite, MoveDirection::Backward, 0, saved));
  }
  FireWall* Wall(SceneObj* user, int x, int y) {
    auto* wall = static_cast<FireWall*>(Place(SceneObjType::FireWall, x, y, 2, kWallSprite));
    wall->CreateByItem(user, rows->loader->GetConfigData<BagItemData>(kWallItem));
    return wall;
  }
  Flamethrower* Flame(int x, int y, const NFMsg::SceneObjDynamic* saved = nullptr) {
    return static_cast<Flamethrower*>(Create(SceneObjType::Flamethrower, x, y, 1, kRestTile,
                                             MoveDirection::Backward, kFlameRow, saved));
  }
  // The damage booked on a target by a round's planning.
  static std::int32_t Booked(const Actor* target) { return 1000 - target->tallyBook.curHp(); }
  // Picks the direct children of one type; nested nodes are not searched. A null tree or one that
  // is not parallel gives an empty list. The tree owns the returned pointers, so they are valid
  // only while it lives.
  template <class T>
  static std::vector<T*> Children(const PerformNodePtr& node) {
    std::vector<T*> out;
    if (auto* all = dynamic_cast<ParallelNode*>(node.get()))
      for (const auto& child : all->cmdList())
        if (auto* one = dynamic_cast<T*>(child.get())) out.push_back(one);
    return out;
  }

  std::unique_ptr<TeamManager> team;
};

TEST(BombTest, CountsDownOnItsNoticeAndBlastsAtZero) {
  EffectsFixture f;
  Player* hero = f.Hero(1, 1);
  Bomb* bomb = f.ByItem(hero, 6, 8);
  EXPECT_EQ(bomb->curRound, 3);
  // The attack share alone, base times attack over divisor: 100 * 50 / 100 = 50. The base of 100
  // is added at the blast.
  EXPECT_EQ(bomb->damageValue, 50);
  EXPECT_EQ(bomb->fixdamageValue, 7);
  // One warning for each of the nine cells, the bomb's own included.
  EXPECT_EQ(EarlyWarning::Count(bomb->warningId()), 9);
  BombNotice* notice = bomb->mBombNotice.get();
  ASSERT_NE(notice, nullptr);
  LabelWidget* label = notice->roundLab.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "3");
  // Added after the bomb, which shows that targets are looked up at the blast and not at the
  // placing.
  Actor* mob = f.Target(6, 9, 20);
  // A round that only counts returns null. The fuse of 3 goes to 2, 1 and 0, so the third call
  // blasts.
  EXPECT_EQ(bomb->OnEnterRound(), nullptr);
  EXPECT_EQ(label->text(), "2");
  EXPECT_EQ(bomb->OnEnterRound(), nullptr);
  EXPECT_EQ(label->text(), "1");
  EXPECT_EQ(label->color(), engine::Color::white());
  PerformNodePtr blast = bomb->OnEnterRound();
  EXPECT_EQ(label->text(), "0");
  EXPECT_EQ(label->color(), engine::Color::red());
  ASSERT_EQ(EffectsFixture::Children<BombNode>(blast).size(), 1u);
  // Booked at once: 100 + 100 * 50 / 100 - 20, plus the fixed 7.
  EXPECT_EQ(EffectsFixture::Booked(mob), 137);
  // The damage is booked, but the bomb stays until its node has played.
  EXPECT_TRUE(f.Registered(bomb));

  // The bomb node plays the blast and the bomb leaves the map with its marks.
  blast->RunNode();
  EXPECT_FALSE(f.Registered(bomb));
  EXPECT_EQ(testing::EffectRequests(Bomb::kBlastEffect), 1);
  EXPECT_EQ(f.sound.played, std::vector<std::string>{Bomb::kBlastSound});
  // The bomb is read after it left the map, so the fixture has to keep removed objects alive.
  EXPECT_EQ(EarlyWarning::Count(bomb->warningId()), 0);
  EXPECT_EQ(bomb->mBombNotice.get(), nullptr);
}

TEST(BombTest, EachLifeTargetOfTheNineCellsIsHitByTheRecipeStage) {
  struct Case {
    const char* name;
    // The stage at which the bomb recipe is learned.
    std::int32_t up;
    bool byItem;
    std::int32_t rate;
    std::vector<std::int32_t> expected;  // the three mobs, the NPC, the far mob
  };
  const Case cases[] = {
      // 100 + 50 - 20 = 130, plus 7; the defence 500 gives the floor of 1.
      {"stage 1", 1, true, 100, {137, 137, 1, 137, 0}},
      // Mobs: 130 * (3 * 10 + 100) / 100 = 169, plus 7; the NPC is no mob.
      {"stage 2 per mob", 2, true, 100, {176, 176, 1, 137, 0}},
      // From the map layout: neither attack nor fixed damage, 100 - 20.
      {"laid out", 1, false, 100, {80, 80, 1, 80, 0}},
      // A divisor of 0 adds nothing for the attack (logged): 100 - 20 + 7.
      {"rate 0", 1, true, 0, {87, 87, 1, 87, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectsFixture f;
    CombinLevelData level;
    level.id = kBombRecipe * 1000 + 1;
    // A fuse of 1 makes the first round blast.
    level.countParam = 1;
    level.intParam = 100;
    level.rateParam = c.rate;
    // Loading replaces the whole table, so the wall and burn level rows are gone for this test.
    f.rows->Load<CombinLevelTable>({level});
    f.Learn(kBombRecipe, c.up);
    Player* hero = f.Hero(1, 1);
    // Around (4, 8) the first four targets are neighbours, while (6, 8) lies two cells away and
    // stays unhurt. The tough mob counts towards the stage-2 bonus too, hence three times 10
    // percent. Its result is 1 and not 8, so the fixed 7 is not added on top of the floor.
    std::vector<Actor*> targets = {f.Target(4, 7, 20), f.Target(5, 9, 20), f.Target(3, 8, 500),
                                   f.Target(5, 7, 20, SceneObjType::NPC), f.Target(6, 8, 0)};
    // Started before the bomb exists, so that messages from its creation and from its blast are
    // both caught.
    engine::testing::LogCapture log;
    Bomb* bomb = c.byItem ? f.ByItem(hero, 4, 8) : f.LaidOut(4, 8);
    PerformNodePtr blast = bomb->OnEnterRound();
    ASSERT_NE(blast, nullptr);
    std::vector<std::int32_t> booked;
    for (Actor* t : targets) booked.push_back(EffectsFixture::Booked(t));
    EXPECT_EQ(booked, c.expected);
    EXPECT_EQ(log.Mentions("a rate of 0 in the bomb damage"), c.rate == 0);
    // None of these cases reaches stage 3, so no reward buff may appear.
    EXPECT_TRUE(EffectsFixture::Children<AddBuffNode>(blast).empty());
  }
}

TEST(BombTest, AtTheThirdStageTheHeroGainsTheRewardBuff) {
  EffectsFixture f;
  f.Learn(kBombRecipe, 3);
  Player* hero = f.Hero(1, 1);
  f.Target(4, 7, 0);
  f.Target(4, 9, 0, SceneObjType::NPC);
  Bomb* bomb = f.ByItem(hero, 4, 8);
  // Shortens the fuse, so that the next round is the blast.
  bomb->curRound = 1;
  PerformNodePtr blast = bomb->OnEnterRound();
  auto buffs = EffectsFixture::Children<AddBuffNode>(blast);
  // One buff for the whole blast, although it reaches both a mob and an NPC.
  ASSERT_EQ(buffs.size(), 1u);
  // The hero is both receiver and maker; the targets get nothing from this stage.
  EXPECT_EQ(buffs[0]->actor(), hero);
  EXPECT_EQ(buffs[0]->maker(), hero);
  EXPECT_EQ(buffs[0]->buffId(), kRewardBuff);
}

TEST(BombTest, ABlastThatIsNeverShownStrikesOnceAndTheBombGoes) {
  EffectsFixture f;
  Player* hero = f.Hero(1, 1);
  Bomb* bomb = f.ByItem(hero, 4, 8);
  bomb->curRound = 1;
  Actor* mob = f.Target(4, 9, 20);
  PerformNodePtr blast = bomb->OnEnterRound();
  ASSERT_NE(blast, nullptr);
  blast.reset();  // the round's tree cut off before the bomb node played
  // Dropping the tree does not remove the bomb, because the removal belongs to the node that was
  // never run.
  EXPECT_TRUE(f.Registered(bomb));
  // The next round clears the leftover bomb and returns no second blast.
  EXPECT_EQ(bomb->OnEnterRound(), nullptr);
  EXPECT_FALSE(f.Registered(bomb));
  // A second strike would have made this 274.
  EXPECT_EQ(EffectsFixture::Booked(mob), 137);
}

TEST(BombTest, ItsCountersGoToTheSaveAndComeBack) {
  EffectsFixture f;
  Player* hero = f.Hero(1, 1);
  Bomb* bomb = f.ByItem(hero, 4, 8);
  bomb->OnEnterRound();
  // Copied by value, so that the record outlives the bomb destroyed below.
  const NFMsg::SceneObjDynamic saved = *bomb->GetSceneObjDynamic();
  EXPECT_EQ(saved.nowid(), bomb->sceneObjID);
  // The rounds left, the attack share and the fixed damage, in this order.
  EXPECT_EQ(saved.intparam1(), 2);
  EXPECT_EQ(saved.intparam2(), 50);
  EXPECT_EQ(saved.intparam3(), 7);
  f.DestroySceneObj(bomb);

  // Created without a user, so the 50 and the 7 can come only from the record. Without them the
  // blast would book 100 - 20 = 80 and not 137.
  Bomb* restored = f.LaidOut(4, 8, &saved);
  EXPECT_EQ(restored->curRound, 2);
  EXPECT_EQ(restored->damageValue, 50);
  EXPECT_EQ(restored->fixdamageValue, 7);
  Actor* mob = f.Target(4, 9, 20);
  // The count goes on from the saved 2: this round brings it to 1, the next one blasts.
  EXPECT_EQ(restored->OnEnterRound(), nullptr);
  restored->OnEnterRound();
  EXPECT_EQ(EffectsFixture::Booked(mob), 137);
}

TEST(BombTest, WithoutItsResourceRowOrItemRowItHasNothingToCount) {
  EffectsFixture f;
  engine::testing::LogCapture log;
  // With an empty resource table the sprite leads to no item, and the count stays at 0.
  f.rows->Load<ResourcesTable>(std::vector<ResourcesData>{});
  Bomb* bare = f.LaidOut(4, 8);
  EXPECT_EQ(bare->mItemData, nullptr);
  EXPECT_EQ(bare->curRound, 0);
  ResourcesData tile = KindsFixture::Resource(kBombSprite);
  // The resource row is found this time, but the item it names is not in the table, which is
  // logged.
  tile.itemID = 9799;
  f.rows->Load<ResourcesTable>({tile});
  Bomb* lost = f.LaidOut(5, 9);
  EXPECT_EQ(lost->mItemData, nullptr);
  EXPECT_TRUE(log.Mentions("rdate.itemID = 9799"));
  // Asked anyway, it blasts with nothing but its own removal.
  PerformNodePtr blast = lost->OnEnterRound();
  EXPECT_EQ(EffectsFixture::Children<BombNode>(blast).size(), 1u);
}

TEST(FireWallTest, BurnsTheStanderForItsRoundsLessOneAndTheUpgradeAddsRounds) {
  struct Case {
    std::int32_t up;
    int burns;
  };
  for (const Case& c : {Case{1, 2}, Case{3, 4}}) {
    SCOPED_TRACE(c.up);
    EffectsFixture f;
    f.Learn(kWallRecipe, c.up);
    Player* hero = f.Hero(1, 1);
    FireWall* wall = f.Wall(hero, 4, 8);
    ASSERT_NE(wall->mFireWallData, nullptr);
    // Shows that the row id was taken over from the recipe's level row.
    EXPECT_EQ(wall->relevanceID, kWallRow);
    // The row's 3 rounds, plus the 2 that stage 3 adds.
    EXPECT_EQ(wall->maxRound(), c.up == 3 ? 5 : 3);
    // The row names the effect just "TileBreak"; it is requested under its full prefab path.
    EXPECT_EQ(testing::EffectRequests(KindsFixture::kBuffEffect), 1);
    Actor* mob = f.Target(4, 8, 20);
    int burns = 0;
    // Six calls are more than the longer wall's 5 rounds, so the loop ends because the wall has
    // left the map and not because it ran out of calls.
    for (int round = 1; round <= 6 && f.Registered(wall); ++round)
      if (wall->OnEnterRound()) ++burns;
    EXPECT_EQ(burns, c.burns);
    EXPECT_FALSE(f.Registered(wall));
    // 60 + 60 * 50 / 100 - 20 + 7 = 77 a round.
    EXPECT_EQ(EffectsFixture::Booked(mob), 77 * c.burns);
  }
}

TEST(FireWallTest, OnlyALifeTargetOnLayerThreeBurnsAndNeverBelowOne) {
  EffectsFixture f;
  Player* hero = f.Hero(1, 1);
  FireWall* wall = f.Wall(hero, 4, 8);
  EXPECT_EQ(wall->OnEnterRound(), nullptr);  // nobody there
  // Put on layer 3, where the wall looks for a target, so it is the chest's kind that spares it
  // and not its layer.
  ASSERT_NE(f.Create(SceneObjType::Treasure, 4, 8, 3, testing::kChest), nullptr);
  EXPECT_EQ(wall->OnEnterRound(), nullptr);  // a chest is no life target
  // A second wall on a free cell: the first has used two of its three rounds, and the chest holds
  // its layer 3.
  FireWall* other = f.Wall(hero, 5, 9);
  Actor* tough = f.Target(5, 9, 5000);
  ASSERT_NE(other->OnEnterRound(), nullptr);
  // 60 + 30 - 5000 + 7 is far below zero and is raised to 1; the burn still returns a node.
  EXPECT_EQ(EffectsFixture::Booked(tough), 1);
}

TEST(FireWallTest, TheBurnRecipeAtStageTwoSetsItsBuffWhenTheRollIsBelowItsChance) {
  struct Case {
    std::int32_t up;
    std::uint32_t roll;
    bool buff;
  };
  // The stage-2 chance is 50 percent; stage 1 draws no roll.
  for (const Case& c : {Case{1, 0, false}, Case{2, 49, true}, Case{2, 50, false}}) {
    SCOPED_TRACE(::testing::Message() << c.up << " " << c.roll);
    EffectsFixture f;
    f.Learn(kBurnRecipe, c.up);
    Player* hero = f.Hero(1, 1);
    FireWall* wall = f.Wall(hero, 4, 8);
    Actor* mob = f.Target(4, 8, 0);
    testing::ScriptedRolls rolls;
    // Scripted just before the round, so that what is left over tells whether this round drew a
    // roll.
    rolls.Add({c.roll});
    PerformNodePtr burn = wall->OnEnterRound();
    auto buffs = EffectsFixture::Children<AddBuffNode>(burn);
    // At stage 1 the scripted roll must remain; from stage 2 on it is used up even when the buff
    // fails.
    EXPECT_EQ(rolls.rolls.size(), c.up >= 2 ? 0u : 1u);
    // The roll has to be below the chance: 49 sets the buff at 50 percent, 50 does not.
    ASSERT_EQ(buffs.size(), c.buff ? 1u : 0u);
    if (c.buff) {
      EXPECT_EQ(buffs[0]->actor(), mob);
      // The buff has no maker, even though the hero placed the wall.
      EXPECT_EQ(buffs[0]->maker(), nullptr);
      EXPECT_EQ(buffs[0]->buffId(), kBurnBuff);
    }
  }
}

TEST(FireWallTest, ASavedWallKeepsItsCountersAndItsExtraRounds) {
  EffectsFixture f;
  f.Learn(kWallRecipe, 3);
  Player* hero = f.Hero(1, 1);
  FireWall* wall = f.Wall(hero, 4, 8);
  wall->OnEnterRound();
  const NFMsg::SceneObjDynamic saved = *wall->GetSceneObjDynamic();
  // A wall counts its rounds upwards, so this is the number of rounds passed, where a bomb saves
  // the rounds left.
  EXPECT_EQ(saved.intparam1(), 1);
  EXPECT_EQ(saved.intparam2(), 50);
  EXPECT_EQ(saved.intparam3(), 7);
  // The extra rounds need saving because a restored wall is created from its row id, without the
  // item and its recipe stage.
  EXPECT_EQ(saved.intparam4(), 2);
  f.DestroySceneObj(wall);
  // Destroying resets the extra rounds, so that they cannot leak into a later use of the object.
  EXPECT_EQ(wall->addRound, 0);

  auto restore = [&](const NFMsg::SceneObjDynamic& record) {
    return static_cast<FireWall*>(f.Create(SceneObjType::FireWall, 4, 8, 2, kWallSprite,
                                           MoveDirection::Backward, kWallRow, &record));
  };
  FireWall* back = restore(saved);
  EXPECT_EQ(back->curRound(), 1);
  EXPECT_EQ(back->mCurAtk, 50);
  EXPECT_EQ(back->mCurFixAtk, 7);
  // 3 from the row plus 2 from the record.
  EXPECT_EQ(back->maxRound(), 5);
  f.DestroySceneObj(back);

  // A record written before the extra rounds were kept reads without them, and a wall without
  // extra rounds writes the older form.
  NFMsg::SceneObjDynamic older = saved;
  // Clearing makes the field absent, which differs from storing a 0 in it.
  older.clear_intparam4();
  FireWall* old = restore(older);
  EXPECT_EQ(old->addRound, 0);
  EXPECT_EQ(old->maxRound(), 3);
  EXPECT_FALSE(old->GetSceneObjDynamic()->has_intparam4());
}

TEST(FireWallTest, AMissingRowIsLoggedAndTheWallStaysCold) {
  EffectsFixture f;
  engine::testing::LogCapture log;
  FireWall* wall = static_cast<FireWall*>(
      f.Create(SceneObjType::FireWall, 4, 8, 2, kWallSprite, MoveDirection::Backward, 9799));
  EXPECT_TRUE(log.Mentions("Can not find FireWallData id = 9799 xpos = 4 ypos = 8"));
  // With a target on the cell, the null result can only be due to the missing row.
  f.Target(4, 8, 0);
  EXPECT_EQ(wall->OnEnterRound(), nullptr);
  EXPECT_TRUE(f.Registered(wall));
}

TEST(FlamethrowerTest, AnActiveOneHeatsInTheCycleAndFiresAtItsEnd) {
  EffectsFixture f;
  Flamethrower* flame = f.Flame(4, 8);
  ASSERT_NE(flame->mFlamethrowerData, nullptr);
  EXPECT_EQ(f.Tile(*flame), kRestTile);
  // Only an active one heats and fires, and these tests make that choice by hand.
  flame->set_hasActivate(true);
  Actor* mob = f.Target(4, 8, 20);
  std::vector<std::int32_t> tiles;
  std::vector<bool> fired;
  // Two full cycles, to show that the count starts over after firing.
  for (int round = 1; round <= 8; ++round) {
    PerformNodePtr node = flame->OnEnterRound();
    tiles.push_back(f.Tile(*flame));
    fired.push_back(!EffectsFixture::Children<EffectNode>(node).empty());
  }
  // Within a cycle of 4, round 1 rests, rounds 2 and 3 are hot, and round 4 fires and puts the
  // resting tile back in the same call.
  EXPECT_EQ(tiles, (std::vector<std::int32_t>{kRestTile, kHotTile, kHotTile, kRestTile, kRestTile,
                                              kHotTile, kHotTile, kRestTile}));
  EXPECT_EQ(fired, (std::vector<bool>{false, false, false, true, false, false, false, true}));
  // 30 + 1000 * 10 / 100 - 20 each time.
  EXPECT_EQ(EffectsFixture::Booked(mob), 2 * 110);
  EXPECT_EQ(flame->curRound(), 0);
}

TEST(FlamethrowerTest, AnIdleOneCountsAndResetsAndACycleOfOneFiresEveryRound) {
  EffectsFixture f;
  Flamethrower* idle = f.Flame(4, 8);
  Actor* mob = f.Target(4, 8, 0);
  // The idle one counts to 4 and resets as an active one does, but neither changes its tile nor
  // books damage.
  for (int round = 1; round <= 4; ++round) EXPECT_EQ(idle->OnEnterRound(), nullptr);
  EXPECT_EQ(idle->curRound(), 0);
  EXPECT_EQ(f.Tile(*idle), kRestTile);
  EXPECT_EQ(EffectsFixture::Booked(mob), 0);

  // Copied before the table is loaded again, since the pointer belongs to the old rows.
  FlamethrowerData every = *f.rows->loader->GetConfigData<FlamethrowerData>(kFlameRow);
  // Each round is now the end of a cycle, so the heating round 2 is not reached.
  every.round = 1;
  f.rows->Load<FlamethrowerTable>({every});
  // Created after the reload, so that it picks up the changed row.
  Flamethrower* quick = f.Flame(6, 9);
  quick->set_hasActivate(true);
  // Taken after the creation, so that the rebuild for placing the tile is not counted.
  const int builds = f.builds;
  for (int round = 1; round <= 3; ++round) EXPECT_NE(quick->OnEnterRound(), nullptr);
  EXPECT_EQ(f.Tile(*quick), kRestTile);
  EXPECT_EQ(f.builds, builds);  // never heated, never rebuilt
}

TEST(FlamethrowerTest, ItsCycleAndChoiceGoToTheSaveAndComeBack) {
  EffectsFixture f;
  Flamethrower* flame = f.Flame(4, 8);
  flame->set_hasActivate(true);
  flame->OnEnterRound();
  flame->OnEnterRound();
  const NFMsg::SceneObjDynamic saved = *flame->GetSceneObjDynamic();
  // The round in the cycle; the next value is the active flag stored as 1.
  EXPECT_EQ(saved.intparam1(), 2);
  EXPECT_EQ(saved.intparam2(), 1);
  f.DestroySceneObj(flame);
  // Destroying clears the flag, so the restored one must get it from the record.
  EXPECT_FALSE(flame->hasActivate());
  Flamethrower* back = f.Flame(4, 8, &saved);
  EXPECT_EQ(back->curRound(), 2);
  EXPECT_TRUE(back->hasActivate());
  // It was laid out with the resting tile. The hot one follows from the restored round 2, without
  // waiting for another round.
  EXPECT_EQ(f.Tile(*back), kHotTile);

  engine::testing::LogCapture log;
  f.Create(SceneObjType::Flamethrower, 6, 9, 1, kRestTile, MoveDirection::Backward, 9799);
  EXPECT_TRUE(log.Mentions("Can not find FlamethrowerData id = 9799 xpos = 6 ypos = 9"));
}

}  // namespace
}  // namespace varnos
