#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/CombinAttribute.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// One proficiency field of a recipe: the recipe, the CombinAttribute member named and the value.
class FormulaAttrAck : public SCNetMsgBaseAck {
 public:
  FormulaAttrAck() { SetTag("sFormulaAttr"); }

  std::int32_t configid = 0;
  CombinAttribute name = CombinAttribute::make_level;
  std::int32_t value = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    configid = IntAt(parts, 0);
    name = RecordFields::MemberAt<CombinAttribute>(TextAt(parts, 1), 1);
    value = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
