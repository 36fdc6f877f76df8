#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/SceneObjType.h"

namespace varnos::localserver {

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
  };
  struct Portal {
    std::string sceneName;
    std::int32_t xPos = 0;
    std::int32_t yPos = 0;
  };
  struct Item {
    std::int32_t itemType = 0;
    std::int32_t mapUseLimit = 0;
    bool equipment() const { return itemType > 0 && itemType < 10; }
    // Items used on a map cell in a fight (bombs, potions, traps...).
    bool combat() const { return itemType > 100; }
  };
  using Materials = std::vector<std::pair<std::int32_t, std::int32_t>>;  // item row, count
  struct Recipe {
    std::int32_t targetItem = 0;
    Materials needItems;
    std::int32_t upStages = 0;
    std::int32_t makeAddExp = 0;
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

  std::map<std::int32_t, Map> maps;

 private:
  std::unordered_map<std::int32_t, Portal> portals_;
  std::unordered_map<std::int32_t, Item> items_;
  std::unordered_map<std::int32_t, Recipe> recipes_;
  std::unordered_map<std::int32_t, std::vector<Materials>> abilityCosts_;
  std::unordered_map<std::int32_t, std::int32_t> mobDrops_;
  std::unordered_map<std::int32_t, std::int32_t> resourceItems_;
  std::unordered_set<std::int32_t> gathered_;
};

}  // namespace varnos::localserver
