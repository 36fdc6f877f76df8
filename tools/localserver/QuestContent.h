#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Bundle;
}

namespace varnos::localserver {

// What the game server knows of the sample content's tasks, game events, rewards, sign-in and
// newbie rows, NPC services and the game's parameters, to decide the quest and town-service
// requests. Read once at start; read-only (any thread) afterwards.
class QuestContent {
 public:
  using Items = std::vector<std::pair<std::int32_t, std::int32_t>>;  // item row, count

  struct Task {
    std::int32_t type = 0;  // 0 main, 1 branch, 2 daily
    std::int32_t condition = 0;
    std::int32_t target = 0;
    std::int32_t count = 0;
    std::vector<std::int32_t> events;
    std::int32_t acceptNpc = 0;
    std::int32_t submitNpc = 0;
    std::int32_t reward = 0;
    std::int32_t town = 0;
  };
  struct Event {
    std::int32_t partnerID = 0;
    std::int32_t needEvent = 0;
    std::int32_t needItem = 0;
    std::int32_t needCount = 0;
    std::int32_t reward = 0;
    std::int32_t task = 0;
  };
  struct Reward {
    std::int32_t exp = 0;
    std::int32_t money = 0;
    std::int32_t gold = 0;
    Items items;
  };
  struct Option {
    std::int32_t type = 0;
    std::string param;
  };
  // Prices that follow the team level (the level of the partner of row 1).
  struct LevelPrices {
    std::int32_t sleepGold = 0;
    std::int32_t wishGold = 0;
  };

  static QuestContent Build(engine::Bundle& config);

  const Task* TaskRow(std::int32_t id) const;
  const Event* EventRow(std::int32_t id) const;
  const Reward* RewardRow(std::int32_t id) const;
  const Option* OptionRow(std::int32_t id) const;
  // The NPC row's task ids, empty for an unknown NPC.
  const std::vector<std::int32_t>& NpcTasks(std::int32_t npcId) const;
  LevelPrices PricesAt(std::int32_t level) const;

  // Sign-in days 1 to 7 in table order; the newbie steps in table order with their rewards.
  std::vector<std::pair<std::int32_t, Items>> signDays;
  std::vector<std::pair<std::int32_t, std::int32_t>> newbieSteps;
  std::vector<std::int32_t> talkBursts;
  std::vector<std::string> maskWords;
  std::map<std::int32_t, Task> tasks;
  std::int32_t qiDaoHp = 0;
  std::int32_t dailyTaskMax = 0;
  std::int32_t nameCostMoney = 0;
  std::int32_t nineCostMoney = 0;
  std::int32_t talkBurstMp = 0;

 private:
  std::unordered_map<std::int32_t, Event> events_;
  std::unordered_map<std::int32_t, Reward> rewards_;
  std::unordered_map<std::int32_t, Option> options_;
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> npcTasks_;
  std::unordered_map<std::int32_t, LevelPrices> prices_;
};

}  // namespace varnos::localserver
