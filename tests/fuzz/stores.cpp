// Arbitrary bytes as the preferences file and as the credentials file: loaded, then written back
// and loaded again. What a store writes must load without being set aside, and give the same
// file when written again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/File.h"
#include "platform/base/JsonFileCredentials.h"
#include "platform/base/JsonFilePrefs.h"
#include "platform/base/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path gFolder;

void RemoveFolder() {
  std::error_code ec;
  fs::remove_all(gFolder, ec);
}

std::size_t EntriesIn(const fs::path& folder) { return engine::File::List(folder).size(); }

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Two different values in turn: at least one is a change, so the store is written whatever the
// input held under the key.
template <class Store, class SetFn>
void WriteMarker(Store& store, SetFn set) {
  set(store, "fuzz marker", "1");
  set(store, "fuzz marker", "2");
}

template <class Store, class SetFn>
void RoundTrip(const fs::path& file, std::string_view bytes, mode_t mode, SetFn set) {
  Check(engine::File::WriteAtomic(file, bytes, mode));
  {
    Store store(file);
    store.Has("x");  // loads, setting a malformed file aside
    WriteMarker(store, set);
  }
  const std::size_t entries = EntriesIn(gFolder);
  std::optional<std::string> written = engine::File::ReadAll(file);
  Check(written.has_value());
  {
    Store again(file);
    Check(again.Has("fuzz marker"));
    Check(EntriesIn(gFolder) == entries);  // nothing set aside
    WriteMarker(again, set);
  }
  // Every value read back as it was written.
  Check(engine::File::ReadAll(file) == written);
  for (const std::string& name : engine::File::List(gFolder)) engine::File::Remove(gFolder / name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  // In memory when possible: every write is synced.
  fs::path base =
      engine::File::IsDirectory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "varnos-fuzz-stores-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  gFolder = pattern;
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RoundTrip<engine::JsonFilePrefs>(
      gFolder / "prefs.json", bytes, 0644,
      [](engine::JsonFilePrefs& p, const char* key, const char* v) { p.Set(key, std::string(v)); });
  RoundTrip<engine::JsonFileCredentials>(
      gFolder / "credentials.json", bytes, 0600,
      [](engine::JsonFileCredentials& c, const char* name, const char* v) { c.Set(name, v); });
  return 0;
}
