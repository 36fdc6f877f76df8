/*
 * Builds one fixed set of configuration rows with their texts, so that tests can drive the
 * progression windows on known data. Load is the entry point: it passes the rows of each table to
 * a RowLoader over the given LoaderManager and writes the texts straight into the caller's
 * FakeTexts. The static builders turn a few arguments into one row and derive the other fields,
 * text ids above all, mostly from the id. Rows and texts meet only through these computed numbers,
 * so an offset changed in a builder has to change in Load as well. The struct itself holds no
 * state.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/CharacterRows.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/MapRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TownRows.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {

// The progression rows and texts the tests share: technologies 1 (no prerequisite), 12 (needs
// 1 at level 1), 13 (needs 12), 14 (needs 12 or 1 at level 2), 16, 19 to 22 (the copy
// technologies, 20 and 22 without level rows); a town whose challenges are masters 1, 3, 7 and
// copies 2, 4, 5, 6 (one of each reward kind); achievement kinds of every main type; handbook
// entries over three models; two titles; three science entries.
struct ProgressionRows {
  static constexpr std::int32_t kTown = 1;
  // The technology tests store their point count in the bag under this id, and a study is paid for
  // from that count.
  static constexpr std::int32_t kPointItem = 1008;

  // Tests may still replace a text afterwards through the same FakeTexts, as the handbook test
  // does with 26021 to get a longer entry.
  static void Load(LoaderManager* loader, FakeTexts& texts) {
    RowLoader f{loader};
    auto& t = texts.texts;
    t[22] = "I|II|III|IV|V";
    // The leading bar makes the first piece empty, so White is the second piece, at index 1 when
    // counting from zero.
    t[23] = "|White|Green|Blue";
    for (auto [id, text] : std::vector<std::pair<int, std::string>>{
             {52, "Points"}, {55, "Progress"},  {57, "Wear"},        {58, "Take off"},
             {77, "Claim"},  {78, "Claimed"},   {91, "Level {0}"},   {92, "Enter"},
             {97, "Rank"},   {120, "Left {0}"}, {121, "Copies {0}"}, {128, "Wait"},
             {175, "lv"},    {190, "Tech"},     {191, "Too few"},    {192, "Top"},
             {194, "Cost"},  {195, "Needs"},    {197, "Locked"},     {198, "About"}})
      t[id] = text;
    t[11001] = "Town";
    t[11002] = "Cave";
    t[11003] = "Trial";
    t[11101] = "Plains";
    f.Load<MapGroupTable>({Group(1, 11101)});
    // The town's list ends in 99, an id that has no challenge row; the window tests expect only 1
    // to 7 to be listed. The scene names are keys too: achievement 201 and the challenge rows
    // refer to maps by them.
    f.Load<MapTable>({Map(1, "Scene1", 11001, 1, "1,2,3,4,5,6,7,99"),
                      Map(2, "Dungeon1", 11002, 0, ""), Map(3, "Challenge1", 11003, 3, "")});
    t[12001] = "Ayla";
    t[12101] = "Slime";
    t[12102] = "Skeleton";
    // Models 102 and 103 share the name text 12102 and differ in icon and quality. Models 101 to
    // 103 are the ones the handbook entries point at.
    f.Load<ModelTable>({Model(1, 12001, "head_aldric", 3), Model(101, 12101, "head_slime", 2),
                        Model(102, 12102, "head_skeleton", 4),
                        Model(103, 12102, "head_dragon", 5)});
    MobData mob;
    mob.id = 7;
    mob.modelID = 101;
    f.Load<MobTable>({mob});
    PartnerData partner;
    partner.id = 1;
    partner.modelID = 1;
    f.Load<PartnerTable>({partner});

    // Technologies.
    std::vector<TreeData> trees;
    for (auto [id, max] : std::vector<std::pair<int, int>>{
             {1, 3}, {12, 2}, {13, 2}, {14, 2}, {16, 1}, {19, 1}, {20, 1}, {21, 2}, {22, 1}}) {
      TreeData row;
      row.id = id;
      row.nameLid = 24000 + id;
      row.desLid = 24100 + id;
      row.icon = "icon_tech_" + std::to_string(id);
      row.maxLevel = max;
      t[row.nameLid] = "Tech" + std::to_string(id);
      t[row.desLid] = "+{intParam} ({probability}%)";
      trees.push_back(row);
    }
    f.Load<TreeTable>(trees);
    // The costs are the exact limits the study test probes: the first level of 12 costs 5, so 4
    // points are refused and 5 are enough, and its second level costs 9. Only first levels carry a
    // prerequisite here.
    f.Load<TreeLevelTable>({Level(101, 5, 100), Level(102, 10, 200), Level(103, 20, 400),
                            Level(1201, 3, 5, "1,1"), Level(1202, 6, 9), Level(1301, 2, 5, "12,1"),
                            Level(1302, 4, 9), Level(1401, 1500, 5, "12,1;1,2", 2550),
                            Level(1402, 2000, 9), Level(1601, 1, 5), Level(1901, 4, 5),
                            Level(2101, 2, 5), Level(2102, 3, 9)});

    // Challenges: masters 1, 3, 7; copies 2 (materials), 4 (experience), 5 (gold), 6 (money).
    f.Load<ChallengeTable>({Challenge(1, 0, 0, 3), Challenge(2, 1, 3, 2, "3001,,3004"),
                            Challenge(3, 0, 0, 3), Challenge(4, 1, 0, 0), Challenge(5, 1, 1, 3),
                            Challenge(6, 1, 2, 1), Challenge(7, 0, 0, 3)});
    for (int id : {1, 2, 3, 4, 5, 6, 7}) t[28000 + id] = "Challenge text " + std::to_string(id);

    // Achievements: kinds 1 (partner, three steps), 2 (maoxian, maps), 3 (other, a rank),
    // 4 (live), 5 (zhizao), 6 (a main type of no tab).
    f.Load<AchievementTypeTable>(
        {Kind(1, 1, 3), Kind(2, 2, 1), Kind(3, 5, 1), Kind(4, 3, 4), Kind(5, 4, 1), Kind(6, 9, 1)});
    // Achievement 201 names four scenes, but Nowhere has no map row, so the test expects three map
    // names. Its target is 2, which gives the "1/2" shown for a progress of 1.
    f.Load<AchievementTable>(
        {Achievement(101, 1, 5, 7), Achievement(102, 1, 10, 7), Achievement(103, 1, 20, 7),
         Achievement(201, 12, 2, 0, "Scene1,Nowhere,Dungeon1,Challenge1"), Achievement(301, 25, 10),
         Achievement(401, 1, 3), Achievement(402, 1, 3), Achievement(501, 1, 1),
         Achievement(601, 1, 1)});
    for (int kind = 1; kind <= 6; ++kind) t[18900 + kind] = "Kind" + std::to_string(kind);
    for (int id : {101, 102, 103, 201, 301, 401, 402, 501, 601}) {
      t[18000 + id] = "Ach" + std::to_string(id);
      t[18500 + id] = "About " + std::to_string(id);
    }
    // The single reward that all achievements share, since their builder sets rewardID to 1.
    // Without it the award cells checked by the claim test would have no row to come from.
    RewardData reward;
    reward.id = 1;
    reward.gold = 100;
    reward.exp = 20;
    f.Load<RewardTable>({reward});

    // Handbook entries, titles, science.
    std::vector<HandbookData> entries;
    // Entry id takes model 100 + id and three consecutive text ids: entry 2 gets model 102 and
    // texts 26021 to 26023. The step of ten keeps the entries' text ids apart.
    for (int id = 1; id <= 3; ++id) {
      HandbookData row;
      row.id = id;
      row.modelID = 100 + id;
      row.des1Lid = 26000 + id * 10 + 1;
      row.des2Lid = 26000 + id * 10 + 2;
      row.des3Lid = 26000 + id * 10 + 3;
      row.atkValue = 3 * id;
      row.defValue = 2 * id;
      row.hpValue = 10;
      for (int k = 1; k <= 3; ++k) t[26000 + id * 10 + k] = "Entry " + std::to_string(id);
      entries.push_back(row);
    }
    f.Load<HandbookTable>(entries);
    f.Load<TitleTable>({Title(1, 19001, 2), Title(2, 19002, 4)});
    t[19001] = "Rookie";
    t[19002] = "Traveller";
    t[19101] = "Rookie text";
    t[19102] = "Traveller text";
    t[19201] = "HP +100";
    t[19202] = "Crit +2%";
    // Only entry 1 has neither a front entry nor a challenge, so it alone is listed at first.
    // Entry 2 joins once 1 is bought and challenge 1 is passed; entry 3 waits on challenge 3.
    f.Load<ScienceTable>({Science(1, 100, 0, 0), Science(2, 300, 1, 1), Science(3, 500, 0, 3)});
    t[24501] = "Shop {rome}";
    // The names in braces match ScienceData fields set by the builder, except {rome} and {other},
    // for which the builder sets no field.
    t[24601] = "Buys +{addKorbaneShopCount}, idle +{addHangUpTime} min{other}";
    t[24502] = "Idle {rome}";
    t[24602] = "Idle +{addHangUpTime}";
    t[24503] = "Extra {rome}";
    t[24603] = "Extra";
  }

  static MapGroupData Group(std::int32_t id, std::int32_t lid) {
    MapGroupData row;
    row.id = id;
    row.nameLid = lid;
    return row;
  }
  // Puts the map in group 1, the one group Load creates. Number is 1 just for type 1, the town's
  // type.
  static MapData Map(std::int32_t id, std::string scene, std::int32_t lid, std::int32_t type,
                     std::string challenges) {
    MapData row;
    row.id = id;
    row.scene = std::move(scene);
    row.nameLid = lid;
    row.mapType = type;
    row.mapGroup = 1;
    row.challengeIds = std::move(challenges);
    row.Number = type == 1 ? 1 : 0;
    return row;
  }
  static ModelData Model(std::int32_t id, std::int32_t lid, std::string icon, std::int32_t q) {
    ModelData row;
    row.id = id;
    row.nameLid = lid;
    row.icon = std::move(icon);
    row.quality = q;
    return row;
  }
  // The id is the technology times 100 plus the level: 1402 is level 2 of 14. A need is a list of
  // "technology,level" pairs split by semicolons, and one met pair is enough: "12,1;1,2" opens 14
  // once 1 reaches level 2.
  static TreeLevelData Level(std::int32_t id, std::int32_t param, std::int32_t cost,
                             std::string need = "", std::int32_t probability = 0) {
    TreeLevelData row;
    row.id = id;
    row.intParam = param;
    row.cost = cost;
    row.needCondition = std::move(need);
    row.probability = probability;
    return row;
  }
  // Type 0 is a master and 1 a copy. The scene is the same for all, which is why the enter test
  // expects Challenge1 whichever challenge is pressed.
  static ChallengeData Challenge(std::int32_t id, std::int32_t type, std::int32_t copyType,
                                 std::int32_t dayCount, std::string mats = "") {
    ChallengeData row;
    row.id = id;
    row.scene = "Challenge1";
    row.desLid = 28000 + id;
    row.recommendLevel = id * 2;
    row.rewardID = 0;
    row.challengeType = type;
    row.copyType = copyType;
    row.dayCount = dayCount;
    row.mats = std::move(mats);
    return row;
  }
  // The main type, not the kind's id, is what a tab queries: kind 3 has main type 5, so its
  // achievement 301 arrives in the answer to query 5.
  static AchievementTypeData Kind(std::int32_t id, std::int32_t mainType, std::int32_t count) {
    AchievementTypeData row;
    row.id = id;
    row.nameLid = 18900 + id;
    row.count = count;
    row.mainType = mainType;
    return row;
  }
  // The id encodes the kind and the step: 103 gives kind 103 / 100 = 1 and 103 % 100 * 5 = 15
  // points. A new id must therefore start with the number of an existing kind.
  static AchievementData Achievement(std::int32_t id, std::int32_t type, std::int32_t value,
                                     std::int32_t param = 0, std::string scenes = "") {
    AchievementData row;
    row.id = id;
    row.nameLid = 18000 + id;
    row.desLid = 18500 + id;
    row.type = id / 100;
    row.conditionType = type;
    row.conditionValue = value;
    row.conditionParam = param;
    row.conditionStringParam = std::move(scenes);
    row.point = id % 100 * 5;
    row.rewardID = 1;
    return row;
  }
  // The lid is the name's text id, and the other two follow at fixed distances: 19002 leads to
  // 19102 for the description and 19202 for the award.
  static TitleData Title(std::int32_t id, std::int32_t lid, std::int32_t quality) {
    TitleData row;
    row.id = id;
    row.nameLid = lid;
    row.desLid = lid + 100;
    row.awardLid = lid + 200;
    row.quality = quality;
    return row;
  }
  static ScienceData Science(std::int32_t id, std::int32_t money, std::int32_t front,
                             std::int32_t challenge) {
    ScienceData row;
    row.id = id;
    row.icon = "icon_science_" + std::to_string(id);
    row.nameLid = 24500 + id;
    row.desLid = 24600 + id;
    row.needMoney = money;
    row.frontScience = front;
    row.needChangeID = challenge;
    row.number = id;
    row.addKorbaneShopCount = id;
    row.addHangUpTime = 5400;
    return row;
  }
};

}  // namespace varnos::testing
