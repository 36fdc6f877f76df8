// The game server's partner requests: hiring into and firing from the formation, and
// awakenings. Each is one transaction; the claim is checked against the player's tables and the
// sample content.
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayRequests.h"
#include "tools/localserver/PlayerState.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"

namespace varnos::localserver {
namespace {

// Compared with a partner's config id, not with its stored id.
constexpr std::int32_t kMainCharacter = 1;

// The stored partner, when it is one of the player's.
std::optional<PartnerState> Stored(PlayerTables& t, std::int64_t id) {
  PartnerState p;
  p.id = id;
  // The two arrays run in parallel: a column added to one needs its variable at the same place in
  // the other.
  const char* columns[] = {"config_id", "level", "exp", "awake_count", "mp", "formation", "dying"};
  std::int32_t* values[] = {&p.configID, &p.level,     &p.exp,  &p.awakeCount,
                            &p.mp,       &p.formation, &p.dying};
  for (std::size_t i = 0; i < std::size(columns); ++i) {
    auto v = t.PartnerValue(id, columns[i]);
    // One missing value gives up the whole partner, which is how an id that is not the player's
    // shows.
    if (!v) return std::nullopt;
    *values[i] = static_cast<std::int32_t>(*v);
  }
  return p;
}

// The partner's whole record as "sPartner" carries it.
std::string PartnerLine(PlayerTables& t, PartnerState p) {
  // The partner is a copy, so the abilities added here do not reach the caller's. Stored does not
  // read them, hence the lookup now, which also sees abilities added earlier in the same
  // transaction. Two of them read as "12,3001,2;13,3002,1": id, config id, level.
  for (const AbilityState& a : t.Abilities(p.id))
    p.abilities += (p.abilities.empty() ? "" : ";") + std::to_string(a.id) + "," +
                   std::to_string(a.configID) + "," + std::to_string(a.level);
  return "sPartner " + p.Record();
}

constexpr const char* kNotOurs = "refused: not this player's partner";

// Runs `step` over the player's stored partner `id` in one transaction: the lines it made once
// committed, or none and why (a partner that is not the player's is refused before the step).
using PartnerStep =
    std::function<bool(PlayerTables&, PartnerState&, std::vector<std::string>&, std::string&)>;
std::vector<std::string> OnStoredPartner(Database& db, std::int64_t userId, std::int64_t id,
                                         std::string& note, const PartnerStep& step) {
  // Lines and reason are kept outside the transaction, since it is known only after it whether the
  // lines may be sent.
  std::vector<std::string> out;
  std::string why;
  const bool written = db.Write(userId, [&](PlayerTables& t) {
    std::optional<PartnerState> p = Stored(t, id);
    if (!p) {
      why = kNotOurs;
      return false;
    }
    // The step's false abandons the write, so a step may change tables first and still refuse
    // later.
    return step(t, *p, out, why);
  });
  return fields::AfterWrite(written, std::move(out), note, std::move(why));
}

}  // namespace

// Type 1 hires and type 0 fires. Each branch collects a reason in `why`, and one that is still
// empty after the checks means the change may go ahead.
PlayRequests::Lines PlayRequests::Formation(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  std::int32_t type = -1;
  if (!fields::Parse(f, id, type) || (type != 0 && type != 1)) {
    note = fields::kMalformed;
    return {};
  }
  return OnStoredPartner(
      *context_.db, userId_, id, note,
      [&](PlayerTables& t, PartnerState& p, Lines& out, std::string& why) {
        const std::string attr = "sPartnerAttr " + std::to_string(id) + " formation ";
        if (type == 1) {
          // The price grows with the level: at 200 gold a level, a partner of level 15 costs 3000.
          // The product is made in 64 bits so that it cannot overflow 32.
          const std::int64_t cost = std::int64_t{context_.content->hirePartnerCost()} * p.level;
          auto gold = t.UserValue("gold");
          if (p.formation > 0) {
            // A missing formation size counts as 0 and so refuses as a full formation; missing
            // gold refuses as well.
            why = "refused: already in the formation";
          } else if (t.FormationSize() >= t.UserValue("formation_count").value_or(0)) {
            why = "refused: the formation is full";
          } else if (!gold || *gold < cost) {
            why = "refused: " + std::to_string(cost) + " gold to hire";
          }
          if (!why.empty()) return false;
          // The lines are prepared before the writes but go out only if both succeed, so gold is
          // not taken without the place in the formation.
          out = {"sUserAttr " + std::to_string(userId_) + " gold " + std::to_string(*gold - cost),
                 attr + "1", "sFormation"};
          return t.SetUserValue("gold", *gold - cost) && t.SetPartnerValue(id, "formation", 1);
        }
        if (p.formation == 0) {
          // partnerID holds the leader's config id, the same number that ChangePartner stores
          // there as the row.
          why = "refused: not in the formation";
        } else if (p.configID == kMainCharacter ||
                   p.configID == t.UserValue("partnerID").value_or(0)) {
          why = "refused: the main character and the leader stay";
        } else if (p.dying > 0) {
          why = "refused: a partner who is down stays";
        }
        if (!why.empty()) return false;
        out = {attr + "0", "sFormation"};
        return t.SetPartnerValue(id, "formation", 0);
      });
}

// Raises the awake count by one: the partner must stand at the level cap of its present count, and
// the materials, the count and any new ability are stored together or not at all.
PlayRequests::Lines PlayRequests::PartnerAwake(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!fields::ParseOrRefuse(f, note, id)) return {};
  return OnStoredPartner(
      *context_.db, userId_, id, note,
      [&](PlayerTables& t, PartnerState& p, Lines& out, std::string& why) {
        const std::int32_t r = p.configID;
        const std::int32_t a = p.awakeCount;
        const GameContent& content = *context_.content;
        const GameContent::Materials* cost = content.PartnerAwakeCost(r, a);
        const std::int32_t cap = content.PartnerMaxLevel(r, a);
        // A further awakening needs a cost for the present count and level caps for both this
        // count and the next. At count 2, the content must have a cap for 2 and for 3.
        if (!cost || cap == 0 || content.PartnerMaxLevel(r, a + 1) == 0) {
          why = "refused: no further awakening";
          return false;
        }
        if (p.level < cap) {
          why = "refused: below the level cap " + std::to_string(cap);
          return false;
        }
        // Pay adds its lines to `out` and gives its own reason on failure. The payment is undone
        // with the transaction if a later step fails.
        if (!BagLines::Pay(t, *cost, 1, out, why) || !t.SetPartnerValue(id, "awake_count", a + 1))
          return false;
        // The ability of the new quality, unless the partner has it already.
        if (const std::int32_t ability = content.PartnerAbility(r, a + 2)) {
          // The lookup runs two ahead of the old count: going from 0 to 1 asks for the ability of
          // quality 2. An ability of 0 means there is none to add.
          bool held = false;
          for (const AbilityState& s : t.Abilities(id)) held = held || s.configID == ability;
          if (!held && !t.AddAbilities(id, {ability})) return false;
        }
        // `p` was read before the write, so the new count is set by hand; the line must be made
        // last to show the new ability too.
        p.awakeCount = a + 1;
        out.push_back(PartnerLine(t, p));
        return true;
      });
}

}  // namespace varnos::localserver
