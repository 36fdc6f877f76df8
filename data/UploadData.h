#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/PerRuntime.h"

namespace varnos {

// The cloud save: the package of the account's local save folders, and the player's upload,
// download and log upload with their network checks, waiting window and notices.
//
// A package is an int32 header length, the ASCII header (the per-install key under the text
// cipher of the save's key text, as Base64), then per record file an int32 (path length + data
// length), an int32 path length, the path relative to the permanent save folder and the bytes,
// all little-endian. Only record files ("<name>.data", "~$<name>.data" temporaries) directly in
// the permanent folder or in its "Data/" folder are packed and restored: a package naming any
// other path, an absolute one or one with "..", or whose lengths are negative, run past its end
// or overlap, is refused whole and the local save is left as it was. A restore writes the
// package's files into a new folder and swaps it in for the permanent one in one step, so that
// a crash leaves the old save or the new one, never a mix; a package without files is refused.
// Main thread only.
class UploadData {
 public:
  static constexpr std::int64_t kUploadSpacing = 600;
  static constexpr const char* kLogFile = "/Log/log.txt";
  static constexpr const char* kClearFolder = "Data";
  static constexpr std::size_t kMaxPathBytes = 255;
  static constexpr std::int32_t kNoNetworkNotice = 31;
  static constexpr std::int32_t kMobileDataConfirm = 88;
  static constexpr std::int32_t kUploadedNotice = 89;
  static constexpr std::int32_t kUploadFailedNotice = 91;
  static constexpr std::int32_t kRestoredNotice = 90;
  static constexpr std::int32_t kDownloadFailedConfirm = 87;
  static constexpr std::int32_t kVerifyFailedConfirm = 86;
  static constexpr std::int32_t kTooOftenNotice = 96;
  static constexpr std::int32_t kWaitNotice = 144;

  // What the player's operations show, installed by the user interface: a notice with its
  // parameters, a confirmation whose confirm runs the action, and the waiting window.
  struct Ui {
    std::function<void(std::int32_t, const std::vector<std::string>&)> notice;
    std::function<void(std::int32_t, std::function<void()>)> confirm;
    std::function<void(bool open)> waiting;
    // The waiting time's text (language texts of the time units).
    std::function<std::string(std::int32_t seconds)> timeText;
  };
  static inline engine::PerRuntime<Ui> ui;
  // The local clock in whole seconds since the start of the year 1 (a test may give another).
  static inline engine::PerRuntime<std::function<std::int64_t()>> localClock;

  struct Entry {
    std::string path;
    std::string_view data;
  };

  // Installs the packing into the asset loader's transfers and its clock.
  static void Install();

  static std::optional<std::string> PackageData();
  // The entries of a package, checked; nothing (logged) for a malformed or unsafe one.
  static std::optional<std::vector<Entry>> ReadPackage(std::string_view bytes);
  // Replaces the account's save folders by the package's files; false (logged) when the package
  // is refused or cannot be written, the local save then unchanged.
  static bool UnpackageData(std::string_view bytes);
  static std::optional<std::string> UnpackageFile(const std::string& _path);
  static std::optional<std::string> FindUnpackageFile(const std::string& path);

  static std::int64_t Now();
  static std::int64_t LastUploadTime();
  static void SetUpLoadTime(std::int64_t _time);
  static bool CanUpload();

  static void TryUploadGameData();
  static void TryDownGameData();
  static void UploadGameData();
  static void DownGameData();
  static void UploadLog();
  static std::optional<std::string> LogFile();

 private:
  // Runs the transfer at once on a local network, after a confirmation on a mobile one, and not
  // without a network.
  static void WhenReachable(const std::function<void()>& transfer);
};

}  // namespace varnos
