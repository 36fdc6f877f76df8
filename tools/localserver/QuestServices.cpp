/*
 * Answers the client's quest and town-service requests by checking them against the content rows
 * and the player's stored tables. Answer finds the handler by tag and keeps the map id for NpcAt;
 * a handler typically parses its fields, then checks and changes the tables inside one Write
 * callback, collecting reply lines on the way. A false from the callback stands for refused or
 * failed, and the note tells which. The talk contest and two of the mini-games take two requests:
 * a start that is recorded and a result that settles it. OnKill and AddLoadLines are entered from
 * elsewhere, for a kill and for the user load.
 */
#include "tools/localserver/QuestServices.h"

#include <algorithm>
#include <chrono>

#include "core/GridMap.h"
#include "platform/ui/TextLayout.h"
#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerState.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/QuestTables.h"
#include "tools/localserver/RequestFields.h"

namespace varnos::localserver {
namespace {

using namespace fields;

constexpr std::int32_t kDaily = 2;
// Dialog option types that open a mini-game. The first two are also the key under which a started
// game is recorded and the type a result request names.
constexpr std::int32_t kGambling = 11, kNine = 12, kCardGame = 13;
// A kill task stops counting here, well short of what 32 bits hold.
constexpr std::int32_t kMaxCount = 1'000'000;
// The tasks a new player holds: the first main task, and a branch task that counts kills.
constexpr std::int32_t kFirstTasks[] = {1, 5};

// A task travels as its own id, its row and its count: task 12 of row 5 with 3 kills is "12,5,3".
// Lists join such records with "|".
std::string TaskRecord(const HeldTask& t) {
  return std::to_string(t.id) + "," + std::to_string(t.configID) + "," + std::to_string(t.count);
}

// The client's rule for a team name: 2 to 8 UTF-16 units of digits, ASCII letters and code
// points from 255 up, no mask word. The field itself holds no blank (the line splits at them).
bool ValidName(const std::string& name, const std::vector<std::string>& maskWords) {
  if (!PlayerState::IsFieldText(name)) return false;
  const std::u32string text = engine::TextLayout::Decode(name);
  std::size_t units = 0;
  for (char32_t c : text) {
    // A code point above U+FFFF takes a surrogate pair, so four of them fill the 8 units and a
    // fifth makes the name too long.
    units += c > 0xFFFF ? 2 : 1;
    // U+FFFD, the replacement character, is barred by name because the range from 255 up would let
    // it in.
    const bool ok = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') ||
                    (c >= U'a' && c <= U'z') || (c >= 255 && c != 0xFFFD);
    if (!ok) return false;
  }
  if (units < 2 || units > 8) return false;
  // Mask words are sought as bytes anywhere in the name, with case respected: "ab" bars "xaby" but
  // not "xABy".
  return std::none_of(maskWords.begin(), maskWords.end(),
                      [&](const std::string& w) { return name.find(w) != std::string::npos; });
}

}  // namespace

// The seed is the low 32 bits of the clock's tick count rather than a constant, so server runs do
// not repeat one sequence of talk numbers and wishes.
QuestServices::QuestServices(Database* db, const GameContent* content, std::int64_t userId)
    : db_(db),
      content_(content),
      userId_(userId),
      items_(db, content, userId),
      random_(
          static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
}

bool QuestServices::Knows(std::string_view tag) { return Handlers().contains(tag); }

// Knows and Answer share this table, so a tag is known exactly when it has a handler. The keys are
// views of string literals, which live as long as the program.
const std::unordered_map<std::string_view, QuestServices::Handler>& QuestServices::Handlers() {
  static const std::unordered_map<std::string_view, Handler> kHandlers{
      {"cTaskQuery", &QuestServices::TaskQuery},
      {"cTaskSubmit", &QuestServices::TaskSubmit},
      {"cTaskAccept", &QuestServices::TaskAccept},
      {"cTaskShowNpc", &QuestServices::TaskShowNpc},
      {"cGameEvent", &QuestServices::GameEvent},
      {"cNewBieTaskReward", &QuestServices::NewbieReward},
      {"cSignAward", &QuestServices::SignAward},
      {"cRename", &QuestServices::Rename},
      {"cTalkBurst", &QuestServices::TalkBurst},
      {"cTalkBurstReslut", &QuestServices::TalkBurstResult},
      {"cQiDao", &QuestServices::QiDao},
      {"cXuYuan", &QuestServices::XuYuan},
      {"cPlayGame", &QuestServices::PlayGame},
      {"cGameReslut", &QuestServices::GameResult},
      {"cNineHelp", &QuestServices::NineHelp},
      {"cPartnerSleep", &QuestServices::PartnerSleep}};
  return kHandlers;
}

QuestServices::Lines QuestServices::Answer(const std::string& tag, const Fields& fields,
                                           std::string& note, std::int32_t mapId) {
  auto it = Handlers().find(tag);
  if (it == Handlers().end()) {
    note = "unknown request, unanswered";
    return {};
  }
  // Must be set before the handler runs: NpcAt takes the map from here, not from the request.
  mapId_ = mapId;
  return (this->*(it->second))(fields, note);
}

// Whole days since the Unix epoch, so the day turns at midnight UTC: second 86,399 is still day 0
// and second 86,400 is day 1. The daily count and the sign-in award are read for this day.
std::int64_t QuestServices::Today() {
  using namespace std::chrono;
  return duration_cast<days>(system_clock::now().time_since_epoch()).count();
}

// For user 7, "sign_award" and 1 the line is "sUserAttr 7 sign_award 1".
std::string QuestServices::AttrLine(const char* name, std::int64_t value) const {
  return "sUserAttr " + std::to_string(userId_) + " " + name + " " + std::to_string(value);
}

// The user's "partnerID" value names a partner row; PartnerOfRow turns it into the id of the
// player's own partner. 0 means there is no lead, and callers test for it before they use the id.
std::int64_t QuestServices::LeadPartner(PlayerTables& t) {
  auto row = t.UserValue("partnerID");
  return row ? t.PartnerOfRow(static_cast<std::int32_t>(*row)) : 0;
}

// A missing partner or level counts as level 1, so the price lookup has a level to work with.
std::int32_t QuestServices::TeamLevel(PlayerTables& t) {
  const std::int64_t first = t.PartnerOfRow(1);
  auto level = first ? t.PartnerValue(first, "level") : std::nullopt;
  return level ? static_cast<std::int32_t>(*level) : 1;
}

// The balance is compared before anything is written, so a cost of 100 with 99 in hand changes
// nothing. A cost of 0 or less passes without a write or a line, provided the column can be read.
// The caller words the refusal.
bool QuestServices::Pay(PlayerTables& t, const char* column, std::int64_t cost, Lines& out) {
  auto had = t.UserValue(column);
  if (!had || *had < cost) return false;
  return cost <= 0 || items_.AddUserValue(t, column, column, -cost, out);
}

// Adds a reward's gold, money, experience and items, with their lines in out. A reward id without
// a row, such as 0, pays nothing and still succeeds, so tasks and events need no reward. False
// means that a step failed, and the callers then end their transaction with false.
bool QuestServices::GiveReward(PlayerTables& t, std::int32_t rewardId, Lines& out) {
  const QuestContent::Reward* reward = content_->quests.RewardRow(rewardId);
  if (!reward) return true;
  if (reward->gold > 0 && !items_.AddUserValue(t, "gold", "gold", reward->gold, out)) return false;
  if (reward->money > 0 && !items_.AddUserValue(t, "money", "money", reward->money, out))
    return false;
  if (const std::int64_t lead = LeadPartner(t); reward->exp > 0 && lead != 0) {
    // A lead partner at the team's level takes no experience; the rest of the reward stands.
    std::string capped;
    // Two kinds of false are told apart here: text in capped means the partner is at its cap,
    // which is no error, while an empty capped means the step failed.
    if (!items_.GainExp(t, lead, reward->exp, out, capped) && capped.empty()) return false;
  }
  for (const auto& [item, count] : reward->items)
    if (!BagLines::Give(*content_, t, item, count, out)) return false;
  return true;
}

// Decides whether a held task may be handed in. It is more than a test: a task that asks for items
// takes them from the bag here, so it belongs in the submitting transaction and must run once for
// a submission. A refusal sets the note; a failed take leaves it empty.
bool QuestServices::Finished(PlayerTables& t, QuestTables& q, const HeldTask& task, Lines& out,
                             std::string& note) {
  const QuestContent::Task* row = content_->quests.TaskRow(task.configID);
  if (!row) {
    note = "refused: the task's row is missing";
    return false;
  }
  switch (row->condition) {
    case 1:
      return true;
    case 11:
      // The server keeps no combat values: the client's word is taken.
      note = "combat value taken on the client's word";
      return true;
    case 12: {
      // all_of is true for an empty list, so a row without events is judged apart: it is done if
      // its count is 0 or less, and a count of 2 keeps it open.
      const bool done = row->events.empty()
                            ? row->count <= 0
                            : std::all_of(row->events.begin(), row->events.end(),
                                          [&](std::int32_t e) { return q.EventFinished(e); });
      if (!done) note = "refused: its game events are not all finished";
      return done;
    }
    case 13: {
      // The whole amount must be there before a piece is taken: with 2 of 3 items in the bag the
      // task is refused and the bag stays as it was.
      if (t.CountOf(row->target) < row->count) {
        note = "refused: the bag holds too few of the task's item";
        return false;
      }
      auto taken = t.Take(row->target, row->count);
      if (!taken) return false;
      for (const BagItem& i : *taken) out.push_back(BagLines::CountLine(i));
      return true;
    }
    default:
      if (task.count < row->count) note = "refused: the task's count is not reached";
      return task.count >= row->count;
  }
}

// ---- tasks --------------------------------------------------------------------------------

QuestServices::Lines QuestServices::TaskQuery(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  std::string list;
  db_->Write(userId_, [&](PlayerTables& t) {
    for (const HeldTask& task : QuestTables(t).Tasks())
      list += (list.empty() ? "" : "|") + TaskRecord(task);
    return true;
  });
  // An empty list is sent as "0"; two tasks look like "sTaskQuery 12,1,0|13,5,4".
  return {"sTaskQuery " + (list.empty() ? std::string("0") : list)};
}

QuestServices::Lines QuestServices::TaskSubmit(const Fields& f, std::string& note) {
  std::int64_t configId = 0;
  // The request names the task's row, not the held task's id. The range is checked on 64 bits so
  // that the cast below cannot change the number.
  if (!Parse(f, configId) || configId < 1 || configId > INT32_MAX) {
    note = kMalformed;
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    auto task = q.TaskOfRow(static_cast<std::int32_t>(configId));
    if (!task) {
      note = "refused: the player holds no task of that row";
      return false;
    }
    // The lines for items taken are held back so that they can follow the "sTaskFinish" line.
    Lines taken;
    if (!Finished(t, q, *task, taken, note)) return false;
    // Finished has refused a task without a row, so the pointer is not null here.
    const QuestContent::Task& row = *content_->quests.TaskRow(task->configID);
    if (!q.RemoveTask(task->id)) return false;
    out.push_back("sTaskFinish " + std::to_string(task->id));
    out.insert(out.end(), taken.begin(), taken.end());
    if (!GiveReward(t, row.reward, out)) return false;
    // A daily task raises today's count and is not marked as handed in, so the same row can be
    // accepted again until the count reaches dailyTaskMax.
    if (row.type == kDaily) {
      auto st = q.State(Today());
      if (!st) return false;
      ++st->dailyCount;
      out.push_back(AttrLine("daily_task_count", st->dailyCount));
      return q.SetState(*st);
    }
    // The mark has to come before the search below: the task is no longer held by now, and without
    // the mark the search would give it out again.
    if (!q.MarkHanded(task->configID)) return false;
    // The main story goes on with its next task.
    if (row.type == 0)
      for (const auto& [id, next] : content_->quests.tasks) {
        // The tasks map is ordered by id, so the lowest main task neither handed in nor held comes
        // next: with 1 handed in and 2 and 3 untouched, 2 is given. When none is left, the
        // submission still succeeds.
        if (next.type != 0 || q.Handed(id) || q.TaskOfRow(id)) continue;
        const std::int64_t given = q.AddTask(id, 0);
        if (given == 0) return false;
        out.push_back("sTask " + TaskRecord(HeldTask{given, id, 0}));
        break;
      }
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

QuestServices::Lines QuestServices::TaskAccept(const Fields& f, std::string& note) {
  std::int32_t config = -1;
  // The client cannot pick a daily task by its row: 0 is the one value taken, and the server
  // chooses.
  if (!Parse(f, config) || config != 0) {
    note = kMalformed;
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    // One daily task at a time: a held one must be submitted before another is given.
    for (const HeldTask& held : q.Tasks()) {
      const QuestContent::Task* row = content_->quests.TaskRow(held.configID);
      if (row && row->type == kDaily) {
        note = "refused: a daily task is held already";
        return false;
      }
    }
    auto st = q.State(Today());
    // The count rises on submission, not on acceptance. With a maximum of 3, the third submission
    // makes it 3 and the next request is refused.
    if (!st || st->dailyCount >= content_->quests.dailyTaskMax) {
      note = "refused: no daily task left today";
      return false;
    }
    // The first daily row in id order is given, and the loop ends there.
    for (const auto& [id, row] : content_->quests.tasks) {
      if (row.type != kDaily) continue;
      const std::int64_t given = q.AddTask(id, 0);
      if (given == 0) return false;
      out.push_back("sTask " + TaskRecord(HeldTask{given, id, 0}));
      return true;
    }
    note = "refused: the content has no daily task";
    return false;
  });
  return AfterWrite(written, std::move(out), note);
}

QuestServices::Lines QuestServices::TaskShowNpc(const Fields& f, std::string& note) {
  std::int32_t npc = 0;
  if (!ParseOrRefuse(f, note, npc)) return {};
  bool gives = false;
  db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    bool dailyHeld = false;
    // Worked out once before the NPC's list is walked, since it bears on every daily row in it.
    for (const HeldTask& held : q.Tasks()) {
      const QuestContent::Task* row = content_->quests.TaskRow(held.configID);
      dailyHeld = dailyHeld || (row && row->type == kDaily);
    }
    auto st = q.State(Today());
    for (std::int32_t id : content_->quests.NpcTasks(npc)) {
      const QuestContent::Task* row = content_->quests.TaskRow(id);
      // Being listed at the NPC is not enough: the row must name this NPC as the one that gives
      // the task, and the player must not hold it yet.
      if (!row || row->acceptNpc != npc || q.TaskOfRow(id)) continue;
      // These tests mirror TaskAccept for daily tasks, so the marker shows when a request would be
      // granted; other tasks are offered until they are handed in.
      if (row->type == kDaily)
        gives = gives || (!dailyHeld && st && st->dailyCount < content_->quests.dailyTaskMax);
      else
        gives = gives || !q.Handed(id);
    }
    return true;
  });
  if (!gives) {
    note = "no task to give";
    return {};
  }
  return {"sTaskShowNpc " + std::to_string(npc)};
}

bool QuestServices::OnKill(PlayerTables& t, const GameContent& content, std::int32_t mobId,
                           Lines& out) {
  QuestTables q(t);
  for (const HeldTask& held : q.Tasks()) {
    const QuestContent::Task* row = content.quests.TaskRow(held.configID);
    // A target of 0 counts a kill of any mob, otherwise the mob's id must match. Several tasks can
    // count the same kill, and a count may run past what its row asks for.
    if (!row || row->condition != kKillCondition || (row->target != 0 && row->target != mobId) ||
        held.count >= kMaxCount)
      continue;
    // The stored count and the line sent both come from the count read above, so they agree: 4
    // becomes 5 in both.
    if (!q.SetTaskCount(held.id, held.count + 1)) return false;
    out.push_back("sTaskCount " + std::to_string(held.id) + " " + std::to_string(held.count + 1));
  }
  return true;
}

// ---- game events, newbie chain, sign-in, naming ---------------------------------------------

QuestServices::Lines QuestServices::GameEvent(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  const QuestContent::Event* row = content_->quests.EventRow(id);
  if (!row) {
    note = "refused: no such game event";
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    // This is the partner's row id, which is what the event's partnerID holds, so it is compared
    // directly without LeadPartner.
    auto lead = t.UserValue("partnerID");
    // The tests run in turn and the first that fails sets the note. A needEvent below 1, a
    // partnerID of 0 or a needItem of 0 or less means no such condition.
    if (q.EventFinished(id)) {
      note = "refused: the event is finished already";
    } else if (row->needEvent >= 1 && !q.EventFinished(row->needEvent)) {
      note = "refused: the event it follows is not finished";
    } else if (row->partnerID != 0 && (!lead || *lead != row->partnerID)) {
      note = "refused: another partner must lead";
    } else if (row->needItem > 0 && t.CountOf(row->needItem) < row->needCount) {
      note = "refused: the bag lacks the event's item";
    } else {
      // Recorded in the same transaction as the reward, so that a repeated request meets the test
      // above and is not paid twice.
      if (!q.FinishEvent(id)) return false;
      out.push_back("sGameEvent " + std::to_string(id));
      if (!GiveReward(t, row->reward, out)) return false;
      // The event's task is added if its row exists and the player neither holds it nor has handed
      // it in; otherwise the event finishes without a new task.
      if (row->task > 0 && content_->quests.TaskRow(row->task) && !q.TaskOfRow(row->task) &&
          !q.Handed(row->task)) {
        const std::int64_t given = q.AddTask(row->task, 0);
        if (given == 0) return false;
        out.push_back("sTask " + TaskRecord(HeldTask{given, row->task, 0}));
      }
      return true;
    }
    return false;
  });
  return AfterWrite(written, std::move(out), note);
}

QuestServices::Lines QuestServices::NewbieReward(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    auto st = q.State(Today());
    if (!st) return false;
    const auto& steps = content_->quests.newbieSteps;
    auto step = std::find_if(steps.begin(), steps.end(),
                             [&](const auto& s) { return s.first == st->newbieTask; });
    // The stored step must be one the table has and its award must still be open. After the last
    // step both numbers are 0, so a further claim ends here.
    if (st->newbieTask < 1 || st->newbieAward == 0 || step == steps.end()) {
      note = "refused: no newbie award to claim";
      return false;
    }
    if (!GiveReward(t, step->second, out)) return false;
    // Moves on only after the reward is paid, since paying reads the current step. With steps 1, 2
    // and 3, a claim at 1 stores step 2 with award 1, and a claim at 3 stores 0 and 0.
    ++step;
    st->newbieTask = step == steps.end() ? 0 : step->first;
    st->newbieAward = step == steps.end() ? 0 : 1;
    out.push_back(AttrLine("newbie_task", st->newbieTask));
    out.push_back(AttrLine("newbie_task_award", st->newbieAward));
    return q.SetState(*st);
  });
  return AfterWrite(written, std::move(out), note);
}

QuestServices::Lines QuestServices::SignAward(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    auto st = q.State(Today());
    if (!st) return false;
    if (st->signAward > 0) {
      note = "refused: today's award is claimed already";
      return false;
    }
    // The week's seven awards repeat: a signDay of 0 gives day 1, 6 gives day 7 and 7 gives day 1
    // again. A day without a row hands out nothing but is still marked as claimed.
    const std::int32_t day = st->signDay % 7 + 1;
    for (const auto& [id, items] : content_->quests.signDays)
      if (id == day)
        for (const auto& [item, count] : items)
          if (!BagLines::Give(*content_, t, item, count, out)) return false;
    st->signAward = 1;
    out.push_back(AttrLine("sign_award", 1));
    return q.SetState(*st);
  });
  return AfterWrite(written, std::move(out), note);
}

QuestServices::Lines QuestServices::Rename(const Fields& f, std::string& note) {
  std::string name;
  if (!Parse(f, name) || !ValidName(name, content_->quests.maskWords)) {
    note = "refused: not a name the rule allows";
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    // The first name is free: with no name stored, the payment is not tried. That is why the old
    // name is read before SetName.
    if (!q.Name().empty() && !Pay(t, "money", content_->quests.nameCostMoney, out)) {
      note = "refused: a rename costs more money than the player has";
      return false;
    }
    if (!q.SetName(name)) return false;
    out.push_back("sUserAttr " + std::to_string(userId_) + " name " + name);
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

// ---- town services --------------------------------------------------------------------------

bool QuestServices::NpcAt(PlayerTables& t, std::int32_t npcId, std::int32_t x,
                          std::int32_t y) const {
  using GM = Korbane::GridMap;
  // The NPC a request names must stand on the current map at exactly that cell, either placed by
  // the map itself or listed among its made NPCs. An unknown map has none.
  const GameContent::Map* map = content_->MapById(mapId_);
  if (!map) return false;
  // The cell comes out of the object's key. The first match decides, and a Marked entry for that
  // key means the NPC does not count as present.
  for (const auto& [key, placed] : map->objects)
    if (placed.type == SceneObjType::NPC && placed.relevanceID == npcId && GM::GetX(key) == x &&
        GM::GetY(key) == y)
      return !t.Marked(mapId_, MapMark::Npc, key);
  for (const GameContent::MadeNpc& made : map->madeNpcs)
    if (made.npcID == npcId && GM::GetX(made.key) == x && GM::GetY(made.key) == y)
      return !t.Marked(mapId_, MapMark::Npc, made.key);
  return false;
}

QuestServices::Lines QuestServices::TalkBurst(const Fields& f, std::string& note) {
  std::int32_t npc = 0, x = 0, y = 0;
  if (!ParseOrRefuse(f, note, npc, x, y)) return {};
  // Two lists of equal length: the number at a place, from 0 to 99, belongs to the line id at the
  // same place.
  std::string lines, numbers;
  for (std::int32_t id : content_->quests.talkBursts) {
    lines += (lines.empty() ? "" : ",") + std::to_string(id);
    numbers += (numbers.empty() ? "" : ",") + std::to_string(random_() % 100);
  }
  if (lines.empty()) {
    note = "refused: the content has no talk-contest lines";
    return {};
  }
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    // Without a lead partner mp stays empty, and the request is refused as if the mana were
    // lacking.
    const std::int64_t lead = LeadPartner(t);
    auto mp = lead ? t.PartnerValue(lead, "mp") : std::nullopt;
    if (!NpcAt(t, npc, x, y)) {
      note = "refused: no such NPC at that cell";
      return false;
    }
    if (!mp || *mp < content_->quests.talkBurstMp) {
      note = "refused: the lead partner lacks the mana";
      return false;
    }
    // The contest's outcome is the client's claim: the server takes one per contest it started.
    return QuestTables(t).StartGame(QuestTables::kTalkContest, npc);
  });
  // The reply is built after the write, so the client hears of a contest only once its start is
  // stored. A note set in the callback is kept; an empty one means the write failed.
  if (!written) {
    if (note.empty()) note = kNotStored;
    return {};
  }
  return {"sTalkBurst " + std::to_string(npc) + " " + std::to_string(x) + " " + std::to_string(y) +
          " " + lines + " " + numbers};
}

QuestServices::Lines QuestServices::TalkBurstResult(const Fields& f, std::string& note) {
  std::int32_t npc = 0, result = 0;
  if (!Parse(f, npc, result) || (result != 0 && result != 1)) {
    note = kMalformed;
    return {};
  }
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    const auto started = q.StartedGame(QuestTables::kTalkContest);
    if (!started) {
      note = "refused: no talk contest was started or it is settled";
      return false;
    }
    // StartGame stored the NPC with the contest, so a result must name the NPC it was started
    // with.
    if (*started != npc) {
      note = "refused: the talk contest was started with another NPC";
      return false;
    }
    // Won or lost, the contest is settled, so a second result for it finds no started game and is
    // refused.
    return q.SettleGame(QuestTables::kTalkContest);
  });
  if (written)
    note = result == 1 ? "settled: the player won" : "settled: the player lost";
  else if (note.empty())
    note = kNotStored;
  return {};
}

QuestServices::Lines QuestServices::QiDao(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  return {"sQiDao 0"};
}

QuestServices::Lines QuestServices::XuYuan(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    // Read once, so that the payment and a granted wish's return go by the same price.
    const std::int32_t price = content_->quests.PricesAt(TeamLevel(t)).wishGold;
    auto wishes = t.UserValue("wish_count");
    // Tested before the payment, so a player without wishes is not charged.
    if (!wishes || *wishes < 1) {
      note = "refused: no wish left";
      return false;
    }
    if (!Pay(t, "gold", price, out)) {
      note = "refused: a wish costs more gold than the player has";
      return false;
    }
    if (!items_.AddUserValue(t, "wish_count", "wish_count", -1, out)) return false;
    // Granted half the time (twice the price back), refused or an omen otherwise.
    const std::uint32_t draw = random_() % 10;
    // Of the ten draws, 0 to 4 give type 1, 5 to 7 type 2, and 8 and 9 type 0. At a price of 50, a
    // draw of 3 pays back 100, a gain of 50.
    const std::int32_t type = draw < 5 ? 1 : draw < 8 ? 2 : 0;
    std::int32_t gold = type == 1 ? price * 2 : type == 2 ? price : 0;
    if (type == 1 && !items_.AddUserValue(t, "gold", "gold", gold, out)) return false;
    out.push_back("sXuYuan " + std::to_string(type) + " " + std::to_string(gold));
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

QuestServices::Lines QuestServices::PlayGame(const Fields& f, std::string& note) {
  std::int32_t game = 0, x = 0, y = 0, npc = 0;
  if (!ParseOrRefuse(f, note, game, x, y, npc)) return {};
  const QuestContent::Option* option = content_->quests.OptionRow(game);
  // The request names a dialog option, and many kinds share that table, so the type is tested
  // before param is read as a cost.
  if (!option ||
      (option->type != kGambling && option->type != kNine && option->type != kCardGame)) {
    note = "refused: no such mini-game";
    return {};
  }
  GameContent::Materials cost;
  // The parameter is "item,count": "30,2" costs 2 of item 30. An empty one leaves the cost list
  // empty, and the game is free.
  if (!option->param.empty()) {
    auto parts = fields::Parts(option->param, ',');
    std::int32_t item = 0, count = 0;
    if (!Parse(parts, item, count) || count < 1) {
      note = "refused: the game's cost is malformed in the content";
      return {};
    }
    cost.emplace_back(item, count);
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    // The NPC is looked for before the cost is taken.
    if (!NpcAt(t, npc, x, y)) {
      note = "refused: no such NPC at that cell";
      return false;
    }
    if (!BagLines::Pay(t, cost, 1, out, note)) return false;
    // A win is the client's claim: the server takes one per game it started.
    if (option->type != kCardGame && !QuestTables(t).StartGame(option->type, npc)) return false;
    out.push_back("sPlayGame " + std::to_string(game) + " " + std::to_string(x) + " " +
                  std::to_string(y) + " " + std::to_string(npc));
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

QuestServices::Lines QuestServices::GameResult(const Fields& f, std::string& note) {
  std::int32_t type = 0, result = 0;
  // Wins alone are reported here, so a result other than 1 counts as malformed, and so does the
  // card game's type, for which PlayGame records no start.
  if (!Parse(f, type, result) || (type != kGambling && type != kNine) || result != 1) {
    note = kMalformed;
    return {};
  }
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    QuestTables q(t);
    if (!q.StartedGame(type)) {
      note = "refused: no such game was started or it is settled";
      return false;
    }
    return q.SettleGame(type);
  });
  if (written)
    note = "settled: the player won";
  else if (note.empty())
    note = kNotStored;
  return {};
}

// The puzzle must have been started, which is tested before the money is taken. Buying the
// solution does not settle it, so the win can still be reported afterwards.
QuestServices::Lines QuestServices::NineHelp(const Fields& f, std::string& note) {
  return PaidService(
      f, note, "money", [this](PlayerTables&) { return content_->quests.nineCostMoney; },
      "refused: the solution costs more money than the player has", "sNineHelp",
      [](PlayerTables& t, std::string& why) {
        if (QuestTables(t).StartedGame(kNine)) return true;
        why = "refused: no sliding puzzle was started or it is settled";
        return false;
      });
}

// The price follows the team level and is worked out inside the transaction, from the same tables
// that pay it. No further condition is passed.
QuestServices::Lines QuestServices::PartnerSleep(const Fields& f, std::string& note) {
  return PaidService(
      f, note, "gold",
      [this](PlayerTables& t) { return content_->quests.PricesAt(TeamLevel(t)).sleepGold; },
      "refused: the inn costs more gold than the player has", "sPartnerSleep");
}

// The common path of the services that take a price and answer with one fixed line. The price is a
// function because it may depend on the player's tables, which exist only inside the callback.
// Column names the user value that pays.
QuestServices::Lines QuestServices::PaidService(
    const Fields& f, std::string& note, const char* column,
    const std::function<std::int64_t(PlayerTables&)>& price, const char* refusal,
    const char* answer, const std::function<bool(PlayerTables&, std::string&)>& allowed) {
  if (!ParseOrRefuse(f, note)) return {};
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    // An empty function tests false, so a service without a condition goes straight to the
    // payment.
    if (allowed && !allowed(t, note)) return false;
    if (!Pay(t, column, price(t), out)) {
      note = refusal;
      return false;
    }
    out.push_back(answer);
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

// ---- the user load ------------------------------------------------------------------------

void QuestServices::AddLoadLines(Database& db, const GameContent& content, std::int64_t userId,
                                 Lines& lines) {
  // These are filled inside the callback and used after it. If the state cannot be read they stay
  // empty: no lines are added, and the event list is sent as "0".
  std::string events;
  std::vector<std::string> attrs;
  db.Write(userId, [&](PlayerTables& t) {
    QuestTables q(t);
    auto st = q.State(Today());
    if (!st) return false;
    // A new player's first tasks, once.
    if (q.Tasks().empty())
      for (std::int32_t id : kFirstTasks)
        if (content.quests.TaskRow(id) && !q.Handed(id)) q.AddTask(id, 0);
    for (std::int32_t e : q.Events()) events += (events.empty() ? "" : ",") + std::to_string(e);
    std::string tasks;
    for (const HeldTask& task : q.Tasks()) tasks += (tasks.empty() ? "" : "|") + TaskRecord(task);
    const std::string head = "sUserAttr " + std::to_string(userId) + " ";
    // The play screen's tracker and the NPCs' markers read the task list from the start.
    attrs = {"sTaskQuery " + (tasks.empty() ? std::string("0") : tasks),
             head + "sign_day " + std::to_string(st->signDay),
             head + "sign_award " + std::to_string(st->signAward),
             head + "newbie_task " + std::to_string(st->newbieTask),
             head + "newbie_task_award " + std::to_string(st->newbieAward),
             head + "daily_task_count " + std::to_string(st->dailyCount)};
    return true;
  });
  // The line is already among the load's lines; its content is replaced in place, which keeps its
  // position. Finished events 3 and 8 give "sLoadGameEvent 3,8".
  for (std::string& line : lines)
    if (line.starts_with("sLoadGameEvent "))
      line = "sLoadGameEvent " + (events.empty() ? "0" : events);
  // The new lines go in before the last one, so the line that closes the load stays last. An empty
  // list is handled apart, as there is no position before its end.
  lines.insert(lines.empty() ? lines.end() : lines.end() - 1, attrs.begin(), attrs.end());
}

}  // namespace varnos::localserver
