/*
 * Turns an ability column into ability objects, splitting the text at semicolons and then at
 * commas, and drops a bad entry without giving up the rest of the row.
 */
#include "actors/ActorRows.h"

#include "core/base/Debuger.h"
#include "core/base/Parse.h"
#include "core/base/TextParts.h"

namespace varnos {

std::vector<std::shared_ptr<AbilityInfo>> ActorRows::ParseAbilitys(std::string_view text,
                                                                   std::string_view rowName,
                                                                   std::int32_t rowId,
                                                                   ActorInfo* owner) {
  std::vector<std::shared_ptr<AbilityInfo>> list;
  for (std::string_view entry : TextParts::Split(text, ';')) {
    std::vector<std::string_view> pair = TextParts::Split(entry, ',');
    // Both numbers need exactly two parts: "12,3" gives id 12 at level 3, while "12" or "12,3,4"
    // leaves both empty and ends in the log.
    std::optional<std::int32_t> id = pair.size() == 2 ? Parse::Int32(pair[0]) : std::nullopt;
    std::optional<std::int32_t> level = pair.size() == 2 ? Parse::Int32(pair[1]) : std::nullopt;
    if (!id || !level) {
      Debuger::LogError(std::string(rowName) + " id = " + std::to_string(rowId) +
                        " has a bad ability entry \"" + std::string(entry) + "\"");
      continue;
    }
    if (auto ability = AbilityInfo::NewAbilityInfo(*id, *level, owner))
      list.push_back(std::move(ability));
  }
  return list;
}

}  // namespace varnos
