/*
 * Wraps POSIX calls and std::filesystem so that failures come back as plain results, mostly with a
 * log line naming the path and the system's reason. Reads go through one bounded loop on an open
 * descriptor. Atomic writes fill a temporary beside the target and rename it into place; the
 * temporary's name carries the writer's process id, which the stale-file cleanup later parses to
 * decide what it may remove. A process-wide flag decides whether the write paths call fsync.
 */
#include "platform/base/File.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/base/ErrnoText.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Describe(std::string_view what, const fs::path& path, int error) {
  std::string text(what);
  text += " '";
  text += path.string();
  text += "': ";
  text += std::strerror(error);
  return text;
}

std::string Describe(std::string_view what, const fs::path& path, const std::error_code& ec) {
  std::string text(what);
  text += " '";
  text += path.string();
  text += "': ";
  text += ec.message();
  return text;
}

// Owns one descriptor and closes it at the end of the scope. Copies are barred because two owners
// would close the same number twice, and by then it could belong to another open file.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Close(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Reports the error of close(), which may be the first sign of a failed write.
  int Close() {
    if (fd_ < 0) return 0;
    int rc = ::close(fd_);
    // Cleared even when close() failed: Linux has released the number by then, so a second close
    // could hit a descriptor opened since. It also makes a repeated Close() harmless.
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// Stricter than from_chars, which would take a leading minus for a signed type.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id of "<stem><pid>-<n>", or nothing for a name of another form.
std::optional<long> TemporaryWriter(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem)) return std::nullopt;
  name.remove_prefix(stem.size());
  // Splits at the first dash: "412-7" gives "412" and "7", while "412-7-1" is refused because its
  // tail is not all digits.
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || !AllDigits(name.substr(0, dash)) ||
      !AllDigits(name.substr(dash + 1)))
    return std::nullopt;
  long pid = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
  // A digit string too large for long ends here, so that file is not treated as a temporary.
  if (error != std::errc() || end != name.data() + dash) return std::nullopt;
  return pid;
}

// A writer that still runs may be about to rename its temporary; only a gone one's is stale.
bool ProcessGone(long pid) {
  // Numbers outside pid_t's range cannot name a process. Zero must not reach kill(), where it
  // addresses the caller's whole process group.
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true;
  // Signal 0 delivers nothing and only tests for existence. Only ESRCH means gone: EPERM comes
  // from a live process of another user. A number since reused by another process counts as
  // running, so its file stays.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Loops because write() may accept fewer bytes than asked. On false, errno holds the reason, and
// the callers read it for their log line.
bool WriteFully(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A zero return sets no errno and could repeat forever, so it becomes an I/O error.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A bare name such as "save.json" has an empty parent, which open() would reject; "." names the
// same folder.
fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

void AppendNumber(std::string& text, unsigned long number) {
  // An unsigned 64-bit number has at most 20 digits, so to_chars cannot run out of room and its
  // error code needs no check.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

// Temporaries are told apart by process and counter; O_EXCL settles any remaining clash.
std::atomic<unsigned> gTempCounter{0};
// Relaxed access is enough, as no other data is published through this flag.
std::atomic<bool> gSyncWrites{true};

}  // namespace

const char* File::KindOf(mode_t mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

File::Bounded File::ReadBounded(const Path& path, std::size_t maxBytes) {
  Bounded out;
  auto refuse = [&](Refusal refusal, std::string why) {
    out.refusal = refusal;
    out.why = std::move(why);
    return std::move(out);
  };
  // O_NONBLOCK keeps open() from waiting for a pipe's writer, and O_NOCTTY keeps a terminal from
  // becoming the controlling one. The type is checked only after this.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT) return refuse(Refusal::Missing, {});
    return refuse(Refusal::Failed, "cannot open it: " + ErrnoText(errno));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0)
    return refuse(Refusal::Failed, "cannot inspect it: " + ErrnoText(errno));
  if (!S_ISREG(st.st_mode))
    return refuse(Refusal::NotRegular, std::string("it is ") + KindOf(st.st_mode));
  auto tooLarge = [&] {
    return refuse(Refusal::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
  };
  // The sign is tested before the cast, so a negative size cannot turn into a huge one. The cap is
  // inclusive: a file of exactly maxBytes passes.
  if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
  std::string bytes;
  // Comes after the cap check, so the reservation never exceeds maxBytes.
  if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return refuse(Refusal::Failed, "cannot read it: " + ErrnoText(errno));
    }
    if (n == 0) break;
    // The size may have grown since fstat, or been reported as 0.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  // The only place that sets the bytes, so they are present exactly when the refusal is None. An
  // empty file gives an empty string, not nothing.
  out.bytes = std::move(bytes);
  return out;
}

std::optional<std::string> File::ReadAll(const Path& path, std::size_t maxBytes) {
  Bounded read = ReadBounded(path, maxBytes);
  if (read.refusal != Refusal::None && read.refusal != Refusal::Missing)
    Log::Error("File: not reading '" + path.string() + "': " + read.why);
  return std::move(read.bytes);
}

bool File::WriteAtomic(const Path& path, std::string_view bytes, mode_t mode) {
  // Built as plain text: a store is written on every change, and each path object made on the
  // way split the name into parts anew.
  const std::string& target = path.native();
  // With "saves/" as the target, the temporary would be made inside that folder as
  // "saves/.tmp-...", and the rename would have no file name to land on.
  if (target.empty() || target.back() == '/') {
    Log::Error("File: cannot write '" + target + "': no file name");
    return false;
  }
  std::string temp = target;
  temp += ".tmp-";
  AppendNumber(temp, static_cast<unsigned long>(::getpid()));
  temp += '-';
  const std::size_t stem = temp.size();

  int fdNumber = -1;
  // Only a name already taken is worth another number; any other error would recur, so it ends the
  // loop with errno kept for the log.
  for (int attempt = 0; attempt < 100 && fdNumber < 0; ++attempt) {
    // Cuts back to the shared part, "save.json.tmp-412-" for process 412, so that each attempt
    // swaps only the counter.
    temp.resize(stem);
    AppendNumber(temp, gTempCounter.fetch_add(1));
    fdNumber = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fdNumber < 0 && errno != EEXIST) break;
  }
  if (fdNumber < 0) {
    Log::Error(Describe("File: cannot create a temporary for", path, errno));
    return false;
  }
  Fd fd(fdNumber);

  // The error arrives by value, captured before close() and unlink() can overwrite errno.
  auto fail = [&](std::string_view what, int error) {
    fd.Close();
    ::unlink(temp.c_str());
    Log::Error(Describe(what, path, error));
    return false;
  };
  // Read once, so the file and its folder follow the same setting even if SetSyncWrites runs
  // during the write.
  const bool sync = gSyncWrites.load(std::memory_order_relaxed);
  if (!WriteFully(fd.get(), bytes)) return fail("File: cannot write", errno);
  // Must precede the rename: otherwise a power cut could leave the target's name on contents that
  // never reached the disk.
  if (sync && ::fsync(fd.get()) != 0) return fail("File: cannot sync", errno);
  if (fd.Close() != 0) return fail("File: cannot close", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("File: cannot replace", errno);
  if (!sync) return true;

  // The new bytes are in place; a failed folder sync only weakens durability after a power cut.
  const fs::path folder = FolderOf(path);
  // The rename changes the folder's entries, which the file's own fsync does not cover.
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid() || ::fsync(dir.get()) != 0) {
    Log::Warning(Describe("File: cannot sync the folder of", path, errno));
  }
  return true;
}

// A failure leaves the file in place, possibly truncated or partly written; nothing is unlinked
// here, unlike in WriteAtomic.
bool File::WriteSynced(const Path& path, std::string_view bytes, mode_t mode) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (!fd.valid()) {
    Log::Error(Describe("File: cannot open", path, errno));
    return false;
  }
  if (!WriteFully(fd.get(), bytes)) {
    Log::Error(Describe("File: cannot write", path, errno));
    return false;
  }
  if (gSyncWrites.load(std::memory_order_relaxed) && ::fsync(fd.get()) != 0) {
    Log::Error(Describe("File: cannot sync", path, errno));
    return false;
  }
  // Closed explicitly because the destructor would drop the error.
  if (fd.Close() != 0) {
    Log::Error(Describe("File: cannot close", path, errno));
    return false;
  }
  return true;
}

bool File::SyncFolder(const Path& folder) {
  // With syncing off this succeeds without looking at the folder, even one that does not exist.
  if (!gSyncWrites.load(std::memory_order_relaxed)) return true;
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid() || ::fsync(dir.get()) != 0) {
    Log::Error(Describe("File: cannot sync the folder", folder, errno));
    return false;
  }
  return true;
}

void File::SetSyncWrites(bool on) { gSyncWrites.store(on, std::memory_order_relaxed); }

// Follows links, so a dangling one counts as absent. An error such as an unreadable parent also
// gives false, without a log line.
bool File::Exists(const Path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool File::IsDirectory(const Path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool File::CreateDirectories(const Path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  std::error_code probe;
  // The folder's presence decides, not the creation's error, so losing a race to another creator
  // still succeeds.
  if (fs::is_directory(path, probe)) return true;
  if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
  Log::Error(Describe("File: cannot create the folder", path, ec));
  return false;
}

bool File::Remove(const Path& path) {
  std::error_code ec;
  // A missing path gives false with no error, so it is not logged.
  bool removed = fs::remove(path, ec);
  if (ec) Log::Error(Describe("File: cannot remove", path, ec));
  return removed && !ec;
}

bool File::Rename(const Path& from, const Path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  Log::Error(Describe("File: cannot rename '" + from.string() + "' to", to, ec));
  return false;
}

bool File::RemoveTree(const Path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) Log::Error(Describe("File: cannot remove", path, ec));
  std::error_code probe;
  // Looks at the entry itself, so a dangling link still counts as left. A path that was missing
  // from the start gives true.
  return !fs::exists(fs::symlink_status(path, probe));
}

bool File::Exchange(const Path& a, const Path& b) {
  if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
  Log::Error(Describe("File: cannot swap '" + a.string() + "' with", b,
                      std::error_code(errno, std::generic_category())));
  return false;
}

std::optional<std::uintmax_t> File::Size(const Path& path) {
  std::error_code ec;
  std::uintmax_t size = fs::file_size(path, ec);
  // The error code is tested rather than the size, because a failed call returns the largest
  // uintmax_t.
  if (ec) {
    if (ec != std::errc::no_such_file_or_directory)
      Log::Error(Describe("File: cannot size", path, ec));
    return std::nullopt;
  }
  return size;
}

int File::RemoveStaleTemporaries(const Path& path) {
  const std::string stem = path.filename().string() + ".tmp-";
  const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
  int removed = 0;
  // Silent when the folder cannot be listed: the store's own read reports what is wrong there.
  std::vector<std::string> names;
  std::error_code ec;
  // Names are gathered before anything is removed, since it is unspecified whether a running
  // iteration sees changes to its folder.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  for (const std::string& name : names) {
    std::optional<long> writer = TemporaryWriter(name, stem);
    if (!writer || !ProcessGone(*writer)) continue;
    const Path stale = folder / name;
    struct stat st {};
    // lstat does not follow links, so a link or folder with a matching name is left alone;
    // WriteAtomic's temporaries are regular files.
    if (::lstat(stale.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (Remove(stale)) {
      ++removed;
      Log::Warning("File: removed '" + stale.string() + "', left by a write that was cut off");
    }
  }
  return removed;
}

std::vector<std::string> File::List(const Path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
  // An error halfway through also lands here, and the names gathered so far are dropped rather
  // than returned as a full listing.
  if (ec) {
    if (ec != std::errc::no_such_file_or_directory)
      Log::Error(Describe("File: cannot list", folder, ec));
    return {};
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
