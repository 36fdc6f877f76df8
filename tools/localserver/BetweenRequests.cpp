// The game server's requests of what the team does between fights: the running hang-up spots,
// bought triple time, the idle result, and mercenary contracts. Each is one transaction; the
// claim is checked against the player's tables and the sample content, and what the server
// decides (a contract's length, its end, the yields) is computed here, never taken from the
// client.
#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayRequests.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

// Idle time counts for eight hours at most; triple time is bought on top of it.
constexpr std::int64_t kMaxIdleSeconds = 8 * 3600;
// The most one spot yields per claim; it also keeps the count in HungUpGet within 32 bits.
constexpr std::int32_t kMaxYield = 999;
// The slots a contract window may offer.
constexpr std::int32_t kMaxMercenarySlots = 8;

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The fields are joined by '*' and petinfo comes last; AddBetweenLoadLines joins whole records
// with '|'.
std::string MercenaryRecord(const PlayerTables::Mercenary& m) {
  return std::to_string(m.config) + "*" + std::to_string(m.state) + "*" +
         std::to_string(m.timelong) + "*" + std::to_string(m.end) + "*" + m.petinfo;
}

// The "slot,id;" pairs of a contract, by slot; false when one is malformed or a slot repeats.
bool ReadPartners(const std::string& text, std::map<std::int32_t, std::int64_t>& out) {
  // "0" stands for no partners and leaves the map empty, which MercenarySet then refuses.
  if (text == "0") return true;
  for (const std::string& pair : fields::Parts(text, ';')) {
    // Each pair ends in ';', so the piece after the last one is empty and is skipped.
    if (pair.empty()) continue;
    std::int32_t slot = 0;
    std::int64_t id = 0;
    if (!fields::Parse(fields::Parts(pair, ','), slot, id)) return false;
    if (!out.emplace(slot, id).second) return false;
  }
  return true;
}

// Two items read "5,60;8,2"; an empty award reads "0", so the field is never blank.
std::string AwardText(const std::map<std::int32_t, std::int32_t>& items) {
  std::string text;
  for (const auto& [item, count] : items)
    text += (text.empty() ? "" : ";") + std::to_string(item) + "," + std::to_string(count);
  return text.empty() ? "0" : text;
}

}  // namespace

// Adds the state these requests work on to the lines sent at load. They are built inside the
// transaction, so that they show one state of the tables.
void PlayRequests::AddBetweenLoadLines(Database& db, std::int64_t userId,
                                       std::vector<std::string>& lines) {
  std::vector<std::string> added;
  db.Write(userId, [&](PlayerTables& t) {
    const PlayerTables::HangUp h = t.HangUpState();
    std::string contracts;
    for (const PlayerTables::Mercenary& m : t.Mercenaries())
      contracts += (contracts.empty() ? "" : "|") + MercenaryRecord(m);
    const std::string head = "sUserAttr " + std::to_string(userId) + " ";
    added = {"sHangUp " + std::to_string(h.spots[0]) + " " + std::to_string(h.spots[1]) + " " +
                 std::to_string(h.spots[2]),
             head + "hung_up_max_time " + std::to_string(kMaxIdleSeconds),
             head + "hung_up_buy_time " + std::to_string(h.buyTime),
             "sMercenaryQuery " + (contracts.empty() ? std::string("0") : contracts)};
    return true;
  });
  // The new lines go before the last line, which stays last; into an empty list they are simply
  // put.
  lines.insert(lines.empty() ? lines.end() : lines.end() - 1, added.begin(), added.end());
}

// Sets the three spots at once: "5 0 0" runs one spot and "0 0 0" stops them all. Spots are
// checked against the content first, then in the transaction against the player's progress.
PlayRequests::Lines PlayRequests::HangUp(const Fields& f, std::string& note) {
  std::int32_t ids[3] = {0, 0, 0};
  if (!fields::ParseOrRefuse(f, note, ids[0], ids[1], ids[2])) return {};
  std::set<std::int32_t> seen;
  for (std::int32_t id : ids) {
    // 0 is an empty place and may repeat, so it skips the checks for existence and for duplicates.
    if (id == 0) continue;
    const GameContent::HangUpSpot* row = context_.content->HangUpRow(id);
    if (id < 0 || !row) {
      note = "refused: no hang-up spot " + std::to_string(id);
      return {};
    }
    if (!seen.insert(id).second) {
      note = "refused: spot " + std::to_string(id) + " twice";
      return {};
    }
  }
  std::string why;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    // A spot behind a challenge opens once the server saw it passed.
    for (std::int32_t id : seen) {
      // The row cannot be null here, since the loop above refused ids without one.
      const std::int32_t need = context_.content->HangUpRow(id)->needChallenge;
      SqlStatement passed(t.handle(),
                          "SELECT passed FROM progress_challenges WHERE user_id = ?1 AND id = ?2;");
      passed.Bind(1, userId_).Bind(2, need);
      // A need of 0 means no challenge, and the query is then not run. A missing row counts as not
      // passed.
      if (need != 0 && (passed.Step() != SQLITE_ROW || passed.Int(0) == 0)) {
        why = "refused: spot " + std::to_string(id) + " needs challenge " + std::to_string(need) +
              " passed";
        return false;
      }
    }
    // The state is read first so that the bought triple time survives a change of spots.
    PlayerTables::HangUp h = t.HangUpState();
    h.spots = {ids[0], ids[1], ids[2]};
    return t.SetHangUpState(h);
  });
  return fields::AfterWrite(written,
                            {"sHangUp " + std::to_string(ids[0]) + " " + std::to_string(ids[1]) +
                             " " + std::to_string(ids[2])},
                            note, why);
}

PlayRequests::Lines PlayRequests::BuyHungUpTime(const Fields& f, std::string& note) {
  if (!fields::ParseOrRefuse(f, note)) return {};
  const std::int64_t price = context_.content->hangUpTripleMoney();
  const std::int64_t bought = context_.content->hangUpTripleTime();
  // A price or time of 0 in the content means nothing is on sale; without this test the time could
  // be given away for nothing.
  if (price <= 0 || bought <= 0) {
    note = "refused: no triple time on sale";
    return {};
  }
  Lines out;
  std::string why;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    auto money = t.UserValue("money");
    // The money is checked and paid in one transaction, so two purchases cannot both spend the
    // same balance.
    if (!money || *money < price) {
      why = "refused: " + std::to_string(price) + " money for triple time";
      return false;
    }
    PlayerTables::HangUp h = t.HangUpState();
    // Bought time adds up over purchases, far past the idle limit if need be; HungUpGet spends it
    // bit by bit.
    h.buyTime = std::min<std::int64_t>(h.buyTime + bought, INT32_MAX);
    const std::string user = "sUserAttr " + std::to_string(userId_);
    out = {user + " money " + std::to_string(*money - price),
           user + " hung_up_buy_time " + std::to_string(h.buyTime)};
    return t.SetUserValue("money", *money - price) && t.SetHangUpState(h);
  });
  return fields::AfterWrite(written, std::move(out), note, std::move(why));
}

// Turns the idle time into items for the running spots and reports them. The item lines gathered
// in `out` come first and the summary line last.
PlayRequests::Lines PlayRequests::HungUpGet(const Fields& f, std::string& note) {
  if (!fields::ParseOrRefuse(f, note)) return {};
  Lines out;
  std::int64_t seconds = 0;
  std::map<std::int32_t, std::int32_t> award;
  const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    const std::int64_t since = t.TakeIdleSince();
    // A start of 0 means there is no idle time, and the extra seconds are then not added either.
    // The clamp turns a clock that went backwards into 0.
    seconds = since == 0 ? 0
                         : std::clamp<std::int64_t>(
                               (nowMs - since) / 1000 + context_.idleExtraSeconds, 0, INT32_MAX);
    PlayerTables::HangUp h = t.HangUpState();
    const std::int64_t counted = std::min(seconds, kMaxIdleSeconds);
    const std::int64_t triple = std::min(h.buyTime, counted);
    // Triple time counts its seconds three times: once in `counted` and twice more here. Ten hours
    // idle with 3600 bought seconds: counted is 28800, triple 3600, and worked 28800 + 7200 =
    // 36000.
    const std::int64_t worked = counted + 2 * triple;
    for (std::int32_t id : h.spots) {
      const GameContent::HangUpSpot* row = id > 0 ? context_.content->HangUpRow(id) : nullptr;
      // A spot that is empty or whose item has no row is passed over, so it cannot fail the claim;
      // a cd of 0 would divide by zero below.
      if (!row || row->cd <= 0 || !context_.content->ItemRow(row->item)) continue;
      // Whole periods only: 36000 seconds at a cd of 600 give 60 items, and at a cd of 30 the 1200
      // are cut to 999. The rest of a period is dropped.
      const auto count =
          static_cast<std::int32_t>(std::min<std::int64_t>(worked / row->cd, kMaxYield));
      if (count <= 0) continue;
      if (!BagLines::Give(*context_.content, t, row->item, count, out)) return false;
      // Two spots may yield the same item, so the summary adds them up.
      award[row->item] += count;
    }
    // Only the triple time used up is taken off. Without any, the state did not change and is not
    // written.
    if (triple > 0) {
      h.buyTime -= triple;
      out.push_back("sUserAttr " + std::to_string(userId_) + " hung_up_buy_time " +
                    std::to_string(h.buyTime));
      return t.SetHangUpState(h);
    }
    return true;
  });
  if (!written) {
    note = fields::kNotStored;
    return {};
  }
  // `seconds` is the full idle time, not the eight hours that were paid for.
  out.push_back("sHungUpGet " + std::to_string(seconds) + " " + AwardText(award));
  return out;
}

// Starts a contract with the partners sent. The client's length only picks between the two the
// server works out; the end time comes from the server's clock.
PlayRequests::Lines PlayRequests::MercenarySet(const Fields& f, std::string& note) {
  std::int32_t claimed = 0, config = 0;
  std::string info;
  std::map<std::int32_t, std::int64_t> slots;
  if (!fields::Parse(f, claimed, config, info) || !ReadPartners(info, slots)) {
    note = fields::kMalformed;
    return {};
  }
  const GameContent::Mercenary* row = context_.content->MercenaryRow(config);
  if (!row) {
    note = "refused: no contract " + std::to_string(config);
    return {};
  }
  if (row->needChapter > 0) {
    note = "refused: contract " + std::to_string(config) + " needs a challenge";
    return {};
  }
  // This also keeps the division by the number of partners below from dividing by zero.
  if (slots.empty()) {
    note = "refused: no partner sent";
    return {};
  }
  Lines out;
  std::string why;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    std::set<std::int64_t> busy, sent;
    for (const PlayerTables::Mercenary& m : t.Mercenaries()) {
      // Only contracts in state 1 hold their partners; those of the others are free to go again.
      if (m.state != 1) continue;
      if (m.config == config) {
        why = "refused: the contract runs";
        return false;
      }
      std::map<std::int32_t, std::int64_t> held;
      if (ReadPartners(m.petinfo, held))
        for (const auto& [slot, id] : held) busy.insert(id);
    }
    PlayerTables::Mercenary m;
    m.config = config;
    m.petinfo.clear();
    for (const auto& [slot, id] : slots) {
      // `sent` catches one partner in two slots, which ReadPartners lets through because it only
      // compares slots.
      if (slot < 0 || slot >= kMaxMercenarySlots || !t.HasPartner(id) || busy.contains(id) ||
          !sent.insert(id).second) {
        why = "refused: slot " + std::to_string(slot) + " partner " + std::to_string(id) +
              " cannot go";
        return false;
      }
      // Rebuilt from the checked pairs in slot order: "2,7;0,5" is stored as "0,5;2,7;".
      m.petinfo += std::to_string(slot) + "," + std::to_string(id) + ";";
    }
    // The length is the server's: the row's, shared by the partners it checked.
    const auto n = static_cast<std::int32_t>(slots.size());
    // More partners finish sooner: a oneTime of 3600 is 1800 seconds for two and 1200 for three.
    const std::int32_t one = row->oneTime / n, eight = row->eightTime / n;
    if (claimed != one && claimed != eight) {
      why = "refused: length " + std::to_string(claimed) + " is neither " + std::to_string(one) +
            " nor " + std::to_string(eight);
      return false;
    }
    m.state = 1;
    m.timelong = claimed == eight ? eight : one;
    m.end = NowSeconds() + m.timelong;
    out = {"sMercenarySet " + MercenaryRecord(m)};
    return t.PutMercenary(m);
  });
  return fields::AfterWrite(written, std::move(out), note, std::move(why));
}

// Pays out a contract that has ended and puts it back to idle in the same transaction, so the
// reward and the reset are stored together or not at all.
PlayRequests::Lines PlayRequests::MercenaryAward(const Fields& f, std::string& note) {
  std::int32_t config = 0;
  if (!fields::ParseOrRefuse(f, note, config)) return {};
  const GameContent::Mercenary* row = context_.content->MercenaryRow(config);
  if (!row) {
    note = "refused: no contract " + std::to_string(config);
    return {};
  }
  Lines out;
  std::string why;
  std::map<std::int32_t, std::int32_t> award;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    std::optional<PlayerTables::Mercenary> m = t.MercenaryOf(config);
    if (!m || m->state != 1) {
      why = "refused: the contract does not run";
      return false;
    }
    // The end is in whole seconds, and a claim in that very second is accepted.
    if (NowSeconds() < m->end) {
      why = "refused: the contract ends at " + std::to_string(m->end);
      return false;
    }
    for (std::int32_t reward : row->rewards)
      if (const GameContent::Materials* items = context_.content->RewardItems(reward))
        for (const auto& [item, count] : *items) {
          // An item without a row is left out; Give would return false for it and fail the whole
          // award.
          if (!context_.content->ItemRow(item)) continue;
          if (!BagLines::Give(*context_.content, t, item, count, out)) return false;
          award[item] += count;
        }
    // The stored contract is replaced by a default record that keeps only the config, so its
    // partners and end time go with it.
    PlayerTables::Mercenary idle;
    idle.config = config;
    out.push_back("sMercenarySet " + MercenaryRecord(idle));
    return t.PutMercenary(idle);
  });
  if (!written) {
    // An empty `why` means no rule refused the claim, so the failure came from giving an item or
    // from storing.
    note = why.empty() ? fields::kNotStored : why;
    return {};
  }
  out.push_back("sMercenaryAward " + AwardText(award));
  return out;
}

}  // namespace varnos::localserver
