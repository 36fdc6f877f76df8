#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/OrderedMap.h"

namespace varnos {

// Parsing of packed table columns inside a row's Init. A column that cannot be parsed must not
// stop the loading: the row is kept, the parsed field is left empty (never half filled) and the
// problem is logged as an error on the table-loading layer, naming the row and the column.
class RowParse {
 public:
  // The pair list "key,value;key,value" (SharesUtil::GetIntDic); empty when a key or value is
  // not a 32-bit integer.
  static OrderedMap<std::int32_t, std::int32_t> IntDic(std::string_view text,
                                                       std::string_view rowClass, std::int32_t id,
                                                       std::string_view column);

  // The comma list "a,b,c" (empty entries skipped); empty when an entry is not a 32-bit
  // integer, since a skipped entry would shift the places of the rest.
  static std::vector<std::int32_t> IntList(std::string_view text, std::string_view rowClass,
                                           std::int32_t id, std::string_view column);

  // Logs "<rowClass> id = <id>: <column> "<text>": <problem>; left empty".
  static void Report(std::string_view rowClass, std::int32_t id, std::string_view column,
                     std::string_view text, std::string_view problem);
};

}  // namespace varnos
