/*
 * Builds the server's lookup tables from the configuration bundle, the tile map bundle and a JSON
 * table of its own, then answers questions about them by row id. Build is one ordered pass,
 * because some steps read what earlier ones stored: mob drops need resources and items, and placed
 * NPCs need map sizes. A table that does not load leaves its container empty, so the lookups below
 * answer nullptr, 0 or a default value instead of failing. The pointers they return lead into this
 * object's own containers and hold only while it lives unchanged.
 */
#include "tools/localserver/GameContent.h"

#include <algorithm>
#include <charconv>

#include "core/GridMap.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TableReader.h"
#include "data/tables/TileMapTable.h"
#include "data/tables/TownRows.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/io/Bundle.h"
#include "tools/localserver/ProgressionServices.h"
#include "tools/localserver/ServerNpcData.h"

namespace varnos::localserver {
namespace {

// Splits on `separator` and keeps the parts that are whole integers, so "5,,x,7" gives {5, 7} and
// empty text gives an empty list. A part that is left out moves the later ones down, which matters
// to callers that use the position as a level or stage.
std::vector<std::int32_t> IntsOf(std::string_view text, char separator) {
  std::vector<std::int32_t> out;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    std::int32_t v = 0;
    const char* b = text.data() + start;
    const char* e = text.data() + end;
    // `p == e` turns away trailing characters such as "12a", and `ec` turns away values that do
    // not fit 32 bits.
    if (auto [p, ec] = std::from_chars(b, e, v); b != e && ec == std::errc() && p == e)
      out.push_back(v);
    start = end + 1;
  }
  return out;
}

// "row,count;row,count" with positive counts; malformed entries are left out.
GameContent::Materials MaterialsOf(std::string_view text) {
  GameContent::Materials out;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further ';' find gives npos, the largest size, so min picks the end of the text.
    std::size_t end = std::min(text.find(';', start), text.size());
    auto pair = IntsOf(text.substr(start, end - start), ',');
    // For example "101,2;7,0;9" yields only {101, 2}: the second entry has no positive count and
    // the third has no count at all.
    if (pair.size() == 2 && pair[1] > 0) out.emplace_back(pair[0], pair[1]);
    start = end + 1;
  }
  return out;
}

// Adds the layout's size, objects, portals and areas to a map already filled from its table row.
// Without a layout the size stays 0 by 0, so Contains is false for every cell.
void ReadLayout(engine::Bundle& bundle, GameContent::Map& map) {
  auto layout = bundle.LoadAsset<TileMapTable>(map.scene);
  if (!layout) {
    engine::Log::Warning("localserver: no layout of " + map.scene + "; its objects are unknown");
    return;
  }
  map.width = layout->width;
  map.height = layout->height;
  for (const TileData& t : layout->tileDatas) {
    // A resource's id is its sprite index plus 1.
    const std::int32_t resource = t.spriteId < 0 ? 0 : (t.spriteId & 0xFFFFFF) + 1;
    // The low 24 bits of the sprite id are the index: 0x02000004 gives index 4 and so resource 5,
    // while a negative id gives 0. emplace keeps the first object when a tile key occurs twice.
    map.objects.emplace(t.id, GameContent::Placed{t.sceneObjType, t.relevanceID, resource});
    if (t.sceneObjType == SceneObjType::Portal) map.portals.push_back(t.relevanceID);
  }
  for (const TileArea& a : layout->tileAreas) map.areas.push_back(a.id);
}

}  // namespace

// Only a missing configuration bundle ends the build early. Each table after that is optional, and
// where rows are stored with emplace the first of two equal ids wins.
GameContent GameContent::Build(const std::filesystem::path& assetsDir) {
  GameContent c;
  auto config = engine::Bundle::OpenFile(assetsDir / "config" / "configpackage.bundle");
  if (!config) {
    engine::Log::Warning("localserver: no configuration bundle in " + assetsDir.string() +
                         "; every map and item claim will be refused");
    return c;
  }
  c.commerce = CommerceContent::Build(*config);
  // When this bundle is missing, the maps are still listed by id and scene, but without size,
  // objects, portals or areas.
  auto tilemaps = engine::Bundle::OpenFile(
      assetsDir / "tilemap" / (std::string(LoaderManager::kFirstTileMapGroup) + ".bundle"));
  if (auto rows = LoaderManager::ReadTable<MapTable>(*config, &MapData::scene)) {
    for (const MapData& m : rows->itemList) {
      // The values follow the member order of Map: the two zeros are width and height, which
      // ReadLayout fills in, and the list after them is the events.
      Map map{m.id, m.scene, m.mapType, 0, 0, IntsOf(m.tileAreas, ','), {}, {}, {}, {}};
      if (tilemaps) ReadLayout(*tilemaps, map);
      c.maps.emplace(m.id, std::move(map));
    }
  }
  if (auto rows = LoaderManager::ReadTable<GuideGroupTable>(*config, &GuideGroupData::id))
    for (const GuideGroupData& g : rows->itemList) c.guideGroups_.insert(g.id);
  if (auto rows = LoaderManager::ReadTable<PortalTable>(*config, &PortalData::id))
    for (const PortalData& p : rows->itemList)
      c.portals_.emplace(p.id, Portal{p.sceneName, p.xPos, p.yPos});
  // Item is filled by position and its members are all 32-bit integers, so a swapped pair would
  // still compile. Keep this list in step with the struct.
  if (auto rows = LoaderManager::ReadTable<BagItemTable>(*config, &BagItemData::id))
    for (const BagItemData& i : rows->itemList)
      c.items_.emplace(i.id, Item{i.itemType, i.mapUseLimit, i.itemValue, i.matID, i.composeItemID,
                                  i.composeNeedCount, i.repairCost, i.maxSlotNum, i.quality});
  if (auto rows = LoaderManager::ReadTable<ResourcesTable>(*config, &ResourcesData::id))
    for (const ResourcesData& r : rows->itemList) {
      // The item id is stored unchecked; ResourceItem tests it against the item rows at lookup
      // time.
      c.resourceItems_.emplace(r.id, r.itemID);
      if (r.liveSkill != 0) c.gathered_.insert(r.id);
      // Every resource gets an entry, also those without a life skill, and a negative experience
      // value is raised to 0.
      c.gatherings_.emplace(r.id, Gathering{r.liveSkill, std::max(r.liveValue, 0)});
    }
  // ResourceItem reads resourceItems_ and items_, so both must be filled before this step. A mob
  // without a valid drop is stored with 0, which keeps HasMob true for it.
  if (auto rows = LoaderManager::ReadTable<MobTable>(*config, &MobData::id))
    for (const MobData& m : rows->itemList)
      c.mobDrops_.emplace(m.id, c.ResourceItem(m.resourcesID));
  if (auto rows = LoaderManager::ReadTable<CombinTable>(*config, &CombinData::id))
    for (const CombinData& r : rows->itemList)
      c.recipes_.emplace(r.id, Recipe{r.targetItem, MaterialsOf(r.needItem), r.levelIDs,
                                      IntsOf(r.upIDs, ','), r.makeAddExp, r.exchangePoint});
  if (auto rows = LoaderManager::ReadTable<CombinLevelTable>(*config, &CombinLevelData::id))
    for (const CombinLevelData& r : rows->itemList)
      c.recipeLevels_.emplace(r.id, MaterialsOf(r.needItem));
  if (auto rows = LoaderManager::ReadTable<CombinUpTable>(*config, &CombinUpData::id))
    for (const CombinUpData& r : rows->itemList)
      c.recipeStages_.emplace(r.id, RecipeStage{r.maxLevel, MaterialsOf(r.needItem)});
  // The array order fixes the skill numbers: LiveSkillExpTo reads skill 1 from the first column, 2
  // from the second and 3 from the third.
  if (auto rows = LoaderManager::ReadTable<LiveSkillLevelTable>(*config, &LiveSkillLevelData::id))
    for (const LiveSkillLevelData& r : rows->itemList)
      c.liveSkillLevels_.emplace(r.id, std::array{r.famu, r.caiji, r.wakuang});
  if (auto rows = LoaderManager::ReadTable<PartnerLevelTable>(*config, &PartnerLevelData::id))
    for (const PartnerLevelData& r : rows->itemList) c.partnerLevelExp_.emplace(r.id, r.exp);
  if (auto rows = LoaderManager::ReadTable<PartnerTable>(*config, &PartnerData::id))
    for (const PartnerData& r : rows->itemList) {
      // Both lists are used by position: awakenings are counted from 0, and abilities by quality
      // from 1.
      c.partnerAwakeIds_.emplace(r.id, IntsOf(r.awakeIDs, ','));
      c.partnerAbilities_.emplace(r.id, IntsOf(r.abilitys, ','));
      c.social.partnerModels.emplace(r.id, r.modelID);
    }
  if (auto rows = LoaderManager::ReadTable<PartnerAwakeTable>(*config, &PartnerAwakeData::id))
    for (const PartnerAwakeData& r : rows->itemList) {
      c.awakeMaxLevels_.emplace(r.id, r.maxLevel);
      c.awakeCosts_.emplace(r.id, MaterialsOf(r.items));
    }
  // The game parameters are taken from the first row alone; without one the members keep their 0.
  if (auto rows = LoaderManager::ReadTable<GameParamTable>(*config, &GameParamData::id);
      rows && !rows->itemList.empty())
    c.hirePartnerCost_ = rows->itemList.front().hirePartnerCost;
  if (auto rows = LoaderManager::ReadTable<GameParamTable>(*config, &GameParamData::id);
      rows && !rows->itemList.empty()) {
    c.hangUpTripleMoney_ = rows->itemList.front().hangUpTripleMoney;
    c.hangUpTripleTime_ = rows->itemList.front().hangUpTripleTime;
    c.braveTaskWaitTime_ = rows->itemList.front().braveTaskWaitTime;
  }
  if (auto rows = LoaderManager::ReadTable<BraveTaskTable>(*config, &BraveTaskData::id)) {
    for (const BraveTaskData& r : rows->itemList)
      c.braveTasks_.push_back({r.id, r.quality, r.receiveGold, r.finishAward, r.releaseAward,
                               r.releaseTime, r.finishTime, r.conditionType, r.conditionTarget,
                               r.conditionCount});
    // BraveTaskRow searches this vector by halves, so it must stay sorted by id.
    std::sort(c.braveTasks_.begin(), c.braveTasks_.end(),
              [](const BraveTask& a, const BraveTask& b) { return a.id < b.id; });
  }
  if (auto rows = LoaderManager::ReadTable<HangUpTable>(*config, &HangUpData::id))
    for (const HangUpData& r : rows->itemList)
      c.hangUps_.emplace(r.id, HangUpSpot{r.needChallengeID, r.needLiveSkill, r.itemID, r.cd});
  if (auto rows = LoaderManager::ReadTable<MercenaryTable>(*config, &MercenaryData::id))
    for (const MercenaryData& r : rows->itemList)
      c.mercenaries_.emplace(
          r.id, Mercenary{r.oneTime, r.eightTime, r.needChapter, IntsOf(r.reward, ',')});
  // Rewards are joined from two tables: a reward row names entries, and each entry holds the item
  // list. The entries are collected first so that the reward rows can be resolved in one pass.
  std::unordered_map<std::int32_t, Materials> rewardEntries;
  if (auto rows = LoaderManager::ReadTable<RewardItemTable>(*config, &RewardItemData::id))
    for (const RewardItemData& r : rows->itemList)
      rewardEntries.emplace(r.id, MaterialsOf(r.itemId));
  if (auto rows = LoaderManager::ReadTable<RewardTable>(*config, &RewardData::id))
    for (const RewardData& r : rows->itemList) {
      // The entry is made even when no item follows, so RewardItems returns an empty list for a
      // known row and nullptr only for an unknown one.
      Materials& items = c.rewardItems_[r.id];
      // With "4,9", entry 4 being "101,2;102,1" and no entry 9, the reward becomes {101, 2}, {102,
      // 1}. Items named by several entries are listed again, not summed.
      for (std::int32_t entry : IntsOf(r.itemIds, ','))
        if (auto it = rewardEntries.find(entry); it != rewardEntries.end())
          items.insert(items.end(), it->second.begin(), it->second.end());
    }
  // Needed only during the build, to check that the server's NPCs name an existing row.
  std::unordered_set<std::int32_t> npcs;
  if (auto rows = LoaderManager::ReadTable<NpcTable>(*config, &NpcData::id))
    for (const NpcData& n : rows->itemList) npcs.insert(n.id);
  // The server's own table, beside the client's resources (the client never reads it).
  const std::filesystem::path made =
      assetsDir / "Resources" / "LocalServer" / "ServerNpcTable.json";
  std::shared_ptr<ServerNpcTable> madeRows;
  if (auto text = engine::File::ReadAll(made))
    madeRows = TableReader::Read<ServerNpcTable>(*text, made.string(),
                                                 TableReader::IndexOf(&ServerNpcData::id));
  if (madeRows)
    for (const ServerNpcData& n : madeRows->itemList) {
      auto map = std::find_if(c.maps.begin(), c.maps.end(),
                              [&](const auto& m) { return m.second.scene == n.scene; });
      // The end test must come first, since the next one dereferences `map`. A map whose layout
      // was not read contains no cell, so its NPCs are left out too.
      if (map == c.maps.end() || !map->second.Contains(n.x, n.y) || n.level < 1 ||
          !npcs.contains(n.npcID)) {
        engine::Log::Warning("localserver: server NPC " + std::to_string(n.id) +
                             " names no NPC row or no cell of a known map; left out");
        continue;
      }
      map->second.madeNpcs.push_back(
          MadeNpc{Korbane::GridMap::GetPoint(n.x, n.y), n.npcID, n.level});
    }
  c.quests = QuestContent::Build(*config);
  c.progression = ProgressionContent::Build(assetsDir);
  // Ability costs need both tables; if either fails to load, AbilityCosts answers nullptr for
  // every id.
  auto ranks = LoaderManager::ReadTable<AbilityRankTable>(*config, &AbilityRankData::id);
  if (auto rows = LoaderManager::ReadTable<AbilityTable>(*config, &AbilityData::id);
      rows && ranks) {
    // The costs are kept as views of the rank rows' text, so `ranks` must outlive this map.
    std::unordered_map<std::int32_t, std::string_view> rankCost;
    for (const AbilityRankData& r : ranks->itemList) rankCost.emplace(r.id, r.needItem);
    for (const AbilityData& a : rows->itemList) {
      // Created before the ranks are looked at, so an ability with a single rank has an empty list
      // rather than none.
      std::vector<Materials>& costs = c.abilityCosts_[a.id];
      // The first rank is where an ability starts; each later one is a level to buy.
      const std::vector<std::int32_t> ids = IntsOf(a.abilityRankIDs, ',');
      for (std::size_t i = 1; i < ids.size(); ++i) {
        auto cost = rankCost.find(ids[i]);
        // With ranks "11,12,13", entry 0 is the cost of rank 12 (level 1 to 2) and entry 1 that of
        // rank 13. An unknown rank still adds an empty entry, or the later levels would shift.
        costs.push_back(cost == rankCost.end() ? Materials{} : MaterialsOf(cost->second));
      }
    }
  }
  if (auto rows = LoaderManager::ReadTable<MailTable>(*config, &MailData::id))
    for (const MailData& r : rows->itemList) c.social.mails.insert(r.id);
  if (auto rows = LoaderManager::ReadTable<HeadIconTable>(*config, &HeadIconData::id))
    for (const HeadIconData& r : rows->itemList) c.social.headIcons.emplace(r.id, r.partnerid);
  if (auto rows = LoaderManager::ReadTable<GloryWarTable>(*config, &GloryWarData::id))
    for (const GloryWarData& r : rows->itemList)
      c.social.gloryWar.emplace(r.id, GloryWarRow{r.mob, r.levelGold, r.buffGold, r.mobGold});
  // Only rows whose `negative` is 0 are listed, in table order.
  if (auto rows = LoaderManager::ReadTable<BuffTable>(*config, &BuffData::id))
    for (const BuffData& r : rows->itemList)
      if (r.negative == 0) c.social.buffs.push_back(r.id);
  return c;
}

const GameContent::Map* GameContent::MapById(std::int32_t id) const {
  auto it = maps.find(id);
  return it == maps.end() ? nullptr : &it->second;
}

// Scans in id order, so the lowest id wins if two maps share a scene.
const GameContent::Map* GameContent::MapByScene(std::string_view scene) const {
  for (const auto& [id, m] : maps)
    if (m.scene == scene) return &m;
  return nullptr;
}

// Shared lookup for the id-keyed containers. It returns a pointer to the stored value, not a copy,
// and nullptr when the id is absent.
template <class M>
static const typename M::mapped_type* Find(const M& m, std::int32_t id) {
  auto it = m.find(id);
  return it == m.end() ? nullptr : &it->second;
}

const GameContent::Portal* GameContent::PortalRow(std::int32_t id) const {
  return Find(portals_, id);
}
const GameContent::Item* GameContent::ItemRow(std::int32_t id) const { return Find(items_, id); }
const GameContent::Recipe* GameContent::RecipeRow(std::int32_t id) const {
  return Find(recipes_, id);
}

const std::vector<GameContent::Materials>* GameContent::AbilityCosts(std::int32_t abilityId) const {
  return Find(abilityCosts_, abilityId);
}

// 0 stands both for an unknown mob and for one that leaves nothing; HasMob tells them apart.
std::int32_t GameContent::MobDrop(std::int32_t mobId) const {
  const std::int32_t* item = Find(mobDrops_, mobId);
  return item ? *item : 0;
}

// A resource whose item has no row counts as giving nothing, so a nonzero answer can be passed to
// ItemRow and found.
std::int32_t GameContent::ResourceItem(std::int32_t resourceId) const {
  const std::int32_t* item = Find(resourceItems_, resourceId);
  return item && ItemRow(*item) ? *item : 0;
}

GameContent::Gathering GameContent::GatheringOf(std::int32_t resourceId) const {
  const Gathering* g = Find(gatherings_, resourceId);
  return g ? *g : Gathering{};
}

// `level` selects the row and `skill` the column. The range check guards the array index, as the
// array has just three columns.
std::int32_t GameContent::LiveSkillExpTo(std::int32_t skill, std::int32_t level) const {
  const auto* row = Find(liveSkillLevels_, level);
  return row && skill >= 1 && skill <= 3 ? (*row)[static_cast<std::size_t>(skill - 1)] : 0;
}

// Level rows are keyed by levelIDs * 1000 + level, so levelIDs 12 at level 5 reads row 12005. The
// sum is made in 64 bits because levelIDs 3000000 would overflow 32; such a key has no row and
// gives nullptr.
const GameContent::Materials* GameContent::RecipeLevelCost(std::int32_t levelIDs,
                                                           std::int32_t level) const {
  const std::int64_t id = std::int64_t{levelIDs} * 1000 + level;
  return id < INT32_MIN || id > INT32_MAX ? nullptr
                                          : Find(recipeLevels_, static_cast<std::int32_t>(id));
}

const GameContent::RecipeStage* GameContent::RecipeStageRow(std::int32_t id) const {
  return Find(recipeStages_, id);
}

std::int32_t GameContent::PartnerLevelExp(std::int32_t level) const {
  const std::int32_t* exp = Find(partnerLevelExp_, level);
  return exp ? *exp : 0;
}

// The awakening count is the index into the partner's awakening rows. With "31,32,33", count 0
// takes the cap of row 31 and count 2 that of row 33, while count 3 gives 0.
std::int32_t GameContent::PartnerMaxLevel(std::int32_t partnerRow, std::int32_t awakeCount) const {
  const auto* ids = Find(partnerAwakeIds_, partnerRow);
  if (!ids || awakeCount < 0 || static_cast<std::size_t>(awakeCount) >= ids->size()) return 0;
  const std::int32_t* max = Find(awakeMaxLevels_, (*ids)[static_cast<std::size_t>(awakeCount)]);
  return max ? *max : 0;
}

const GameContent::HangUpSpot* GameContent::HangUpRow(std::int32_t id) const {
  auto it = hangUps_.find(id);
  return it == hangUps_.end() ? nullptr : &it->second;
}

// lower_bound returns the first row whose id is not below the key, which may be a larger one,
// hence the equality test.
const GameContent::BraveTask* GameContent::BraveTaskRow(std::int32_t id) const {
  auto it = std::lower_bound(braveTasks_.begin(), braveTasks_.end(), id,
                             [](const BraveTask& row, std::int32_t key) { return row.id < key; });
  return it != braveTasks_.end() && it->id == id ? &*it : nullptr;
}

const GameContent::Mercenary* GameContent::MercenaryRow(std::int32_t id) const {
  auto it = mercenaries_.find(id);
  return it == mercenaries_.end() ? nullptr : &it->second;
}

const GameContent::Materials* GameContent::RewardItems(std::int32_t id) const {
  auto it = rewardItems_.find(id);
  return it == rewardItems_.end() ? nullptr : &it->second;
}

// Uses the same index as PartnerMaxLevel, so the cost and the level cap come from the same
// awakening row.
const GameContent::Materials* GameContent::PartnerAwakeCost(std::int32_t partnerRow,
                                                            std::int32_t awakeCount) const {
  const auto* ids = Find(partnerAwakeIds_, partnerRow);
  if (!ids || awakeCount < 0 || static_cast<std::size_t>(awakeCount) >= ids->size()) return nullptr;
  return Find(awakeCosts_, (*ids)[static_cast<std::size_t>(awakeCount)]);
}

// Quality starts at 1 and the list at 0: with "7,8", quality 2 gives 8, while qualities 0 and 3
// give 0.
std::int32_t GameContent::PartnerAbility(std::int32_t partnerRow, std::int32_t quality) const {
  const auto* list = Find(partnerAbilities_, partnerRow);
  if (!list || quality < 1 || static_cast<std::size_t>(quality) > list->size()) return 0;
  return (*list)[static_cast<std::size_t>(quality - 1)];
}

// A map that exists but has another type is answered like an unknown id.
const GameContent::Map* GameContent::TownById(std::int32_t id) const {
  const Map* m = MapById(id);
  return m && m->mapType == kTownMapType ? m : nullptr;
}

}  // namespace varnos::localserver
