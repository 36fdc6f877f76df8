#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/team/IComonIconInfo.h"

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The result of an idle period: the seconds that counted and the award ("0" or "item,count"
// pairs joined by ";").
class HungUpGetAck : public SCNetMsgBaseAck {
 public:
  HungUpGetAck() { SetTag("sHungUpGet"); }

  std::int32_t time = 0;
  std::string info;

  // The award items: incomplete entries and items without a row are left out; a piece that is
  // not a number fails the line.
  std::vector<std::shared_ptr<IComonIconInfo>> GetAwardList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    time = IntAt(parts, 0);
    info = TextAt(parts, 1);
  }
};

}  // namespace varnos::Message
