#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnos::localserver {

class Database;
class GameContent;
class PlayerTables;
struct BagItem;

// The bag's services: moving items between the bag and the warehouse, the effects of the bag
// items the server applies, decomposing, composing, exchanging recipe experience, runes,
// inspecting, repairing and fusing equipment. Claims are checked against the content and the
// player's tables, refusals logged; each request is one transaction, answered once committed.
class ItemServices {
 public:
  using Lines = std::vector<std::string>;
  using Fields = std::vector<std::string>;
  // An item's place: only what is in the bag is used, worn or put on the quick bar.
  static constexpr std::int32_t kBag = 0;
  static constexpr std::int32_t kWarehouse = 1;
  // Far beyond any stack the sample game makes.
  static constexpr std::int32_t kMaxCount = 1'000'000;
  // A fusion takes three pieces of this quality (orange) into one of the same.
  static constexpr std::int32_t kFusionQuality = 5;
  static constexpr std::size_t kFusionParts = 3;

  ItemServices(Database* db, const GameContent* content, std::int64_t userId)
      : db_(db), content_(content), userId_(userId) {}

  static bool Knows(std::string_view tag);
  Lines Answer(const std::string& tag, const Fields& fields, std::string& note);

  // Applies `count` uses of the bag item on the target (0 for none) and takes them from the
  // bag, appending the lines that show it; false (with a note) when the server applies nothing
  // for that item or the target is not the player's. A town scroll names the town to enter.
  bool Use(PlayerTables& t, const BagItem& item, std::int64_t target, std::int32_t count,
           Lines& out, std::string& note, std::int32_t& townToEnter);
  // Experience for a partner, with the levels it reaches (up to its cap) and their lines.
  bool GainExp(PlayerTables& t, std::int64_t partner, std::int64_t amount, Lines& out,
               std::string& note);
  // A user value raised by `add` (bounded), with its "sUserAttr" line.
  bool AddUserValue(PlayerTables& t, const char* column, const char* name, std::int64_t add,
                    Lines& out);

 private:
  using Handler = Lines (ItemServices::*)(const Fields&, std::string&);
  static const std::unordered_map<std::string_view, Handler>& Handlers();

  Lines ItemPlace(const Fields& f, std::string& note);
  Lines FenJie(const Fields& f, std::string& note);
  Lines Compose(const Fields& f, std::string& note);
  Lines CombinExchange(const Fields& f, std::string& note);
  Lines EquipInlay(const Fields& f, std::string& note);
  Lines EquipRuneDown(const Fields& f, std::string& note);
  // The "sEquipAttr" line of a socket as it is now.
  static std::string SocketLine(PlayerTables& t, std::int64_t id, std::int32_t slot);
  Lines EquipWatch(const Fields& f, std::string& note);
  Lines RepairEquip(const Fields& f, std::string& note);
  // Three pieces of the receiver's row, all of the top quality, merged into it: they go.
  Lines EquipCombin(const Fields& f, std::string& note);

  Database* db_;
  const GameContent* content_;
  std::int64_t userId_;
};

}  // namespace varnos::localserver
