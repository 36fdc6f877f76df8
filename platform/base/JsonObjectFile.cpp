#include "platform/base/JsonObjectFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/base/ErrnoText.h"
#include "platform/base/File.h"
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

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// What reading the file gave: its bytes, or why it could not be read (`unreadable`) or why its
// contents cannot be ours (`malformed`).
struct Read {
  std::optional<std::string> bytes;
  std::string unreadable;
  std::string malformed;
  bool missing = false;
};

// Opened without blocking, so that a pipe swapped in after the type check cannot hang the
// start, and checked again on the open file.
Read ReadRegular(const std::filesystem::path& path, std::size_t maxBytes) {
  Read out;
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) {
      out.missing = true;
    } else {
      out.unreadable = "cannot open it: " + ErrnoText(errno);
    }
    return out;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    out.unreadable = "cannot inspect it: " + ErrnoText(errno);
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.unreadable = std::string("it is ") + KindOf(st.st_mode);
    return out;
  }
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    out.malformed = tooLarge;
    return out;
  }
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.unreadable = "cannot read it: " + ErrnoText(errno);
      return out;
    }
    if (n == 0) break;
    // The size may have grown since fstat, or been reported as 0.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      out.malformed = tooLarge;
      return out;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  out.bytes = std::move(bytes);
  return out;
}

}  // namespace

JsonObjectFile::JsonObjectFile(std::filesystem::path path, mode_t mode, std::string owner)
    : path_(std::move(path)), mode_(mode), owner_(std::move(owner)) {}

nlohmann::json JsonObjectFile::Load() {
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
    LeaveAlone(std::string("it is ") + KindOf(st.st_mode));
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

  Read read = ReadRegular(path_, kMaxBytes);
  if (read.missing) return nlohmann::json::object();  // removed meanwhile
  if (!read.unreadable.empty()) {
    LeaveAlone(read.unreadable);
    return nlohmann::json::object();
  }
  if (!read.malformed.empty()) {
    MoveAside(read.malformed);
    return nlohmann::json::object();
  }
  nlohmann::json document;
  // The parser's own messages quote the bytes it read, so only positions and kinds are reported.
  try {
    // Entries are flat values: deeper nesting is dropped while parsing, which bounds memory.
    document =
        nlohmann::json::parse(*read.bytes, [](int depth, nlohmann::json::parse_event_t,
                                              nlohmann::json&) { return depth <= kMaxDepth; });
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

void JsonObjectFile::MoveAside(const std::string& reason) {
  std::string base = path_.string() + ".corrupt-" + UtcStamp();
  std::string aside = base;
  for (int n = 1; File::Exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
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
