/*
 * Supplies the rows, the notice recorder and the fixture that the partner window tests build on.
 * LoadPartnerRows fills the tables through a caller's loader, and PartnersTest runs it on top of
 * the item windows' world before it installs the feature and builds a new team with Ayla and
 * Borin. Tests then add partners with Report, change them through server lines or setters, and
 * read back requests, notices and log lines. The order in the constructor matters, because
 * partners take their names and properties from rows and texts that must be loaded by then.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/AbilityRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/TownRows.h"
#include "features/partners/PartnersFeature.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {

// Partner rows of the tests beside the item fixture's (Ayla, row 1, and Borin, row 2, in the
// formation): Cara (row 5) grows and awakens, Dax (row 6) fights with a thunder weapon, and the
// property, ability, level, awakening, title and life-skill rows they read.
struct PartnerIds {
  static constexpr std::int32_t kCara = 5, kDax = 6;
  static constexpr std::int32_t kBase = 101, kGrowth = 102, kBook = 103, kRankSet = 104,
                                kTitleSet = 105;
  static constexpr std::int32_t kPropertyAbility = 80, kAwakeAbility = 81, kTitle = 7;
  // These ids are written out again in the awakeIDs strings of Cara and Dax, so both places have
  // to change together.
  static constexpr std::int32_t kFirstAwake = 51, kSecondAwake = 52, kLastAwake = 53;
  static constexpr std::int32_t kExpBook = 18, kExpBookBig = 19, kExpBookSmall = 20,
                                kExpBookHuge = 21, kRevive = 22;
};

// Files the rows through `load` (anything with Load<Table>(rows)) and adds the experience books
// and the revival item to `itemRows`.
template <class Loader>
void LoadPartnerRows(Loader& f, std::map<std::int32_t, std::string>& texts,
                     std::vector<BagItemData>& itemRows) {
  using I = PartnerIds;
  // Values left out are zero, so a row adds only what it names.
  auto property = [](std::int32_t id, std::int32_t hp, std::int32_t attack = 0,
                     std::int32_t defence = 0) {
    PropertyData row;
    row.id = id;
    row.MaxHp = hp;
    row.PhysicalAttack = attack;
    row.PhysicalDefense = defence;
    return row;
  };
  PropertyData buffSet = property(60, 500);
  buffSet.Critical = 1500;
  // The growth row counts in hundredths per level, the base row in whole points. At level 4 Cara
  // has 100 + 33 x 4 / 100 = 101 attack and 1000 + 150 x 4 / 100 = 1006 life. The small values
  // make rounding visible in the tests.
  f.template Load<PropertyTable>({property(1, 100), buffSet, property(I::kBase, 1000, 100, 40),
                                  property(I::kGrowth, 150, 33), property(I::kBook, 10, 1),
                                  property(I::kRankSet, 200), property(I::kTitleSet, 300)});
  ModelData swordsman, mage, cara, dax;
  swordsman.id = 1;
  swordsman.weaponType = 1;
  swordsman.nameLid = 12001;
  swordsman.icon = "head_aldric";
  swordsman.modelType = ModelType::model3D;
  swordsman.actorPath = "Partner/Aldric";
  swordsman.uiPreview = "PartnerPreview";
  mage.id = 2;
  mage.weaponType = 2;
  mage.nameLid = 12002;
  mage.icon = "head_mira";
  cara.id = 5;
  cara.weaponType = 1;
  cara.nameLid = 12005;
  cara.icon = "head_thorn";
  cara.initWeapon = "Axe";
  cara.attackRange = 1;
  cara.modelType = ModelType::model3D;
  cara.actorPath = "Mob/Lancer";
  cara.uiPreview = "PartnerPreview";
  // Dax starts as a copy of everything set on Cara so far, so a change to her model above reaches
  // him too unless it is overridden here.
  dax = cara;
  dax.id = 6;
  dax.nameLid = 12006;
  dax.icon = "head_sable";
  dax.attackType = AttackType::Thunder;
  dax.attackRange = 3;
  // Dax has no preview stand.
  dax.uiPreview.clear();
  f.template Load<ModelTable>({swordsman, mage, cara, dax});
  auto partner = [](std::int32_t id, std::int32_t propertyID, std::int32_t modelID) {
    PartnerData row;
    row.id = id;
    row.propertyID = propertyID;
    row.modelID = modelID;
    return row;
  };
  PartnerData first = partner(1, 1, 1), second = partner(2, 1, 2);
  PartnerData caraRow = partner(I::kCara, I::kBase, 5);
  caraRow.levelProperty = I::kGrowth;
  // The position in this list is the number of awakenings done: with none the row 51 applies, with
  // two the row 53, after which no further awakening exists.
  caraRow.awakeIDs = "51,52,53";
  caraRow.abilitys = "80,81";
  PartnerData daxRow = partner(I::kDax, I::kBase, 6);
  daxRow.awakeIDs = "51";
  f.template Load<PartnerTable>({first, second, caraRow, daxRow});
  // The shown properties.
  std::vector<PropertyNameData> names;
  // Only the first entry names std::tuple. It fixes the element type, and the braces after it are
  // converted to that type.
  for (auto [name, lid, weight] : {std::tuple{"MaxHp", 801, 10000},
                                   {"PhysicalAttack", 802, 20000},
                                   {"PhysicalDefense", 803, 0}}) {
    PropertyNameData row;
    row.property = name;
    row.nameLid = lid;
    row.combatValue = weight;
    row.show = 1;
    row.perRate = 1;
    names.push_back(row);
  }
  f.template Load<PropertyNameTable>(names);
  PartnerAwakeData a1, a2, a3;
  a1.id = I::kFirstAwake;
  a1.maxLevel = 4;
  // The cost is a list of "item,count" pairs separated by semicolons. The first awakening has two
  // pairs and the second one, which lets a test see a spare cell hidden.
  a1.items = std::to_string(ItemIds::kMat) + ",2;" + std::to_string(ItemIds::kRune) + ",1";
  a2.id = I::kSecondAwake;
  a2.maxLevel = 6;
  a2.items = std::to_string(ItemIds::kMat) + ",1";
  a3.id = I::kLastAwake;
  a3.maxLevel = 8;
  f.template Load<PartnerAwakeTable>({a1, a2, a3});
  std::vector<PartnerLevelData> levels;
  // The levels end at 8, the cap of the last awakening, so each level Cara can reach has its row.
  for (int l = 1; l <= 8; ++l) {
    PartnerLevelData row;
    row.id = l;
    row.exp = 100 * l;
    row.sleepGold = l;
    levels.push_back(row);
  }
  f.template Load<PartnerLevelTable>(levels);

  // The suits' abilities of the item fixture stay; 80 adds a property set, 81 comes with an
  // awakening.
  std::vector<AbilityData> abilities;
  // The order is relied on below, where abilities[3] is 80 and abilities[4] is 81.
  for (int id : {70, 71, 72, I::kPropertyAbility, I::kAwakeAbility}) {
    AbilityData row;
    row.id = id;
    row.nameLID = 700 + id;
    row.desLID = 800 + id;
    // Rank ids are the ability id times ten, with a second rank from 80 on: 70 gets "700", 80 gets
    // "800,801".
    row.abilityRankIDs =
        std::to_string(id * 10) + (id >= 80 ? "," + std::to_string(id * 10 + 1) : "");
    abilities.push_back(row);
  }
  abilities[3].abilityType = AbilityType::Property;
  abilities[4].abilityType = AbilityType::AttackAddBuff;
  abilities[4].icon = "icon_skill_heal";
  f.template Load<AbilityTable>(abilities);
  std::vector<AbilityRankData> ranks;
  // The order matters here as well: ranks[3] is 800 and ranks[5] is 801, so both ranks of ability
  // 80 receive the rank property set and those of 81 do not.
  for (int id : {700, 710, 720, 800, 810, 801, 811}) {
    AbilityRankData row;
    row.id = id;
    ranks.push_back(row);
  }
  ranks[3].propertyID = I::kRankSet;
  ranks[5].propertyID = I::kRankSet;
  f.template Load<AbilityRankTable>(ranks);
  TitleData title;
  title.id = I::kTitle;
  title.propertyID = I::kTitleSet;
  f.template Load<TitleTable>({title});

  LiveSkillData logging, gathering, mining;
  logging.id = 1;
  logging.nameLid = 23001;
  logging.property = "PhysicalAttack,33;MaxHp,33";
  gathering.id = 2;
  gathering.nameLid = 23002;
  gathering.property = "PhysicalDefense,50";
  mining.id = 5;
  mining.nameLid = 23005;
  f.template Load<LiveSkillTable>({logging, gathering, mining});

  std::vector<BagItemData> more;
  // The four books differ only in id and icon. They share one value, so tests can tell the stacks
  // apart without any difference in their effect.
  for (auto [id, icon] : {std::pair{I::kExpBook, "icon_book_exp"},
                          {I::kExpBookBig, "icon_herb"},
                          {I::kExpBookSmall, "icon_wood"},
                          {I::kExpBookHuge, "icon_crystal"}}) {
    BagItemData book = ItemIds::Item(id, ItemSubType::Exp, 2, icon);
    book.itemValue = 100;
    more.push_back(book);
  }
  more.push_back(ItemIds::Item(I::kRevive, ItemSubType::FuHuo, 2, "icon_potion_hp"));
  // The rows are appended to the caller's own vector and the whole list is loaded, which keeps the
  // item fixture's rows in the table. A second call with the same vector would add these rows
  // again.
  itemRows.insert(itemRows.end(), more.begin(), more.end());
  f.template Load<BagItemTable>(itemRows);

  // The keys follow the nameLid and desLid values set above. Ability 80 has its name at 700 + 80 =
  // 780 and its description at 800 + 80 = 880. An entry already in the map under the same key is
  // replaced.
  for (auto [id, text] :
       std::initializer_list<std::pair<std::int32_t, const char*>>{{12001, "Ayla"},
                                                                   {12002, "Borin"},
                                                                   {12005, "Cara"},
                                                                   {12006, "Dax"},
                                                                   {23001, "Logging"},
                                                                   {23002, "Gathering"},
                                                                   {23005, "Mining"},
                                                                   {100, "CV {0}"},
                                                                   {103, "{0}: "},
                                                                   {21602, "HP"},
                                                                   {21604, "MP"},
                                                                   {73, "Hire"},
                                                                   {74, "Fire"},
                                                                   {780, "Iron body"},
                                                                   {781, "Stun strike"},
                                                                   {880, "Tougher"},
                                                                   {881, "Stuns"}})
    texts[id] = text;
}

// The notices of the windows: toasts with their arguments, confirmations with theirs and the
// last confirmation's action.
class PartnerNotice : public ToastNotice {
 public:
  struct Confirm {
    std::int32_t id;
    std::vector<std::string> args;
  };
  std::vector<Confirm> asked;
  // Forwards to the longer overload with no cancel action and no arguments, so both kinds of
  // confirmation are recorded in one place.
  void ShowConfrimWindow(std::int32_t id, std::function<void()> confirm) override {
    ShowConfrimWindow(id, std::move(confirm), nullptr, {});
  }
  // The third parameter, unnamed, is ignored, so a test can only carry out the confirming side. A
  // later confirmation replaces the stored action, while asked keeps them all.
  void ShowConfrimWindow(std::int32_t id, std::function<void()> confirm, std::function<void()>,
                         const std::vector<std::string>& args) override {
    asked.push_back({id, args});
    lastConfirm = std::move(confirm);
  }
};

// The item windows' world (packed templates, rows, a live team and bag, a server that records
// requests) with the partner rows and the feature installed.
class PartnersTest : public ItemWindowsTest, public PartnerIds {
 protected:
  PartnersTest() {
    // From here on notices go to this fixture's recorder, before the feature is installed and the
    // new team is built.
    IGameNotice::SetCurrent(&notices);
    FixtureLoad load{this};
    LoadPartnerRows(load, texts.texts, itemRows);
    GameUtils::Init();
    PartnersFeature::Install();
    // The team again over the partner rows and texts: names are read once.
    NewTeam();
    team->AddPartner(Msg(kAyla, 1, 1));
    team->AddPartner(Msg(kBorin, 2, 1));
    // Run after both partners are added, so the formation holds Ayla first and Borin second. Later
    // reports with a formation come after them.
    team->UpdateFormation();
  }

  // A partner the server reports: level, experience, awakenings and formation.
  std::shared_ptr<PartnerInfo> Report(std::int64_t id, std::int32_t config, std::int32_t level = 1,
                                      std::int32_t formation = 0, std::int32_t awake = 0,
                                      std::int32_t exp = 0) {
    MsgPartner m = Msg(id, config, formation);
    m.level = level;
    m.awakeCount = awake;
    m.exp = exp;
    auto partner = team->AddPartner(m);
    // As the end of the login load does.
    team->UpdateFormation();
    return partner;
  }
  std::vector<std::string> NewRequests(std::size_t before, std::size_t atLeast) {
    // The requests are asked for from the first one on, and those counted by the caller before its
    // action are dropped. With 2 sent earlier and 1 expected, it asks for 3 and returns those from
    // index 2.
    std::vector<std::string> all = Requests(before + atLeast);
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
  std::size_t Sent() { return server.messages().size(); }
  // The recorder is a member of this class and is destroyed before the base class part, so the
  // base's own notice is made current again first.
  ~PartnersTest() override { IGameNotice::SetCurrent(&this->notice); }

  // An error or warning holding the text was logged.
  bool Logged(const std::string& text) const {
    // Either level is enough, so a test does not depend on whether the message is an error or a
    // warning.
    return log.Count(engine::LogType::Error, text) + log.Count(engine::LogType::Warning, text) > 0;
  }

  PartnerNotice notices;
};

}  // namespace varnos::testing
