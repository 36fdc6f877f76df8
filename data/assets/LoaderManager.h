#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Debuger.h"
#include "core/text/LanguageSource.h"
#include "core/text/LanguageType.h"
#include "data/assets/AssetLoader.h"
#include "data/tables/ConfigStore.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TableIndex.h"
#include "data/tables/TableReader.h"
#include "data/tables/TileMapTable.h"
#include "platform/base/Log.h"
#include "platform/io/Bundle.h"
#include "platform/objects/Component.h"
#include "platform/objects/RawAsset.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Routine.h"
#include "platform/objects/RuntimeInstance.h"
#include "platform/objects/Template.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
class WidgetAtlas;
}  // namespace engine

namespace varnos {

class TileMapGroupData;

// The configuration service: loads the configuration tables from the bundle
// "config/configpackage", the language texts (built in and from the language pack) and the
// tile-map groups, files every row under its key and serves rows by row class and key:
//
//   if (auto mob = LoaderManager::Instance()->GetConfigData<MobData>(id)) Use(mob->level);
//
// Rows are shared and read-only; a row handed out stays valid for as long as it is held, also
// after the tables are cleared. A missing table or row is answered with nothing. Tables are read
// in one pass over their text (TableReader); a row that cannot be read, lacks its key or
// repeats one is logged and left out; a table that cannot be read is logged and left unloaded.
// One loader per run, on the root object. Main thread only.
class LoaderManager : public engine::Component, public LanguageSource {
  ENGINE_COMPONENT(LoaderManager, engine::Component)

 public:
  static constexpr const char* kConfigBundle = "config/configpackage.bundle";
  static constexpr const char* kTileMapFolder = "tilemap/";
  static constexpr const char* kFirstTileMapGroup = "tilemapgroup0";
  static constexpr const char* kLanguageFolder = "language/";
  static constexpr const char* kLocalLanguageFolder = "LocalLanguage/";
  static constexpr const char* kUIPrefabFolder = "UIPrefab/";

  // Whether the loader runs a row's Init once it is filed (RowWithInit rows have one).
  static constexpr std::true_type kInit{};

  using EResult = AssetLoader::EResult;

  // The loader, or nullptr before it is created and after it is destroyed.
  static LoaderManager* Instance() { return instance_.get(); }

  // Configuration load: configComplete turns true once every table is read, in the frame the
  // last part came in; loadTableProgress runs from 0 to 1 by the bundles answered and the
  // tables read.
  bool configComplete = false;
  float loadTableProgress = 0;
  std::int32_t mDownloadPendings = 0;
  std::int32_t mDownLoadMaxCount = 0;
  // The outcome of the last configuration load: Unknown while it runs, Success with
  // configComplete, otherwise why the configuration bundle could not be had (configComplete then
  // stays false and the tables empty; StartLoadConfig tries again).
  EResult configResult = EResult::Unknown;

  // Language pack load: languageComplete once a pack has been read in; mLoadLanguageComplete
  // once its load has ended, read in or failed.
  bool languageComplete = false;
  float loadLanguageProgress = 0;
  bool mLoadLanguageComplete = false;
  // Display names of the selectable languages (SetLanguageText).
  std::map<LanguageType, std::string> languageText;

  // --- configuration tables -------------------------------------------------------------------

  // Empties the tables, then starts DownLoadConfigResult on this component.
  void StartLoadConfig();
  // Empties the int-keyed and text-keyed tables; the row registry and the language texts stay.
  void ClearTable();
  // StartLoadConfig, then SetLanguageText.
  void StartLoadAsset();
  // The configuration load: the configuration bundle and the first tile-map group, then waits
  // frame by frame until both have answered. The tables are read in their fixed order
  // (ConfigBundleTables) while the frame's loading budget lasts (LoadBudget), the rest in the
  // next frames.
  engine::Routine DownLoadConfigResult();
  // Reads the 72 configuration tables of the bundle at once, in their fixed order.
  void DownLoadConfig(engine::Bundle& bundle);

  // One table asset of the bundle (named after the table class) filed by its declared key
  // member, each filed row's Init run when the row class has one.
  template <class Table>
  bool LoadTable(engine::Bundle& bundle) {
    return LoadTable<Table>(bundle, Table::kKey,
                            std::bool_constant<RowWithInit<typename Table::RowType>>{});
  }
  // The same by an integer or text key member of the caller's choice, optionally running each
  // filed row's Init.
  template <class Table, class K, bool Init = false>
  bool LoadTable(engine::Bundle& bundle, K Table::RowType::*_getKeyFunc,
                 std::bool_constant<Init> _init = {}) {
    store_.FileTable(ReadTable<Table>(bundle, _getKeyFunc), _getKeyFunc, _init);
    return true;
  }
  template <class Table, class K, bool Init = false>
  bool LoadStringTable(engine::Bundle& bundle, K Table::RowType::*_getKeyFunc,
                       std::bool_constant<Init> _init = {}) {
    static_assert(std::is_same_v<K, std::string>, "a text-keyed table has a text key");
    return LoadTable<Table>(bundle, _getKeyFunc, _init);
  }
  // Files the rows of a table read (nullptr: the table is missing, logged).
  template <class Table, bool Init = false>
  void LoadIntConfig(std::shared_ptr<Table> _tab, std::int32_t Table::RowType::*_getKeyFunc,
                     std::bool_constant<Init> _init = {}) {
    store_.FileTable(std::move(_tab), _getKeyFunc, _init);
  }
  template <class Table, bool Init = false>
  void LoadStringConfig(std::shared_ptr<Table> _tab, std::string Table::RowType::*_getKeyFunc,
                        std::bool_constant<Init> _init = {}) {
    store_.FileTable(std::move(_tab), _getKeyFunc, _init);
  }

  // The table asset of that class in a bundle, read; nullptr when it is missing (not logged) or
  // unreadable (logged). Rows without the key member are left out.
  template <class Table, class K>
  static std::shared_ptr<Table> ReadTable(engine::Bundle& bundle, K Table::RowType::*_getKeyFunc) {
    auto raw = bundle.LoadAsset<engine::RawAsset>(Table::kTableName);
    if (!raw) return nullptr;
    return ReadTableText<Table>(*raw, bundle.name(), _getKeyFunc);
  }
  // The same from a table asset taken out of the bundle of that name.
  template <class Table, class K>
  static std::shared_ptr<Table> ReadTableText(const engine::RawAsset& raw,
                                              const std::string& bundleName,
                                              K Table::RowType::*_getKeyFunc) {
    return TableReader::Read<Table>(raw.text(), bundleName + ":" + std::string(Table::kTableName),
                                    TableReader::IndexOf(_getKeyFunc));
  }
  // Files a configuration table taken out of its bundle (nullptr: missing, logged) as LoadTable
  // files it.
  template <class Table>
  void LoadTableText(const engine::RawAsset* raw, const std::string& bundleName) {
    using Row = typename Table::RowType;
    store_.FileTable(raw ? ReadTableText<Table>(*raw, bundleName, Table::kKey) : nullptr,
                     Table::kKey, std::bool_constant<RowWithInit<Row>>{});
  }

  // The same from the local resources ("LocalLanguage/Chinese").
  template <class Table, class K>
  static std::shared_ptr<Table> ReadResource(const std::string& path,
                                             K Table::RowType::*_getKeyFunc) {
    auto raw = engine::Resources::Load<engine::RawAsset>(path);
    if (!raw) return nullptr;
    return TableReader::Read<Table>(raw->text(),
                                    std::string(engine::Resources::kFolder) + "/" + path,
                                    TableReader::IndexOf(_getKeyFunc));
  }

  // --- lookups --------------------------------------------------------------------------------

  // The row of that class and id (configuration tables, then the language texts), or nullptr.
  template <class Value>
  std::shared_ptr<const Value> GetConfigData(std::int32_t _id) const {
    return store_.Find<Value>(_id);
  }
  // The row of that class and text key (exact, case-sensitive), or nullptr.
  template <class Value>
  std::shared_ptr<const Value> GetStringConfigData(std::string_view _id) const {
    return store_.FindString<Value>(_id);
  }
  // A new list of every row of the int-keyed (or else language) table of that class in storing
  // order; nothing when the class has no table loaded.
  template <class Value>
  std::optional<std::vector<std::shared_ptr<const Value>>> GetAllConfigData() const {
    return store_.All<Value>();
  }
  // The same for text-keyed tables; an empty list for a registered table not loaded now.
  template <class Value>
  std::optional<std::vector<std::shared_ptr<const Value>>> GetAllStringConfigData() const {
    return store_.AllString<Value>();
  }

  // The table that holds rows of that class, or nullptr while none has been read.
  const std::string* TableNameOf(RowTypeId rowType) const { return store_.TableNameOf(rowType); }

  // The tables and texts themselves.
  const ConfigStore& store() const { return store_; }

  // --- language texts -------------------------------------------------------------------------

  // Reads the built-in texts: the notices "LocalLanguage/<language>Notice" and the texts
  // "LocalLanguage/<language>" of the language in use, into an emptied language store.
  void LoadLoaclLanguage();
  // The language pack load: requests the pack and ends once its load has ended.
  engine::Routine DownLoadLanguageResult();
  void StartLoadLanguage();
  bool DownLoadLanguage();
  // Requests the pack "language/<language in lower case>.bundle".
  bool LoadLanguageTable(std::string_view language);
  // Files a language table read (nullptr: missing, logged) into the language store; rows whose
  // id is there already are logged and left out.
  template <class Table>
  bool LoadLanguage(std::shared_ptr<Table> asset, std::int32_t Table::RowType::*_getKeyFunc) {
    store_.FileLanguage(std::move(asset), _getKeyFunc);
    return true;
  }
  void ClearLanguage();
  void SetLanguageText();
  // The display name, or "" for a language without one.
  std::string GetLanguageText(LanguageType type) const;

  const std::string* FindLanguageText(std::int32_t id) const override;

  // --- tile-map groups and layouts ------------------------------------------------------------

  // A layout, delivered with its lookups built. Called within the request when the layout or
  // its group bundle is at hand, else on a later frame.
  using TileMapCallback = std::function<void(const std::shared_ptr<const TileMapTable>&)>;
  // No layout will come: NotFound (no group row, no layout in the group bundle) or the group
  // bundle's download failure.
  using TileMapFailed = std::function<void(EResult result)>;
  // A group bundle, or nullptr with the reason it could not be had.
  using BundleCallback =
      std::function<void(const std::shared_ptr<engine::Bundle>& bundle, EResult result)>;

  // Run by the configuration load: fetches "tilemapgroup0" and files its TileMapGroupTable.
  void InitMapGroup();
  void GetTileMapTable(std::string_view _tileMapName, TileMapCallback callback,
                       TileMapFailed onFailed = nullptr);
  // A group bundle from the cache, or fetched (and cached for the run; a failure is not).
  void GetTileMapAB(std::string_view _name, BundleCallback callback);
  void LoadTileAssetBundle(std::string_view _configname, BundleCallback callback);

  std::shared_ptr<const TileMapGroupData> GetTileMapGroupData(std::string_view mapName) const;
  std::size_t tileMapGroupCount() const { return mDicTileMapGroupData.size(); }
  bool HasTileMapBundle(std::string_view group) const { return mDicTileMapAB.contains(group); }

  // --- local resources ------------------------------------------------------------------------

  // The UI template "UIPrefab/<name>" (shared: the same object each time), or nullptr.
  static std::shared_ptr<const engine::Template> GetUIPrefab(std::string_view name);
  // A new copy of it (the "isInstan" form), or nullptr when there is no such template.
  static engine::GameObject* InstantiateUIPrefab(std::string_view name,
                                                 engine::Transform* parent = nullptr);

  static constexpr const char* kUIAtlasFolder = "UIAtlas/";
  // Delivered within the call, and only when the atlas "UIAtlas/<name>" exists.
  using UIAtlasCallback = std::function<void(std::shared_ptr<const engine::WidgetAtlas>)>;
  static void GetUIAtlas(std::string_view _atlasName, const UIAtlasCallback& callback);

  static constexpr const char* kMusicFolder = "Music/";
  // Delivered within the call: the clip "Music/<name>", or nullptr when there is none.
  using AudioClipCallback = std::function<void(std::shared_ptr<const engine::AudioClip>)>;
  // Sound effects and music are read alike; without a callback nothing is loaded.
  static void LoadSoundEffect(std::string_view name, const AudioClipCallback& complete);
  static void LoadBGM(std::string_view name, const AudioClipCallback& complete);

  // Loads an asset of a bundle one frame later on this component and hands it (or nullptr) to
  // the callback.
  template <engine::AssetType T>
  void AssetBundleLoadAsync(std::shared_ptr<engine::Bundle> ab, std::string _name,
                            std::function<void(std::shared_ptr<const T>)> callback) {
    StartRoutine(AssetBundleLoadAsync_CO<T>(std::move(ab), std::move(_name), std::move(callback)));
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadTotalConfig();
  void OnConfigBundle(const std::shared_ptr<engine::Bundle>& bundle, EResult result,
                      const std::string& error);
  void OnBundleAnswered();
  // Reads tables while the frame's budget lasts and ends the load once every part is in.
  void ContinueConfigLoad();
  void UpdateTableProgress();
  void EndConfigLoad();
  void OnMapGroup(const std::shared_ptr<engine::Bundle>& bundle, EResult result);

  template <engine::AssetType T>
  engine::Routine AssetBundleLoadAsync_CO(std::shared_ptr<engine::Bundle> ab, std::string name,
                                          std::function<void(std::shared_ptr<const T>)> callback) {
    co_await engine::NextFrame{};
    std::shared_ptr<const T> asset = ab ? ab->LoadAsset<T>(name) : nullptr;
    if (callback) callback(std::move(asset));
  }

  static inline engine::RuntimeInstance<LoaderManager> instance_;

  ConfigStore store_;

  std::map<std::string, std::shared_ptr<const TileMapGroupData>, std::less<>> mDicTileMapGroupData;
  std::map<std::string, std::shared_ptr<engine::Bundle>, std::less<>> mDicTileMapAB;
  std::map<std::string, std::shared_ptr<const TileMapTable>, std::less<>> mDicTileMapTable;

  // Callbacks of an earlier load that arrive after a new one started are ignored.
  std::uint64_t configSerial_ = 0;
  std::uint64_t languageSerial_ = 0;
  EResult configBundleResult_ = EResult::Unknown;
  engine::RoutineId configRoutine_ = 0;
  bool configLoading_ = false;
  // The table assets of the configuration bundle (taken out at once: the bundle is unloaded
  // after its callback) while they are read, and the next one's index.
  std::vector<std::shared_ptr<const engine::RawAsset>> configTexts_;
  std::string configBundleName_;
  std::size_t nextTable_ = 0;
};

}  // namespace varnos
