/*
 * Reads and writes one player's rows in the SQLite database: items and sockets, quick bar,
 * recipes, map progress, partners, abilities and single values of the player's own row. Methods
 * bind their arguments into statements on the connection db_, and userId_ is what ties the rows to
 * the player. Many writers count exactly one changed row as success, so an id of another player
 * comes back as a plain false. Move and Take both shrink stacks through SetCount, which also
 * removes a used-up row. No method opens a transaction, so callers that need several writes to
 * succeed together must bracket them.
 */
#include "tools/localserver/PlayerTables.h"

#include <sqlite3.h>

#include <algorithm>

#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

using Row = std::pair<std::int32_t, std::int32_t>;

// ItemOf reads these columns by position, so a column added or moved here needs the same change
// there.
constexpr const char* kItemColumns =
    "id, config_id, count, place, locked, equipment, partner_id, durable, max_durable, quality";

// Fills everything but the sockets, which live in their own table and are added by ReadSockets.
BagItem ItemOf(const SqlStatement& s) {
  BagItem i;
  i.id = s.Int(0);
  i.configID = s.Int32(1);
  i.count = s.Int32(2);
  i.place = s.Int32(3);
  i.locked = s.Int(4) != 0;
  i.equipment = s.Int(5) != 0;
  i.partnerID = s.Int(6);
  i.durable = s.Int32(7);
  i.maxDurable = s.Int32(8);
  i.quality = s.Int32(9);
  return i;
}

// A fresh piece keeps this durability until repairs exist.
constexpr std::int32_t kNewDurability = 100;

}  // namespace

// Stacks and equipment travel in different layouts. A stack with id 12, row 5, count 3, place 0
// and no lock gives "12,5,3,0,0,0". A locked piece with id 12, row 5, worn by partner 7,
// durability 80 of 100 and quality 2 gives "12*5*7*0*80*100*0*0*1*2*" followed by its two socket
// texts. A piece's count is not sent.
std::string BagItem::Record() const {
  const std::string lock = locked ? "1" : "0";
  if (!equipment)
    return std::to_string(id) + "," + std::to_string(configID) + "," + std::to_string(count) + "," +
           std::to_string(place) + ",0," + lock;
  return std::to_string(id) + "*" + std::to_string(configID) + "*" + std::to_string(partnerID) +
         "*" + std::to_string(place) + "*" + std::to_string(durable) + "*" +
         std::to_string(maxDurable) + "*0*0*" + lock + "*" + std::to_string(quality) + "*" +
         sockets[0] + "*" + sockets[1];
}

std::string RecipeState::Record() const {
  return std::to_string(configID) + "," + std::to_string(level) + "," + std::to_string(up) + "," +
         std::to_string(makeLevel) + "," + std::to_string(makeExp) + "," +
         std::to_string(useLevel) + "," + std::to_string(useExp);
}

// Every statement is IF NOT EXISTS, so running the schema again keeps the data, but a column added
// here does not reach a table that already exists. The text holds many statements and must be run
// as a script, because preparing it compiles only the first. AUTOINCREMENT on items and
// map_instances keeps the id of a deleted row from being given out again. The queries below also
// use the tables players, partners and accounts, which this schema does not create.
const char* PlayerTables::Schema() {
  return "CREATE TABLE IF NOT EXISTS items ("
         "id INTEGER PRIMARY KEY AUTOINCREMENT, "
         "user_id INTEGER NOT NULL REFERENCES players(user_id), "
         "config_id INTEGER NOT NULL, count INTEGER NOT NULL, place INTEGER NOT NULL DEFAULT 0, "
         "locked INTEGER NOT NULL DEFAULT 0, equipment INTEGER NOT NULL DEFAULT 0, "
         "partner_id INTEGER NOT NULL DEFAULT 0, durable INTEGER NOT NULL DEFAULT 0, "
         "max_durable INTEGER NOT NULL DEFAULT 0, quality INTEGER NOT NULL DEFAULT 0);"
         "CREATE INDEX IF NOT EXISTS items_of_user ON items(user_id);"
         "CREATE TABLE IF NOT EXISTS map_marks ("
         "user_id INTEGER NOT NULL, map_id INTEGER NOT NULL, kind INTEGER NOT NULL, "
         "value INTEGER NOT NULL, PRIMARY KEY (user_id, map_id, kind, value)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS item_uses ("
         "user_id INTEGER NOT NULL, map_id INTEGER NOT NULL, config_id INTEGER NOT NULL, "
         "count INTEGER NOT NULL, PRIMARY KEY (user_id, map_id, config_id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS map_instances ("
         "id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, "
         "map_id INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS map_instances_of_user ON map_instances(user_id);"
         "CREATE TABLE IF NOT EXISTS quick_bar ("
         "user_id INTEGER NOT NULL, pos INTEGER NOT NULL, item_id INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, pos)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS recipes ("
         "user_id INTEGER NOT NULL, config_id INTEGER NOT NULL, level INTEGER NOT NULL, "
         "up INTEGER NOT NULL, make_level INTEGER NOT NULL, make_exp INTEGER NOT NULL, "
         "use_level INTEGER NOT NULL, use_exp INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, config_id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS abilities ("
         "id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, partner_id INTEGER NOT NULL, "
         "config_id INTEGER NOT NULL, level INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS abilities_of_user ON abilities(user_id);"
         "CREATE TABLE IF NOT EXISTS combat_stats ("
         "user_id INTEGER PRIMARY KEY, hits INTEGER NOT NULL DEFAULT 0, "
         "hurts INTEGER NOT NULL DEFAULT 0, hp INTEGER NOT NULL DEFAULT 0);"
         "CREATE TABLE IF NOT EXISTS sockets ("
         "item_id INTEGER NOT NULL, slot INTEGER NOT NULL, color INTEGER NOT NULL, "
         "rune INTEGER NOT NULL, PRIMARY KEY (item_id, slot)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS idle_since ("
         "user_id INTEGER PRIMARY KEY, ms INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS play_times ("
         "user_id INTEGER PRIMARY KEY, seconds INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS map_values ("
         "user_id INTEGER NOT NULL, map_id INTEGER NOT NULL, value INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, map_id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS hang_up ("
         "user_id INTEGER PRIMARY KEY, spot1 INTEGER NOT NULL, spot2 INTEGER NOT NULL, "
         "spot3 INTEGER NOT NULL, buy_time INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS mercenaries ("
         "user_id INTEGER NOT NULL, config_id INTEGER NOT NULL, state INTEGER NOT NULL, "
         "timelong INTEGER NOT NULL, end_time INTEGER NOT NULL, petinfo TEXT NOT NULL, "
         "PRIMARY KEY (user_id, config_id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS brave_board ("
         "id INTEGER PRIMARY KEY AUTOINCREMENT, config_id INTEGER NOT NULL, "
         "releaser_id INTEGER NOT NULL, releaser_name TEXT NOT NULL, created INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS brave_held ("
         "id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, config_id INTEGER NOT NULL, "
         "releaser_name TEXT NOT NULL, created INTEGER NOT NULL, start_time INTEGER NOT NULL, "
         "process INTEGER NOT NULL);";
}

// True only the first time: the four columns form the primary key, so a repeated mark is ignored
// and changes no row. That lets a caller test and set in one step, for instance to grant something
// once. False therefore means either "already marked" or a failed statement; Marked tells the two
// apart.
bool PlayerTables::Mark(std::int32_t mapId, MapMark kind, std::int64_t value) {
  SqlStatement s(db_,
                 "INSERT OR IGNORE INTO map_marks (user_id, map_id, kind, value) "
                 "VALUES (?1, ?2, ?3, ?4);");
  s.Bind(1, userId_).Bind(2, mapId).Bind(3, static_cast<std::int64_t>(kind)).Bind(4, value);
  return s.Done() && sqlite3_changes(db_) == 1;
}

bool PlayerTables::Marked(std::int32_t mapId, MapMark kind, std::int64_t value) {
  SqlStatement s(db_,
                 "SELECT 1 FROM map_marks WHERE user_id = ?1 AND map_id = ?2 AND kind = ?3 AND "
                 "value = ?4;");
  s.Bind(1, userId_).Bind(2, mapId).Bind(3, static_cast<std::int64_t>(kind)).Bind(4, value);
  return s.Step() == SQLITE_ROW;
}

std::vector<std::int64_t> PlayerTables::Marks(std::int32_t mapId, MapMark kind) {
  SqlStatement s(db_,
                 "SELECT value FROM map_marks WHERE user_id = ?1 AND map_id = ?2 AND kind = ?3 "
                 "ORDER BY value;");
  s.Bind(1, userId_).Bind(2, mapId).Bind(3, static_cast<std::int64_t>(kind));
  std::vector<std::int64_t> out;
  while (s.Step() == SQLITE_ROW) out.push_back(s.Int(0));
  return out;
}

// No row means the item was not used on this map yet, so the count is 0.
std::int32_t PlayerTables::ItemUses(std::int32_t mapId, std::int32_t configId) {
  SqlStatement s(db_,
                 "SELECT count FROM item_uses WHERE user_id = ?1 AND map_id = ?2 AND "
                 "config_id = ?3;");
  s.Bind(1, userId_).Bind(2, mapId).Bind(3, configId);
  return s.Step() == SQLITE_ROW ? s.Int32(0) : 0;
}

// The first use inserts a row with count 1, and the conflict clause turns each later one into an
// increment, so no row has to be prepared beforehand.
bool PlayerTables::AddItemUse(std::int32_t mapId, std::int32_t configId) {
  SqlStatement s(db_,
                 "INSERT INTO item_uses (user_id, map_id, config_id, count) VALUES (?1, ?2, ?3, 1) "
                 "ON CONFLICT (user_id, map_id, config_id) DO UPDATE SET count = count + 1;");
  return s.Bind(1, userId_).Bind(2, mapId).Bind(3, configId).Done();
}

std::vector<Row> PlayerTables::ItemUseCounts(std::int32_t mapId) {
  SqlStatement s(db_,
                 "SELECT config_id, count FROM item_uses WHERE user_id = ?1 AND map_id = ?2 "
                 "ORDER BY config_id;");
  s.Bind(1, userId_).Bind(2, mapId);
  std::vector<Row> out;
  while (s.Step() == SQLITE_ROW) out.emplace_back(s.Int32(0), s.Int32(1));
  return out;
}

// Records the map and device in the player's row, then issues a new instance id for this visit.
// Entering the same map twice gives two different ids. Ids start at 1, which leaves 0 free to mean
// failure.
std::int64_t PlayerTables::EnterMap(std::int32_t mapId, std::int32_t device) {
  SqlStatement map(db_, "UPDATE players SET cur_map = ?1, game_client = ?2 WHERE user_id = ?3;");
  // The player's row must exist; checking the change count before the insert avoids an instance
  // for an unknown user.
  if (!map.Bind(1, mapId).Bind(2, device).Bind(3, userId_).Done() || sqlite3_changes(db_) != 1)
    return 0;
  SqlStatement s(db_, "INSERT INTO map_instances (user_id, map_id) VALUES (?1, ?2);");
  // The row id has to be read before any other insert on this connection replaces it.
  return s.Bind(1, userId_).Bind(2, mapId).Done() ? sqlite3_last_insert_rowid(db_) : 0;
}

// Pairs the map stored in the player's row with the newest instance id. The two agree because
// EnterMap writes both and ids only grow, so the highest one belongs to the latest entry.
std::pair<std::int32_t, std::int64_t> PlayerTables::CurrentMap() {
  SqlStatement s(db_,
                 "SELECT p.cur_map, (SELECT max(id) FROM map_instances WHERE user_id = ?1) "
                 "FROM players p WHERE p.user_id = ?1;");
  if (s.Bind(1, userId_).Step() != SQLITE_ROW) return {0, 0};
  return {s.Int32(0), s.Int(1)};
}

std::int32_t PlayerTables::Device() {
  SqlStatement s(db_, "SELECT game_client FROM players WHERE user_id = ?1;");
  return s.Bind(1, userId_).Step() == SQLITE_ROW ? s.Int32(0) : 0;
}

// Finds an item only if it belongs to this player and has a positive count. The inner block ends
// the item statement before ReadSockets starts its own query.
std::optional<BagItem> PlayerTables::Item(std::int64_t id) {
  std::optional<BagItem> out;
  {
    SqlStatement s(db_, std::string("SELECT ") + kItemColumns +
                            " FROM items WHERE id = ?1 AND user_id = ?2 AND count > 0;");
    if (s.Bind(1, id).Bind(2, userId_).Step() != SQLITE_ROW) return std::nullopt;
    out = ItemOf(s);
  }
  ReadSockets(*out);
  return out;
}

std::vector<BagItem> PlayerTables::Items() {
  std::vector<BagItem> out;
  {
    SqlStatement s(db_, std::string("SELECT ") + kItemColumns +
                            " FROM items WHERE user_id = ?1 AND count > 0 ORDER BY id;");
    s.Bind(1, userId_);
    while (s.Step() == SQLITE_ROW) out.push_back(ItemOf(s));
  }
  // Sockets are read after the item loop has finished, with one further query for each piece of
  // equipment; ReadSockets returns at once for stacks.
  for (BagItem& i : out) ReadSockets(i);
  return out;
}

// Turns each socket row into its wire text: color 3 with rune 0 becomes "3,0,0". The query has no
// user condition, so the caller must already have settled whose item it is.
void PlayerTables::ReadSockets(BagItem& item) {
  if (!item.equipment) return;
  // The slot becomes an index into the sockets array, so the range condition is what keeps the
  // write below within its two entries. A slot without a row keeps the text the item came with.
  SqlStatement s(db_,
                 "SELECT slot, color, rune FROM sockets WHERE item_id = ?1 AND slot >= 0 AND "
                 "slot < 2 ORDER BY slot;");
  s.Bind(1, item.id);
  while (s.Step() == SQLITE_ROW)
    item.sockets[s.Int32(0)] = std::to_string(s.Int32(1)) + "," + std::to_string(s.Int32(2)) + ",0";
}

// Gives a piece up to two empty sockets; a count of 5 still makes slots 0 and 1, and a count of 0
// succeeds without writing. A slot that already exists breaks the primary key and ends in false,
// so this is meant for a piece without sockets.
bool PlayerTables::AddSockets(std::int64_t id, std::int32_t count) {
  for (std::int32_t slot = 0; slot < std::min(count, 2); ++slot) {
    // Selecting from items makes the insert depend on ownership: a foreign id or a plain stack
    // yields no row, and the change count is 0 instead of 1.
    SqlStatement s(db_,
                   "INSERT INTO sockets (item_id, slot, color, rune) SELECT id, ?2, 0, 0 FROM "
                   "items WHERE id = ?1 AND user_id = ?3 AND equipment = 1;");
    if (!s.Bind(1, id).Bind(2, slot).Bind(3, userId_).Done() || sqlite3_changes(db_) != 1)
      return false;
  }
  return true;
}

// The sockets table has no user column, so the join to items supplies the ownership check. Nullopt
// means there is no such socket on an item of this player, while a pair with rune 0 is a socket as
// AddSockets creates it.
std::optional<std::pair<std::int32_t, std::int32_t>> PlayerTables::Socket(std::int64_t id,
                                                                          std::int32_t slot) {
  SqlStatement s(db_,
                 "SELECT s.color, s.rune FROM sockets s JOIN items i ON i.id = s.item_id "
                 "WHERE s.item_id = ?1 AND s.slot = ?2 AND i.user_id = ?3;");
  if (s.Bind(1, id).Bind(2, slot).Bind(3, userId_).Step() != SQLITE_ROW) return std::nullopt;
  return std::pair{s.Int32(0), s.Int32(1)};
}

// Only replaces the rune of an existing socket and leaves its color alone. What was in the socket
// before is overwritten, so a caller that needs the old rune must read it with Socket first.
bool PlayerTables::SetSocketRune(std::int64_t id, std::int32_t slot, std::int32_t rune) {
  SqlStatement s(db_,
                 "UPDATE sockets SET rune = ?3 WHERE item_id = ?1 AND slot = ?2 AND item_id IN "
                 "(SELECT id FROM items WHERE user_id = ?4);");
  return s.Bind(1, id).Bind(2, slot).Bind(3, rune).Bind(4, userId_).Done() &&
         sqlite3_changes(db_) == 1;
}

// Unlike Item, this has no user condition and finds a piece of any player. Its result must not be
// taken as proof of ownership; the methods that change items still check the user themselves.
std::optional<BagItem> PlayerTables::AnyEquipment(std::int64_t id) {
  SqlStatement s(db_, std::string("SELECT ") + kItemColumns +
                          " FROM items WHERE id = ?1 AND equipment = 1 AND count > 0;");
  if (s.Bind(1, id).Step() != SQLITE_ROW) return std::nullopt;
  BagItem piece = ItemOf(s);
  ReadSockets(piece);
  return piece;
}

// Adds to an existing stack where it can and otherwise inserts a row. With 3 of row 5 in the bag,
// adding 2 returns the old item with count 5. Equipment never stacks: each call creates one piece
// with count 1, whatever positive count is given. The item is read back through Item, so the
// caller gets the stored state.
std::optional<BagItem> PlayerTables::AddItem(std::int32_t configId, std::int32_t count,
                                             bool equipment) {
  if (count < 1) return std::nullopt;
  if (!equipment) {
    // Only a stack at place 0 is joined, the place a new row gets by default. Taking the lowest id
    // makes the choice the same each time if there are several.
    SqlStatement find(db_,
                      "SELECT id FROM items WHERE user_id = ?1 AND config_id = ?2 AND "
                      "equipment = 0 AND place = 0 AND count > 0 ORDER BY id LIMIT 1;");
    if (find.Bind(1, userId_).Bind(2, configId).Step() == SQLITE_ROW) {
      const std::int64_t id = find.Int(0);
      // The id comes from the query above, which already matched the user.
      SqlStatement add(db_, "UPDATE items SET count = count + ?1 WHERE id = ?2;");
      if (!add.Bind(1, count).Bind(2, id).Done()) return std::nullopt;
      return Item(id);
    }
  }
  // Parameter 5 is used twice, so a new piece starts with its durability equal to its maximum, and
  // a stack has 0 for both.
  SqlStatement s(db_,
                 "INSERT INTO items (user_id, config_id, count, equipment, durable, max_durable) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?5);");
  s.Bind(1, userId_).Bind(2, configId).Bind(3, equipment ? 1 : count);
  s.Bind(4, equipment ? 1 : 0).Bind(5, equipment ? kNewDurability : 0);
  if (!s.Done()) return std::nullopt;
  return Item(sqlite3_last_insert_rowid(db_));
}

// Stores the new count, or removes the item when the count falls below 1, so that no empty rows
// stay behind. The caller passes the final count, not a difference.
bool PlayerTables::SetCount(std::int64_t id, std::int32_t count) {
  if (count < 1) {
    // The quick bar and socket rows go first. The socket deletion looks up the owner in items and
    // would match nothing once the item row is gone.
    SqlStatement slots(db_, "DELETE FROM quick_bar WHERE user_id = ?1 AND item_id = ?2;");
    SqlStatement sockets(db_,
                         "DELETE FROM sockets WHERE item_id = ?1 AND item_id IN "
                         "(SELECT id FROM items WHERE user_id = ?2);");
    SqlStatement s(db_, "DELETE FROM items WHERE id = ?1 AND user_id = ?2;");
    // The change count belongs to the last deletion, so true means the item row itself was
    // removed; having no quick slot or socket is no failure.
    return slots.Bind(1, userId_).Bind(2, id).Done() &&
           sockets.Bind(1, id).Bind(2, userId_).Done() && s.Bind(1, id).Bind(2, userId_).Done() &&
           sqlite3_changes(db_) == 1;
  }
  SqlStatement s(db_, "UPDATE items SET count = ?1 WHERE id = ?2 AND user_id = ?3;");
  return s.Bind(1, count).Bind(2, id).Bind(3, userId_).Done() && sqlite3_changes(db_) == 1;
}

bool PlayerTables::SetLocked(std::int64_t id, bool locked) {
  SqlStatement s(db_, "UPDATE items SET locked = ?1 WHERE id = ?2 AND user_id = ?3;");
  return s.Bind(1, locked ? 1 : 0).Bind(2, id).Bind(3, userId_).Done() && sqlite3_changes(db_) == 1;
}

// Partner 0 takes the piece off, since Move treats any other partner id as worn. The partner id is
// stored as given; HasPartner answers whether it is the player's.
bool PlayerTables::SetWearer(std::int64_t id, std::int64_t partnerId) {
  SqlStatement s(db_,
                 "UPDATE items SET partner_id = ?1 WHERE id = ?2 AND user_id = ?3 AND "
                 "equipment = 1;");
  return s.Bind(1, partnerId).Bind(2, id).Bind(3, userId_).Done() && sqlite3_changes(db_) == 1;
}

// Moves part or all of an item to another place and lists the changed records, source first. Say 5
// are held: moving 2 to a place without a matching stack leaves 3 and creates a row of 2. Moving
// all 5 there keeps the row and its id. Moving all 5 onto a stack of 4 deletes the source, reports
// it with count 0 and reports the target with 9. A nullopt from a later step can follow writes
// already made.
std::optional<PlayerTables::Moved> PlayerTables::Move(std::int64_t id, std::int32_t count,
                                                      std::int32_t place) {
  auto item = Item(id);
  // A worn piece has to be taken off before it can move, and a move to the same place is refused.
  if (!item || count < 1 || item->count < count || item->place == place || item->partnerID != 0)
    return std::nullopt;
  std::optional<std::int64_t> stack;
  // Equipment looks for no stack to join, and with the count of 1 that AddItem gives it, it always
  // takes the whole-row branch below.
  if (!item->equipment) {
    SqlStatement find(db_,
                      "SELECT id FROM items WHERE user_id = ?1 AND config_id = ?2 AND "
                      "equipment = 0 AND place = ?3 AND count > 0 ORDER BY id LIMIT 1;");
    if (find.Bind(1, userId_).Bind(2, item->configID).Bind(3, place).Step() == SQLITE_ROW)
      stack = find.Int(0);
  }
  Moved out;
  // Updating the place keeps the item id, so quick slots that point to it remain valid.
  if (count == item->count && !stack) {
    SqlStatement s(db_, "UPDATE items SET place = ?1 WHERE id = ?2 AND user_id = ?3;");
    if (!s.Bind(1, place).Bind(2, id).Bind(3, userId_).Done()) return std::nullopt;
    item->place = place;
    out.changed.push_back(*item);
    out.whole = true;
    return out;
  }
  item->count -= count;
  // At 0 this deletes the row together with its quick slots, while the local copy still carries
  // the count of 0 to report.
  if (!SetCount(id, item->count)) return std::nullopt;
  out.changed.push_back(*item);
  if (stack) {
    SqlStatement add(db_, "UPDATE items SET count = count + ?1 WHERE id = ?2;");
    if (!add.Bind(1, count).Bind(2, *stack).Done()) return std::nullopt;
  } else {
    // The split-off stack inherits the lock. When joining an existing stack, that stack's own lock
    // stays as it is.
    SqlStatement s(db_,
                   "INSERT INTO items (user_id, config_id, count, place, locked) "
                   "VALUES (?1, ?2, ?3, ?4, ?5);");
    s.Bind(1, userId_).Bind(2, item->configID).Bind(3, count).Bind(4, place);
    if (!s.Bind(5, item->locked ? 1 : 0).Done()) return std::nullopt;
    stack = sqlite3_last_insert_rowid(db_);
    out.created = true;
  }
  auto moved = Item(*stack);
  if (!moved) return std::nullopt;
  out.changed.push_back(*moved);
  return out;
}

bool PlayerTables::SetDurable(std::int64_t id, std::int32_t durable) {
  SqlStatement s(db_,
                 "UPDATE items SET durable = ?1 WHERE id = ?2 AND user_id = ?3 AND equipment = 1;");
  return s.Bind(1, durable).Bind(2, id).Bind(3, userId_).Done() && sqlite3_changes(db_) == 1;
}

// Counts over all stacks of the row at place 0, the same ones Take draws from, so it can tell
// beforehand whether Take will find enough. The coalesce turns the NULL sum of no rows into 0.
std::int32_t PlayerTables::CountOf(std::int32_t configId) {
  SqlStatement s(db_,
                 "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND "
                 "config_id = ?2 AND place = 0 AND equipment = 0;");
  return s.Bind(1, userId_).Bind(2, configId).Step() == SQLITE_ROW ? s.Int32(0) : 0;
}

// Uses up stacks from the oldest id on. Taking 7 from stacks of 4 and 5 empties the first, leaves
// 2 in the second and returns both with counts 0 and 2. A shortage shows only after the stacks
// were reduced, so nullopt does not mean that nothing changed; compare with CountOf first or roll
// back.
std::optional<std::vector<BagItem>> PlayerTables::Take(std::int32_t configId, std::int32_t count) {
  std::vector<BagItem> stacks;
  {
    // The stacks are collected before the first change, because SetCount deletes rows from the
    // table this query walks.
    SqlStatement s(db_, std::string("SELECT ") + kItemColumns +
                            " FROM items WHERE user_id = ?1 AND config_id = ?2 AND place = 0 "
                            "AND equipment = 0 AND count > 0 ORDER BY id;");
    s.Bind(1, userId_).Bind(2, configId);
    while (s.Step() == SQLITE_ROW) stacks.push_back(ItemOf(s));
  }
  std::vector<BagItem> changed;
  for (BagItem& i : stacks) {
    if (count == 0) break;
    const std::int32_t taken = std::min(count, i.count);
    i.count -= taken;
    count -= taken;
    if (!SetCount(i.id, i.count)) return std::nullopt;
    changed.push_back(i);
  }
  if (count > 0) return std::nullopt;
  return changed;
}

// Item id 0 empties the position, and any other id replaces what was there. One item may sit on
// several positions, since only the position is unique, and the id is stored without a look at
// items.
bool PlayerTables::SetQuickSlot(std::int32_t pos, std::int64_t itemId) {
  if (itemId == 0) {
    SqlStatement s(db_, "DELETE FROM quick_bar WHERE user_id = ?1 AND pos = ?2;");
    return s.Bind(1, userId_).Bind(2, pos).Done();
  }
  SqlStatement s(db_,
                 "INSERT INTO quick_bar (user_id, pos, item_id) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (user_id, pos) DO UPDATE SET item_id = excluded.item_id;");
  return s.Bind(1, userId_).Bind(2, pos).Bind(3, itemId).Done();
}

// Returns the freed positions so that the caller can report them, which is why they are read
// before the deletion. SetCount also clears the slots when it removes an item; to learn the
// positions, call this before the count drops to 0.
std::vector<std::int32_t> PlayerTables::ClearQuickSlotsOf(std::int64_t itemId) {
  std::vector<std::int32_t> out;
  {
    SqlStatement s(db_, "SELECT pos FROM quick_bar WHERE user_id = ?1 AND item_id = ?2;");
    s.Bind(1, userId_).Bind(2, itemId);
    while (s.Step() == SQLITE_ROW) out.push_back(s.Int32(0));
  }
  SqlStatement s(db_, "DELETE FROM quick_bar WHERE user_id = ?1 AND item_id = ?2;");
  s.Bind(1, userId_).Bind(2, itemId).Done();
  return out;
}

std::vector<std::pair<std::int32_t, std::int64_t>> PlayerTables::QuickBar() {
  SqlStatement s(db_, "SELECT pos, item_id FROM quick_bar WHERE user_id = ?1 ORDER BY pos;");
  s.Bind(1, userId_);
  std::vector<std::pair<std::int32_t, std::int64_t>> out;
  while (s.Step() == SQLITE_ROW) out.emplace_back(s.Int32(0), s.Int(1));
  return out;
}

std::optional<RecipeState> PlayerTables::Recipe(std::int32_t configId) {
  SqlStatement s(db_,
                 "SELECT config_id, level, up, make_level, make_exp, use_level, use_exp "
                 "FROM recipes WHERE user_id = ?1 AND config_id = ?2;");
  if (s.Bind(1, userId_).Bind(2, configId).Step() != SQLITE_ROW) return std::nullopt;
  return RecipeState{s.Int32(0), s.Int32(1), s.Int32(2), s.Int32(3),
                     s.Int32(4), s.Int32(5), s.Int32(6)};
}

// Replaces the whole row, so a change to one value needs the complete state, usually read with
// Recipe first.
bool PlayerTables::PutRecipe(const RecipeState& r) {
  SqlStatement s(db_,
                 "INSERT OR REPLACE INTO recipes (user_id, config_id, level, up, make_level, "
                 "make_exp, use_level, use_exp) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);");
  s.Bind(1, userId_).Bind(2, r.configID).Bind(3, r.level).Bind(4, r.up).Bind(5, r.makeLevel);
  return s.Bind(6, r.makeExp).Bind(7, r.useLevel).Bind(8, r.useExp).Done();
}

std::vector<RecipeState> PlayerTables::Recipes() {
  SqlStatement s(db_,
                 "SELECT config_id, level, up, make_level, make_exp, use_level, use_exp "
                 "FROM recipes WHERE user_id = ?1 ORDER BY config_id;");
  s.Bind(1, userId_);
  std::vector<RecipeState> out;
  while (s.Step() == SQLITE_ROW)
    out.push_back(RecipeState{s.Int32(0), s.Int32(1), s.Int32(2), s.Int32(3), s.Int32(4),
                              s.Int32(5), s.Int32(6)});
  return out;
}

bool PlayerTables::HasPartner(std::int64_t partnerId) {
  SqlStatement s(db_, "SELECT 1 FROM partners WHERE id = ?1 AND user_id = ?2;");
  return s.Bind(1, partnerId).Bind(2, userId_).Step() == SQLITE_ROW;
}

// A player can own several partners of the same row; the one with the lowest id is chosen, and 0
// means none.
std::int64_t PlayerTables::PartnerOfRow(std::int32_t configId) {
  SqlStatement s(db_,
                 "SELECT id FROM partners WHERE config_id = ?1 AND user_id = ?2 ORDER BY id "
                 "LIMIT 1;");
  return s.Bind(1, configId).Bind(2, userId_).Step() == SQLITE_ROW ? s.Int(0) : 0;
}

bool PlayerTables::SetPartnerValue(std::int64_t partnerId, const char* column, std::int64_t value) {
  // SQL parameters cannot stand for column names, so the name is joined into the statement. It
  // must be a fixed name from the code, never text from a message. The same holds for the other
  // methods that take a column.
  SqlStatement s(
      db_, std::string("UPDATE partners SET ") + column + " = ?1 WHERE id = ?2 AND user_id = ?3;");
  return s.Bind(1, value).Bind(2, partnerId).Bind(3, userId_).Done() && sqlite3_changes(db_) == 1;
}

// Nullopt means the partner is not this player's, which keeps it apart from a stored value of 0.
std::optional<std::int64_t> PlayerTables::PartnerValue(std::int64_t partnerId, const char* column) {
  SqlStatement s(
      db_, std::string("SELECT ") + column + " FROM partners WHERE id = ?1 AND user_id = ?2;");
  if (s.Bind(1, partnerId).Bind(2, userId_).Step() != SQLITE_ROW) return std::nullopt;
  return s.Int(0);
}

std::int32_t PlayerTables::FormationSize() {
  SqlStatement s(db_, "SELECT COUNT(*) FROM partners WHERE user_id = ?1 AND formation > 0;");
  return s.Bind(1, userId_).Step() == SQLITE_ROW ? s.Int32(0) : 0;
}

// Ability ids are built from the partner id: if partner 7 already has two abilities, the next ones
// get 703 and 704. The numbering goes on from the current count, so it relies on abilities not
// being removed singly, and 100 of them fit before the ids reach partner 8's range. A failed
// insert stops the loop but keeps the rows added before it.
bool PlayerTables::AddAbilities(std::int64_t partnerId, const std::vector<std::int32_t>& rows) {
  auto place = static_cast<std::int64_t>(Abilities(partnerId).size());
  for (std::int32_t row : rows) {
    SqlStatement s(db_,
                   "INSERT INTO abilities (id, user_id, partner_id, config_id, level) "
                   "VALUES (?1, ?2, ?3, ?4, 1);");
    s.Bind(1, partnerId * 100 + ++place).Bind(2, userId_).Bind(3, partnerId).Bind(4, row);
    if (!s.Done()) return false;
  }
  return true;
}

std::vector<AbilityState> PlayerTables::Abilities(std::int64_t partnerId) {
  SqlStatement s(db_,
                 "SELECT id, config_id, level FROM abilities WHERE partner_id = ?1 AND "
                 "user_id = ?2 ORDER BY id;");
  s.Bind(1, partnerId).Bind(2, userId_);
  std::vector<AbilityState> out;
  while (s.Step() == SQLITE_ROW) out.push_back({s.Int(0), s.Int32(1), s.Int32(2)});
  return out;
}

// The ability id alone identifies the row; the user condition makes another player's ability look
// absent.
std::optional<AbilityState> PlayerTables::Ability(std::int64_t id) {
  SqlStatement s(db_, "SELECT id, config_id, level FROM abilities WHERE id = ?1 AND user_id = ?2;");
  if (s.Bind(1, id).Bind(2, userId_).Step() != SQLITE_ROW) return std::nullopt;
  return AbilityState{s.Int(0), s.Int32(1), s.Int32(2)};
}

bool PlayerTables::SetAbilityLevel(std::int64_t id, std::int32_t level) {
  SqlStatement s(db_, "UPDATE abilities SET level = ?1 WHERE id = ?2 AND user_id = ?3;");
  return s.Bind(1, level).Bind(2, id).Bind(3, userId_).Done() && sqlite3_changes(db_) == 1;
}

std::optional<std::int64_t> PlayerTables::UserValue(const char* column) {
  SqlStatement s(db_, std::string("SELECT ") + column + " FROM players WHERE user_id = ?1;");
  if (s.Bind(1, userId_).Step() != SQLITE_ROW) return std::nullopt;
  return s.Int(0);
}

bool PlayerTables::SetUserValue(const char* column, std::int64_t value) {
  SqlStatement s(db_, std::string("UPDATE players SET ") + column + " = ?1 WHERE user_id = ?2;");
  return s.Bind(1, value).Bind(2, userId_).Done() && sqlite3_changes(db_) == 1;
}

// The text counterpart of UserValue: nullopt stands for a missing player, not for an empty text.
std::optional<std::string> PlayerTables::UserText(const char* column) {
  SqlStatement s(db_, std::string("SELECT ") + column + " FROM players WHERE user_id = ?1;");
  if (s.Bind(1, userId_).Step() != SQLITE_ROW) return std::nullopt;
  return s.Text(0);
}

bool PlayerTables::SetUserText(const char* column, const std::string& value) {
  SqlStatement s(db_, std::string("UPDATE players SET ") + column + " = ?1 WHERE user_id = ?2;");
  return s.Bind(1, value).Bind(2, userId_).Done() && sqlite3_changes(db_) == 1;
}

// Keeps the best value for each map and returns the sum over all maps. With 3 on one map and 5 on
// another the result is 8; reporting 2 for the first map leaves it at 3 and the sum at 8, while
// reporting 4 raises it to 9.
std::optional<std::int64_t> PlayerTables::KeepMapValue(std::int32_t mapId, std::int32_t value) {
  SqlStatement keep(db_,
                    "INSERT INTO map_values (user_id, map_id, value) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (user_id, map_id) DO UPDATE SET value = max(value, ?3);");
  if (!keep.Bind(1, userId_).Bind(2, mapId).Bind(3, value).Done()) return std::nullopt;
  SqlStatement sum(db_, "SELECT coalesce(sum(value), 0) FROM map_values WHERE user_id = ?1;");
  if (sum.Bind(1, userId_).Step() != SQLITE_ROW) return std::nullopt;
  return sum.Int(0);
}

bool PlayerTables::SetIdleSince(std::int64_t ms) {
  SqlStatement s(db_, "INSERT OR REPLACE INTO idle_since (user_id, ms) VALUES (?1, ?2);");
  return s.Bind(1, userId_).Bind(2, ms).Done();
}

// Reads the stored start time and deletes it, so a second call gives 0 and the same idle span is
// not counted twice. If the deletion fails, 0 is returned as well, because the time would still be
// there for the next call.
std::int64_t PlayerTables::TakeIdleSince() {
  std::int64_t since = 0;
  {
    SqlStatement s(db_, "SELECT ms FROM idle_since WHERE user_id = ?1;");
    if (s.Bind(1, userId_).Step() == SQLITE_ROW) since = s.Int(0);
  }
  SqlStatement s(db_, "DELETE FROM idle_since WHERE user_id = ?1;");
  return s.Bind(1, userId_).Done() ? since : 0;
}

std::int64_t PlayerTables::PlayTime() {
  SqlStatement s(db_, "SELECT seconds FROM play_times WHERE user_id = ?1;");
  return s.Bind(1, userId_).Step() == SQLITE_ROW ? s.Int(0) : 0;
}

// Adds to the total, so the caller passes only the seconds since its last call. The first call
// creates the row.
bool PlayerTables::AddPlayTime(std::int64_t seconds) {
  SqlStatement s(db_,
                 "INSERT INTO play_times (user_id, seconds) VALUES (?1, ?2) "
                 "ON CONFLICT (user_id) DO UPDATE SET seconds = seconds + ?2;");
  return s.Bind(1, userId_).Bind(2, seconds).Done();
}

// The creation time belongs to the account, so it is reached through the account id in the
// player's row; 0 means no match.
std::int64_t PlayerTables::AccountCreated() {
  SqlStatement s(db_,
                 "SELECT a.created FROM accounts a JOIN players p ON p.account_id = a.id "
                 "WHERE p.user_id = ?1;");
  return s.Bind(1, userId_).Step() == SQLITE_ROW ? s.Int(0) : 0;
}

// Type 1 counts as a hit and type 0 as a hurt; other types change neither counter, but hp is
// stored in every case. Starting without a row, type 1 with hp 80 gives 1, 0, 80, and type 0 with
// hp 65 then gives 1, 1, 65: the counters add up while hp is the latest value.
bool PlayerTables::AddHit(std::int32_t type, std::int32_t hp) {
  SqlStatement s(db_,
                 "INSERT INTO combat_stats (user_id, hits, hurts, hp) VALUES (?1, ?2, ?3, ?4) "
                 "ON CONFLICT (user_id) DO UPDATE SET hits = hits + ?2, hurts = hurts + ?3, "
                 "hp = ?4;");
  return s.Bind(1, userId_)
      .Bind(2, type == 1 ? 1 : 0)
      .Bind(3, type == 0 ? 1 : 0)
      .Bind(4, hp)
      .Done();
}

}  // namespace varnos::localserver
