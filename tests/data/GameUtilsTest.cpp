/*
 * Checks the static helpers of GameUtils: combat value, table lookups, name masking, damage and
 * the building of texts. A test first fills fixture tables or the fixture's texts, in two cases
 * runs Init() over them, and then compares plain results. The damage tests read both sides through
 * Book and seed engine::Random themselves, so that a critical roll can be repeated. The data must
 * be in place before the call that reads it, because the helpers take it from shared static state
 * and not from arguments.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/team/ITallyBook.h"
#include "platform/base/Random.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

// A ledger holding fixed property values.
class Book : public ITallyBook {
 public:
  explicit Book(std::map<PropertyType, std::int32_t> v) : values(std::move(v)) {}
  std::int32_t GetProperty(PropertyType type) const override {
    auto it = values.find(type);
    // A type without an entry reads as 0, so a case lists only the properties that matter to it.
    return it == values.end() ? 0 : it->second;
  }
  std::map<PropertyType, std::int32_t> values;
};

class GameUtilsTest : public TeamTest {};

// Weights count in ten-thousandths. MaxHp gives 3 * 5000 / 10000 = 1.5, cut to 1, and
// PhysicalAttack gives 1 * 15000 / 10000 = 1.5, also cut to 1, so the result is 2. Truncating only
// the sum would give 3.
TEST_F(GameUtilsTest, CombatValueTruncatesEachTermBeforeTheSum) {
  *GameUtils::combatValueParam = {{PropertyType::MaxHp, 5000},
                                  {PropertyType::PhysicalAttack, 15000}};
  AttributeProtectSet set;
  set.SetAttributeValue(static_cast<int>(PropertyType::MaxHp), 3);
  set.SetAttributeValue(static_cast<int>(PropertyType::PhysicalAttack), 1);
  EXPECT_EQ(GameUtils::GetCombatValue(set), 2);
}

TEST_F(GameUtilsTest, InitSkipsAPropertyNameRowThatNamesNoType) {
  PropertyNameData good, bad, shown;
  good.property = "maxhp";  // letter case does not matter
  good.combatValue = 5000;
  bad.property = "NoSuchProperty";
  // Both show and combatValue are set, so the bad row would turn up in either result if it were
  // not skipped.
  bad.show = 1;
  bad.combatValue = 100;
  shown.property = "Critical";
  shown.show = 1;
  Load<PropertyNameTable>({good, bad, shown});
  GameUtils::Init();
  EXPECT_EQ(*GameUtils::combatValueParam,
            (std::map<PropertyType, std::int32_t>{{PropertyType::MaxHp, 5000}}));
  EXPECT_EQ(*GameUtils::showPropertyList, std::vector<PropertyType>{PropertyType::Critical});
  EXPECT_EQ(log.Count(engine::LogType::Error, "NoSuchProperty"), 1u);
  // IceDefense has a rate counterpart. Critical has none, which is reported as None by the getter
  // and as false by the query.
  EXPECT_EQ(GameUtils::GetRateWinAttribute(PropertyType::IceDefense), PropertyType::IceDefenseRate);
  EXPECT_EQ(GameUtils::GetRateWinAttribute(PropertyType::Critical), PropertyType::None);
  EXPECT_FALSE(GameUtils::hasRateWinAttribute(PropertyType::Critical));
}

TEST_F(GameUtilsTest, LookupsAndTheirFallbacks) {
  texts.texts[22] = "I|II|III";
  // A changed copy is installed as the new Instance, so the object behind params keeps its own
  // values.
  GameParamData param = *params;
  param.talkBurstDamage = "50,60,70";
  GameParamData::Instance = std::make_shared<GameParamData>(param);
  MapData map;
  map.id = 7;
  map.scene = "Scene7";
  Load<MapTable>({map});
  GameUtils::Init();

  // Numerals count from 1 in the text split at '|': 3 picks "III", while 0 and 4 fall outside and
  // give an empty string.
  EXPECT_EQ(GameUtils::GetRomeNumber(0), "");
  EXPECT_EQ(GameUtils::GetRomeNumber(3), "III");
  EXPECT_EQ(GameUtils::GetRomeNumber(4), "");
  // This index counts from 0: 2 picks the last entry, 70, and 3 is past the end and falls back to
  // 100.
  EXPECT_EQ(GameUtils::GetTalkBurstDamage(2), 70);
  EXPECT_EQ(GameUtils::GetTalkBurstDamage(3), 100);
  EXPECT_EQ(GameUtils::GetSceneByConfigID(7), "Scene7");
  // An unknown map id gives nullopt and not an empty name, so callers can tell the two apart.
  EXPECT_EQ(GameUtils::GetSceneByConfigID(8), std::nullopt);
  EXPECT_EQ(GameUtils::GetPartnerName(42), "42");

  auto colour = GameUtils::GetQualityColor(6);
  EXPECT_EQ(GameUtils::GetColorFormatString("x", colour), "[ee3719]x[-]");
  // Qualities on either side of the range fall back to white.
  for (int q : {7, -1})
    EXPECT_EQ(GameUtils::GetColorFormatString("x", GameUtils::GetQualityColor(q)), "[ffffff]x[-]");

  EXPECT_EQ(GameUtils::GetPropertyTypeColor(PropertyAtkType::Physical),
            HurtText::TextColorType::phy);
  EXPECT_EQ(GameUtils::GetPropertyType(static_cast<PropertyAtkType>(9)), PropertyType::IceAttack);
  // Two equal points still need an answer: Right for GetHeadDir, Backward for GetMoveDir below.
  EXPECT_EQ(GameUtils::GetHeadDir(2, 2, 2, 2), HurtText::MoveType::Right);
  EXPECT_EQ(GameUtils::GetHeadDir(2, 2, 1, 5), HurtText::MoveType::Left);
  EXPECT_EQ(GameUtils::GetMoveDir(3, 3, 3, 3), MoveDirection::Backward);
  EXPECT_EQ(GameUtils::GetSceneObjType(ItemSubType::DuTrap), SceneObjType::Trap);
  EXPECT_EQ(GameUtils::GetSceneObjLayer(SceneObjType::Water), 1);
  // Going from 6 to 4 moves the first point to the other side of 5, so the same direction no
  // longer faces the second point.
  EXPECT_TRUE(GameUtils::IsFaceToFace(4, 6, 4, 5, MoveDirection::Forward));
  EXPECT_FALSE(GameUtils::IsFaceToFace(4, 4, 4, 5, MoveDirection::Forward));
}

TEST_F(GameUtilsTest, AnEmptyMaskWordMasksEveryName) {
  MaskWordData word;
  word.id = 1;
  word.word = "bad";
  Load<MaskWordTable>({word});
  EXPECT_TRUE(GameUtils::IsMaskWord("a bad name"));
  // The match is a substring search that respects letter case.
  EXPECT_FALSE(GameUtils::IsMaskWord("a Bad name"));
  word.word = "";
  Load<MaskWordTable>({word});
  // Every string contains the empty string, so one blank row is enough to mask all names.
  EXPECT_TRUE(GameUtils::IsMaskWord("anything"));
}

// --- damage -------------------------------------------------------------------------------------

struct DamageCase {
  const char* name;
  PropertyAtkType type;
  std::map<PropertyType, std::int32_t> attacker;
  std::map<PropertyType, std::int32_t> defender;
  // A percentage: 100 leaves the damage as it is.
  std::int32_t hurtRatio;
  // Added after the ratio: 7 * 50 / 100 is cut to 3, and 3 more gives 6. Adding first would give
  // (7 + 3) * 50 / 100 = 5.
  std::int32_t addhurt;
  std::int32_t level;
  std::int32_t damage;
  bool critical;
};

TEST_F(GameUtilsTest, DamageFormula) {
  using P = PropertyType;
  // PoJia removes ten-thousandths of the physical defense: 500 loses 20% and becomes 400, so 1000
  // - 400 = 600. A critical hit adds CriticalDamage on the same scale, 600 * 1.5 = 900, and adds
  // nothing when that property is 0. Fire keeps the full defense, 1000 - 500 = 500. The level
  // floor is no flat minimum: level 10 gives 40 in one case, yet the added-hurt case at the same
  // level ends at 6.
  const std::vector<DamageCase> cases = {
      {"physical",
       PropertyAtkType::Physical,
       {{P::PhysicalAttack, 1000}, {P::PoJia, 2000}},
       {{P::PhysicalDefense, 500}},
       100,
       0,
       10,
       600,
       false},
      {"critical",
       PropertyAtkType::Physical,
       {{P::PhysicalAttack, 1000},
        {P::PoJia, 2000},
        {P::Critical, 10000},
        {P::CriticalDamage, 5000}},
       {{P::PhysicalDefense, 500}},
       100,
       0,
       10,
       900,
       true},
      {"fire ignores penetration",
       PropertyAtkType::Fire,
       {{P::FireAttack, 1000}, {P::PoJia, 2000}},
       {{P::FireDefense, 500}},
       100,
       0,
       10,
       500,
       false},
      {"level floor",
       PropertyAtkType::Physical,
       {{P::PhysicalAttack, 100}},
       {{P::PhysicalDefense, 1000}},
       150,
       0,
       10,
       40,
       false},
      {"level at kParam gives floor 1",
       PropertyAtkType::Physical,
       {{P::PhysicalAttack, 100}},
       {{P::PhysicalDefense, 1000}},
       100,
       0,
       50,
       1,
       false},
      {"added hurt after the ratio",
       PropertyAtkType::Physical,
       {{P::PhysicalAttack, 7}},
       {},
       50,
       3,
       10,
       6,
       false},
      {"critical equal to kangbao never hits",
       PropertyAtkType::Physical,
       {{P::PhysicalAttack, 1000}, {P::Critical, 3000}},
       {{P::KangBao, 3000}},
       100,
       0,
       10,
       1000,
       false},
      {"chance above 10000 always hits",
       PropertyAtkType::Physical,
       {{P::PhysicalAttack, 1000}, {P::Critical, 20000}},
       {},
       100,
       0,
       10,
       1000,
       true},
  };
  for (const DamageCase& c : cases) {
    // Seeding for each case keeps its roll independent of the cases before it.
    engine::Random::InitState(7);
    DamageValue v = GameUtils::DamageCalculate(c.level, c.type, Book(c.attacker), Book(c.defender),
                                               c.hurtRatio, c.addhurt);
    EXPECT_EQ(v, (DamageValue{c.type, c.critical, c.damage})) << c.name;
  }
}

// Both loops start from seed 11. A second draw inside DamageCalculate would shift its sequence
// against the plain replay and break the match.
TEST_F(GameUtilsTest, DamageDrawsOneNumberFromTheSeededSource) {
  Book attacker({{PropertyType::PhysicalAttack, 100}, {PropertyType::Critical, 5000}});
  Book defender({});
  engine::Random::InitState(11);
  std::vector<bool> crits;
  for (int i = 0; i < 40; ++i)
    crits.push_back(
        GameUtils::DamageCalculate(1, PropertyAtkType::Physical, attacker, defender, 100, 0)
            .isCritical);
  engine::Random::InitState(11);
  // The roll hits when it is below the chance, here 5000 - 0: 4999 is critical and 5000 is not. A
  // chance of 0 therefore never hits.
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(engine::Random::Range(0, 10000) < 5000, crits[static_cast<std::size_t>(i)]) << i;
}

// This overload only packs its arguments, so the minimum of the computing form does not apply.
TEST_F(GameUtilsTest, ThePackingFormKeepsAZeroDamage) {
  EXPECT_EQ(GameUtils::DamageCalculate(PropertyAtkType::Ice, 0, true),
            (DamageValue{PropertyAtkType::Ice, true, 0}));
}

// --- texts --------------------------------------------------------------------------------------

TEST_F(GameUtilsTest, DurationTexts) {
  texts.texts = {{12, "d"}, {13, "h"}, {14, "m"}, {15, "s"}};
  // The function pointer lets three formatters with the same signature share one table.
  struct Case {
    std::string (*format)(std::int32_t);
    std::int32_t seconds;
    const char* text;
  };
  // GetFormatTime drops seconds from one minute on and leaves out zero minutes. GetCompleteTime
  // shows at least one minute: 3600 becomes "1h1m", but 7325 (2 h 2 min 5 s) stays "2h2m", so it
  // does not round up. GetLongTime does the same with hours: 86400 becomes "1d1h", just like
  // 90000.
  const std::vector<Case> cases = {
      {GameUtils::GetFormatTime, 59, "59s"},      {GameUtils::GetFormatTime, 61, "1m"},
      {GameUtils::GetFormatTime, 3600, "1h"},     {GameUtils::GetFormatTime, 3659, "1h"},
      {GameUtils::GetFormatTime, 3660, "1h1m"},   {GameUtils::GetCompleteTime, 30, "1m"},
      {GameUtils::GetCompleteTime, 3600, "1h1m"}, {GameUtils::GetCompleteTime, 7325, "2h2m"},
      {GameUtils::GetLongTime, 100, "1h"},        {GameUtils::GetLongTime, 86400, "1d1h"},
      {GameUtils::GetLongTime, 90000, "1d1h"},    {GameUtils::GetLongTime, 97200, "1d3h"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.format(c.seconds), c.text) << c.seconds;
}

TEST_F(GameUtilsTest, GatheringTimeSubtractsTitleAndFishingReductions) {
  NewTeam();
  ResourcesData resource;
  resource.cd = 5000;
  resource.liveSkill = 1;
  EXPECT_DOUBLE_EQ(GameUtils::GetCD(resource), 5.0);
  TitleData title;
  title.id = 3;
  title.liveskill = 3;
  title.cd = 2000;
  Load<TitleTable>({title});
  team->AddTitle(3, true);
  technology.fishTime = 4000;
  resource.liveSkill = 3;
  // Milliseconds become seconds after both reductions: (5000 - 2000 - 4000) / 1000 = -1. The
  // result is not held at 0, so callers can receive a negative time.
  EXPECT_DOUBLE_EQ(GameUtils::GetCD(resource), -1.0);
}

TEST_F(GameUtilsTest, DescriptionPlaceholders) {
  texts.texts = {{30, "Needs {count} of {itemname}"}, {31, "{Critical} and {buffRoundCount}"}};
  BraveTaskData task;
  task.desLid = 30;
  task.conditionCount = 3;
  // No item row is loaded for 999, so {itemname} becomes empty while the text around it stays.
  task.conditionTarget = 999;
  EXPECT_EQ(GameUtils::GetBraveTaskDes(task), "Needs 3 of ");

  PropertyData set;
  set.id = 5;
  set.Critical = 500;
  Load<PropertyTable>({set});
  BuffData buff;
  buff.id = 8;
  buff.propertyId = 5;
  buff.roundCount = 2;
  Load<BuffTable>({buff});
  PropertyNameData name;
  name.property = "Critical";
  name.perRate = 100;
  name.isRateProperty = 1;
  Load<PropertyNameTable>({name});
  CombinUpData up;
  up.desLid = 31;
  up.buffID = 8;
  // The values are found through a chain: buffID 8 leads to the buff, whose propertyId 5 leads to
  // the property row. Critical 500 divided by perRate 100 is 5, and isRateProperty adds the
  // percent sign. The 2 is the buff's own roundCount.
  EXPECT_EQ(GameUtils::GetCombinUpDes(up), "5% and 2");
  EXPECT_EQ(GameUtils::DialogStringInfo(std::string("monster")), "monster");
  EXPECT_EQ(GameUtils::DialogStringInfo(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace varnos::testing
