/*
 * Declares plain row types whose numbers start at 0 and whose texts start empty, then a keyed
 * table for each of them. A row gets its columns through Reflect, and ChallengeData and TitleData
 * additionally need Init afterwards to set their protect members. A new column therefore takes two
 * edits, the member here and its line in the matching Reflect.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataTable.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows behind the player's goals: tasks, brave and newbie tasks, game events, achievements,
// challenges, glory war, the handbook and titles.

// A task.
class TaskData {
 public:
  // The key in TaskTable. Like the other numbers it starts at 0, so a column that was never filled
  // cannot be told apart from one that holds 0.
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t simpleDesLid = 0;
  std::int32_t Type = 0;
  std::int32_t reward = 0;
  std::int32_t conditiontype = 0;
  std::int32_t conditionTarget = 0;
  std::int32_t conditionCount = 0;
  std::int32_t GameEvent = 0;
  std::int32_t Tips = 0;
  std::int32_t AcceptNpc = 0;
  std::int32_t Npc = 0;
  // Unlike GameEvent, which is a single number, this column is text and is kept exactly as it was
  // filled; no Init in this row turns it into numbers.
  std::string conditionGameEvent;
  std::int32_t level = 0;
  std::int32_t town = 0;

  void Reflect(engine::Fields& f);
};

// A brave task.
class BraveTaskData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t simpleDesLid = 0;
  std::int32_t quality = 0;
  std::int32_t receiveGold = 0;
  std::int32_t finishAward = 0;
  std::int32_t releaseAward = 0;
  std::int32_t releaseTime = 0;
  std::int32_t finishTime = 0;
  std::int32_t conditionType = 0;
  std::int32_t conditionTarget = 0;
  std::int32_t conditionCount = 0;

  void Reflect(engine::Fields& f);
};

// A newbie task.
class NewbieTaskData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t reward = 0;

  void Reflect(engine::Fields& f);
};

// A game event.
class GameEventData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t dialogID = 0;
  std::int32_t partnerID = 0;
  std::int32_t needGameEventID = 0;
  std::int32_t needItem = 0;
  std::int32_t needItemCount = 0;
  std::int32_t rewardID = 0;
  std::int32_t tileAreaID = 0;
  std::int32_t isStory = 0;
  std::int32_t taskID = 0;

  void Reflect(engine::Fields& f);
};

// One step of an achievement type, keyed by the type times 100 plus the step.
class AchievementData {
 public:
  // Type 3, step 2 has the key 302. Steps have to stay below 100, because step 100 of type 3 would
  // give 400, which already belongs to the number range of type 4.
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t type = 0;
  std::int32_t conditionType = 0;
  std::int32_t conditionValue = 0;
  std::int32_t conditionParam = 0;
  // The text counterpart of the integer conditionParam; both are separate columns, and filling one
  // does not affect the other.
  std::string conditionStringParam;
  std::int32_t rewardID = 0;
  std::int32_t point = 0;

  void Reflect(engine::Fields& f);
};

// An achievement type and its number of steps.
class AchievementTypeData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t count = 0;
  std::int32_t mainType = 0;

  void Reflect(engine::Fields& f);
};

// A challenge or a copy.
class ChallengeData {
 public:
  std::int32_t id = 0;
  std::string scene;
  std::int32_t desLid = 0;
  std::int32_t recommendLevel = 0;
  std::int32_t rewardID = 0;
  std::int32_t maxMobCount = 0;
  std::int32_t buffID = 0;
  std::int32_t noticeID = 0;
  std::int32_t challengeType = 0;
  std::int32_t copyType = 0;
  // Kept as raw text: Init leaves it alone, so whoever needs its contents has to parse it.
  std::string mats;
  std::int32_t dayCount = 0;

  // Not columns: Reflect does not list these two, and they stay 0 until Init copies maxMobCount
  // and buffID into them.
  std::int32_t protectMaxMobCount = 0;
  std::int32_t protectBuffID = 0;

  // Call it once the columns are filled, and again if maxMobCount or buffID is changed later,
  // since the copies do not follow by themselves.
  void Init();

  void Reflect(engine::Fields& f);
};

// One glory-war level and its prices.
class GloryWarData {
 public:
  std::int32_t id = 0;
  std::int32_t mob = 0;
  std::int32_t levelGold = 0;
  std::int32_t buffGold = 0;
  std::int32_t mobGold = 0;

  void Reflect(engine::Fields& f);
};

// A glory-war rank.
class GloryWarPointData {
 public:
  std::int32_t id = 0;
  std::int32_t point = 0;
  std::int32_t nameLid = 0;

  void Reflect(engine::Fields& f);
};

// A handbook entry.
class HandbookData {
 public:
  std::int32_t id = 0;
  std::int32_t modelID = 0;
  std::int32_t des1Lid = 0;
  std::int32_t des2Lid = 0;
  std::int32_t des3Lid = 0;
  std::int32_t atkValue = 0;
  std::int32_t defValue = 0;
  std::int32_t hpValue = 0;

  void Reflect(engine::Fields& f);
};

// A title.
class TitleData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t awardLid = 0;
  std::int32_t quality = 0;
  std::int32_t propertyID = 0;
  std::int32_t liveskill = 0;
  std::int32_t cd = 0;

  // Set by Init from propertyID, liveskill and cd; note the different capitals in protectLiveskill
  // and protectCD. Until then they read 0 whatever the columns hold.
  std::int32_t protectPropertyID = 0;
  std::int32_t protectLiveskill = 0;
  std::int32_t protectCD = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// The last argument names the member that serves as the key, which is id for all the tables below.
VARNOS_DATA_TABLE(TaskTable, TaskData, id)
VARNOS_DATA_TABLE(BraveTaskTable, BraveTaskData, id)
VARNOS_DATA_TABLE(NewbieTaskTable, NewbieTaskData, id)
VARNOS_DATA_TABLE(GameEventTable, GameEventData, id)
VARNOS_DATA_TABLE(AchievementTable, AchievementData, id)
VARNOS_DATA_TABLE(AchievementTypeTable, AchievementTypeData, id)
VARNOS_DATA_TABLE(ChallengeTable, ChallengeData, id)
VARNOS_DATA_TABLE(GloryWarTable, GloryWarData, id)
VARNOS_DATA_TABLE(GloryWarPointTable, GloryWarPointData, id)
VARNOS_DATA_TABLE(HandbookTable, HandbookData, id)
VARNOS_DATA_TABLE(TitleTable, TitleData, id)

}  // namespace varnos
