/*
 * Turns the game's progression tables into lookup maps and uses them to answer a player's requests
 * about achievements, challenges, technologies, sciences, the handbook and titles. Answer picks a
 * handler by the request's tag; the handler parses the fields, opens a transaction with
 * Database::Write, checks and changes rows there, and collects the reply lines as it goes. Load,
 * Entered and Killed open no transaction but work on the PlayerTables handed to them. Entered and
 * Killed record the progress that the award handlers later check, so a claim depends on what those
 * two have stored.
 */
#include "tools/localserver/ProgressionServices.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <map>
#include <optional>

#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TownRows.h"
#include "platform/base/Log.h"
#include "platform/io/Bundle.h"
#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerState.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

using namespace fields;

// For this condition type progress is a bit mask of scenes visited, not a count; Finished and
// Entered must agree on that.
constexpr std::int32_t kMapList = 12;
// Here a lower progress is better, and 0 means that there is none yet.
constexpr std::int32_t kRank = 25;
// Ceiling for money and gold paid out and for the entry count of a challenge; it still fits a
// signed 32-bit integer.
constexpr std::int64_t kMaxValue = 2'000'000'000;

// Strict parse: the whole text must be one decimal number that fits 32 bits. "12" gives 12, while
// "", "12x" and " 12" give nothing.
std::optional<std::int32_t> Int(std::string_view text) {
  std::int32_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

// Dropping empty parts closes the gaps, so "a,,b" yields b at position 1, not 2. That matters for
// an achievement's scene list, where the position becomes a bit number.
std::vector<std::string> NonEmpty(std::string_view text, char separator) {
  std::vector<std::string> out;
  for (std::string& part : fields::Parts(text, separator))
    if (!part.empty()) out.push_back(std::move(part));
  return out;
}

// An empty list becomes "0", the mark for "none" in the lines sent; OpenChallenges tests for it.
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
  return out.empty() ? "0" : out;
}

// One progression table of the player: rows of an id and integer values, read and written in
// the caller's transaction. The table and column names are the fixed ones below, never input.
class Rows {
 public:
  // Keeps only borrowed pointers: the database handle is for use within the caller's transaction,
  // and the table name must outlive the object, which the string constants below do.
  Rows(PlayerTables& t, const char* table) : db_(t.handle()), user_(t.userId()), table_(table) {}

  // The values of the row (columns given), nothing when it has none.
  std::optional<std::vector<std::int64_t>> Get(std::int32_t id, const char* columns, int n) {
    // SQL parameters can stand for values but not for names, so the table and columns are spliced
    // into the text. The count n must match the number of columns named.
    SqlStatement s(db_, std::string("SELECT ") + columns + " FROM " + table_ +
                            " WHERE user_id = ?1 AND id = ?2;");
    if (s.Bind(1, user_).Bind(2, id).Step() != SQLITE_ROW) return std::nullopt;
    std::vector<std::int64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(s.Int(i));
    return out;
  }
  // Every row: id first, then the columns.
  std::vector<std::vector<std::int64_t>> All(const char* columns, int n) {
    // With n = 0 and empty columns the comma is left out and the query reads just the ids. The
    // order by id keeps the lists built from it stable between calls.
    SqlStatement s(db_, std::string("SELECT id") + (n ? ", " : "") + columns + " FROM " + table_ +
                            " WHERE user_id = ?1 ORDER BY id;");
    s.Bind(1, user_);
    std::vector<std::vector<std::int64_t>> out;
    while (s.Step() == SQLITE_ROW) {
      std::vector<std::int64_t> row;
      // Runs to n inclusive because column 0 is the id: n = 3 gives four values.
      for (int i = 0; i <= n; ++i) row.push_back(s.Int(i));
      out.push_back(std::move(row));
    }
    return out;
  }
  // Inserts or replaces the row with its values for `columns` ("a, b").
  bool Put(std::int32_t id, const char* columns, const std::vector<std::int64_t>& values) {
    std::string marks;
    // ?1 and ?2 are taken by the player and the id, so the values start at ?3; two values give ",
    // ?3, ?4".
    for (std::size_t i = 0; i < values.size(); ++i) marks += ", ?" + std::to_string(i + 3);
    // REPLACE swaps the whole row and does not merge, so callers pass every value column,
    // including the ones they leave unchanged. The columns are NOT NULL without a default, so an
    // incomplete list is rejected.
    SqlStatement s(db_, std::string("INSERT OR REPLACE INTO ") + table_ + " (user_id, id" +
                            (values.empty() ? "" : ", ") + columns + ") VALUES (?1, ?2" + marks +
                            ");");
    s.Bind(1, user_).Bind(2, id);
    for (std::size_t i = 0; i < values.size(); ++i) s.Bind(static_cast<int>(i + 3), values[i]);
    return s.Done();
  }

 private:
  sqlite3* db_;
  std::int64_t user_;
  const char* table_;
};

// These names must match the tables created in Schema().
constexpr const char* kAchievements = "progress_achievements";
constexpr const char* kChallenges = "progress_challenges";
constexpr const char* kTechnologies = "progress_technologies";
constexpr const char* kSciences = "progress_sciences";
constexpr const char* kHandbook = "progress_handbook";
constexpr const char* kTitles = "progress_titles";

// Needs the three values in the order passed, award, combats. Challenge 7, passed, unclaimed and
// entered four times, reads "7,1,0,4".
std::string ChallengeRecord(std::int32_t id, const std::vector<std::int64_t>& v) {
  return std::to_string(id) + "," + std::to_string(v[0]) + "," + std::to_string(v[1]) + "," +
         std::to_string(v[2]);
}

// For tables where the presence of a row is the whole fact; gives "3,8,12", or "0" when the player
// has none.
std::string Ids(Rows rows) {
  std::vector<std::string> ids;
  for (const auto& r : rows.All("", 0)) ids.push_back(std::to_string(r[0]));
  return Joined(ids, ",");
}

}  // namespace

// Reads the tables in an order that matters: achievement types before achievements, challenges
// before maps, and technology levels before technologies, because each later step looks up what
// the earlier one gathered. A table that cannot be read leaves its map empty and the rest still
// load.
std::shared_ptr<const ProgressionContent> ProgressionContent::Build(
    const std::filesystem::path& assetsDir) {
  auto c = std::make_shared<ProgressionContent>();
  auto config = engine::Bundle::OpenFile(assetsDir / "config" / "configpackage.bundle");
  // Without the bundle the result is empty content, not a null pointer, so later lookups simply
  // find nothing.
  if (!config) return c;
  // An achievement row names only its own type; this leads from that type to the main type by
  // which AchievementQuery lists.
  std::unordered_map<std::int32_t, std::int32_t> mainTypes;
  if (auto rows = LoaderManager::ReadTable<AchievementTypeTable>(*config, &AchievementTypeData::id))
    for (const AchievementTypeData& r : rows->itemList) mainTypes.emplace(r.id, r.mainType);
  if (auto rows = LoaderManager::ReadTable<AchievementTable>(*config, &AchievementData::id))
    for (const AchievementData& r : rows->itemList) {
      auto kind = mainTypes.find(r.type);
      // The range 1 to 5 is the one AchievementQuery accepts; an achievement outside it could not
      // be listed by any request.
      if (kind == mainTypes.end() || kind->second < 1 || kind->second > 5) {
        engine::Log::Warning("localserver: achievement " + std::to_string(r.id) +
                             " has no kind of a main type; left out");
        continue;
      }
      // The order of the scene list is kept, since Entered stores a visit as the bit at the
      // scene's position. Reordering the list in the data would change the meaning of progress
      // already stored.
      c->achievements.emplace(
          r.id, Achievement{kind->second, r.conditionType, r.conditionValue,
                            NonEmpty(r.conditionStringParam, ','), r.rewardID, r.point});
    }
  if (auto rows = LoaderManager::ReadTable<ChallengeTable>(*config, &ChallengeData::id))
    for (const ChallengeData& r : rows->itemList)
      c->challenges.emplace(r.id, Challenge{r.challengeType, r.rewardID});
  // Keyed by scene, not by map id, because Entered and Killed look it up with map->scene. Maps
  // whose challenge has no row are skipped, so each challenge found here exists in the challenge
  // map.
  if (auto rows = LoaderManager::ReadTable<MapTable>(*config, &MapData::scene))
    for (const MapData& m : rows->itemList)
      if (m.mapType == GameContent::kChallengeMapType && c->challenges.contains(m.curChallenge))
        c->mapChallenges.emplace(m.scene, m.curChallenge);
  std::unordered_map<std::int32_t, std::string> firstNeeds;
  if (auto rows = LoaderManager::ReadTable<TreeLevelTable>(*config, &TreeLevelData::id))
    for (const TreeLevelData& r : rows->itemList) {
      c->levelCosts.emplace(r.id, r.cost);
      // A level row's id is the technology's id times 100 plus the level: 1203 is level 3 of
      // technology 12. Only the row of level 1 supplies the conditions, here row 1201.
      if (r.id % 100 == 1) firstNeeds.emplace(r.id / 100, r.needCondition);
    }
  if (auto rows = LoaderManager::ReadTable<TreeTable>(*config, &TreeData::id))
    for (const TreeData& r : rows->itemList) {
      Technology tech{r.maxLevel, {}};
      // Conditions come as "id,level" pairs split by ";", so "3,2;5,1" gives (3, 2) and (5, 1). A
      // technology without a level 1 row gets an empty text here and thus no conditions; a pair
      // that does not parse is dropped.
      for (const std::string& need : NonEmpty(firstNeeds[r.id], ';')) {
        auto parts = NonEmpty(need, ',');
        auto id = parts.size() >= 2 ? Int(parts[0]) : std::nullopt;
        auto level = parts.size() >= 2 ? Int(parts[1]) : std::nullopt;
        if (id && level) tech.needs.emplace_back(*id, *level);
      }
      c->technologies.emplace(r.id, std::move(tech));
    }
  if (auto rows = LoaderManager::ReadTable<ScienceTable>(*config, &ScienceData::id))
    for (const ScienceData& r : rows->itemList)
      c->sciences.emplace(r.id, Science{r.needMoney, r.needChangeID, r.frontScience});
  if (auto rows = LoaderManager::ReadTable<RewardTable>(*config, &RewardData::id))
    for (const RewardData& r : rows->itemList) c->rewards.emplace(r.id, Reward{r.money, r.gold});
  return c;
}

bool ProgressionContent::Finished(const Achievement& a, std::int32_t progress) const {
  // Counts the scenes visited. Progress 11 is binary 1011, three scenes, so it meets a value of 3
  // but not 4. The cast is there because std::popcount takes only unsigned types.
  if (a.conditionType == kMapList)
    return std::popcount(static_cast<std::uint32_t>(progress)) >= a.conditionValue;
  // Progress 3 meets a value of 10, progress 12 does not. Without the test for 0, a player with no
  // rank yet would count as finished.
  if (a.conditionType == kRank) return progress != 0 && progress <= a.conditionValue;
  return progress >= a.conditionValue;
}

// The key of player and id is what lets Rows::Put replace exactly one player's row. IF NOT EXISTS
// leaves an existing table as it is, so a column added here does not reach a database that already
// has the table.
const char* ProgressionServices::Schema() {
  return "CREATE TABLE IF NOT EXISTS progress_achievements ("
         "user_id INTEGER NOT NULL, id INTEGER NOT NULL, progress INTEGER NOT NULL, "
         "reward INTEGER NOT NULL, PRIMARY KEY (user_id, id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS progress_challenges ("
         "user_id INTEGER NOT NULL, id INTEGER NOT NULL, passed INTEGER NOT NULL, "
         "award INTEGER NOT NULL, combats INTEGER NOT NULL, PRIMARY KEY (user_id, id)) "
         "WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS progress_technologies ("
         "user_id INTEGER NOT NULL, id INTEGER NOT NULL, level INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS progress_sciences ("
         "user_id INTEGER NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (user_id, id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS progress_handbook ("
         "user_id INTEGER NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (user_id, id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS progress_titles ("
         "user_id INTEGER NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (user_id, id)) WITHOUT ROWID;";
}

// Fills the lists of the player's state from the stored rows. Challenges are joined by "|" but
// technologies by ";", since both records use commas inside. Achievements and sciences are not
// loaded here; they have their own query requests.
void ProgressionServices::Load(PlayerTables& t, PlayerState& state) {
  std::vector<std::string> challenges, levels;
  for (const auto& r : Rows(t, kChallenges).All("passed, award, combats", 3))
    challenges.push_back(ChallengeRecord(static_cast<std::int32_t>(r[0]), {r[1], r[2], r[3]}));
  for (const auto& r : Rows(t, kTechnologies).All("level", 1))
    levels.push_back(std::to_string(r[0]) + "," + std::to_string(r[1]));
  state.challengeList = Joined(challenges, "|");
  state.techList = Joined(levels, ";");
  state.handbookList = Ids(Rows(t, kHandbook));
  state.titleList = Ids(Rows(t, kTitles));
}

// Completes the challenge list in lines already built, so that it names every known challenge,
// with zeros for those the player has no row for. With challenges 1 and 2 known, "sLoadChallenge
// 2,1,0,3" becomes "sLoadChallenge 1,0,0,0|2,1,0,3". Only the text changes; nothing is stored.
void ProgressionServices::OpenChallenges(const GameContent& content,
                                         std::vector<std::string>& lines) {
  constexpr std::string_view kHead = "sLoadChallenge ";
  if (!content.progression) return;
  for (std::string& line : lines) {
    if (!line.starts_with(kHead)) continue;
    // The ordered map sorts the records by number, where sorting the texts would put 10 before 2.
    std::map<std::int32_t, std::string> records;
    const std::string list = line.substr(kHead.size());
    // "0" stands for an empty list and would otherwise be read as a record of challenge 0.
    if (list != "0")
      for (const std::string& record : fields::Parts(list, '|')) {
        std::int32_t id = 0;
        const std::string head = record.substr(0, record.find(','));
        if (std::from_chars(head.data(), head.data() + head.size(), id).ec == std::errc())
          records[id] = record;
      }
    // try_emplace leaves an id that is already present alone, so a stored record wins over the
    // zeros.
    for (const auto& [id, row] : content.progression->challenges)
      records.try_emplace(id, ChallengeRecord(id, {0, 0, 0}));
    std::vector<std::string> joined;
    for (const auto& [id, record] : records) joined.push_back(record);
    line = std::string(kHead) + Joined(joined, "|");
  }
}

bool ProgressionServices::Knows(std::string_view tag) { return Handlers().contains(tag); }

// The one list of requests served: Knows and Answer both use it, so a new entry is enough for
// both. It is built on first use, and its keys view string literals, which live as long as the
// program.
const std::unordered_map<std::string_view, ProgressionServices::Handler>&
ProgressionServices::Handlers() {
  static const std::unordered_map<std::string_view, Handler> kHandlers{
      {"cAchievementQuery", &ProgressionServices::AchievementQuery},
      {"cAchievementAward", &ProgressionServices::AchievementAward},
      {"cChallengeAward", &ProgressionServices::ChallengeAward},
      {"cTechTree", &ProgressionServices::TechTree},
      {"cScience", &ProgressionServices::Science},
      {"cBuyScience", &ProgressionServices::BuyScience},
      {"cQueryHandbook", &ProgressionServices::QueryHandbook},
      {"cTitleUse", &ProgressionServices::TitleUse}};
  return kHandlers;
}

// Falls back to an empty content object and never returns null, so callers can search without a
// check and treat absent content like an unknown id.
const ProgressionContent* ProgressionServices::Data() const {
  static const ProgressionContent kNone;
  return content_ && content_->progression ? content_->progression.get() : &kNone;
}

ProgressionServices::Lines ProgressionServices::Answer(const std::string& tag, const Fields& fields,
                                                       std::string& note) {
  auto it = Handlers().find(tag);
  if (it == Handlers().end()) {
    note = "unknown request, unanswered";
    return {};
  }
  return (this->*(it->second))(fields, note);
}

// Adds the reward's money and gold and reports the new totals, not the amounts added. It runs in
// the caller's transaction, so a false result must make the caller's callback return false too. An
// unknown reward id pays nothing and still succeeds, which lets the claim go through.
bool ProgressionServices::Pay(PlayerTables& t, std::int32_t rewardId, Lines& out) {
  auto reward = Data()->rewards.find(rewardId);
  if (reward == Data()->rewards.end()) return true;
  for (auto [column, add] :
       {std::pair{"money", reward->second.money}, std::pair{"gold", reward->second.gold}}) {
    if (add <= 0) continue;
    auto had = t.UserValue(column);
    if (!had) return false;
    // The sum is made in 64 bits and then capped: 1,999,999,950 plus 100 is stored as
    // 2,000,000,000.
    const std::int64_t now = std::min<std::int64_t>(*had + add, kMaxValue);
    if (!t.SetUserValue(column, now)) return false;
    out.push_back("sUserAttr " + std::to_string(userId_) + " " + column + " " +
                  std::to_string(now));
  }
  return true;
}

ProgressionServices::Lines ProgressionServices::AchievementQuery(const Fields& f,
                                                                 std::string& note) {
  std::int32_t type = 0;
  if (!Parse(f, type) || type < 1 || type > 5) {
    note = kMalformed;
    return {};
  }
  std::vector<std::string> records;
  // Although this only reads, it goes through Write, because PlayerTables may be used only inside
  // the transaction that Write opens.
  const bool read = db_->Write(userId_, [&](PlayerTables& t) {
    Rows rows(t, kAchievements);
    for (const auto& [id, a] : Data()->achievements) {
      if (a.mainType != type) continue;
      // An achievement without a row is still listed, with progress 0 and reward 0.
      auto v = rows.Get(id, "progress, reward", 2).value_or(std::vector<std::int64_t>{0, 0});
      records.push_back(std::to_string(id) + "," + std::to_string(v[0]) + "," +
                        std::to_string(v[1]));
    }
    return true;
  });
  if (!read) {
    note = kNotStored;
    return {};
  }
  return {"sLoadAchievement " + std::to_string(type) + " " + Joined(records, "|")};
}

ProgressionServices::Lines ProgressionServices::AchievementAward(const Fields& f,
                                                                 std::string& note) {
  std::int32_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  auto row = Data()->achievements.find(id);
  if (row == Data()->achievements.end()) {
    note = "refused: no such achievement";
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    Rows rows(t, kAchievements);
    auto v = rows.Get(id, "progress, reward", 2);
    // The test for a missing row must come first, as the other two read through it. A reward value
    // other than 0 means already claimed, which stops a second payment.
    if (!v || (*v)[1] != 0 || !Data()->Finished(row->second, static_cast<std::int32_t>((*v)[0]))) {
      note = "refused: not finished or already claimed";
      return false;
    }
    // Marks the claim and pays in the same transaction. Progress is written back unchanged because
    // Put replaces the whole row.
    if (!rows.Put(id, "progress, reward", {(*v)[0], 1}) || !Pay(t, row->second.rewardID, out))
      return false;
    if (row->second.point > 0) {
      const std::int64_t points = t.UserValue("achievement").value_or(0) + row->second.point;
      if (!t.SetUserValue("achievement", points)) return false;
      out.push_back("sUserAttr " + std::to_string(userId_) + " achievement " +
                    std::to_string(points));
    }
    out.push_back("sAchievementAward " + std::to_string(id));
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

ProgressionServices::Lines ProgressionServices::ChallengeAward(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  auto row = Data()->challenges.find(id);
  // Only master challenges have an award to claim.
  if (row == Data()->challenges.end() || row->second.challengeType != 0) {
    note = "refused: no such master challenge";
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    Rows rows(t, kChallenges);
    auto v = rows.Get(id, "passed, award, combats", 3);
    // Value 0 is passed and value 1 is award: the claim needs the first set and the second still
    // 0.
    if (!v || (*v)[0] == 0 || (*v)[1] != 0) {
      note = "refused: not passed or already claimed";
      return false;
    }
    (*v)[1] = 1;
    if (!rows.Put(id, "passed, award, combats", *v) || !Pay(t, row->second.rewardID, out))
      return false;
    out.push_back("sChallenge " + ChallengeRecord(id, *v));
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

// Raises a technology by one level for each request, after checking its conditions, its highest
// level and the price of the next level.
ProgressionServices::Lines ProgressionServices::TechTree(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  auto tech = Data()->technologies.find(id);
  if (tech == Data()->technologies.end()) {
    note = "refused: no such technology";
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    Rows rows(t, kTechnologies);
    // A technology without a row is at level 0, so its first raise creates the row at level 1.
    auto level = [&](std::int32_t of) {
      auto v = rows.Get(of, "level", 1);
      return v ? static_cast<std::int32_t>((*v)[0]) : 0;
    };
    const std::int32_t now = level(id);
    const auto& needs = tech->second.needs;
    // One met condition is enough, not all of them: with (3, 2) and (5, 1), level 2 in technology
    // 3 opens it even if 5 is untouched. A condition that names the technology itself does not
    // count.
    const bool open = needs.empty() || std::any_of(needs.begin(), needs.end(), [&](auto need) {
                        return need.first != id && level(need.first) >= need.second;
                      });
    // Looks up the price of the next level: technology 12 at level 2 needs row 12 * 100 + 2 + 1 =
    // 1203. Where no such row exists, the raise is refused.
    auto cost = Data()->levelCosts.find(id * 100 + now + 1);
    if (!open || now >= tech->second.maxLevel || cost == Data()->levelCosts.end()) {
      note = "refused: not open or at its highest level";
      return false;
    }
    // The price is taken from items in the bag, before the level is stored. A cost of 0 skips the
    // bag altogether.
    if (cost->second > 0 && !BagLines::Pay(t, {{kPointItem, cost->second}}, 1, out, note))
      return false;
    if (!rows.Put(id, "level", {now + 1})) return false;
    out.push_back("sTechTree " + std::to_string(id) + " " + std::to_string(now + 1));
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

ProgressionServices::Lines ProgressionServices::Science(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  std::string ids;
  db_->Write(userId_, [&](PlayerTables& t) {
    ids = Ids(Rows(t, kSciences));
    return true;
  });
  // Ids already gives "0" for no sciences; the text stays empty only if the callback did not run.
  return {"sScience " + (ids.empty() ? std::string("0") : ids)};
}

ProgressionServices::Lines ProgressionServices::BuyScience(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  auto row = Data()->sciences.find(id);
  if (row == Data()->sciences.end()) {
    note = "refused: no such science";
    return {};
  }
  const ProgressionContent::Science& s = row->second;
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    Rows bought(t, kSciences);
    Rows challenges(t, kChallenges);
    // needChallenge 0 means no challenge is required. A challenge without a row counts as not
    // passed.
    auto passed =
        s.needChallenge == 0 ||
        challenges.Get(s.needChallenge, "passed", 1).value_or(std::vector<std::int64_t>{0})[0] != 0;
    // Having a row is what makes a science bought, so the lookups ask only whether one exists. A
    // front of 0 means that no earlier science is needed.
    if (bought.Get(id, "id", 1) || (s.front != 0 && !bought.Get(s.front, "id", 1)) || !passed) {
      note = "refused: bought already, or its front entry or challenge is missing";
      return false;
    }
    const std::int64_t money = t.UserValue("money").value_or(0);
    // Checked before the subtraction so that money cannot fall below 0: 500 with a price of 300
    // leaves 200, while 200 is refused.
    if (money < s.needMoney) {
      note = "refused: too little money";
      return false;
    }
    // The row has no values besides its key, hence the empty column list.
    if (!t.SetUserValue("money", money - s.needMoney) || !bought.Put(id, "", {})) return false;
    out.push_back("sUserAttr " + std::to_string(userId_) + " money " +
                  std::to_string(money - s.needMoney));
    out.push_back("sBuyScience " + std::to_string(id));
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

// Reads the table afresh for each request and does not use the list that Load put in the player's
// state.
ProgressionServices::Lines ProgressionServices::QueryHandbook(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  std::string ids;
  db_->Write(userId_, [&](PlayerTables& t) {
    ids = Ids(Rows(t, kHandbook));
    return true;
  });
  return {"sLoadHandbook " + ids};
}

// Type 0 puts the title on and type 1 takes it off; other types are malformed.
ProgressionServices::Lines ProgressionServices::TitleUse(const Fields& f, std::string& note) {
  std::int32_t id = 0, type = 0;
  if (!Parse(f, id, type) || type < 0 || type > 1) {
    note = kMalformed;
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    const std::int64_t worn = t.UserValue("title").value_or(0);
    // Wearing needs the title owned; taking off needs it worn.
    const bool owned = Rows(t, kTitles).Get(id, "id", 1).has_value();
    if (type == 0 ? !owned : worn != id) {
      note = type == 0 ? "refused: title not owned" : "refused: title not worn";
      return false;
    }
    // The player's record has a single title field, so putting one on replaces the one worn
    // before, and 0 means none.
    const std::int64_t now = type == 0 ? id : 0;
    if (!t.SetUserValue("title", now)) return false;
    out.push_back("sUserAttr " + std::to_string(userId_) + " title " + std::to_string(now));
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

// Records that the player entered a map. True means only that storing did not fail, so an unknown
// map or one without a challenge also gives true; false tells the caller that a write failed.
bool ProgressionServices::Entered(PlayerTables& t, std::int32_t mapId, Lines& out) {
  const GameContent::Map* map = content_ ? content_->MapById(mapId) : nullptr;
  if (!map) return true;
  // A challenge map counts one entry of its challenge.
  if (auto c = Data()->mapChallenges.find(map->scene); c != Data()->mapChallenges.end()) {
    Rows rows(t, kChallenges);
    auto v = rows.Get(c->second, "passed, award, combats", 3)
                 .value_or(std::vector<std::int64_t>{0, 0, 0});
    // Only the entry count moves; passed and award are carried over, as Put replaces the whole
    // row.
    v[2] = std::min<std::int64_t>(v[2] + 1, kMaxValue);
    if (!rows.Put(c->second, "passed, award, combats", v)) return false;
    out.push_back("sChallenge " + ChallengeRecord(c->second, v));
  }
  // Map-list achievements take the bit of the scene entered.
  Rows achievements(t, kAchievements);
  for (const auto& [id, a] : Data()->achievements) {
    if (a.conditionType != kMapList) continue;
    auto at = std::find(a.scenes.begin(), a.scenes.end(), map->scene);
    // Uses bits 0 to 30 only, so the mask stays a non-negative 32-bit number when it is cast for
    // Finished. Scenes from position 31 on are not recorded.
    if (at == a.scenes.end() || at - a.scenes.begin() >= 31) continue;
    auto v = achievements.Get(id, "progress, reward", 2).value_or(std::vector<std::int64_t>{0, 0});
    const std::int64_t bit = std::int64_t{1} << (at - a.scenes.begin());
    // A scene visited before changes nothing, so neither a write nor a line is needed.
    if (v[0] & bit) continue;
    // Taken before the bit is set, so the finish line goes out once, on the visit that completes
    // the list. With a value of 3, progress 5 (binary 101) and the scene at position 1, progress
    // becomes 7 and the achievement finishes.
    const bool was = Data()->Finished(a, static_cast<std::int32_t>(v[0]));
    v[0] |= bit;
    if (!achievements.Put(id, "progress, reward", v)) return false;
    if (!was && Data()->Finished(a, static_cast<std::int32_t>(v[0])))
      out.push_back("sAchievementFinish " + std::to_string(id));
  }
  return true;
}

// Returns false only when the write fails; a map with mobs left is a normal true. The caller must
// have marked the latest kill before this call, or that mob still counts as alive and the
// challenge stays open.
bool ProgressionServices::Killed(PlayerTables& t, std::int32_t mapId, Lines& out) {
  // The last mob of a challenge map passes its challenge.
  const GameContent::Map* map = content_ ? content_->MapById(mapId) : nullptr;
  if (!map) return true;
  auto c = Data()->mapChallenges.find(map->scene);
  if (c == Data()->mapChallenges.end()) return true;
  // Compares the mobs placed on the map with the player's marks and stops at the first one not yet
  // marked.
  for (const auto& [key, placed] : map->objects)
    if (placed.type == SceneObjType::Mob && !t.Marked(mapId, MapMark::Mob, key)) return true;
  Rows rows(t, kChallenges);
  auto v =
      rows.Get(c->second, "passed, award, combats", 3).value_or(std::vector<std::int64_t>{0, 0, 0});
  // A challenge passed earlier is left alone, which keeps its award mark and sends no second line.
  if (v[0] != 0) return true;
  v[0] = 1;
  if (!rows.Put(c->second, "passed, award, combats", v)) return false;
  out.push_back("sChallenge " + ChallengeRecord(c->second, v));
  return true;
}

}  // namespace varnos::localserver
