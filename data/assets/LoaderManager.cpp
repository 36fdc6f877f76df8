/*
 * Loads the configuration tables, language texts and tile maps through the asset loader, and UI
 * prefabs, atlases and sounds from the local resources. A configuration load asks for two bundles,
 * counts their answers, and reads the tables one by one within the frame's loading budget; it ends
 * when both have answered and no table text is left. Since a download may answer inside the call
 * that asks for it or long afterwards, state is reset before asking, and a serial number lets the
 * callbacks of a superseded load fall away. Tile-map bundles and layouts stay in dictionaries, so
 * that a repeated request is answered at once.
 */
#include "data/assets/LoaderManager.h"

#include <array>
#include <cctype>

#include "core/GameSetting.h"
#include "core/text/LanguageManager.h"
#include "data/assets/AssetRequest.h"
#include "data/assets/LoadBudget.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/AssetPath.h"
#include "platform/base/FrameWake.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Time.h"
#include "platform/ui/WidgetAtlas.h"

namespace varnos {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};

using TableStep = void (*)(LoaderManager&, const engine::RawAsset*, const std::string&);

// One reader per table of the list, in its order, so that a load can stop between two tables.
template <class... Tables>
constexpr std::array<TableStep, sizeof...(Tables)> TableSteps(TableList<Tables...>) {
  // Lambdas without captures convert to plain function pointers. Step i must fit the text at
  // configTexts_[i], which OnConfigBundle fills from the same table list; ContinueConfigLoad uses
  // one index for both.
  return {[](LoaderManager& loader, const engine::RawAsset* raw, const std::string& bundle) {
    loader.LoadTableText<Tables>(raw, bundle);
  }...};
}

constexpr auto kConfigSteps = TableSteps(ConfigBundleTables{});

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ResultName(AssetLoader::EResult result) { return engine::EnumName(result); }

}  // namespace

void LoaderManager::Awake() {
  instance_ = engine::Ref<LoaderManager>(this);
  LanguageManager::Instance().SetSource(this);
}

// Both registrations are taken back only if they still point here, so that destroying an old
// manager does not unhook one that has replaced it.
void LoaderManager::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
  if (LanguageManager::Instance().source() == this) LanguageManager::Instance().SetSource(nullptr);
}

// --- configuration tables -----------------------------------------------------------------------

void LoaderManager::StartLoadConfig() {
  ClearTable();
  // Stopping the routine does not cancel its downloads; their callbacks are turned away by the
  // serial that the new routine raises.
  if (configRoutine_) StopRoutine(configRoutine_);
  configRoutine_ = StartRoutine(DownLoadConfigResult());
}

void LoaderManager::ClearTable() { store_.ClearTable(); }

void LoaderManager::StartLoadAsset() {
  StartLoadConfig();
  SetLanguageText();
}

engine::Routine LoaderManager::DownLoadConfigResult() {
  ++configSerial_;
  mDownloadPendings = 0;
  loadTableProgress = 0;
  mDownLoadMaxCount = 0;
  configComplete = false;
  configResult = EResult::Unknown;
  configBundleResult_ = EResult::Unknown;
  configTexts_.clear();
  nextTable_ = 0;
  // Stays false while the two bundles are asked for. If the configuration bundle is in memory, the
  // pending count goes from 1 back to 0 inside LoadTotalConfig, and the end test in
  // ContinueConfigLoad would otherwise close the load before the map group is even requested.
  configLoading_ = false;
  LoadTotalConfig();
  InitMapGroup();
  // Both are asked for (a bundle in memory answers within the call): the load may end now.
  configLoading_ = true;
  // The parts are read as they come, while the frame's loading budget lasts; what is left is
  // read in the next frames.
  while (configLoading_) {
    ContinueConfigLoad();
    if (!configLoading_) break;
    co_await engine::NextFrame{};
  }
}

// Called by the routine each frame and by each bundle's answer, so whichever comes last ends the
// load. Tables left when the budget runs out wait for the next call, with nextTable_ marking the
// place.
void LoaderManager::ContinueConfigLoad() {
  while (!configTexts_.empty() && LoadBudget::Left()) {
    {
      // The inner scope ends the step, and so charges its time, before the loop asks Left() again.
      LoadBudget::Step step;
      const std::size_t i = nextTable_++;
      kConfigSteps[i](*this, configTexts_[i].get(), configBundleName_);
    }
    // An empty list is the sign that nothing is left to read, for both the end test below and the
    // progress; clearing it also lets go of the raw texts.
    if (nextTable_ == configTexts_.size()) configTexts_.clear();
    UpdateTableProgress();
  }
  // configLoading_ is cleared by EndConfigLoad, which therefore runs once per load. An unanswered
  // bundle keeps the load open even when all tables are read.
  if (configLoading_ && configTexts_.empty() && mDownloadPendings <= 0) EndConfigLoad();
}

void LoaderManager::UpdateTableProgress() {
  // Guards the division below.
  if (mDownLoadMaxCount <= 0) {
    loadTableProgress = 1;
    return;
  }
  // The configuration bundle counts as answered once its last table is read.
  const float unread = configTexts_.empty() ? 0.0f
                                            : 1.0f - static_cast<float>(nextTable_) /
                                                         static_cast<float>(configTexts_.size());
  // With both of two bundles answered and 10 of 40 tables read, unread is 0.75 and the progress (2
  // - 0 - 0.75) / 2 = 0.625; with the map group still awaited it is (2 - 1 - 0.75) / 2 = 0.125.
  loadTableProgress = (static_cast<float>(mDownLoadMaxCount - mDownloadPendings) - unread) /
                      static_cast<float>(mDownLoadMaxCount);
}

void LoaderManager::EndConfigLoad() {
  configLoading_ = false;
  // The launch stage sees the outcome in its next update, which need not wait for its turn.
  engine::FrameWake::Raise();
  mDownLoadMaxCount = 0;
  // Only the configuration bundle decides the outcome: a map group that failed has been logged by
  // OnMapGroup, and the load still completes. After a failure configComplete stays false, so
  // whoever waits must look at configResult as well.
  if (configBundleResult_ != EResult::Success) {
    // Without the configuration bundle there are no tables: say so rather than completing.
    configResult = configBundleResult_ == EResult::Unknown ? EResult::Failed : configBundleResult_;
    Debuger::LogError("Load Config Failed!! " + ResultName(configResult), 0);
    return;
  }
  loadTableProgress = 1;
  configComplete = true;
  configResult = EResult::Success;
  Debuger::Log("Load Config Finished!!", 0);
}

void LoaderManager::LoadTotalConfig() {
  // Counted before the request, because the answer may arrive inside DownLoad and takes one off
  // again.
  ++mDownloadPendings;
  ++mDownLoadMaxCount;
  AssetLoader* loader = AssetLoader::Instance();
  if (!loader) {
    // Goes through the normal answer so that the pending count returns to where it was and the
    // load can end.
    OnConfigBundle(nullptr, EResult::Failed, "no asset loader");
    return;
  }
  engine::Ref<LoaderManager> self(this);
  std::uint64_t serial = configSerial_;
  loader->DownLoad(
      kConfigBundle,
      [self, serial](AssetRequest& www, EResult result) {
        if (!self || self->configSerial_ != serial) return;
        self->OnConfigBundle(result == EResult::Success ? www.assetBundle() : nullptr, result,
                             www.error());
      },
      nullptr, WWWExistType::NotExist);
}

void LoaderManager::OnBundleAnswered() {
  --mDownloadPendings;
  UpdateTableProgress();
}

void LoaderManager::OnConfigBundle(const std::shared_ptr<engine::Bundle>& bundle, EResult result,
                                   const std::string& error) {
  // Must come before ContinueConfigLoad, whose end test reads the pending count.
  OnBundleAnswered();
  if (!bundle) {
    // A success without a bundle counts as a failure, since there is nothing to read the tables
    // from.
    configBundleResult_ = result == EResult::Success ? EResult::Failed : result;
    Debuger::LogError(std::string("LoadConfig: ") + kConfigBundle +
                          " ERROR = " + (error.empty() ? ResultName(configBundleResult_) : error),
                      5);
    ContinueConfigLoad();
    return;
  }
  configBundleResult_ = EResult::Success;
  {
    // All raw texts are taken out now and charged as one step: the loader does not keep this
    // bundle, while the tables are parsed over later frames.
    LoadBudget::Step step;
    configBundleName_ = bundle->name();
    configTexts_.clear();
    ForEachTable(ConfigBundleTables{}, [&]<class Table>() {
      configTexts_.push_back(bundle->LoadAsset<engine::RawAsset>(Table::kTableName));
    });
    nextTable_ = 0;
  }
  // OnBundleAnswered computed the progress while the text list was empty and so counted this
  // bundle as fully read. With the map group still awaited that gave (2 - 1 - 0) / 2 = 0.5; now
  // that no table is read yet, it is (2 - 1 - 1) / 2 = 0.
  UpdateTableProgress();
  ContinueConfigLoad();
}

// Reads every table in one go from a bundle the caller already has, outside the loading budget and
// without touching the progress or result fields.
void LoaderManager::DownLoadConfig(engine::Bundle& bundle) {
  ForEachTable(ConfigBundleTables{}, [&]<class Table>() { LoadTable<Table>(bundle); });
}

// --- language texts -----------------------------------------------------------------------------

void LoaderManager::LoadLoaclLanguage() {
  ClearLanguage();
  const std::string language = engine::EnumName(GameSetting::languagePackage());
  const std::string folder = kLocalLanguageFolder;
  // For a language named "English" the two resources are "EnglishNotice" and "English" in the
  // local folder; the name keeps its case here, while LoadLanguageTable lowers it for the pack's
  // path.
  LoadLanguage<GameNoticeTable>(
      ReadResource<GameNoticeTable>(folder + language + "Notice", &GameNoticeData::id),
      &GameNoticeData::id);
  LoadLanguage<GameLanguageTable>(
      ReadResource<GameLanguageTable>(folder + language, &GameLanguageData::id),
      &GameLanguageData::id);
}

engine::Routine LoaderManager::DownLoadLanguageResult() {
  // Two flags: mLoadLanguageComplete says that the request has ended, languageComplete that the
  // pack was read. Both are reset before asking, since an answer given inside the call would
  // otherwise be wiped and the wait below would not end.
  mLoadLanguageComplete = false;
  languageComplete = false;
  DownLoadLanguage();
  while (!mLoadLanguageComplete) co_await engine::WaitSeconds{0.1f};
  if (languageComplete) {
    Debuger::Log("Load Language Finished!!", 0);
  } else {
    // The pack's failure is logged where it happened; the built-in texts stay in use.
    Debuger::LogWarning("Load Language ended without the language pack", 0);
  }
}

// A routine already waiting is not stopped. Both watch the same flag, so the answer to the latest
// request ends both.
void LoaderManager::StartLoadLanguage() { StartRoutine(DownLoadLanguageResult()); }

bool LoaderManager::DownLoadLanguage() {
  return LoadLanguageTable(engine::EnumName(GameSetting::languagePackage()));
}

// The return value is true on both paths, even without a loader, and tells nothing about success;
// languageComplete does.
bool LoaderManager::LoadLanguageTable(std::string_view language) {
  const std::string path = kLanguageFolder + Lower(language) + engine::Bundle::kExtension;
  loadLanguageProgress = 0;
  // Raising the serial makes the callbacks of an earlier request return without effect, so a slow
  // pack of the previous language cannot overwrite the texts or progress of the new one.
  std::uint64_t serial = ++languageSerial_;
  AssetLoader* loader = AssetLoader::Instance();
  if (!loader) {
    Debuger::LogError("LoadLanguage: " + path + " ERROR = no asset loader", 5);
    mLoadLanguageComplete = true;
    return true;
  }
  engine::Ref<LoaderManager> self(this);
  loader->DownLoad(
      path,
      [self, serial, path](AssetRequest& www, EResult result) {
        if (!self || self->languageSerial_ != serial) return;
        LoaderManager& me = *self;
        const std::shared_ptr<engine::Bundle>& bundle = www.assetBundle();
        if (result != EResult::Success || !bundle) {
          Debuger::LogError("LoadLanguage: " + path + " ERROR = " +
                                (www.error().empty() ? ResultName(result) : www.error()),
                            5);
          // Ended, without a pack: the routine that waits for it stops too.
          me.mLoadLanguageComplete = true;
          return;
        }
        // Goes by the names the pack contains, so a pack without one of the three tables leaves
        // that kind of text alone, and assets with other names are ignored.
        for (const std::string& name : bundle->assetNames()) {
          if (name == GameLanguageTable::kTableName) {
            me.LoadLanguage<GameLanguageTable>(
                ReadTable<GameLanguageTable>(*bundle, &GameLanguageData::id),
                &GameLanguageData::id);
          } else if (name == LoadingTipsTable::kTableName) {
            me.LoadLanguage<LoadingTipsTable>(
                ReadTable<LoadingTipsTable>(*bundle, &LoadingTipsData::id), &LoadingTipsData::id);
          } else if (name == GameNoticeTable::kTableName) {
            me.LoadLanguage<GameNoticeTable>(
                ReadTable<GameNoticeTable>(*bundle, &GameNoticeData::id), &GameNoticeData::id);
          }
        }
        Debuger::Log("Success Load Language = " + path +
                         " at Time = " + std::to_string(engine::Time::realtimeSinceStartup()),
                     kGreen, 5);
        me.languageComplete = true;
        me.mLoadLanguageComplete = true;
        // The launch stage sees it in its next update, which need not wait for its turn.
        engine::FrameWake::Raise();
      },
      [self, serial](float progress) {
        if (self && self->languageSerial_ == serial) self->loadLanguageProgress = progress;
      },
      WWWExistType::NotExist);
  return true;
}

void LoaderManager::ClearLanguage() { store_.ClearLanguage(); }

void LoaderManager::SetLanguageText() {
  languageText[LanguageType::Chinese] = "中文";
  languageText[LanguageType::English] = "English";
  languageText[LanguageType::Japanese] = "こせがれ";
  languageText[LanguageType::Korean] = "사랑한다";
}

std::string LoaderManager::GetLanguageText(LanguageType type) const {
  auto it = languageText.find(type);
  return it == languageText.end() ? std::string() : it->second;
}

// Gives nullptr for an unknown id. The pointer leads into the table itself, so callers must not
// hold it across ClearLanguage or another language load.
const std::string* LoaderManager::FindLanguageText(std::int32_t id) const {
  std::shared_ptr<const void> row = store_.FindRow(RowTypeOf<GameLanguageData>(), id);
  // The row lives in a table that the store keeps for as long as the texts stay unchanged.
  return row ? &static_cast<const GameLanguageData*>(row.get())->data : nullptr;
}

// --- tile-map groups and layouts ----------------------------------------------------------------

void LoaderManager::InitMapGroup() {
  ++mDownloadPendings;
  ++mDownLoadMaxCount;
  engine::Ref<LoaderManager> self(this);
  std::uint64_t serial = configSerial_;
  GetTileMapAB(kFirstTileMapGroup,
               [self, serial](const std::shared_ptr<engine::Bundle>& bundle, EResult result) {
                 if (!self || self->configSerial_ != serial) return;
                 self->OnMapGroup(bundle, result);
               });
}

void LoaderManager::OnMapGroup(const std::shared_ptr<engine::Bundle>& bundle, EResult result) {
  OnBundleAnswered();
  auto table = bundle ? ReadTable<TileMapGroupTable>(*bundle, &TileMapGroupData::id) : nullptr;
  if (!table) {
    Debuger::LogError(std::string("Can not find the TileMapGroupTable !!") +
                          (bundle ? "" : " (" + ResultName(result) + ")"),
                      0);
  } else {
    // Each map entry points at one row but shares ownership of the whole table, which therefore
    // lives as long as someone holds a row. If an id occurs twice, the later row replaces the
    // earlier one.
    std::shared_ptr<const TileMapGroupTable> owner = table;
    for (const TileMapGroupData& row : owner->itemList)
      mDicTileMapGroupData[row.id] = std::shared_ptr<const TileMapGroupData>(owner, &row);
    Debuger::Log("InitMapGroup success count = " + std::to_string(owner->itemList.size()), 0);
  }
  ContinueConfigLoad();
}

std::shared_ptr<const TileMapGroupData> LoaderManager::GetTileMapGroupData(
    std::string_view mapName) const {
  auto it = mDicTileMapGroupData.find(mapName);
  return it == mDicTileMapGroupData.end() ? nullptr : it->second;
}

// Looks for the layout in memory first, then finds the map's group, gets that group's bundle and
// reads the layout from it. The callbacks may run inside this call or in a later frame, and not at
// all if the manager is destroyed meanwhile.
void LoaderManager::GetTileMapTable(std::string_view _tileMapName, TileMapCallback callback,
                                    TileMapFailed onFailed) {
  // An owned copy, because the lambda below may outlive the text that the view refers to.
  std::string mapName(_tileMapName);
  if (auto cached = mDicTileMapTable.find(mapName); cached != mDicTileMapTable.end()) {
    if (callback) callback(cached->second);
    return;
  }
  // The groups are filled by OnMapGroup, so until a configuration load has delivered them, a map
  // that is not in memory ends here as NotFound.
  auto group = mDicTileMapGroupData.find(mapName);
  if (group == mDicTileMapGroupData.end()) {
    Debuger::LogError(mapName + " Can not find the TileMapGroupData name = " + mapName, 0);
    if (onFailed) onFailed(EResult::NotFound);
    return;
  }
  engine::Ref<LoaderManager> self(this);
  std::string groupName = group->second->groupName;
  GetTileMapAB(groupName, [self, mapName, groupName, callback = std::move(callback),
                           onFailed = std::move(onFailed)](
                              const std::shared_ptr<engine::Bundle>& bundle, EResult result) {
    if (!self) return;
    if (!bundle) {
      // No bundle to read from: the caller hears of it instead of waiting forever.
      Debuger::LogError("GetTileMapTable: " + mapName + ": no tile-map group " + groupName + " (" +
                            ResultName(result) + ")",
                        0);
      if (onFailed) onFailed(result);
      return;
    }
    // Another request may have delivered the layout meanwhile: one layout, one Init.
    auto& cache = self->mDicTileMapTable;
    if (auto cached = cache.find(mapName); cached != cache.end()) {
      if (callback) callback(cached->second);
      return;
    }
    std::shared_ptr<TileMapTable> table;
    if (auto raw = bundle->LoadAsset<engine::RawAsset>(mapName))
      table = engine::AssetTraits<TileMapTable>::Read(
          {raw->text(), bundle->name() + ":" + mapName, engine::AssetKind::Data});
    if (!table) {
      Debuger::LogError("error!! tmgdata.groupName can not find the " + mapName, 0);
      if (onFailed) onFailed(EResult::NotFound);
      return;
    }
    // A layout whose size makes no sense is not entered; bad objects are left out of it.
    if (!table->Check(mapName)) {
      if (onFailed) onFailed(EResult::VerifyFaile);
      return;
    }
    // Runs while the table is still mutable and before it is shared; from here on the layout is
    // handed out as const, and later requests get this same object.
    table->Init();
    std::shared_ptr<const TileMapTable> layout = std::move(table);
    cache[mapName] = layout;
    if (callback) callback(layout);
  });
}

void LoaderManager::GetTileMapAB(std::string_view _name, BundleCallback callback) {
  if (auto cached = mDicTileMapAB.find(_name); cached != mDicTileMapAB.end()) {
    if (callback) callback(cached->second, EResult::Success);
    return;
  }
  LoadTileAssetBundle(_name, std::move(callback));
}

void LoaderManager::LoadTileAssetBundle(std::string_view _configname, BundleCallback callback) {
  std::string name(_configname);
  std::string path = kTileMapFolder + name + engine::Bundle::kExtension;
  // Group names come from a table: only a plain name may form the path.
  if (name.empty() || name.find('/') != std::string::npos || !engine::AssetPath::IsSafe(path)) {
    Debuger::LogError("LoadTileAssetBundle: not a tile-map group name: \"" + name + "\"", 0);
    if (callback) callback(nullptr, EResult::NotFound);
    return;
  }
  AssetLoader* loader = AssetLoader::Instance();
  if (!loader) {
    Debuger::LogError("LoadTileAssetBundle: " + path + " ERROR = no asset loader", 0);
    if (callback) callback(nullptr, EResult::Failed);
    return;
  }
  engine::Ref<LoaderManager> self(this);
  loader->DownLoad(
      path,
      [self, name, path, callback = std::move(callback)](AssetRequest& www, EResult result) {
        if (!self) return;
        const std::shared_ptr<engine::Bundle>& bundle = www.assetBundle();
        if (result != EResult::Success || !bundle) {
          // Keeps the pair consistent for the callback: a null bundle comes with a result other
          // than Success.
          EResult failure = result == EResult::Success ? EResult::Failed : result;
          Debuger::LogError("LoadTileAssetBundle: " + path + " ERROR = " +
                                (www.error().empty() ? ResultName(failure) : www.error()),
                            0);
          if (callback) callback(nullptr, failure);
          return;
        }
        // Stored before the callback runs, so that a request for the same group made from inside
        // it is answered from the dictionary.
        self->mDicTileMapAB[name] = bundle;
        if (callback) callback(bundle, EResult::Success);
      },
      nullptr, WWWExistType::AlwaysExist);
}

// --- local resources ----------------------------------------------------------------------------

std::shared_ptr<const engine::Template> LoaderManager::GetUIPrefab(std::string_view name) {
  return engine::Resources::Load<engine::Template>(kUIPrefabFolder + std::string(name));
}

engine::GameObject* LoaderManager::InstantiateUIPrefab(std::string_view name,
                                                       engine::Transform* parent) {
  auto prefab = GetUIPrefab(name);
  return prefab ? prefab->Instantiate(parent) : nullptr;
}

void LoaderManager::GetUIAtlas(std::string_view _atlasName, const UIAtlasCallback& callback) {
  auto atlas =
      engine::Resources::Load<engine::WidgetAtlas>(kUIAtlasFolder + std::string(_atlasName));
  // A missing atlas means no call at all, so a caller cannot wait for the callback to learn of the
  // failure.
  if (atlas && callback) callback(std::move(atlas));
}

void LoaderManager::LoadSoundEffect(std::string_view name, const AudioClipCallback& complete) {
  if (!complete) return;
  // Unlike GetUIAtlas, this passes on whatever Load returned, so the callback must be ready for
  // nullptr.
  complete(engine::Resources::Load<engine::AudioClip>(kMusicFolder + std::string(name)));
}

// Music and sound effects share one folder, so a name stands for the same clip in both methods.
void LoaderManager::LoadBGM(std::string_view name, const AudioClipCallback& complete) {
  LoadSoundEffect(name, complete);
}

}  // namespace varnos
