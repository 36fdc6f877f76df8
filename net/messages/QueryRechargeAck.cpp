/*
 * Turns the comma-joined ids in info into numbers each time it is asked, leaving the stored text
 * as it is.
 */
#include "net/messages/QueryRechargeAck.h"

#include "core/base/Parse.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace varnos::Message {

std::vector<std::int32_t> QueryRechargeAck::GetIds() const {
  std::vector<std::int32_t> ids;
  if (info == "0") return ids;
  std::size_t skipped = 0;
  for (std::string_view part : engine::Split(info, ",", engine::EmptyFields::Drop)) {
    if (auto id = Parse::Int32(part)) {
      ids.push_back(*id);
    } else {
      ++skipped;
    }
  }
  // One warning covers the whole list: "3,x,7" returns 3 and 7 and reports 1 left out.
  if (skipped > 0)
    engine::Log::Warning("sQueryRecharge: " + std::to_string(skipped) +
                         " claimed award ids are not numbers and are left out");
  return ids;
}

}  // namespace varnos::Message
