#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnos::localserver {

class Database;
class GameContent;
class PlayerTables;

// The mail box, the rankings and the look at another player's team, the head icon and the glory
// war. The box of a new player is filled once with the sample mails; an attachment is granted
// once, from what the server stored, never from what the client says. The glory war is fought
// against an opponent the server plays: the match is made at the heartbeat after the join, the
// war map entered at the heartbeat after that, and the opponent is beaten when the player has
// sent it kBeatenAt monsters. Each request is one transaction, answered once committed.
class SocialServices {
 public:
  using Lines = std::vector<std::string>;
  using Fields = std::vector<std::string>;
  // Enters the map inside the transaction (its "sEnterMap" lines; none on an error).
  using EnterMap = std::function<Lines(PlayerTables&, std::int32_t mapId)>;

  static constexpr std::int32_t kMailMax = 100;
  static constexpr std::int32_t kRankRows = 50;
  static constexpr std::int32_t kStartGloryGold = 300;
  static constexpr std::int32_t kBeatenAt = 3;
  static constexpr std::int32_t kOpeningWave = 2;
  static constexpr std::int32_t kWinPoints = 30;
  static constexpr std::int32_t kLossPoints = 10;
  static constexpr std::int32_t kGloryWarMapType = 2;

  SocialServices(Database* db, const GameContent* content, std::int64_t userId)
      : db_(db), content_(content), userId_(userId) {}

  static const char* Schema();
  static bool Knows(std::string_view tag);
  // `entered` tells the caller that a map was entered (to take it up once committed).
  Lines Answer(const std::string& tag, const Fields& fields, std::string& note,
               const EnterMap& enter, bool& entered);
  // The glory war's next step at a heartbeat: the match, then the war map.
  Lines Heard(const EnterMap& enter, bool& entered);

 private:
  using Handler = Lines (SocialServices::*)(const Fields&, std::string&);
  static const std::unordered_map<std::string_view, Handler>& Handlers();

  Lines MailQuery(const Fields& f, std::string& note);
  Lines MailOperate(const Fields& f, std::string& note);
  Lines MailQuickOperate(const Fields& f, std::string& note);
  Lines RankQuery(const Fields& f, std::string& note);
  Lines PlayerRankQuery(const Fields& f, std::string& note);
  Lines HeadIcon(const Fields& f, std::string& note);
  Lines GloryWar(const Fields& f, std::string& note);
  Lines GloryWarJoin(const Fields& f, std::string& note);
  Lines GloryWarMatchCancel(const Fields& f, std::string& note);
  Lines GloryWarReady(const Fields& f, std::string& note);
  Lines GloryWarOpType(const Fields& f, std::string& note);
  Lines GloryWarEnd(const Fields& f, std::string& note);

  Database* db_;
  const GameContent* content_;
  std::int64_t userId_;
  // The map entry of the request being answered.
  const EnterMap* enter_ = nullptr;
  bool entered_ = false;
};

}  // namespace varnos::localserver
