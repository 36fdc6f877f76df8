/*
 * Turns the stored text into partner records, all or none.
 */
#include "net/messages/LoadPartnerAck.h"

#include "platform/base/Text.h"

namespace varnos::Message {

std::vector<MsgPartner> LoadPartnerAck::GetPartnerList() const {
  std::vector<MsgPartner> list;
  if (info == "0") return list;
  std::size_t index = 0;
  for (std::string_view text : engine::Split(info, "|", engine::EmptyFields::Drop)) {
    auto partner = MsgPartner::Parse(text);
    // The throw discards the records already in the list, so no caller sees a partial one.
    if (!partner) throw MsgFieldError("partner record " + std::to_string(index) + " is malformed");
    list.push_back(std::move(*partner));
    ++index;
  }
  return list;
}

}  // namespace varnos::Message
