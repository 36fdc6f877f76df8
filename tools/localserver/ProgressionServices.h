#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnos::localserver {

class Database;
class GameContent;
class PlayerTables;
class PlayerState;

// What the server knows of the progression rows: achievements and their kinds, challenges,
// technologies and their levels, science entries and rewards.
// Read once at start; read-only afterwards.
struct ProgressionContent {
  struct Achievement {
    std::int32_t mainType = 0;
    std::int32_t conditionType = 0;
    std::int32_t conditionValue = 0;
    // The scenes of a map-list achievement, bit i for scene i.
    std::vector<std::string> scenes;
    std::int32_t rewardID = 0;
    std::int32_t point = 0;
  };
  struct Challenge {
    std::int32_t challengeType = 0;
    std::int32_t rewardID = 0;
  };
  struct Technology {
    std::int32_t maxLevel = 0;
    // The first level's prerequisites (technology, level); any one opens it.
    std::vector<std::pair<std::int32_t, std::int32_t>> needs;
  };
  struct Science {
    std::int32_t needMoney = 0;
    std::int32_t needChallenge = 0;
    std::int32_t front = 0;
  };
  struct Reward {
    std::int32_t money = 0;
    std::int32_t gold = 0;
  };

  static std::shared_ptr<const ProgressionContent> Build(const std::filesystem::path& assetsDir);

  // Finished as the client reckons it: a map list by its set bits, a rank when reached (smaller
  // is better, 0 none), any other by its count.
  bool Finished(const Achievement& a, std::int32_t progress) const;

  std::map<std::int32_t, Achievement> achievements;
  std::unordered_map<std::int32_t, Challenge> challenges;
  // A challenge map's challenge, by scene.
  std::unordered_map<std::string, std::int32_t> mapChallenges;
  std::unordered_map<std::int32_t, Technology> technologies;
  // Study cost by technology times 100 plus level.
  std::unordered_map<std::int32_t, std::int32_t> levelCosts;
  std::map<std::int32_t, Science> sciences;
  std::unordered_map<std::int32_t, Reward> rewards;
};

// The player's progression on the server: achievements and their awards, challenges passed
// and entered, technologies studied with technology points, science bought with money, the
// handbook and titles. Claims are checked against the rows and the player's tables, refusals
// logged; each request is one transaction, answered once committed.
class ProgressionServices {
 public:
  using Lines = std::vector<std::string>;
  using Fields = std::vector<std::string>;
  static constexpr std::int32_t kPointItem = 1008;

  ProgressionServices(Database* db, const GameContent* content, std::int64_t userId)
      : db_(db), content_(content), userId_(userId) {}

  static const char* Schema();
  // The progression lists of the user load.
  static void Load(PlayerTables& t, PlayerState& state);
  // Every challenge of the rows is open from the start: the load's challenge list gains the ones
  // the player has no record of yet (not passed, not claimed, not entered), in id order.
  static void OpenChallenges(const GameContent& content, std::vector<std::string>& lines);

  static bool Knows(std::string_view tag);
  Lines Answer(const std::string& tag, const Fields& fields, std::string& note);

  // Inside the transaction of a map entry and of a mob kill: the lines that report what the
  // server decides of them (a challenge entered or passed, a map-list achievement finished).
  // False on a database error.
  bool Entered(PlayerTables& t, std::int32_t mapId, Lines& out);
  bool Killed(PlayerTables& t, std::int32_t mapId, Lines& out);

 private:
  using Handler = Lines (ProgressionServices::*)(const Fields&, std::string&);
  static const std::unordered_map<std::string_view, Handler>& Handlers();
  const ProgressionContent* Data() const;

  Lines AchievementQuery(const Fields& f, std::string& note);
  Lines AchievementAward(const Fields& f, std::string& note);
  Lines ChallengeAward(const Fields& f, std::string& note);
  Lines TechTree(const Fields& f, std::string& note);
  Lines Science(const Fields& f, std::string& note);
  Lines BuyScience(const Fields& f, std::string& note);
  Lines QueryHandbook(const Fields& f, std::string& note);
  Lines TitleUse(const Fields& f, std::string& note);

  // Pays a reward's money and gold with their "sUserAttr" lines.
  bool Pay(PlayerTables& t, std::int32_t rewardId, Lines& out);

  Database* db_;
  const GameContent* content_;
  std::int64_t userId_;
};

}  // namespace varnos::localserver
