// Arbitrary bytes as a bundle: opened, listed, and every entry read as each kind of asset.
// Input that starts like a zip archive ("PK") is the archive itself; any other input lists
// entries, which are packed with BundleWriter first, so that mutations of the contents reach
// the asset parsers instead of stopping at the archive's checksums. That form is entries
// separated by NUL bytes, each its name, a line break, then its bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/AssetPath.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/io/Bundle.h"
#include "platform/io/BundleWriter.h"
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

// The archive of the listed entries; nothing when none is usable.
std::optional<std::string> Packed(std::string_view input) {
  engine::BundleWriter writer;
  std::size_t added = 0;
  while (!input.empty() && added < kMaxEntries) {
    std::size_t end = input.find('\0');
    std::string_view entry = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    std::size_t newline = entry.find('\n');
    if (newline == std::string_view::npos) continue;
    std::string_view name = entry.substr(0, newline);
    if (!engine::AssetPath::IsSafe(name)) continue;
    writer.Add(std::string(name), std::string(entry.substr(newline + 1)));
    ++added;
  }
  if (added == 0) return std::nullopt;
  return writer.Write();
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
