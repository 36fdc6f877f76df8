/*
 * Parses an asset's text and passes the document to the caller's callback only when its root is an
 * object.
 */
#include "platform/objects/AssetTraits.h"

#include <nlohmann/json.hpp>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

namespace engine::detail {

bool ReadJsonAsset(const AssetSource& source,
                   const std::function<void(JsonFields&, const nlohmann::json&)>& read) {
  auto json = JsonText::Parse(source.bytes, source.origin);
  if (!json) return false;
  if (!json->is_object()) {
    Log::Error(std::string(source.origin) + ": a data asset must be a JSON object");
    return false;
  }
  JsonFields reader{std::string(source.origin)};
  // The callback returns nothing, so a field it cannot take does not turn the result false.
  read(reader, *json);
  return true;
}

}  // namespace engine::detail
