#include <algorithm>
#include <string>
#include <vector>

#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayRequests.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"

namespace varnos::localserver {

namespace {
// Far beyond the groups of any content: a list the client could grow without end is refused.
constexpr std::size_t kMaxGuides = 512;
}  // namespace

// The client reports a guide group it finished; the server keeps the list the user record sends
// at the next login. Only groups of the content, once each.
PlayRequests::Lines PlayRequests::FinishGuide(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!fields::ParseOrRefuse(f, note, id)) return {};
  if (!context_.content->HasGuideGroup(id)) {
    note = "no guide group " + std::to_string(id) + ", refused";
    return {};
  }
  const bool written = context_.db->Write(userId_, [&](PlayerTables& t) {
    std::string list = t.UserText("guides").value_or("");
    if (list == "0") list.clear();
    std::vector<std::int32_t> ids;
    for (const std::string& part : fields::Parts(list, ','))
      if (std::int32_t v = 0; fields::ParseOne(part, v)) ids.push_back(v);
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
      note = "guide group " + std::to_string(id) + " already finished";
      return false;
    }
    if (ids.size() >= kMaxGuides) {
      note = "the finished guide list is full, refused";
      return false;
    }
    list += (list.empty() ? "" : ",") + std::to_string(id);
    return t.SetUserText("guides", list);
  });
  if (written) note = "guide group " + std::to_string(id) + " finished";
  // The client learns nothing back: it has recorded the group itself.
  return {};
}

}  // namespace varnos::localserver
