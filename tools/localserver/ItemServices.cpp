/*
 * Answers a player's item requests, such as moving, decomposing, composing and repairing. Answer
 * finds the handler by the request's tag; the handler parses the fields, then makes its checks and
 * changes in one callback given to the database's Write, gathering the reply lines on the way.
 * Changes are often made before a later check can fail, so the handlers rely on a false return
 * from the callback leaving nothing written. Use and GainExp work on tables and lines passed in by
 * their caller instead.
 */
#include "tools/localserver/ItemServices.h"

#include <algorithm>
#include <unordered_map>

#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"

namespace varnos::localserver {
namespace {

using namespace fields;

// Item kinds the server applies when used from the bag.
enum Kind : std::int32_t {
  // These are compared with the itemType of content rows, so the numbers must match that data. Use
  // has a case for each but kFuWen, which marks the runes that FenJie and EquipInlay accept.
  kExp = 52,
  kDrawing = 54,
  kBackTown = 55,
  kFuHuo = 56,
  kMaDao = 57,
  kFuWen = 61,
  kMpPool = 62,
  kVpPool = 127
};

// The ceiling for player values and partner experience; it still fits a signed 32-bit integer.
constexpr std::int64_t kMaxValue = 2'000'000'000;
// A partner's config_id, not the id of a partner: PartnerOfRow turns it into one.
constexpr std::int64_t kMainCharacter = 1;
// The decompose window holds at most this many lines.
constexpr std::size_t kMaxDecompose = 16;

// "id,count|id,count|" ("0" for none): positive counts, each id once.
bool Entries(const std::string& text, std::vector<std::pair<std::int64_t, std::int32_t>>& out) {
  // "0" succeeds with `out` left empty. "7,2|9,1|" gives (7,2) and (9,1), while "7,2|7,1|" fails
  // at the second 7 with the first entry already in `out`, so a caller must not use `out` after
  // false.
  if (text == "0") return true;
  for (const std::string& e : fields::Parts(text, '|')) {
    if (e.empty()) continue;
    std::int64_t id = 0;
    std::int32_t count = 0;
    if (!Parse(fields::Parts(e, ','), id, count) || count < 1 || count > ItemServices::kMaxCount ||
        std::any_of(out.begin(), out.end(), [&](const auto& p) { return p.first == id; }))
      return false;
    out.emplace_back(id, count);
  }
  return true;
}

// "id,id,..." of distinct ids, empty parts skipped where `skipEmpty` (the decompose list ends
// in ","); none on any fault.
std::vector<std::int64_t> DistinctIds(const std::string& text, bool skipEmpty) {
  std::vector<std::int64_t> ids;
  for (const std::string& e : fields::Parts(text, ',')) {
    std::int64_t id = 0;
    if (skipEmpty && e.empty()) continue;
    // One bad or repeated id discards the whole list: "4,9," with `skipEmpty` gives 4 and 9,
    // "4,4," gives nothing. Callers therefore treat an empty result as a malformed request.
    if (!ParseOne(e, id) || std::find(ids.begin(), ids.end(), id) != ids.end()) return {};
    ids.push_back(id);
  }
  return ids;
}

// An item's own quality, else its row's.
std::int32_t QualityOf(const BagItem& i, const GameContent::Item* row) {
  // A quality of 0 on the item means it has none of its own; without a row either, the result is
  // 0.
  return i.quality > 0 ? i.quality : row ? row->quality : 0;
}

// In the bag, neither locked nor worn.
bool Free(const BagItem& i) {
  return i.place == ItemServices::kBag && !i.locked && i.partnerID == 0;
}

std::string AttrLine(const BagItem& i, const char* name, std::int64_t value) {
  return std::string(i.equipment ? "sEquipAttr " : "sItemAttr ") + std::to_string(i.id) + " " +
         name + " " + std::to_string(value);
}

}  // namespace

bool ItemServices::Knows(std::string_view tag) { return Handlers().contains(tag); }

const std::unordered_map<std::string_view, ItemServices::Handler>& ItemServices::Handlers() {
  // Built once, on the first call, and used by both Knows and Answer, so a tag that is known is
  // also answered. The keys are views of string literals, which live as long as the program.
  static const std::unordered_map<std::string_view, Handler> kHandlers{
      {"cItemPlace", &ItemServices::ItemPlace},
      {"cFenJie", &ItemServices::FenJie},
      {"cCompose", &ItemServices::Compose},
      {"cCombinExchange", &ItemServices::CombinExchange},
      {"cEquipInlay", &ItemServices::EquipInlay},
      {"cEquipRuneDown", &ItemServices::EquipRuneDown},
      {"cEquipWatch", &ItemServices::EquipWatch},
      {"cRepairEquip", &ItemServices::RepairEquip},
      {"cEquipCombin", &ItemServices::EquipCombin}};
  return kHandlers;
}

ItemServices::Lines ItemServices::Answer(const std::string& tag, const Fields& fields,
                                         std::string& note) {
  auto it = Handlers().find(tag);
  if (it == Handlers().end()) {
    note = "unknown request, unanswered";
    return {};
  }
  return (this->*(it->second))(fields, note);
}

// Adds to one of the player's values and reports the new total, not the difference. `column` is
// the stored name and `name` the one in the reply; they can differ, as runePoint and rune_point
// do.
bool ItemServices::AddUserValue(PlayerTables& t, const char* column, const char* name,
                                std::int64_t add, Lines& out) {
  auto had = t.UserValue(column);
  if (!had) return false;
  // The sum is clamped, not refused: 1,999,999,990 plus 50 stores 2,000,000,000, and taking 50
  // from 30 stores 0. A caller that spends must therefore check the balance first, as RepairEquip
  // does.
  const std::int64_t now = std::clamp<std::int64_t>(*had + add, 0, kMaxValue);
  out.push_back("sUserAttr " + std::to_string(userId_) + " " + name + " " + std::to_string(now));
  return t.SetUserValue(column, now);
}

// Applies the item's effect first and takes the used count from the bag last, so an item that had
// no effect is not used up. `out` may already hold lines when this returns false, and the caller
// must then drop them along with the changes.
bool ItemServices::Use(PlayerTables& t, const BagItem& item, std::int64_t target,
                       std::int32_t count, Lines& out, std::string& note,
                       std::int32_t& townToEnter) {
  const GameContent::Item* row = content_->ItemRow(item.configID);
  if (!row || item.equipment || item.place != 0 || count < 1 || item.count < count) {
    note = "refused: not that many in the bag";
    return false;
  }
  // Widened before multiplying, since a value of 3,000,000 used 1,000 times would not fit 32 bits.
  const std::int64_t amount = std::int64_t{row->itemValue} * count;
  bool applied = false;
  switch (row->itemType) {
    case kExp: {
      // Without a target the lead partner reads it.
      const std::int64_t partner =
          target != 0
              ? target
              : t.PartnerOfRow(static_cast<std::int32_t>(t.UserValue("partnerID").value_or(0)));
      // The partner is checked for ownership before its values are touched. A reason that GainExp
      // leaves in `note` is kept by the refusal below.
      applied = t.HasPartner(partner) && GainExp(t, partner, amount, out, note);
      break;
    }
    case kDrawing: {
      // A drawing teaches its recipe once.
      if (target != 0 || count != 1 || !content_->RecipeRow(row->matID) || t.Recipe(row->matID))
        break;
      // Only the id is set, so the recipe starts from its default values. Once stored, it is what
      // makes a second drawing of the same recipe refused.
      RecipeState recipe;
      recipe.configID = row->matID;
      out.push_back("sCombin " + recipe.Record());
      applied = t.PutRecipe(recipe);
      break;
    }
    case kBackTown:
      if (count != 1 || target < 1 || target > INT32_MAX ||
          !content_->TownById(static_cast<std::int32_t>(target)))
        break;
      // The town is only handed back here; entering it is left to the caller.
      townToEnter = static_cast<std::int32_t>(target);
      applied = true;
      break;
    case kFuHuo:
      // A value that cannot be read counts as 0, so an unknown partner is refused just like one
      // that is not dying.
      if (count != 1 || t.PartnerValue(target, "dying").value_or(0) == 0) break;
      out.push_back("sPartnerAttr " + std::to_string(target) + " dying 0");
      applied = t.SetPartnerValue(target, "dying", 0);
      break;
    case kMaDao:
      // Without a target the amount fills the player's pool. With one it goes to that piece: 80 of
      // 100 plus 50 ends at 100, and the rest is lost.
      if (target == 0) {
        applied = AddUserValue(t, "durable_pool", "durable_pool", amount, out);
      } else if (auto piece = t.Item(target); piece && piece->equipment) {
        // A polish on one piece, up to its most.
        const auto now = static_cast<std::int32_t>(
            std::min<std::int64_t>(piece->durable + amount, piece->maxDurable));
        out.push_back(AttrLine(*piece, "durable", now));
        applied = t.SetDurable(target, now);
      }
      break;
    case kMpPool:
      // The pools belong to the player, so a request that names a target is refused.
      applied = target == 0 && AddUserValue(t, "mp_pool", "mp_pool", amount, out);
      break;
    case kVpPool:
      applied = target == 0 && AddUserValue(t, "vp", "vp", amount, out);
      break;
    default:
      note = "refused: the server applies nothing for item " + std::to_string(item.configID);
      return false;
  }
  if (!applied) {
    if (note.empty()) note = "refused: not a target this item can be used on";
    return false;
  }
  // The line carries what is left, as does the stored count: using 3 of 10 gives 7 in both.
  out.push_back(BagLines::CountLine(BagItem{item.id, item.configID, item.count - count}));
  return t.SetCount(item.id, item.count - count);
}

// Adds experience to one partner and raises its level as far as that reaches. The stored `exp` is
// what was gained since the current level, not a lifetime total.
bool ItemServices::GainExp(PlayerTables& t, std::int64_t partner, std::int64_t amount, Lines& out,
                           std::string& note) {
  auto row = t.PartnerValue(partner, "config_id");
  auto level = t.PartnerValue(partner, "level");
  auto exp = t.PartnerValue(partner, "exp");
  auto awake = t.PartnerValue(partner, "awake_count");
  if (!row || !level || !exp || !awake) return false;
  const std::int64_t startLevel = *level;
  // Each level's experience is used up on reaching the next, up to the awakening's cap; a
  // partner other than the main character grows no further than the team's level, the main
  // character's.
  std::int32_t cap =
      content_->PartnerMaxLevel(static_cast<std::int32_t>(*row), static_cast<std::int32_t>(*awake));
  if (*row != kMainCharacter) {
    // If the main character's level cannot be read, the team counts as level 1, which holds the
    // other partners back instead of letting them grow freely.
    const std::int64_t team = t.PartnerValue(t.PartnerOfRow(kMainCharacter), "level").value_or(1);
    if (*level >= team) {
      note = "refused: the partner stands at the team's level";
      return false;
    }
    // The lower of both limits holds: an awakening cap of 40 in a team at level 35 stops the
    // partner at 35.
    cap = static_cast<std::int32_t>(std::min<std::int64_t>(cap, team));
  }
  *exp = std::min(*exp + amount, kMaxValue);
  // With 30 stored, 250 gained and levels 5 and 6 needing 100 and 120, a partner at level 5 goes
  // from 280 to 180 to 60 and ends at level 7, if level 7 needs more than 60. A need of 0 ends the
  // loop, as it would otherwise go on to the cap for free. Experience left at the cap is kept.
  for (std::int32_t need = 0;
       *level < cap && (need = content_->PartnerLevelExp(static_cast<std::int32_t>(*level))) > 0 &&
       *exp >= need;) {
    *exp -= need;
    ++*level;
  }
  const std::string head = "sPartnerAttr " + std::to_string(partner) + " ";
  // The level is sent only when it changed, and before the experience that counts from it.
  if (*level != startLevel) out.push_back(head + "level " + std::to_string(*level));
  out.push_back(head + "exp " + std::to_string(*exp));
  return t.SetPartnerValue(partner, "level", *level) && t.SetPartnerValue(partner, "exp", *exp);
}

// Moves items between bag and warehouse or drops them from the warehouse. `getin` lists what
// leaves the bag and `getout` what leaves the warehouse; a single entry that fails refuses the
// whole request.
ItemServices::Lines ItemServices::ItemPlace(const Fields& f, std::string& note) {
  std::string getin, getout;
  std::int32_t type = 0;
  std::vector<std::pair<std::int64_t, std::int32_t>> in, out;
  // The bag window waits for the answer: a refusal is answered too, with nothing moved.
  const Lines failed{"sItemPlace"};
  if (!Parse(f, getin, getout, type) || !Entries(getin, in) || !Entries(getout, out)) {
    note = kMalformed;
    return failed;
  }
  // The warehouse tab moves both ways; the drop tab only throws warehouse items away.
  if (!(type == 3 || (type == 4 && in.empty()))) {
    note = "refused: no such move on bag tab " + std::to_string(type);
    return failed;
  }
  Lines lines;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    const auto move = [&](std::int64_t id, std::int32_t count, std::int32_t from) {
      auto item = t.Item(id);
      // The item must lie where its list says, so an id put in the wrong list is refused, not
      // moved the other way.
      if (!item || item->place != from) return false;
      if (type == 4) {
        // Dropping goes past Move, so the lock and the count are checked here. `from` is the
        // warehouse in this branch, since tab 4 is accepted only with an empty `in` list.
        if (item->locked || item->count < count) return false;
        lines.push_back(item->equipment ? "sEquipDel " + std::to_string(id)
                                        : AttrLine(*item, "num", item->count - count));
        return t.SetCount(id, item->count - count);
      }
      auto moved = t.Move(id, count, from == 0 ? kWarehouse : 0);
      if (!moved) return false;
      // A whole stack is reported by its new place alone. A split needs two lines: the stack that
      // shrank, then the one that received the count, written out in full if it was just created.
      if (moved->whole) {
        lines.push_back(AttrLine(moved->changed[0], "place", moved->changed[0].place));
      } else {
        lines.push_back(BagLines::CountLine(moved->changed[0]));
        lines.push_back(moved->created ? BagLines::ItemLine(moved->changed[1])
                                       : BagLines::CountLine(moved->changed[1]));
      }
      // Nothing in the warehouse stays on the quick bar.
      if (from == 0 && moved->whole)
        for (std::int32_t pos : t.ClearQuickSlotsOf(id))
          lines.push_back("sQuickBar " + std::to_string(pos) + " 0");
      return true;
    };
    for (const auto& [id, count] : in)
      if (!move(id, count, 0)) return false;
    for (const auto& [id, count] : out)
      if (!move(id, count, kWarehouse)) return false;
    return true;
  });
  if (!written) {
    note = "refused: an item is not there in that count, worn or locked";
    return failed;
  }
  // The bare tag closes the answer after the changes; sent alone, it is the refusal.
  lines.push_back("sItemPlace");
  return lines;
}

ItemServices::Lines ItemServices::FenJie(const Fields& f, std::string& note) {
  const std::vector<std::int64_t> ids =
      f.size() == 1 ? DistinctIds(f[0], true) : std::vector<std::int64_t>{};
  // An empty list stands for bad ids as well as for none, and both are refused before the database
  // is touched.
  if (ids.empty() || ids.size() > kMaxDecompose) {
    note = kMalformed;
    return {};
  }
  Lines out;
  std::int64_t points = 0;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    for (std::int64_t id : ids) {
      // Equipment and runes in the bag, neither worn nor locked; each gives rune points by its
      // quality.
      auto item = t.Item(id);
      const GameContent::Item* row = item ? content_->ItemRow(item->configID) : nullptr;
      if (!row || !Free(*item) || !(item->equipment || row->itemType == kFuWen)) return false;
      const std::int32_t quality = QualityOf(*item, row);
      // Quality 0 still counts as 1, so nothing is decomposed for no points. A stack counts each
      // of its runes: 3 of quality 4 give 12.
      points += std::int64_t{std::max(quality, 1)} * item->count;
      out.push_back(item->equipment ? "sEquipDel " + std::to_string(id)
                                    : AttrLine(*item, "num", 0));
      if (!t.SetCount(id, 0)) return false;
    }
    // The points are added once for the whole list, so the reply holds one line with the new
    // total.
    return AddUserValue(t, "runePoint", "rune_point", points, out);
  });
  if (!written) {
    note = "refused: not equipment or runes free to decompose";
    return {};
  }
  out.push_back("sFenJie " + std::to_string(points));
  return out;
}

ItemServices::Lines ItemServices::EquipCombin(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  std::string info;
  if (!ParseOrRefuse(f, note, id, info)) return {};
  const std::vector<std::int64_t> parts = DistinctIds(info, false);
  // The count also rejects the empty list that stands for a fault. The receiver must not be among
  // the parts, or it would be deleted by its own merge.
  if (parts.size() != kFusionParts || std::find(parts.begin(), parts.end(), id) != parts.end()) {
    note = kMalformed;
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    auto quality = [this](const BagItem& i) { return QualityOf(i, content_->ItemRow(i.configID)); };
    // The receiver may be worn; what merges into it lies free in the bag.
    auto piece = t.Item(id);
    if (!piece || !piece->equipment || piece->count < 1 || quality(*piece) != kFusionQuality) {
      note = "refused: the piece is not an orange piece of the player's";
      return false;
    }
    for (std::int64_t part : parts) {
      auto item = t.Item(part);
      // The same config id is required, so only copies of the receiver's own row can merge into
      // it.
      if (!item || !item->equipment || item->count < 1 || item->configID != piece->configID ||
          quality(*item) != kFusionQuality || !Free(*item)) {
        note = "refused: the pieces to merge are not three free orange pieces of its row";
        return false;
      }
      out.push_back("sEquipDel " + std::to_string(part));
      if (!t.SetCount(part, 0)) return false;
    }
    out.push_back("sEquipCombin " + std::to_string(id));
    return true;
  });
  return AfterWrite(written, std::move(out), note);
}

ItemServices::Lines ItemServices::Compose(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    auto item = t.Item(id);
    const GameContent::Item* row = item ? content_->ItemRow(item->configID) : nullptr;
    // Each lookup passes a null on, so the one test of `made` below also proves that `item` and
    // `row` are there.
    const GameContent::Item* made = row ? content_->ItemRow(row->composeItemID) : nullptr;
    if (!made || item->equipment || row->composeNeedCount < 1) {
      note = "refused: the item composes into nothing";
      return false;
    }
    // A known recipe's drawing could not be used any more, so it is refused before anything is
    // paid.
    if (made->itemType == kDrawing && t.Recipe(made->matID)) {
      note = "refused: the drawing's recipe is known";
      return false;
    }
    // Payment comes first, and the item is given only if it succeeds. It is asked for by config id
    // and count, not by the id of the stack in the request.
    return BagLines::Pay(t, {{item->configID, row->composeNeedCount}}, 1, out, note) &&
           BagLines::Give(*content_, t, row->composeItemID, 1, out);
  });
  return AfterWrite(written, std::move(out), note);
}

ItemServices::Lines ItemServices::CombinExchange(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  // Looked up before the write, which is skipped when the content has no such recipe.
  const GameContent::Recipe* row = content_->RecipeRow(id);
  Lines out;
  // Making experience buys one of the recipe's item.
  const bool written = row && db_->Write(userId_, [&](PlayerTables& t) {
    auto recipe = t.Recipe(id);
    // A price below 1 means the recipe has no exchange; without this test its item would be free.
    if (!recipe || row->exchangePoint < 1 || recipe->makeExp < row->exchangePoint) return false;
    // One request buys one item: making experience of 25 at a price of 10 leaves 15.
    recipe->makeExp -= row->exchangePoint;
    out.push_back("sFormulaAttr " + std::to_string(id) + " make_exp " +
                  std::to_string(recipe->makeExp));
    return t.PutRecipe(*recipe) && BagLines::Give(*content_, t, row->targetItem, 1, out);
  });
  if (!written) {
    note = "refused: the recipe is not known or its making experience too low";
    return {};
  }
  return out;
}

// Reads the piece again, so it must be called after the socket is changed to report the new state.
// Slots count from 0 here and from 1 in the line: slot 0 is sent as "slot1".
std::string ItemServices::SocketLine(PlayerTables& t, std::int64_t id, std::int32_t slot) {
  auto piece = t.Item(id);
  return "sEquipAttr " + std::to_string(id) + " slot" + std::to_string(slot + 1) + " " +
         (piece ? piece->sockets[slot] : "0");
}

ItemServices::Lines ItemServices::EquipInlay(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  std::int64_t runes[2] = {0, 0};
  // A rune id of 0 leaves that socket alone; a request with two zeros would do nothing and is
  // refused.
  if (!Parse(f, id, runes[0], runes[1]) || (runes[0] == 0 && runes[1] == 0)) {
    note = kMalformed;
    return {};
  }
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    auto piece = t.Item(id);
    if (!piece || !piece->equipment) return false;
    for (std::int32_t slot = 0; slot < 2; ++slot) {
      if (runes[slot] == 0) continue;
      // An empty socket of the rune's colour, and the rune in the bag.
      auto socket = t.Socket(id, slot);
      // Read anew for each slot, because both may name the same stack: a count of 5 becomes 4 for
      // the first socket and 3 for the second.
      auto rune = t.Item(runes[slot]);
      const GameContent::Item* row = rune ? content_->ItemRow(rune->configID) : nullptr;
      // The socket's `first` is its colour, which a rune holds in itemValue, and `second` is the
      // rune set in it, 0 for none.
      if (!socket || socket->second != 0 || !row || row->itemType != kFuWen || rune->place != 0 ||
          row->itemValue != socket->first)
        return false;
      out.push_back(BagLines::CountLine(BagItem{rune->id, rune->configID, rune->count - 1}));
      // The socket keeps the rune's config id, not the id of its stack, which is why EquipRuneDown
      // can give the rune back after that stack is gone.
      if (!t.SetCount(rune->id, rune->count - 1) || !t.SetSocketRune(id, slot, rune->configID))
        return false;
      out.push_back(SocketLine(t, id, slot));
    }
    return true;
  });
  if (!written) {
    note = "refused: no empty socket of the rune's colour, or the rune is not in the bag";
    return {};
  }
  return out;
}

ItemServices::Lines ItemServices::EquipRuneDown(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  std::int32_t slot = 0;
  if (!Parse(f, id, slot) || slot < 0 || slot > 1) {
    note = kMalformed;
    return {};
  }
  Lines out;
  // The rune goes back into the bag.
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    auto socket = t.Socket(id, slot);
    // `socket` was read before the clearing and still names the rune, which is then given back. An
    // empty socket is refused, since there would be nothing to give.
    if (!socket || socket->second == 0 || !t.SetSocketRune(id, slot, 0)) return false;
    out.push_back(SocketLine(t, id, slot));
    return BagLines::Give(*content_, t, socket->second, 1, out);
  });
  if (!written) {
    note = "refused: no rune in that socket of this player's equipment";
    return {};
  }
  return out;
}

ItemServices::Lines ItemServices::EquipWatch(const Fields& f, std::string& note) {
  std::int64_t id = 0;
  if (!ParseOrRefuse(f, note, id)) return {};
  // Any player's equipment may be looked at; nothing is written.
  std::optional<BagItem> piece;
  // Write is used only to reach the tables. The callback returns false on purpose, so its result
  // says nothing here, and `piece` alone tells whether the equipment was found.
  db_->Write(userId_, [&](PlayerTables& t) {
    piece = t.AnyEquipment(id);
    return false;
  });
  if (!piece) {
    note = "refused: no such equipment";
    return {};
  }
  return {"sEquipWatch " + piece->Record()};
}

ItemServices::Lines ItemServices::RepairEquip(const Fields& f, std::string& note) {
  if (!ParseOrRefuse(f, note)) return {};
  Lines out;
  const bool written = db_->Write(userId_, [&](PlayerTables& t) {
    // What the repair window asks: a quarter of the cost of what the formation wears (at least
    // 1) and the whole cost of the pieces in the bag.
    std::int64_t worn = 0, bag = 0;
    // The pieces are gathered first because the price of all of them must be known before one is
    // changed.
    std::vector<BagItem> repaired;
    for (const BagItem& i : t.Items()) {
      const GameContent::Item* row = content_->ItemRow(i.configID);
      // Equipment worn by a partner outside the formation is neither charged nor repaired.
      const bool counted = i.partnerID != 0
                               ? t.PartnerValue(i.partnerID, "formation").value_or(0) != 0
                               : i.place == 0;
      if (!i.equipment || !row || !counted) continue;
      (i.partnerID != 0 ? worn : bag) += std::int64_t{row->repairCost} * (i.maxDurable - i.durable);
      if (i.durable < i.maxDurable) repaired.push_back(i);
    }
    // Worn pieces costing 10 and bag pieces costing 7 make 10 / 4 = 2, plus 7, so 9 gold. The
    // minimum applies to the worn share alone: with 0 worn, the same bag costs 8.
    const std::int64_t cost = std::max<std::int64_t>(1, worn / 4) + bag;
    // This check has to come before the payment, as AddUserValue would stop at 0 and let a player
    // short of gold pay less.
    if (t.UserValue("gold").value_or(0) < cost) {
      note = "refused: the repair costs " + std::to_string(cost) + " gold";
      return false;
    }
    for (const BagItem& i : repaired) {
      out.push_back(AttrLine(i, "durable", i.maxDurable));
      if (!t.SetDurable(i.id, i.maxDurable)) return false;
    }
    return AddUserValue(t, "gold", "gold", -cost, out);
  });
  if (!written) {
    // A refusal over the price has already set its reason; a failure without one is reported as
    // not stored.
    if (note.empty()) note = kNotStored;
    return {};
  }
  out.push_back("sRepairEquip");
  return out;
}

}  // namespace varnos::localserver
