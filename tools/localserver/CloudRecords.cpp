#include "tools/localserver/CloudRecords.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>

#include "platform/base/File.h"
#include "platform/base/Md5.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/PasswordHash.h"
#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "web";
constexpr const char* kWrong = "wrong";
constexpr const char* kTooLarge = "too large";
constexpr std::size_t kMaxName = 64;
constexpr std::size_t kMaxPassword = 128;

std::optional<std::string> One(const CloudRecords::Fields& form, std::string_view name) {
  auto it = form.find(name);
  if (it == form.end()) return std::nullopt;
  return it->second;
}

bool IsNumber(const std::optional<std::string>& text) {
  if (!text || text->empty()) return false;
  std::int64_t n = 0;
  auto [p, ec] = std::from_chars(text->data(), text->data() + text->size(), n, 10);
  return ec == std::errc() && p == text->data() + text->size();
}

}  // namespace

CloudRecords::CloudRecords(Database& db, Settings settings)
    : db_(db), settings_(std::move(settings)) {}

fs::path CloudRecords::RecordFile(std::int64_t accountId) const {
  return settings_.folder / "records" / (std::to_string(accountId) + ".record");
}

fs::path CloudRecords::LogFile(std::int64_t accountId) const {
  return settings_.folder / "logs" / (std::to_string(accountId) + ".log");
}

std::int64_t CloudRecords::Now() const {
  if (settings_.clock) return settings_.clock();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::optional<std::int64_t> CloudRecords::Open(std::string_view name, std::string_view password) {
  if (name.empty() || name.size() > kMaxName || password.empty() || password.size() > kMaxPassword)
    return std::nullopt;
  auto account = db_.FindAccount(name);
  if (!account || !PasswordHash::Verify(password, account->passwordHash)) return std::nullopt;
  return account->id;
}

std::optional<std::int64_t> CloudRecords::Open(const Fields& form) {
  // The client's own web loader puts the stored name first; a second one would be a guess at
  // which counts.
  if (form.count("account") != 1) return std::nullopt;
  return Open(*One(form, "account"), One(form, "password").value_or(""));
}

bool CloudRecords::Store(const fs::path& file, std::string_view bytes) {
  const fs::path folder = file.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec) && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    RequestLog::Warning(kName, "cannot make " + folder.string());
    return false;
  }
  if (!engine::File::WriteAtomic(file, bytes, 0600)) {
    RequestLog::Warning(kName, "cannot write " + file.string());
    return false;
  }
  return true;
}

std::optional<std::string> CloudRecords::Stored(std::int64_t accountId) {
  const fs::path file = RecordFile(accountId);
  if (!engine::File::Exists(file)) return std::nullopt;
  auto bytes = engine::File::ReadAll(file, kMaxBytes);
  if (!bytes) RequestLog::Warning(kName, "cannot read " + file.string());
  return bytes;
}

std::string CloudRecords::SetRecord(const Fields& form) {
  const auto record = One(form, "record");
  const auto md5 = One(form, "md5_cont");
  const auto uid = One(form, "md5_uid");
  if (!record || !md5 || !uid || !IsNumber(One(form, "version"))) return kWrong;
  if (record->size() > kMaxBytes) return kTooLarge;
  const auto id = Open(form);
  if (!id) return kWrong;
  // The digests prove what arrived and which account it was packed for, not who sent it.
  if (engine::Md5::HexOf(*record) != *md5 ||
      engine::Md5::HexOf(*One(form, "account") + settings_.uidText) != *uid)
    return kWrong;
  std::lock_guard lock(mutex_);
  return Store(RecordFile(*id), *record) ? "success" : kWrong;
}

std::string CloudRecords::GetMd5(const Fields& form) {
  const auto id = Open(form);
  if (!id) return "";
  std::lock_guard lock(mutex_);
  auto bytes = Stored(*id);
  return bytes ? engine::Md5::HexOf(*bytes) : "";
}

std::string CloudRecords::GetRecord(const Fields& form) {
  if (!IsNumber(One(form, "version"))) return kWrong;
  const auto id = Open(form);
  if (!id) return "no key";
  std::lock_guard lock(mutex_);
  auto bytes = Stored(*id);
  if (!bytes) return "no file";
  const std::int64_t now = Now();
  if (auto last = lastDownload_.find(*id); last != lastDownload_.end()) {
    const std::int64_t wait = last->second + settings_.downloadInterval.count() - now;
    if (wait > 0) return "timeout," + std::to_string(wait);
  }
  lastDownload_[*id] = now;
  return std::move(*bytes);
}

std::string CloudRecords::RecordTimeStamp(const Fields& form) {
  const auto id = Open(form);
  if (!id) return kWrong;
  std::lock_guard lock(mutex_);
  std::error_code ec;
  const auto time = fs::last_write_time(RecordFile(*id), ec);
  if (ec) return "0";
  const auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

std::string CloudRecords::Log(const Fields& form) {
  const auto log = One(form, "log");
  if (!log || !IsNumber(One(form, "version"))) return kWrong;
  if (log->size() > kMaxBytes) return kTooLarge;
  const auto id = Open(form);
  if (!id) return kWrong;
  std::lock_guard lock(mutex_);
  // The newest log of the account: the client deletes its own once this one is stored.
  return Store(LogFile(*id), *log) ? "success" : kWrong;
}

std::pair<int, std::string> CloudRecords::Exists(std::string_view name, std::string_view user,
                                                 std::string_view password) {
  // Only an account's own package: the name in the path is the one the credentials open.
  if (name != user) return {401, ""};
  const auto id = Open(user, password);
  if (!id) return {401, ""};
  std::lock_guard lock(mutex_);
  auto bytes = Stored(*id);
  if (!bytes) return {404, ""};
  return {200, engine::Md5::HexOf(*bytes)};
}

}  // namespace varnos::localserver
