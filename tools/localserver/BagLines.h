#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/localserver/GameContent.h"

namespace varnos::localserver {

class PlayerTables;
struct BagItem;

// The bag changes that requests make inside their transaction, each with the answer lines that
// show it to the client.
class BagLines {
 public:
  using Lines = std::vector<std::string>;

  // The line that tells the client an item's new count.
  static std::string CountLine(const BagItem& item);
  // The line that hands the client a whole item or piece of equipment.
  static std::string ItemLine(const BagItem& item);
  // Adds `count` of the row to the bag and appends the lines that show it.
  static bool Give(const GameContent& content, PlayerTables& t, std::int32_t configId,
                   std::int32_t count, Lines& out);
  // Takes the materials `times` over from the bag and appends the lines that show it; false
  // (with a note) when the bag lacks them.
  static bool Pay(PlayerTables& t, const GameContent::Materials& cost, std::int32_t times,
                  Lines& out, std::string& note);
};

}  // namespace varnos::localserver
