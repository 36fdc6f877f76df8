/*
 * Checks what traps and springs answer when a round begins. A trap takes its item from its
 * sprite's resource row or from CreateByItem, and that item's recipe gives its rounds, level limit
 * and buffs. It counts down each round and restarts with a shorter count once somebody stands on
 * it; at zero it leaves the map. Both kinds answer with a ParallelNode whose children are
 * inspected here without being performed, so state checked right after OnEnterRound was changed
 * while the answer was built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/AddBuffNode.h"
#include "abilities/EffectNode.h"
#include "abilities/perform/ParallelNode.h"
#include "data/tables/ItemRows.h"
#include "data/team/ItemSubType.h"
#include "data/team/MsgCombin.h"
#include "data/team/TeamManager.h"
#include "tests/world/kinds/KindsFixture.h"
#include "world/kinds/Spring.h"
#include "world/kinds/Trap.h"

namespace varnos {
namespace {

using testing::KindsFixture;

constexpr std::int32_t kIceTrapItem = 3301;
constexpr std::int32_t kPoisonTrapItem = 3302;
// The level and stage ids are computed from the recipe id: 990 gives level 990001 and stages 9901
// and 9902. A new recipe number must not collide with these.
constexpr std::int32_t kIceRecipe = 990;
constexpr std::int32_t kPoisonRecipe = 991;
constexpr std::int32_t kStandBuff = 2;
constexpr std::int32_t kStageTwoBuff = 4;

// Two trap items, ice and poison, whose recipes give at level 1: actors up to level 5, range 5
// rounds, count 3 rounds once armed, buff 2; at upgrade stage 2 a second buff 4. The laid-out
// trap sprite's row names the ice trap item.
struct TrapFixture : KindsFixture {
  // The notice recorder is registered by address and is a member, so the destructor has to
  // unregister it.
  TrapFixture() {
    team = std::make_unique<TeamManager>();
    team->Init();
    IGameNotice::SetCurrent(&notice);
    std::vector<BagItemData> items;
    std::vector<CombinData> recipes;
    std::vector<CombinLevelData> levels;
    std::vector<CombinUpData> stages;
    // The first entry spells out the tuple type and the second, a plain braced list, takes it
    // over.
    for (auto [item, recipe, type] : {std::tuple{kIceTrapItem, kIceRecipe, ItemSubType::IceTrap},
                                      {kPoisonTrapItem, kPoisonRecipe, ItemSubType::DuTrap}}) {
      BagItemData row;
      row.id = item;
      row.itemType = static_cast<int>(type);
      row.matID = recipe;
      items.push_back(row);
      CombinData combin;
      combin.id = recipe;
      combin.levelIDs = recipe;
      // The stage ids are written as a comma-separated text, here "9901,9902", and must match the
      // ids given to the stage rows below.
      combin.upIDs = std::to_string(recipe * 10 + 1) + "," + std::to_string(recipe * 10 + 2);
      recipes.push_back(combin);
      CombinLevelData level;
      level.id = recipe * 1000 + 1;
      level.intParam = 5;
      level.rangeParam = 5;
      level.countParam = 3;
      level.buffID = kStandBuff;
      levels.push_back(level);
      for (int stage = 1; stage <= 2; ++stage) {
        CombinUpData up;
        up.id = recipe * 10 + stage;
        up.maxLevel = 1;
        // Stage 1 carries buff 0, so a recipe that has not been raised to stage 2 adds nothing to
        // the level's own buff.
        up.buffID = stage == 2 ? kStageTwoBuff : 0;
        stages.push_back(up);
      }
    }
    rows->Load<BagItemTable>(items);
    rows->Load<CombinTable>(recipes);
    rows->Load<CombinLevelTable>(levels);
    rows->Load<CombinUpTable>(stages);
    ResourcesData trap = Resource(testing::kTrapSprite);
    trap.itemID = kIceTrapItem;
    rows->Load<ResourcesTable>({trap});
  }
  ~TrapFixture() { IGameNotice::SetCurrent(nullptr); }

  // Goes through Create, so the trap finds its item through the resource row of its sprite, and a
  // saved record can be handed in.
  Trap* LaidOut(int x, int y, const NFMsg::SceneObjDynamic* saved = nullptr) {
    return static_cast<Trap*>(Create(SceneObjType::Trap, x, y, 2, testing::kTrapSprite,
                                     MoveDirection::Backward, 0, saved));
  }
  // Only places the trap and then hands it the item's row directly, with no creator. This is how
  // the poison trap is made, since the sprite's resource row names the ice item.
  Trap* ByItem(int x, int y, std::int32_t item) {
    auto* trap = static_cast<Trap*>(Place(SceneObjType::Trap, x, y, 2, testing::kTrapSprite));
    LoaderManager* loader = LoaderManager::Instance();
    trap->CreateByItem(nullptr, loader->GetConfigData<BagItemData>(item));
    return trap;
  }
  // The recipe is raised through the team, the same way a learned recipe arrives as a message.
  void LearnStageTwo(std::int32_t recipe) {
    MsgCombin learned;
    learned.configID = recipe;
    learned.up = 2;
    team->OpenCombin(learned, true);
  }
  // The buffs of the add-buff nodes of a round's answer, with their receivers.
  static std::vector<std::pair<Actor*, std::int32_t>> Buffs(const PerformNodePtr& node) {
    std::vector<std::pair<Actor*, std::int32_t>> out;
    auto* all = dynamic_cast<ParallelNode*>(node.get());
    if (!all) return out;
    for (const auto& child : all->cmdList())
      if (auto* add = dynamic_cast<AddBuffNode*>(child.get()))
        out.emplace_back(add->actor(), add->buffId());
    return out;
  }

  testing::RecordingNotice notice;
  std::unique_ptr<TeamManager> team;
};

TEST(TrapTest, RoundsFromTheRecipeUnarmedThenArmed) {
  TrapFixture f;
  Trap* idle = f.LaidOut(3, 5);
  EXPECT_EQ(idle->mItemData->id, kIceTrapItem);
  EXPECT_EQ(idle->curRound, 5);
  EXPECT_FALSE(idle->curJiHuo);
  // Nobody steps on it: gone in its fifth round, its tile cleared.
  for (int round = 1; round <= 4; ++round) EXPECT_EQ(idle->OnEnterRound(), nullptr);
  EXPECT_TRUE(f.Registered(idle));
  // The count goes from 5 to 1 in the four rounds above; this one brings it to 0 and takes the
  // trap off the map.
  idle->OnEnterRound();
  EXPECT_FALSE(f.Registered(idle));
  EXPECT_EQ(f.Tile(*idle), -1);

  // A mob steps on it in its third round: armed, the count restarts and that round counts.
  Trap* trap = f.LaidOut(6, 8);
  trap->OnEnterRound();
  trap->OnEnterRound();
  EXPECT_EQ(trap->curRound, 3);
  Actor* mob = f.AddModelActor(6, 8, 101);
  // Arming sets the count to the recipe's 3, and the arming round is then taken off at once, which
  // leaves 2.
  PerformNodePtr node = trap->OnEnterRound();
  EXPECT_TRUE(trap->curJiHuo);
  EXPECT_EQ(trap->curRound, 2);
  EXPECT_EQ(f.Tile(*trap), testing::kTrapArmed);
  // Only the drawn tile changes to the armed one; the trap's own sprite id stays the same.
  EXPECT_EQ(trap->spriteId, testing::kTrapSprite);
  EXPECT_EQ(TrapFixture::Buffs(node),
            (std::vector<std::pair<Actor*, std::int32_t>>{{mob, kStandBuff}}));
  const NFMsg::SceneObjDynamic* saved = trap->GetSceneObjDynamic();
  EXPECT_EQ(saved->nowid(), trap->sceneObjID);
  // In the record the first parameter is the rounds left and the third is the armed flag.
  EXPECT_EQ(saved->intparam1(), 2);
  EXPECT_EQ(saved->intparam3(), 1);
}

// The recipe allows actors up to level 5 and this one has level 6. The limit withholds only the
// buff: the trap still arms, counts 3 down to 2, and gives the notice again in the next round.
TEST(TrapTest, AnActorAboveTheRecipeLevelGetsTheNoticeButStillArmsIt) {
  TrapFixture f;
  Trap* trap = f.ByItem(4, 6, kIceTrapItem);
  EXPECT_EQ(trap->curRound, 5);
  f.AddModelActor(4, 6, 101, /*level=*/6);
  PerformNodePtr node = trap->OnEnterRound();
  // Buffs would also be empty for a null answer, so the node type is established first.
  ASSERT_NE(dynamic_cast<ParallelNode*>(node.get()), nullptr);
  EXPECT_TRUE(TrapFixture::Buffs(node).empty());
  EXPECT_EQ(f.notice.notices, std::vector<std::int32_t>{Trap::kLevelNotice});
  EXPECT_TRUE(trap->curJiHuo);
  EXPECT_EQ(trap->curRound, 2);
  trap->OnEnterRound();
  EXPECT_EQ(f.notice.notices.size(), 2u);
}

// Each case gets a fresh fixture, so a stage learned for one recipe does not carry over to the
// other.
TEST(TrapTest, TheSecondStageBuffGoesToTheHeroForPoisonAndToTheStanderForIce) {
  struct Case {
    std::int32_t item;
    std::int32_t recipe;
    bool toHero;
  };
  for (const Case& c :
       {Case{kPoisonTrapItem, kPoisonRecipe, true}, Case{kIceTrapItem, kIceRecipe, false}}) {
    SCOPED_TRACE(c.item);
    TrapFixture f;
    f.LearnStageTwo(c.recipe);
    // The hero stands away from the trap, so a buff on the hero can only come from the rule for
    // poison and not from standing on the cell.
    Player* hero = f.AddHero(9, 9);
    Trap* trap = f.ByItem(4, 6, c.item);
    Actor* mob = f.AddModelActor(4, 6, 101);
    auto buffs = TrapFixture::Buffs(trap->OnEnterRound());
    Actor* second = c.toHero ? static_cast<Actor*>(hero) : mob;
    // The order counts as well: the level's buff for the stander comes first, the stage's buff
    // second.
    EXPECT_EQ(buffs, (std::vector<std::pair<Actor*, std::int32_t>>{{mob, kStandBuff},
                                                                   {second, kStageTwoBuff}}));
  }
}

TEST(TrapTest, ARestoredTrapKeepsItsRoundsAndShowsItsArmedTile) {
  TrapFixture f;
  NFMsg::SceneObjDynamic saved;
  // The arguments are layer, x and y, the same place where the trap is created below.
  saved.set_nowid(Korbane::GridMap::GetPoint(2, 3, 5));
  saved.set_oldid(Korbane::GridMap::GetPoint(2, 3, 5));
  saved.set_intparam1(2);
  saved.set_intparam2(0);
  saved.set_intparam3(1);
  Trap* trap = f.LaidOut(3, 5, &saved);
  EXPECT_TRUE(trap->curJiHuo);
  EXPECT_EQ(trap->curRound, 2);
  // A restored armed trap has to show its armed tile straight away, without waiting for a round.
  EXPECT_EQ(f.Tile(*trap), testing::kTrapArmed);
  // Released, it starts its next life unarmed.
  f.DestroySceneObj(trap);
  EXPECT_EQ(trap->curRound, 0);
  EXPECT_FALSE(trap->curJiHuo);
  EXPECT_EQ(trap->mItemData, nullptr);
  Trap* next = f.LaidOut(6, 8);
  // The same object comes back from the release, so any field left from its first life would show
  // up in the second.
  EXPECT_EQ(next, trap);
  EXPECT_FALSE(next->curJiHuo);
  EXPECT_EQ(next->curRound, 5);
}

TEST(TrapTest, ALaidOutTrapWithoutItsItemRowIsLoggedAndHarmless) {
  TrapFixture f;
  ResourcesData broken = KindsFixture::Resource(testing::kTrapSprite);
  broken.itemID = 4040;
  // The row loaded here names an item that does not exist, so this has to happen before the trap
  // is created.
  f.rows->Load<ResourcesTable>({broken});
  f.world.errors.clear();
  Trap* trap = f.LaidOut(3, 5);
  EXPECT_EQ(f.world.errors, std::vector<std::string>{"can not find BagItemData itemID = 4040"});
  EXPECT_EQ(trap->curRound, 0);
  f.AddModelActor(3, 5, 101);
  // With no item there are no rounds: the count starts at 0, so the first round removes the trap
  // and gives no buff, although a mob stands on it.
  PerformNodePtr node = trap->OnEnterRound();
  EXPECT_TRUE(TrapFixture::Buffs(node).empty());
  EXPECT_FALSE(f.Registered(trap));
}

// Four targets cover the cases: a full hero on the spring's own cell, a wounded mob diagonally
// next to it, a full mob on the other diagonal, and a wounded mob out of reach.
TEST(SpringTest, HealsTheWoundedLivingTargetsAroundIt) {
  KindsFixture f;
  SceneObj* spring = f.Create(SceneObjType::Spring, 5, 7, 2, testing::kSpringSprite);
  Player* hero = f.AddHero(5, 7);
  Actor* wounded = f.AddModelActor(6, 8, 101, 1, 50);
  wounded->tallyBook.set_curHp(20);
  f.AddModelActor(4, 6, 101, 1, 50);        // full: nothing
  Actor* far = f.AddModelActor(7, 7, 101);  // two cells away
  far->tallyBook.set_curHp(5);
  PerformNodePtr node = spring->OnEnterRound();
  auto* all = dynamic_cast<ParallelNode*>(node.get());
  ASSERT_NE(all, nullptr);
  // The hero is full: one recovery and its effect, for the wounded mob, without a sound.
  ASSERT_EQ(all->cmdList().size(), 2u);
  auto* effect = dynamic_cast<EffectNode*>(all->cmdList()[1].get());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->lifeTarget(), wounded);
  EXPECT_EQ(effect->place(), ActorPlace::bottom);
  EXPECT_EQ(effect->path(), Spring::kHealEffect);
  EXPECT_EQ(effect->sound(), "");
  // The mob's hit points have already gone from 20 to 30, although the node was not performed.
  EXPECT_EQ(wounded->tallyBook.curHp(), 30);
  (void)hero;
}

TEST(SpringTest, TheHerosHealPlaysItsSoundAndNobodyWoundedGivesNothing) {
  KindsFixture f;
  SceneObj* spring = f.Create(SceneObjType::Spring, 5, 7, 2, testing::kSpringSprite);
  // Asked while nobody is around, the spring gives null and not an empty ParallelNode.
  EXPECT_EQ(spring->OnEnterRound(), nullptr);
  Player* hero = f.AddHero(5, 8);
  // The maximum of 80 is what makes the 10 hit points set below count as wounded.
  hero->actorInfo = std::make_shared<testing::TestInfo>(
      std::initializer_list<std::pair<PropertyType, std::int32_t>>{{PropertyType::MaxHp, 80}});
  hero->tallyBook.set_curHp(10);
  PerformNodePtr node = spring->OnEnterRound();
  auto* all = dynamic_cast<ParallelNode*>(node.get());
  ASSERT_NE(all, nullptr);
  auto* effect = dynamic_cast<EffectNode*>(all->cmdList().back().get());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->sound(), Spring::kHeroSound);
}

}  // namespace
}  // namespace varnos
