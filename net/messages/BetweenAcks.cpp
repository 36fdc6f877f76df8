/*
 * Turns the raw info text kept by several acknowledgements into typed records, on demand when a
 * handler asks and not while the line is deserialized.
 */
#include "core/base/Parse.h"
#include "data/team/ItemInfo.h"
#include "net/messages/BraveTaskQueryAck.h"
#include "net/messages/HungUpGetAck.h"
#include "net/messages/MercenaryQueryAck.h"
#include "net/messages/MercenarySetAck.h"
#include "net/messages/RecordFields.h"
#include "platform/base/Text.h"

namespace varnos::Message {

std::vector<std::shared_ptr<IComonIconInfo>> HungUpGetAck::GetAwardList() const {
  std::vector<std::shared_ptr<IComonIconInfo>> list;
  // A text of "0" stands for no awards.
  if (info == "0") return list;
  for (std::string_view entry : engine::Split(info, ";", engine::EmptyFields::Drop)) {
    auto pieces = engine::Split(entry, ",", engine::EmptyFields::Drop);
    // Entries are "id,count": "3,10;5;7,2" asks for 10 of item 3 and 2 of item 7, and skips the
    // lone "5". Two pieces that are not numbers, as in "3,x", fail the whole list instead.
    if (pieces.size() < 2) continue;
    auto id = Parse::Int32(pieces[0]);
    auto count = Parse::Int32(pieces[1]);
    if (!id || !count) throw MsgFieldError("field 2 is not an award list");
    if (auto item = ItemInfo::NewItemInfo(*id, *count)) list.push_back(std::move(item));
  }
  return list;
}

std::vector<MsgMercenary> MercenaryQueryAck::GetMsgMercenaryList() const {
  return RecordFields::ListAt<MsgMercenary>(info, 0, "|", "a mercenary list");
}

MsgMercenary MercenarySetAck::GetMsgMercenary() const {
  return RecordFields::At<MsgMercenary>(info, 0, "a mercenary record");
}

std::vector<MsgBraveTask> BraveTaskQueryAck::GetMsgBraveTaskList() const {
  // The 1 is the position of info in the line, matching the index OnDeserialize reads it from.
  return RecordFields::ListAt<MsgBraveTask>(info, 1, "|", "a brave-task list");
}

std::vector<MsgMyBraveTask> BraveTaskQueryAck::GetMsgMyBraveTaskList() const {
  // Parses the same text as the board list but as another record type, so the caller must check
  // type first.
  return RecordFields::ListAt<MsgMyBraveTask>(info, 1, "|", "a brave-task list");
}

}  // namespace varnos::Message
