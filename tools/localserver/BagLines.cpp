/*
 * Changes a player's bag through PlayerTables and words each change as a line for the client. Give
 * and Pay append to the caller's list as they go, so after a false the list may hold lines of
 * steps already done; the caller must drop them and fail its transaction.
 */
#include "tools/localserver/BagLines.h"

#include "tools/localserver/PlayerTables.h"

namespace varnos::localserver {

std::string BagLines::CountLine(const BagItem& item) {
  return "sItemAttr " + std::to_string(item.id) + " num " + std::to_string(item.count);
}

std::string BagLines::ItemLine(const BagItem& item) {
  return (item.equipment ? "sEquip " : "sItem ") + item.Record();
}

bool BagLines::Give(const GameContent& content, PlayerTables& t, std::int32_t configId,
                    std::int32_t count, Lines& out) {
  const GameContent::Item* row = content.ItemRow(configId);
  if (!row) return false;
  // Equipment is added piece by piece, each with its own id and line; a stack is added in one
  // step.
  for (std::int32_t made = 0; made < (row->equipment() ? count : 1); ++made) {
    auto item = t.AddItem(configId, row->equipment() ? 1 : count, row->equipment());
    if (!item) return false;
    // A new piece comes with the empty sockets of its row.
    if (row->equipment() && row->maxSlotNum > 0) {
      if (!t.AddSockets(item->id, row->maxSlotNum)) return false;
      // Read again so that the line shows the sockets just added.
      item = t.Item(item->id);
      if (!item) return false;
    }
    // A known stack changes its count; a new item arrives whole.
    out.push_back(!row->equipment() && item->count != count ? CountLine(*item) : ItemLine(*item));
  }
  return true;
}

bool BagLines::Pay(PlayerTables& t, const GameContent::Materials& cost, std::int32_t times,
                   Lines& out, std::string& note) {
  for (const auto& [item, count] : cost) {
    // `times` multiplies each material: a cost of 3 paid 4 times takes 12.
    auto taken = t.Take(item, count * times);
    if (!taken) {
      note = "refused: the materials are not in the bag";
      return false;
    }
    for (const BagItem& i : *taken) out.push_back(CountLine(i));
  }
  return true;
}

}  // namespace varnos::localserver
