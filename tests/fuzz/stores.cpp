// Arbitrary bytes as the preferences file and as the credentials file: loaded, then written back
// and loaded again. What a store writes must load without being set aside, and give the same
// file when written again.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/File.h"
#include "platform/base/JsonFileCredentials.h"
#include "platform/base/JsonFilePrefs.h"
#include "platform/base/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path gFolder;
fs::path gPrefs;
fs::path gCredentials;

void RemoveFolder() {
  std::error_code ec;
  fs::remove_all(gFolder, ec);
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Calls fn with the folder's descriptor and the name of each entry of the folder (the stores'
// files and what they set aside), a NUL-terminated name. Read into a buffer of the harness's own: a
// directory stream allocates 32 KB on each opening, which took a fifth of every run.
template <class Fn>
void ForEachEntry(Fn fn) {
  const int fd = ::open(gFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Check(fd >= 0);
  alignas(8) static char buffer[8192];
  for (;;) {
    const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
    Check(n >= 0);
    if (n == 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      const std::string_view name(entry->d_name);
      if (name != "." && name != "..") fn(fd, name);
      at += entry->d_reclen;
    }
  }
  ::close(fd);
}

std::size_t Entries() {
  std::size_t count = 0;
  ForEachEntry([&](int, std::string_view) { ++count; });
  return count;
}

constexpr const char* kMarker = "fuzz marker";

bool HoldsOne(const std::optional<std::string>& value) { return value && *value == "1"; }
bool HoldsOne(const std::optional<engine::PrefValue>& value) {
  const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text && *text == "1";
}

// The input as the store finds it: written plainly, as the harness's part of the run.
void Place(const fs::path& file, std::string_view bytes, mode_t mode) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  Check(fd >= 0);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    Check(n > 0);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  Check(::close(fd) == 0);
}

template <class Store, class SetFn>
void RoundTrip(const fs::path& file, std::string_view bytes, mode_t mode, SetFn set) {
  Place(file, bytes, mode);
  const char* marker = nullptr;
  {
    Store store(file);
    // Loads (setting a malformed file aside); a marker other than the one the input held makes
    // the store write.
    marker = HoldsOne(store.Get(kMarker)) ? "2" : "1";
    set(store, kMarker, marker);
  }
  const std::size_t entries = Entries();
  std::optional<std::string> written = engine::File::ReadAll(file);
  Check(written.has_value());
  {
    Store again(file);
    Check(again.Has(kMarker));
    Check(Entries() == entries);  // nothing set aside
    // Written again, away from the marker and back to it.
    set(again, kMarker, marker[0] == '1' ? "2" : "1");
    set(again, kMarker, marker);
  }
  // Every value read back as it was written.
  Check(engine::File::ReadAll(file) == written);
  // Emptied for the next input; an entry removed while the folder is read is not seen again.
  ForEachEntry(
      [](int folder, std::string_view name) { Check(::unlinkat(folder, name.data(), 0) == 0); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  // Nothing needs these files after the run: the stores' writes are not synced (the unit tests
  // cover the synced path), and they are kept in memory when possible.
  engine::File::SetSyncWrites(false);
  fs::path base =
      engine::File::IsDirectory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "varnos-fuzz-stores-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  gFolder = pattern;
  gPrefs = gFolder / "prefs.json";
  gCredentials = gFolder / "credentials.json";
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RoundTrip<engine::JsonFilePrefs>(
      gPrefs, bytes, 0644,
      [](engine::JsonFilePrefs& p, const char* key, const char* v) { p.Set(key, std::string(v)); });
  RoundTrip<engine::JsonFileCredentials>(
      gCredentials, bytes, 0600,
      [](engine::JsonFileCredentials& c, const char* name, const char* v) { c.Set(name, v); });
  return 0;
}
