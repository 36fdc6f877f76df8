#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Tells the game server that a local save was committed, with the current scene's save counter.
class LocalSaveReq : public CSNetMsgBaseReq {
 public:
  explicit LocalSaveReq(std::int64_t saveId) : id(saveId) { SetTag("cLocalSave"); }

  std::int64_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
