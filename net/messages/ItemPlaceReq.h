#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The bag window's moves: the pending lines whose change is negative (getin) and positive
// (getout), each written id "," count "|" one after another ("0" for none), and the window's tab.
class ItemPlaceReq : public CSNetMsgBaseReq {
 public:
  ItemPlaceReq(std::string _getin, std::string _getout, std::int32_t _type)
      : getin(std::move(_getin)), getout(std::move(_getout)), type(_type) {
    SetTag("cItemPlace");
  }

  std::string getin;
  std::string getout;
  std::int32_t type = 0;

  std::string Serialize() const override { return SerializeFields(getin, getout, type); }
};

}  // namespace varnos::Message
