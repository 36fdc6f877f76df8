#include "tools/localserver/PlayRequests.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerTables.h"

namespace varnos::localserver {
namespace {

template <class T>
bool ParseOne(const std::string& text, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    out = text;
    return true;
  } else {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 10);
    return !text.empty() && ec == std::errc() && p == text.data() + text.size();
  }
}

// Exactly as many fields as outputs, each of its type.
template <class... T>
bool Parse(const std::vector<std::string>& fields, T&... out) {
  if (fields.size() != sizeof...(T)) return false;
  std::size_t i = 0;
  return (ParseOne(fields[i++], out) && ...);
}

template <class V>
std::string Joined(const std::vector<V>& values, const char* none) {
  std::string out;
  for (const V& v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out.empty() ? none : out;
}

bool InMap(const GameContent::Map& m, std::int32_t x, std::int32_t y) {
  return x >= 0 && y >= 0 && x < m.width && y < m.height;
}

// The object of that kind at the tile key of the map, or nullptr.
const GameContent::Placed* PlacedAt(const GameContent::Map& m, std::int64_t key,
                                    SceneObjType type) {
  if (key < INT32_MIN || key > INT32_MAX) return nullptr;
  auto it = m.objects.find(static_cast<std::int32_t>(key));
  return it != m.objects.end() && it->second.type == type ? &it->second : nullptr;
}

std::int64_t ResourceKey(std::int32_t tileKey, std::int32_t resource) {
  return std::int64_t{tileKey} * 10000 + resource;
}

std::string ItemLine(const BagItem& i) { return (i.equipment ? "sEquip " : "sItem ") + i.Record(); }

constexpr const char* kMalformed = "malformed, refused";
constexpr const char* kNotStored = "not stored (database error)";

}  // namespace

PlayRequests::PlayRequests(Context context, std::int64_t userId)
    : context_(context), userId_(userId) {}

bool PlayRequests::Knows(std::string_view tag) {
  static constexpr std::string_view kTags[] = {
      "cEnterMap",      "cPortal",        "cKillMob",     "cKillNpc",     "cResourcesKill",
      "cLiveSkill",     "cTileArea",      "cMapTileArea", "cAttackHurt",  "cParterDie",
      "cAbilityHurtMp", "cUseCombatItem", "cItemDrop",    "cUseItem",     "cEquipUse",
      "cEquipLock",     "cQuickBar",      "cCombin",      "cCombinLevel", "cCombinUp",
      "cAbilityUp"};
  return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
}

std::vector<std::string> PlayRequests::Answer(const std::string& tag,
                                              const std::vector<std::string>& fields,
                                              std::string& note) {
  static const std::unordered_map<std::string_view,
                                  Lines (PlayRequests::*)(const Fields&, std::string&)>
      kHandlers{{"cEnterMap", &PlayRequests::EnterMap},
                {"cPortal", &PlayRequests::Portal},
                {"cKillMob", &PlayRequests::KillMob},
                {"cKillNpc", &PlayRequests::KillNpc},
                {"cResourcesKill", &PlayRequests::ResourcesKill},
                {"cLiveSkill", &PlayRequests::LiveSkill},
                {"cTileArea", &PlayRequests::TileArea},
                {"cMapTileArea", &PlayRequests::MapTileArea},
                {"cAttackHurt", &PlayRequests::AttackHurt},
                {"cParterDie", &PlayRequests::ParterDie},
                {"cAbilityHurtMp", &PlayRequests::HurtMp},
                {"cUseCombatItem", &PlayRequests::UseCombatItem},
                {"cItemDrop", &PlayRequests::ItemDrop},
                {"cUseItem", &PlayRequests::UseItem},
                {"cEquipUse", &PlayRequests::EquipUse},
                {"cEquipLock", &PlayRequests::EquipLock},
                {"cQuickBar", &PlayRequests::QuickBar},
                {"cCombin", &PlayRequests::Combin},
                {"cCombinLevel", &PlayRequests::CombinLevel},
                {"cCombinUp", &PlayRequests::CombinUp},
                {"cAbilityUp", &PlayRequests::AbilityUp}};
  auto it = kHandlers.find(tag);
  if (it == kHandlers.end()) {
    note = "unknown request, unanswered";
    return {};
  }
  // A reconnected client stays on its map without entering it again: the session takes up the
  // map and instance last handed out.
  if (mapId_ == 0) {
    context_.db->Write(userId_, [this](PlayerTables& t) {
      auto [map, instance] = t.CurrentMap();
      if (instance != 0) {
        mapId_ = map;
        instance_ = instance;
        device_ = t.Device();
      }
      return true;
    });
  }
  // Everything but the map entry happens on the map entered.
  if (tag != "cEnterMap" && !context_.content->MapById(mapId_)) {
    note = "no map entered yet, refused";
    return {};
  }
  return (this->*(it->second))(fields, note);
}

PlayRequests::Lines PlayRequests::Enter(PlayerTables& t, std::int32_t mapId, std::int32_t x,
                                        std::int32_t y, std::int32_t type) {
  const std::int64_t instance = t.EnterMap(mapId, device_);
  if (instance == 0) return {};
  std::string uses;
  for (const auto& [item, count] : t.ItemUseCounts(mapId))
    uses += (uses.empty() ? "" : ";") + std::to_string(item) + "," + std::to_string(count);
  mapId_ = mapId;
  instance_ = instance;
  return {"sEnterMap " + std::to_string(mapId) + " " + std::to_string(x) + " " + std::to_string(y) +
          " " + std::to_string(type) + " " + Joined(t.Marks(mapId, MapMark::Resource), "0") + " " +
          Joined(t.Marks(mapId, MapMark::Npc), "0") + " " +
          Joined(t.Marks(mapId, MapMark::Mob), "0") + " " +
          Joined(t.Marks(mapId, MapMark::Area), "-1") + " " +
          Joined(t.Marks(mapId, MapMark::Event), "0") + " " + (uses.empty() ? "0" : uses) + " " +
          std::to_string(instance)};
}

PlayRequests::Lines PlayRequests::EnterMap(const Fields& f, std::string& note) {
  std::string scene;
  std::int32_t x = 0, y = 0, type = 0, mapValue = 0, device = 0;
  std::int64_t saveId = 0;
  if (!Parse(f, scene, x, y, type, mapValue, saveId, device) || type < 0 || type > 1) {
    note = kMalformed;
    return {};
  }
  const GameContent& content = *context_.content;
  Lines out;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    const std::int32_t current = t.CurrentMap().first;
    const GameContent::Map* map = content.MapByScene(scene);
    // The player's own map at any cell; a town or a challenge from its entry (the NPC dialog
    // and the challenge window ask for those). Anything else goes back to the player's map.
    const bool own = map && map->id == current;
    if (!own && !(map && (map->mapType == GameContent::kTownMapType ||
                          map->mapType == GameContent::kChallengeMapType))) {
      note = "refused " + scene + ": not the player's map; sent back to map " +
             std::to_string(current);
      map = content.MapById(current);
    }
    if (!map) return false;
    if (!own || !InMap(*map, x, y)) x = y = 0;
    device_ = device;
    out = Enter(t, map->id, x, y, type);
    return !out.empty();
  });
  if (!written) {
    note = note.empty() ? "no map to enter, unanswered" : note + " (no map to enter)";
    return {};
  }
  return out;
}

PlayRequests::Lines PlayRequests::Portal(const Fields& f, std::string& note) {
  if (f.size() != 15) {
    note = kMalformed;
    return {};
  }
  std::int32_t id = 0, myRound = 0, otherRound = 0;
  std::int64_t instance = 0;
  // The hero's combat values are carried, not kept; they must be integers all the same.
  const bool values = std::all_of(f.begin() + 4, f.end(), [](const std::string& v) {
    std::int32_t n = 0;
    return ParseOne(v, n);
  });
  if (!values || !Parse(Fields(f.begin(), f.begin() + 4), id, instance, myRound, otherRound) ||
      myRound < 0 || otherRound < 0 || myRound > kMaxRounds || otherRound > kMaxRounds) {
    note = kMalformed;
    return {};
  }
  const GameContent& content = *context_.content;
  const GameContent::Map& here = *content.MapById(mapId_);
  const GameContent::Portal* portal = content.PortalRow(id);
  const GameContent::Map* to = portal ? content.MapByScene(portal->sceneName) : nullptr;
  if (!to || std::find(here.portals.begin(), here.portals.end(), id) == here.portals.end()) {
    note = "refused: no portal " + std::to_string(id) + " on this map";
    return {};
  }
  if (instance != instance_) {
    note = "refused: not the map instance handed out";
    return {};
  }
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        out = Enter(t, to->id, portal->xPos, portal->yPos, 0);
        return !out.empty();
      }))
    note = kNotStored;
  return out;
}

PlayRequests::Lines PlayRequests::KillMob(const Fields& f, std::string& note) {
  std::int32_t configId = 0, hashId = 0;
  std::int64_t oldHashId = 0;
  if (!Parse(f, configId, hashId, oldHashId)) {
    note = kMalformed;
    return {};
  }
  const GameContent& content = *context_.content;
  const GameContent::Placed* mob = PlacedAt(*content.MapById(mapId_), oldHashId, SceneObjType::Mob);
  if (!mob || mob->relevanceID != configId) {
    note = "refused: no such mob on this map";
    return {};
  }
  Lines out;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    if (!t.Mark(mapId_, MapMark::Mob, oldHashId)) {
      note = "refused: that mob was killed already";
      return false;
    }
    out.push_back("sKillMob " + std::to_string(configId) + " " + std::to_string(hashId));
    const std::int32_t drop = content.MobDrop(configId);
    return drop == 0 || Give(t, drop, 1, out);
  });
  if (!written) {
    if (note.empty()) note = kNotStored;
    return {};
  }
  return out;
}

PlayRequests::Lines PlayRequests::KillNpc(const Fields& f, std::string& note) {
  std::int32_t configId = 0, hashId = 0;
  std::int64_t oldHashId = 0;
  if (!Parse(f, configId, hashId, oldHashId)) {
    note = kMalformed;
    return {};
  }
  const GameContent::Placed* npc =
      PlacedAt(*context_.content->MapById(mapId_), oldHashId, SceneObjType::NPC);
  if (!npc || npc->relevanceID != configId) {
    note = "refused: no such NPC on this map";
    return {};
  }
  const bool written = context_.db->Write(
      userId_, [&](PlayerTables& t) { return t.Mark(mapId_, MapMark::Npc, oldHashId); });
  note = written ? "NPC removed" : "refused: that NPC was removed already";
  return {};
}

PlayRequests::Lines PlayRequests::ResourcesKill(const Fields& f, std::string& note) {
  std::int32_t configId = 0, hashId = 0;
  if (!Parse(f, configId, hashId)) {
    note = kMalformed;
    return {};
  }
  const GameContent::Placed* wall =
      PlacedAt(*context_.content->MapById(mapId_), hashId, SceneObjType::Wall);
  if (!wall || wall->resourceID != configId) {
    note = "refused: no such wall on this map";
    return {};
  }
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    return t.Mark(mapId_, MapMark::Resource, ResourceKey(hashId, configId));
  });
  note = written ? "wall removed" : "refused: that wall was removed already";
  return {};
}

PlayRequests::Lines PlayRequests::LiveSkill(const Fields& f, std::string& note) {
  std::int32_t configId = 0, hashId = 0;
  std::int64_t treasureId = 0;
  if (!Parse(f, configId, hashId, treasureId)) {
    note = kMalformed;
    return {};
  }
  const std::string head =
      "sLiveSkill " + std::to_string(configId) + " " + std::to_string(hashId) + " 0 ";
  const GameContent& content = *context_.content;
  const GameContent::Map& map = *content.MapById(mapId_);
  auto it = hashId >= 0 ? map.objects.find(hashId) : map.objects.end();
  // The gatherer waits for an answer either way: a refusal is a failed gathering.
  if (it == map.objects.end() || it->second.resourceID != configId || !content.Gathered(configId)) {
    note = "refused: no such resource on this map";
    return {head + "0"};
  }
  Lines out{head + "1"};
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    if (!t.Mark(mapId_, MapMark::Resource, ResourceKey(hashId, configId))) {
      note = "refused: that resource was used already";
      return false;
    }
    const std::int32_t item = content.ResourceItem(configId);
    return item == 0 || Give(t, item, 1, out);
  });
  if (!written) {
    if (note.empty()) note = kNotStored;
    return {head + "0"};
  }
  return out;
}

PlayRequests::Lines PlayRequests::TileArea(const Fields& f, std::string& note) {
  std::int32_t id = 0, x = 0, y = 0;
  if (!Parse(f, id, x, y)) {
    note = kMalformed;
    return {};
  }
  const GameContent::Map& map = *context_.content->MapById(mapId_);
  if (std::find(map.areas.begin(), map.areas.end(), id) == map.areas.end() ||
      !(InMap(map, x, y) || (x == 0 && y == 0))) {
    note = "refused: no such area on this map";
    return {};
  }
  if (!context_.db->Write(userId_,
                          [&](PlayerTables& t) { return t.Mark(mapId_, MapMark::Area, id); })) {
    note = "refused: that area was recorded already";
    return {};
  }
  return {"sTileArea " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y)};
}

PlayRequests::Lines PlayRequests::MapTileArea(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!Parse(f, id)) {
    note = kMalformed;
    return {};
  }
  const GameContent::Map& map = *context_.content->MapById(mapId_);
  if (std::find(map.events.begin(), map.events.end(), id) == map.events.end()) {
    note = "refused: no such map event on this map";
    return {};
  }
  // A repeat is answered too: the client holds the player's input until the answer.
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        t.Mark(mapId_, MapMark::Event, id);
        return true;
      })) {
    note = kNotStored;
    return {};
  }
  return {"sMapTileArea " + std::to_string(id)};
}

PlayRequests::Lines PlayRequests::AttackHurt(const Fields& f, std::string& note) {
  std::int32_t type = 0, hp = 0;
  if (!Parse(f, type, hp) || (type != 0 && type != 1) || hp < 0 || hp > kMaxHitPoints) {
    note = kMalformed;
    return {};
  }
  const bool written =
      context_.db->Write(userId_, [&](PlayerTables& t) { return t.AddHit(type, hp); });
  note = written ? (type == 1 ? "hit counted" : "hurt counted") : kNotStored;
  return {};
}

PlayRequests::Lines PlayRequests::ParterDie(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!Parse(f, id)) {
    note = kMalformed;
    return {};
  }
  const bool written = context_.db->Write(
      userId_, [&](PlayerTables& t) { return t.SetPartnerValue(id, "dying", 1); });
  note = written ? "partner marked dead" : "refused: not a partner of this player";
  return {};
}

PlayRequests::Lines PlayRequests::HurtMp(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  std::int32_t mp = 0;
  if (!Parse(f, id, mp) || mp < 0 || mp > kMaxHitPoints) {
    note = kMalformed;
    return {};
  }
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    auto had = t.PartnerValue(id, "mp");
    return had && t.SetPartnerValue(id, "mp", std::max<std::int64_t>(0, *had - mp));
  });
  note = written ? "mana taken" : "refused: not a partner of this player";
  return {};
}

std::string PlayRequests::CountLine(const BagItem& item) {
  return "sItemAttr " + std::to_string(item.id) + " num " + std::to_string(item.count);
}

bool PlayRequests::Give(PlayerTables& t, std::int32_t configId, std::int32_t count, Lines& out) {
  const GameContent::Item* row = context_.content->ItemRow(configId);
  if (!row) return false;
  for (std::int32_t made = 0; made < (row->equipment() ? count : 1); ++made) {
    auto item = t.AddItem(configId, row->equipment() ? 1 : count, row->equipment());
    if (!item) return false;
    // A known stack changes its count; a new item arrives whole.
    out.push_back(!row->equipment() && item->count != count ? CountLine(*item) : ItemLine(*item));
  }
  return true;
}

bool PlayRequests::Pay(PlayerTables& t,
                       const std::vector<std::pair<std::int32_t, std::int32_t>>& cost,
                       std::int32_t times, Lines& out, std::string& note) {
  for (const auto& [item, count] : cost) {
    auto taken = t.Take(item, count * times);
    if (!taken) {
      note = "refused: the materials are not in the bag";
      return false;
    }
    for (const BagItem& i : *taken) out.push_back(CountLine(i));
  }
  return true;
}

PlayRequests::Lines PlayRequests::UseCombatItem(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  std::int32_t x = 0, y = 0;
  if (!Parse(f, id, x, y)) {
    note = kMalformed;
    return {};
  }
  const GameContent& content = *context_.content;
  const GameContent::Map& map = *content.MapById(mapId_);
  Lines out;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    auto item = t.Item(id);
    const GameContent::Item* row = item ? content.ItemRow(item->configID) : nullptr;
    if (!row || item->equipment || !row->combat()) {
      note = "refused: no such combat item in the bag";
      return false;
    }
    const std::string head = "sUseCombatItem " + std::to_string(item->configID) + " " +
                             std::to_string(x) + " " + std::to_string(y) + " ";
    // The player waits for the answer: a use that cannot be is answered as failed.
    if (!InMap(map, x, y) ||
        (row->mapUseLimit > 0 && t.ItemUses(mapId_, item->configID) >= row->mapUseLimit)) {
      note = "refused: off the map or over the map's use limit";
      out = {head + "0"};
      return false;
    }
    --item->count;
    out = {head + "1", CountLine(*item)};
    return t.SetCount(id, item->count) && t.AddItemUse(mapId_, item->configID);
  });
  if (!written && note.empty()) {
    note = kNotStored;
    return {};
  }
  return out;
}

PlayRequests::Lines PlayRequests::ItemDrop(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  std::int32_t count = 0;
  if (!Parse(f, id, count) || count < 1) {
    note = kMalformed;
    return {};
  }
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto item = t.Item(id);
        if (!item || item->equipment || item->locked || item->count < count) return false;
        item->count -= count;
        out = {CountLine(*item)};
        return t.SetCount(id, item->count);
      }))
    note = "refused: not that many unlocked in the bag";
  return out;
}

PlayRequests::Lines PlayRequests::UseItem(const Fields& f, std::string& note) {
  // One field: the target id, the item's id and the count joined by ",".
  std::vector<std::string> parts;
  if (f.size() == 1)
    for (std::size_t start = 0; start <= f[0].size();) {
      std::size_t end = std::min(f[0].find(',', start), f[0].size());
      parts.push_back(f[0].substr(start, end - start));
      start = end + 1;
    }
  std::int64_t target = 0, id = 0;
  std::int32_t count = 0;
  if (!Parse(parts, target, id, count) || count < 1) {
    note = kMalformed;
    return {};
  }
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto item = t.Item(id);
        if (!item || item->equipment || item->count < count) return false;
        if (target != 0 && !t.HasPartner(target) && !(t.Item(target) && t.Item(target)->equipment))
          return false;
        item->count -= count;
        out = {CountLine(*item)};
        return t.SetCount(id, item->count);
      }))
    note = "refused: not that many in the bag, or not this player's target";
  else
    note = "used (the stand-in keeps only the count)";
  return out;
}

PlayRequests::Lines PlayRequests::EquipUse(const Fields& f, std::string& note) {
  std::int64_t id = 0, partner = 0;
  std::int32_t wear = 0;
  if (!Parse(f, id, partner, wear) || (wear != 0 && wear != 1)) {
    note = kMalformed;
    return {};
  }
  const std::int64_t wearer = wear == 1 ? partner : 0;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto item = t.Item(id);
        return item && item->equipment && (wearer == 0 || t.HasPartner(wearer)) &&
               t.SetWearer(id, wearer);
      })) {
    note = "refused: not this player's equipment or partner";
    return {};
  }
  return {"sEquipAttr " + std::to_string(id) + " partner " + std::to_string(wearer)};
}

PlayRequests::Lines PlayRequests::EquipLock(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!Parse(f, id)) {
    note = kMalformed;
    return {};
  }
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto item = t.Item(id);
        if (!item || !t.SetLocked(id, !item->locked)) return false;
        out = {std::string(item->equipment ? "sEquipAttr " : "sItemAttr ") + std::to_string(id) +
               " suo " + (item->locked ? "0" : "1")};
        return true;
      }))
    note = "refused: not in this player's bag";
  return out;
}

PlayRequests::Lines PlayRequests::QuickBar(const Fields& f, std::string& note) {
  std::int32_t pos = 0;
  std::int64_t id = 0;
  if (!Parse(f, pos, id) || pos < 1 || pos > kQuickSlots) {
    note = kMalformed;
    return {};
  }
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto item = id == 0 ? std::nullopt : t.Item(id);
        return (id == 0 || (item && !item->equipment)) && t.SetQuickSlot(pos, id);
      })) {
    note = "refused: not an item of this player's bag";
    return {};
  }
  return {"sQuickBar " + std::to_string(pos) + " " + std::to_string(id)};
}

PlayRequests::Lines PlayRequests::Combin(const Fields& f, std::string& note) {
  std::int32_t id = 0, num = 0;
  if (!Parse(f, id, num) || num < 1 || num > kMaxMake) {
    note = kMalformed;
    return {};
  }
  const GameContent::Recipe* row = context_.content->RecipeRow(id);
  if (!row) {
    note = "refused: no such recipe";
    return {};
  }
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto recipe = t.Recipe(id);
        if (!recipe) {
          note = "refused: the recipe is not known";
          return false;
        }
        if (!Pay(t, row->needItems, num, out, note)) return false;
        if (!Give(t, row->targetItem, num, out)) return false;
        recipe->makeExp += row->makeAddExp * num;
        out.push_back("sFormulaAttr " + std::to_string(id) + " make_exp " +
                      std::to_string(recipe->makeExp));
        return t.PutRecipe(*recipe);
      })) {
    if (note.empty()) note = kNotStored;
    return {};
  }
  return out;
}

PlayRequests::Lines PlayRequests::CombinLevel(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!Parse(f, id)) {
    note = kMalformed;
    return {};
  }
  std::int32_t level = 0;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto recipe = t.Recipe(id);
        if (!recipe) return false;
        level = ++recipe->level;
        return t.PutRecipe(*recipe);
      })) {
    note = "refused: the recipe is not known";
    return {};
  }
  return {"sCombinLevel " + std::to_string(id) + " " + std::to_string(level)};
}

PlayRequests::Lines PlayRequests::CombinUp(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!Parse(f, id)) {
    note = kMalformed;
    return {};
  }
  const GameContent::Recipe* row = context_.content->RecipeRow(id);
  std::int32_t up = 0;
  if (!row || !context_.db->Write(userId_, [&](PlayerTables& t) {
        auto recipe = t.Recipe(id);
        if (!recipe || recipe->up >= row->upStages) return false;
        up = ++recipe->up;
        return t.PutRecipe(*recipe);
      })) {
    note = "refused: the recipe is not known or at its last stage";
    return {};
  }
  return {"sCombinUp " + std::to_string(id) + " " + std::to_string(up)};
}

PlayRequests::Lines PlayRequests::AbilityUp(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!Parse(f, id)) {
    note = kMalformed;
    return {};
  }
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto ability = t.Ability(id);
        const auto* costs = ability ? context_.content->AbilityCosts(ability->configID) : nullptr;
        if (!costs) {
          note = "refused: not an ability of this player's partners";
          return false;
        }
        if (ability->level < 1 || static_cast<std::size_t>(ability->level) > costs->size()) {
          note = "refused: the ability is at its highest level";
          return false;
        }
        if (!Pay(t, (*costs)[static_cast<std::size_t>(ability->level) - 1], 1, out, note))
          return false;
        out.push_back("sAbilityAttr " + std::to_string(id) + " level " +
                      std::to_string(ability->level + 1));
        return t.SetAbilityLevel(id, ability->level + 1);
      })) {
    if (note.empty()) note = kNotStored;
    return {};
  }
  return out;
}

}  // namespace varnos::localserver
