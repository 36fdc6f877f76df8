/*
 * Downloads asset bundles by short path, with a limit on parallel downloads, retries, time limits
 * and an optional in-memory cache. A request is answered from mDicCache, joined to a download of
 * the same path, or placed in the processing or pending list. Update then drives everything once
 * per frame: it settles the running downloads, starts a waiting one and expires cached bundles.
 * Except for cache hits, callbacks are called from Update, and they may make new requests, so
 * entries leave their list before completion is reported.
 */
#include "data/AssetLoader.h"

#include <algorithm>
#include <utility>

#include "core/Debuger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Bundle.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace varnos {
namespace {

std::string Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

void BackslashToSlash(std::string& s) { std::replace(s.begin(), s.end(), '\\', '/'); }

}  // namespace

std::string AssetLoader::PackagedBundleRoot() {
  // The trailing slash matters because short paths are appended directly.
  return std::string(AssetRequest::kFileScheme) + engine::Application::packagedAssetsPath() + "/";
}

void AssetLoader::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("maxDownloads", maxDownloads);
  f("useLocalAsset", useLocalAsset);
  f("enableAssetBundleLocalCache", enableAssetBundleLocalCache);
  f("wwwExistTime", wwwExistTime);
  f("assetSeverPath", assetSeverPath);
}

void AssetLoader::Awake() {
  instance_ = engine::Ref<AssetLoader>(this);
  gameObject()->DontDestroyOnLoad();
  InitPath();
}

void AssetLoader::OnDestroy() {
  // A newer loader may have taken over instance_ in its Awake, and that reference must survive.
  if (instance_.get() == this) instance_.reset();
  for (auto* list : {&processingDownloads_, &pendingDownloads_}) {
    for (auto& info : *list)
      if (info->www) info->www->Release();
    list->clear();
  }
  for (auto& [path, kept] : mDicCache) {
    // The bundle is reached through the request, so it is unloaded before the request is released.
    if (kept.www && kept.www->assetBundle()) kept.www->assetBundle()->Unload();
    if (kept.www) kept.www->Release();
  }
  mDicCache.clear();
}

void AssetLoader::InitPath() {
  if (useLocalAsset) {
    pathURL_ = PackagedBundleRoot();
  } else {
    // Blanks are trimmed and slashes unified before the ending is tested, so " host\dir " becomes
    // "host/dir/" and "host\" does not get a second slash.
    std::string server = Trim(assetSeverPath);
    BackslashToSlash(server);
    if (!server.ends_with('/')) server += '/';
    pathURL_ = "http://" + server + kAssetFolder;
  }
  BackslashToSlash(pathURL_);
  Debuger::Log("Asset Server: " + pathURL_, 0);
  Debuger::Log(std::string("AssetBundle Local Cache: ") +
                   (enableAssetBundleLocalCache ? "Enable" : "Disable"),
               0);
}

std::shared_ptr<AssetLoader::Downloader> AssetLoader::DownLoad(const std::string& _shortURL,
                                                               CompleteCallback _onComplete,
                                                               ProgressCallback _onProgressUpdate,
                                                               WWWExistType _existType) {
  // A limit of -1 means none: Update applies a time limit only when it is above zero.
  return DownloadInSeconds(_shortURL, -1, std::move(_onComplete), std::move(_onProgressUpdate),
                           _existType);
}

std::shared_ptr<AssetLoader::Downloader> AssetLoader::DownloadInSeconds(
    const std::string& _shortURL, float _timeout, CompleteCallback _onComplete,
    ProgressCallback _onProgressUpdate, WWWExistType _existType) {
  // A cached path completes inside this call, without a progress call. The null result means there
  // is no download to stop.
  if (auto it = mDicCache.find(_shortURL); it != mDicCache.end()) {
    std::shared_ptr<AssetRequest> www = it->second.www;
    if (_onComplete) {
      engine::Runtime::Guard("AssetLoader " + _shortURL + " completion",
                             [&] { _onComplete(*www, EResult::Success); });
    }
    return nullptr;
  }
  for (auto* list : {&processingDownloads_, &pendingDownloads_}) {
    for (auto& info : *list) {
      if (info->shortURL != _shortURL) continue;
      // A joined download keeps the more patient limit: 5 joined with 10 becomes 10, and 10 joined
      // with -1 becomes unlimited. An unlimited download stays so.
      if (info->timeout > 0 && (_timeout <= 0 || _timeout > info->timeout))
        info->timeout = _timeout;
      if (_onComplete) info->onComplete.push_back(std::move(_onComplete));
      if (_onProgressUpdate) info->onProgressUpdate.push_back(std::move(_onProgressUpdate));
      // All requesters of the path share this handle, so setting its stop flag ends the download
      // for all of them.
      return info->downloader;
    }
  }
  auto info = std::make_shared<DownloadInfo>();
  info->shortURL = _shortURL;
  if (_onComplete) info->onComplete.push_back(std::move(_onComplete));
  if (_onProgressUpdate) info->onProgressUpdate.push_back(std::move(_onProgressUpdate));
  info->retry = kRetries;
  info->timeout = _timeout;
  info->existType = _existType;
  info->downloader = std::make_shared<Downloader>();
  info->downloader->shortURL = _shortURL;
  if (static_cast<std::int32_t>(processingDownloads_.size()) < maxDownloads) {
    processingDownloads_.push_back(info);
    // Calls no callback even when it fails at once, so the caller has the handle before any result
    // is reported.
    StartDownload(*info);
  } else {
    pendingDownloads_.push_back(info);
  }
  return info->downloader;
}

void AssetLoader::StartDownload(DownloadInfo& info) {
  const VersionNumInfo* version = nullptr;
  if (const auto* entry = assetBundleVersions.Find(info.shortURL)) version = entry->get();
  // The time limit counts from here, so waiting in the pending list costs nothing and a retry gets
  // the full limit again.
  info.beginTick = engine::Time::realtimeSinceStartup();
  // On a retry this is the failed request of the previous attempt.
  if (info.www) info.www->Release();
  info.www.reset();

  auto failAtOnce = [&](const std::string& error) {
    // Nothing to fetch: no retry can help; the next frame step reports the failure.
    engine::Log::Error(error);
    info.retry = 0;
    info.www = AssetRequest::Failed(info.shortURL, error);
  };
  if (!VersionNumInfo::IsValidShortUrl(info.shortURL)) {
    failAtOnce("Not a valid bundle short path, \"" + info.shortURL + "\"");
    return;
  }
  // A path without a version entry counts as local only when useLocalAsset is set.
  bool local = useLocalAsset || (version && version->islocal);
  std::string url = (local ? PackagedBundleRoot() : pathURL_) + info.shortURL;
  if (local) {
    // Part of the installed application: read as it is.
    info.www = AssetRequest::GetBundle(url, info.shortURL, {});
  } else if (enableAssetBundleLocalCache) {
    // The cached download needs the entry's md5, so a missing entry is an error here, while the
    // plain download below goes on without one.
    if (!version) {
      failAtOnce("Version number error, " + info.shortURL);
      return;
    }
    info.www = AssetRequest::LoadFromCacheOrDownload(url, info.shortURL, version->md5);
  } else {
    info.www = AssetRequest::GetBundle(url, info.shortURL, version ? version->md5 : std::string());
  }
}

bool AssetLoader::Remove(std::vector<std::shared_ptr<DownloadInfo>>& list,
                         const DownloadInfo* info) {
  auto it = std::find_if(list.begin(), list.end(), [&](auto& d) { return d.get() == info; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void AssetLoader::Report(DownloadInfo& info, EResult result) {
  // Each requester in its own guard: one failing callback does not keep the others uninformed.
  std::vector<CompleteCallback> callbacks = std::move(info.onComplete);
  info.onComplete.clear();
  // This copy keeps the request alive while the callbacks use it.
  std::shared_ptr<AssetRequest> www = info.www;
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    engine::Runtime::Guard("AssetLoader " + info.shortURL + " completion callback " +
                               std::to_string(i + 1) + " of " + std::to_string(callbacks.size()),
                           [&] { callbacks[i](*www, result); });
  }
}

void AssetLoader::Progress(DownloadInfo& info, float progress) {
  // Iterates over a copy because a callback may request the same path again, which appends to the
  // original list.
  std::vector<ProgressCallback> callbacks = info.onProgressUpdate;
  for (auto& callback : callbacks) {
    engine::Runtime::Guard("AssetLoader " + info.shortURL + " progress",
                           [&] { callback(progress); });
  }
}

void AssetLoader::OnSuccess(const std::shared_ptr<DownloadInfo>& info) {
  if (info->existType != WWWExistType::NotExist) {
    // Kept before any callback runs, so that a callback asking again gets it at once.
    mDicCache[info->shortURL] = WWWExist{info->existType, wwwExistTime, info->www};
  }
  Report(*info, EResult::Success);
  // An uncached bundle lasts only as long as the completion callbacks; whoever needs it later must
  // ask for another exist type.
  if (info->existType == WWWExistType::NotExist && info->www) {
    if (info->www->assetBundle()) info->www->assetBundle()->Unload();
    info->www->Release();
  }
}

void AssetLoader::Update() {
  // Walks a snapshot, since callbacks can add to or shorten the processing list.
  const std::vector<std::shared_ptr<DownloadInfo>> running = processingDownloads_;
  for (const auto& info : running) {
    auto listed = [&] {
      return std::find(processingDownloads_.begin(), processingDownloads_.end(), info) !=
             processingDownloads_.end();
    };
    if (!listed()) continue;  // ended by a callback meanwhile
    AssetRequest& www = *info->www;
    // Checked first, so a stop wins even over a finished download. No completion callback runs,
    // and a pending download is stopped only after it has been started.
    if (info->downloader->stop) {
      Remove(processingDownloads_, info.get());
      Debuger::LogWarning("Failed to download " + info->shortURL + ", Stop.", 0);
      www.Release();
    } else if (www.isDone() && !www.error().empty()) {
      Remove(processingDownloads_, info.get());
      // With retry at 2, up to three attempts are made in all. A retry joins the end of the
      // pending list, behind downloads already waiting, and requesters hear nothing until the last
      // attempt fails.
      if (info->retry > 0) {
        --info->retry;
        pendingDownloads_.push_back(info);
      } else {
        Debuger::LogError("Failed to download " + info->shortURL + ", " + www.error(), 0);
        Report(*info, EResult::Failed);
      }
    } else if (www.isDone()) {
      // Taken off the list first, so a callback asking for the path again does not join a download
      // that has already ended.
      Remove(processingDownloads_, info.get());
      OnSuccess(info);
      // The final progress of 1 arrives after the completion callbacks, not before them.
      Progress(*info, 1.f);
    } else {
      Progress(*info, www.progress());
      // The progress callbacks just called may have taken the download off the list, hence the
      // second check. Begun at 10 with a limit of 5, it times out in the first frame at or after
      // 15, without a retry.
      if (info->timeout > 0 && listed() &&
          engine::Time::realtimeSinceStartup() - info->beginTick >= info->timeout) {
        Remove(processingDownloads_, info.get());
        Debuger::LogWarning("Failed to download " + info->shortURL + ", Time Out.", 0);
        Report(*info, EResult::TimeOut);
        // Released only after the report, because the callbacks receive this request.
        www.Release();
      }
    }
  }

  // At most one waiting download starts per frame, in the order queued, even when several places
  // are free.
  if (!pendingDownloads_.empty() &&
      static_cast<std::int32_t>(processingDownloads_.size()) < maxDownloads) {
    std::shared_ptr<DownloadInfo> next = pendingDownloads_.front();
    pendingDownloads_.erase(pendingDownloads_.begin());
    processingDownloads_.push_back(next);
    StartDownload(*next);
  }

  // Unscaled time, so cached bundles keep expiring while game time is slowed or halted.
  const float dt = engine::Time::unscaledDeltaTime();
  for (auto& [path, kept] : mDicCache) {
    if (kept.existType != WWWExistType::ExistTime) continue;
    // A bundle kept for 1.0 with frames of 0.4 goes to 0.6, 0.2 and -0.2, and is unloaded in the
    // third frame. The frame that caches it already counts.
    kept.surplusTime -= dt;
    // Only collected here, because UnloadCache erases from the map being walked.
    if (kept.surplusTime <= 0) mListClearPath.push_back(path);
  }
  for (const std::string& path : mListClearPath) UnloadCache(path);
  mListClearPath.clear();
}

std::shared_ptr<engine::Bundle> AssetLoader::GetAssetBundle(const std::string& _path) const {
  auto it = mDicCache.find(_path);
  // Only looks in the cache: a path that is still downloading, or was not kept, gives null and
  // starts nothing.
  if (it == mDicCache.end() || !it->second.www) return nullptr;
  return it->second.www->assetBundle();
}

void AssetLoader::UnloadCache(const std::string& _path) {
  auto it = mDicCache.find(_path);
  if (it == mDicCache.end()) return;
  // Moved out and erased before unloading, so a lookup can no longer find the entry while its
  // bundle goes away.
  WWWExist kept = std::move(it->second);
  mDicCache.erase(it);
  if (kept.www) {
    if (kept.www->assetBundle()) kept.www->assetBundle()->Unload();
    kept.www->Release();
  }
}

}  // namespace varnos
