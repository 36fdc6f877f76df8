/*
 * Collects named entries in memory and turns them into a zip archive held in a string, without
 * touching the disk. Add fills a map; Write checks the names in it, hands the entries to libzip in
 * the map's order and reads the finished archive back from a memory buffer. Write leaves the
 * entries in place, so it can be called again after more are added.
 */
#include "platform/io/BundleWriter.h"

#include <zip.h>

#include "platform/base/AssetPath.h"
#include "platform/base/Log.h"

namespace engine {

void BundleWriter::Add(std::string path, std::string bytes) {
  entries_[std::move(path)] = std::move(bytes);
}

std::optional<std::string> BundleWriter::Write() const {
  // Names are checked before libzip is set up, so a refusal here has nothing to release.
  for (const auto& [path, bytes] : entries_) {
    if (!AssetPath::IsSafe(path)) {
      Log::Error("BundleWriter: unsafe entry name \"" + path + "\"");
      return std::nullopt;
    }
  }
  if (entries_.empty()) {
    // libzip writes nothing for an archive without entries: the end record alone is one.
    return std::string("PK\x05\x06", 4) + std::string(18, '\0');
  }
  zip_error_t error;
  zip_error_init(&error);
  // Ends the use of error, so a failing path calls it once and returns its result.
  auto fail = [&error](const std::string& what) -> std::optional<std::string> {
    Log::Error("BundleWriter: " + what + ": " + zip_error_strerror(&error));
    zip_error_fini(&error);
    return std::nullopt;
  };
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!out) return fail("cannot make a buffer");
  zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  if (!za) {
    zip_source_free(out);
    return fail("cannot start an archive");
  }
  zip_source_keep(out);  // read back after zip_close
  auto abandon = [&](const std::string& what) {
    // The archive owns its error, so the code is copied out before zip_discard frees it;
    // zip_source_free then drops the reference taken by zip_source_keep.
    zip_error_set(&error, zip_error_code_zip(zip_get_error(za)), 0);
    zip_discard(za);
    zip_source_free(out);
    return fail(what);
  };
  for (const auto& [path, bytes] : entries_) {
    // The last argument leaves the bytes owned by entries_; libzip reads them as late as
    // zip_close, so the map must not change before that.
    zip_source_t* data = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    if (!data) return abandon("cannot add \"" + path + "\"");
    zip_int64_t index = zip_file_add(za, path.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds.
      zip_source_free(data);
      return abandon("cannot add \"" + path + "\"");
    }
    auto i = static_cast<zip_uint64_t>(index);
    // 1980-01-01 00:00, the earliest time the format holds; regular file, mode 0644.
    if (zip_file_set_dostime(za, i, 0, (1 << 5) | 1, 0) != 0 ||
        zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 9) != 0 ||
        zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0)
      return abandon("cannot set up \"" + path + "\"");
  }
  // A failed zip_close leaves the archive open, so abandon can still discard it.
  if (zip_close(za) != 0) return abandon("cannot finish the archive");

  std::string bytes;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(out, &st) != 0 || zip_source_open(out) != 0) {
    zip_error_set(&error, zip_error_code_zip(zip_source_error(out)), 0);
    zip_source_free(out);
    return fail("cannot read the archive back");
  }
  bytes.resize(static_cast<std::size_t>(st.size));
  zip_int64_t n = zip_source_read(out, bytes.data(), st.size);
  zip_source_close(out);
  zip_source_free(out);
  if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) return fail("short read of the archive");
  zip_error_fini(&error);
  return bytes;
}

}  // namespace engine
