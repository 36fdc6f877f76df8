#include "platform/base/JsonObjectFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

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

}  // namespace

JsonObjectFile::JsonObjectFile(std::filesystem::path path, mode_t mode, std::string owner)
    : path_(std::move(path)), mode_(mode), owner_(std::move(owner)) {}

nlohmann::json JsonObjectFile::Load() {
  struct stat st {};
  if (::lstat(path_.c_str(), &st) != 0) {
    if (errno == ENOENT) return nlohmann::json::object();
    // Something may be there that a later write would replace unseen.
    Log::Error(owner_ + ": cannot inspect '" + path_.string() + "': " + std::strerror(errno) +
               "; changes will not be stored");
    writable_ = false;
    return nlohmann::json::object();
  }
  // A store that was left readable by others is narrowed back to its own mode.
  if (S_ISREG(st.st_mode) && (st.st_mode & 0777 & ~mode_) != 0) {
    Log::Warning(owner_ + ": narrowing the permissions of '" + path_.string() + "'");
    if (::chmod(path_.c_str(), mode_) != 0) {
      Log::Error(owner_ + ": cannot change the permissions of '" + path_.string() +
                 "': " + std::strerror(errno));
    }
  }

  std::optional<std::string> bytes = File::ReadAll(path_);
  if (!bytes) {
    MoveAside("it cannot be read");
    return nlohmann::json::object();
  }
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(*bytes);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's own message quotes the bytes it read, so only the position is reported.
    MoveAside("invalid JSON near byte " + std::to_string(e.byte));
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
    Log::Error(owner_ + ": not writing '" + path_.string() + "', which could not be moved aside");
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

}  // namespace engine
