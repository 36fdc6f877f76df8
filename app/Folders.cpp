/*
 * Checks folders by trying what will be needed of them: looking them up, creating a missing data
 * folder, making a temporary file, opening a listing. Both public checks start with NotAFolder and
 * return a phrase that the caller can print after the folder's name.
 */
#include "app/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/base/ErrnoText.h"

namespace varnos {
namespace {

namespace fs = std::filesystem;

// "" when the path is a folder; else why not.
std::string NotAFolder(const fs::path& folder, bool* missing) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    const int error = errno;
    // Set for ENOENT alone, so CheckData does not try to create a folder after any other failure.
    if (missing) *missing = error == ENOENT;
    if (error == ENOENT) return "it does not exist";
    if (error == ENOTDIR) return "a folder on its path is not a folder";
    return "cannot inspect it: " + engine::ErrnoText(error);
  }
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  return {};
}

}  // namespace

std::string Folders::CheckData(const fs::path& folder) {
  bool missing = false;
  std::string wrong = NotAFolder(folder, &missing);
  if (missing) {
    // Parents get the usual mode; the data folder itself is private to the user.
    std::error_code ec;
    // A bare name such as "save" has no parent path and goes straight to mkdir.
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ec);
    if (ec) return "cannot create it: " + ec.message();
    // EEXIST is let through because something else may have created it meanwhile; the second
    // NotAFolder call settles whether it is a folder.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      return "cannot create it: " + engine::ErrnoText(errno);
    }
    wrong = NotAFolder(folder, nullptr);
  }
  if (!wrong.empty()) return wrong;

  // Permission bits do not tell (root, read-only mounts, full disks): try.
  std::string probe = (folder / ".write-probe-XXXXXX").string();
  // mkstemp replaces the X's in place, so probe then holds the real name for unlink.
  int fd = ::mkstemp(probe.data());
  if (fd < 0) return "cannot write in it: " + engine::ErrnoText(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

std::string Folders::CheckAssets(const fs::path& folder) {
  if (std::string wrong = NotAFolder(folder, nullptr); !wrong.empty()) return wrong;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return "cannot read it: " + engine::ErrnoText(errno);
  ::closedir(dir);
  std::string missing;
  for (const Required& file : kRequiredAssets) {
    struct stat st {};
    if (::stat((folder / file.path).c_str(), &st) == 0 && S_ISREG(st.st_mode)) continue;
    // Collects each missing file, so the user sees them all in one message.
    missing += std::string(missing.empty() ? "" : "; ") + file.path + " (" + file.what + ")";
  }
  if (!missing.empty()) return "it lacks " + missing;
  return {};
}

}  // namespace varnos
