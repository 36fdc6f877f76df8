#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/SceneObjType.h"
#include "tools/localserver/CommerceContent.h"
#include "tools/localserver/QuestContent.h"

namespace varnos::localserver {

struct ProgressionContent;

// What the game server knows of the sample content, to check what the client claims: the maps
// with the objects of their layouts, the portals, items, mobs, resources and recipes. Read once
// at start; read-only (any thread) afterwards.
class GameContent {
 public:
  static constexpr std::int32_t kTownMapType = 1;
  static constexpr std::int32_t kChallengeMapType = 3;

  struct Placed {
    SceneObjType type = SceneObjType::None;
    std::int32_t relevanceID = 0;
    // The resource row of the object's sprite, 0 for none.
    std::int32_t resourceID = 0;
  };
  // An NPC the server itself places on a map, at a cell with a layer-0 tile key.
  struct MadeNpc {
    std::int32_t key = 0;
    std::int32_t npcID = 0;
    std::int32_t level = 0;
  };
  struct Map {
    std::int32_t id = 0;
    std::string scene;
    std::int32_t mapType = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The map events (tile-area event rows) of the map.
    std::vector<std::int32_t> events;
    // The layout's objects by tile key, and its area ids.
    std::unordered_map<std::int32_t, Placed> objects;
    std::vector<std::int32_t> areas;
    // The portal rows placed on the map.
    std::vector<std::int32_t> portals;
    std::vector<MadeNpc> madeNpcs;

    bool Contains(std::int32_t x, std::int32_t y) const {
      return x >= 0 && y >= 0 && x < width && y < height;
    }
  };
  struct Portal {
    std::string sceneName;
    std::int32_t xPos = 0;
    std::int32_t yPos = 0;
  };
  struct Item {
    std::int32_t itemType = 0;
    std::int32_t mapUseLimit = 0;
    // The effect's size (experience, durability...) and, for a drawing, the recipe it teaches.
    std::int32_t itemValue = 0;
    std::int32_t matID = 0;
    // What `composeNeedCount` of it compose into, 0 for nothing.
    std::int32_t composeItemID = 0;
    std::int32_t composeNeedCount = 0;
    // Gold per point of durability a repair costs; the sockets a piece of equipment has.
    std::int32_t repairCost = 0;
    std::int32_t maxSlotNum = 0;
    std::int32_t quality = 0;
    bool equipment() const { return itemType > 0 && itemType < 10; }
    // Items used on a map cell in a fight (bombs, potions, traps...).
    bool combat() const { return itemType > 100; }
  };
  using Materials = std::vector<std::pair<std::int32_t, std::int32_t>>;  // item row, count
  struct Recipe {
    std::int32_t targetItem = 0;
    Materials needItems;
    std::int32_t levelIDs = 0;
    // The upgrade stage rows, stage 1 first.
    std::vector<std::int32_t> upIDs;
    std::int32_t makeAddExp = 0;
    std::int32_t exchangePoint = 0;
  };
  // One upgrade stage of recipes: the highest level it allows and what leaving it costs.
  struct RecipeStage {
    std::int32_t maxLevel = 0;
    Materials cost;
  };
  // A gathered resource's life skill (1 to 3, 0 for none) and the experience it gives.
  struct Gathering {
    std::int32_t liveSkill = 0;
    std::int32_t liveValue = 0;
  };

  // Empty content (logged) when the assets cannot be read: every claim is then refused.
  static GameContent Build(const std::filesystem::path& assetsDir);

  const Map* MapById(std::int32_t id) const;
  const Map* MapByScene(std::string_view scene) const;
  const Portal* PortalRow(std::int32_t id) const;
  const Item* ItemRow(std::int32_t id) const;
  const Recipe* RecipeRow(std::int32_t id) const;
  // What raising an ability of that row from each level costs: entry L-1 takes it from level L
  // to L+1; the list's size is the highest level less one. Nullptr for an unknown row.
  const std::vector<Materials>* AbilityCosts(std::int32_t abilityId) const;
  // The item a killed mob leaves, 0 for none.
  std::int32_t MobDrop(std::int32_t mobId) const;
  bool HasMob(std::int32_t mobId) const { return mobDrops_.contains(mobId); }
  // The item a resource gives when worked, 0 for none.
  std::int32_t ResourceItem(std::int32_t resourceId) const;
  // Whether the resource is worked with a life skill.
  bool Gathered(std::int32_t resourceId) const { return gathered_.contains(resourceId); }
  Gathering GatheringOf(std::int32_t resourceId) const;
  // The experience a life skill (1 to 3) needs to reach `level`; 0 past the last level.
  std::int32_t LiveSkillExpTo(std::int32_t skill, std::int32_t level) const;
  // What raising a recipe of `levelIDs` from `level` costs; nullptr when no row says.
  const Materials* RecipeLevelCost(std::int32_t levelIDs, std::int32_t level) const;
  const RecipeStage* RecipeStageRow(std::int32_t id) const;
  // The experience a partner of that level needs for the next, 0 past the table.
  std::int32_t PartnerLevelExp(std::int32_t level) const;
  // The highest level a partner of the row reaches with that many awakenings (its level cap).
  std::int32_t PartnerMaxLevel(std::int32_t partnerRow, std::int32_t awakeCount) const;
  // What the partner's current awakening costs; nullptr when that awakening has no row.
  const Materials* PartnerAwakeCost(std::int32_t partnerRow, std::int32_t awakeCount) const;
  // The ability a partner of the row has at that quality (from 1), 0 for none.
  std::int32_t PartnerAbility(std::int32_t partnerRow, std::int32_t quality) const;
  // Gold per partner level that hiring a partner into the formation costs.
  std::int32_t hirePartnerCost() const { return hirePartnerCost_; }
  // A town map's row by its id, nullptr for any other.
  const Map* TownById(std::int32_t id) const;
  // Whether a guide group of that id exists.
  bool HasGuideGroup(std::int32_t id) const { return guideGroups_.contains(id); }

  // What the team does between fights: hang-up spots, mercenary contracts and the rewards
  // they pay.
  struct HangUpSpot {
    std::int32_t needChallenge = 0, liveSkill = 0, item = 0, cd = 0;
  };
  struct Mercenary {
    std::int32_t oneTime = 0, eightTime = 0, needChapter = 0;
    std::vector<std::int32_t> rewards;
  };
  const HangUpSpot* HangUpRow(std::int32_t id) const;
  const Mercenary* MercenaryRow(std::int32_t id) const;
  // The items of a reward row; nullptr without the row.
  const Materials* RewardItems(std::int32_t id) const;
  std::int32_t hangUpTripleMoney() const { return hangUpTripleMoney_; }
  std::int32_t hangUpTripleTime() const { return hangUpTripleTime_; }
  // Brave tasks: their rows (by id, in id order) and the wait before a taken one can be worked.
  struct BraveTask {
    std::int32_t id = 0, quality = 0, receiveGold = 0, finishAward = 0, releaseAward = 0,
                 releaseTime = 0, finishTime = 0, conditionType = 0, conditionTarget = 0,
                 conditionCount = 0;
  };
  const BraveTask* BraveTaskRow(std::int32_t id) const;
  const std::vector<BraveTask>& braveTasks() const { return braveTasks_; }
  std::int32_t braveTaskWaitTime() const { return braveTaskWaitTime_; }
  // The rows of the mail, head icons, rankings and glory war.
  struct GloryWarRow {
    std::int32_t mob = 0;
    std::int32_t levelGold = 0, buffGold = 0, mobGold = 0;
  };
  struct Social {
    std::unordered_set<std::int32_t> mails;
    // Head-icon row: the partner row it belongs to, 0 for a general icon.
    std::unordered_map<std::int32_t, std::int32_t> headIcons;
    // Partner row: its model row.
    std::unordered_map<std::int32_t, std::int32_t> partnerModels;
    // Glory-war rows by monster level.
    std::map<std::int32_t, GloryWarRow> gloryWar;
    std::vector<std::int32_t> buffs;
  } social;

  std::map<std::int32_t, Map> maps;
  // Tasks, game events, rewards and the town services' rows.
  QuestContent quests;
  CommerceContent commerce;
  // Achievements, challenges, technologies, science and the handbook.
  std::shared_ptr<const ProgressionContent> progression;

 private:
  std::unordered_map<std::int32_t, Portal> portals_;
  std::set<std::int32_t> guideGroups_;
  std::unordered_map<std::int32_t, Item> items_;
  std::unordered_map<std::int32_t, Recipe> recipes_;
  std::unordered_map<std::int32_t, std::vector<Materials>> abilityCosts_;
  std::unordered_map<std::int32_t, std::int32_t> mobDrops_;
  std::unordered_map<std::int32_t, std::int32_t> resourceItems_;
  std::unordered_set<std::int32_t> gathered_;
  std::unordered_map<std::int32_t, Gathering> gatherings_;
  std::unordered_map<std::int32_t, std::array<std::int32_t, 3>> liveSkillLevels_;
  std::unordered_map<std::int32_t, Materials> recipeLevels_;
  std::unordered_map<std::int32_t, RecipeStage> recipeStages_;
  std::unordered_map<std::int32_t, std::int32_t> partnerLevelExp_;
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> partnerAwakeIds_;
  std::unordered_map<std::int32_t, std::int32_t> awakeMaxLevels_;
  std::unordered_map<std::int32_t, Materials> awakeCosts_;
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> partnerAbilities_;
  std::int32_t hirePartnerCost_ = 0;
  std::unordered_map<std::int32_t, HangUpSpot> hangUps_;
  std::unordered_map<std::int32_t, Mercenary> mercenaries_;
  std::unordered_map<std::int32_t, Materials> rewardItems_;
  std::int32_t hangUpTripleMoney_ = 0;
  std::int32_t hangUpTripleTime_ = 0;
  std::vector<BraveTask> braveTasks_;
  std::int32_t braveTaskWaitTime_ = 0;
};

}  // namespace varnos::localserver
