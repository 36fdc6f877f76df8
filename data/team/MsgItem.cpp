/*
 * Turns a six-part bag record into a MsgItem, with the slot list as a nested split.
 */
#include "data/team/MsgItem.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgItem> MsgItem::Parse(std::string_view text) {
  auto parts = engine::Split(text, ",", engine::EmptyFields::Drop);
  if (parts.size() < 6) return std::nullopt;
  auto id = Parse::Int64(parts[0]);
  auto config = Parse::Int32(parts[1]);
  auto count = Parse::Int32(parts[2]);
  auto place = Parse::Int32(parts[3]);
  if (!id || !config || !count || !place) return std::nullopt;
  MsgItem item;
  item.id = *id;
  item.configID = *config;
  item.count = *count;
  item.place = *place;
  // "3;5" gives the slots 3 and 5. "0" leaves slots absent, which differs from ";", whose empty
  // entries are dropped to give a present but empty list.
  if (parts[4] != "0") {
    std::vector<std::int32_t> slots;
    for (std::string_view s : engine::Split(parts[4], ";", engine::EmptyFields::Drop)) {
      auto n = Parse::Int32(s);
      if (!n) return std::nullopt;
      slots.push_back(*n);
    }
    item.slots = std::move(slots);
  }
  item.haslock = parts[5] == "1";
  return item;
}

}  // namespace varnos
