// Arbitrary bytes as the client's stored data from outside: a save file (decrypted, then decoded
// as each save record), a version table's lines and Base64 text. Nothing may crash or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/assets/VersionNumInfo.h"
#include "data/save/SaveRecord.h"
#include "data/save/SaveRecords.pb.h"
#include "platform/base/Base64.h"
#include "platform/base/Des.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const engine::Des::Block key{'3', '0', 'd', 'f', 'b', '7', '1', 'a'};
  const engine::Des::Block iv{'5', '2', 'b', 'c', 'e', '6', 'a', '4'};
  std::string error;
  // The raw bytes as records too, so that the decoder sees structured input directly.
  NFMsg::SaveTileMap map;
  NFMsg::CurScene scene;
  NFMsg::Purchase purchase;
  varnos::SaveRecord::Decode(bytes, map, error);
  varnos::SaveRecord::Decode(bytes, scene, error);
  varnos::SaveRecord::Decode(bytes, purchase, error);
  if (auto plain = engine::Des::Decrypt(bytes, key, iv, &error))
    varnos::SaveRecord::Decode(*plain, map, error);
  engine::Base64::Decode(bytes);
  std::string_view text = bytes;
  while (!text.empty()) {
    auto end = text.find('\n');
    for (auto fields : {varnos::VersionNumInfo::Fields::Three, varnos::VersionNumInfo::Fields::Four,
                        varnos::VersionNumInfo::Fields::Five})
      varnos::VersionNumInfo::Parse(text.substr(0, end), fields, &error);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return 0;
}
