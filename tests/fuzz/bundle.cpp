// Arbitrary bytes as a bundle: opened, listed, and every entry read as each kind of asset.
// Input that starts like a zip archive ("PK") is the archive itself; any other input lists
// entries, which are packed into an archive first, so that mutations of the contents reach
// the asset parsers instead of stopping at the archive's checksums. That form is entries
// separated by NUL bytes, each its name, a line break, then its bytes. The entries are stored
// as they are (deflating them cost most of each run; the seeds that are archives keep the
// deflated reading covered), in name order, a later one of a name replacing the earlier.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/AssetPath.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/io/Bundle.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/RawAsset.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"

namespace {

struct Row {
  int id = 0;
  std::string name;
  std::vector<float> values;
  void Reflect(engine::Fields& f) { f("id", id)("name", name)("values", values); }
};
struct Table {
  std::vector<Row> itemList;
  void Reflect(engine::Fields& f) { f("itemList", itemList); }
};

constexpr std::size_t kMaxEntries = 64;

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}();

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Put16(std::string& out, std::size_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, std::size_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, (v >> 16) & 0xFFFF);
}

// A zip archive of the entries, stored, with fixed times and attributes.
std::string StoredZip(const std::map<std::string_view, std::string_view>& entries) {
  constexpr std::size_t kVersion = 20, kDosDate = (1 << 5) | 1;
  std::string out, directory;
  for (const auto& entry : entries) {
    const std::string_view name = entry.first, bytes = entry.second;
    const std::uint32_t crc = Crc32(bytes);
    const std::size_t offset = out.size();
    // What the local header and the central directory's record both say of the entry.
    auto common = [&](std::string& h) {
      Put16(h, kVersion);
      Put16(h, 0);  // no flags: names as raw bytes
      Put16(h, 0);  // stored
      Put16(h, 0);
      Put16(h, kDosDate);
      Put32(h, crc);
      Put32(h, bytes.size());
      Put32(h, bytes.size());
      Put16(h, name.size());
      Put16(h, 0);
    };
    Put32(out, 0x04034b50);
    common(out);
    out.append(name);
    out.append(bytes);
    Put32(directory, 0x02014b50);
    Put16(directory, 3 << 8 | kVersion);  // made on Unix
    common(directory);
    Put16(directory, 0);  // comment
    Put16(directory, 0);  // disk
    Put16(directory, 0);  // internal attributes
    Put32(directory, 0100644u << 16);
    Put32(directory, offset);
    directory.append(name);
  }
  const std::size_t at = out.size();
  out.append(directory);
  Put32(out, 0x06054b50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, entries.size());
  Put16(out, entries.size());
  Put32(out, directory.size());
  Put32(out, at);
  Put16(out, 0);
  return out;
}

// The archive of the listed entries; nothing when none is usable.
std::optional<std::string> Packed(std::string_view input) {
  std::map<std::string_view, std::string_view> entries;
  std::size_t added = 0;
  while (!input.empty() && added < kMaxEntries) {
    std::size_t end = input.find('\0');
    std::string_view entry = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    std::size_t newline = entry.find('\n');
    if (newline == std::string_view::npos) continue;
    std::string_view name = entry.substr(0, newline);
    if (!engine::AssetPath::IsSafe(name)) continue;
    entries.insert_or_assign(name, entry.substr(newline + 1));
    ++added;
  }
  if (added == 0) return std::nullopt;
  return StoredZip(entries);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Runtime runtime(std::make_shared<engine::ManualClock>());
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> bytes;
  if (input.starts_with("PK")) {
    bytes.emplace(input);
  } else {
    bytes = Packed(input);
    if (!bytes) return 0;
  }
  auto bundle = engine::Bundle::OpenBytes(std::move(*bytes), "fuzz.bundle");
  if (!bundle) return 0;
  for (const std::string& name : bundle->assetNames()) {
    bundle->LoadAsset<engine::RawAsset>(name);
    bundle->LoadAsset<Table>(name);
    if (auto t = bundle->LoadAsset<engine::Template>(name)) {
      if (t->isScene()) continue;
      if (engine::GameObject* go = t->Instantiate()) engine::Object::DestroyImmediate(go);
    }
  }
  bundle->LoadAllAssets<engine::RawAsset>();
  bundle->sceneNames();
  bundle->Unload();
  return 0;
}
