#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace varnos::localserver {

// One item of a player's bag or one piece of equipment, as the server keeps it.
struct BagItem {
  std::int64_t id = 0;  // issued by the database, one sequence for items and equipment
  std::int32_t configID = 0;
  std::int32_t count = 0;
  std::int32_t place = 0;
  bool locked = false;
  bool equipment = false;
  std::int64_t partnerID = 0;  // the wearer, 0 for none
  std::int32_t durable = 0;
  std::int32_t maxDurable = 0;
  std::int32_t quality = 0;
  // Equipment sockets as they travel ("colour,rune,properties"), "0" for none.
  std::string sockets[2] = {"0", "0"};

  // The bag record ("," parts) or, for equipment, the equipment record ("*" parts).
  std::string Record() const;
};

// One known recipe.
struct RecipeState {
  std::int32_t configID = 0;
  std::int32_t level = 1;
  std::int32_t up = 1;
  std::int32_t makeLevel = 1;
  std::int32_t makeExp = 0;
  std::int32_t useLevel = 1;
  std::int32_t useExp = 0;

  std::string Record() const;
};

// One ability of a partner; its id is the partner's id times 100 plus its place from 1.
struct AbilityState {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int32_t level = 1;
};

// The server-kept facts of one map for one player.
enum class MapMark : std::int32_t { Resource = 0, Npc = 1, Mob = 2, Area = 3, Event = 4 };

// The tables of one player, read and written inside the transaction that Database::Write opens
// (never on their own). Every value is bound as a parameter.
class PlayerTables {
 public:
  PlayerTables(sqlite3* db, std::int64_t userId) : db_(db), userId_(userId) {}

  std::int64_t userId() const { return userId_; }
  // The open database, for the tables of other features inside the same transaction.
  sqlite3* handle() const { return db_; }
  static const char* Schema();

  // Map state. Mark is true when the fact is new.
  bool Mark(std::int32_t mapId, MapMark kind, std::int64_t value);
  bool Marked(std::int32_t mapId, MapMark kind, std::int64_t value);
  std::vector<std::int64_t> Marks(std::int32_t mapId, MapMark kind);
  std::int32_t ItemUses(std::int32_t mapId, std::int32_t configId);
  bool AddItemUse(std::int32_t mapId, std::int32_t configId);
  std::vector<std::pair<std::int32_t, std::int32_t>> ItemUseCounts(std::int32_t mapId);
  // Makes the map the player's current one and issues a new map instance; 0 on an error.
  std::int64_t EnterMap(std::int32_t mapId, std::int32_t device);
  // The player's current map and its newest instance (0, 0 when none).
  std::pair<std::int32_t, std::int64_t> CurrentMap();
  // The client id of the device that last entered a map.
  std::int32_t Device();

  // Bag.
  std::optional<BagItem> Item(std::int64_t id);
  std::vector<BagItem> Items();
  // A piece of equipment of any player (others may look at it).
  std::optional<BagItem> AnyEquipment(std::int64_t id);
  // Adds to the bag stack of that row (a new item when none), or makes a new piece of
  // equipment; the item as it is afterwards.
  std::optional<BagItem> AddItem(std::int32_t configId, std::int32_t count, bool equipment);
  // A count below 1 removes the item (and its quick-bar slots).
  bool SetCount(std::int64_t id, std::int32_t count);
  bool SetLocked(std::int64_t id, bool locked);
  bool SetWearer(std::int64_t id, std::int64_t partnerId);
  // Moves `count` of the item to another place (bag 0, warehouse 1): the whole item changes its
  // place, or the count is split off onto the first stack of that row there (a new one when
  // none). The items changed, the moved-to one last, and whether that one is new; nothing when
  // the item lacks the count or is worn.
  struct Moved {
    std::vector<BagItem> changed;
    bool whole = false;
    bool created = false;
  };
  std::optional<Moved> Move(std::int64_t id, std::int32_t count, std::int32_t place);
  bool SetDurable(std::int64_t id, std::int32_t durable);
  // Gives a piece of equipment its empty sockets (at most two).
  bool AddSockets(std::int64_t id, std::int32_t count);
  // The socket's colour and rune row (0 for empty); nothing when the piece has no such socket.
  std::optional<std::pair<std::int32_t, std::int32_t>> Socket(std::int64_t id, std::int32_t slot);
  bool SetSocketRune(std::int64_t id, std::int32_t slot, std::int32_t rune);
  // How many of that row the bag holds.
  std::int32_t CountOf(std::int32_t configId);
  // Takes that many of the row from the bag's stacks; the changed items (count 0: gone).
  std::optional<std::vector<BagItem>> Take(std::int32_t configId, std::int32_t count);

  bool SetQuickSlot(std::int32_t pos, std::int64_t itemId);
  // Empties the slots that hold the item; their positions.
  std::vector<std::int32_t> ClearQuickSlotsOf(std::int64_t itemId);
  std::vector<std::pair<std::int32_t, std::int64_t>> QuickBar();

  std::optional<RecipeState> Recipe(std::int32_t configId);
  bool PutRecipe(const RecipeState& r);
  std::vector<RecipeState> Recipes();

  bool HasPartner(std::int64_t partnerId);
  // The id of the player's partner of that row, 0 for none.
  std::int64_t PartnerOfRow(std::int32_t configId);
  // "dying" or "mp" (fixed names of the caller, never input).
  bool SetPartnerValue(std::int64_t partnerId, const char* column, std::int64_t value);
  std::optional<std::int64_t> PartnerValue(std::int64_t partnerId, const char* column);

  // How many of the player's partners stand in the formation.
  std::int32_t FormationSize();
  // Gives the partner the ability rows at level 1, placed after the abilities it has.
  bool AddAbilities(std::int64_t partnerId, const std::vector<std::int32_t>& rows);
  std::vector<AbilityState> Abilities(std::int64_t partnerId);
  // An ability of one of the player's partners.
  std::optional<AbilityState> Ability(std::int64_t id);
  bool SetAbilityLevel(std::int64_t id, std::int32_t level);

  // A field of the player's record (a fixed column name of the caller, never input).
  std::optional<std::int64_t> UserValue(const char* column);
  bool SetUserValue(const char* column, std::int64_t value);
  std::optional<std::string> UserText(const char* column);
  bool SetUserText(const char* column, const std::string& value);
  // Keeps the best exploration value reported for the map; the sum over the player's maps.
  std::optional<std::int64_t> KeepMapValue(std::int32_t mapId, std::int32_t value);

  // The seconds played, and when the account was made (seconds since 1970).
  std::int64_t PlayTime();
  bool AddPlayTime(std::int64_t seconds);
  std::int64_t AccountCreated();

  // When the client last went idle (milliseconds since 1970), taken once; 0 for none.
  bool SetIdleSince(std::int64_t ms);
  std::int64_t TakeIdleSince();

  // Counts the hero's hits (type 1) and hurts (type 0) and keeps the last hit points.
  bool AddHit(std::int32_t type, std::int32_t hp);

  // Between fights (BetweenTables.cpp): the running hang-up spots (0 for an empty place), the
  // bought triple time, and the mercenary contracts.
  struct HangUp {
    std::array<std::int32_t, 3> spots{};
    std::int64_t buyTime = 0;
  };
  HangUp HangUpState();
  bool SetHangUpState(const HangUp& h);
  struct Mercenary {
    std::int32_t config = 0, state = 0, timelong = 0;
    std::int64_t end = 0;
    std::string petinfo = "0";
  };
  std::vector<Mercenary> Mercenaries();
  std::optional<Mercenary> MercenaryOf(std::int32_t config);
  bool PutMercenary(const Mercenary& m);

  // The brave-task board, shared by every player, and the brave tasks this player took
  // (BraveTables.cpp). A taken task keeps the id it had on the board.
  struct BraveEntry {
    std::int64_t id = 0;
    std::int32_t config = 0;
    std::int64_t releaser = 0;
    std::string releaserName;
    std::int64_t created = 0;
  };
  struct HeldBrave {
    std::int64_t id = 0;
    std::int32_t config = 0;
    std::string releaserName;
    std::int64_t created = 0, start = 0;
    std::int32_t process = 0;
  };
  std::vector<BraveEntry> BraveBoard();
  std::optional<BraveEntry> BraveEntryOf(std::int64_t id);
  // The new entry's id, issued by the database and never reused.
  std::optional<std::int64_t> PostBrave(std::int32_t config, const std::string& releaserName,
                                        std::int64_t created);
  bool DropBrave(std::int64_t id);
  std::vector<HeldBrave> HeldBraves();
  std::optional<HeldBrave> HeldBraveOf(std::int64_t id);
  bool Hold(const HeldBrave& task);
  bool DropHeld(std::int64_t id);
  // The player's name as stored ("0" before one is chosen).
  std::string UserName();

 private:
  // Fills in the sockets of a piece of equipment.
  void ReadSockets(BagItem& item);

  sqlite3* db_;
  std::int64_t userId_;
};

}  // namespace varnos::localserver
