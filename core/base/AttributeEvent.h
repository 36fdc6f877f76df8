#pragma once

#include <cstdint>
#include <type_traits>
#include <unordered_map>

#include "platform/base/Delegate.h"

namespace varnos {

// Named 32-bit attributes keyed by an enumeration; every real change of a value is reported to
// actionAttributeChange (name, old, new) after the new value is stored.
template <class Name>
requires std::is_enum_v<Name>
class AttributeEvent {
 public:
  engine::Action<Name, std::int32_t, std::int32_t> actionAttributeChange;

  // 0 when the name has no entry.
  std::int32_t GetAttribute(Name name) const {
    auto it = mDicData.find(name);
    return it == mDicData.end() ? 0 : it->second;
  }

  void SetAttribute(Name name, std::int32_t value) {
    std::int32_t old = GetAttribute(name);
    if (value == old) return;
    mDicData[name] = value;
    actionAttributeChange(name, old, value);
  }

  // Removes every entry without reporting.
  void Clear() { mDicData.clear(); }

  const std::unordered_map<Name, std::int32_t>& data() const { return mDicData; }

 private:
  std::unordered_map<Name, std::int32_t> mDicData;
};

}  // namespace varnos
