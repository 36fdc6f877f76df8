/*
 * Carries an item id and a count to the server as a "cItemDrop" line, with the id written before
 * the count.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Drops a count of one item.
class ItemDropReq : public CSNetMsgBaseReq {
 public:
  ItemDropReq(std::int64_t _id, std::int32_t _count) : id(_id), count(_count) {
    SetTag("cItemDrop");
  }

  std::int64_t id = 0;
  std::int32_t count = 0;

  std::string Serialize() const override { return SerializeFields(id, count); }
};

}  // namespace varnos::Message
