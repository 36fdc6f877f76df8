/*
 * Turns the local save folders into one byte string and back, and drives the player's transfers
 * around that. Install hands the packing functions and the clock to AssetLoader, whose transfers
 * are started here and report back through callbacks. The Try functions go through WhenReachable
 * first, then UploadGameData or DownGameData open the waiting window, and the callback closes it
 * before showing the outcome. ReadPackage checks a whole package before UnpackageData touches the
 * disk. The user interface hooks and the last upload time in Prefs are the shared state.
 */
#include "data/UploadData.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "core/MainGame.h"
#include "core/base/Parse.h"
#include "data/assets/AssetLoader.h"
#include "data/save/GameDataBase.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"

namespace varnos {
namespace {

using engine::File;
using Result = AssetLoader::EResult;

// Seconds from the start of the year 1 to 1970-01-01.
constexpr std::int64_t kEpochSeconds = 62'135'596'800;

// Builds the value from the highest byte down, so bytes 05 01 00 00 give 261. The caller must make
// sure that four bytes exist at the position. The unsigned type keeps the shifts defined, and the
// last cast brings back negative values.
std::int32_t ReadInt32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}

// Writes the low 32 bits, lowest byte first, as ReadInt32 expects: 261 becomes 05 01 00 00.
void WriteInt32(std::string& out, std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

bool IsRecordName(std::string_view name) {
  constexpr std::string_view kExtension = GameDataBase::kExtension;
  // The name must be longer than the extension, so a bare extension is no record name.
  if (name.size() <= kExtension.size() || !name.ends_with(kExtension) || name.front() == '.')
    return false;
  // A slash is not in the allowed set, so an accepted name can't lead into another folder. The
  // unsigned char matters because isalnum is undefined for negative values.
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.' && c != '~' && c != '$') return false;
  return true;
}

// A record file directly in the permanent folder, or in its clearable folder.
bool IsPackagePath(std::string_view path) {
  // Splits at the first slash only. In "Data/a/b.data" the rest still holds a slash and
  // IsRecordName turns it down; a leading slash leaves an empty folder name, which doesn't match
  // either.
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return IsRecordName(path);
  return path.substr(0, slash) == UploadData::kClearFolder && IsRecordName(path.substr(slash + 1));
}

// A path from a package for a log line: its printable bytes, the others as "?".
std::string Printable(std::string_view path) {
  std::string out;
  // The cut at 80 bytes bounds the log line, and the replacement keeps line breaks and control
  // bytes out of it.
  for (unsigned char c : path.substr(0, 80))
    out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  return out;
}

std::string PermanentFolder() {
  // Trailing slashes go because callers append "/" for files and ".restore~" for a folder beside
  // this one; with a slash left, the latter would land inside the save folder.
  std::string folder = GameDataBase::dontClearChacePath();
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

void Show(std::int32_t notice, const std::vector<std::string>& params = {}) {
  const auto* hooks = UploadData::ui.find();
  if (hooks && hooks->notice) hooks->notice(notice, params);
}

// Without an installed hook the action is dropped, not run, so nothing that needs consent starts
// without it.
void Confirm(std::int32_t notice, std::function<void()> action) {
  const auto* hooks = UploadData::ui.find();
  if (hooks && hooks->confirm) hooks->confirm(notice, std::move(action));
}

void Waiting(bool open) {
  const auto* hooks = UploadData::ui.find();
  if (hooks && hooks->waiting) hooks->waiting(open);
}

}  // namespace

void UploadData::Install() {
  AssetLoader::savePackage = AssetLoader::SavePackage{
      &UploadData::PackageData, [](const std::string& bytes) { return UnpackageData(bytes); }};
  AssetLoader::cloudClock = &UploadData::Now;
}

// An installed localClock takes precedence. Otherwise the zone offset is added to UTC, so an
// offset of 3600 at Unix time 0 gives 62135600400.
std::int64_t UploadData::Now() {
  if (const auto* clock = localClock.find(); clock && *clock) return (*clock)();
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return kEpochSeconds + static_cast<std::int64_t>(t) + local.tm_gmtoff;
}

// Gives nothing when the folder is missing, holds no record file, or one file can't be read; a
// partial package is never returned.
std::optional<std::string> UploadData::PackageData() {
  const std::string folder = PermanentFolder();
  if (!File::IsDirectory(folder)) return std::nullopt;
  std::vector<std::string> paths;
  for (const std::string& name : File::List(folder))
    if (IsRecordName(name)) paths.push_back(name);
  const std::string clear = folder + "/" + kClearFolder;
  if (File::IsDirectory(clear))
    for (const std::string& name : File::List(clear))
      if (IsRecordName(name)) paths.push_back(std::string(kClearFolder) + "/" + name);
  if (paths.empty()) return std::nullopt;

  const auto header =
      GameDataBase::Encrypt(MainGame::edsKey(), GameDataBase::pathEncryptStr()).value_or("");
  // One allocation of the whole package: grown piece by piece it is copied over and over.
  std::size_t total = 4 + header.size();
  // Each entry costs 8 bytes for its two lengths. The sizes only steer the reservation: the
  // lengths written below come from the bytes actually read.
  for (const std::string& path : paths)
    total += 8 + path.size() + File::Size(folder + "/" + path).value_or(0);
  std::string out;
  out.reserve(total);
  WriteInt32(out, static_cast<std::int64_t>(header.size()));
  out += header;
  for (const std::string& path : paths) {
    auto bytes = File::ReadAll(folder + "/" + path, GameDataBase::kMaxRecordBytes);
    if (!bytes) {
      engine::Log::Error("UploadData: " + path + " cannot be read; the save is not packed");
      return std::nullopt;
    }
    // The first length covers path and data but not the two length fields. A 6-byte path with 10
    // bytes of data writes 16, then 6, and takes 24 bytes in all.
    WriteInt32(out, static_cast<std::int64_t>(path.size() + bytes->size()));
    WriteInt32(out, static_cast<std::int64_t>(path.size()));
    out += path;
    out += *bytes;
  }
  return out;
}

// The paths are copies, but each entry's data is a view into the argument, so the package's buffer
// must outlive the entries.
std::optional<std::vector<UploadData::Entry>> UploadData::ReadPackage(std::string_view bytes) {
  auto refuse = [](const std::string& why) {
    engine::Log::Error("UploadData: the package is refused: " + why);
    return std::nullopt;
  };
  if (bytes.size() < 4) return refuse("it has no header");
  const std::int32_t header = ReadInt32(bytes, 0);
  // Subtracting from the size, known to be at least 4 here, avoids a sum that could overflow.
  if (header < 0 || static_cast<std::size_t>(header) > bytes.size() - 4)
    return refuse("its header length runs past its end");
  std::vector<Entry> entries;
  for (std::size_t at = 4 + static_cast<std::size_t>(header); at < bytes.size();) {
    if (bytes.size() - at < 8) return refuse("an entry's lengths run past its end");
    const std::int32_t length = ReadInt32(bytes, at);
    const std::int32_t pathLength = ReadInt32(bytes, at + 4);
    if (length < 0 || pathLength < 0) return refuse("an entry's length is negative");
    if (pathLength > length) return refuse("an entry's path runs into the next entry");
    // With an empty header and 28 bytes in all, the entry at 4 has 24 bytes left, so a length of
    // 16 just fits and the next position is 28, which ends the loop.
    if (static_cast<std::size_t>(length) > bytes.size() - at - 8)
      return refuse("an entry runs past its end");
    if (static_cast<std::size_t>(pathLength) > kMaxPathBytes) return refuse("a path is too long");
    std::string path(bytes.substr(at + 8, static_cast<std::size_t>(pathLength)));
    // Separators are unified before the check and the duplicate search, so both spellings of a
    // path count as the same file.
    for (char& c : path)
      if (c == '\\') c = '/';
    if (!IsPackagePath(path))
      return refuse("'" + Printable(path) + "' is not a record file of the save folders");
    const std::string_view data = bytes.substr(at + 8 + static_cast<std::size_t>(pathLength),
                                               static_cast<std::size_t>(length - pathLength));
    auto same = std::find_if(entries.begin(), entries.end(),
                             [&path](const Entry& e) { return e.path == path; });
    // For a repeated path the later data wins, in the place of the first entry.
    if (same != entries.end()) {
      same->data = data;
    } else {
      entries.push_back({std::move(path), data});
    }
    at += 8 + static_cast<std::size_t>(length);
  }
  return entries;
}

// Everything up to the swap works on a separate folder, so each early return leaves the permanent
// folder as it was.
bool UploadData::UnpackageData(std::string_view bytes) {
  auto entries = ReadPackage(bytes);
  if (!entries) return false;
  if (entries->empty()) {
    engine::Log::Error("UploadData: the package holds no file; the local save is kept");
    return false;
  }
  const std::string folder = PermanentFolder();
  const std::string fresh = folder + ".restore~";
  // A folder left by a restore that did not end is a leftover.
  if (!File::RemoveTree(fresh) || !File::CreateDirectories(fresh + "/" + kClearFolder))
    return false;
  for (const Entry& e : *entries) {
    if (!File::WriteAtomic(fresh + "/" + e.path, e.data)) {
      engine::Log::Error("UploadData: " + e.path + " cannot be written; the local save is kept");
      File::RemoveTree(fresh);
      return false;
    }
  }
  // An exchange needs both folders to exist, so a plain rename serves when there is no local save
  // yet. After an exchange the fresh path holds the old save, which is why the removal below must
  // come after the success check.
  const bool swapped =
      File::IsDirectory(folder) ? File::Exchange(fresh, folder) : File::Rename(fresh, folder);
  if (!swapped) {
    File::RemoveTree(fresh);
    return false;
  }
  // Now the old save.
  File::RemoveTree(fresh);
  engine::Log::Info("UploadData: the save was restored from " + std::to_string(entries->size()) +
                    " files");
  return true;
}

std::optional<std::string> UploadData::UnpackageFile(const std::string& _path) {
  return File::ReadAll(_path, GameDataBase::kMaxRecordBytes);
}

// Takes the first match in the order File::List gives. If that file can't be read the result is
// empty, and later matches are not tried.
std::optional<std::string> UploadData::FindUnpackageFile(const std::string& path) {
  for (const std::string& name : File::List(path))
    if (name.ends_with(".dat") && !File::IsDirectory(path + "/" + name))
      return UnpackageFile(path + "/" + name);
  return std::nullopt;
}

std::int64_t UploadData::LastUploadTime() {
  // A missing or unparsable time counts as 0, which lets CanUpload pass under the normal clock.
  const std::string text = engine::Prefs::GetString(AssetLoader::kLastUploadKey, "");
  return Parse::Int64(text).value_or(0);
}

void UploadData::SetUpLoadTime(std::int64_t _time) {
  engine::Prefs::SetString(AssetLoader::kLastUploadKey, std::to_string(_time));
}

// In whole seconds this means at least 600: after an upload at 1000, 1599 is refused and 1600
// allowed.
bool UploadData::CanUpload() { return Now() - LastUploadTime() > kUploadSpacing - 1; }

void UploadData::WhenReachable(const std::function<void()>& transfer) {
  switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::NotReachable:
      Show(kNoNetworkNotice);
      break;
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      // The confirmation keeps its own copy of the transfer, since the player may answer after
      // this call has returned.
      Confirm(kMobileDataConfirm, transfer);
      break;
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      transfer();
      break;
  }
}

void UploadData::TryUploadGameData() { WhenReachable(&UploadData::UploadGameData); }

void UploadData::TryDownGameData() { WhenReachable(&UploadData::DownGameData); }

void UploadData::UploadGameData() {
  AssetLoader* loader = AssetLoader::Instance();
  if (!loader) {
    Show(kUploadFailedNotice);
    return;
  }
  // Opened before the transfer starts, so that the callback's closing call comes second even if it
  // runs at once.
  Waiting(true);
  loader->UploadingGamedata(
      [](Result result) {
        Waiting(false);
        if (result == Result::Success) engine::Log::Info("UploadData: the save was uploaded");
        Show(result == Result::Success ? kUploadedNotice : kUploadFailedNotice);
      },
      nullptr);
}

void UploadData::DownGameData() {
  AssetLoader* loader = AssetLoader::Instance();
  if (!loader) return;
  Waiting(true);
  loader->DownLoadingGamedata(
      [](Result result, std::int32_t wait) {
        Waiting(false);
        switch (result) {
          case Result::Success:
            engine::Log::Info("UploadData: the save was restored");
            Show(kRestoredNotice);
            break;
          case Result::VerifyFaile:
            // Confirming runs the whole download again, including the loader lookup and the
            // waiting window.
            Confirm(kVerifyFailedConfirm, &UploadData::DownGameData);
            break;
          case Result::Frequently: {
            // A wait of 0 carries no time to show, so the general notice is used. Otherwise the
            // seconds become text, plain digits such as "90" when no timeText hook is installed.
            if (wait == 0) {
              Show(kTooOftenNotice);
              break;
            }
            const auto* hooks = ui.find();
            Show(kWaitNotice,
                 {hooks && hooks->timeText ? hooks->timeText(wait) : std::to_string(wait)});
            break;
          }
          default:
            Confirm(kDownloadFailedConfirm, &UploadData::DownGameData);
            break;
        }
      },
      nullptr);
}

std::optional<std::string> UploadData::LogFile() {
  return File::ReadAll(engine::Application::persistentDataPath() + kLogFile);
}

// Does nothing when there is no readable log or no loader. The file is deleted only after a
// successful upload, so a failed one leaves it for a later call.
void UploadData::UploadLog() {
  auto log = LogFile();
  AssetLoader* loader = AssetLoader::Instance();
  if (!log || !loader) return;
  loader->UploadingLog(std::move(*log), [](Result result) {
    if (result == Result::Success)
      File::Remove(engine::Application::persistentDataPath() + kLogFile);
  });
}

}  // namespace varnos
