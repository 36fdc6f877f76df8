/*
 * Holds the player's team state: attributes, formation, tasks, events, titles, challenges,
 * technologies, recipes, mercenaries and the current scene. Init makes the object current and
 * loads the table-based records, then messages come in through the update methods, which change
 * the records first and fire an action afterwards. The formation list is derived from the
 * partners' formation attribute, and combat value, repair cost and the defeat check all read it.
 * Event and challenge records are created on first lookup, so a stored record does not mean that
 * it is finished or passed.
 */
#include "data/team/TeamManager.h"

#include <algorithm>
#include <charconv>

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/GameParamData.h"
#include "data/tables/MapRows.h"
#include "data/tables/TownRows.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/IGameRequests.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/IStageChanger.h"
#include "data/team/ITechnology.h"
#include "platform/base/Log.h"

namespace varnos {

namespace {

template <class Row>
std::shared_ptr<const Row> Row_(std::int32_t id) {
  // The result can be nullptr, so each caller needs its own fallback value.
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<Row>(id) : nullptr;
}

std::shared_ptr<const MapData> MapRow(const std::optional<std::string>& scene) {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader || !scene) return nullptr;
  return loader->GetStringConfigData<MapData>(*scene);
}

}  // namespace

TeamManager::~TeamManager() {
  // Only the current manager resets the entry. One that was replaced by the Init of another leaves
  // its successor in place.
  if (TeamManager** live = instance_.find(); live && *live == this) *live = nullptr;
}

// --- lifecycle ----------------------------------------------------------------------------------

void TeamManager::Init() {
  // Set before the rest, so that code reached during loading already finds this manager through
  // Instance.
  instance_ = this;
  mAttributeEvent.actionAttributeChange += {this, &TeamManager::OnTeamPropertyChange};
  LoaderManager* loader = LoaderManager::Instance();
  // Without a loader the manager still works, but the hang-up and technology records stay empty.
  if (!loader) return;
  if (auto rows = loader->GetAllConfigData<HangUpData>())
    for (const auto& row : *rows) mDicHangUpInfo.Set(row->id, std::make_shared<HangUpInfo>(row));
  if (auto rows = loader->GetAllConfigData<ScienceData>())
    for (const auto& row : *rows) mDicScienceInfo.Set(row->id, std::make_shared<ScienceInfo>(row));
}

void TeamManager::Clear() {
  // The hang-up and technology records are not touched here: Init builds them from the tables, and
  // no other method would fill them again.
  mDicGameEvent.Clear();
  mDicCombinInfo.Clear();
  mAttributeEvent.Clear();
  mListFormation.clear();
  mDicTitleInfo.Clear();
  mDicChallengeInfo.Clear();
  mListRechargeAward.clear();
  mDicTaskShowInfo.clear();
}

// --- team attributes ----------------------------------------------------------------------------

void TeamManager::OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value) {
  // Every change of the floor heals the living formation members by a quarter of their maximum,
  // rounded down and capped. With a maximum of 210 and 180 left, 52 is added and the sum of 232 is
  // cut to 210. The dead are skipped, so a new floor revives nobody.
  if (name == PropertyName::now_endless_floor) {
    for (const auto& partner : mListFormation) {
      if (partner->isDie()) continue;
      std::int32_t maxHp = partner->maxHp();
      partner->SetHp(std::min(partner->hp() + maxHp * 25 / 100, maxHp));
    }
  }
  if (name == PropertyName::town_number) townChallengeScene = std::string();
  // Sent last, so listeners already see the healed partners and the reset scene.
  actionPropertyChange(name, old, value);
}

bool TeamManager::SetUserAttribute(PropertyName name, std::string_view value) {
  // The name is the one attribute kept as text; all others must parse as a whole number.
  if (name == PropertyName::name) {
    set_name(std::string(value));
    return true;
  }
  std::int32_t parsed = 0;
  std::string_view digits = value;
  if (!digits.empty() && digits.front() == '+') return false;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  // The whole text has to be one number that fits 32 bits: "12" and "-3" pass, while "", "12a" and
  // "99999999999" return false and leave the attribute as it was.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return false;
  mAttributeEvent.SetAttribute(name, parsed);
  return true;
}

std::int32_t TeamManager::level() const {
  // The team's level is that of the main character, partner row 1; before that partner is added it
  // counts as 1.
  auto main = GetPartnerByConfigID(1);
  return main ? main->level() : 1;
}

void TeamManager::set_name(std::string value) {
  // An unchanged name fires nothing. The first name is always reported, even an empty one, because
  // mName starts without a value.
  if (mName && *mName == value) return;
  mName = std::move(value);
  actionNameChange();
}

std::string TeamManager::headIconSprite() const {
  auto row = Row_<HeadIconData>(headIcon());
  return row ? row->icon : "";
}

std::int32_t TeamManager::xuyuanGold() const {
  auto row = Row_<PartnerLevelData>(level());
  return row ? row->xuyuanGold : 0;
}

std::int32_t TeamManager::ziShaGold() const {
  auto row = Row_<PartnerLevelData>(level());
  return row ? row->ziShaGold : 0;
}

std::int32_t TeamManager::caijiMaxExp() const {
  // The experience needed comes from the row of the next level, so at level 4 row 5 is read. Past
  // the last row the result is 1 rather than 0, which keeps a ratio over it defined. The two
  // getters below work the same way.
  auto row = Row_<LiveSkillLevelData>(caijiLevel() + 1);
  return row ? row->caiji : 1;
}
std::int32_t TeamManager::famuMaxExp() const {
  auto row = Row_<LiveSkillLevelData>(famuLevel() + 1);
  return row ? row->famu : 1;
}
std::int32_t TeamManager::wakuangMaxExp() const {
  auto row = Row_<LiveSkillLevelData>(wakuangLevel() + 1);
  return row ? row->wakuang : 1;
}

std::int32_t TeamManager::maxVp() const {
  std::int32_t base = GameParamData::Instance ? GameParamData::Instance->maxVp : 0;
  // The cap grows by one for each passed challenge, on top of the table's base and the technology
  // value.
  return base + GetChallengeLevelCount() + ITechnology::NumById(12);
}

float TeamManager::gloryWarWinRate() const {
  // Guards the division before the first fight. The result is a percentage: 3 wins in 4 fights
  // give 75.
  if (gloryWarSumCount() == 0) return 0;
  return static_cast<float>(gloryWarWinCount() * 100.0 / gloryWarSumCount());
}

bool TeamManager::HasTeamFlag(std::int32_t flag) const {
  // The flag is a bit position, not a mask: flag 1 tests the value 2. The mask with 31 keeps the
  // shift inside the 32-bit range.
  return (teamFlag() & (1 << (flag & 31))) > 0;
}

bool TeamManager::HasShare(std::int32_t type) const {
  std::int32_t v = share_flag();
  // The share flags are the decimal digits of one number, counted from the right. For 120, type 0
  // reads 0 and is false, type 1 reads 2 and type 2 reads 1, both true.
  for (std::int32_t i = 0; i < type; ++i) v /= 10;
  return v % 10 > 0;
}

std::int32_t TeamManager::GetTeamBuffValue(TeamBuffType type) const {
  return type == TeamBuffType::durable ? durablePool() : 0;
}

// --- partners and formation ---------------------------------------------------------------------

std::vector<std::shared_ptr<PartnerInfo>> TeamManager::GetPartnerInfoList(
    PartnerSelectType type) const {
  std::vector<std::shared_ptr<PartnerInfo>> list;
  for (const auto& [pid, partner] : mDicPartnerInfo)
    if (type == PartnerSelectType::all || partner->partnerSelectType() == type)
      list.push_back(partner);
  // The partners are stored in the order they were added; the list is sorted by row id, and equal
  // ids keep that stored order.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->partnerID() < b->partnerID(); });
  return list;
}

std::int32_t TeamManager::sleepGold() const {
  auto main = GetPartnerByConfigID(1);
  return main ? main->sleepGold() : 0;
}

void TeamManager::OnPartnerAttributeChange(ActorInfo* info, PropertyName name, std::int32_t old,
                                           std::int32_t value) {
  // The list is rebuilt before the event is passed on, so listeners that read the formation see
  // the new one.
  if (name == PropertyName::formation) UpdateFormation();
  TeamInfo::OnPartnerAttributeChange(info, name, old, value);
}

void TeamManager::OnPropertyChange() {
  // Started from empty each time, since adding to the old set would count every title again. All
  // owned titles contribute, not just the one being worn.
  mTeamAttributeSet.Clear();
  for (const auto& [tid, title] : mDicTitleInfo) {
    // A property id of 0 means that the title brings no bonus.
    if (title->propertyID() == 0) continue;
    auto set = GameUtils::GetPropertyAttributeSet(title->propertyID(), false);
    mTeamAttributeSet.AddAttributeProtectSet(set.get());
  }
}

void TeamManager::UpdateFormation() {
  // Built anew from all partners, so the list is back in the order they were added and any earlier
  // sorting is gone.
  mListFormation.clear();
  for (const auto& [pid, partner] : mDicPartnerInfo)
    if (partner->isInTeam()) mListFormation.push_back(partner);
}

std::vector<std::shared_ptr<PartnerInfo>>& TeamManager::GetFormationPartner(bool order) {
  // Sorting changes the member list itself, so the order lasts for later callers until
  // UpdateFormation runs. The leader comes first, the others follow by row id: with leader 3, the
  // rows 1, 3, 5 become 3, 1, 5.
  if (order) {
    std::int32_t leader = partnerID();
    std::stable_sort(mListFormation.begin(), mListFormation.end(),
                     [leader](const auto& a, const auto& b) {
                       bool la = a->partnerID() == leader, lb = b->partnerID() == leader;
                       if (la != lb) return la;
                       return a->partnerID() < b->partnerID();
                     });
  }
  // This is the live list, not a copy. A change of a partner's formation attribute clears and
  // refills it, so such a change must not be made while looping over it.
  return mListFormation;
}

std::int32_t TeamManager::GetTeamCombatValue() const {
  std::int32_t sum = 0;
  // Added as unsigned numbers because signed overflow is undefined in C++; a sum that is too large
  // wraps around instead.
  for (const auto& partner : mListFormation)
    sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) +
                                    static_cast<std::uint32_t>(partner->GetCombatValue()));
  return sum;
}

std::int32_t TeamManager::GetRepairEquipCost() const {
  std::int32_t sum = 0;
  for (const auto& partner : mListFormation)
    if (const IEquipSuitCtrl* ctrl = partner->equipSuitCtrl()) sum += ctrl->GetRepairEquipCost();
  // A quarter of the summed cost, rounded down but at least 1: a sum of 10 costs 2, and a sum of 3
  // or 0 costs 1.
  return std::max(1, sum / 4);
}

bool TeamManager::OnCheckTeamOver() {
  // One living member ends the check without any effect. Once nobody is left, each further call
  // repeats the sound and the report, so call it once per defeat.
  for (const auto& partner : mListFormation)
    if (!partner->isDie()) return false;
  set_aotoCombat(false);
  set_aoto_diaoyu_count(0);
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("quanjunsiwang", false);
  MapType type = nowMapType();
  // In these two map types the defeat is reported at once; elsewhere the report waits for the
  // confirm window.
  if (type == MapType::glorywar || type == MapType::endless) {
    if (IGameRequests* requests = IGameRequests::current()) requests->SendTeamOver();
  } else if (IGameNotice* notice = IGameNotice::current()) {
    notice->ShowConfrimWindow(21, [] {
      // The request object is looked up when the player confirms, not kept from now, because it
      // may have changed while the window was open.
      if (IGameRequests* requests = IGameRequests::current()) requests->SendTeamOver();
    });
  }
  return true;
}

void TeamManager::UpdateAbilityAttr(std::int64_t abilityId, AbilityAttribute attribute,
                                    std::int32_t value) {
  // The ability id carries its owner: all but the last two digits are the partner's instance id,
  // so ability 4207 belongs to partner 42.
  auto partner = GetPartner(abilityId / 100);
  if (!partner) return;
  auto ability = partner->FindAbilityInfo(abilityId);
  if (!ability) return;
  // Only the level is written to the record; any other attribute is just passed on to the
  // listeners.
  if (attribute == AbilityAttribute::level) ability->SetLevel(value);
  actionAbilityyChange(partner.get(), ability.get(), attribute);
}

// --- tasks and markers --------------------------------------------------------------------------

void TeamManager::SetTaskMarkers(const TaskInfo& task) {
  // Both NPCs of the task get the same marker, and an id of 0 or less stands for no NPC. If
  // several tasks share an NPC, the marker set last stays.
  TaskChoiceType marker = task.isFinish() ? TaskChoiceType::canSubmit : TaskChoiceType::cantSubmit;
  if (task.acceptNpc() > 0) SetMarker(task.acceptNpc(), marker);
  if (task.submitNpc() > 0) SetMarker(task.submitNpc(), marker);
}

void TeamManager::UpdateTask(const std::vector<MsgTask>& msgs) {
  // The message is the full task list, so the old one is dropped before the new tasks are added in
  // the order received.
  mListTaskInfo.clear();
  for (const MsgTask& msg : msgs) {
    // A task without a row cannot be shown or finished: it is logged and left out.
    auto task = TaskInfo::NewTaskInfo(msg);
    if (!task) continue;
    mListTaskInfo.push_back(task);
    SetTaskMarkers(*task);
  }
  actionTaskRefresh();
}

void TeamManager::UpdateTask(std::int64_t taskId, std::int32_t count) {
  auto it = std::find_if(mListTaskInfo.begin(), mListTaskInfo.end(),
                         [taskId](const auto& t) { return t->id == taskId; });
  // An unknown task is ignored, with no marker change and no event.
  if (it == mListTaskInfo.end()) return;
  auto task = *it;
  // The progress is stored before the markers are set, since isFinish reads it to choose between
  // the two states.
  task->nowProcess = count;
  SetTaskMarkers(*task);
  actionTaskShowNpc(task->acceptNpc(),
                    task->isFinish() ? TaskChoiceType::canSubmit : TaskChoiceType::cantSubmit);
  actionTaskRefresh();
}

void TeamManager::AddTask(const MsgTask& msg) {
  auto task = TaskInfo::NewTaskInfo(msg);
  if (!task) return;
  // The check goes by row id, so a task row is listed at most once; the markers and events below
  // still go out for a repeated one.
  if (!GetTaskInfo(task->configID())) mListTaskInfo.push_back(task);
  SetTaskMarkers(*task);
  actionTaskShowNpc(task->acceptNpc(),
                    task->isFinish() ? TaskChoiceType::canSubmit : TaskChoiceType::cantSubmit);
  actionTaskRefresh();
}

void TeamManager::DelTask(std::int64_t taskId) {
  auto it = std::find_if(mListTaskInfo.begin(), mListTaskInfo.end(),
                         [taskId](const auto& t) { return t->id == taskId; });
  std::shared_ptr<TaskInfo> task;
  if (it != mListTaskInfo.end()) {
    // Kept in a local pointer because the steps below still need the task's NPCs and type after it
    // has left the list.
    task = *it;
    mListTaskInfo.erase(it);
  }
  // The refresh goes out even for an unknown task; only the marker work is skipped then.
  actionTaskRefresh();
  if (!task) return;

  IGameRequests* requests = IGameRequests::current();
  std::int32_t submit = task->submitNpc();
  // erase returns how many entries it removed, so event and request go out only if the NPC had a
  // marker.
  if (submit > 0 && mDicTaskShowInfo.erase(submit) > 0) {
    actionTaskShowNpc(submit, TaskChoiceType::none);
    if (requests) requests->SendTaskShowNpc(submit);
  }
  std::int32_t accept = task->acceptNpc();
  // If the same NPC gives and takes the task, the step above has already erased its marker and the
  // method ends here.
  if (!mDicTaskShowInfo.contains(accept)) return;
  if (task->taskType() != TaskType::daily) {
    mDicTaskShowInfo.erase(accept);
    actionTaskShowNpc(accept, TaskChoiceType::none);
    if (requests) requests->SendTaskShowNpc(accept);
    return;
  }
  std::int32_t max = GameParamData::Instance ? GameParamData::Instance->dailyTaskMax : 0;
  // A daily task can be followed by another: while the day's count is below the limit its giver
  // shows canAccept again. With a limit of 10 and a count of 9 the marker returns, at 10 it is
  // removed.
  if (dailyTaskCount() < max) {
    SetMarker(accept, TaskChoiceType::canAccept);
    actionTaskShowNpc(accept, TaskChoiceType::canAccept);
  } else {
    mDicTaskShowInfo.erase(accept);
    actionTaskShowNpc(accept, TaskChoiceType::none);
  }
}

void TeamManager::AddTaskShowNpc(std::int32_t npcId) {
  // An existing marker wins, so offering a task never covers the state of one that is already
  // accepted.
  if (mDicTaskShowInfo.contains(npcId)) return;
  SetMarker(npcId, TaskChoiceType::canAccept);
  actionTaskShowNpc(npcId, TaskChoiceType::canAccept);
}

void TeamManager::SetTaskShowNpc(std::int32_t npcId, TaskChoiceType state) {
  auto it = mDicTaskShowInfo.find(npcId);
  if (it == mDicTaskShowInfo.end()) return;
  if (it->second == TaskChoiceType::cantSubmit) it->second = state;
  actionTaskShowNpc(npcId, state);
}

TaskChoiceType TeamManager::GetInitNpcShowTask(std::int32_t npcId) const {
  auto it = mDicTaskShowInfo.find(npcId);
  return it == mDicTaskShowInfo.end() ? TaskChoiceType::none : it->second;
}

std::shared_ptr<TaskInfo> TeamManager::GetTaskInfo(std::int32_t configId) const {
  for (const auto& t : mListTaskInfo)
    if (t->configID() == configId) return t;
  return nullptr;
}

std::vector<std::shared_ptr<TaskInfo>> TeamManager::GetTaskInfos(TaskType type) const {
  std::vector<std::shared_ptr<TaskInfo>> list;
  for (const auto& t : mListTaskInfo)
    if (t->taskType() == type) list.push_back(t);
  return list;
}

std::shared_ptr<TaskInfo> TeamManager::GetDayilTask(TaskType type) const {
  // Returns the first match in list order, or nullptr when there is none.
  for (const auto& t : mListTaskInfo)
    if (t->taskType() == type) return t;
  return nullptr;
}

// --- brave tasks --------------------------------------------------------------------------------

void TeamManager::UpdateBraveTask(std::vector<MsgBraveTask> msgs) {
  mListMsgBraveTask = std::move(msgs);
  actionBraveTaskRefresh();
}

void TeamManager::UpdateAuction(std::int64_t taskId) {
  auto it = std::find_if(mListMsgBraveTask.begin(), mListMsgBraveTask.end(),
                         [taskId](const auto& t) { return t.id == taskId; });
  // The end check must stay first, because the second test reads through the iterator.
  if (it == mListMsgBraveTask.end() || !Row_<BraveTaskData>(it->configID)) return;
  mListMsgBraveTask.erase(it);
  actionBraveTaskRefresh();
}

std::vector<MsgBraveTask> TeamManager::GetMsgBraveTaskList(BraveTaskPubBtnType type) const {
  // Offered tasks whose row is missing have no quality: they are listed under all only, last.
  struct Entry {
    MsgBraveTask msg;
    std::int32_t quality;
    bool hasRow;
  };
  std::vector<Entry> entries;
  for (const MsgBraveTask& t : mListMsgBraveTask) {
    auto row = Row_<BraveTaskData>(t.configID);
    std::int32_t quality = row ? row->quality : 0;
    // Quality 4 and above is high, 3 and below is low. The row test keeps an entry without a row,
    // whose quality reads 0, from passing as low.
    bool take = type == BraveTaskPubBtnType::all ||
                (row && type == BraveTaskPubBtnType::high && quality > 3) ||
                (row && type == BraveTaskPubBtnType::low && quality <= 3);
    if (take) entries.push_back({t, quality, row != nullptr});
  }
  // Tasks with a row come first, then higher quality, then lower row id. The instance id breaks
  // the last tie, so the order does not depend on the order of the message.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.hasRow != b.hasRow) return a.hasRow;
    if (a.quality != b.quality) return a.quality > b.quality;
    if (a.msg.configID != b.msg.configID) return a.msg.configID < b.msg.configID;
    return a.msg.id < b.msg.id;
  });
  std::vector<MsgBraveTask> list;
  list.reserve(entries.size());
  for (Entry& e : entries) list.push_back(std::move(e.msg));
  return list;
}

void TeamManager::UpdateMyBraveTask(const std::vector<MsgMyBraveTask>& msgs) {
  // Replaces the whole list; tasks for which no record can be made are left out.
  mListBraveTaskInfo.clear();
  for (const MsgMyBraveTask& msg : msgs)
    if (auto task = BraveTaskInfo::NewBraveTaskInfo(msg)) mListBraveTaskInfo.push_back(task);
  // Sorted once here, so GetMyBraveTaskInfos can filter without sorting: running tasks before
  // waiting ones, then by falling quality, row id and instance id.
  std::sort(mListBraveTaskInfo.begin(), mListBraveTaskInfo.end(), [](const auto& a, const auto& b) {
    if (a->isWaiting != b->isWaiting) return !a->isWaiting;
    if (a->quality() != b->quality()) return a->quality() > b->quality();
    if (a->configID() != b->configID()) return a->configID() < b->configID();
    return a->id < b->id;
  });
  actionBraveTaskRefresh();
}

void TeamManager::FinishBraveTask(std::int64_t taskId) {
  std::erase_if(mListBraveTaskInfo, [taskId](const auto& t) { return t->id == taskId; });
  actionBraveTaskRefresh();
}

std::vector<std::shared_ptr<BraveTaskInfo>> TeamManager::GetMyBraveTaskInfos(
    BraveMyTaskBtnType type) const {
  std::vector<std::shared_ptr<BraveTaskInfo>> list;
  for (const auto& t : mListBraveTaskInfo) {
    if (type == BraveMyTaskBtnType::all || (type == BraveMyTaskBtnType::wait && t->isWaiting) ||
        (type == BraveMyTaskBtnType::accept && !t->isWaiting))
      list.push_back(t);
  }
  return list;
}

// --- game events, titles, challenges, technologies, ranks ---------------------------------------

std::shared_ptr<GameEventInfo> TeamManager::GetGameEventInfo(std::int32_t eventId) {
  // The record is created on the first lookup and then shared, so flags set on it are seen by
  // every later caller. A failed creation is not stored and is tried again next time.
  if (auto* found = mDicGameEvent.Find(eventId)) return *found;
  auto info = GameEventInfo::NewGameEventInfo(eventId);
  if (info) mDicGameEvent.Set(eventId, info);
  return info;
}

bool TeamManager::HasFinishGameEvent(std::int32_t eventId) const {
  // Only searches and creates nothing, so asking about an unknown event gives false and leaves the
  // map alone.
  const auto* found = mDicGameEvent.Find(eventId);
  return found && (*found)->hasFinish;
}

void TeamManager::AddGameEvent(std::int32_t eventId, bool init) {
  auto info = GetGameEventInfo(eventId);
  if (!info) return;
  info->hasFinish = true;
  // While the initial state is loaded, events are marked as finished quietly: no new mark, no
  // voiceover and no action.
  if (init) return;
  info->isNew = true;
  if (info->isStory())
    if (IGameNotice* notice = IGameNotice::current()) notice->QueueVoiceover(info);
  actionEventInfoFinish(info.get());
}

std::vector<std::shared_ptr<GameEventInfo>> TeamManager::GetFinishGameEvents() const {
  std::vector<std::shared_ptr<GameEventInfo>> list;
  for (const auto& [eid, info] : mDicGameEvent)
    if (info->hasFinish) list.push_back(info);
  return list;
}

void TeamManager::AddTitle(std::int32_t titleId, bool init) {
  if (mDicTitleInfo.Contains(titleId)) return;
  auto info = TitleInfo::NewTitleInfo(titleId);
  if (!info) return;
  mDicTitleInfo.Set(titleId, info);
  // Initial titles are stored without recomputing, so their bonuses count only after the next
  // PropertyChange. A title gained later recomputes at once.
  if (init) return;
  actionTitleGet(info.get());
  PropertyChange();
}

std::shared_ptr<TitleInfo> TeamManager::GetTitleInfo(std::int32_t titleId) const {
  const auto* found = mDicTitleInfo.Find(titleId);
  return found ? *found : nullptr;
}

std::vector<std::shared_ptr<TitleInfo>> TeamManager::GetTitleList() const {
  std::vector<std::shared_ptr<TitleInfo>> list;
  for (const auto& [tid, info] : mDicTitleInfo) list.push_back(info);
  std::sort(list.begin(), list.end(),
            [](const auto& a, const auto& b) { return a->titleID() < b->titleID(); });
  return list;
}

std::string TeamManager::titleName() const {
  // Title id 0 means that none is worn and shows a fixed language text; a worn title that is not
  // in the map gives an empty name.
  if (titleID() == 0) return LanguageManager::Instance().GetLanguage(48);
  auto info = GetTitleInfo(titleID());
  return info ? GameUtils::EscapeMarkup(info->name()) : "";
}

std::int32_t TeamManager::GetReduceLiveSkillCD(std::int32_t skillType) const {
  std::int32_t sum = 0;
  // Adds up over all owned titles for this skill, whichever one is worn.
  for (const auto& [tid, info] : mDicTitleInfo)
    if (info->liveSkill() == skillType) sum += info->liveSkillCD();
  return sum;
}

std::shared_ptr<ChallengeInfo> TeamManager::GetChallengeInfo(std::int32_t challengeId) {
  // Creates the record when it is first asked for. For this reason HasPassChallenge, which goes
  // through here, can also add to the map and must not be called while looping over it.
  if (auto* found = mDicChallengeInfo.Find(challengeId)) return *found;
  auto info = ChallengeInfo::NewChallengeInfo(challengeId);
  if (info) mDicChallengeInfo.Set(challengeId, info);
  return info;
}

void TeamManager::UpdateChallenge(const MsgChallenge& msg) {
  auto info = GetChallengeInfo(msg.configID);
  if (!info) return;
  // A message about a challenge is itself the sign that it is open.
  info->hasOpen = true;
  info->SetHasAward(msg.hasAward);
  info->hasChallenge = msg.hasChallenge;
  info->combatCount = msg.combatCount;
}

bool TeamManager::HasPassChallenge(std::int32_t challengeId) {
  auto info = GetChallengeInfo(challengeId);
  return info && info->hasChallenge;
}

std::int32_t TeamManager::GetChallengeLevelCount() const {
  std::int32_t count = 0;
  for (const auto& [cid, info] : mDicChallengeInfo)
    if (info->hasChallenge) ++count;
  return count;
}

void TeamManager::OnUpdateScience(const std::vector<std::int32_t>& ids) {
  // The message only adds purchases: ids it does not list keep their state, and unknown ids are
  // skipped.
  for (std::int32_t sid : ids)
    if (auto* found = mDicScienceInfo.Find(sid)) (*found)->hasBuy = true;
  actionScienceUpdate();
}

void TeamManager::OnBuyScienceSuccess(std::int32_t scienceId) {
  auto* found = mDicScienceInfo.Find(scienceId);
  if (!found) return;
  (*found)->hasBuy = true;
  actionScienceBuySuccess(scienceId);
}

bool TeamManager::HasBuyScience(std::int32_t scienceId) const {
  const auto* found = mDicScienceInfo.Find(scienceId);
  return found && (*found)->hasBuy;
}

std::vector<std::shared_ptr<ScienceInfo>> TeamManager::GetScienceList() {
  std::vector<std::shared_ptr<ScienceInfo>> list;
  // Copied first: HasPassChallenge may add challenge records, never technology records.
  std::vector<std::shared_ptr<ScienceInfo>> all;
  for (const auto& [sid, info] : mDicScienceInfo) all.push_back(info);
  for (const auto& info : all) {
    // A bought technology is always listed. Any other needs its predecessor bought and its
    // challenge passed, where 0 means no such condition: one with predecessor 4 and challenge 0
    // appears as soon as 4 is bought.
    bool show =
        info->hasBuy || ((info->frontScience() == 0 || HasBuyScience(info->frontScience())) &&
                         (info->needChangeID() == 0 || HasPassChallenge(info->needChangeID())));
    if (show) list.push_back(info);
  }
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    // Those still to be bought come first, each group by row id.
    if (a->hasBuy != b->hasBuy) return !a->hasBuy;
    return a->configID() < b->configID();
  });
  return list;
}

std::int32_t TeamManager::GetRankValue(ServerRankType type) const {
  switch (type) {
    case ServerRankType::pingfen:
      return GetTeamCombatValue();
    case ServerRankType::tiaozhan:
      return GetChallengeLevelCount();
    case ServerRankType::chengjiu:
      return achievementPoint();
    case ServerRankType::maoxian:
      return handbookPoint();
    case ServerRankType::tansuo:
      return tanSuoValue();
    case ServerRankType::shouji:
      return formulaValue();
    case ServerRankType::lilian:
      return plots();
    // The endless lists have no value here and give 0.
    default:
      return 0;
  }
}

// --- recipes, life skills, hang-ups, mercenaries, recharge awards -------------------------------

void TeamManager::OpenCombin(const MsgCombin& msg, bool init) {
  // Only the first opening creates a record; a repeated message does not overwrite the levels that
  // UpdateFormulaAttr has written since.
  if (mDicCombinInfo.Contains(msg.configID)) return;
  auto info = CombinInfo::NewCombinInfo(msg);
  if (!info) return;
  mDicCombinInfo.Set(msg.configID, info);
  if (init) return;
  actionOpenCombinInfo(info.get());
}

std::shared_ptr<CombinInfo> TeamManager::GetCombinInfo(std::int32_t combinId) const {
  if (const auto* found = mDicCombinInfo.Find(combinId)) return *found;
  // Not learned: the level 1, stage 1 numbers, on a record that is not kept.
  return CombinInfo::NewCombinInfo(combinId, 1, 1);
}

void TeamManager::UpdateFormulaAttr(std::int32_t combinId, CombinAttribute attribute,
                                    std::int32_t value) {
  // For a learned recipe this is the stored record itself, so the assignments below change it in
  // place.
  auto info = GetCombinInfo(combinId);
  if (!info) return;
  switch (attribute) {
    case CombinAttribute::make_level:
      info->makeLevel = value;
      break;
    case CombinAttribute::make_exp:
      info->makeExp = value;
      break;
    case CombinAttribute::use_level:
      info->useLevel = value;
      break;
    case CombinAttribute::use_exp:
      info->useExp = value;
      break;
  }
  // For a recipe not learned this reports a record that is not kept (see the report).
  actionCombinAttributeChange(info.get(), attribute);
}

std::vector<std::shared_ptr<CombinInfo>> TeamManager::GetCombinInfos(CombinType type) const {
  std::vector<std::shared_ptr<CombinInfo>> list;
  for (const auto& [cid, info] : mDicCombinInfo)
    if (info->combinType() == type) list.push_back(info);
  return list;
}

std::shared_ptr<LiveSkillInfo> TeamManager::GetLiveSkillInfo(std::int32_t skillId) {
  // A remembered nullptr counts as found too, because Find returns the address of the entry and
  // not the record.
  if (auto* found = mDicLiveSkillInfo.Find(skillId)) return *found;
  auto info = LiveSkillInfo::NewLiveSkillInfo(skillId);
  // Remembered also when the row is missing, so it is logged once.
  mDicLiveSkillInfo.Set(skillId, info);
  return info;
}

std::shared_ptr<HangUpInfo> TeamManager::GetHangUpInfo(std::int32_t hangUpId) const {
  const auto* found = mDicHangUpInfo.Find(hangUpId);
  return found ? *found : nullptr;
}

void TeamManager::UpdateHangUpAck(const HangUpAck& msg) {
  mListHangUp.clear();
  // Empty slots hold 0 and are skipped: the configs 7, 0, 9 give the list 7, 9. With all three at
  // 0 nothing is running.
  for (std::int32_t config : {msg.config1, msg.config2, msg.config3})
    if (config > 0) mListHangUp.push_back(config);
  actionHangUpUpdate();
}

std::vector<std::shared_ptr<HangUpInfo>> TeamManager::GetNowHangUpList() const {
  std::vector<std::shared_ptr<HangUpInfo>> list;
  for (std::int32_t hid : mListHangUp)
    if (auto info = GetHangUpInfo(hid)) list.push_back(info);
  return list;
}

bool TeamManager::IsNowHangUp(std::int32_t hangUpId) const {
  return std::find(mListHangUp.begin(), mListHangUp.end(), hangUpId) != mListHangUp.end();
}

std::vector<std::shared_ptr<HangUpInfo>> TeamManager::GetAllHangUpInfo(std::int32_t skilltype) {
  std::vector<std::shared_ptr<HangUpInfo>> all;
  for (const auto& [hid, info] : mDicHangUpInfo) all.push_back(info);
  std::vector<std::shared_ptr<HangUpInfo>> list;
  for (const auto& info : all) {
    // The skill is compared first, so only matching hang-ups reach HasPassChallenge, which may
    // create a challenge record.
    if (info->liveSkillID() != skilltype) continue;
    if (info->needChallengeID() == 0 || HasPassChallenge(info->needChallengeID()))
      list.push_back(info);
  }
  return list;
}

void TeamManager::UpdateMercenary(const MsgMercenary& msg) {
  auto info = std::make_shared<MercenaryInfo>(msg);
  // The old contract is replaced as a whole, not changed; a pointer taken from GetMercenary
  // earlier keeps showing the old one.
  mDicMercenaryInfo.Set(msg.config, info);
  actionMercenaryRefresh(info.get());
}

void TeamManager::UpdateMercenary(const std::vector<MsgMercenary>& msgs) {
  mDicMercenaryInfo.Clear();
  // A mercenary listed twice keeps the later contract, as the single update replaces.
  for (const MsgMercenary& msg : msgs)
    mDicMercenaryInfo.Set(msg.config, std::make_shared<MercenaryInfo>(msg));
  // nullptr tells listeners that no single contract is meant, so they have to accept it and reread
  // the list.
  actionMercenaryRefresh(nullptr);
}

std::shared_ptr<MercenaryInfo> TeamManager::InitMercenary(std::int32_t mercenaryId) {
  // Returns the existing contract unchanged, or stores a new one made from the id alone. No event
  // is fired, unlike in the updates.
  if (auto* found = mDicMercenaryInfo.Find(mercenaryId)) return *found;
  auto info = std::make_shared<MercenaryInfo>(mercenaryId);
  mDicMercenaryInfo.Set(mercenaryId, info);
  return info;
}

std::shared_ptr<MercenaryInfo> TeamManager::GetMercenary(std::int32_t mercenaryId) const {
  const auto* found = mDicMercenaryInfo.Find(mercenaryId);
  return found ? *found : nullptr;
}

void TeamManager::AddMercenaryPartner(std::int32_t mercenaryId, std::int32_t slot,
                                      std::shared_ptr<PartnerInfo> partner) {
  auto info = GetMercenary(mercenaryId);
  // The contract has to exist already, through an update or InitMercenary; otherwise the partner
  // is dropped without an event.
  if (!info) return;
  info->SetPartner(slot, std::move(partner));
  actionMercenaryRefresh(nullptr);
}

void TeamManager::DelMercenaryPartner(std::int32_t mercenaryId, std::int32_t slot) {
  auto info = GetMercenary(mercenaryId);
  if (!info) return;
  info->DelPartner(slot);
  actionMercenaryRefresh(nullptr);
}

std::vector<std::shared_ptr<PartnerInfo>> TeamManager::GetFreeMercenary() const {
  std::vector<std::shared_ptr<PartnerInfo>> list;
  for (const auto& [pid, partner] : mDicPartnerInfo) {
    bool hired = false;
    // A partner is free when no contract holds its instance id, so every contract is searched for
    // each partner.
    for (const auto& [mid, contract] : mDicMercenaryInfo)
      if (contract->GetPartner(partner->id)) hired = true;
    if (!hired) list.push_back(partner);
  }
  return list;
}

void TeamManager::UpdateRechargeAward(std::vector<std::int32_t> ids) {
  mListRechargeAward = std::move(ids);
  actionRechargeAwardUpdate();
}

bool TeamManager::HasRechargeAward(std::int32_t awardId) const {
  return std::find(mListRechargeAward.begin(), mListRechargeAward.end(), awardId) !=
         mListRechargeAward.end();
}

bool TeamManager::AddRechargeAward(std::int32_t awardId) {
  // A repeated award changes nothing and fires nothing; the result tells the caller whether it was
  // new.
  if (HasRechargeAward(awardId)) return false;
  mListRechargeAward.push_back(awardId);
  actionRechargeAwardUpdate();
  return true;
}

// --- scene
// ----------------------------------------------------------------------------------------

void TeamManager::ChangeScene(const std::string& sceneName, std::int32_t xpos, std::int32_t ypos,
                              bool isStart) {
  // Notices are stopped before the stage begins to change.
  if (IGameNotice* notice = IGameNotice::current()) notice->SetStopNotice(true);
  StageParam param;
  param.x = xpos;
  param.y = ypos;
  // Has to be read before the next assignment replaces it, or the stage would get the new scene as
  // its last one.
  param.lastMapName = nowSceneName;
  param.isGameSatrt = isStart;
  nowSceneName = sceneName;
  if (IStageChanger* stage = IStageChanger::current()) stage->ChangeStage(sceneName, param);

  auto map = MapRow(nowSceneName);
  // Without a map row the stage has still been changed, but the town, challenge and hit point
  // steps are left out.
  if (!map) return;
  auto type = static_cast<MapType>(map->mapType);
  if (type == MapType::town) {
    lastTownScene = sceneName;
  } else if (type != MapType::challenge) {
    isChallenge = false;
  }
  // At the start of the game the partners' hit points are not switched over.
  if (isStart) return;
  bool challengeHp = type == MapType::challenge || type == MapType::endless;
  // Every formation member is told on each change of scene, with false when the new map is neither
  // a challenge nor endless, so the challenge mode also ends here.
  for (const auto& partner : mListFormation) partner->EnterChallengeHp(challengeHp);
}

MapType TeamManager::nowMapType() const {
  auto map = MapRow(nowSceneName);
  // Without a scene or its row the map counts as normal, so callers need no extra check.
  return map ? static_cast<MapType>(map->mapType) : MapType::normal;
}

std::string TeamManager::nowMapName() const {
  auto map = MapRow(nowSceneName);
  return map ? GameUtils::GetSceneName(*map) : "";
}

bool TeamManager::IsAotoCombatMap() {
  auto map = MapRow(nowSceneName);
  if (!map) return false;
  auto type = static_cast<MapType>(map->mapType);
  // In a town a team flag decides, the same bit that HasTeamFlag(1) reads.
  if (type == MapType::town) return (teamFlag() & 2) != 0;
  if (type == MapType::challenge) {
    // Only challenges of the copy type allow it. The lookup may add a record, which is why this
    // query is not const.
    auto challenge = GetChallengeInfo(map->curChallenge);
    return challenge && challenge->clallengeType() == ClallengeType::copy;
  }
  return false;
}

void TeamManager::set_isForceOperation(bool value) {
  // Done before the equality check: every call ends a running wait, even one that sets the same
  // value, so an old timer cannot release a later lock.
  mAnswerHold = 0;
  if (value == mbForceOperation) return;
  mbForceOperation = value;
  actionForceOperation(value);
}

void TeamManager::HoldForAnswer(std::string_view tag) {
  // Must come before the hold is stored, because the setter resets mAnswerHold to 0.
  set_isForceOperation(true);
  // Each wait gets a new number. If a second request begins while the first timer is running, the
  // first finds a number other than its own and does nothing.
  const std::uint64_t hold = ++lastAnswerHold_;
  mAnswerHold = hold;
  // The timer outlives a manager that goes: it finds the current one and its hold, or nothing.
  TimerManager::StartTimer(kAnswerWait, TimeMode::Once, [hold, request = std::string(tag)] {
    TeamManager* team = Instance();
    // Input is given back only if a manager exists, this very wait is still the current one and
    // the lock is still on; an answer that called the setter has already cleared the number.
    if (!team || team->mAnswerHold != hold || !team->isForceOperation()) return;
    engine::Log::Warning(request + ": no answer within " +
                         std::to_string(static_cast<int>(kAnswerWait)) +
                         " s; the player's input is given back");
    team->set_isForceOperation(false);
  });
}

}  // namespace varnos
