/*
 * Answers the game requests about the mail box, rankings, head icon and glory war. Answer finds
 * the handler by its tag; the handler parses the fields, does its database work inside one Write
 * callback and returns reply lines, with a note on what happened. A callback that returns false
 * keeps no change, which the read-only requests use on purpose. The glory war is a state stored
 * per player: GloryWarJoin sets it waiting, two calls of Heard take it through the match onto the
 * war map, and GloryWarEnd brings it back to idle.
 */
#include "tools/localserver/SocialServices.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

using namespace fields;

// State of a mail. kAttach means its attachment has been granted, and it is what stops a second
// grant.
constexpr std::int32_t kNoRead = 0, kRead = 1, kAttach = 2;
constexpr std::int32_t kOpRead = 0, kOpAward = 1, kOpDel = 2;
// Ceiling of a stored gold or money value; it still fits a signed 32-bit integer.
constexpr std::int64_t kMaxValue = 2'000'000'000;

// What a new player finds in the box: a welcome gift, a supply parcel and a notice without
// attachment (mail row, gold, premium currency, items, body arguments, send time).
struct SampleMail {
  std::int32_t row, gold, money;
  const char* items;
  const char* args;
  std::int64_t sent;
};
constexpr std::array kSampleMails{
    SampleMail{1, 500, 0, "3001,2;2001,3", "晨风镇", 1798675200},
    SampleMail{2, 0, 20, "1002,1", "暮光镇", 1798700000},
    SampleMail{3, 0, 0, "0", "2027-01-31", 1798761600},
};

// One row of the mails table. Mails fills it by position, so the order of the fields must match
// the column list of its SELECT.
struct Mail {
  std::int64_t id = 0;
  std::int32_t state = 0, row = 0;
  std::int64_t sent = 0;
  std::int32_t gold = 0, money = 0;
  std::string items, args;

  // "0" is the mark for no items. A mail stored with an empty text instead would count as having
  // an attachment.
  bool hasAward() const { return gold > 0 || money > 0 || items != "0"; }
  std::string Line() const {
    return "sMailBreif " + std::to_string(id) + " " + std::to_string(state) + " " +
           std::to_string(row) + " " + std::to_string(sent) + " " + std::to_string(gold) + " " +
           std::to_string(money) + " 0 " + items + " " + (args.empty() ? "0" : args);
  }
};

// Without an id, ?2 is 0 and the id test lets every row through; with id 7, ?2 is 1 and only row 7
// matches. The user test holds in both cases, so asking for another player's mail gives an empty
// list.
std::vector<Mail> Mails(PlayerTables& t, std::optional<std::int64_t> only = std::nullopt) {
  SqlStatement s(t.handle(),
                 "SELECT id, state, mail_id, sent, gold, money, items, args FROM mails "
                 "WHERE user_id = ?1 AND (?2 = 0 OR id = ?3) ORDER BY id;");
  s.Bind(1, t.userId()).Bind(2, only ? 1 : 0).Bind(3, only.value_or(0));
  std::vector<Mail> out;
  while (s.Step() == SQLITE_ROW)
    out.push_back(
        {s.Int(0), s.Int32(1), s.Int32(2), s.Int(3), s.Int32(4), s.Int32(5), s.Text(6), s.Text(7)});
  return out;
}

bool SetMailState(PlayerTables& t, std::int64_t id, std::int32_t state) {
  SqlStatement s(t.handle(), "UPDATE mails SET state = ?1 WHERE id = ?2 AND user_id = ?3;");
  return s.Bind(1, state).Bind(2, id).Bind(3, t.userId()).Done();
}

bool DeleteMail(PlayerTables& t, std::int64_t id) {
  SqlStatement s(t.handle(), "DELETE FROM mails WHERE id = ?1 AND user_id = ?2;");
  return s.Bind(1, id).Bind(2, t.userId()).Done();
}

// Fills a new player's box once; the sample's items are checked against the content.
bool GiveSampleMails(const GameContent& content, PlayerTables& t) {
  // The row in mail_given marks the player as served. The first call inserts it and changes one
  // row; later calls are ignored, change none and return early, so a box the player has emptied is
  // not filled again.
  SqlStatement given(t.handle(), "INSERT OR IGNORE INTO mail_given (user_id) VALUES (?1);");
  if (!given.Bind(1, t.userId()).Done()) return false;
  if (sqlite3_changes(t.handle()) == 0) return true;
  for (const SampleMail& m : kSampleMails) {
    if (!content.social.mails.contains(m.row)) continue;
    std::string items;
    // Pieces whose item row the content does not have are left out: "3001,2;2001,3" becomes
    // "3001,2" when there is no row 2001. If none is left, "0" is stored below.
    for (const std::string& piece : fields::Parts(m.items, ';')) {
      auto pair = fields::Parts(piece, ',');
      std::int32_t row = 0, count = 0;
      if (pair.size() == 2 && fields::ParseOne(pair[0], row) && fields::ParseOne(pair[1], count) &&
          content.ItemRow(row) && count > 0)
        items += (items.empty() ? "" : ";") + piece;
    }
    SqlStatement s(t.handle(),
                   "INSERT INTO mails (user_id, state, mail_id, sent, gold, money, items, args) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);");
    s.Bind(1, t.userId()).Bind(2, kNoRead).Bind(3, m.row).Bind(4, m.sent).Bind(5, m.gold);
    s.Bind(6, m.money).Bind(7, std::string_view(items.empty() ? "0" : items));
    if (!s.Bind(8, std::string_view(m.args)).Done()) return false;
  }
  return true;
}

// Adds to a numeric column of the player and announces the new total, not the amount added. column
// is the database name and name the one sent to the client. A total past the ceiling is cut:
// 1,999,999,900 plus 500 gives 2,000,000,000. The line is queued before the value is stored, so
// callers must drop out when this returns false.
bool AddUserValue(PlayerTables& t, const char* column, const char* name, std::int64_t add,
                  std::vector<std::string>& out) {
  auto had = t.UserValue(column);
  if (!had) return false;
  const std::int64_t now = std::clamp<std::int64_t>(*had + add, 0, kMaxValue);
  out.push_back("sUserAttr " + std::to_string(t.userId()) + " " + name + " " + std::to_string(now));
  return t.SetUserValue(column, now);
}

// Grants what the server stored as the mail's attachment.
bool Grant(const GameContent& content, PlayerTables& t, const Mail& m,
           std::vector<std::string>& out) {
  if (m.gold > 0 && !AddUserValue(t, "gold", "gold", m.gold, out)) return false;
  if (m.money > 0 && !AddUserValue(t, "money", "money", m.money, out)) return false;
  if (m.items == "0") return true;
  for (const std::string& piece : fields::Parts(m.items, ';')) {
    auto pair = fields::Parts(piece, ',');
    std::int32_t row = 0, count = 0;
    // A piece that does not parse is passed over, while a failed Give ends the grant with false,
    // so that the caller's Write keeps none of it, gold included.
    if (pair.size() != 2 || !fields::ParseOne(pair[0], row) || !fields::ParseOne(pair[1], count))
      continue;
    if (!BagLines::Give(content, t, row, count, out)) return false;
  }
  return true;
}

// The ranked value of a type: a fixed expression over a player's row `p` (never input).
const char* ScoreOf(std::int32_t type) {
  switch (type) {
    case 0:  // the team's combat value: a hundred a partner level
      // SUM over no rows is NULL, so COALESCE gives a player without partners a score of 0.
      // Partners of level 10 and 12 score 2200.
      return "(SELECT COALESCE(SUM(level), 0) * 100 FROM partners WHERE user_id = p.user_id)";
    case 2:
      return "p.achievement";
    case 3:
      return "p.handbook";
    case 4:
      return "p.tansuo";
    case 5:  // the formula value: the recipes known
      return "(SELECT COUNT(*) FROM recipes WHERE user_id = p.user_id)";
    case 1:  // challenges and plots are not kept here
    case 6:
      return "0";
    // Types past 6 have no expression. RankQuery must test for null before it builds its SQL;
    // PlayerRankQuery asks only for 0 to 6.
    default:
      return nullptr;
  }
}

// A name travels inside a row: its separators are left out.
std::string RowName(std::string name) {
  std::erase_if(name, [](char c) { return c == ',' || c == '|'; });
  return name;
}

// One row of glory_wars; the defaults are what a player without a row starts from. LoadWar and
// Heard fill it by position, so a field added or moved here must be added or moved there too.
struct War {
  std::int32_t gold = SocialServices::kStartGloryGold;
  std::int32_t point = 0, sum = 0, win = 0, maxStreak = 0, nowStreak = 0;
  // 0 idle, 1 waiting for a match, 2 matched, 3 on the war map, 4 ended.
  std::int32_t state = 0;
  // Level and mob count of each side in the current war. Heard resets them when a match is found.
  std::int32_t myLevel = 1, otherLevel = 1, myCount = 0, otherCount = 0;
  // The map the player stood on when joining, where GloryWarEnd tries to return them.
  std::int32_t backMap = 0;
};
// These numbers are stored in the database, so renumbering them would change the meaning of rows
// already written.
enum WarState : std::int32_t { kIdle = 0, kWaiting = 1, kMatched = 2, kAtWar = 3, kEnded = 4 };

// A player without a row gets the defaults, starting gold included. Nothing is written until
// StoreWar.
War LoadWar(PlayerTables& t) {
  SqlStatement s(t.handle(),
                 "SELECT gold, point, sum_count, win_count, max_streak, now_streak, state, "
                 "my_level, other_level, my_count, other_count, back_map FROM glory_wars "
                 "WHERE user_id = ?1;");
  War w;
  if (s.Bind(1, t.userId()).Step() == SQLITE_ROW)
    w = {s.Int32(0), s.Int32(1), s.Int32(2), s.Int32(3), s.Int32(4),  s.Int32(5),
         s.Int32(6), s.Int32(7), s.Int32(8), s.Int32(9), s.Int32(10), s.Int32(11)};
  return w;
}

// Replaces the whole row, so the War passed in must come from LoadWar; a freshly made one would
// wipe the player's gold and record.
bool StoreWar(PlayerTables& t, const War& w) {
  SqlStatement s(t.handle(),
                 "INSERT OR REPLACE INTO glory_wars (user_id, gold, point, sum_count, win_count, "
                 "max_streak, now_streak, state, my_level, other_level, my_count, other_count, "
                 "back_map) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13);");
  s.Bind(1, t.userId()).Bind(2, w.gold).Bind(3, w.point).Bind(4, w.sum).Bind(5, w.win);
  s.Bind(6, w.maxStreak).Bind(7, w.nowStreak).Bind(8, w.state).Bind(9, w.myLevel);
  s.Bind(10, w.otherLevel).Bind(11, w.myCount).Bind(12, w.otherCount).Bind(13, w.backMap);
  return s.Done();
}

// The opponent the server plays.
std::int64_t OpponentOf(std::int64_t userId) { return -userId; }
// Sent as one field of a line whose fields are parted by blanks, so the name must not contain one.
constexpr const char* kOpponentName = "影子挑战者";
constexpr std::int32_t kOpponentHeadIcon = 2;
constexpr std::int32_t kOpponentPoint = 120;

std::string Info(std::int64_t id, std::int32_t level, std::int32_t count) {
  return "sGloryWarInfo " + std::to_string(id) + " " + std::to_string(level) + " " +
         std::to_string(count);
}

std::string Stats(const War& w) {
  return "sGloryWar " + std::to_string(w.point) + " " + std::to_string(w.sum) + " " +
         std::to_string(w.win) + " " + std::to_string(w.maxStreak) + " " +
         std::to_string(w.nowStreak);
}

std::string GoldLine(std::int64_t userId, const War& w) {
  return "sUserAttr " + std::to_string(userId) + " glory_war_gold " + std::to_string(w.gold);
}

// Null when the content has no map of this type; GloryWarJoin then refuses, so no war starts that
// could not be played.
const GameContent::Map* WarMap(const GameContent& content) {
  for (const auto& [id, map] : content.maps)
    if (map.mapType == SocialServices::kGloryWarMapType) return &map;
  return nullptr;
}

}  // namespace

// Each statement is harmless on a database that already has the table or index, but it does not
// add a new column to an existing table. AUTOINCREMENT keeps the ids of deleted mails from being
// used again, so a late request with an old id cannot hit a newer mail.
const char* SocialServices::Schema() {
  return "CREATE TABLE IF NOT EXISTS mails ("
         "id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, "
         "state INTEGER NOT NULL, mail_id INTEGER NOT NULL, sent INTEGER NOT NULL, "
         "gold INTEGER NOT NULL, money INTEGER NOT NULL, items TEXT NOT NULL, "
         "args TEXT NOT NULL);"
         "CREATE INDEX IF NOT EXISTS mails_of_user ON mails(user_id);"
         "CREATE TABLE IF NOT EXISTS mail_given (user_id INTEGER PRIMARY KEY);"
         "CREATE TABLE IF NOT EXISTS glory_wars ("
         "user_id INTEGER PRIMARY KEY, gold INTEGER NOT NULL, point INTEGER NOT NULL, "
         "sum_count INTEGER NOT NULL, win_count INTEGER NOT NULL, max_streak INTEGER NOT NULL, "
         "now_streak INTEGER NOT NULL, state INTEGER NOT NULL, my_level INTEGER NOT NULL, "
         "other_level INTEGER NOT NULL, my_count INTEGER NOT NULL, other_count INTEGER NOT NULL, "
         "back_map INTEGER NOT NULL);";
}

// The one list of requests handled here: both Knows and Answer read it, so a new handler needs
// only an entry. It is built on first use.
const std::unordered_map<std::string_view, SocialServices::Handler>& SocialServices::Handlers() {
  static const std::unordered_map<std::string_view, Handler> kHandlers{
      {"cMailQuery", &SocialServices::MailQuery},
      {"cMailOperate", &SocialServices::MailOperate},
      {"cMailQuickOperate", &SocialServices::MailQuickOperate},
      {"cRankQuery", &SocialServices::RankQuery},
      {"cPlayerRankQuery", &SocialServices::PlayerRankQuery},
      {"cHeadIcon", &SocialServices::HeadIcon},
      {"cGloryWar", &SocialServices::GloryWar},
      {"cGloryWarJoin", &SocialServices::GloryWarJoin},
      {"cGloryWarMatchCancel", &SocialServices::GloryWarMatchCancel},
      {"cGloryWarReady", &SocialServices::GloryWarReady},
      {"cGloryWarOpType", &SocialServices::GloryWarOpType},
      {"cGloryWarEnd", &SocialServices::GloryWarEnd}};
  return kHandlers;
}

bool SocialServices::Knows(std::string_view tag) { return Handlers().contains(tag); }

SocialServices::Lines SocialServices::Answer(const std::string& tag, const Fields& fields,
                                             std::string& note, const EnterMap& enter,
                                             bool& entered) {
  auto it = Handlers().find(tag);
  if (it == Handlers().end()) {
    note = "unknown request, unanswered";
    return {};
  }
  // The handlers share one signature, so the map-entering callback reaches GloryWarEnd through
  // this member. It points at the caller's object and is cleared after the call. entered_ is reset
  // first, so that a result from an earlier request does not show up in this one.
  enter_ = &enter;
  entered_ = false;
  Lines out = (this->*(it->second))(fields, note);
  entered = entered_;
  enter_ = nullptr;
  return out;
}

SocialServices::Lines SocialServices::MailQuery(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  Lines out;
  // Filling the box and listing it share one transaction, so a new player's first query already
  // shows the sample mails. An empty box is answered with sMailEnd alone.
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    if (!GiveSampleMails(*content_, t)) return false;
    for (const Mail& m : Mails(t)) out.push_back(m.Line());
    out.push_back("sMailEnd");
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

SocialServices::Lines SocialServices::MailOperate(const Fields& f, std::string& note) {
  std::int32_t type = 0;
  std::int64_t id = 0;
  if (!Parse(f, type, id) || type < kOpRead || type > kOpDel) {
    note = kMalformed;
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    auto found = Mails(t, id);
    if (found.empty()) {
      note = "refused: mail " + std::to_string(id) + " is not in the player's box";
      return false;
    }
    const Mail& m = found.front();
    if (type == kOpRead) {
      // This also protects mails whose attachment is taken: setting those back to kRead would let
      // the attachment be granted again.
      if (m.state != kNoRead) {
        note = "mail already read, kept";
        return false;
      }
      return SetMailState(t, id, kRead);
    }
    if (type == kOpAward) {
      if (!m.hasAward() || m.state == kAttach) {
        note = "refused: mail " + std::to_string(id) + " has no attachment left";
        return false;
      }
      // The grant and the new state are stored together or not at all, so a failure can neither
      // pay twice nor lose the attachment.
      return Grant(*content_, t, m, out) && SetMailState(t, id, kAttach);
    }
    if (m.hasAward() && m.state != kAttach) {
      note = "refused: mail " + std::to_string(id) + " still holds its attachment";
      return false;
    }
    return DeleteMail(t, id);
  });
  if (!written) {
    // A refusal has set its own note inside the callback; an empty note means that the store
    // itself failed.
    if (note.empty()) note = kNotStored;
    return {};
  }
  note = "mail " + std::to_string(id) + " operation " + std::to_string(type) + " stored";
  return out;
}

SocialServices::Lines SocialServices::MailQuickOperate(const Fields& f, std::string& note) {
  std::int32_t type = 0;
  if (!Parse(f, type) || (type != kOpAward && type != kOpDel)) {
    note = kMalformed;
    return {};
  }
  Lines out;
  std::int32_t changed = 0;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    // Mails returns a complete list, so rows can be changed and deleted during the loop. One
    // failure discards the whole batch. Mails that do not qualify are passed over without a note:
    // those still holding an attachment when deleting, and those with nothing left to take when
    // collecting.
    for (const Mail& m : Mails(t)) {
      if (type == kOpAward && m.hasAward() && m.state != kAttach) {
        if (!Grant(*content_, t, m, out) || !SetMailState(t, m.id, kAttach)) return false;
        ++changed;
      } else if (type == kOpDel && (!m.hasAward() || m.state == kAttach)) {
        if (!DeleteMail(t, m.id)) return false;
        ++changed;
      }
    }
    return true;
  });
  if (!written) {
    note = kNotStored;
    return {};
  }
  note = std::to_string(changed) + " mails changed";
  return out;
}

SocialServices::Lines SocialServices::RankQuery(const Fields& f, std::string& note) {
  std::int32_t type = 0;
  // Types 0 to 6 are the rankings with a score; 101 to 110 are accepted too, but get an empty list
  // below.
  if (!Parse(f, type) || type < 0 || (type > 6 && (type < 101 || type > 110))) {
    note = kMalformed;
    return {};
  }
  const char* score = ScoreOf(type);
  // No endless runs are kept: their lists are empty.
  if (!score) return {"sRankQuery " + std::to_string(type) + " 0 0"};
  std::string info;
  std::int32_t mine = 0;
  // Only reads: returning false leaves the database as it was, while info and mine keep what was
  // found. The score text joined into the SQL is one of the fixed expressions of ScoreOf, not text
  // from the request.
  db_->Write(userId_, [&](PlayerTables& t) {
    SqlStatement s(t.handle(), std::string("SELECT p.user_id, p.name, p.headIcon, p.title, ") +
                                   score +
                                   " AS score FROM players p ORDER BY score DESC, "
                                   "p.user_id LIMIT ?1;");
    s.Bind(1, kRankRows);
    std::int32_t place = 0;
    while (s.Step() == SQLITE_ROW) {
      ++place;
      // Set only when the player is among the first kRankRows rows; otherwise the reply gives
      // place 0. Equal scores are ordered by user id, so places do not change between queries.
      if (s.Int(0) == userId_) mine = place;
      // Rows are joined by "|" and their fields by ",": user 7 named Fox with head icon 2, title 0
      // and score 1200 gives "7,Fox,2,0,1200".
      info += (info.empty() ? "" : "|") + std::to_string(s.Int(0)) + "," + RowName(s.Text(1)) +
              "," + std::to_string(s.Int(2)) + "," + std::to_string(s.Int(3)) + "," +
              std::to_string(s.Int(4));
    }
    return false;
  });
  return {"sRankQuery " + std::to_string(type) + " " + std::to_string(mine) + " " +
          (info.empty() ? "0" : info)};
}

SocialServices::Lines SocialServices::PlayerRankQuery(const Fields& f, std::string& note) {
  std::int64_t other = 0;
  if (!Parse(f, other) || other <= 0) {
    note = kMalformed;
    return {};
  }
  Lines out;
  // Opened on the other player's id, and again only to read.
  db_->Write(other, [&](PlayerTables& t) {
    std::array<std::int64_t, 7> values{};
    for (std::int32_t type = 0; type < 7; ++type) {
      SqlStatement s(t.handle(), std::string("SELECT ") + ScoreOf(type) +
                                     " FROM players p WHERE p.user_id = ?1;");
      // The FROM on players makes this fail for an unknown id even when the score itself is
      // counted in another table or is a plain 0.
      if (s.Bind(1, other).Step() != SQLITE_ROW) {
        note = "refused: no player " + std::to_string(other);
        return false;
      }
      values[static_cast<std::size_t>(type)] = s.Int(0);
    }
    std::string partners;
    SqlStatement p(t.handle(),
                   "SELECT id, config_id, level, awake_count FROM partners WHERE user_id = ?1 "
                   "ORDER BY formation DESC, id;");
    p.Bind(1, other);
    while (p.Step() == SQLITE_ROW) {
      // The reply carries the partner's model where the content has one, else the configuration
      // row itself.
      auto model = content_->social.partnerModels.find(p.Int32(1));
      std::string equip;
      SqlStatement e(t.handle(),
                     "SELECT id, config_id, quality FROM items WHERE user_id = ?1 AND "
                     "equipment = 1 AND partner_id = ?2 ORDER BY id;");
      e.Bind(1, other).Bind(2, p.Int(0));
      while (e.Step() == SQLITE_ROW)
        equip += (equip.empty() ? "" : "*") + std::to_string(e.Int(0)) + "," +
                 std::to_string(e.Int(1)) + "," + std::to_string(e.Int(2));
      // Four separators nest here: "|" between partners, ";" between a partner's fields, "*"
      // between equipment pieces and "," inside a piece. Model 5 at level 12, awakened once and
      // wearing item 40 of row 300 and quality 2, gives "5;12;1200;1;40,300,2". The third field
      // uses the same hundred a level as score type 0.
      partners += (partners.empty() ? "" : "|") +
                  std::to_string(model == content_->social.partnerModels.end() ? p.Int32(1)
                                                                               : model->second) +
                  ";" + std::to_string(p.Int(2)) + ";" + std::to_string(p.Int(2) * 100) + ";" +
                  std::to_string(p.Int(3)) + ";" + (equip.empty() ? "0" : equip);
    }
    std::string line = "sPlayerRankQuery";
    for (std::int64_t v : values) line += " " + std::to_string(v);
    out.push_back(line + " " + (partners.empty() ? "0" : partners));
    return false;
  });
  return out;
}

SocialServices::Lines SocialServices::HeadIcon(const Fields& f, std::string& note) {
  std::int32_t row = 0;
  if (!ParseOrRefuse(f, note, row)) return {};
  auto icon = content_->social.headIcons.find(row);
  if (icon == content_->social.headIcons.end()) {
    note = "refused: no head-icon row " + std::to_string(row);
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    // An icon tied to partner row 0 is open to everyone; any other needs that partner in the
    // player's team data.
    if (icon->second != 0 && t.PartnerOfRow(icon->second) == 0) {
      note = "refused: head icon " + std::to_string(row) + " belongs to a partner not owned";
      return false;
    }
    out.push_back("sUserAttr " + std::to_string(userId_) + " headicon " + std::to_string(row));
    return t.SetUserValue("headIcon", row);
  });
  return AfterWrite(written, std::move(out), note);
}

SocialServices::Lines SocialServices::GloryWar(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  War w;
  // Reads without storing: w is copied out before the callback returns false.
  db_->Write(userId_, [&](PlayerTables& t) {
    w = LoadWar(t);
    return false;
  });
  return {GoldLine(userId_, w), Stats(w)};
}

SocialServices::Lines SocialServices::GloryWarJoin(const Fields& f, std::string& note) {
  std::int32_t x = 0, y = 0;
  // The two numbers must parse but are not used further.
  if (!Parse(f, x, y) || !WarMap(*content_)) {
    note = kMalformed;
    return {};
  }
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    War w = LoadWar(t);
    if (w.state != kIdle) {
      note = "refused: already in a glory war (state " + std::to_string(w.state) + ")";
      return false;
    }
    w.state = kWaiting;
    // Taken now because the player's current map will be the war map by the time the war ends.
    w.backMap = t.CurrentMap().first;
    return StoreWar(t, w);
  });
  return AfterWrite(written, {"sGloryWarJoin"}, note);
}

SocialServices::Lines SocialServices::GloryWarMatchCancel(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    War w = LoadWar(t);
    // Once Heard has found the opponent the state is kMatched, and the match can no longer be
    // cancelled.
    if (w.state != kWaiting) {
      note = "refused: no match is being looked for";
      return false;
    }
    w.state = kIdle;
    return StoreWar(t, w);
  });
  return AfterWrite(written, {"sGloryWarMatchCancel"}, note);
}

// Moves a pending match on by at most one step a call: the first call after joining announces the
// opponent, the next one enters the war map. In any other state it returns no lines and changes
// nothing.
SocialServices::Lines SocialServices::Heard(const EnterMap& enter, bool& entered) {
  entered = false;
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    War w = LoadWar(t);
    if (w.state == kWaiting) {
      // Keeps the player's gold, record and return map, and starts both sides at level 1 with no
      // mobs.
      w = War{w.gold,   w.point, w.sum, w.win, w.maxStreak, w.nowStreak,
              kMatched, 1,       1,     0,     0,           w.backMap};
      out.push_back("sGloryWarStart " + std::string(kOpponentName) + " " +
                    std::to_string(kOpponentHeadIcon) + " " + std::to_string(kOpponentPoint));
      return StoreWar(t, w);
    }
    if (w.state == kMatched) {
      const GameContent::Map* map = WarMap(*content_);
      Lines enterLines = map ? enter(t, map->id) : Lines{};
      // No lines means that the map could not be entered. The state stays kMatched, so the next
      // call tries again.
      if (enterLines.empty()) return false;
      w.state = kAtWar;
      out = std::move(enterLines);
      entered = true;
      return StoreWar(t, w);
    }
    return false;
  });
  // Nothing is said of a change that was rolled back.
  if (!written || out.empty()) {
    entered = false;
    return {};
  }
  return out;
}

SocialServices::Lines SocialServices::GloryWarReady(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    War w = LoadWar(t);
    if (w.state != kAtWar) {
      note = "refused: not on a glory-war map";
      return false;
    }
    // The opening wave on the player's map, once; a panel opened again is only told the state.
    const bool opening = w.myCount == 0;
    if (opening) w.myCount = kOpeningWave;
    // The opponent goes by the player's negated id: for user 7 the second Info line carries -7.
    out = {GoldLine(userId_, w), Info(userId_, w.myLevel, w.myCount),
           Info(OpponentOf(userId_), w.otherLevel, w.otherCount)};
    if (opening) out.push_back("sGloryWarAddMob " + std::to_string(kOpeningWave));
    return StoreWar(t, w);
  });
  return AfterWrite(written, std::move(out), note);
}

// Spends glory gold on one of three moves: 1 raises the player's level, 2 gives a buff and 3 sends
// a mob to the opponent. Every refusal comes before the gold is taken.
SocialServices::Lines SocialServices::GloryWarOpType(const Fields& f, std::string& note) {
  std::int32_t type = 0;
  if (!Parse(f, type) || type < 1 || type > 3) {
    note = kMalformed;
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    War w = LoadWar(t);
    if (w.state != kAtWar) {
      note = "refused: no glory war under way";
      return false;
    }
    // The prices are those of the opponent's level, as the panel shows them.
    const auto& rows = content_->social.gloryWar;
    auto row = rows.find(w.otherLevel);
    if (row == rows.end()) {
      note = "refused: no glory-war row for level " + std::to_string(w.otherLevel);
      return false;
    }
    const std::int32_t price = type == 1   ? row->second.levelGold
                               : type == 2 ? row->second.buffGold
                                           : row->second.mobGold;
    if (w.gold < price) {
      note =
          "refused: " + std::to_string(w.gold) + " glory gold, " + std::to_string(price) + " asked";
      return false;
    }
    // The next level must have a row of its own. Without this test the player would pay for a
    // level that the content does not describe.
    if (type == 1 && !rows.contains(w.myLevel + 1)) {
      note = "refused: level " + std::to_string(w.myLevel) + " is the highest";
      return false;
    }
    // An empty list would also make the modulo below divide by zero.
    if (type == 2 && content_->social.buffs.empty()) {
      note = "refused: no buff to give";
      return false;
    }
    w.gold -= price;
    out.push_back(GoldLine(userId_, w));
    if (type == 1) {
      ++w.myLevel;
      out.push_back(Info(userId_, w.myLevel, w.myCount));
    } else if (type == 2) {
      const auto& buffs = content_->social.buffs;
      // The pick follows the number of wars finished: with 5 wars and 3 buffs, 5 % 3 is 2, the
      // third buff. sum changes only when a war is settled, so buying again in the same war gives
      // the same buff.
      out.push_back("sGloryWarOpType 2 " +
                    std::to_string(buffs[static_cast<std::size_t>(w.sum) % buffs.size()]));
    } else if (++w.otherCount >= kBeatenAt) {
      // The opponent's map is overrun: the player wins.
      out.push_back(Info(OpponentOf(userId_), w.otherLevel, w.otherCount));
      // With kEnded the win is already counted: further moves are refused, and GloryWarEnd takes
      // the player home without a penalty.
      w.state = kEnded;
      w.point += kWinPoints;
      ++w.sum;
      ++w.win;
      // The streak is raised first and then compared: with a best of 3 and a current streak of 3,
      // both become 4.
      w.maxStreak = std::max(w.maxStreak, ++w.nowStreak);
      out.push_back("sGloryWarWin " + std::to_string(userId_) + " 0");
    } else {
      out.push_back(Info(OpponentOf(userId_), w.otherLevel, w.otherCount));
    }
    return StoreWar(t, w);
  });
  return AfterWrite(written, std::move(out), note);
}

// Takes the player home from a war that is won or still under way. The penalty, the return and the
// new state belong to one transaction.
SocialServices::Lines SocialServices::GloryWarEnd(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    War w = LoadWar(t);
    if (w.state != kEnded && w.state != kAtWar) {
      note = "refused: no glory war to end";
      return false;
    }
    if (w.state == kAtWar) {
      // Leaving before the result is an escape.
      w.point = std::max(0, w.point - kLossPoints);
      ++w.sum;
      w.nowStreak = 0;
      // The opponent's negated id is sent as the winner.
      out.push_back("sGloryWarWin " + std::to_string(OpponentOf(userId_)) + " 3");
    }
    w.state = kIdle;
    const GameContent::Map* back = content_->MapById(w.backMap);
    // If the stored map is gone or is not a town, the player goes to town 1 instead.
    if (!back || back->mapType != GameContent::kTownMapType) back = content_->TownById(1);
    Lines enterLines = back && enter_ ? (*enter_)(t, back->id) : Lines{};
    // If no map can be entered, everything is undone, the penalty too, and the war can be ended
    // again later.
    if (enterLines.empty()) return false;
    out.insert(out.end(), enterLines.begin(), enterLines.end());
    entered_ = true;
    return StoreWar(t, w);
  });
  if (!written) {
    if (note.empty()) note = kNotStored;
    // The flag may already be set when StoreWar or the commit fails, so it is taken back along
    // with the lines.
    entered_ = false;
    return {};
  }
  return out;
}

}  // namespace varnos::localserver
