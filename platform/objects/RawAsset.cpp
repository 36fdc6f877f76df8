/*
 * Views the stored bytes as text, valid while the asset lives.
 */
#include "platform/objects/RawAsset.h"

namespace engine {

std::string_view RawAsset::text() const {
  std::string_view t = bytes_;
  if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
  return t;
}

}  // namespace engine
