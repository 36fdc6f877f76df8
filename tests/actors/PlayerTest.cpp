/*
 * Checks the hero as the scene's view of the team's lead partner. Hit points, buffs, level and
 * equipment live in the partner record, and the tests change them there or fire events to see
 * whether the hero follows. The fixture loads the tables first, then adds two partners and makes
 * row 1 the lead, so that Hero can build the player at cell (4, 8). Other tests check the messages
 * sent in combat, the sounds played and the mobs woken by the hero's approach.
 */
#include <gtest/gtest.h>

#include "abilities/AbilityImpact.h"
#include "abilities/BuffImpact.h"
#include "core/events/EventGenerator.h"
#include "data/team/BuffInfo.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/ItemSubType.h"
#include "features/items/EquipSuitCtrl.h"
#include "features/items/EquipSuitInfo.h"
#include "tests/actors/ActorFixture.h"

namespace varnos::testing {
namespace {

constexpr std::int32_t kHeroModel = 10;
constexpr std::int32_t kSword = 3101;

class PlayerTest : public ActorTest {
 protected:
  PlayerTest() {
    // The factory is a static member, shared by the whole program and not owned by one fixture.
    // Each call hands a new controller to its caller.
    IEquipSuitCtrl::factory = [](PartnerInfo& wearer) -> std::unique_ptr<IEquipSuitCtrl> {
      return std::make_unique<EquipSuitCtrl>(wearer);
    };
    ModelData model;
    model.id = kHeroModel;
    model.modelType = ModelType::model3D;
    model.actorPath = "Partner/Aldric";
    model.attackType = AttackType::Common;
    model.attackRange = 1;
    model.attackSound = "sword";
    model.dieSound = "fall";
    AddModel(model);
    PartnerData lead = Partner(1, kMobProperty, kHeroModel);
    lead.simpleNameLid = 601;
    // The second partner has another property row, so a change of lead shows in the maximum hit
    // points.
    PartnerData second = Partner(2, kSmallProperty, kHeroModel);
    second.simpleNameLid = 602;
    Load<PartnerTable>({lead, second});
    texts.texts[601] = "Aldric";
    texts.texts[602] = "Mira";
    BagItemData sword;
    sword.id = kSword;
    sword.itemType = static_cast<std::int32_t>(ItemSubType::Weapon);
    sword.weaponPath = "Sword";
    Load<BagItemTable>({sword});
    AbilityData suitAbility;
    suitAbility.id = 40;
    suitAbility.abilityType = static_cast<AbilityType>(1);
    suitAbility.abilityRankIDs = "";
    Load<AbilityTable>({suitAbility});
    EquipSuitData suitRow;
    suitRow.id = 50;
    suitRow.ability = 40;
    Load<EquipSuitTable>({suitRow});
    // The lead's record is kept for the tests. It has 1001 as its own id and 1 as its row id, and
    // SetPartnerID takes the row id.
    partner = team->AddPartner(Msg(1001, 1, 1));
    team->AddPartner(Msg(1002, 2, 1));
    team->SetPartnerID(1);
  }

  Player* Hero() { return dynamic_cast<Player*>(manager->CreatePlayer(4, 8, false)); }

  // Equips a whole sword, 10 of 10 durability, with its wearer set beforehand. The piece is
  // returned so that a test can break it while it is still worn.
  std::shared_ptr<EquipItemInfo> Wear() {
    auto piece = std::make_shared<EquipItemInfo>(loader->GetConfigData<BagItemData>(kSword));
    piece->set_maxDurable(10);
    piece->set_durable(10);
    piece->set_partnerInfo(partner);
    partner->SetEquip(ItemSubType::Weapon, piece);
    return piece;
  }

  std::shared_ptr<PartnerInfo> partner;
};

TEST_F(PlayerTest, StandsOnTheLeadPartnerWithItsHitPointsCampAndBuffRecords) {
  ASSERT_NE(partner, nullptr);
  // Hit points and buff are set before the hero exists, so it can only have got them from the
  // partner.
  partner->SetHp(640);
  partner->AddBuffInfo(BuffInfo::NewBuffInfo(kStackBuff));
  Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(Player::Instance(), hero);
  EXPECT_EQ(hero->partnerInfo(), partner);
  EXPECT_EQ(hero->hp(), 640);
  EXPECT_EQ(hero->tallyBook.curHp(), 640);
  EXPECT_EQ(hero->targetCamp, AttackTargetCamp::partner);
  EXPECT_NE(hero->actorCanvas.get(), nullptr);
  // The partner's buff is rebuilt on the hero without a second record.
  EXPECT_TRUE(hero->HasBuff(kStackBuff));
  EXPECT_EQ(partner->buffList().size(), 1u);
}

TEST_F(PlayerTest, APartnersShortNameFromThePackComesReadyForALabel) {
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->simpleName(), "Aldric");
  // The text changes after the partner was made, so the name has to be looked up at each call. The
  // zero-width space after the bracket keeps the name from reading as a colour tag.
  texts.texts[601] = "[ff0000]Aldric";
  EXPECT_EQ(partner->simpleName(), "[\u200Bff0000]Aldric");
}

// The ledger starts at 100 and settles each hit at once: 100 - 30 = 70, 70 - 25 = 45, and 45 - 60
// stops at 0 instead of -15. The attack and the death then add one message each, which makes five.
TEST_F(PlayerTest, ReportsHurtsFromTheSettledLedgerAndAttacksAndDeathToTheServer) {
  Connect();
  partner->SetHp(100);
  Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  Mob* mob = NewMob(4, 9);
  // Two hits of one round each report what the ledger settles, not the start minus the hit.
  hero->PerformDamage(mob, PropertyAtkType::Physical, 30, 14, false);
  hero->PerformDamage(mob, PropertyAtkType::Physical, 25, 14, false);
  hero->PerformDamage(mob, PropertyAtkType::Physical, 60, 14, false);
  hero->OnAttack(mob);
  // Gives the death a buff to clear, without which the check for an empty list would prove little.
  hero->AddBuff(nullptr, kPlainBuff);
  hero->OnDeath();
  EXPECT_EQ(Sent(5),
            (std::vector<std::string>{"cAttackHurt 0 70", "cAttackHurt 0 45", "cAttackHurt 0 0",
                                      "cAttackHurt 1 100", "cParterDie 1001"}));
  // The real hit points change only when the nodes play; death takes the buffs, not the hero.
  EXPECT_EQ(hero->hp(), 100);
  EXPECT_TRUE(hero->buffImpacts.empty());
  EXPECT_EQ(manager->GetSceneActor(4, 8), hero);
}

// A living hero goes from 10 to full in both the real hit points and the ledger. A dead one stays
// at 0 in both, so a level never revives, but the sound plays either way.
TEST_F(PlayerTest, ALevelUpHealsALivingHeroAndAlwaysPlaysItsSound) {
  for (bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "living");
    partner->SetHp(dead ? 0 : 10);
    Player* hero = Hero();
    ASSERT_NE(hero, nullptr);
    // Drops the sounds played while the hero was created, so that the search below sees just those
    // of the level-up.
    sound.played.clear();
    partner->SetLevel(partner->level() + 1);
    EXPECT_EQ(hero->hp(), dead ? 0 : hero->maxHp());
    EXPECT_EQ(hero->tallyBook.curHp(), dead ? 0 : hero->maxHp());
    EXPECT_NE(std::find(sound.played.begin(), sound.played.end(), "levelup"), sound.played.end());
    // The next pass needs a new hero, built from the partner's new hit points on the same cell.
    manager->RemoveSceneObjByData(hero, true, false);
  }
}

// The model's own attack sound is heard only with a weapon in hand; bare hands play another one.
// Durability 0 takes the weapon off the model although the piece is still equipped.
TEST_F(PlayerTest, TheWeaponFollowsEquipAndBreakAndTheAttackSoundFollowsTheWeapon) {
  Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  ActorCanvas* model = hero->actorCanvas.get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->weaponGO(), nullptr);
  sound.played.clear();
  hero->OnAttack(nullptr);
  EXPECT_EQ(sound.played, std::vector<std::string>{"roubo"});

  auto sword = Wear();
  EXPECT_NE(model->weaponGO(), nullptr);
  sound.played.clear();
  hero->OnAttack(nullptr);
  EXPECT_EQ(sound.played, std::vector<std::string>{"sword"});

  sword->set_durable(0);
  EXPECT_EQ(model->weaponGO(), nullptr);
}

TEST_F(PlayerTest, SuitAbilitiesComeAndGoForTheHerosPartnerOnly) {
  Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  // The hero may already have abilities, so the counts are compared with this one and not with
  // fixed numbers.
  const std::size_t before = hero->abilityImpacts.size();
  auto suit = EquipSuitInfo::NewEquipSuitInfo(loader->GetConfigData<EquipSuitData>(50), *partner);
  ASSERT_NE(suit, nullptr);
  ASSERT_NE(suit->abilityInfo(), nullptr);
  auto other = team->GetPartner(1002);
  // The event is fired with a pointer to the base type ActorInfo, so the partner is converted
  // before the call.
  ActorInfo* otherInfo = other.get();
  EventGenerator::FireEvent(GeneratorType::EquipSuitUpdate, otherInfo, suit.get(), true);
  EXPECT_EQ(hero->abilityImpacts.size(), before);
  ActorInfo* mine = partner.get();
  EventGenerator::FireEvent(GeneratorType::EquipSuitUpdate, mine, suit.get(), true);
  EXPECT_EQ(hero->abilityImpacts.size(), before + 1);
  EventGenerator::FireEvent(GeneratorType::EquipSuitUpdate, mine, suit.get(), false);
  EXPECT_EQ(hero->abilityImpacts.size(), before);
}

// The player object and its cell stay the same, so pointers to the hero remain good across a
// change of lead. Only the partner behind it changes, seen here in id 2 and a maximum of 100 hit
// points.
TEST_F(PlayerTest, ANewLeadPartnerRebuildsTheHeroInPlace) {
  Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  team->SetPartnerID(2);
  EXPECT_EQ(Player::Instance(), hero);
  EXPECT_EQ(hero->partnerInfo()->partnerID(), 2);
  EXPECT_EQ(hero->xPos(), 4);
  EXPECT_EQ(hero->yPos(), 8);
  EXPECT_EQ(hero->maxHp(), 100);
  EXPECT_NE(hero->actorCanvas.get(), nullptr);
}

// Both mobs are of kind 8 and sleep in row 14. The hero's step from row 8 to row 9 brings them
// from 6 rows away to 5, which wakes the first and records the kind. The second stays asleep, even
// one row closer, because its kind has had its dialog.
TEST_F(PlayerTest, AMobKindsCloseDialogOpensOnceAsTheHeroComesNear) {
  MobData talker;
  talker.id = 8;
  talker.modelID = kSpriteModel;
  talker.propertyId = kMobProperty;
  talker.sleep = 1;
  talker.closeDialogID = 77;
  AddMob(talker);
  Mob* first = NewMob(4, 14, 8);
  Mob* second = NewMob(5, 14, 8);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  hero->SetPosition(Utils::CoordinationToPoint(4, 9));
  EXPECT_EQ(hero->closeDialogMobs(), std::set<std::int32_t>{8});
  EXPECT_FALSE(first->isSleep());
  EXPECT_TRUE(second->isSleep());
  hero->SetPosition(Utils::CoordinationToPoint(4, 10));
  EXPECT_TRUE(second->isSleep());
}

}  // namespace
}  // namespace varnos::testing
