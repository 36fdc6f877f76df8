// The partner record over its rows, the server's state and the equipment it wears.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/team/LiveSkillInfo.h"
#include "tests/features/partners/PartnersTestSupport.h"

namespace varnos::testing {
namespace {

// Checks the numbers a partner record derives from its rows, the server's messages and the
// equipment it wears, and the team's life-skill value built on such records. Partners enter
// through Report or AddPartner, then change through UpdateMsg, setters or server lines sent with
// Dispatch, and the tests read the result back. Record, team and bag work on common state: a sword
// that breaks in the bag or a title given to the team changes a partner's properties with no call
// on the partner itself.
constexpr std::int64_t kCaraId = 605, kDaxId = 606;

class PartnerRecordTest : public PartnersTest {
 protected:
  static std::int32_t Hp(const PartnerInfo& p) { return p.GetProperty(PropertyType::MaxHp); }
  static std::int32_t Atk(const PartnerInfo& p) {
    return p.GetProperty(PropertyType::PhysicalAttack);
  }
  // Sends the piece as the server would, worn by the given partner, with 50 hit points and 20
  // attack as its properties. A durable of 0 makes it a broken piece, which adds nothing.
  void Wear(std::int64_t pieceId, std::int32_t config, std::int64_t partner,
            std::int32_t durable = 10) {
    Dispatch("sEquip " +
             EquipRecord(pieceId, config, partner, 1, "1,50;2,20", "0", "0", "0", "0", durable));
  }
};

TEST_F(PartnerRecordTest, PropertySetsAddTheirSources) {
  struct Case {
    const char* what;
    std::int32_t level;
    std::function<void(PartnerInfo&)> more;
    std::int32_t hp, attack;
  };
  // The growth term is cut to a whole number for each attribute: at level 10 hit points gain 150 x
  // 10 / 100 = 15 and attack 33 x 10 / 100 = 3. On top of that the ability adds 200 hit points
  // from its level 1 on, each reading of the book 10 hit points and 1 attack, and the title 300
  // hit points. Level 1 already includes one hit point of growth, hence 1001.
  const Case cases[] = {
      // Base row plus growth x level / 100 per attribute: 150 x 3 / 100 = 4, 33 x 3 / 100 = 0.
      {"base at level 1", 1, nullptr, 1001, 100},
      {"base at level 3", 3, nullptr, 1004, 100},
      {"base at level 10", 10, nullptr, 1015, 103},
      {"property ability at level 0", 1,
       [](PartnerInfo& p) {
         MsgPartner m = Msg(kCaraId, kCara);
         m.abilitys.push_back({kCaraId * 100 + 1, kPropertyAbility, 0});
         p.UpdateMsg(m);
       },
       1001, 100},
      {"property ability at level 1", 1,
       [](PartnerInfo& p) {
         MsgPartner m = Msg(kCaraId, kCara);
         m.abilitys.push_back({kCaraId * 100 + 1, kPropertyAbility, 1});
         p.UpdateMsg(m);
       },
       1201, 100},
      {"unbroken sword", 1, [this](PartnerInfo&) { Wear(90, kSword, kCaraId); }, 1051, 120},
      {"broken sword", 1, [this](PartnerInfo&) { Wear(90, kSword, kCaraId, 0); }, 1001, 100},
      {"sword broken while worn", 1,
       [this](PartnerInfo&) {
         Wear(90, kSword, kCaraId);
         Dispatch("sEquipAttr 90 durable 0");
       },
       1001, 100},
      {"a book read twice", 1,
       [](PartnerInfo& p) {
         // Readings add up and do not replace each other: two calls with 1 give the same as one
         // call with 2.
         p.SetPropBook(kBook, 1);
         p.SetPropBook(kBook, 1);
       },
       1021, 102},
      {"three of a book at once", 1, [](PartnerInfo& p) { p.SetPropBook(kBook, 3); }, 1031, 103},
      {"a book without its row", 1, [](PartnerInfo& p) { p.SetPropBook(999, 2); }, 1001, 100},
      {"the team's title", 1, [this](PartnerInfo&) { team->AddTitle(kTitle, false); }, 1301, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Team and bag are both replaced for each case. Piece 90 and the partner's id come back in
    // several cases, and a sword or title left from an earlier one would shift the numbers.
    NewTeam();
    bag = std::make_unique<BagManager>();
    bag->Init();
    std::shared_ptr<PartnerInfo> cara = Report(kCaraId, kCara, c.level);
    ASSERT_NE(cara, nullptr);
    if (c.more) c.more(*cara);
    EXPECT_EQ(Hp(*cara), c.hp);
    EXPECT_EQ(Atk(*cara), c.attack);
  }
}

TEST_F(PartnerRecordTest, AMessageRecomputesOnceWithAllItCarries) {
  std::shared_ptr<PartnerInfo> cara = Report(kCaraId, kCara, 1);
  int updates = 0;
  EventListener listener;
  listener.RegisterEvent(GeneratorType::PartnerPropertyUpdate,
                         On([&](const EventArgs*) { ++updates; }));
  // Level, awakening, a property ability and a book in one message.
  MsgPartner m = Msg(kCaraId, kCara);
  m.level = 3;
  m.awakeCount = 1;
  m.abilitys.push_back({kCaraId * 100 + 1, kPropertyAbility, 1});
  m.propBooks[kBook] = 2;
  cara->UpdateMsg(m);
  // The event is raised once for the whole message and not once per field, so a listener does not
  // see a half-applied state.
  EXPECT_EQ(updates, 1);
  // Base 1000, growth 150 x 3 / 100 = 4, ability 200 and two books 20. Attack grows by 33 x 3 /
  // 100 = 0 and gets 2 from the books.
  EXPECT_EQ(Hp(*cara), 1000 + 4 + 200 + 20);
  EXPECT_EQ(Atk(*cara), 100 + 0 + 2);
  EXPECT_EQ(cara->maxLevel(), 6);

  // Joining the formation in a message fills the hit points to the maximum computed with it.
  cara->SetHp(1);
  m.formation = 1;
  m.level = 10;
  // The same message object is sent again, still with two books and the ability. The total has 20
  // and 200 for them, not 40 and 400, so a message states the whole count and does not add to the
  // record. Level 10 is taken as sent although the cap here is 6.
  cara->UpdateMsg(m);
  EXPECT_EQ(cara->hp(), 1000 + 15 + 200 + 20);
}

TEST_F(PartnerRecordTest, APartnerReportedAfterTheLoadCarriesTheTitleAtOnce) {
  team->AddTitle(kTitle, false);
  std::shared_ptr<PartnerInfo> cara = Report(kCaraId, kCara, 1);
  // The title's 300 is in the maximum from the start, and the partner's current hit points begin
  // at that raised maximum.
  EXPECT_EQ(Hp(*cara), 1301);
  EXPECT_EQ(cara->hp(), 1301);
}

TEST_F(PartnerRecordTest, TheFormationFillsHitPointsOnTheWayIn) {
  std::shared_ptr<PartnerInfo> cara = Report(kCaraId, kCara);
  cara->SetHp(5);
  std::vector<PropertyName> changes;
  team->actionPartnerPropertyChange.Add(
      [&](PartnerInfo*, PropertyName n) { changes.push_back(n); });
  cara->SetPartnerAttribute(PropertyName::formation, 1);
  // Only the change from outside to inside fills the hit points. Leaving the formation keeps them
  // at 5.
  EXPECT_EQ(cara->hp(), 1001);
  cara->SetHp(5);
  cara->SetPartnerAttribute(PropertyName::formation, 0);
  EXPECT_EQ(cara->hp(), 5);
  changes.clear();
  // Setting the value the record already holds raises no change event.
  cara->SetPartnerAttribute(PropertyName::formation, 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PartnerRecordTest, ExperienceItemsToTheCap) {
  struct Case {
    std::int32_t level, exp, awake, perAdd, count;
  };
  // Awakening 0 caps at level 4; a level's row asks 100 x level.
  const Case cases[] = {
      {4, 0, 0, 100, 0},   // at the cap
      {3, 50, 0, 100, 3},  // 250 missing
      {1, 0, 0, 100, 6},   // 100 + 200 + 300
      {1, 0, 0, 600, 1},   // exactly
      {1, 0, 0, 599, 2},   // a remainder asks one more
      {5, 0, 1, 300, 2},   // awakening 1 caps at 6: 500 from level 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level * 1000 + c.perAdd);
    NewTeam();
    auto cara = Report(kCaraId, kCara, c.level, 0, c.awake, c.exp);
    EXPECT_EQ(cara->GetMaxExpCount(c.perAdd), c.count);
  }
}

TEST_F(PartnerRecordTest, GapsInTheRowsAreLoggedAndNeutral) {
  // No item helps at a value of 0, whatever is missing.
  auto cara = Report(kCaraId, kCara, 1);
  EXPECT_EQ(cara->GetMaxExpCount(0), 0);
  EXPECT_TRUE(Logged("helps no partner"));

  // Awakening 3 has no row: the cap is the level itself.
  auto beyond = Report(kCaraId + 1, kCara, 2, 0, 3);
  EXPECT_TRUE(Logged("Can not find the PartnerAwakeData id = 0"));
  // With no row to give a cap the partner counts as being at its cap, so no experience item is of
  // use to it.
  EXPECT_EQ(beyond->maxLevel(), 2);
  EXPECT_EQ(beyond->GetMaxExpCount(100), 0);

  // A level row missing in the middle counts 1 experience, with a line.
  std::vector<PartnerLevelData> levels;
  for (int l : {1, 3, 4}) {
    PartnerLevelData row;
    row.id = l;
    row.exp = 100 * l;
    levels.push_back(row);
  }
  Load<PartnerLevelTable>(levels);
  // The partner was reported before this table was loaded, so the rows are looked up at the call.
  // With items worth 1 the count equals the missing experience: row 1 gives 100, the absent row 2
  // gives 1 and row 3 gives 300.
  EXPECT_EQ(cara->GetMaxExpCount(1), 100 + 1 + 300);
  EXPECT_TRUE(Logged("Can not find the PartnerLevelData id = 2"));
}

TEST_F(PartnerRecordTest, MalformedRowListsAreLeftEmpty) {
  PartnerData row;
  row.id = 9;
  row.propertyID = kBase;
  row.modelID = 5;
  row.awakeIDs = "51,x,53";
  row.abilitys = "80;81";
  Load<PartnerTable>({row});
  auto odd = Report(909, 9, 1);
  ASSERT_NE(odd, nullptr);
  // One bad entry empties the whole list: 51 and 53 are not kept on their own. The record is still
  // created, with its own level as the cap and no awakening ability.
  EXPECT_TRUE(odd->partnerData().mListAwakeID.empty());
  EXPECT_TRUE(odd->partnerData().abilityList().empty());
  EXPECT_TRUE(Logged("awakeIDs"));
  EXPECT_TRUE(Logged("abilitys"));
  EXPECT_EQ(odd->maxLevel(), 1);
  EXPECT_EQ(odd->GetAwakeAbilityInfo(), nullptr);
}

TEST_F(PartnerRecordTest, TheNextAwakeningsAbility) {
  auto cara = Report(kCaraId, kCara, 1, 0, 0);
  ASSERT_NE(cara->GetAwakeAbilityInfo(), nullptr);
  EXPECT_EQ(cara->GetAwakeAbilityInfo()->configID(), kAwakeAbility);
  EXPECT_EQ(cara->GetAwakeAbilityInfo()->level(), 1);
  cara->SetPartnerAttribute(PropertyName::awake_count, 1);
  // The ability belongs to the awakening still to come, so reaching awakening 1 leaves none to
  // show. Quality and icon follow the new count.
  EXPECT_EQ(cara->GetAwakeAbilityInfo(), nullptr);
  EXPECT_EQ(cara->quality(), 2);
  EXPECT_EQ(cara->masterRareIcon(), "master2");
}

TEST_F(PartnerRecordTest, AThunderWeaponDecidesTheAttackStyle) {
  auto dax = Report(kDaxId, kDax);
  struct Step {
    const char* line;
    AttackType type;
    std::int32_t range;
    PartnerSelectType select;
  };
  // The steps build on each other: the sword worn in the second breaks in the third and is mended
  // in the fourth. Type, range and selection group change together each time.
  const Step steps[] = {
      {nullptr, AttackType::Common, 1, PartnerSelectType::melee},
      {"wear", AttackType::Thunder, 3, PartnerSelectType::remote},
      {"sEquipAttr 91 durable 0", AttackType::Common, 1, PartnerSelectType::melee},
      {"sEquipAttr 91 durable 3", AttackType::Thunder, 3, PartnerSelectType::remote},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line ? s.line : "bare");
    // This word is a marker of the test and not a server line. The others go to Dispatch as they
    // stand.
    if (s.line && std::string(s.line) == "wear")
      Wear(91, kSword, kDaxId);
    else if (s.line)
      Dispatch(s.line);
    EXPECT_EQ(dax->attackType(), s.type);
    EXPECT_EQ(dax->attackRange(), s.range);
    EXPECT_EQ(dax->partnerSelectType(), s.select);
  }
  // The last step left the sword mended, so this partner is the one entry in the remote group.
  EXPECT_EQ(team->GetPartnerInfoList(PartnerSelectType::remote),
            std::vector<std::shared_ptr<PartnerInfo>>{dax});
}

TEST_F(PartnerRecordTest, OnlyTheMainCharacterShowsTheWornWeapon) {
  auto cara = Report(kCaraId, kCara);
  Wear(92, kSword, kAyla);
  Wear(93, kSword, kCaraId);
  // The main character shows the sword's own model, while another partner with the same sword
  // shows the weapon of its kind. A broken piece or none at all gives an empty path for both.
  EXPECT_EQ(Partner(kAyla)->GetWeaponPath(), "Weapon/sword02");
  EXPECT_EQ(cara->GetWeaponPath(), "Axe");
  Dispatch("sEquipAttr 92 durable 0");
  Dispatch("sEquipAttr 93 durable 0");
  EXPECT_EQ(Partner(kAyla)->GetWeaponPath(), "");
  EXPECT_EQ(cara->GetWeaponPath(), "");
  EXPECT_EQ(Partner(kBorin)->GetWeaponPath(), "");
}

TEST_F(PartnerRecordTest, TheShownPropertiesAreReportedOnceAFrame) {
  auto cara = Report(kCaraId, kCara);
  team->SetPartnerID(kCara);
  // This frame lets the change of leader settle before the listener is added, so the old values
  // below start from 1001 and 100.
  world.Step();
  std::vector<std::tuple<PropertyType, std::int32_t, std::int32_t>> reported;
  team->actionMasterPartnerAttributeChange.Add(
      [&](PropertyType t, std::int32_t old, std::int32_t now) {
        reported.emplace_back(t, old, now);
      });
  cara->SetPropBook(kBook, 1);
  cara->SetPropBook(kBook, 1);
  cara->SetLevel(10);
  // Changes are held until the next frame and reported as one step from the last reported value to
  // the present one. Hit points end at 1000 + 15 + 20 and attack at 100 + 3 + 2. The second frame
  // has nothing new to report.
  EXPECT_TRUE(reported.empty());
  world.Step();
  world.Step();
  using T = std::tuple<PropertyType, std::int32_t, std::int32_t>;
  EXPECT_EQ(reported, (std::vector<T>{T{PropertyType::MaxHp, 1001, 1035},
                                      T{PropertyType::PhysicalAttack, 100, 105}}));
  // Another partner's changes are not the leader's.
  reported.clear();
  Partner(kBorin)->SetLevel(5);
  world.Steps(3);
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace varnos::testing

namespace varnos::testing {
namespace {

// The team's life-skill value: each weight's term truncated toward zero, over the standing,
// living partners of the formation.
class LiveSkillValueTest : public PartnersTest {
 protected:
  LiveSkillValueTest() {
    NewTeam();
    // With 10 in an attribute a weight of 33% gives 3.3, so cutting each term differs visibly from
    // cutting the sum: 3 + 3 = 6, while 20 x 33% = 6.6 would round to 7. The row with -10 tells
    // truncation (-3) from rounding down (-4).
    PropertyData ten, negative;
    ten.id = 110;
    ten.MaxHp = 10;
    ten.PhysicalAttack = 10;
    negative.id = 111;
    negative.PhysicalAttack = -10;
    Load<PropertyTable>({ten, negative});
    std::vector<PartnerData> rows;
    for (auto [id, property] : {std::pair{7, 110}, {8, 111}}) {
      PartnerData row;
      row.id = id;
      row.modelID = 5;
      row.propertyID = property;
      rows.push_back(row);
    }
    Load<PartnerTable>(rows);
  }
};

TEST_F(LiveSkillValueTest, TermsTruncateAndOnlyStandingFormationPartnersCount) {
  // Logging weighs attack 33% and hit points 33%.
  std::shared_ptr<LiveSkillInfo> logging = team->GetLiveSkillInfo(1);
  ASSERT_NE(logging, nullptr);
  // Asking again returns the same object, so a holder keeps seeing the team's present value.
  EXPECT_EQ(team->GetLiveSkillInfo(1), logging);
  EXPECT_EQ(logging->nowValue(), 0);
  struct Case {
    const char* what;
    std::int32_t row, formation, dying;
    std::int32_t own, team;
  };
  // Partners stay in the team from case to case, so the last column is a running total: 6, then 6
  // - 3 = 3, and still 3 after the two who do not count. Their own value is 6 all the same, as
  // GetValue looks at neither formation nor dying.
  const Case cases[] = {
      {"3 + 3, not 6.6 rounded", 7, 1, 0, 6, 6},
      {"a negative term goes toward zero", 8, 1, 0, -3, 3},
      {"down in the formation", 7, 1, 1, 6, 3},
      {"outside the formation", 7, 0, 0, 6, 3},
  };
  std::int64_t id = 1100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = team->AddPartner(Msg(++id, c.row, c.formation, c.dying));
    ASSERT_NE(p, nullptr);
    team->UpdateFormation();
    EXPECT_EQ(logging->GetValue(*p), c.own);
    EXPECT_EQ(logging->nowValue(), c.team);
  }
}

TEST_F(LiveSkillValueTest, TipsNameEachWeightAndAMissingRowIsLoggedOnce) {
  EXPECT_EQ(team->GetLiveSkillInfo(1)->GetTips(),
            "Logging: [00ff00]ATK[-]*33% + [00ff00]HP[-]*33%");
  // A skill without weights still has its name and a value of 0, unlike one without a row, which
  // gives null.
  EXPECT_EQ(team->GetLiveSkillInfo(5)->GetTips(), "Mining: ");
  EXPECT_EQ(team->GetLiveSkillInfo(5)->nowValue(), 0);
  EXPECT_EQ(team->GetLiveSkillInfo(3), nullptr);
  // The second request finds the miss remembered: it gives null again without another line in the
  // log.
  EXPECT_EQ(team->GetLiveSkillInfo(3), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not find the LiveSkillData id = 3"), 1u);
}

}  // namespace
}  // namespace varnos::testing
