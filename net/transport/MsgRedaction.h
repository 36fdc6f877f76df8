#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnos {

// Which fields of which message lines never reach the log: payment receipts, pay keys,
// signatures and login fields. The messages that carry them register their tag here when they
// are defined; the network manager's send log and the dispatcher's logs print such lines with
// those fields masked. Fields count from 0 after the tag; a request's trailing check value is
// the field after its last one. Main thread only.
class MsgRedaction {
 public:
  static constexpr std::string_view kMask = "***";

  // Masks the given fields of lines with this tag; no list masks every field. A second
  // registration of a tag adds to the first.
  static void Register(std::string_view tag, std::initializer_list<std::size_t> fields = {});
  static bool IsRegistered(std::string_view tag);
  // The line as it may be logged.
  static std::string Redact(std::string_view line);
  // Forgets every registration (tests).
  static void Clear();

 private:
  struct Rule {
    bool all = false;
    std::vector<std::size_t> fields;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static std::unordered_map<std::string, Rule, Hash, std::equal_to<>>& Rules();
};

}  // namespace varnos
