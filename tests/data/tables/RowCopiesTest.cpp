// The run-time copies that Init sets from the table fields.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tables/ConfigTables.h"

namespace varnos {
namespace {

// Gives every integer table field of the row a value of its own, runs Init and compares each
// copy with the field it must come from.
template <class Row>
struct Copies {
  // The copy is given as a member pointer, so a renamed copy stops compiling, and the source as a
  // string, because CollectFields lists the table fields by name.
  std::vector<std::pair<std::int32_t Row::*, const char*>> pairs;
};

template <class Row>
void ExpectCopies(const char* rowClass, const Copies<Row>& copies) {
  // The row passes through three stages whose order matters: the table fields are numbered, the
  // copies are checked to be still 0, and only then does Init run and the copies get compared.
  Row row;
  // std::less<> lets the find below compare a const char* with the keys directly, without building
  // a string.
  std::map<std::string, std::int32_t, std::less<>> values;
  // Counting from 101 makes the values non-zero and all different. A copy that Init missed shows
  // 0, and one taken from the wrong field shows that field's number: if the right source holds 102
  // and the field after it 103, a mix-up reads 103.
  std::int32_t next = 101;
  for (const engine::NamedField& field : engine::CollectFields(row)) {
    // Other kinds of field must be skipped because the write below treats the memory as a 32-bit
    // integer. They keep their defaults and use up no number.
    if (field.ref.kind != engine::FieldKind::Int32) continue;
    *static_cast<std::int32_t*>(field.ref.ptr) = next;
    // The increment comes last, so the field and its map entry hold the same number: the first
    // gets 101, the next 102.
    values[field.name] = next++;
  }
  // This pass would fail if CollectFields listed the copies too, since the loop above would have
  // numbered them. It also shows that setting a table field does not touch its copy before Init.
  for (const auto& [copy, source] : copies.pairs)
    EXPECT_EQ(row.*copy, 0) << rowClass << " copy of " << source << " before Init";
  row.Init();
  for (const auto& [copy, source] : copies.pairs) {
    auto it = values.find(source);
    // A source must match the field name exactly, case included, and name an Int32 field.
    // ASSERT_NE returns from ExpectCopies, so a bad name ends the checks for this row only and the
    // test goes on with the next case. It also keeps the line below from dereferencing end().
    ASSERT_NE(it, values.end()) << rowClass << " has no integer field " << source;
    EXPECT_EQ(row.*copy, it->second) << rowClass << " copy of " << source;
  }
}

// The row type is hidden behind the function, so checks for different row structs fit in one
// vector.
struct Case {
  const char* rowClass;
  std::function<void(const char*)> check;
};

// Row has to be named at the call, as the braced list of pairs has no type to deduce it from.
template <class Row>
Case Expect(const char* rowClass, Copies<Row> copies) {
  // copies is captured by value because the parameter is gone once Expect returns, before the
  // check runs. The class name is kept as a bare pointer, so it must outlive the case, as a string
  // literal does.
  return {rowClass, [copies](const char* name) { ExpectCopies(name, copies); }};
}

TEST(RowCopiesTest, InitCopiesEachFieldTheRulesRead) {
  // A copy is compared only if it is listed here, so a new protect field needs its own line. The
  // three opening braces in an entry are the Copies struct, its vector and the first pair. The
  // source is spelled out rather than derived from the copy's name, since the two can differ.
  const std::vector<Case> cases = {
      Expect<SpecPropertyData>("SpecPropertyData",
                               {{{&SpecPropertyData::protectIntParam, "intParam"},
                                 {&SpecPropertyData::protectProbability, "probability"},
                                 {&SpecPropertyData::protectCountParam, "countParam"},
                                 {&SpecPropertyData::protectRateParam, "rateParam"},
                                 {&SpecPropertyData::protectRoundParam, "roundParam"}}}),
      Expect<SlotPropertyData>("SlotPropertyData", {{{&SlotPropertyData::protectValue, "value"}}}),
      Expect<ModelData>("ModelData", {{{&ModelData::protectResourcesID, "resourcesID"}}}),
      Expect<PartnerLevelData>("PartnerLevelData", {{{&PartnerLevelData::protectExp, "exp"}}}),
      Expect<MobData>("MobData", {{{&MobData::protectTrackRange, "trackRange"},
                                   {&MobData::protectResourcesID, "resourcesID"}}}),
      Expect<NpcData>("NpcData", {{{&NpcData::protectPropertyId, "propertyId"},
                                   {&NpcData::protectLevel, "level"}}}),
      Expect<SummonData>("SummonData", {{{&SummonData::protectRound, "round"},
                                         {&SummonData::protectMaxCount, "maxCount"}}}),
      Expect<AbilityRankData>("AbilityRankData",
                              {{{&AbilityRankData::protectIntParam, "intParam"},
                                {&AbilityRankData::protectRateParam, "rateParam"},
                                {&AbilityRankData::protectCountParam, "countParam"},
                                {&AbilityRankData::protectProbability, "probability"},
                                {&AbilityRankData::protectMaxIntParam, "maxIntParam"},
                                {&AbilityRankData::protectRoundParam, "roundParam"}}}),
      Expect<BuffData>("BuffData", {{{&BuffData::protectIntParam, "intParam"},
                                     {&BuffData::protectRateParam, "rateParam"},
                                     {&BuffData::protectMaxOverlay, "maxOverlay"},
                                     {&BuffData::protectRoundCount, "roundCount"},
                                     {&BuffData::protectHpDamage, "hpDamage"},
                                     {&BuffData::protectHpDamagePercent, "hpDamagePercent"},
                                     {&BuffData::protectBuffParam, "buffParam"}}}),
      Expect<FireWallData>("FireWallData", {{{&FireWallData::protectRound, "round"},
                                             {&FireWallData::protectDamge, "damge"},
                                             {&FireWallData::protectRate, "rate"},
                                             {&FireWallData::protectCombinID, "combinID"}}}),
      Expect<FlamethrowerData>("FlamethrowerData",
                               {{{&FlamethrowerData::protectCount, "count"},
                                 {&FlamethrowerData::protectRound, "round"},
                                 {&FlamethrowerData::protectHighRound, "highRound"},
                                 {&FlamethrowerData::protectDamge, "damge"},
                                 {&FlamethrowerData::protectRate, "rate"}}}),
      Expect<BagItemData>("BagItemData", {{{&BagItemData::protectReleaseTarget, "releaseTarget"},
                                           {&BagItemData::protectReleaseType, "releaseType"},
                                           {&BagItemData::protectCostMp, "costMp"},
                                           {&BagItemData::protectAddCostMp, "addCostMp"},
                                           {&BagItemData::protectMatID, "matID"},
                                           {&BagItemData::protectItemValue, "itemValue"},
                                           {&BagItemData::protectMapUseLimit, "mapUseLimit"}}}),
      Expect<CombinData>("CombinData", {{{&CombinData::protectTargetItem, "targetItem"}}}),
      Expect<CombinLevelData>("CombinLevelData",
                              {{{&CombinLevelData::protectProbability, "probability"},
                                {&CombinLevelData::protectIntParam, "intParam"},
                                {&CombinLevelData::protectRateParam, "rateParam"},
                                {&CombinLevelData::protectCountParam, "countParam"},
                                {&CombinLevelData::protectRoundParam, "roundParam"},
                                {&CombinLevelData::protectRangeParam, "rangeParam"},
                                {&CombinLevelData::protectBuffID, "buffID"}}}),
      Expect<CombinUpData>("CombinUpData", {{{&CombinUpData::protectProbability, "probability"},
                                             {&CombinUpData::protectIntParam, "intParam"},
                                             {&CombinUpData::protectRateParam, "rateParam"},
                                             {&CombinUpData::protectBuffID, "buffID"}}}),
      Expect<CombinUseProficiencyData>(
          "CombinUseProficiencyData", {{{&CombinUseProficiencyData::protectExp, "exp"},
                                        {&CombinUseProficiencyData::protectCostRate, "costRate"}}}),
      Expect<CombinMakeProficiencyData>(
          "CombinMakeProficiencyData",
          {{{&CombinMakeProficiencyData::protectExp, "exp"},
            {&CombinMakeProficiencyData::protectDoubleRate, "doubleRate"}}}),
      Expect<EquipSuitData>("EquipSuitData", {{{&EquipSuitData::protectType, "type"},
                                               {&EquipSuitData::protectCount, "count"},
                                               {&EquipSuitData::protectAbility, "ability"}}}),
      Expect<MapTileAreaData>("MapTileAreaData",
                              {{{&MapTileAreaData::protectTileAreaID, "tileAreaID"},
                                {&MapTileAreaData::protectGameEventID, "gameEventID"}}}),
      Expect<MapTileAreaConditionData>(
          "MapTileAreaConditionData",
          {{{&MapTileAreaConditionData::protectType, "type"},
            {&MapTileAreaConditionData::protectIntParam, "intParam"},
            {&MapTileAreaConditionData::protectCountParam, "countParam"},
            {&MapTileAreaConditionData::protectRoundParam, "roundParam"}}}),
      Expect<ChallengeData>("ChallengeData", {{{&ChallengeData::protectMaxMobCount, "maxMobCount"},
                                               {&ChallengeData::protectBuffID, "buffID"}}}),
      Expect<TitleData>("TitleData", {{{&TitleData::protectPropertyID, "propertyID"},
                                       {&TitleData::protectLiveskill, "liveskill"},
                                       {&TitleData::protectCD, "cd"}}}),
      Expect<ShopItemData>("ShopItemData", {{{&ShopItemData::protectitemCount, "itemCount"},
                                             {&ShopItemData::protectPrice, "price"},
                                             {&ShopItemData::protectPriceType, "priceType"}}}),
      Expect<ResourcesData>("ResourcesData", {{{&ResourcesData::protectCD, "cd"},
                                               {&ResourcesData::protectNeedTime, "needTime"},
                                               {&ResourcesData::protectNeedMp, "needMp"}}}),
      // The two copies named after another field.
      Expect<MapData>("MapData", {{{&MapData::protectTownLevel, "Number"}}}),
      Expect<PartnerFriendsData>("PartnerFriendsData",
                                 {{{&PartnerFriendsData::protectExp, "needFriends"}}}),
  };
  for (const Case& c : cases) {
    // Failures raised inside ExpectCopies then carry the row class, whatever their own message
    // says.
    SCOPED_TRACE(c.rowClass);
    c.check(c.rowClass);
  }
}

// This copy starts at 999999 rather than 0, so it would fail the check before Init in ExpectCopies
// and has a test of its own. Setting needMoney to 300 does not reach the copy by itself: a row
// whose Init has not run shows the high price, not a price of 0.
TEST(RowCopiesTest, TheSciencePriceIsOutOfReachUntilInit) {
  ScienceData science;
  science.needMoney = 300;
  EXPECT_EQ(science.protectNeedMoney, 999999);
  science.Init();
  EXPECT_EQ(science.protectNeedMoney, 300);
}

}  // namespace
}  // namespace varnos
