#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/OrderedMap.h"
#include "data/tables/AttackType.h"
#include "data/tables/DataTable.h"
#include "data/tables/ModelType.h"
#include "data/tables/MoveType.h"
#include "data/tables/PropertyAtkType.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows actors are built from: models, partners with their levels and awakenings, mobs, NPCs and
// summoners.

// Looks, animation paths and attack style, shared by every kind of actor.
class ModelData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::string icon;
  ModelType modelType = {};
  std::int32_t resourcesID = 0;
  std::string actorPath;
  std::string talkPreview;
  std::string uiPreview;
  std::int32_t weaponType = 0;
  AttackType attackType = {};
  std::int32_t attackRange = 0;
  std::int32_t race = 0;
  std::string bullettPath;
  std::string bulletExplosionPath;
  std::string attackSound;
  std::string dieSound;
  std::int32_t gender = 0;
  std::int32_t quality = 0;
  std::string initWeapon;

  std::int32_t protectResourcesID = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A partner of the player's team.
class PartnerData {
 public:
  std::int32_t id = 0;
  std::int32_t modelID = 0;
  std::int32_t propertyID = 0;
  std::int32_t levelProperty = 0;
  std::string awakeIDs;
  std::string abilitys;
  std::int32_t simpleNameLid = 0;

  std::vector<std::int32_t> mListAwakeID;
  std::vector<std::int32_t> mListAbilitys;

  void Init();
  // The awakening step at that index (from 0); 0 outside the list.
  std::int32_t GetAwakeID(int awake) const;
  // Entry n is the ability gained at quality n.
  const std::vector<std::int32_t>& abilityList() const { return mListAbilitys; }

  void Reflect(engine::Fields& f);
};

// One partner level: the experience to pass it and the gold prices tied to it.
class PartnerLevelData {
 public:
  std::int32_t id = 0;
  std::int32_t exp = 0;
  std::int32_t sleepGold = 0;
  std::int32_t xuyuanGold = 0;
  std::int32_t ziShaGold = 0;

  std::int32_t protectExp = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// One awakening step of a partner: its level cap and the materials to reach it.
class PartnerAwakeData {
 public:
  std::int32_t id = 0;
  std::int32_t maxLevel = 0;
  std::string items;

  OrderedMap<std::int32_t, std::int32_t> costMat;

  void Init();

  void Reflect(engine::Fields& f);
};

// A monster on the maps.
class MobData {
 public:
  std::int32_t id = 0;
  std::int32_t modelID = 0;
  std::int32_t propertyId = 0;
  std::int32_t sleep = 0;
  std::int32_t level = 0;
  float scale = 0.0f;
  std::string abilitys;
  std::string buffs;
  std::int32_t resourcesID = 0;
  std::int32_t resourcesType = 0;
  std::int32_t boss = 0;
  PropertyAtkType atkType = {};
  MoveType moveType = {};
  std::int32_t closeDialogID = 0;
  std::int32_t trackRange = 0;

  std::int32_t protectTrackRange = 0;
  std::int32_t protectResourcesID = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A non-player character: its dialogs, tasks and the rules that set its side.
class NpcData {
 public:
  std::int32_t id = 0;
  std::int32_t modelID = 0;
  std::int32_t nameLid = 0;
  std::int32_t propertyId = 0;
  std::string gameEvents;
  std::string dialogIDs;
  std::string taskDialogIDs;
  std::int32_t honorType = 0;
  std::int32_t honorValue = 0;
  std::int32_t attackGameEvent = 0;
  std::int32_t helpGameEvent = 0;
  std::int32_t disappearGameEvent = 0;
  std::string transferScene;
  MoveType moveType = {};
  std::string abilitys;
  std::int32_t resourcesID = 0;
  std::int32_t level = 0;
  std::int32_t talkBurstType = 0;
  std::int32_t dieCreateItem = 0;
  PropertyAtkType atkType = {};
  float scale = 0.0f;
  std::string TaskIDs;

  std::int32_t protectPropertyId = 0;
  std::int32_t protectLevel = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A summoning object that calls mobs, drawn by weight.
class SummonData {
 public:
  std::int32_t id = 0;
  std::int32_t round = 0;
  std::string mobid;
  std::int32_t type = 0;
  std::int32_t maxCount = 0;

  std::int32_t protectRound = 0;
  std::int32_t protectMaxCount = 0;
  OrderedMap<std::int32_t, std::int32_t> dicGen;

  void Init();

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class PartnerQualityData {
 public:
  std::int32_t id = 0;
  std::int32_t needLevel = 0;
  std::string items;
  std::int32_t costGold = 0;

  OrderedMap<std::int32_t, std::int32_t> costMat;

  void Init();

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class PartnerFriendsData {
 public:
  std::int32_t id = 0;
  std::int32_t needFriends = 0;
  std::int32_t propertyID = 0;

  std::int32_t protectExp = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class PlayerData {
 public:
  std::int32_t id = 0;
  std::int32_t level = 0;
  std::int32_t exp = 0;
  std::int32_t abilityPoint = 0;
  std::int32_t property = 0;
  std::int32_t deathGold = 0;
  std::int32_t deathExp = 0;

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class LevelRelationData {
 public:
  std::int32_t id = 0;
  std::string sceneName;
  std::string levels;
  std::string areaID;

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(ModelTable, ModelData, id)
VARNOS_DATA_TABLE(PartnerTable, PartnerData, id)
VARNOS_DATA_TABLE(PartnerLevelTable, PartnerLevelData, id)
VARNOS_DATA_TABLE(PartnerAwakeTable, PartnerAwakeData, id)
VARNOS_DATA_TABLE(MobTable, MobData, id)
VARNOS_DATA_TABLE(NpcTable, NpcData, id)
VARNOS_DATA_TABLE(SummonTable, SummonData, id)
VARNOS_DATA_TABLE(PartnerQualityTable, PartnerQualityData, id)
VARNOS_DATA_TABLE(PartnerFriendsTable, PartnerFriendsData, id)
VARNOS_DATA_TABLE(PlayerTable, PlayerData, id)
VARNOS_DATA_TABLE(LevelRelationTable, LevelRelationData, id)

}  // namespace varnos
