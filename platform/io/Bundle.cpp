/*
 * Opens zip archives held in memory, validates the whole directory up front and then reads assets
 * on demand. OpenFile loads the bytes and hands them to OpenBytes, which runs Open and registers
 * bundles that contain scenes with SceneManager. Every load ends in LoadEntry, which answers from
 * the cache or decompresses through ReadEntry and passes the bytes to the asset reader. The
 * archive reads straight from bytes_, so that buffer must outlive zip_; a null zip_ marks the
 * bundle as unloaded.
 */
#include "platform/io/Bundle.h"

#include <zip.h>

#include <set>

#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Template.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::OpenFile(const std::filesystem::path& file) {
  auto size = File::Size(file);
  if (!size) {
    Log::Error("Bundle: no file '" + file.string() + "'");
    return nullptr;
  }
  // Checked before reading, so an oversized file is never pulled into memory. The same limit goes
  // to ReadAll in case the file changes in between.
  if (*size > kMaxArchiveBytes) {
    Log::Error("Bundle '" + file.string() + "': refused: larger than " +
               std::to_string(kMaxArchiveBytes) + " bytes");
    return nullptr;
  }
  auto bytes = File::ReadAll(file, kMaxArchiveBytes);
  if (!bytes) {
    Log::Error("Bundle: cannot read '" + file.string() + "'");
    return nullptr;
  }
  return OpenBytes(std::move(*bytes), file.string());
}

std::shared_ptr<Bundle> Bundle::OpenBytes(std::string bytes, std::string name) {
  // Uses new because the constructor is private and make_shared could not reach it.
  std::shared_ptr<Bundle> bundle(new Bundle());
  if (!bundle->Open(std::move(bytes), std::move(name))) return nullptr;
  // Registration needs the shared_ptr, so it happens here and not in Open, and only once the
  // archive has been accepted.
  if (!bundle->sceneNames().empty()) SceneManager::AddSource(bundle);
  return bundle;
}

Bundle::~Bundle() { Unload(); }

bool Bundle::Open(std::string bytes, std::string name) {
  // Stored first, since refuse names the bundle in its message.
  name_ = std::move(name);
  bytes_ = std::move(bytes);
  auto refuse = [this](const std::string& why) {
    Log::Error("Bundle '" + name_ + "': refused: " + why);
    // The archive is discarded before bytes_ is cleared, because it still refers to that buffer.
    if (zip_) zip_discard(zip_);
    zip_ = nullptr;
    entries_.clear();
    bytes_.clear();
    return false;
  };
  if (bytes_.size() > kMaxArchiveBytes)
    return refuse("larger than " + std::to_string(kMaxArchiveBytes) + " bytes");
  // libzip takes no bytes for an empty archive; a bundle has at least its end record.
  if (bytes_.size() < 22) return refuse("too short to be a zip archive");

  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer; bytes_ keeps ownership and must not change while
  // the archive is open.
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
  if (!source) {
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return refuse(why);
  }
  zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!zip_) {
    // A successful open hands the source to the archive, but after a failed one it still belongs
    // to the caller and must be freed here.
    zip_source_free(source);
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return refuse("not a readable zip archive (" + why + ")");
  }
  zip_error_fini(&error);

  zip_int64_t count = zip_get_num_entries(zip_, 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries)
    return refuse("holds more than " + std::to_string(kMaxEntries) + " entries");
  std::set<std::string, std::less<>> seen;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // Raw names come back as stored, without character set conversion, so the checks below see the
    // archive's own bytes.
    if (zip_stat_index(zip_, i, ZIP_FL_ENC_RAW, &st) != 0)
      return refuse("entry " + std::to_string(i) + ": " + zip_strerror(zip_));
    constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD;
    if ((st.valid & kNeeded) != kNeeded || !st.name)
      return refuse("entry " + std::to_string(i) + " lacks its name or size");
    std::string path = st.name;
    std::string shown = path.substr(0, 80);
    bool folder = !path.empty() && path.back() == '/';
    // Dropping the slash lets a folder "Maps/" and a file "Maps" collide in the duplicate test.
    if (folder) path.pop_back();
    if (!AssetPath::IsSafe(path)) return refuse("unsafe entry name \"" + shown + "\"");
    if (!seen.insert(path).second) return refuse("entry \"" + shown + "\" appears twice");
    if (folder) {
      if (st.size != 0) return refuse("folder entry \"" + shown + "\" holds data");
      continue;
    }
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      return refuse("entry \"" + shown + "\" is encrypted");
    if (!zip_compression_method_supported(static_cast<zip_int32_t>(st.comp_method), 0))
      return refuse("entry \"" + shown + "\" uses an unsupported compression");
    // This bound also limits the buffer ReadEntry allocates from the announced size: 64 << 20 is
    // 67108864 bytes.
    if (st.size > kMaxEntryBytes)
      return refuse("entry \"" + shown + "\" is larger than " + std::to_string(kMaxEntryBytes) +
                    " bytes");
    // The archive index is stored because folders are skipped: with "Maps/" at 0 and a scene at 1,
    // the scene is entries_[0] but has index 1.
    entries_.push_back({path, AssetPath::Split(path), i, st.size});
  }
  return true;
}

std::vector<std::string> Bundle::assetNames() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) names.push_back(e.parts.name);
  return names;
}

bool Bundle::Contains(std::string_view asset) const {
  for (const Entry& e : entries_)
    if (e.parts.name == asset) return true;
  return false;
}

std::vector<std::string> Bundle::sceneNames() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) {
    if (e.parts.kind != AssetKind::Scene) continue;
    std::string_view n = e.parts.name;
    // "Maps/Dungeon" gives "Dungeon". Without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    names.emplace_back(n.substr(n.rfind('/') + 1));
  }
  return names;
}

// Repeated calls do nothing. entries_ stays, so names can still be listed and a later load can say
// what it failed to load.
void Bundle::Unload() {
  if (!zip_) return;
  zip_discard(zip_);
  zip_ = nullptr;
  // Swapping with an empty string releases the memory, which clear() need not do. It must follow
  // zip_discard.
  std::string().swap(bytes_);
  loaded_.clear();
  SceneManager::RemoveSource(this);
}

std::shared_ptr<const Template> Bundle::FindScene(std::string_view name) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.parts.kind != AssetKind::Scene) continue;
    std::string_view n = e.parts.name;
    if (n.substr(n.rfind('/') + 1) != name) continue;
    auto scene = std::static_pointer_cast<const Template>(LoadEntry(i, AssetReaderOf<Template>()));
    // An entry that fails to load does not end the search; with "A/Town" and "B/Town", the second
    // is tried if the first is unusable.
    if (scene && scene->isScene()) return scene;
  }
  return nullptr;
}

std::shared_ptr<const void> Bundle::LoadAny(std::string_view asset, const AssetReader& reader) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // The first entry matching in name and kind decides: if it cannot be read, later matches are
    // not tried.
    if (e.parts.name == asset && reader.accepts(e.parts.kind)) return LoadEntry(i, reader);
  }
  return nullptr;
}

std::vector<std::pair<std::string, std::shared_ptr<const void>>> Bundle::LoadAllAny(
    const AssetReader& reader) {
  std::vector<std::pair<std::string, std::shared_ptr<const void>>> out;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!reader.accepts(entries_[i].parts.kind)) continue;
    if (auto asset = LoadEntry(i, reader)) out.emplace_back(entries_[i].parts.name, asset);
  }
  return out;
}

std::shared_ptr<const void> Bundle::LoadEntry(std::size_t i, const AssetReader& reader) {
  const Entry& e = entries_[i];
  if (!zip_) {
    Log::Error("Bundle '" + name_ + "' is unloaded: cannot load \"" + e.parts.name + "\"");
    return nullptr;
  }
  // The type is part of the key, so one entry read as two types gives two cached objects.
  auto key = std::make_pair(i, reader.type);
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  auto bytes = ReadEntry(e);
  if (!bytes) return nullptr;
  std::string origin = name_ + ":" + e.path;
  auto asset = reader.read({*bytes, origin, e.parts.kind});
  // Failures are not cached, so a later call reads the entry again.
  if (asset) loaded_[key] = asset;
  return asset;
}

std::optional<std::string> Bundle::ReadEntry(const Entry& e) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    Log::Error("Bundle '" + name_ + "': cannot read \"" + e.path + "\": " + why);
    return std::nullopt;
  };
  zip_file_t* file = zip_fopen_index(zip_, e.index, 0);
  if (!file) return fail(zip_strerror(zip_));
  // Closes the file on early returns. It refers to the variable itself, so setting file to null
  // after the explicit close prevents a second one.
  struct Closer {
    zip_file_t*& f;
    ~Closer() {
      if (f) zip_fclose(f);
    }
  } closer{file};

  std::string out(static_cast<std::size_t>(e.size), '\0');
  std::size_t got = 0;
  // zip_fread may deliver less than asked for, so reading goes on until the buffer is full or the
  // data ends.
  while (got < out.size()) {
    zip_int64_t n = zip_fread(file, out.data() + got, out.size() - got);
    if (n < 0) return fail(zip_file_strerror(file));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got != out.size()) return fail("shorter than its announced size");
  // Reading past the end makes the checksum test run and shows data beyond the announced size.
  char extra;
  zip_int64_t n = zip_fread(file, &extra, 1);
  if (n < 0) return fail(zip_file_strerror(file));
  if (n > 0) return fail("longer than its announced size");
  // Closed by hand because the return code can still report an error, which a destructor could not
  // pass on.
  int rc = zip_fclose(file);
  file = nullptr;
  if (rc != 0) {
    zip_error_t error;
    zip_error_init_with_code(&error, rc);
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return fail(why);
  }
  return out;
}

}  // namespace engine
