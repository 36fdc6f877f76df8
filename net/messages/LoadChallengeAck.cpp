/*
 * Splits the stored text into challenge records, keeping the good ones and logging the rest.
 */
#include "net/messages/LoadChallengeAck.h"

#include "core/base/Debuger.h"
#include "platform/base/Text.h"

namespace varnos::Message {

std::vector<MsgChallenge> LoadChallengeAck::GetChallengeList() const {
  std::vector<MsgChallenge> list;
  if (info == "0") return list;
  std::size_t index = 0;
  for (std::string_view text : engine::Split(info, "|", engine::EmptyFields::Drop)) {
    if (auto record = MsgChallenge::Parse(text))
      list.push_back(*record);
    else
      Debuger::LogError("sLoadChallenge: challenge entry " + std::to_string(index) +
                        " is malformed; skipped");
    // Malformed entries count too, so in good|bad|good the log names entry 1; empty pieces are
    // never counted.
    ++index;
  }
  return list;
}

}  // namespace varnos::Message
