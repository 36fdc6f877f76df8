/*
 * Sets the property sets, hit points and abilities of an actor record directly and checks what it
 * computes and reports from them. The fixture loads one model row with id 1, and the records name
 * that row. Resource paths and partner texts are checked without an actor record. Refusals are
 * counted in the log that comes from the base fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/team/ActorInfo.h"
#include "data/team/MsgPartner.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

// A record whose property sets the test fills.
class SetsInfo : public ActorInfo {
 public:
  explicit SetsInfo(std::int32_t modelID) { InitActorInfo(modelID); }
  // Hands out a reference, so a test writes straight into the set from which GetProperty is
  // computed.
  AttributeProtectSet& base() { return mBaseProperty; }
  AttributeProtectSet& extra() { return mExProperty; }
};

class ActorInfoTest : public TeamTest {
 protected:
  // Row 1 is in place before a test body makes a record for model 1; its quality 3 comes back in
  // the icon name partner3.
  ActorInfoTest() {
    ModelData model;
    model.id = 1;
    model.quality = 3;
    model.actorPath = "Mob/Slime";
    model.bullettPath = "fireball";
    model.talkPreview = "Talk/Slime";
    model.uiPreview = "UI/Slime";
    Load<ModelTable>({model});
    GameUtils::Init();
  }
};

TEST_F(ActorInfoTest, PropertiesAddTheRateOfTheBasicPartAndTheAdditionalPart) {
  struct Case {
    std::int32_t basic, rate, additional, expected;
  };
  // Rates count in ten-thousandths and scale the basic part alone: 1000 * 1.25 + 50 = 1300. For 3
  // * 1.25 + 4 = 7.75 the result is 7, so the fraction is cut off. A negative rate lowers the
  // value: 1000 * 0.75 = 750.
  for (Case c : {Case{1000, 2500, 50, 1300}, Case{3, 2500, 4, 7}, Case{1000, -2500, 0, 750}}) {
    SetsInfo info(1);
    info.base().SetAttributeValue(PropertyType::PhysicalAttack, c.basic);
    info.extra().SetAttributeValue(PropertyType::PhysicalAttackRate, c.rate);
    info.extra().SetAttributeValue(PropertyType::PhysicalAttack, c.additional);
    EXPECT_EQ(info.GetProperty(PropertyType::PhysicalAttack), c.expected) << c.basic;
    // The parts are added without the rate, so the first case gives 1050 here and 1300 above.
    EXPECT_EQ(info.GetPartProperty(PropertyType::PhysicalAttack, PropertyPart::all),
              c.basic + c.additional);
  }
  SetsInfo info(1);
  EXPECT_EQ(info.qualityIcon(), "partner3");
}

TEST_F(ActorInfoTest, ChallengeHitPointsComeBackOnceAndOnlyAfterAChallenge) {
  SetsInfo info(1);
  info.base().SetAttributeValue(PropertyType::MaxHp, 100);
  info.SetHp(40);
  // Leaving an ordinary map for another changes nothing.
  info.EnterChallengeHp(false);
  EXPECT_EQ(info.hp(), 40);
  // Entering puts the current 40 aside in tmpHp and fills hp to MaxHp. Leaving brings the 40 back
  // and sets tmpHp to 0, which stands for nothing put aside.
  info.EnterChallengeHp(true);
  EXPECT_EQ(info.hp(), 100);
  EXPECT_EQ(info.tmpHp(), 40);
  // A second challenge map keeps the hit points put aside first.
  info.SetHp(70);
  info.EnterChallengeHp(true);
  EXPECT_EQ(info.tmpHp(), 40);
  info.EnterChallengeHp(false);
  EXPECT_EQ(info.hp(), 40);
  EXPECT_EQ(info.tmpHp(), 0);
  // Hurt on an ordinary map, the next map change restores nothing stale.
  info.SetHp(15);
  info.EnterChallengeHp(false);
  EXPECT_EQ(info.hp(), 15);
}

TEST_F(ActorInfoTest, AbilitiesAreReportedAsTheyComeAndGoAndOnlyLearnedOnesCount) {
  AbilityData row;
  row.id = 7;
  row.abilityRankIDs = "70";
  // Both abilities share rank 70, so counting the unlearned one as well would give a combat value
  // of 24 instead of 12.
  AbilityData other = row;
  other.id = 8;
  Load<AbilityTable>({row, other});
  AbilityRankData rank;
  rank.id = 70;
  rank.pingFen = 12;
  Load<AbilityRankTable>({rank});
  SetsInfo info(1);
  std::vector<std::pair<std::int32_t, bool>> seen;
  info.actionAbilityInfoUpdate.Add(
      [&](AbilityInfo* a, bool added) { seen.emplace_back(a->configID(), added); });
  // Made with 1, ability 7 counts as learned; made with 0, ability 8 does not, yet it is held and
  // reported all the same.
  info.AddAbilityInfo(AbilityInfo::NewAbilityInfo(7, 1, &info));
  info.AddAbilityInfo(AbilityInfo::NewAbilityInfo(8, 0, &info));
  // Neither null nor the removal of an id that is not held causes a report, so seen ends with four
  // entries.
  info.AddAbilityInfo(nullptr);
  EXPECT_EQ(info.GetAbilityInfoList().size(), 1u);
  EXPECT_EQ(info.GetCombatValue(), 12);
  EXPECT_EQ(info.RemoveAbilityInfo(9), nullptr);
  info.RemoveAllAbilityInfo();
  EXPECT_TRUE(info.abilitys().empty());
  EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, bool>>{
                      {7, true}, {8, true}, {7, false}, {8, false}}));
}

TEST_F(ActorInfoTest, ResourcePathsStayInsideTheirFolders) {
  struct Case {
    const char* text;
    const char* actor;
  };
  for (Case c : {Case{"Mob/Slime", "Actor/Mob/Slime"}, Case{"../UIPrefab/LoginWindow", ""},
                 Case{"/etc/passwd", ""}, Case{"Mob/../../x", ""}, Case{"", ""}}) {
    auto row = std::make_shared<ModelData>();
    row->actorPath = c.text;
    EXPECT_EQ(ModelInfo(row).actorPath(), c.actor) << c.text;
  }
  // The empty text gives an empty path without an error, which leaves three refusals among the
  // five cases.
  EXPECT_EQ(log.Count(engine::LogType::Error, "refused the resource path"), 3u);
  EXPECT_EQ(ModelInfo::ResourcePath("Weapon/", "Sword"), "Weapon/Sword");
  // A backslash separates folders too, so this is refused like its forward-slash form.
  EXPECT_EQ(ModelInfo::ResourcePath("Prefabs/Effect/", "..\\x"), "");
  auto info = ModelInfo::NewModelInfo(1);
  EXPECT_EQ(info.bullettPath(), "Prefabs/Effect/fireball");
  EXPECT_EQ(info.GetPreview(PreviewType::talk), "Preview/Talk/Slime");
}

TEST_F(ActorInfoTest, PartnerRecordsParseWholeOrNotAtAll) {
  // Ten fields parted by &. An ability is a triple whose second number is its configID. A book is
  // a pair, and a later pair for the same id wins, so 31 ends at 4.
  auto full = MsgPartner::Parse("5&2&3&4&1&6&1&0&501,7,2;502,8,1&31,2;32,1;31,4");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->id, 5);
  EXPECT_EQ(full->configID, 2);
  EXPECT_EQ(full->level, 3);
  EXPECT_EQ(full->exp, 4);
  EXPECT_EQ(full->awakeCount, 1);
  EXPECT_EQ(full->mp, 6);
  EXPECT_EQ(full->formation, 1);
  EXPECT_EQ(full->dying, 0);
  ASSERT_EQ(full->abilitys.size(), 2u);
  EXPECT_EQ(full->abilitys[1].configID, 8);
  EXPECT_EQ(full->propBooks, (std::map<std::int32_t, std::int32_t>{{31, 4}, {32, 1}}));
  // Empty pieces are dropped before the fields are counted, so ten remain, with 0 as formation and
  // 1 as dying. A lone 0 in a list field means an empty list.
  auto bare = MsgPartner::Parse("&5&2&&3&4&0&6&0&1&0&0&");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->abilitys.empty());
  EXPECT_EQ(bare->dying, 1);
  // One bad field voids the record: nine fields instead of ten, an id that is no number, an
  // ability of two numbers instead of three, or a book id that is no number.
  for (const char* bad : {"5&2&3&4&0&6&1&0&0", "x&2&3&4&0&6&1&0&0&0", "5&2&3&4&0&6&1&0&7,1&0",
                          "5&2&3&4&0&6&1&0&0&a,1", ""})
    EXPECT_FALSE(MsgPartner::Parse(bad)) << bad;
}

}  // namespace
}  // namespace varnos::testing
