#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Flips an item's lock; the new state arrives as an attribute update.
class EquipLockReq : public CSNetMsgBaseReq {
 public:
  explicit EquipLockReq(std::int64_t _id) : id(_id) { SetTag("cEquipLock"); }

  std::int64_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
