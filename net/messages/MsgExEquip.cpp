/*
 * Turns one equipment text into a record, leaving every field at its default when the count or a
 * number is wrong.
 */
#include "net/messages/MsgExEquip.h"

#include "core/base/Parse.h"
#include "data/tables/ItemRows.h"
#include "data/team/ConfigRow.h"
#include "platform/base/Text.h"

namespace varnos {

MsgExEquip::MsgExEquip(std::string_view text) {
  auto parts = engine::Split(text, ",", engine::EmptyFields::Drop);
  if (parts.size() != 3) return;
  auto equipId = Parse::Int64(parts[0]);
  auto config = Parse::Int32(parts[1]);
  if (!equipId || !config) return;
  id = *equipId;
  if (auto row = ConfigRow<BagItemData>(*config)) {
    icon = row->icon;
    type = row->itemType;
  }
  // Set even without a table row, so empty() turns false; quality "3" gives "item3".
  qualityIcon = "item" + std::string(parts[2]);
}

}  // namespace varnos
