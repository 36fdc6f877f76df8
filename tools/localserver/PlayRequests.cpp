/*
 * Answers one player's requests from the play screen. Answer routes a tag to a handler of its own
 * table or to the item, quest, progression or social services; a handler parses the fields, checks
 * the claim against the content and the player's tables, and keeps changes through
 * Database::Write, whose function returns false to abandon them. The map and instance the player
 * stands on are held here between requests. Enter only prepares a new pair in entered_, and
 * Entered takes it over once the transaction is stored. The note tells the caller why a request
 * was refused or what was done.
 */
#include "tools/localserver/PlayRequests.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "core/GridMap.h"
#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/QuestServices.h"
#include "tools/localserver/RequestFields.h"

namespace varnos::localserver {
namespace {

using namespace fields;

constexpr std::int32_t kBag = ItemServices::kBag;

// The values 4 and 7 give "4,7". An empty list gives `none`, because the fields of a line are
// separated by spaces and a missing one would shift those after it.
template <class V>
std::string Joined(const std::vector<V>& values, const char* none) {
  std::string out;
  for (const V& v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out.empty() ? none : out;
}

// Milliseconds of the wall clock: idle spells are timed across reconnections and restarts.
std::int64_t WallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The object of that kind at the tile key of the map, or nullptr.
const GameContent::Placed* PlacedAt(const GameContent::Map& m, std::int64_t key,
                                    SceneObjType type) {
  // Tested before the cast, which would otherwise wrap: 4294967301 would pass for tile key 5.
  if (key < INT32_MIN || key > INT32_MAX) return nullptr;
  auto it = m.objects.find(static_cast<std::int32_t>(key));
  return it != m.objects.end() && it->second.type == type ? &it->second : nullptr;
}

// One number for a tile and what stands on it: tile key 12 with resource 34 gives 120034. Two
// pairs cannot share a key as long as the resource is between 0 and 9999. The product is made in
// 64 bits.
std::int64_t ResourceKey(std::int32_t tileKey, std::int32_t resource) {
  return std::int64_t{tileKey} * 10000 + resource;
}

}  // namespace

// The services share this object's database, content and player, so their changes and the
// handlers' go to the same tables.
PlayRequests::PlayRequests(Context context, std::int64_t userId)
    : context_(context),
      userId_(userId),
      items_(context.db, context.content, userId),
      quests_(context.db, context.content, userId),
      progression_(context.db, context.content, userId),
      social_(context.db, context.content, userId) {}

// Covers the same table and services that Answer routes to; a new service has to be added in both.
bool PlayRequests::Knows(std::string_view tag) {
  return Handlers().contains(tag) || ItemServices::Knows(tag) || QuestServices::Knows(tag) ||
         ProgressionServices::Knows(tag) || SocialServices::Knows(tag);
}

const std::unordered_map<std::string_view, PlayRequests::Handler>& PlayRequests::Handlers() {
  // Built on the first call and kept. The keys are views of string literals, which live as long as
  // the program. ModeEnter serves three tags, since all of them get the same refusal.
  static const std::unordered_map<std::string_view, Handler> kHandlers{
      {"cEnterMap", &PlayRequests::EnterMap},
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
      {"cAbilityUp", &PlayRequests::AbilityUp},
      {"cQueryEndless", &PlayRequests::QueryEndless},
      {"cEndlessEnter", &PlayRequests::ModeEnter},
      {"cEndlessBack", &PlayRequests::ModeEnter},
      {"cDreamLandEnter", &PlayRequests::ModeEnter},
      {"cChangePartner", &PlayRequests::ChangePartner},
      {"cCancelAotoDiaoYu", &PlayRequests::CancelAutoFishing},
      {"cQueryGameInfo", &PlayRequests::QueryGameInfo},
      {"cHungUpSet", &PlayRequests::HungUpSet},
      {"cHungUpGet", &PlayRequests::HungUpGet},
      {"cFormation", &PlayRequests::Formation},
      {"cPartnerAwake", &PlayRequests::PartnerAwake},
      {"cHangUp", &PlayRequests::HangUp},
      {"cBuyHungUpTime", &PlayRequests::BuyHungUpTime},
      {"cMercenarySet", &PlayRequests::MercenarySet},
      {"cMercenaryAward", &PlayRequests::MercenaryAward},
      {"cBraveTaskQuery", &PlayRequests::BraveTaskQuery},
      {"cTaskAuction", &PlayRequests::TaskAuction},
      {"cTaskReward", &PlayRequests::TaskReward},
      {"cReleaseTask", &PlayRequests::ReleaseTask},
      {"cFinishGuide", &PlayRequests::FinishGuide}};
  return kHandlers;
}

// The order of the tests matters: progression first, then the tags that need no map, then the
// check that a map is entered, and after it whatever works on that map.
std::vector<std::string> PlayRequests::Answer(const std::string& tag,
                                              const std::vector<std::string>& fields,
                                              std::string& note) {
  auto it = Handlers().find(tag);
  const bool service = ItemServices::Knows(tag);
  // Progression needs no map.
  if (ProgressionServices::Knows(tag)) return progression_.Answer(tag, fields, note);
  const bool quest = QuestServices::Knows(tag);
  const bool social = SocialServices::Knows(tag);
  if (it == Handlers().end() && !service && !quest && !social) {
    note = "unknown request, unanswered";
    return {};
  }
  // A reconnected client stays on its map without entering it again: the session takes up the
  // map and instance last handed out.
  if (mapId_ == 0) {
    // Runs while mapId_ is 0, so only until a map is known. An instance of 0 means the tables have
    // no map handed out; mapId_ then stays 0 and the check below decides.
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
  // These quest requests come before the map check and may be given a map id of 0.
  if (quest && !QuestServices::NeedsMap(tag)) return quests_.Answer(tag, fields, note, mapId_);
  // Everything but the map entry happens on the map entered.
  if (tag != "cEnterMap" && !context_.content->MapById(mapId_)) {
    // Because of this check, the handlers below use the row of mapId_ without testing it for null.
    // EnterMap is let through and does not rely on that row.
    note = "no map entered yet, refused";
    return {};
  }
  if (service) return items_.Answer(tag, fields, note);
  if (quest) return quests_.Answer(tag, fields, note, mapId_);
  if (social) {
    // The social services can move the player to another map inside their own transaction, through
    // the function handed to them. `entered` reports such a move, and only then is the prepared
    // map taken over.
    bool entered = false;
    Lines out = social_.Answer(
        tag, fields, note,
        [this](PlayerTables& t, std::int32_t map) { return Enter(t, map, 0, 0, 0); }, entered);
    if (entered) Entered();
    return out;
  }
  // Only tags of the table get this far, the services' tags having returned above, so `it` points
  // to an entry.
  return (this->*(it->second))(fields, note);
}

// Gives the lines that are due without a request of this player. As in Answer, the social services
// may move the player while making them.
std::vector<std::string> PlayRequests::Due() {
  bool entered = false;
  Lines out = social_.Heard(
      [this](PlayerTables& t, std::int32_t map) { return Enter(t, map, 0, 0, 0); }, entered);
  if (entered) Entered();
  return out;
}

// Makes the lines that put the player on a map, inside the caller's transaction. No lines mean
// failure, and callers must then return false. The cell 0, 0 stands for the map's own entry.
PlayRequests::Lines PlayRequests::Enter(PlayerTables& t, std::int32_t mapId, std::int32_t x,
                                        std::int32_t y, std::int32_t type, std::int64_t instance) {
  const GameContent::Map* map = context_.content->MapById(mapId);
  if (!map) return {};
  // An instance of 0 asks the tables for one and records the entry; any other value shows the map
  // again in the instance the player already has.
  if (instance == 0) instance = t.EnterMap(mapId, device_);
  if (instance == 0) return {};
  Lines out;
  // The client keeps the server's NPC list across maps: a map without NPCs of its own empties
  // a list sent before ("|" holds no record).
  std::string made;
  // NPCs removed earlier carry a mark under their own key and are left out. One with key 500, id
  // 12 and level 3 is sent as "500&12&3&0&0&0&0", and "|" stands between two of them.
  for (const GameContent::MadeNpc& npc : map->madeNpcs)
    if (!t.Marked(mapId, MapMark::Npc, npc.key))
      made += (made.empty() ? "" : "|") + std::to_string(npc.key) + "&" +
              std::to_string(npc.npcID) + "&" + std::to_string(npc.level) + "&0&0&0&0";
  if (!made.empty() || madeNpcsSent_) out.push_back("sCreateNpc " + (made.empty() ? "|" : made));
  std::string uses;
  // Items used on this map with their counts, such as "31,2;40,1"; the map's use limits in
  // UseCombatItem rest on the same counts.
  for (const auto& [item, count] : t.ItemUseCounts(mapId))
    uses += (uses.empty() ? "" : ";") + std::to_string(item) + "," + std::to_string(count);
  // The marks go in a fixed order: resources, NPCs, mobs, areas, events. An empty list sends its
  // placeholder, -1 for the areas and 0 for the others, so the number of fields stays the same.
  out.push_back(
      "sEnterMap " + std::to_string(mapId) + " " + std::to_string(x) + " " + std::to_string(y) +
      " " + std::to_string(type) + " " + Joined(t.Marks(mapId, MapMark::Resource), "0") + " " +
      Joined(t.Marks(mapId, MapMark::Npc), "0") + " " + Joined(t.Marks(mapId, MapMark::Mob), "0") +
      " " + Joined(t.Marks(mapId, MapMark::Area), "-1") + " " +
      Joined(t.Marks(mapId, MapMark::Event), "0") + " " + (uses.empty() ? "0" : uses) + " " +
      std::to_string(instance));
  // Only prepared: the transaction can still fail, and mapId_ and instance_ must keep naming the
  // map that is stored.
  entered_ = {mapId, instance, !made.empty()};
  return out;
}

// Lets the player onto the map asked for, or sends it back to the one it has. What was explored on
// the map left is kept in the same transaction as the new entry.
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
    // Read before anything is changed: `current` is the map being left, and Enter replaces it in
    // the tables.
    const auto [current, instance] = t.CurrentMap();
    const GameContent::Map* map = content.MapByScene(scene);
    // The player's own map at any cell; a town or a challenge from its entry (the NPC dialog
    // and the challenge window ask for those). Anything else goes back to the player's map.
    const bool own = map && map->id == current;
    if (!own && !(map && (map->mapType == GameContent::kTownMapType ||
                          map->mapType == GameContent::kChallengeMapType))) {
      // A note is set although lines may still be sent, as being sent back is a refusal and an
      // answer at once.
      note = "refused " + scene + ": not the player's map; sent back to map " +
             std::to_string(current);
      // Back on its map in the instance it has: a refused entry changes nothing kept.
      if (instance != 0) {
        out = Enter(t, current, 0, 0, type, instance);
        return !out.empty();
      }
      // No instance was handed out yet, so the player enters its stored map like a new one,
      // through the steps below.
      map = content.MapById(current);
    }
    if (!map) return false;
    // A cell is believed only on the player's own map and within its bounds; otherwise the entry
    // is used.
    if (!own || !map->Contains(x, y)) x = y = 0;
    // Must precede Enter, which hands the device to the tables together with the map.
    device_ = device;
    // Comes before Enter so that a failure here leaves the player where it was.
    if (!KeepLeaving(t, current, mapValue, saveId, note)) return false;
    out = Enter(t, map->id, x, y, type);
    // The progression lines follow the entry's own, and a failure there undoes the entry too.
    return !out.empty() && progression_.Entered(t, map->id, out);
  });
  if (!written) {
    note = note.empty() ? "no map to enter, unanswered" : note + " (no map to enter)";
    return {};
  }
  // Only now, with the entry stored, does the session stand on the new map.
  Entered();
  return out;
}

// Makes another partner the leader, named by its row and not by its stored id.
PlayRequests::Lines PlayRequests::ChangePartner(const Fields& f, std::string& note) {
  std::int32_t row = 0;
  // The play screen holds the player's input until the answer, also a refusal's.
  const Lines done{"sChangePartner"};
  if (!Parse(f, row)) {
    note = kMalformed;
    return done;
  }
  Lines out;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    // A partner of the formation who is not down leads.
    const std::int64_t partner = t.PartnerOfRow(row);
    // The fallbacks both refuse: a missing formation value counts as not in it, and a missing
    // dying value counts as down.
    if (partner == 0 || t.PartnerValue(partner, "formation").value_or(0) == 0 ||
        t.PartnerValue(partner, "dying").value_or(1) != 0 || !t.SetUserValue("partnerID", row))
      return false;
    out = {"sUserAttr " + std::to_string(userId_) + " partnerid " + std::to_string(row), done[0]};
    return true;
  });
  if (!written) {
    note = "refused: no partner of that row in the formation and up";
    return done;
  }
  return out;
}

// Adds the time between two beats to the stored play time. The first beat only sets the starting
// point. A gap that is not positive or is over the limit counts nothing, and timing goes on from
// this beat.
void PlayRequests::Heard(std::int64_t nowMs) {
  const std::int64_t gap = lastHeardMs_ == 0 ? 0 : nowMs - lastHeardMs_;
  lastHeardMs_ = nowMs;
  if (gap <= 0 || gap > kMaxHeartGapMs) return;
  // Whole seconds, the rest carried into the next beat.
  lastHeardMs_ -= gap % 1000;
  if (gap >= 1000)
    context_.db->Write(userId_, [&](PlayerTables& t) { return t.AddPlayTime(gap / 1000); });
}

PlayRequests::Lines PlayRequests::QueryGameInfo(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  std::int64_t created = 0, played = 0;
  context_.db->Write(userId_, [&](PlayerTables& t) {
    created = t.AccountCreated();
    played = t.PlayTime();
    return true;
  });
  // The account's creation time goes from seconds to milliseconds. The play time is cut at
  // INT32_MAX, and its minimum is taken in 64 bits before it is written.
  return {"sGameInfo " + std::to_string(created * 1000) + " " +
          std::to_string(std::min<std::int64_t>(played, INT32_MAX))};
}

// Stores when the idle spell began. The client gets no line back; the note alone tells how it
// went.
PlayRequests::Lines PlayRequests::HungUpSet(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  const std::int64_t now = WallMs();
  const bool written =
      context_.db->Write(userId_, [&](PlayerTables& t) { return t.SetIdleSince(now); });
  note = written ? "idle from now" : kNotStored;
  return {};
}

PlayRequests::Lines PlayRequests::CancelAutoFishing(const Fields& f, std::string& note) {
  // The server runs no automatic fishing of its own: nothing to stop or keep.
  note = f.empty() ? "automatic fishing stopped" : kMalformed;
  return {};
}

PlayRequests::Lines PlayRequests::QueryEndless(const Fields& f, std::string& note) {
  std::int32_t town = 0;
  if (!ParseOrRefuse(f, note, town)) return {};
  // The sample content has no endless floors: nothing reached, no run under way.
  return {"sQueryEndless 0 0 0 0 0"};
}

PlayRequests::Lines PlayRequests::ModeEnter(const Fields& f, std::string& note) {
  std::int32_t town = 0;
  // The town is optional because the tags sharing this handler may come with or without it;
  // anything else is malformed.
  if (!(f.empty() || Parse(f, town))) {
    note = kMalformed;
    return {};
  }
  note = "refused: the sample content has no endless or dreamland map";
  return {};
}

// Stores what the client reports about the map it leaves. Values that cannot be right are noted
// and skipped so that the player can still enter; false is kept for a store that fails, and it
// stops the entry.
bool PlayRequests::KeepLeaving(PlayerTables& t, std::int32_t leaving, std::int32_t mapValue,
                               std::int64_t saveId, std::string& note) {
  // The explored cells of the map left: no more than it has.
  const GameContent::Map* left = context_.content->MapById(leaving);
  if (mapValue != 0) {
    // A map of 50 by 40 cells allows a value up to 2000. The product is made in 64 bits so that a
    // large map cannot overflow it.
    if (!left || mapValue < 0 ||
        std::int64_t{mapValue} > std::int64_t{left->width} * left->height) {
      note += (note.empty() ? "" : "; ") + std::string("exploration value not kept (out of range)");
    } else {
      // KeepMapValue gives back a sum, which becomes the player's "tansuo" value; the two are
      // stored together.
      auto sum = t.KeepMapValue(leaving, mapValue);
      if (!sum || !t.SetUserValue("tansuo", *sum)) return false;
    }
  }
  // The save counter only grows; an older one is another device's stale save.
  auto saved = t.UserValue("saveID");
  if (!saved) return false;
  // With 120 kept and 118 sent, the entry succeeds and 120 stays. An equal counter is not older
  // and is stored again.
  if (saveId < *saved) {
    note += (note.empty() ? "" : "; ") +
            std::string("save counter older than the kept one, kept ") + std::to_string(*saved);
    return true;
  }
  return t.SetUserValue("saveID", saveId);
}

// To be called only after the transaction that ran Enter was stored, or the session would stand on
// a map the tables do not have.
void PlayRequests::Entered() {
  mapId_ = entered_.mapId;
  instance_ = entered_.instance;
  madeNpcsSent_ = entered_.madeNpcs;
}

// The request has 15 fields: the portal, the instance, the two round counts and 11 combat values.
// The rounds are only checked for their range.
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
  // The size test above makes it valid to take the first four fields here.
  if (!values || !Parse(Fields(f.begin(), f.begin() + 4), id, instance, myRound, otherRound) ||
      myRound < 0 || otherRound < 0 || myRound > kMaxRounds || otherRound > kMaxRounds) {
    note = kMalformed;
    return {};
  }
  const GameContent& content = *context_.content;
  const GameContent::Map& here = *content.MapById(mapId_);
  const GameContent::Portal* portal = content.PortalRow(id);
  // A portal must exist and also belong to the map the player stands on, or a client could leave
  // through one that is elsewhere.
  if (!portal || std::find(here.portals.begin(), here.portals.end(), id) == here.portals.end()) {
    note = "refused: no portal " + std::to_string(id) + " on this map";
    return {};
  }
  const GameContent::Map* to = content.MapByScene(portal->sceneName);
  if (!to) {
    note = "refused: portal " + std::to_string(id) + " leads to the scene \"" + portal->sceneName +
           "\", which has no map row";
    return {};
  }
  // The client has to name the instance it was last given, so a request still under way from an
  // earlier entry does not move the player again.
  if (instance != instance_) {
    note = "refused: not the map instance handed out";
    return {};
  }
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        // The arrival cell comes from the portal's row, not from the client.
        out = Enter(t, to->id, portal->xPos, portal->yPos, 0);
        return !out.empty();
      })) {
    note = kNotStored;
    return {};
  }
  Entered();
  return out;
}

// The mob is looked up by oldHashId, its place in the map's content; hashId is only echoed in the
// answer.
PlayRequests::Lines PlayRequests::KillMob(const Fields& f, std::string& note) {
  std::int32_t configId = 0, hashId = 0;
  std::int64_t oldHashId = 0;
  if (!ParseOrRefuse(f, note, configId, hashId, oldHashId)) return {};
  const GameContent& content = *context_.content;
  const GameContent::Placed* mob = PlacedAt(*content.MapById(mapId_), oldHashId, SceneObjType::Mob);
  if (!mob || mob->relevanceID != configId) {
    note = "refused: no such mob on this map";
    return {};
  }
  Lines out;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    // Mark fails for a mob already marked, so one mob is not rewarded twice. It comes first,
    // before anything is given.
    if (!t.Mark(mapId_, MapMark::Mob, oldHashId)) {
      note = "refused: that mob was killed already";
      return false;
    }
    out.push_back("sKillMob " + std::to_string(configId) + " " + std::to_string(hashId));
    const std::int32_t drop = content.MobDrop(configId);
    // A drop of 0 means the mob leaves nothing. Drop, quests and progression append their lines in
    // this order, and a failure in one of them also takes back the mark, leaving the mob open to
    // be killed again.
    return (drop == 0 || BagLines::Give(*context_.content, t, drop, 1, out)) &&
           QuestServices::OnKill(t, content, configId, out) && progression_.Killed(t, mapId_, out);
  });
  return AfterWrite(written, std::move(out), note);
}

// Looks first among the NPCs of the map's content, then among those that Enter sends in
// "sCreateNpc".
PlayRequests::Lines PlayRequests::KillNpc(const Fields& f, std::string& note) {
  std::int32_t configId = 0, hashId = 0;
  std::int64_t oldHashId = 0;
  if (!ParseOrRefuse(f, note, configId, hashId, oldHashId)) return {};
  const GameContent::Map& map = *context_.content->MapById(mapId_);
  const GameContent::Placed* npc = PlacedAt(map, oldHashId, SceneObjType::NPC);
  std::int64_t key = oldHashId;
  if (!npc || npc->relevanceID != configId) {
    // An NPC the server made stands at its cell on whatever layer the client put it.
    using GM = Korbane::GridMap;
    // Compared with the full number below, so a key that does not fit 32 bits matches nothing.
    const auto cell = static_cast<std::int32_t>(oldHashId);
    auto made = std::find_if(map.madeNpcs.begin(), map.madeNpcs.end(), [&](const auto& m) {
      return m.npcID == configId && cell == oldHashId && GM::GetX(m.key) == GM::GetX(cell) &&
             GM::GetY(m.key) == GM::GetY(cell);
    });
    if (made == map.madeNpcs.end()) {
      note = "refused: no such NPC on this map";
      return {};
    }
    // The mark must go under the NPC's own key, because Enter looks for that one; under the
    // client's key the NPC would be sent again on the next entry.
    key = made->key;
  }
  const bool written = context_.db->Write(
      userId_, [&](PlayerTables& t) { return t.Mark(mapId_, MapMark::Npc, key); });
  note = written ? "NPC removed" : "refused: that NPC was removed already";
  return {};
}

// The wall must match in cell, kind and resource. Its mark goes into the same set as the gathered
// resources, under the key that ResourceKey makes for both.
PlayRequests::Lines PlayRequests::ResourcesKill(const Fields& f, std::string& note) {
  std::int32_t configId = 0, hashId = 0;
  if (!ParseOrRefuse(f, note, configId, hashId)) return {};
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
  if (!ParseOrRefuse(f, note, configId, hashId, treasureId)) return {};
  // Shared by both outcomes: a "1" is added for a gathering that worked and a "0" for one that did
  // not.
  const std::string head =
      "sLiveSkill " + std::to_string(configId) + " " + std::to_string(hashId) + " 0 ";
  const GameContent& content = *context_.content;
  const GameContent::Map& map = *content.MapById(mapId_);
  // Keys below 0 are not looked up and end as not found. Any kind of object will do here, provided
  // its resource matches and the content lists it as gathered.
  auto it = hashId >= 0 ? map.objects.find(hashId) : map.objects.end();
  // The gatherer waits for an answer either way: a refusal is a failed gathering.
  if (it == map.objects.end() || it->second.resourceID != configId || !content.Gathered(configId)) {
    note = "refused: no such resource on this map";
    return {head + "0"};
  }
  // The success line goes first, ahead of the lines for the item and the skill; on failure the
  // whole list is dropped.
  Lines out{head + "1"};
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    if (!t.Mark(mapId_, MapMark::Resource, ResourceKey(hashId, configId))) {
      note = "refused: that resource was used already";
      return false;
    }
    const std::int32_t item = content.ResourceItem(configId);
    // An item of 0 means nothing goes into the bag, but the skill still gains. If either step
    // fails, the mark is undone and the resource can be tried again.
    return (item == 0 || BagLines::Give(*context_.content, t, item, 1, out)) &&
           GainLiveSkill(t, content.GatheringOf(configId), out);
  });
  if (!written) {
    if (note.empty()) note = kNotStored;
    return {head + "0"};
  }
  return out;
}

// Adds the experience of one gathering to its skill and raises the level as far as that reaches.
bool PlayRequests::GainLiveSkill(PlayerTables& t, const GameContent::Gathering& g, Lines& out) {
  struct Columns {
    const char *exp, *level, *expName, *levelName;
  };
  // Rows stand in the order of the skill numbers 1 to 3. The first two names are the stored
  // columns, the last two what the client calls them.
  static constexpr Columns kSkills[] = {
      {"famuExp", "famuLevel", "famu_exp", "famu_level"},
      {"caijiExp", "caijiLevel", "caiji_exp", "caiji_level"},
      {"wakuangExp", "wakuangLevel", "wakuang_exp", "wakuang_level"}};
  // A resource that trains no skill is no failure: false here would undo the gathering.
  if (g.liveSkill < 1 || g.liveSkill > 3 || g.liveValue == 0) return true;
  const Columns& c = kSkills[g.liveSkill - 1];
  auto exp = t.UserValue(c.exp);
  auto level = t.UserValue(c.level);
  if (!exp || !level) return false;
  // Kept so that the level line is sent only when the level changed. With 90 experience, 30 gained
  // and 100 needed, the level rises by one and 20 remain. A large gain can pass several levels,
  // and a need of 0 means there is no further level.
  const std::int64_t startLevel = *level;
  *exp += g.liveValue;
  // Each level's experience is used up on reaching it; the last level keeps what it gathers.
  for (std::int32_t next = 0; *level < INT32_MAX &&
                              (next = context_.content->LiveSkillExpTo(
                                   g.liveSkill, static_cast<std::int32_t>(*level) + 1)) > 0 &&
                              *exp >= next;) {
    *exp -= next;
    ++*level;
  }
  const std::string head = "sUserAttr " + std::to_string(userId_) + " ";
  out.push_back(head + c.expName + " " + std::to_string(*exp));
  if (*level != startLevel) out.push_back(head + c.levelName + " " + std::to_string(*level));
  return t.SetUserValue(c.exp, *exp) && t.SetUserValue(c.level, *level);
}

// Records an area of the map as found. The cell is only echoed, but it must lie on the map or be
// 0, 0.
PlayRequests::Lines PlayRequests::TileArea(const Fields& f, std::string& note) {
  std::int32_t id = 0, x = 0, y = 0;
  if (!ParseOrRefuse(f, note, id, x, y)) return {};
  const GameContent::Map& map = *context_.content->MapById(mapId_);
  if (std::find(map.areas.begin(), map.areas.end(), id) == map.areas.end() ||
      !(map.Contains(x, y) || (x == 0 && y == 0))) {
    note = "refused: no such area on this map";
    return {};
  }
  if (!context_.db->Write(userId_,
                          [&](PlayerTables& t) { return t.Mark(mapId_, MapMark::Area, id); })) {
    // A second report of the same area gets no line, unlike a repeated event in MapTileArea.
    note = "refused: that area was recorded already";
    return {};
  }
  return {"sTileArea " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y)};
}

PlayRequests::Lines PlayRequests::MapTileArea(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  const GameContent::Map& map = *context_.content->MapById(mapId_);
  if (std::find(map.events.begin(), map.events.end(), id) == map.events.end()) {
    note = "refused: no such map event on this map";
    return {};
  }
  // A repeat is answered too: the client holds the player's input until the answer.
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        // The result of Mark is left aside on purpose: an event marked before still has to be
        // answered.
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
  // Type 1 counts a hit dealt and type 0 a hurt taken; the upper bound keeps one report from
  // swelling the totals.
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
  if (!ParseOrRefuse(f, note, id)) return {};
  // The write fails for an id that is not the player's. Once set, the flag keeps the partner from
  // being made leader and from leaving the formation.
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
    // Mana stops at 0: with 30 left and 50 taken, 0 is stored.
    return had && t.SetPartnerValue(id, "mp", std::max<std::int64_t>(0, *had - mp));
  });
  note = written ? "mana taken" : "refused: not a partner of this player";
  return {};
}

// Uses up one combat item at a cell. Refusals differ: an item that does not exist or is no combat
// item gets no line, while a real one that cannot be used now gets a result of 0.
PlayRequests::Lines PlayRequests::UseCombatItem(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  std::int32_t x = 0, y = 0;
  if (!ParseOrRefuse(f, note, id, x, y)) return {};
  const GameContent& content = *context_.content;
  const GameContent::Map& map = *content.MapById(mapId_);
  Lines out;
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    auto item = t.Item(id);
    // `row` is null for a missing item as well, so the test below covers both cases and `item` may
    // be read after it.
    const GameContent::Item* row = item ? content.ItemRow(item->configID) : nullptr;
    if (!row || item->equipment || !row->combat()) {
      note = "refused: no such combat item in the bag";
      return false;
    }
    const std::string head = "sUseCombatItem " + std::to_string(item->configID) + " " +
                             std::to_string(x) + " " + std::to_string(y) + " ";
    if (item->place != kBag) {
      note = "refused: the combat item is in the warehouse";
      out = {head + "0"};
      return false;
    }
    // The player waits for the answer: a use that cannot be is answered as failed.
    if (!map.Contains(x, y) ||
        (row->mapUseLimit > 0 && t.ItemUses(mapId_, item->configID) >= row->mapUseLimit)) {
      // A limit of 0 or less means the item may be used on this map without one. With a limit of
      // 3, the fourth use is refused.
      note = "refused: off the map or over the map's use limit";
      out = {head + "0"};
      return false;
    }
    --item->count;
    out = {head + "1", BagLines::CountLine(*item)};
    // The new count and the use on this map are stored together; the count of uses is what the
    // limit above is tested against.
    return t.SetCount(id, item->count) && t.AddItemUse(mapId_, item->configID);
  });
  // The refusals above set a note, so an empty one means that storing failed. The success lines
  // already made must then not be sent.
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
        // Throwing away needs a plain item in the bag, unlocked and with at least `count` pieces;
        // asking for more than there are is refused, not cut down.
        auto item = t.Item(id);
        // The warehouse throws its items away through its own tab.
        if (!item || item->equipment || item->place != kBag || item->locked || item->count < count)
          return false;
        item->count -= count;
        out = {BagLines::CountLine(*item)};
        return t.SetCount(id, item->count);
      }))
    note = "refused: not that many unlocked in the bag";
  return out;
}

PlayRequests::Lines PlayRequests::UseItem(const Fields& f, std::string& note) {
  // One field: the target id, the item's id and the count joined by ",".
  std::int64_t target = 0, id = 0;
  std::int32_t count = 0;
  // "0,55,2" means no target, item 55, two uses.
  if (f.size() != 1 || !Parse(fields::Parts(f[0], ','), target, id, count) || count < 1) {
    note = kMalformed;
    return {};
  }
  Lines out;
  bool entered = false;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto item = t.Item(id);
        // Set by Use when the item is a town scroll; 0 means the player stays where it is.
        std::int32_t town = 0;
        if (!item) {
          note = "refused: not in this player's bag";
          return false;
        }
        if (!items_.Use(t, *item, target, count, out, note, town)) return false;
        if (town == 0) return true;
        // A town scroll takes the player to the town's start.
        Lines enter = Enter(t, town, 0, 0, 0);
        out.insert(out.end(), enter.begin(), enter.end());
        // An entry without lines returns false, which also gives back the scroll that Use took.
        return entered = !enter.empty();
      })) {
    if (note.empty()) note = kNotStored;
    return {};
  }
  // Waits for the commit like the other map changes; without it, later requests would be checked
  // against the old map.
  if (entered) Entered();
  return out;
}

// Puts a piece of equipment on a partner or takes it off.
PlayRequests::Lines PlayRequests::EquipUse(const Fields& f, std::string& note) {
  std::int64_t id = 0, partner = 0;
  std::int32_t wear = 0;
  if (!Parse(f, id, partner, wear) || (wear != 0 && wear != 1)) {
    note = kMalformed;
    return {};
  }
  // Wearer 0 means nobody. When taking off, the partner the client named is ignored.
  const std::int64_t wearer = wear == 1 ? partner : 0;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        // Taking off needs only that the piece is the player's. Putting on also needs one of the
        // player's partners and a piece that lies in the bag.
        auto item = t.Item(id);
        // Only a piece in the bag is put on; a worn one is always there.
        return item && item->equipment && (wearer == 0 || t.HasPartner(wearer)) &&
               (wearer == 0 || item->place == kBag) && t.SetWearer(id, wearer);
      })) {
    note = "refused: not this player's equipment or partner";
    return {};
  }
  return {"sEquipAttr " + std::to_string(id) + " partner " + std::to_string(wearer)};
}

// Switches the lock over; the client does not say which state it wants.
PlayRequests::Lines PlayRequests::EquipLock(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto item = t.Item(id);
        if (!item || !t.SetLocked(id, !item->locked)) return false;
        // `item` still holds the state from before the switch, so a piece that was locked is
        // reported as "0".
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
  // Positions count from 1 up to kQuickSlots.
  if (!Parse(f, pos, id) || pos < 1 || pos > kQuickSlots) {
    note = kMalformed;
    return {};
  }
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        // An id of 0 empties the position and needs no item; any other must be a plain item in the
        // bag.
        auto item = id == 0 ? std::nullopt : t.Item(id);
        return (id == 0 || (item && !item->equipment && item->place == kBag)) &&
               t.SetQuickSlot(pos, id);
      })) {
    note = "refused: not an item of this player's bag";
    return {};
  }
  return {"sQuickBar " + std::to_string(pos) + " " + std::to_string(id)};
}

PlayRequests::Lines PlayRequests::Combin(const Fields& f, std::string& note) {
  std::int32_t id = 0, num = 0;
  // The bound keeps the sums small, since the number multiplies the materials, the items made and
  // the experience.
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
        // Materials are taken before the product is given, and their lines go out in that order.
        // Pay sets the note itself when something is lacking.
        if (!BagLines::Pay(t, row->needItems, num, out, note)) return false;
        if (!BagLines::Give(*context_.content, t, row->targetItem, num, out)) return false;
        // Making 3 pieces of a recipe that adds 5 each raises its making experience by 15.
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
  if (!ParseOrRefuse(f, note, id)) return {};
  return RecipeStep(id, false, note);
}

PlayRequests::Lines PlayRequests::CombinUp(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  return RecipeStep(id, true, note);
}

// Shared by CombinLevel and CombinUp: buys the next level of a known recipe or, with `up`, its
// next stage.
PlayRequests::Lines PlayRequests::RecipeStep(std::int32_t id, bool up, std::string& note) {
  const GameContent& content = *context_.content;
  const GameContent::Recipe* row = content.RecipeRow(id);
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
        // A level is bought within the stage's highest level; the next stage once it is
        // reached, paying what the stage costs.
        const std::size_t stage = static_cast<std::size_t>(std::max(recipe->up, 1)) - 1;
        const GameContent::RecipeStage* now =
            stage < row->upIDs.size() ? content.RecipeStageRow(row->upIDs[stage]) : nullptr;
        const GameContent::Materials* cost =
            up ? (now ? &now->cost : nullptr)
               : content.RecipeLevelCost(row->levelIDs, recipe->level);
        // In a stage whose highest level is 10, levels can be bought up to 10, and the next stage
        // only opens at 10 if one follows. A missing stage row or cost closes both ways.
        const bool open = now && cost &&
                          (up ? recipe->level >= now->maxLevel && stage + 1 < row->upIDs.size()
                              : recipe->level < now->maxLevel);
        if (!open) {
          note = up ? "refused: the recipe is not at its stage's top level or at its last stage"
                    : "refused: the recipe is at its stage's top level";
          return false;
        }
        // `cost` is not null here, as `open` includes that test.
        if (!BagLines::Pay(t, *cost, 1, out, note)) return false;
        if (up) {
          ++recipe->up;
          // The line carries the value after the increase, the same that PutRecipe stores below.
          out.push_back("sCombinUp " + std::to_string(id) + " " + std::to_string(recipe->up));
        } else {
          ++recipe->level;
          out.push_back("sCombinLevel " + std::to_string(id) + " " + std::to_string(recipe->level));
        }
        return t.PutRecipe(*recipe);
      })) {
    if (note.empty()) note = kNotStored;
    return {};
  }
  return out;
}

// Raises an ability of one of the player's partners by one level against materials.
PlayRequests::Lines PlayRequests::AbilityUp(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  Lines out;
  if (!context_.db->Write(userId_, [&](PlayerTables& t) {
        auto ability = t.Ability(id);
        // Null both for an ability that is not the player's and for one without costs in the
        // content; the two share one refusal.
        const auto* costs = ability ? context_.content->AbilityCosts(ability->configID) : nullptr;
        if (!costs) {
          note = "refused: not an ability of this player's partners";
          return false;
        }
        // The list holds one cost for each step up, beginning with the step from level 1. With 9
        // costs the highest level is 10: level 9 still pays the last entry, and level 10 is
        // refused. A level below 1 would have no entry to read.
        if (ability->level < 1 || static_cast<std::size_t>(ability->level) > costs->size()) {
          note = "refused: the ability is at its highest level";
          return false;
        }
        if (!BagLines::Pay(t, (*costs)[static_cast<std::size_t>(ability->level) - 1], 1, out, note))
          return false;
        out.push_back("sAbilityAttr " + std::to_string(id) + " level " +
                      std::to_string(ability->level + 1));
        return t.SetAbilityLevel(id, ability->level + 1);
      })) {
    // Pay and the checks name their own reasons; the general note is for a write that failed
    // without one.
    if (note.empty()) note = kNotStored;
    return {};
  }
  return out;
}

}  // namespace varnos::localserver
