/*
 * Builds the state a new player starts with from the tables of the configuration bundle. Fixed
 * values are set first, then each table that can be read adds its part: parameters, partners, head
 * icon, items, recipe and starting map. The partner step must precede the head icon step, which
 * looks up the lead partner's row id. A table that cannot be read leaves its values as they were.
 */
#include "tools/localserver/SampleTeam.h"

#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "platform/base/Log.h"
#include "platform/io/Bundle.h"

namespace varnos::localserver {
namespace {

constexpr std::int32_t kTownMapType = 1;
// A new player starts with a few of each of the first combat items, each on a quick-bar slot,
// and knows the first recipe.
constexpr std::int32_t kStartCombatKinds = 2;
constexpr std::int32_t kStartCombatCount = 3;
// Lowest item type taken as a combat item; Build compares with "less than", so higher types
// qualify too.
constexpr std::int32_t kFirstCombatItemType = 101;

// A new player's partner of that row: level 1, in the formation.
PartnerState FirstPartner(std::int32_t configID) {
  PartnerState p;
  p.configID = configID;
  p.formation = 1;
  return p;
}

}  // namespace

PlayerState SampleTeam::Build(const std::filesystem::path& assetsDir) {
  PlayerState s;
  s.SetInt("gold", kStartGold);
  s.SetInt("formation_count", kFormationCount);
  for (const char* level : {"caijiLevel", "famuLevel", "wakuangLevel"}) s.SetInt(level, 1);
  s.SetInt("town_number", 1);

  // Without the bundle the result is only the fixed values above and partner 1, with no items,
  // recipe or map set here.
  auto bundle = engine::Bundle::OpenFile(assetsDir / "config" / "configpackage.bundle");
  if (!bundle) {
    engine::Log::Warning("localserver: no configuration bundle in " + assetsDir.string() +
                         "; new players start from the built-in team");
    s.partners.push_back(FirstPartner(1));
    s.SetInt("partnerID", 1);
    return s;
  }
  if (auto params = LoaderManager::ReadTable<GameParamTable>(*bundle, &GameParamData::id);
      params && !params->itemList.empty()) {
    const GameParamData& p = params->itemList.front();
    s.SetInt("vp", p.maxVp);
    s.SetInt("max_release_task_count", p.dailyTaskMax);
    s.SetInt("max_accept_task_count", p.dailyTaskMax);
  }
  // Row 1 stands in when the partner table is missing or empty; otherwise the table's first row
  // replaces it and brings all its abilities, not just the first.
  PartnerState first = FirstPartner(1);
  auto partners = LoaderManager::ReadTable<PartnerTable>(*bundle, &PartnerData::id);
  if (partners && !partners->itemList.empty()) {
    const PartnerData& row = partners->itemList.front();
    first.configID = row.id;
    for (std::int32_t ability : SharesUtil::GetIntListByComma(row.abilitys))
      first.startAbilities.push_back(ability);
  }
  const std::int32_t lead = first.configID;
  s.SetInt("partnerID", lead);
  s.partners.push_back(first);
  // The other partner rows wait outside the formation, each with its first ability, to be hired.
  if (partners) {
    for (const PartnerData& row : partners->itemList) {
      // The lead is in the list already; adding it again would give the player the same partner
      // twice.
      if (row.id == lead) continue;
      PartnerState other;
      other.configID = row.id;
      std::vector<std::int32_t> abilities = SharesUtil::GetIntListByComma(row.abilitys);
      if (!abilities.empty()) other.startAbilities.push_back(abilities.front());
      s.partners.push_back(other);
    }
  }
  if (auto icons = LoaderManager::ReadTable<HeadIconTable>(*bundle, &HeadIconData::id)) {
    for (const HeadIconData& icon : icons->itemList) {
      if (icon.partnerid == lead) {
        s.SetInt("headIcon", icon.id);
        break;
      }
    }
  }
  if (auto items = LoaderManager::ReadTable<BagItemTable>(*bundle, &BagItemData::id)) {
    for (const BagItemData& item : items->itemList) {
      if (item.itemType < kFirstCombatItemType) continue;
      // Slots count from 1: the first match finds an empty list and gets slot 1, the next gets
      // slot 2, which equals kStartCombatKinds and ends the loop. Table order thus decides which
      // items are given.
      const auto slot = static_cast<std::int32_t>(s.startItems.size()) + 1;
      s.startItems.push_back({item.id, kStartCombatCount, slot});
      if (slot == kStartCombatKinds) break;
    }
  }
  if (auto recipes = LoaderManager::ReadTable<CombinTable>(*bundle, &CombinData::id);
      recipes && !recipes->itemList.empty())
    s.startRecipes.push_back(recipes->itemList.front().id);
  if (auto maps = LoaderManager::ReadTable<MapTable>(*bundle, &MapData::id);
      maps && !maps->itemList.empty()) {
    // The first map is the fallback when no row has the town type, so both map ids are set
    // whenever the table has rows.
    const MapData* town = &maps->itemList.front();
    for (const MapData& m : maps->itemList) {
      if (m.mapType == kTownMapType) {
        town = &m;
        break;
      }
    }
    s.SetInt("lastTownSceneID", town->id);
    s.curMapID = town->id;
  }
  return s;
}

}  // namespace varnos::localserver
