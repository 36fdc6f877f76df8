#include "platform/base/JsonObjectFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/ErrnoText.h"
#include "platform/base/File.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

}  // namespace

JsonObjectFile::JsonObjectFile(std::filesystem::path path, mode_t mode, std::string owner)
    : path_(std::move(path)), mode_(mode), owner_(std::move(owner)) {}

nlohmann::json JsonObjectFile::Load() {
  File::RemoveStaleTemporaries(path_);
  struct stat st {};
  if (::lstat(path_.c_str(), &st) != 0) {
    if (errno == ENOENT) return nlohmann::json::object();
    // Something may be there that a later write would replace unseen.
    LeaveAlone("cannot inspect it: " + ErrnoText(errno));
    return nlohmann::json::object();
  }
  if (S_ISLNK(st.st_mode) && ::stat(path_.c_str(), &st) != 0) {
    LeaveAlone("cannot follow its link: " + ErrnoText(errno));
    return nlohmann::json::object();
  }
  // Opening a pipe or a device could block or have effects: only regular files are read.
  if (!S_ISREG(st.st_mode)) {
    LeaveAlone(std::string("it is ") + File::KindOf(st.st_mode));
    return nlohmann::json::object();
  }
  // A store that was left readable by others is narrowed back to its own mode.
  if ((st.st_mode & 0777 & ~mode_) != 0) {
    Log::Warning(owner_ + ": narrowing the permissions of '" + path_.string() + "'");
    if (::chmod(path_.c_str(), mode_) != 0) {
      Log::Error(owner_ + ": cannot change the permissions of '" + path_.string() +
                 "': " + ErrnoText(errno));
    }
  }

  File::Bounded read = File::ReadBounded(path_, kMaxBytes);
  switch (read.refusal) {
    case File::Refusal::None:
      break;
    case File::Refusal::Missing:
      return nlohmann::json::object();  // removed meanwhile
    case File::Refusal::TooLarge:
      MoveAside(read.why);
      return nlohmann::json::object();
    case File::Refusal::NotRegular:
    case File::Refusal::Failed:
      LeaveAlone(read.why);
      return nlohmann::json::object();
  }
  nlohmann::json document;
  // The parser's own messages quote the bytes it read, so only positions and kinds are reported.
  try {
    // Entries are flat values: deeper nesting is dropped while parsing, which bounds memory. A
    // file within the bound (every one of ours) is parsed without asking at every value.
    if (JsonText::NestingDepth(*read.bytes, kMaxDepth) <= kMaxDepth) {
      document = nlohmann::json::parse(*read.bytes);
    } else {
      document =
          nlohmann::json::parse(*read.bytes, [](int depth, nlohmann::json::parse_event_t,
                                                nlohmann::json&) { return depth <= kMaxDepth; });
    }
  } catch (const nlohmann::json::parse_error& e) {
    MoveAside("invalid JSON near byte " + std::to_string(e.byte));
    return nlohmann::json::object();
  } catch (const nlohmann::json::out_of_range&) {
    MoveAside("a number out of range");
    return nlohmann::json::object();
  } catch (const nlohmann::json::exception& e) {
    MoveAside("invalid JSON (error " + std::to_string(e.id) + ")");
    return nlohmann::json::object();
  }
  if (!document.is_object()) {
    MoveAside("it does not hold a JSON object");
    return nlohmann::json::object();
  }
  return document;
}

bool JsonObjectFile::Save(const nlohmann::json& object) {
  if (!writable_) {
    // Said once: a store is written on every change.
    if (!refusalLogged_) {
      Log::Error(owner_ + ": changes are not stored in '" + path_.string() +
                 "', which is left as it was");
      refusalLogged_ = true;
    }
    return false;
  }
  if (!skipped_.empty()) {
    if (!CopyAside()) {
      writable_ = false;
      refusalLogged_ = true;
      return false;
    }
    skipped_.clear();
  }
  std::string text;
  try {
    text = object.dump(2);
  } catch (const nlohmann::json::exception&) {
    Log::Error(owner_ + ": cannot encode '" + path_.string() + "'");
    return false;
  }
  text += '\n';
  return File::WriteAtomic(path_, text, mode_);
}

void JsonObjectFile::Skipped(const std::string& key) {
  skipped_ += (skipped_.empty() ? "'" : ", '") + key + "'";
}

std::string JsonObjectFile::AsidePath() const {
  std::string base = path_.string() + ".corrupt-" + UtcStamp();
  std::string aside = base;
  struct stat st {};
  for (int n = 1; ::stat(aside.c_str(), &st) == 0 && n < 1000; ++n)
    aside = base + "-" + std::to_string(n);
  return aside;
}

bool JsonObjectFile::CopyAside() {
  File::Bounded read = File::ReadBounded(path_, kMaxBytes);
  if (read.refusal == File::Refusal::Missing) return true;  // removed meanwhile: nothing to keep
  const std::string aside = AsidePath();
  if (!read.bytes || !File::WriteAtomic(aside, *read.bytes, mode_)) {
    Log::Error(owner_ + ": cannot keep a copy of '" + path_.string() +
               "', which holds entries it cannot use (" + skipped_ +
               "); leaving it as it is and storing no changes");
    return false;
  }
  Log::Warning(owner_ + ": '" + path_.string() + "' holds entries it cannot use (" + skipped_ +
               "); kept as '" + aside + "' before writing it without them");
  return true;
}

void JsonObjectFile::MoveAside(const std::string& reason) {
  const std::string aside = AsidePath();
  Log::Error(owner_ + ": '" + path_.string() + "' is unusable (" + reason + "); moving it to '" +
             aside + "' and starting empty");
  // Writing over a file that could not be kept would lose it, so the store stays read-only.
  if (!File::Rename(path_, aside)) writable_ = false;
}

void JsonObjectFile::LeaveAlone(const std::string& reason) {
  Log::Error(owner_ + ": cannot read '" + path_.string() + "' (" + reason +
             "); leaving it as it is, starting empty, and storing no changes");
  writable_ = false;
}

}  // namespace engine
