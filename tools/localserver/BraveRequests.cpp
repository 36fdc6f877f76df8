// The game server's brave-task board: releasing a task for a release item, taking one off the
// board for gold, the lists, and the finish award. The board is shared by every player; each
// request is one transaction and what it claims (the entry is still there and not the player's
// own, the gold, the item, the limits, the task is held, its wait is over and it is finished) is
// checked again here.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayRequests.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"

namespace varnos::localserver {
namespace {

// The two release items: the first releases the plain tasks (quality 3 or less), the second the
// rare ones.
constexpr std::int32_t kPlainRelease = 40114, kRareRelease = 40115;
constexpr std::int32_t kRareQuality = 3;
constexpr std::int32_t kConditionBagItem = 4;
constexpr std::int32_t kAuctionTaken = 0, kAuctionGone = 1;

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A name travels inside "," and "|" lists: separators become "_".
std::string ListName(std::string name) {
  for (char& c : name)
    if (c == ',' || c == '|' || c == ' ' || c == ';' || c == '*') c = '_';
  return name.empty() ? "_" : name;
}

bool OnBoard(const GameContent& content, const PlayerTables::BraveEntry& e, std::int64_t now) {
  const GameContent::BraveTask* row = content.BraveTaskRow(e.config);
  return row && now < e.created + row->releaseTime;
}

// As the client counts it down: until the wait is over or the task's time on the board ends.
bool Waiting(const GameContent& content, const GameContent::BraveTask& row,
             const PlayerTables::HeldBrave& h, std::int64_t now) {
  return now < std::min(h.start + content.braveTaskWaitTime(), h.created + row.releaseTime);
}

std::int32_t Released(PlayerTables& t, const GameContent& content, std::int64_t now) {
  std::int32_t n = 0;
  for (const auto& e : t.BraveBoard()) n += e.releaser == t.userId() && OnBoard(content, e, now);
  return n;
}

std::string Attr(std::int64_t user, const char* name, std::int64_t value) {
  return "sUserAttr " + std::to_string(user) + " " + name + " " + std::to_string(value);
}

bool GiveReward(const GameContent& content, PlayerTables& t, std::int32_t reward,
                std::vector<std::string>& out) {
  const GameContent::Materials* items = content.RewardItems(reward);
  if (!items) return true;
  for (const auto& [item, count] : *items)
    if (content.ItemRow(item) && !BagLines::Give(content, t, item, count, out)) return false;
  return true;
}

}  // namespace

void PlayRequests::AddBraveLoadLines(Database& db, const GameContent& content, std::int64_t userId,
                                     std::vector<std::string>& lines) {
  std::vector<std::string> added;
  db.Write(userId, [&](PlayerTables& t) {
    added = {Attr(userId, "release_task_count", Released(t, content, NowSeconds())),
             Attr(userId, "accept_task_count", static_cast<std::int64_t>(t.HeldBraves().size())),
             Attr(userId, "max_release_task_count", kMaxReleasedBraveTasks),
             Attr(userId, "max_accept_task_count", kMaxHeldBraveTasks)};
    return true;
  });
  lines.insert(lines.empty() ? lines.end() : lines.end() - 1, added.begin(), added.end());
}

PlayRequests::Lines PlayRequests::BraveTaskQuery(const Fields& f, std::string& note) {
  std::int32_t type = 0;
  if (!fields::Parse(f, type) || (type != 0 && type != 1)) {
    note = fields::kMalformed;
    return {};
  }
  const GameContent& content = *context_.content;
  const std::int64_t now = NowSeconds();
  std::string list, count;
  const bool read = context_.db->Write(userId_, [&](PlayerTables& t) {
    auto add = [&list](const std::string& record) { list += (list.empty() ? "" : "|") + record; };
    if (type == 0) {
      for (const auto& e : t.BraveBoard())
        if (e.releaser != userId_ && OnBoard(content, e, now))
          add(std::to_string(e.id) + "," + std::to_string(e.config) + "," +
              ListName(e.releaserName) + ",0");
      return true;
    }
    bool dropped = false;
    for (const auto& h : t.HeldBraves()) {
      const GameContent::BraveTask* row = content.BraveTaskRow(h.config);
      // A task not finished in time has failed and leaves the list.
      if (!row || now >= h.start + row->finishTime) {
        if (!t.DropHeld(h.id)) return false;
        dropped = true;
        continue;
      }
      const bool waiting = Waiting(content, *row, h, now);
      add(std::to_string(h.id) + "," + std::to_string(h.config) + "," + (waiting ? "1" : "0") +
          "," + std::to_string(h.start) + "," + std::to_string(h.process) + "," +
          std::to_string(h.created) + "," + ListName(h.releaserName));
    }
    if (dropped)
      count = Attr(userId_, "accept_task_count", static_cast<std::int64_t>(t.HeldBraves().size()));
    return true;
  });
  if (!read) {
    note = fields::kNotStored;
    return {};
  }
  Lines out;
  if (!count.empty()) out.push_back(count);
  out.push_back("sBraveTaskQuery " + std::to_string(type) + " " + (list.empty() ? "0" : list));
  return out;
}

PlayRequests::Lines PlayRequests::TaskAuction(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!fields::ParseOrRefuse(f, note, id)) return {};
  const GameContent& content = *context_.content;
  const std::int64_t now = NowSeconds();
  Lines out;
  std::string why;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    auto entry = t.BraveEntryOf(id);
    if (!entry || !OnBoard(content, *entry, now)) {
      // Taken or gone meanwhile: the client drops it from its board.
      out = {"sBraveTaskAuction " + std::to_string(id) + " " +
             std::to_string(entry ? entry->config : 0) + " " + std::to_string(kAuctionGone)};
      return true;
    }
    const GameContent::BraveTask& row = *content.BraveTaskRow(entry->config);
    if (entry->releaser == userId_) {
      why = "refused: the player's own task";
      return false;
    }
    const auto held = static_cast<std::int32_t>(t.HeldBraves().size());
    if (held >= kMaxHeldBraveTasks) {
      why = "refused: " + std::to_string(held) + " brave tasks held already";
      return false;
    }
    auto gold = t.UserValue("gold");
    if (!gold || *gold < row.receiveGold) {
      why = "refused: " + std::to_string(row.receiveGold) + " gold to take the task";
      return false;
    }
    PlayerTables::HeldBrave task{entry->id,      entry->config, entry->releaserName,
                                 entry->created, now,           0};
    out = {Attr(userId_, "gold", *gold - row.receiveGold),
           Attr(userId_, "accept_task_count", held + 1),
           "sBraveTaskAuction " + std::to_string(id) + " " + std::to_string(entry->config) + " " +
               std::to_string(kAuctionTaken),
           "sAcceptBraveTask " + std::to_string(entry->config)};
    return t.SetUserValue("gold", *gold - row.receiveGold) && t.DropBrave(id) && t.Hold(task);
  });
  return fields::AfterWrite(written, std::move(out), note, std::move(why));
}

PlayRequests::Lines PlayRequests::TaskReward(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!fields::ParseOrRefuse(f, note, id)) return {};
  const GameContent& content = *context_.content;
  const std::int64_t now = NowSeconds();
  Lines out;
  std::string why;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    auto task = t.HeldBraveOf(id);
    const GameContent::BraveTask* row = task ? content.BraveTaskRow(task->config) : nullptr;
    if (!row) {
      why = "refused: no such brave task held";
      return false;
    }
    if (Waiting(content, *row, *task, now)) {
      why = "refused: the task still waits";
      return false;
    }
    if (now >= task->start + row->finishTime) {
      why = "refused: the task's time is over";
      return false;
    }
    const std::int32_t done =
        row->conditionType == kConditionBagItem ? t.CountOf(row->conditionTarget) : task->process;
    if (done < row->conditionCount) {
      why = "refused: " + std::to_string(done) + " of " + std::to_string(row->conditionCount);
      return false;
    }
    if (!GiveReward(content, t, row->finishAward, out) || !t.DropHeld(id)) return false;
    out.push_back(
        Attr(userId_, "accept_task_count", static_cast<std::int64_t>(t.HeldBraves().size())));
    out.push_back("sBraveTaskReward " + std::to_string(id) + " 0");
    return true;
  });
  return fields::AfterWrite(written, std::move(out), note, std::move(why));
}

PlayRequests::Lines PlayRequests::ReleaseTask(const Fields& f, std::string& note) {
  std::int64_t item = 0;
  if (!fields::Parse(f, item) || (item != kPlainRelease && item != kRareRelease)) {
    note = "refused: not a release item";
    return {};
  }
  const GameContent& content = *context_.content;
  const std::int64_t now = NowSeconds();
  Lines out;
  std::string why;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    const std::int32_t released = Released(t, content, now);
    if (released >= kMaxReleasedBraveTasks) {
      why = "refused: " + std::to_string(released) + " brave tasks on the board already";
      return false;
    }
    std::vector<const GameContent::BraveTask*> rows;
    for (const auto& row : content.braveTasks())
      if ((row.quality > kRareQuality) == (item == kRareRelease)) rows.push_back(&row);
    if (rows.empty()) {
      why = "refused: no brave task for item " + std::to_string(item);
      return false;
    }
    auto taken = t.Take(static_cast<std::int32_t>(item), 1);
    if (!taken) {
      why = "refused: item " + std::to_string(item) + " is not in the bag";
      return false;
    }
    for (const BagItem& i : *taken) out.push_back(BagLines::CountLine(i));
    // The tasks of the item take turns, so that a player sees each of them.
    const auto* row = rows[static_cast<std::size_t>(t.BraveBoard().size()) % rows.size()];
    auto posted = t.PostBrave(row->id, t.UserName(), now);
    if (!posted || !GiveReward(content, t, row->releaseAward, out)) return false;
    out.push_back(Attr(userId_, "release_task_count", released + 1));
    out.push_back("sReleaseTask " + std::to_string(row->id) + " " + std::to_string(now));
    return true;
  });
  return fields::AfterWrite(written, std::move(out), note, std::move(why));
}

}  // namespace varnos::localserver
