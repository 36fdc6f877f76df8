#include "data/assets/AssetLoader.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/GameSetting.h"
#include "core/MainGame.h"
#include "core/base/Debuger.h"
#include "core/base/Format.h"
#include "data/assets/IWebPoster.h"
#include "data/assets/LoadBudget.h"
#include "data/tables/GameParamData.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/Md5.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/io/Bundle.h"
#include "platform/io/WebRequest.h"
#include "platform/objects/Fields.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"

namespace varnos {
namespace {

void BackslashToSlash(std::string& s) { std::replace(s.begin(), s.end(), '\\', '/'); }

}  // namespace

std::string AssetLoader::PackagedBundleRoot() {
  return std::string(AssetRequest::kFileScheme) + engine::Application::packagedAssetsPath() + "/";
}

void AssetLoader::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("maxDownloads", maxDownloads);
  f("useLocalAsset", useLocalAsset);
  f("enableAssetBundleLocalCache", enableAssetBundleLocalCache);
  f("wwwExistTime", wwwExistTime);
  f("assetSeverPath", assetSeverPath);
  f("downloadTimeout", downloadTimeout);
}

void AssetLoader::Awake() {
  instance_ = engine::Ref<AssetLoader>(this);
  gameObject()->DontDestroyOnLoad();
  if (assetSeverPath.empty()) assetSeverPath = MainGame::assetServerPath();
  InitPath();
}

void AssetLoader::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
  for (auto* list : {&processingDownloads_, &pendingDownloads_}) {
    for (auto& info : *list)
      if (info->www) info->www->Release();
    list->clear();
  }
  for (auto& [path, kept] : mDicCache) {
    if (kept.www && kept.www->assetBundle()) kept.www->assetBundle()->Unload();
    if (kept.www) kept.www->Release();
  }
  mDicCache.clear();
}

void AssetLoader::InitPath() {
  if (useLocalAsset) {
    pathURL_ = PackagedBundleRoot();
  } else {
    std::string server(engine::TrimBlanks(assetSeverPath));
    BackslashToSlash(server);
    if (!server.empty() && !server.ends_with('/')) server += '/';
    // No address until the version check reports one.
    pathURL_ = server.empty() ? std::string() : "http://" + server + kAssetFolder;
  }
  BackslashToSlash(pathURL_);
  if (!pathURL_.empty()) Debuger::Log("Asset Server: " + pathURL_, 0);
  Debuger::Log(std::string("AssetBundle Local Cache: ") +
                   (enableAssetBundleLocalCache ? "Enable" : "Disable"),
               0);
}

std::shared_ptr<AssetLoader::Downloader> AssetLoader::DownLoad(const std::string& _shortURL,
                                                               CompleteCallback _onComplete,
                                                               ProgressCallback _onProgressUpdate,
                                                               WWWExistType _existType) {
  return DownloadInSeconds(_shortURL, -1, std::move(_onComplete), std::move(_onProgressUpdate),
                           _existType);
}

std::shared_ptr<AssetLoader::Downloader> AssetLoader::DownloadInSeconds(
    const std::string& _shortURL, float _timeout, CompleteCallback _onComplete,
    ProgressCallback _onProgressUpdate, WWWExistType _existType) {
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
      if (info->timeout > 0 && (_timeout <= 0 || _timeout > info->timeout))
        info->timeout = _timeout;
      if (_onComplete) info->onComplete.push_back(std::move(_onComplete));
      if (_onProgressUpdate) info->onProgressUpdate.push_back(std::move(_onProgressUpdate));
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
    StartDownload(*info);
  } else {
    pendingDownloads_.push_back(info);
  }
  return info->downloader;
}

void AssetLoader::StartDownload(DownloadInfo& info) {
  const VersionNumInfo* version = nullptr;
  if (const auto* entry = assetBundleVersions.Find(info.shortURL)) version = entry->get();
  info.beginTick = engine::Time::realtimeSinceStartup();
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
  bool local = useLocalAsset || (version && version->islocal);
  std::string url = (local ? PackagedBundleRoot() : pathURL_) + info.shortURL;
  if (local) {
    // Shipped with the installed application, and checked against the digest its version
    // table gives; a damaged copy is fetched from the asset server, which has the same bytes.
    const bool listed = version && version->islocal && !version->md5.empty();
    info.www = AssetRequest::GetBundle(url, info.shortURL, listed ? version->md5 : std::string());
    if (!listed || !info.www->isDone() || info.www->error().empty()) return;
    const std::string damage = info.www->error();
    const bool server = !useLocalAsset && !pathURL_.empty();
    engine::Log::Warning("AssetLoader: the packaged " + info.shortURL + " is damaged (" + damage +
                         ")" + (server ? "; it is downloaded from the asset server" : ""));
    if (!server) {
      info.retry = 0;
      info.www = AssetRequest::Failed(url, "the packaged " + info.shortURL + " is damaged (" +
                                               damage + ") and no asset server is known");
      return;
    }
    url = pathURL_ + info.shortURL;
    info.www = enableAssetBundleLocalCache
                   ? AssetRequest::LoadFromCacheOrDownload(url, info.shortURL, version->md5)
                   : AssetRequest::GetBundle(url, info.shortURL, version->md5);
  } else if (enableAssetBundleLocalCache) {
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
  std::shared_ptr<AssetRequest> www = info.www;
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    engine::Runtime::Guard("AssetLoader " + info.shortURL + " completion callback " +
                               std::to_string(i + 1) + " of " + std::to_string(callbacks.size()),
                           [&] { callbacks[i](*www, result); });
  }
}

void AssetLoader::Progress(DownloadInfo& info, float progress) {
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
  if (info->existType == WWWExistType::NotExist && info->www) {
    if (info->www->assetBundle()) info->www->assetBundle()->Unload();
    info->www->Release();
  }
}

void AssetLoader::Update() {
  Advance(false);

  // Waiting downloads take the free slots while the frame's loading budget lasts.
  while (!pendingDownloads_.empty() &&
         static_cast<std::int32_t>(processingDownloads_.size()) < maxDownloads &&
         LoadBudget::Left()) {
    LoadBudget::Step step;
    std::shared_ptr<DownloadInfo> next = pendingDownloads_.front();
    pendingDownloads_.erase(pendingDownloads_.begin());
    processingDownloads_.push_back(next);
    StartDownload(*next);
  }

  const float dt = engine::Time::unscaledDeltaTime();
  for (auto& [path, kept] : mDicCache) {
    if (kept.existType != WWWExistType::ExistTime) continue;
    kept.surplusTime -= dt;
    if (kept.surplusTime <= 0) mListClearPath.push_back(path);
  }
  for (const std::string& path : mListClearPath) UnloadCache(path);
  mListClearPath.clear();
}

void AssetLoader::LateUpdate() {
  // Downloads that ended since Update (bundles of the packaged assets and of the cache end at
  // their start, transfers in the poll step) are reported in this frame, not the next.
  Advance(true);
}

void AssetLoader::Advance(bool endedOnly) {
  const std::vector<std::shared_ptr<DownloadInfo>> running = processingDownloads_;
  for (const auto& info : running) {
    auto listed = [&] {
      return std::find(processingDownloads_.begin(), processingDownloads_.end(), info) !=
             processingDownloads_.end();
    };
    if (!listed()) continue;  // ended by a callback meanwhile
    AssetRequest& www = *info->www;
    if (endedOnly) {
      if (info->downloader->stop || !www.isDone()) continue;
      if (!LoadBudget::Left()) return;
    }
    if (info->downloader->stop) {
      Remove(processingDownloads_, info.get());
      Debuger::LogWarning("Failed to download " + info->shortURL + ", Stop.", 0);
      www.Release();
    } else if (www.isDone() && !www.error().empty()) {
      Remove(processingDownloads_, info.get());
      if (info->retry > 0) {
        --info->retry;
        pendingDownloads_.push_back(info);
      } else {
        Debuger::LogError("Failed to download " + info->shortURL + ", " + www.error(), 0);
        Report(*info, EResult::Failed);
      }
    } else if (www.isDone()) {
      Remove(processingDownloads_, info.get());
      OnSuccess(info);
      Progress(*info, 1.f);
    } else {
      Progress(*info, www.progress());
      if (info->timeout > 0 && listed() &&
          engine::Time::realtimeSinceStartup() - info->beginTick >= info->timeout) {
        Remove(processingDownloads_, info.get());
        Debuger::LogWarning("Failed to download " + info->shortURL + ", Time Out.", 0);
        Report(*info, EResult::TimeOut);
        www.Release();
      }
    }
  }
}

std::shared_ptr<engine::Bundle> AssetLoader::GetAssetBundle(const std::string& _path) const {
  auto it = mDicCache.find(_path);
  if (it == mDicCache.end() || !it->second.www) return nullptr;
  return it->second.www->assetBundle();
}

void AssetLoader::UnloadCache(const std::string& _path) {
  auto it = mDicCache.find(_path);
  if (it == mDicCache.end()) return;
  WWWExist kept = std::move(it->second);
  mDicCache.erase(it);
  if (kept.www) {
    if (kept.www->assetBundle()) kept.www->assetBundle()->Unload();
    kept.www->Release();
  }
}

}  // namespace varnos

// ---- version tables and the version check ----

namespace varnos {
namespace {

std::vector<std::string> SplitTrimmed(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view field : engine::Split(text, ","))
    out.emplace_back(engine::TrimBlanks(field));
  return out;
}

bool ParseInt(const std::string& text, std::int32_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::shared_ptr<VersionNumInfo> Copy(const VersionNumInfo& info, bool local) {
  auto copy = std::make_shared<VersionNumInfo>(info);
  copy->islocal = local;
  return copy;
}

}  // namespace

std::string AssetLoader::GetMD5(std::string_view bytes) { return engine::Md5::HexOf(bytes); }

std::string AssetLoader::DownloadSizeText(float sizeKB) {
  if (sizeKB >= 1024) return Format::Number(sizeKB / 1024, "0.0") + "MB";
  return Format::Number(sizeKB, "0.0") + "KB";
}

void AssetLoader::ReadTable(std::string_view text, VersionNumInfo::Fields fields, bool local,
                            const char* table, VersionTable& into) {
  int number = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (engine::TrimBlanks(line).empty()) continue;
    std::string error;
    auto info = VersionNumInfo::Parse(line, fields, &error);
    if (!info) {
      engine::Log::Warning(std::string(table) + " version table, line " + std::to_string(number) +
                           ": " + error + "; skipped");
      continue;
    }
    if (into.Contains(info->shortUrl)) {
      engine::Log::Warning(std::string(table) + " version table, line " + std::to_string(number) +
                           ": " + info->shortUrl + " is listed again; skipped");
      continue;
    }
    if (fields != VersionNumInfo::Fields::Five) info->islocal = local;
    std::string key = info->shortUrl;
    into.Set(key, std::make_shared<VersionNumInfo>(std::move(*info)));
  }
}

bool AssetLoader::SaveBundleTable(const VersionTable& versionInfo) {
  std::string text;
  for (const auto& [path, info] : versionInfo) text += info->ToLine() + "\n";
  const std::string file = engine::Application::persistentDataPath() + "/" + kVersionFile;
  if (engine::File::WriteAtomic(file, text)) return true;
  engine::Log::Error("AssetLoader: the device version table cannot be written");
  return false;
}

void AssetLoader::UpdateAssetSize(UpdateSizeCallback _onComplete) {
  if (!enableAssetBundleLocalCache) {
    if (_onComplete) _onComplete(VersionResult::NoUpdate, 0, {});
    return;
  }
  StartRoutine(CheckVersion(std::move(_onComplete)));
}

engine::Routine AssetLoader::CheckVersion(UpdateSizeCallback onComplete) {
  auto finish = [&](VersionResult result, float size = 0, std::vector<std::string> paths = {}) {
    if (onComplete) onComplete(result, size, paths);
  };
  // Shared with the web callback, which may outlive this routine.
  struct Reply {
    bool handled = false;
    std::int32_t serverVersion = -1;
    std::string tableMd5;
  };
  auto reply = std::make_shared<Reply>();
  IWebPoster* poster = IWebPoster::current();
  if (!poster) {
    engine::Log::Error("AssetLoader: no web poster for the version check");
    reply->handled = true;
  } else {
    IWebPoster::Fields fields;
    fields.Set("version", std::to_string(GameSetting::mainVersion()));
    fields.Set("paltform", std::to_string(GameSetting::clientPaltform));
    engine::Ref<AssetLoader> self(this);
    poster->Post(kVersionHead, fields, [reply, self](bool success, const engine::WebRequest* www) {
      reply->handled = true;
      if (!success || !www) return;
      std::vector<std::string> parts = SplitTrimmed(www->text());
      bool cmd = false;
      std::int32_t version = -1;
      if (parts.size() >= 4 && ParseInt(parts[0], version) && version >= 0) {
        if (AssetLoader* loader = self.get()) {
          loader->assetSeverPath = parts[1];
          loader->InitPath();
        }
        cmd = parts[2] == "1";
        if (MainGame* game = MainGame::Instance()) game->SetServerCmd(cmd);
        reply->tableMd5 = parts[3];
      } else {
        version = -1;
      }
      reply->serverVersion = version;
      Debuger::Log("serververion = " + std::to_string(version) +
                       " gameVersion = " + std::to_string(GameSetting::gameVersion()) +
                       " cmd = " + (cmd ? "True" : "False"),
                   0);
    });
  }
  // The reply comes in a frame's poll step: looked for at the end of each frame, so that the
  // check goes on in the frame it came in.
  while (!reply->handled) co_await engine::EndOfFrame{};

  if (reply->serverVersion < 0) {
    finish(VersionResult::Error);
    co_return;
  }
  serverSubVersion = reply->serverVersion % 1000;
  if (reply->serverVersion / 1000 != GameSetting::mainVersion()) {
    finish(VersionResult::BinaryUpdate);
    co_return;
  }

  assetBundleVersions = {};
  const std::string device = engine::Application::persistentDataPath() + "/" + kVersionFile;
  engine::File::RemoveStaleTemporaries(device);
  if (auto text = engine::File::ReadAll(device, kMaxVersionTableBytes))
    ReadTable(*text, VersionNumInfo::Fields::Five, false, "The device", assetBundleVersions);
  auto packagedText = engine::File::ReadAll(
      engine::Application::packagedAssetsPath() + "/" + kVersionFile, kMaxVersionTableBytes);
  if (!packagedText) {
    engine::Log::Error("AssetLoader: the packaged version table cannot be read");
    finish(VersionResult::VersionError);
    co_return;
  }
  VersionTable packaged;
  ReadTable(*packagedText, VersionNumInfo::Fields::Four, true, "The packaged", packaged);
  for (const auto& [path, info] : packaged) {
    if (const auto* have = assetBundleVersions.Find(path)) {
      if ((*have)->version >= info->version) continue;
      (*have)->version = info->version;
      (*have)->size = info->size;
      (*have)->md5 = info->md5;
      (*have)->islocal = true;
    } else {
      assetBundleVersions.Set(path, Copy(*info, true));
    }
  }
  SaveBundleTable(assetBundleVersions);
  if (GameSetting::subVersion() == serverSubVersion) {
    finish(VersionResult::NoUpdate);
    co_return;
  }

  serverBundleVersion = {};
  auto table = AssetRequest::Get(
      pathURL_ + kVersionFile + "?version=" + Format::Value(FormatArg(engine::Random::value())),
      downloadTimeout);
  co_await table;
  const std::string digest = GetMD5(table->bytes());
  engine::Log::Info(std::string(table->text()) + " md5 = " + digest);
  if (!table->error().empty() || digest != reply->tableMd5) {
    engine::Log::Error("Download Server VersionTable Error: " + table->error());
    finish(VersionResult::VersionError);
    co_return;
  }
  ReadTable(table->text(), VersionNumInfo::Fields::Four, false, "The server", serverBundleVersion);
  float size = 0;
  std::vector<std::string> paths;
  for (const auto& [path, info] : serverBundleVersion) {
    const auto* have = assetBundleVersions.Find(path);
    if (have && (*have)->version >= info->version) continue;
    paths.push_back(path);
    size += info->size;
  }
  finish(VersionResult::ResUpdate, size, std::move(paths));
}

void AssetLoader::UpdateVersion(const std::vector<std::string>& assetPaths,
                                UpdateProgressCallback _progress, ResultCallback _complete) {
  struct Update {
    VersionTable second;  // the device entries as they were, shared
    std::size_t count = 0;
    std::size_t loaded = 0;
    std::map<std::string, float> last;
    float sum = 0;
    EResult outcome = EResult::Unknown;
    UpdateProgressCallback progress;
    ResultCallback complete;
  };
  auto update = std::make_shared<Update>();
  update->second = assetBundleVersions;
  update->count = assetPaths.size();
  update->progress = std::move(_progress);
  update->complete = std::move(_complete);
  auto fail = [update](const std::string& path, EResult result) {
    update->outcome = EResult::Failed;
    if (update->complete) update->complete(EResult::Failed);
    engine::Log::Error("Download: " + path + " ERROR, " + engine::EnumName(result));
  };
  if (assetPaths.empty()) {
    // Nothing to download is a finished update, not one that never ends.
    serverBundleVersion = {};
    update->outcome = EResult::Success;
    if (update->complete) update->complete(EResult::Success);
    return;
  }
  for (const std::string& path : assetPaths) {
    if (update->outcome == EResult::Failed) break;
    const auto* server = serverBundleVersion.Find(path);
    if (!server) {
      engine::Log::Error("AssetLoader: " + path + " is not in the server's version table");
      fail(path, EResult::NotFound);
      break;
    }
    std::shared_ptr<VersionNumInfo> serverInfo = *server;
    if (const auto* have = assetBundleVersions.Find(path)) {
      (*have)->version = serverInfo->version;
      (*have)->md5 = serverInfo->md5;
      (*have)->islocal = false;
    } else {
      assetBundleVersions.Set(path, Copy(*serverInfo, false));
    }
    engine::Ref<AssetLoader> self(this);
    DownloadInSeconds(
        path, downloadTimeout,
        [update, path, serverInfo, fail, self](AssetRequest&, EResult result) {
          if (result != EResult::Success) {
            fail(path, result);
            return;
          }
          if (const auto* entry = update->second.Find(path)) {
            (*entry)->version = serverInfo->version;
            (*entry)->md5 = serverInfo->md5;
            (*entry)->islocal = false;
          } else {
            update->second.Set(path, Copy(*serverInfo, false));
          }
          SaveBundleTable(update->second);
          if (++update->loaded == update->count) {
            if (AssetLoader* loader = self.get()) loader->serverBundleVersion = {};
            update->outcome = EResult::Success;
            if (update->complete) update->complete(EResult::Success);
          }
        },
        [update, path](float p) {
          float& last = update->last[path];
          update->sum += p - last;
          last = p;
          if (update->progress) update->progress(update->sum / static_cast<float>(update->count));
        },
        WWWExistType::NotExist);
  }
}

void AssetLoader::LoadVersionNum(ResultCallback _onComplete) {
  if (!enableAssetBundleLocalCache) {
    if (_onComplete) _onComplete(EResult::Success);
    return;
  }
  StartRoutine(FetchVersionNum(std::move(_onComplete)));
}

engine::Routine AssetLoader::FetchVersionNum(ResultCallback onComplete) {
  auto table = AssetRequest::Get(
      pathURL_ + kVersionFile + "?version=" + Format::Value(FormatArg(engine::Random::value())),
      downloadTimeout);
  co_await table;
  if (!table->error().empty()) {
    engine::Log::Error("AssetLoader: the server's version table: " + table->error());
    if (onComplete) onComplete(EResult::Failed);
    co_return;
  }
  assetBundleVersions = {};
  ReadTable(table->text(), VersionNumInfo::Fields::Three, false, "The server", assetBundleVersions);
  if (onComplete) onComplete(EResult::Success);
}

// ---- the cloud save and the log --------------------------------------------------------------

std::optional<std::string> AssetLoader::CloudBase(const char* what) {
  const std::string& base = MainGame::wwwIp();
  if (base.empty()) {
    engine::Log::Error(std::string("AssetLoader: no account web server for ") + what);
    return std::nullopt;
  }
  if (!engine::WebRequest::MayCarrySecret(base)) {
    engine::Log::Error(std::string("AssetLoader: refused to send the account's credentials for ") +
                       what + " to '" + base + "': it must be https, or http on this machine");
    return std::nullopt;
  }
  return base;
}

engine::WebForm AssetLoader::CloudForm() {
  engine::WebForm form;
  form.AddField("account", MainGame::gameServerID());
  // The account's proof: the package and its digests prove nothing of who asks.
  form.AddField("password", MainGame::gameServerMima());
  return form;
}

namespace {

std::string GameVersionText() {
  auto param = GameParamData::Instance.get();
  return std::to_string(param ? param->gameVersion : 0);
}

// Reports the request's progress each frame until it is done.
template <class P>
engine::Routine Follow(std::shared_ptr<engine::WebRequest> request, P progress) {
  while (!request->isDone()) {
    if (progress) progress(request->progress());
    co_await engine::NextFrame{};
  }
}

}  // namespace

void AssetLoader::UploadingGamedata(ResultCallback _onComplete, ProgressCallback _progress) {
  if (mbIsUploading) {
    // Told, so that whoever waits for this one is not left waiting.
    engine::Log::Warning("AssetLoader: an upload of the save runs already; this one is refused");
    if (_onComplete) _onComplete(EResult::Failed);
    return;
  }
  mbIsUploading = true;
  StartRoutine(Upload(std::move(_onComplete), std::move(_progress)));
}

engine::Routine AssetLoader::Upload(ResultCallback onComplete, ProgressCallback progress) {
  auto finish = [this, &onComplete](EResult result) {
    mbIsUploading = false;
    if (onComplete) onComplete(result);
  };
  const SavePackage* hooks = savePackage.find();
  std::optional<std::string> package = hooks && hooks->pack ? hooks->pack() : std::nullopt;
  if (!package) {
    if (progress) progress(1);
    finish(EResult::Success);
    co_return;
  }
  auto base = CloudBase("the save upload");
  if (!base) {
    finish(EResult::Failed);
    co_return;
  }
  engine::WebForm form = CloudForm();
  form.AddField("version", GameVersionText());
  form.AddField("md5_cont", GetMD5(*package));
  form.AddField("md5_uid", GetMD5(MainGame::gameServerID() + uidText));
  form.AddBinaryData("record", std::move(*package), "record.dat");
  auto request = engine::WebRequest::Post(*base + kSetRecordHead, std::move(form));
  request->SetTimeout(cloudTimeout);
  request->Send();
  while (!request->isDone()) {
    if (progress) progress(request->uploadProgress());
    co_await engine::NextFrame{};
  }
  if (progress) progress(1);
  if (request->error().empty() && request->text() == "success") {
    const auto* clock = cloudClock.find();
    engine::Prefs::SetString(kLastUploadKey, std::to_string(clock && *clock ? (*clock)() : 0));
    finish(EResult::Success);
  } else {
    engine::Log::Error(
        "AssetLoader: the save upload failed: " +
        (request->error().empty() ? std::string("the server did not store it") : request->error()));
    finish(EResult::Failed);
  }
}

void AssetLoader::DownLoadingGamedata(CloudCallback _onComplete, ProgressCallback _progress) {
  StartRoutine(Download(std::move(_onComplete), std::move(_progress)));
}

engine::Routine AssetLoader::Download(CloudCallback onComplete, ProgressCallback progress) {
  auto finish = [&onComplete](EResult result, std::int32_t wait = 0) {
    if (onComplete) onComplete(result, wait);
  };
  // The digest of the stored package, through the web loader.
  struct Answer {
    bool handled = false;
    bool success = false;
    std::string text;
  };
  auto ask = [](const char* head) {
    auto answer = std::make_shared<Answer>();
    IWebPoster* poster = IWebPoster::current();
    if (!poster) {
      answer->handled = true;
      return answer;
    }
    IWebPoster::Fields fields;
    fields.Set("password", MainGame::gameServerMima());
    poster->Post(head, fields, [answer](bool success, const engine::WebRequest* www) {
      answer->handled = true;
      answer->success = success && www;
      if (www) answer->text = std::string(www->text());
    });
    return answer;
  };
  auto digest = ask(kGetMd5Head);
  while (!digest->handled) co_await engine::EndOfFrame{};
  const std::string md5(engine::TrimBlanks(digest->text));
  if (!digest->success || md5.empty()) {
    engine::Log::Error("AssetLoader: the stored save's digest could not be had");
    finish(EResult::Failed);
    co_return;
  }
  auto base = CloudBase("the save download");
  if (!base) {
    finish(EResult::Failed);
    co_return;
  }
  engine::WebForm form = CloudForm();
  form.AddField("version", GameVersionText());
  auto request = engine::WebRequest::Post(*base + kGetRecordHead, std::move(form));
  request->SetTimeout(cloudTimeout);
  request->Send();
  co_await Follow(request, progress);
  if (!request->error().empty()) {
    engine::Log::Error("AssetLoader: the save download failed: " + request->error());
    finish(EResult::Failed);
    co_return;
  }
  if (progress) progress(1);
  const auto parts = engine::Split(request->text(), ",", engine::EmptyFields::Drop);
  const std::string_view first = parts.empty() ? std::string_view() : parts[0];
  if (first == "timeout") {
    std::int32_t wait = 0;
    if (parts.size() < 2 || !ParseInt(std::string(parts[1]), wait)) wait = 0;
    finish(EResult::Frequently, wait);
    co_return;
  }
  if (first == "no key" || first == "no file") {
    engine::Log::Warning("AssetLoader: the server holds no save: " + std::string(first));
    finish(EResult::Failed);
    co_return;
  }
  if (GetMD5(request->bytes()) != md5) {
    engine::Log::Error("AssetLoader: the downloaded save does not match its digest; not restored");
    finish(EResult::VerifyFaile);
    co_return;
  }
  auto stamp = ask(kRecordTimeHead);
  while (!stamp->handled) co_await engine::EndOfFrame{};
  if (!stamp->success) engine::Log::Warning("AssetLoader: the stored save's time could not be had");
  const SavePackage* hooks = savePackage.find();
  const bool restored = hooks && hooks->unpack && hooks->unpack(request->bytes());
  // What happened to the local save: replaced, or (a refused package) left as it was.
  finish(restored ? EResult::Success : EResult::Failed);
}

void AssetLoader::UploadingLog(std::string _log, ResultCallback _onComplete) {
  auto base = CloudBase("the log upload");
  if (!base) {
    if (_onComplete) _onComplete(EResult::Failed);
    return;
  }
  engine::WebForm form = CloudForm();
  form.AddField("version", std::to_string(engine::Prefs::GetInt(kNowVersionKey, 100)));
  form.AddBinaryData("log", std::move(_log), "log.txt");
  auto request = engine::WebRequest::Post(*base + kLogHead, std::move(form));
  request->SetTimeout(cloudTimeout);
  request->SetOnComplete([_onComplete](engine::WebRequest& r) {
    engine::Log::Info("log.php: " + std::string(r.text()));
    if (_onComplete) _onComplete(r.error().empty() ? EResult::Success : EResult::Failed);
  });
  request->Send();
}

void AssetLoader::HasGameData(std::function<void(bool)> _onComplete) {
  auto base = CloudBase("the save's existence test");
  if (!base) {
    if (_onComplete) _onComplete(false);
    return;
  }
  auto request = engine::WebRequest::Get(
      *base + kRecordFolder + engine::WebForm::Escape(MainGame::gameServerID()) + ".md5");
  // Whose package it asks for is the account's own business: the request proves it.
  request->SetBasicAuth(MainGame::gameServerID(), MainGame::gameServerMima());
  request->SetTimeout(cloudTimeout);
  request->SetOnComplete([_onComplete](engine::WebRequest& r) {
    if (_onComplete) _onComplete(r.error().empty());
  });
  request->Send();
}

}  // namespace varnos
