#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/localserver/ItemServices.h"

namespace varnos::localserver {

class Database;
class GameContent;
class PlayerTables;
class QuestTables;
struct HeldTask;
struct QuestState;

// The quest and town-service requests: the task list and its hand-ins, the daily task, the
// markers of NPCs with tasks to give, game events, the newbie chain, the daily sign-in, naming,
// and the services of the town's NPCs (inn, shrines, talk contests and mini-games). What the
// client claims is checked again against the content and the player's tables (the task is held
// and finished, the NPC stands at the cell, the bag and purse hold the price); a claim that fails
// is refused and logged. Each request is one transaction; its answer is sent only once
// committed.
class QuestServices {
 public:
  using Lines = std::vector<std::string>;
  using Fields = std::vector<std::string>;
  // Kills count for the tasks of this condition (the row's target mob, or any mob for 0).
  static constexpr std::int32_t kKillCondition = 2;

  QuestServices(Database* db, const GameContent* content, std::int64_t userId);

  static bool Knows(std::string_view tag);
  // Naming may come before the first map is entered.
  static bool NeedsMap(std::string_view tag) { return tag != "cRename"; }
  // `mapId` is the map the player is on (0 for none).
  Lines Answer(const std::string& tag, const Fields& fields, std::string& note, std::int32_t mapId);

  // The player's quest part of the user load, put in place in `lines` (the records of the load,
  // ending with its end): the finished game events, and the task list with the sign-in, newbie
  // and daily-task attributes before the end. Also starts a new player's first tasks.
  static void AddLoadLines(Database& db, const GameContent& content, std::int64_t userId,
                           Lines& lines);
  // A mob killed on the map: the progress of the tasks counting it.
  static bool OnKill(PlayerTables& t, const GameContent& content, std::int32_t mobId, Lines& out);
  // Days since 1970 now (UTC).
  static std::int64_t Today();

 private:
  using Handler = Lines (QuestServices::*)(const Fields&, std::string&);
  static const std::unordered_map<std::string_view, Handler>& Handlers();

  Lines TaskQuery(const Fields& f, std::string& note);
  Lines TaskSubmit(const Fields& f, std::string& note);
  Lines TaskAccept(const Fields& f, std::string& note);
  Lines TaskShowNpc(const Fields& f, std::string& note);
  Lines GameEvent(const Fields& f, std::string& note);
  Lines NewbieReward(const Fields& f, std::string& note);
  Lines SignAward(const Fields& f, std::string& note);
  Lines Rename(const Fields& f, std::string& note);
  Lines TalkBurst(const Fields& f, std::string& note);
  Lines TalkBurstResult(const Fields& f, std::string& note);
  Lines QiDao(const Fields& f, std::string& note);
  Lines XuYuan(const Fields& f, std::string& note);
  Lines PlayGame(const Fields& f, std::string& note);
  Lines GameResult(const Fields& f, std::string& note);
  Lines NineHelp(const Fields& f, std::string& note);
  Lines PartnerSleep(const Fields& f, std::string& note);

  // A service with no fields that costs `price` of a user value and answers `answer`; when
  // given, `allowed` may refuse it first (with its note).
  Lines PaidService(const Fields& f, std::string& note, const char* column,
                    const std::function<std::int64_t(PlayerTables&)>& price, const char* refusal,
                    const char* answer,
                    const std::function<bool(PlayerTables&, std::string&)>& allowed = {});
  // Gives a reward row (gold, money, the lead partner's experience, items) with its lines.
  bool GiveReward(PlayerTables& t, std::int32_t rewardId, Lines& out);
  // Whether the held task meets its row's condition as the server sees it (a collected item
  // is then taken from the bag, with its lines); `note` says why not.
  bool Finished(PlayerTables& t, QuestTables& q, const HeldTask& task, Lines& out,
                std::string& note);
  // Pays `cost` of a user value (gold, money) with its line; false when it is short.
  bool Pay(PlayerTables& t, const char* column, std::int64_t cost, Lines& out);
  std::string AttrLine(const char* name, std::int64_t value) const;
  // The NPC of that row stands at the cell of the current map and was not removed.
  bool NpcAt(PlayerTables& t, std::int32_t npcId, std::int32_t x, std::int32_t y) const;
  // The level the team's prices follow: the level of the partner of row 1.
  static std::int32_t TeamLevel(PlayerTables& t);
  static std::int64_t LeadPartner(PlayerTables& t);

  Database* db_;
  const GameContent* content_;
  std::int64_t userId_;
  std::int32_t mapId_ = 0;
  ItemServices items_;
  std::minstd_rand random_;
};

}  // namespace varnos::localserver
