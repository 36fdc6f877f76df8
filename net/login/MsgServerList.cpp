#include "net/login/MsgServerList.h"

#include "core/base/Debuger.h"
#include "core/base/TextParts.h"

namespace varnos {

namespace {

template <class T>
bool ParseEntries(std::string_view list, std::vector<T>& out) {
  if (list == "0") return true;
  for (std::string_view entry : TextParts::Split(list, ';')) {
    std::optional<T> record = T::Parse(entry);
    if (!record) return false;
    out.push_back(std::move(*record));
  }
  return true;
}

}  // namespace

std::optional<MsgServerList> MsgServerList::Parse(std::string_view text) {
  MsgServerList list;
  std::vector<std::string_view> parts = TextParts::Split(text, '|');
  if (parts.size() < 2) {
    Debuger::LogError("Can not get MsgServerList!!", 0);
    return list;
  }
  if (!ParseEntries(parts[0], list.accounts) || !ParseEntries(parts[1], list.servers))
    return std::nullopt;
  return list;
}

}  // namespace varnos
