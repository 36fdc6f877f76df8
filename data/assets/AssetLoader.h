#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/OrderedMap.h"
#include "data/assets/AssetRequest.h"
#include "data/assets/VersionNumInfo.h"
#include "data/assets/VersionResult.h"
#include "data/assets/WWWExistType.h"
#include "platform/base/EnumInfo.h"
#include "platform/io/WebForm.h"
#include "platform/objects/Component.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Routine.h"
#include "platform/objects/RuntimeInstance.h"

namespace engine {
class Bundle;
}

namespace varnos {

// The downloader of asset bundles and keeper of the version tables: bundles are asked for by
// short path ("config/configpackage.bundle"), at most `maxDownloads` run at once and waiting
// downloads start as slots free up, while the frame's loading budget lasts (LoadBudget); a
// failed try is retried 3 times; a finished bundle stays in memory
// as long as its requester asked (WWWExistType). Bundles the device's version table marks local
// come from the packaged assets, the others from the asset server, through the versioned bundle
// cache under their MD5 (checked before they are cached or opened). Requesters get the finished
// request and an EResult through their callback, on the main thread in the loader's frame step
// (or at once, inside DownLoad, for a bundle already in memory). A download that ends after the
// frame step (one started then, which the packaged assets and the cache answer at once, or a
// transfer ended in the poll step) is reported in the same frame's late step while the budget
// lasts.
//
//   AssetLoader::Instance()->DownLoad(
//       "config/configpackage.bundle",
//       [](AssetRequest& www, AssetLoader::EResult r) {
//         if (r == AssetLoader::EResult::Success) Read(www.assetBundle());
//       },
//       nullptr, WWWExistType::NotExist);
//
// The version check (UpdateAssetSize) asks the account web server for the server's version
// through the current IWebPoster, merges the packaged version table into the device's, and when
// the resource sub version differs fetches the server's table, checks it against the digest the
// web server gave and lists the bundles to download; UpdateVersion downloads them.
//
// One loader per run, on an object that survives scene loads. Main thread only.
class AssetLoader : public engine::Component {
  ENGINE_COMPONENT(AssetLoader, engine::Component)

 public:
  ENGINE_NESTED_ENUM(EResult, int, Unknown = -1, Success = 0, Failed = 1, TimeOut = 2, NotFound = 3,
                     VerifyFaile = 4, Frequently = 5)

  // The asset server's layout: the bundle root is "http://" + the server path + this folder,
  // and a bundle's address is the root + its short path.
  static constexpr const char* kAssetFolder = "assets/";
  // Packaged bundles lie at the packaged assets folder + "/" + their short path.
  static std::string PackagedBundleRoot();

  // Told once per request when its download ends; `www` is the finished (or failed) request,
  // released after the callbacks when the bundle is not kept.
  using CompleteCallback = std::function<void(AssetRequest& www, EResult result)>;
  // Told each frame with the progress from 0 to 1.
  using ProgressCallback = std::function<void(float progress)>;

  // The requester's handle: setting `stop` cancels the download, silently, in the first frame
  // step in which it runs.
  struct Downloader {
    std::string shortURL;
    bool stop = false;
  };

  struct DownloadInfo {
    std::string shortURL;
    std::vector<CompleteCallback> onComplete;
    std::vector<ProgressCallback> onProgressUpdate;
    std::shared_ptr<AssetRequest> www;
    std::int32_t retry = 3;
    float beginTick = 0;
    float timeout = -1;  // 0 or less: none
    WWWExistType existType = WWWExistType::NotExist;
    std::shared_ptr<Downloader> downloader;
  };

  struct WWWExist {
    WWWExistType existType = WWWExistType::NotExist;
    float surplusTime = 0;
    std::shared_ptr<AssetRequest> www;
  };

  static constexpr std::int32_t kRetries = 3;

  // The loader, or nullptr before it is created and after it is destroyed.
  static AssetLoader* Instance() { return instance_.get(); }

  // Configuration (the scene may give others).
  std::int32_t maxDownloads = 10;
  bool useLocalAsset = false;
  bool enableAssetBundleLocalCache = true;
  float wwwExistTime = 5;
  std::string assetSeverPath;
  // Seconds of real time the server's version table and each try of an update's bundle may
  // take (0 or less: no limit), so that a hanging asset server ends in a failed result.
  float downloadTimeout = 30;

  void Reflect(engine::Fields& f) override;

  // Rebuilds the bundle root.
  void Init() { InitPath(); }
  const std::string& pathURL() const { return pathURL_; }

  // Asks for a bundle without time-out. Returns its download's handle, or nullptr when the
  // bundle was in memory (the callback has run already). Either callback may be empty.
  std::shared_ptr<Downloader> DownLoad(const std::string& _shortURL, CompleteCallback _onComplete,
                                       ProgressCallback _onProgressUpdate, WWWExistType _existType);
  // The same with a time-out of real time per try (0 or less: none); a try that times out is
  // not retried.
  std::shared_ptr<Downloader> DownloadInSeconds(const std::string& _shortURL, float _timeout,
                                                CompleteCallback _onComplete,
                                                ProgressCallback _onProgressUpdate,
                                                WWWExistType _existType);

  // The bundle held in memory for the short path, or nullptr.
  std::shared_ptr<engine::Bundle> GetAssetBundle(const std::string& _path) const;
  // Unloads a kept bundle (its loaded assets stay alive) and forgets it.
  void UnloadCache(const std::string& _path);

  // A version table in memory by short path, in the order entries were added; entries are
  // shared, so that the update's own map and the device table see the same changes.
  using VersionTable = OrderedMap<std::string, std::shared_ptr<VersionNumInfo>>;

  static constexpr const char* kVersionFile = "VersionNum.txt";
  // A version table lists a line of some 100 bytes per bundle: far more than any game ships.
  static constexpr std::size_t kMaxVersionTableBytes = std::size_t{8} << 20;
  static constexpr const char* kVersionHead = "get_version.php?";

  // The check's outcome, the total size in KB of the bundles to download and their short paths
  // (0 and none for every result but ResUpdate).
  using UpdateSizeCallback =
      std::function<void(VersionResult result, float size, const std::vector<std::string>& paths)>;
  using UpdateProgressCallback = std::function<void(float progress)>;
  using ResultCallback = std::function<void(EResult result)>;

  // Starts the version check; the callback runs once. Without the local cache it answers
  // NoUpdate at once.
  void UpdateAssetSize(UpdateSizeCallback _onComplete);
  // Downloads the listed bundles of the last check: `_progress` gets the summed progress from 0
  // to 1, `_complete` Failed for each bundle that fails (a try longer than downloadTimeout
  // fails at once) and Success once all are done.
  void UpdateVersion(const std::vector<std::string>& assetPaths, UpdateProgressCallback _progress,
                     ResultCallback _complete);
  // Writes the device table from the map (atomically); false (logged) when it cannot.
  static bool SaveBundleTable(const VersionTable& versionInfo);
  // Replaces the device table in memory by the server table's lines (three fields, no digest
  // check); Success or Failed. Without the local cache: Success at once.
  void LoadVersionNum(ResultCallback _onComplete);
  static std::string GetMD5(std::string_view bytes);
  // The download size as the player sees it: MB with one decimal from 1024 KB on, else KB.
  static std::string DownloadSizeText(float sizeKB);

  // ---- the cloud save and the log, on the account web server ----
  static constexpr const char* kSetRecordHead = "setRecord.php";
  static constexpr const char* kGetMd5Head = "getMd5.php?";
  static constexpr const char* kGetRecordHead = "getRecord.php";
  static constexpr const char* kRecordTimeHead = "RecordTimeStamp.php?";
  static constexpr const char* kRecordFolder = "Record/";
  static constexpr const char* kLogHead = "log.php";
  // The default of the fixed text mixed into "md5_uid", shared with the web server (25
  // characters).
  static constexpr const char* kUidText = "Varnoskelmar.Cloud.User.1";
  // Seconds each cloud transfer may take (0 or less: no limit).
  float cloudTimeout = 90;
  std::string uidText = kUidText;
  static constexpr const char* kLastUploadKey = "LastUploadTime";
  static constexpr const char* kNowVersionKey = "nowVersion";
  // The local clock in whole seconds since the start of the year 1 (the save layer installs it).
  static inline engine::PerRuntime<std::function<std::int64_t()>> cloudClock;
  // An upload is running; another is refused meanwhile.
  bool mbIsUploading = false;

  // The local save's package, as the save layer makes and restores it (the executable installs
  // them): pack gives nothing when there is nothing to pack; unpack answers whether the save was
  // replaced.
  struct SavePackage {
    std::function<std::optional<std::string>()> pack;
    std::function<bool(const std::string& bytes)> unpack;
  };
  static inline engine::PerRuntime<SavePackage> savePackage;

  using CloudCallback = std::function<void(EResult result, std::int32_t waitSeconds)>;
  // Packs the save and posts it: Success or Failed (also for an upload refused because one
  // runs).
  void UploadingGamedata(ResultCallback _onComplete, ProgressCallback _progress);
  // Fetches the stored package, checks it against the digest the server gives and restores it:
  // Success, Failed, VerifyFaile or Frequently with the seconds to wait.
  void DownLoadingGamedata(CloudCallback _onComplete, ProgressCallback _progress);
  void UploadingLog(std::string _log, ResultCallback _onComplete);
  // Whether the server holds a package for the account.
  void HasGameData(std::function<void(bool)> _onComplete);

  // The device's version table (device file merged with the packaged table).
  VersionTable assetBundleVersions;
  // The server's table, from the check that found it to the end of a complete update.
  VersionTable serverBundleVersion;
  // The server's resource sub version from the last check.
  std::int32_t serverSubVersion = 0;

  const std::vector<std::shared_ptr<DownloadInfo>>& processingDownloads() const {
    return processingDownloads_;
  }
  const std::vector<std::shared_ptr<DownloadInfo>>& pendingDownloads() const {
    return pendingDownloads_;
  }
  const std::map<std::string, WWWExist>& cache() const { return mDicCache; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void InitPath();
  engine::Routine CheckVersion(UpdateSizeCallback onComplete);
  engine::Routine FetchVersionNum(ResultCallback onComplete);
  engine::Routine Upload(ResultCallback onComplete, ProgressCallback progress);
  engine::Routine Download(CloudCallback onComplete, ProgressCallback progress);
  // The web server's base address when it may be given the account's credentials (https, or
  // http on this machine); nothing (logged) otherwise.
  static std::optional<std::string> CloudBase(const char* what);
  // The account and its credentials, the first fields of every cloud post.
  static engine::WebForm CloudForm();
  // Reads a table's lines into `into`: blank lines are skipped, malformed lines and repeats of
  // a short path already read are logged and skipped (the first line of a path wins).
  static void ReadTable(std::string_view text, VersionNumInfo::Fields fields, bool local,
                        const char* table, VersionTable& into);
  // Reports ended downloads and retries failed ones; every running one, with progress and
  // time-outs, unless `endedOnly`.
  void Advance(bool endedOnly);
  void StartDownload(DownloadInfo& info);
  void OnSuccess(const std::shared_ptr<DownloadInfo>& info);
  void Report(DownloadInfo& info, EResult result);
  void Progress(DownloadInfo& info, float progress);
  bool Remove(std::vector<std::shared_ptr<DownloadInfo>>& list, const DownloadInfo* info);

  static inline engine::RuntimeInstance<AssetLoader> instance_;

  std::string pathURL_;
  std::vector<std::shared_ptr<DownloadInfo>> processingDownloads_;
  std::vector<std::shared_ptr<DownloadInfo>> pendingDownloads_;
  std::map<std::string, WWWExist> mDicCache;
  std::vector<std::string> mListClearPath;
};

}  // namespace varnos
