#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace varnos::localserver {

class Database;

// The cloud save and the log upload of the account web server: one package and one log per
// account, in files named by the account's id (never by the name given), each request checked
// against the account's password as a login is.
//
// Replies: "setRecord.php" and "log.php" answer "success" once the file is stored, "too large"
// above the cap, "wrong" for a malformed form or credentials that do not open the account;
// "getMd5.php" the stored package's digest, or nothing; "getRecord.php" the package, "no key"
// for credentials that do not open the account, "no file" when none is stored, "timeout,N"
// within N seconds of the account's last download; "RecordTimeStamp.php" the package's time
// (seconds since 1970, "0" for none); "Record/<name>.md5" (with the credentials as HTTP basic
// authentication) the digest, 401 without them and 404 without a package.
class CloudRecords {
 public:
  // What a package or a log may weigh.
  static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;
  // The fixed text mixed into "md5_uid" (the client's default).
  static constexpr const char* kUidText = "Varnoskelmar.Cloud.User.1";

  struct Settings {
    std::filesystem::path folder;
    // A download this soon after the account's last one is answered "timeout".
    std::chrono::seconds downloadInterval{60};
    std::string uidText = kUidText;
    // The wall clock in seconds since 1970 (tests move it).
    std::function<std::int64_t()> clock;
  };

  // A request's fields, whether sent urlencoded or as multipart.
  using Fields = std::multimap<std::string, std::string, std::less<>>;

  CloudRecords(Database& db, Settings settings);

  std::string SetRecord(const Fields& form);
  std::string GetMd5(const Fields& form);
  std::string GetRecord(const Fields& form);
  std::string RecordTimeStamp(const Fields& form);
  std::string Log(const Fields& form);
  // The digest for "Record/<name>.md5"; the HTTP status besides (200, 401 or 404).
  std::pair<int, std::string> Exists(std::string_view name, std::string_view user,
                                     std::string_view password);

  // Where an account's package and log are kept.
  std::filesystem::path RecordFile(std::int64_t accountId) const;
  std::filesystem::path LogFile(std::int64_t accountId) const;

 private:
  // The account id when the name and password open an account.
  std::optional<std::int64_t> Open(std::string_view name, std::string_view password);
  std::optional<std::int64_t> Open(const Fields& form);
  // Writes the file whole or not at all, private to the user.
  bool Store(const std::filesystem::path& file, std::string_view bytes);
  std::optional<std::string> Stored(std::int64_t accountId);
  std::int64_t Now() const;

  Database& db_;
  Settings settings_;
  std::mutex mutex_;
  std::map<std::int64_t, std::int64_t> lastDownload_;
};

}  // namespace varnos::localserver
