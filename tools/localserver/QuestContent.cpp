/*
 * Turns the config bundle's tables into the lookups that the quest and town services decide from.
 * Build reads them one after another; a table that gives nothing leaves its lookup empty, or its
 * parameters at zero, and the rest still load. Columns that hold lists as text pass through Ints
 * and ItemsOf, which drop malformed parts. The reward item rows are gathered before the reward
 * rows, because a reward copies its items out of them. After that the row getters answer by id,
 * with null, an empty list or zero prices for an unknown one.
 */
#include "tools/localserver/QuestContent.h"

#include <charconv>
#include <string_view>

#include "data/assets/LoaderManager.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/GameParamData.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TextRows.h"
#include "platform/base/Text.h"
#include "platform/io/Bundle.h"

namespace varnos::localserver {
namespace {

// A part counts only if from_chars reads it to its end, so "3,x,7a,9" split at commas gives 3 and
// 9. A number beyond 32 bits is dropped as well.
std::vector<std::int32_t> Ints(std::string_view text, std::string_view separators) {
  std::vector<std::int32_t> out;
  for (std::string_view part : engine::Split(text, separators, engine::EmptyFields::Drop)) {
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v, 10);
    if (ec == std::errc() && p == part.data() + part.size()) out.push_back(v);
  }
  return out;
}

// "row,count;row,count" with positive counts; malformed entries left out.
QuestContent::Items ItemsOf(std::string_view text) {
  QuestContent::Items out;
  for (std::string_view entry : engine::Split(text, ";", engine::EmptyFields::Drop)) {
    auto pair = Ints(entry, ",");
    if (pair.size() == 2 && pair[1] > 0) out.emplace_back(pair[0], pair[1]);
  }
  return out;
}

// The pointer leads into the map's own entry, so it stays good while that entry does; null stands
// for an unknown id.
template <class M>
const typename M::mapped_type* Find(const M& m, std::int32_t id) {
  auto it = m.find(id);
  return it == m.end() ? nullptr : &it->second;
}

}  // namespace

QuestContent QuestContent::Build(engine::Bundle& config) {
  QuestContent c;
  // With emplace the first row of an id stays and a later duplicate changes nothing.
  if (auto rows = LoaderManager::ReadTable<TaskTable>(config, &TaskData::id))
    for (const TaskData& t : rows->itemList)
      c.tasks.emplace(t.id,
                      Task{t.Type, t.conditiontype, t.conditionTarget, t.conditionCount,
                           Ints(t.conditionGameEvent, ","), t.AcceptNpc, t.Npc, t.reward, t.town});
  if (auto rows = LoaderManager::ReadTable<GameEventTable>(config, &GameEventData::id))
    for (const GameEventData& e : rows->itemList)
      c.events_.emplace(e.id, Event{e.partnerID, e.needGameEventID, e.needItem, e.needItemCount,
                                    e.rewardID, e.taskID});
  std::unordered_map<std::int32_t, Items> rewardItems;
  if (auto rows = LoaderManager::ReadTable<RewardItemTable>(config, &RewardItemData::id))
    for (const RewardItemData& r : rows->itemList) rewardItems.emplace(r.id, ItemsOf(r.itemId));
  if (auto rows = LoaderManager::ReadTable<RewardTable>(config, &RewardData::id))
    for (const RewardData& r : rows->itemList) {
      Reward reward{r.exp, r.money, r.gold, {}};
      // Ids without a reward item row are passed over. Sets are appended, not merged: "10,1" and
      // "10,2" stay two entries for item 10.
      for (std::int32_t id : Ints(r.itemIds, ","))
        if (const Items* items = Find(rewardItems, id))
          reward.items.insert(reward.items.end(), items->begin(), items->end());
      c.rewards_.emplace(r.id, std::move(reward));
    }
  if (auto rows = LoaderManager::ReadTable<DialogChoiceTable>(config, &DialogChoiceData::id))
    for (const DialogChoiceData& o : rows->itemList)
      c.options_.emplace(o.id, Option{o.opType, o.opParam});
  if (auto rows = LoaderManager::ReadTable<NpcTable>(config, &NpcData::id))
    for (const NpcData& n : rows->itemList) c.npcTasks_.emplace(n.id, Ints(n.TaskIDs, ","));
  // The row id is kept as the day number, since a claim looks its day up by id and not by
  // position.
  if (auto rows = LoaderManager::ReadTable<SignTable>(config, &SignData::id))
    for (const SignData& s : rows->itemList)
      c.signDays.emplace_back(s.id, Items{{s.itemid, s.itemcount}});
  if (auto rows = LoaderManager::ReadTable<NewbieTaskTable>(config, &NewbieTaskData::id))
    for (const NewbieTaskData& n : rows->itemList) c.newbieSteps.emplace_back(n.id, n.reward);
  if (auto rows = LoaderManager::ReadTable<TalkBurstTable>(config, &TalkBurstData::id))
    for (const TalkBurstData& t : rows->itemList) c.talkBursts.push_back(t.id);
  // An empty word must not get in: it would be found inside every name, and no name would pass.
  if (auto rows = LoaderManager::ReadTable<MaskWordTable>(config, &MaskWordData::id))
    for (const MaskWordData& w : rows->itemList)
      if (!w.word.empty()) c.maskWords.push_back(w.word);
  if (auto rows = LoaderManager::ReadTable<PartnerLevelTable>(config, &PartnerLevelData::id))
    for (const PartnerLevelData& l : rows->itemList)
      c.prices_.emplace(l.id, LevelPrices{l.sleepGold, l.xuyuanGold});
  // The first row alone counts. Without one the numbers stay 0, and a dailyTaskMax of 0 leaves no
  // daily task to accept.
  if (auto rows = LoaderManager::ReadTable<GameParamTable>(config, &GameParamData::id);
      rows && !rows->itemList.empty()) {
    const GameParamData& p = rows->itemList.front();
    c.qiDaoHp = p.qiDaoHp;
    c.dailyTaskMax = p.dailyTaskMax;
    c.nameCostMoney = p.nameCostMoney;
    c.nineCostMoney = p.nineCostMoney;
    c.talkBurstMp = p.talkBurstMp;
  }
  return c;
}

const QuestContent::Task* QuestContent::TaskRow(std::int32_t id) const { return Find(tasks, id); }
const QuestContent::Event* QuestContent::EventRow(std::int32_t id) const {
  return Find(events_, id);
}
const QuestContent::Reward* QuestContent::RewardRow(std::int32_t id) const {
  return Find(rewards_, id);
}
const QuestContent::Option* QuestContent::OptionRow(std::int32_t id) const {
  return Find(options_, id);
}

// The result is a reference, so an unknown NPC needs a list that outlives the call; a temporary
// would dangle.
const std::vector<std::int32_t>& QuestContent::NpcTasks(std::int32_t npcId) const {
  static const std::vector<std::int32_t> none;
  const auto* listed = Find(npcTasks_, npcId);
  return listed ? *listed : none;
}

// The level is the row id, and a level without a row gets zero prices.
QuestContent::LevelPrices QuestContent::PricesAt(std::int32_t level) const {
  const LevelPrices* p = Find(prices_, level);
  return p ? *p : LevelPrices{};
}

}  // namespace varnos::localserver
