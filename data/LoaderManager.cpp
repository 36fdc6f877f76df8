/*
 * Loads the configuration tables, language texts and tile-map layouts from bundles and built-in
 * resources, and serves them from stores in memory. StartLoadConfig starts a routine that requests
 * the configuration bundle and the tile-map group list, counts both in mDownloadPendings and waits
 * for zero. Language packs load on their own and report through mLoadLanguageComplete and
 * languageComplete. Layouts are fetched on demand: GetTileMapTable finds a map's group,
 * GetTileMapAB gets that group's bundle, and both results are cached. Late answers to a replaced
 * configuration or language load are recognised by a serial number and ignored.
 */
#include "data/LoaderManager.h"

#include <cctype>
#include <exception>

#include "core/GameSetting.h"
#include "core/LanguageManager.h"
#include "data/AssetRequest.h"
#include "data/ConfigTables.h"
#include "platform/base/AssetPath.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Time.h"

namespace varnos {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values other than EOF, so each char passes through unsigned
  // char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ResultName(AssetLoader::EResult result) { return engine::EnumName(result); }

}  // namespace

// LanguageManager holds on to this object as its text source, so OnDestroy has to withdraw it
// again.
void LoaderManager::Awake() {
  instance_ = engine::Ref<LoaderManager>(this);
  LanguageManager::Instance().SetSource(this);
}

// Both checks protect a successor: if another loader has already become the instance or the text
// source, destroying this one leaves it in place.
void LoaderManager::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
  if (LanguageManager::Instance().source() == this) LanguageManager::Instance().SetSource(nullptr);
}

// --- configuration tables -----------------------------------------------------------------------

void LoaderManager::StartLoadConfig() {
  // The tables go at once, so configuration lookups find nothing until the new bundle has been
  // read.
  ClearTable();
  if (configRoutine_) StopRoutine(configRoutine_);
  configRoutine_ = StartRoutine(DownLoadConfigResult());
}

// Drops the configuration rows alone; language tables, tile-map groups, layouts and cached bundles
// stay.
void LoaderManager::ClearTable() {
  mDicTableData.clear();
  mDicStringTableData.clear();
}

void LoaderManager::StartLoadAsset() {
  StartLoadConfig();
  SetLanguageText();
}

engine::Routine LoaderManager::DownLoadConfigResult() {
  // Callbacks carry the serial they were started with. Raising it first means that an answer to an
  // earlier run cannot lower the counter of this one.
  ++configSerial_;
  mDownloadPendings = 0;
  loadTableProgress = 0;
  mDownLoadMaxCount = 0;
  configComplete = false;
  configResult = EResult::Unknown;
  configBundleResult_ = EResult::Unknown;
  // Either call may be answered before it returns, as LoadTotalConfig is without an asset loader
  // and InitMapGroup is with a cached bundle. The resets above therefore have to come first, and
  // the wait below may end without a frame passing.
  LoadTotalConfig();
  InitMapGroup();
  while (mDownloadPendings > 0) co_await engine::NextFrame{};
  mDownLoadMaxCount = 0;
  // The configuration bundle alone decides the outcome; a missing tile-map group list is logged in
  // OnMapGroup and the load still completes.
  if (configBundleResult_ != EResult::Success) {
    // Without the configuration bundle there are no tables: say so rather than completing.
    configResult = configBundleResult_ == EResult::Unknown ? EResult::Failed : configBundleResult_;
    Debuger::LogError("Load Config Failed!! " + ResultName(configResult), 0);
    co_return;
  }
  loadTableProgress = 1;
  configComplete = true;
  configResult = EResult::Success;
  Debuger::Log("Load Config Finished!!", 0);
}

void LoaderManager::LoadTotalConfig() {
  // Counted before the request goes out, because an immediate answer already lowers the counter in
  // OnBundleAnswered.
  ++mDownloadPendings;
  ++mDownLoadMaxCount;
  AssetLoader* loader = AssetLoader::Instance();
  if (!loader) {
    OnConfigBundle(nullptr, EResult::Failed, "no asset loader");
    return;
  }
  // The answer can arrive after this component is gone or after a new load has begun, so the
  // callback tests the Ref and the serial before it touches a member.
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

// With both requests counted, the first answer gives 1 - 1/2 = 0.5 and the second 1 - 0/2 = 1. The
// test of the maximum keeps the divisor from being zero.
void LoaderManager::OnBundleAnswered() {
  --mDownloadPendings;
  loadTableProgress = mDownLoadMaxCount > 0 ? 1.0f - static_cast<float>(mDownloadPendings) /
                                                         static_cast<float>(mDownLoadMaxCount)
                                            : 1.0f;
}

void LoaderManager::OnConfigBundle(const std::shared_ptr<engine::Bundle>& bundle, EResult result,
                                   const std::string& error) {
  // Counted down before any return, on failure too; otherwise the routine would wait for good.
  OnBundleAnswered();
  if (!bundle) {
    // A success without a bundle becomes Failed, so that configBundleResult_ cannot say Success
    // when no table was read.
    configBundleResult_ = result == EResult::Success ? EResult::Failed : result;
    Debuger::LogError(std::string("LoadConfig: ") + kConfigBundle +
                          " ERROR = " + (error.empty() ? ResultName(configBundleResult_) : error),
                      5);
    return;
  }
  configBundleResult_ = EResult::Success;
  // The member holds the bundle just while DownLoadConfig runs and gives up its reference straight
  // after.
  mConfigAsset = bundle;
  DownLoadConfig();
  mConfigAsset.reset();
}

// Each call names the table and the row member that serves as its key. A new table needs a line
// here, or its rows are not part of the configuration load.
void LoaderManager::DownLoadConfig() {
  LoadTable<PropertyTable>(&PropertyData::id, kInit);
  LoadTable<GameEventTable>(&GameEventData::id);
  LoadTable<ModelTable>(&ModelData::id, kInit);
  LoadTable<MobTable>(&MobData::id, kInit);
  LoadTable<PartnerTable>(&PartnerData::id, kInit);
  LoadTable<PartnerLevelTable>(&PartnerLevelData::id, kInit);
  LoadTable<PartnerAwakeTable>(&PartnerAwakeData::id, kInit);
  LoadTable<DialogTable>(&DialogData::id, kInit);
  LoadTable<DialogChoiceTable>(&DialogChoiceData::id);
  LoadTable<GameDialogTable>(&GameDialogData::id, kInit);
  LoadTable<StoryTable>(&StoryData::id);
  LoadTable<NpcTable>(&NpcData::id, kInit);
  LoadTable<TalkBurstTable>(&TalkBurstData::id);
  LoadTable<PortalTable>(&PortalData::id);
  LoadTable<RewardTable>(&RewardData::id);
  LoadTable<RewardItemTable>(&RewardItemData::id);
  LoadTable<BagItemTable>(&BagItemData::id, kInit);
  LoadTable<AbilityTable>(&AbilityData::id, kInit);
  LoadTable<AbilityRankTable>(&AbilityRankData::id, kInit);
  LoadTable<SpecPropertyTable>(&SpecPropertyData::id, kInit);
  LoadTable<EquipSuitTable>(&EquipSuitData::id, kInit);
  LoadTable<EquipExPropertyTable>(&EquipExPropertyData::id, kInit);
  LoadTable<SlotPropertyTable>(&SlotPropertyData::id, kInit);
  LoadTable<GameParamTable>(&GameParamData::id, kInit);
  LoadTable<BuffTable>(&BuffData::id, kInit);
  LoadTable<ShopTable>(&ShopData::id, kInit);
  LoadTable<ShopItemTable>(&ShopItemData::id, kInit);
  LoadTable<SellTable>(&SellData::id);
  LoadTable<SellItemTable>(&SellItemData::id);
  LoadTable<MailTable>(&MailData::id);
  LoadTable<SignTable>(&SignData::id);
  LoadTable<LiveSkillTable>(&LiveSkillData::id, kInit);
  LoadTable<LiveSkillLevelTable>(&LiveSkillLevelData::id, kInit);
  LoadTable<CombinTable>(&CombinData::id, kInit);
  LoadTable<CombinGroupTable>(&CombinGroupData::id);
  LoadTable<CombinLevelTable>(&CombinLevelData::id, kInit);
  LoadTable<CombinUpTable>(&CombinUpData::id, kInit);
  LoadTable<CombinUseProficiencyTable>(&CombinUseProficiencyData::id, kInit);
  LoadTable<CombinMakeProficiencyTable>(&CombinMakeProficiencyData::id, kInit);
  LoadTable<EndlessTable>(&EndlessData::id, kInit);
  LoadTable<DreamlandTable>(&DreamlandData::id, kInit);
  LoadTable<ResourcesTable>(&ResourcesData::id, kInit);
  LoadTable<AchievementTable>(&AchievementData::id);
  LoadTable<AchievementTypeTable>(&AchievementTypeData::id);
  LoadTable<HandbookTable>(&HandbookData::id);
  LoadTable<MapGroupTable>(&MapGroupData::id);
  LoadTable<TitleTable>(&TitleData::id, kInit);
  LoadTable<GloryWarTable>(&GloryWarData::id);
  LoadTable<GloryWarPointTable>(&GloryWarPointData::id);
  LoadTable<HeadIconTable>(&HeadIconData::id);
  LoadTable<MapTileAreaTable>(&MapTileAreaData::id, kInit);
  LoadTable<MapTileAreaConditionTable>(&MapTileAreaConditionData::id, kInit);
  LoadTable<GuideGroupTable>(&GuideGroupData::id);
  LoadTable<GuideTable>(&GuideData::id);
  LoadTable<RechargeAwardTable>(&RechargeAwardData::id);
  LoadTable<ChallengeTable>(&ChallengeData::id, kInit);
  LoadTable<HangUpTable>(&HangUpData::id);
  LoadTable<ScienceTable>(&ScienceData::id, kInit);
  LoadTable<HangUpRangeTable>(&HangUpRangeData::id);
  LoadTable<MercenaryTable>(&MercenaryData::id);
  LoadTable<SummonTable>(&SummonData::id, kInit);
  LoadTable<FireWallTable>(&FireWallData::id, kInit);
  LoadTable<FlamethrowerTable>(&FlamethrowerData::id, kInit);
  LoadTable<BraveTaskTable>(&BraveTaskData::id);
  LoadTable<NewbieTaskTable>(&NewbieTaskData::id);
  LoadTable<TaskTable>(&TaskData::id);
  LoadTable<MaskWordTable>(&MaskWordData::id);
  LoadTable<PurchaseTable>(&PurchaseData::id);
  // These two tables are keyed by text, a map's scene and a property's name, instead of a numeric
  // id.
  LoadStringTable<MapTable>(&MapData::scene, kInit);
  LoadStringTable<PropertyNameTable>(&PropertyNameData::property);
  LoadTable<TreeTable>(&TreeData::id, kInit);
  LoadTable<TreeLevelTable>(&TreeLevelData::id, kInit);
}

// Turns a throw from one row's Init into a logged false that names the table and the key, so one
// bad row does not end the whole load. The log text counts on the caller to leave the row out when
// it gets false.
bool LoaderManager::RunInit(const std::function<void()>& init, const std::string& table,
                            const std::string& key) {
  std::string what;
  try {
    init();
    return true;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown failure";
  }
  engine::Log::Error(table + ": the row of key " + key + ": Init failed: " + what +
                     "; row left out");
  return false;
}

// --- lookups ------------------------------------------------------------------------------------

const std::string* LoaderManager::TableNameOf(RowTypeId rowType) const {
  // Null means that the row type has no table name yet, which FindStringTable passes on as not
  // registered.
  auto it = mDicTableName.find(rowType);
  return it == mDicTableName.end() ? nullptr : &it->second;
}

// Finds a row in two steps: the row type gives the table name, then that name is looked up among
// the configuration tables and after them among the language tables. A table without the id lets
// the search go on to the second store, while a row found in a table of another row type ends it
// with nullptr.
std::shared_ptr<const void> LoaderManager::FindRow(RowTypeId type, std::int32_t id) const {
  const std::string* name = TableNameOf(type);
  if (!name) return nullptr;
  for (const IntStore* store : {&mDicTableData, &mDicLanguageData}) {
    auto table = store->find(*name);
    if (table == store->end()) continue;
    // Rows are kept as shared_ptr<const void>, so this comparison is what allows a caller to cast
    // the result, as FindLanguageText does.
    if (const auto* row = table->second.Find(id))
      return table->second.rowType() == type ? *row : nullptr;
  }
  return nullptr;
}

std::shared_ptr<const void> LoaderManager::FindStringRow(RowTypeId type,
                                                         std::string_view id) const {
  // Text-keyed tables have a single store, so a wrong row type can be turned down before the row
  // is looked up.
  const std::string* name = TableNameOf(type);
  if (!name) return nullptr;
  auto table = mDicStringTableData.find(*name);
  if (table == mDicStringTableData.end() || table->second.rowType() != type) return nullptr;
  const auto* row = table->second.Find(id);
  return row ? *row : nullptr;
}

// Takes the stores in the same order as FindRow, but the first one that has the name wins,
// whatever rows it holds. The row type is not compared here, so that is left to the caller. The
// pointer holds no longer than until the store is cleared.
const TableIndex<std::int32_t>* LoaderManager::FindIntTable(RowTypeId type) const {
  const std::string* name = TableNameOf(type);
  if (!name) return nullptr;
  if (auto it = mDicTableData.find(*name); it != mDicTableData.end()) return &it->second;
  if (auto it = mDicLanguageData.find(*name); it != mDicLanguageData.end()) return &it->second;
  return nullptr;
}

// The registered flag separates the two reasons for nullptr: false when the row type has no table
// name, true when the name is known but its table is not loaded.
const TableIndex<std::string>* LoaderManager::FindStringTable(RowTypeId type,
                                                              bool& registered) const {
  const std::string* name = TableNameOf(type);
  registered = name != nullptr;
  if (!name) return nullptr;
  auto it = mDicStringTableData.find(*name);
  return it == mDicStringTableData.end() ? nullptr : &it->second;
}

// --- language texts -----------------------------------------------------------------------------

void LoaderManager::LoadLoaclLanguage() {
  // Texts of an earlier pack are dropped first, so another language cannot show through where the
  // built-in tables lack an id. For a package named English the two resources read are
  // EnglishNotice and English.
  ClearLanguage();
  const std::string language = engine::EnumName(GameSetting::languagePackage());
  const std::string folder = kLocalLanguageFolder;
  LoadLanguage<GameNoticeTable>(
      ReadResource<GameNoticeTable>(folder + language + "Notice", &GameNoticeData::id),
      &GameNoticeData::id);
  LoadLanguage<GameLanguageTable>(
      ReadResource<GameLanguageTable>(folder + language, &GameLanguageData::id),
      &GameLanguageData::id);
}

engine::Routine LoaderManager::DownLoadLanguageResult() {
  // The first flag says that the load has ended, the second that a pack was read. Both are lowered
  // before the request, because without an asset loader it ends within the call.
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

void LoaderManager::StartLoadLanguage() { StartRoutine(DownLoadLanguageResult()); }

bool LoaderManager::DownLoadLanguage() {
  return LoadLanguageTable(engine::EnumName(GameSetting::languagePackage()));
}

// The return value is true on every path and does not tell whether a pack arrived; that shows in
// languageComplete once mLoadLanguageComplete is set.
bool LoaderManager::LoadLanguageTable(std::string_view language) {
  // The language name is lowered for the path: a package named English is looked for as english
  // plus the bundle extension.
  const std::string path = kLanguageFolder + Lower(language) + engine::Bundle::kExtension;
  loadLanguageProgress = 0;
  // A newer request outdates the older one, whose result and progress callbacks then return
  // without changing anything.
  std::uint64_t serial = ++languageSerial_;
  AssetLoader* loader = AssetLoader::Instance();
  if (!loader) {
    Debuger::LogError("LoadLanguage: " + path + " ERROR = no asset loader", 5);
    // Ends the wait in DownLoadLanguageResult, which finds languageComplete still false and logs
    // its warning.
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
        // A request can succeed and still bring no bundle. Both cases leave before any table is
        // replaced, so the texts loaded earlier stay in use.
        if (result != EResult::Success || !bundle) {
          Debuger::LogError("LoadLanguage: " + path + " ERROR = " +
                                (www.error().empty() ? ResultName(result) : www.error()),
                            5);
          // Ended, without a pack: the routine that waits for it stops too.
          me.mLoadLanguageComplete = true;
          return;
        }
        // Going by the names in the pack means that a table it lacks leaves the loaded texts
        // untouched, and an asset of another name is skipped.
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
        // Raised after the tables are in, so whoever waits for the flags can look the texts up
        // right away.
        me.languageComplete = true;
        me.mLoadLanguageComplete = true;
      },
      [self, serial](float progress) {
        if (self && self->languageSerial_ == serial) self->loadLanguageProgress = progress;
      },
      WWWExistType::NotExist);
  return true;
}

// Pointers handed out earlier by FindLanguageText may dangle after this, so texts that are kept
// longer have to be copied.
void LoaderManager::ClearLanguage() { mDicLanguageData.clear(); }

void LoaderManager::SetLanguageText() {
  languageText[LanguageType::Chinese] = "中文";
  languageText[LanguageType::English] = "English";
  languageText[LanguageType::Japanese] = "こせがれ";
  languageText[LanguageType::Korean] = "사랑한다";
}

std::string LoaderManager::GetLanguageText(LanguageType type) const {
  // A type without an entry gives an empty string; operator[] would insert one and cannot be used
  // in a const method.
  auto it = languageText.find(type);
  return it == languageText.end() ? std::string() : it->second;
}

// Null stands for a missing id, whereas a row with an empty text gives a pointer to an empty
// string.
const std::string* LoaderManager::FindLanguageText(std::int32_t id) const {
  std::shared_ptr<const void> row = FindRow(RowTypeOf<GameLanguageData>(), id);
  // The row lives in a table that the store keeps for as long as the texts stay unchanged.
  return row ? &static_cast<const GameLanguageData*>(row.get())->data : nullptr;
}

// --- tile-map groups and layouts ----------------------------------------------------------------

void LoaderManager::InitMapGroup() {
  // Joins the count of the configuration load, so that the routine also waits for the group list.
  // On a reload the bundle may come from the cache, and the answer then arrives within this call.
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
  // A missing bundle and a bundle without a readable table end alike: the groups of an earlier
  // load stay as they are.
  if (!table) {
    Debuger::LogError(std::string("Can not find the TileMapGroupTable !!") +
                          (bundle ? "" : " (" + ResultName(result) + ")"),
                      0);
    return;
  }
  // Each map entry points at one row but shares ownership of the whole table, so no row is copied
  // and the table lives as long as someone holds one of its rows. If an id occurs twice, the later
  // row wins.
  std::shared_ptr<const TileMapGroupTable> owner = table;
  for (const TileMapGroupData& row : owner->itemList)
    mDicTileMapGroupData[row.id] = std::shared_ptr<const TileMapGroupData>(owner, &row);
  Debuger::Log("InitMapGroup success count = " + std::to_string(owner->itemList.size()), 0);
}

std::shared_ptr<const TileMapGroupData> LoaderManager::GetTileMapGroupData(
    std::string_view mapName) const {
  auto it = mDicTileMapGroupData.find(mapName);
  return it == mDicTileMapGroupData.end() ? nullptr : it->second;
}

// Goes from the map name to its group row, from there to the group's bundle and then to the layout
// inside it. When the layout or the bundle is cached, the callback runs before this method
// returns, so callers must have their own state ready first.
void LoaderManager::GetTileMapTable(std::string_view _tileMapName, TileMapCallback callback,
                                    TileMapFailed onFailed) {
  // The view may no longer be valid when the bundle arrives, so the callback works on its own copy
  // of the name.
  std::string mapName(_tileMapName);
  if (auto cached = mDicTileMapTable.find(mapName); cached != mDicTileMapTable.end()) {
    if (callback) callback(cached->second);
    return;
  }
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
    // Once the loader is gone, neither callback runs.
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
    // Stays null both when the bundle lacks the asset and when reading it yields nothing, so one
    // test below covers the two.
    std::shared_ptr<TileMapTable> table;
    if (auto raw = bundle->LoadAsset<engine::RawAsset>(mapName))
      table = engine::AssetTraits<TileMapTable>::Read(
          {raw->text(), bundle->name() + ":" + mapName, engine::AssetKind::Data});
    if (!table) {
      Debuger::LogError("error!! tmgdata.groupName can not find the " + mapName, 0);
      if (onFailed) onFailed(EResult::NotFound);
      return;
    }
    // Init changes the table, so it runs before the layout is shared as const and put in the
    // cache.
    table->Init();
    std::shared_ptr<const TileMapTable> layout = std::move(table);
    // Cached ahead of the callback, so a request for the same map made from inside it finds this
    // layout.
    cache[mapName] = layout;
    if (callback) callback(layout);
  });
}

// A cached bundle is answered within the call. Two requests for a group that is still loading both
// go to the asset loader, and the later answer replaces the stored bundle.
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
    // A refused name is answered as NotFound at once, without a request to the asset loader.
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
          // Success without a bundle becomes Failed, so a caller does not get a null bundle
          // together with Success.
          EResult failure = result == EResult::Success ? EResult::Failed : result;
          Debuger::LogError("LoadTileAssetBundle: " + path + " ERROR = " +
                                (www.error().empty() ? ResultName(failure) : www.error()),
                            0);
          if (callback) callback(nullptr, failure);
          return;
        }
        // Failures are not remembered, so the next request for that group tries the download
        // again.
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
  // A missing prefab gives nullptr, which the caller has to test before using the object.
  return prefab ? prefab->Instantiate(parent) : nullptr;
}

}  // namespace varnos
