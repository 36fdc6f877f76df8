#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/team/IComonIconInfo.h"
#include "features/commerce/MailStatus.h"

namespace varnos {

class MailData;
namespace Message {
class MailBreifAck;
}

// One mail of the box: the server's id, its mail row (title, sender and body texts, the body
// filled with the server's arguments), its state, its attachment as icon entries and its send
// time in seconds since 1970.
class MailInfo {
 public:
  // Send times are shown within 1970-01-01 and 9999-12-31 (UTC).
  static constexpr std::int64_t kMaxSendTime = 253402300799;

  // The mail of a summary line: its row looked up (none for 0 or a missing row), the body's
  // arguments split at ",", the attachment built; a send time out of range is logged and read
  // as 0.
  static std::shared_ptr<MailInfo> NewMailInfo(const Message::MailBreifAck& msg);

  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::shared_ptr<const MailData> mMailData;
  std::vector<std::string> desParam;
  std::int64_t sendTime = 0;
  std::vector<std::shared_ptr<IComonIconInfo>> mListAward;

  MailStatus mailState() const { return mMailState; }
  void set_mailState(MailStatus state) { mMailState = state; }

  // The body, the title and the sender from the mail row; empty without the row.
  std::string info() const;
  std::string title() const;
  std::string writer() const;
  bool hasAward() const { return !mListAward.empty(); }
  const std::vector<std::shared_ptr<IComonIconInfo>>& awards() const { return mListAward; }
  // Gold, then money, then the items of "id,count" pieces joined by ";" ("0" for none); a piece
  // of fewer than two numbers, a count below 1 or an item without a row is skipped.
  void UpdateAward(const Message::MailBreifAck& msg);
  // Attachment taken, or nothing to take and read.
  bool isFinished() const;
  bool isShowNewFlag() const { return !isFinished(); }
  // "yyyy-MM-dd" and "H:mm:ss" of the send time in UTC.
  std::string sendDateStr() const;
  std::string sendTimeStr() const;

 private:
  MailStatus mMailState = MailStatus::NOREAD;
};

}  // namespace varnos
