#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/MoveDirection.h"
#include "core/SceneObjType.h"
#include "core/Utils.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/PropertyAtkType.h"
#include "data/tables/PropertyType.h"
#include "data/team/DamageValue.h"
#include "data/team/HurtText.h"
#include "data/team/IComonIconInfo.h"
#include "data/team/ItemSubType.h"
#include "data/team/PropertyName.h"
#include "data/team/RewardInfo.h"
#include "platform/base/Color.h"
#include "platform/objects/PerRuntime.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetGrid.h"

namespace varnos {

class BagItemData;
class BraveTaskData;
class CombinInfo;
class CombinUpData;
class GameEventInfo;
class ITallyBook;
class MapData;
class ResourcesData;
class StoryData;

// The small rules and lookups many features share: which properties count towards the combat
// value, the rate counterpart of a flat property, property and quality names, icons and
// colours, the scene of a map id, facing rules, the damage formula and the shared texts.
// The tables are filled by Init once the configuration and the language texts are loaded;
// everything else only reads. Arithmetic is 32-bit with truncating division, each term of a sum
// truncated before it is added. Main thread only.
class GameUtils {
 public:
  static constexpr int qualityCount = 6;
  static constexpr int formationCount = 3;
  static constexpr int maxQueueWaitCount = 25;
  static const std::array<ItemSubType, 8> equipItemSubTypes;
  static const std::array<const char*, 3> timeFlag;
  static const std::array<engine::Color, 7> qualityColor;
  static const engine::Color minMapMaskColor;
  static const engine::Color maxMapMaskColor;

  // Tables filled by Init, the current runtime's (a new runtime starts with them empty).
  static inline engine::PerRuntime<std::vector<PropertyType>> showPropertyList;
  static inline engine::PerRuntime<std::map<PropertyType, std::int32_t>> combatValueParam;
  static inline engine::PerRuntime<std::map<PropertyType, PropertyType>> mDicRateProperType;
  static inline engine::PerRuntime<std::unordered_map<std::int32_t, std::string>> mDicMap;
  static inline engine::PerRuntime<std::vector<std::string>> detailOpStr;
  static inline engine::PerRuntime<std::vector<std::string>> bagOpStr;
  static inline engine::PerRuntime<std::vector<std::string>> romeNumberStr;
  static inline engine::PerRuntime<std::vector<std::int32_t>> talkBurstDamage;
  // A table as it stands, for reading: empty before Init and without a runtime.
  template <class T>
  static const T& Read(const engine::PerRuntime<T>& table) {
    static const T empty{};
    const T* found = table.find();
    return found ? *found : empty;
  }

  // Fills the tables from the property-name and map tables, the language texts and the global
  // parameters. A property-name row that names no PropertyType is logged and skipped.
  static void Init();

  // --- properties and combat value ------------------------------------------------------------
  static std::int32_t GetCombatValue(const AttributeProtectSet& set);
  static bool hasRateWinAttribute(PropertyType type);
  static PropertyType GetRateWinAttribute(PropertyType type);
  // The attribute set of a property row: the shared one (copy false; callers must not change
  // it) or a new copy; nullptr when the row is missing.
  static std::shared_ptr<const AttributeProtectSet> GetPropertyAttributeSet(std::int32_t id,
                                                                            bool copy);
  static std::int32_t GetShowPropertyValue(PropertyType type, std::int32_t value);
  static std::string GetPropertyCnName(PropertyType type);
  static std::string GetPropertyName(PropertyName name);
  static std::string GetPropertyIcon(PropertyName name);
  static std::string GetPropertyNameIcon(PropertyName name);
  static PropertyType GetPropertyType(PropertyAtkType atkType);
  static HurtText::TextColorType GetPropertyTypeColor(PropertyAtkType atkType);
  static engine::Color GetQualityColor(int quality);

  // --- names and lookups ----------------------------------------------------------------------
  // Ready for a label: markup of the pack's text is made plain (EscapeMarkup).
  static std::string GetPartnerName(std::int32_t configID);
  static std::string GetMobName(std::int32_t configID);
  static std::string GetChapterTypeName(int difficulty);
  static std::string GetRomeNumber(int n);
  static std::optional<std::string> GetSceneByConfigID(std::int32_t id);
  static std::int32_t GetTalkBurstDamage(int index);
  static bool IsMaskWord(std::string_view name);
  static bool IsOpen(const StoryData& storyData);
  static std::shared_ptr<CombinInfo> GetCombinInfo(const BagItemData& bagItemData);
  static bool IsEquip(ItemSubType subType) { return static_cast<int>(subType) < 10; }
  static SceneObjType GetSceneObjType(ItemSubType subType);
  static int GetSceneObjLayer(SceneObjType type);
  // From min inclusive to max exclusive, from the engine's generator.
  static int Random(int min, int max);

  // --- shared actions ---------------------------------------------------------------------------
  // The map stage enters the player's current scene again at its start cell.
  static void BackTown();
  // The social-gaming login, ignored within kSocialLoginSpacing of real time after the last one
  // that went through.
  static constexpr double kSocialLoginSpacing = 2.0;
  static void LoginSocialGame();
  // Logs the team's user in to the social-gaming service; the service's window opens once the
  // user's nickname is the team's name (its profile is updated first when it is not).
  static void OnLoginSocialGame();
  static inline engine::PerRuntime<double> lastLoginTime;
  // The device's local clock in ticks of 100 ns since the first day of year 1.
  static std::int64_t nowTime();

  // --- facing and side rules ------------------------------------------------------------------
  static MoveDirection GetMoveDir(int nowx, int nowy, int tarx, int tary);
  // Whether (ax, ay) is the cell in front of b, which faces bDir.
  static bool IsFaceToFace(int ax, int ay, int bx, int by, MoveDirection bDir);
  // The side a hurt number drifts to, from the attacker's and the hurt object's positions.
  static HurtText::MoveType GetHeadDir(float attackerX, float attackerY, float hurtX, float hurtY);

  // --- damage ---------------------------------------------------------------------------------
  // One hit by the formula; draws exactly one random number, first.
  static DamageValue DamageCalculate(std::int32_t level, PropertyAtkType atkType,
                                     const ITallyBook& attackBook, const ITallyBook& defenseBook,
                                     std::int32_t hurtRatio, std::int32_t addhurt);
  static DamageValue DamageCalculate(PropertyAtkType atkType, std::int32_t value, bool isCritical) {
    return DamageValue{atkType, isCritical, value};
  }

  // --- time and description texts -------------------------------------------------------------
  static std::string GetFormatTime(std::int32_t seconds);
  static std::string GetCompleteTime(std::int32_t seconds);
  static std::string GetLongTime(std::int32_t seconds);
  static double GetCD(const ResourcesData& resource);
  static std::string GetResourcesName(const ResourcesData& resource);
  static std::string GetResourcesDes(const ResourcesData& resource);
  static std::string GetSceneName(const MapData& map);
  static std::string GetBraveTaskDes(const BraveTaskData& task);
  static std::string GetCombinUpDes(const CombinUpData& upgrade);
  // Starts a game event from an NPC dialog: nothing for a finished one; notice 1 while the bag
  // holds fewer of the event's needed item than it needs; otherwise "cGameEvent" with its id.
  // The event counts as finished only once the server says so.
  static void OnStartGameEvent(const GameEventInfo& info);
  static constexpr std::int32_t kLackItemNotice = 1;
  // The placeholder handler of the NPC dialog texts; nullopt for a missing name. Texts that do
  // not come from the team state (the free-dreamland text, an unknown name) have their markup
  // made plain.
  static std::optional<std::string> DialogStringInfo(const std::optional<std::string>& name);
  static std::string GetColorFormatString(std::string_view text, const engine::Color& colour);
  // The entry's name (markup escaped) in its quality colour, then "x" and the count, which an
  // item or piece of equipment leaves out for a count of 1 or less.
  static std::string GetItemDes(const IComonIconInfo& entry, std::int32_t count);
  // The text with its colour-markup symbols ("[rrggbb]", "[-]") made plain, for a text the code
  // did not build (names from the server or the packs) on its way to a label that parses markup:
  // a zero-width space after the symbol's "[" breaks it, and nothing else changes.
  static std::string EscapeMarkup(std::string_view text);

  // --- widgets ----------------------------------------------------------------------------------
  // A missing transform, object or widget is ignored throughout.
  static void SetActive(engine::Widget* widget, bool active);
  // Every active sprite, then label, then texture, then button at or below the transform, through
  // the widgets' own grey state (IGreyWidget).
  static void SetGrey(engine::Transform* t, bool grey);
  static void SetAlpa(engine::Transform* t, float alpha);
  // Every widget tween at or below, inactive ones included, from its start forward.
  static void RePlayForward(engine::Transform* t);
  // Destroys the grid's children at once.
  static void ClearChildList(engine::WidgetGrid* grid);
  // The local positions summed upwards, stopping before the first object carrying a window.
  static engine::Vector3 GetOffGuiBasePosition(const engine::Transform* t);
  // A "/"-separated path; inside a list (ICellList) an element ending in a digit names a cell by
  // its place: the last two characters from the third element on when both are digits, else
  // the last one.
  static engine::Transform* FindChildTrans(engine::Transform* t, std::string_view path);
  // A new copy of the UI template "UIPrefab/<name>" under the parent (reset placement), or
  // nullptr (logged) without the template.
  static engine::GameObject* NewUIObject(engine::Transform* parent, std::string_view name);
  template <class T>
  static T* GetNewUI(engine::Transform* parent, std::string_view name) {
    engine::GameObject* go = NewUIObject(parent, name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // A property line (Line is built on the row's transform) over a new "PropertyUI" copy.
  template <class Line>
  static std::unique_ptr<Line> GetPropertyUI(engine::Transform* parent) {
    engine::GameObject* go = NewUIObject(parent, "PropertyUI");
    return go ? std::make_unique<Line>(go->transform()) : nullptr;
  }
  // The object's effect holder (added when missing) at the depth, 2 by 2.
  template <class Effect>
  static Effect* GetUIEffect(engine::GameObject* go, int depth) {
    if (!go) return nullptr;
    Effect* effect = go->GetOrAddComponent<Effect>();
    effect->SetDepth(depth);
    effect->SetDimensions(2, 2);
    return effect;
  }
  // Shows an effect (taken from Pool by path when none is given) inside the holder: the holder
  // rebuilds, the effect goes under it with a reset placement, is turned on and activated.
  template <class Pool, class Effect, class Holder>
  static Effect* ShowUIEffect(Effect* effect, Holder* holder, std::string_view path) {
    if (!effect) effect = Pool::Instance().GetObject(path);
    if (!effect || !holder) return effect;
    holder->UpdateUIEffect(nullptr);
    Utils::SetTransParent(effect->gameObject(), holder->transform());
    effect->SetTurnOn(true);
    effect->gameObject()->SetActive(true);
    return effect;
  }
  // A short pop of the scale after 0.2 s: 1 to 1.2 and back, 0.1 s each.
  static void TweenScaleOnce(engine::GameObject* go);
  // Plays once unless the same name started less than 0.5 s (real time) before; a name never
  // played counts as started at time 0.
  static void PlaySoundWithSpace(const std::string& name);
  static inline engine::PerRuntime<std::unordered_map<std::string, float>> lastSoundTime;

  // Item cells: one cell per entry, reusing the caller's cells in order and making missing ones
  // from the UI template "FinalItemUI" under the grid at the scale; cells past the entries are
  // hidden and the grid laid out again. Cell is the item cell class.
  template <class Cell>
  static void RefreshFinalItemUI(engine::WidgetGrid* grid,
                                 const std::vector<std::shared_ptr<IComonIconInfo>>& entries,
                                 std::vector<engine::Ref<Cell>>& cells, float scale) {
    FillItemCells(grid, entries, cells, std::nullopt, scale);
  }
  template <class Cell>
  static void RefreshFinalItemUI(engine::WidgetGrid* grid,
                                 const std::vector<std::shared_ptr<IComonIconInfo>>& entries,
                                 std::vector<engine::Ref<Cell>>& cells, bool grey, float scale) {
    FillItemCells(grid, entries, cells, grey, scale);
  }
  // The entries of a reward row; nothing changes without the row.
  template <class Cell>
  static void RefreshFinalItemUI(engine::WidgetGrid* grid, std::int32_t rewardId,
                                 std::vector<engine::Ref<Cell>>& cells, float scale) {
    if (auto reward = RewardInfo::NewRewardInfo(rewardId))
      FillItemCells(grid, reward->GetAwardItemList(), cells, std::nullopt, scale);
  }
  template <class Cell>
  static void RefreshFinalItemUI(engine::WidgetGrid* grid, std::int32_t rewardId,
                                 std::vector<engine::Ref<Cell>>& cells, bool grey, float scale) {
    if (auto reward = RewardInfo::NewRewardInfo(rewardId))
      FillItemCells(grid, reward->GetAwardItemList(), cells, grey, scale);
  }

 private:
  template <class Cell>
  static void FillItemCells(engine::WidgetGrid* grid,
                            const std::vector<std::shared_ptr<IComonIconInfo>>& entries,
                            std::vector<engine::Ref<Cell>>& cells, std::optional<bool> grey,
                            float scale) {
    if (!grid) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Cell* cell = i < cells.size() ? cells[i].get() : nullptr;
      if (cell) {
        cell->gameObject()->SetActive(true);
      } else {
        engine::GameObject* go = NewUIObject(grid->transform(), kFinalItemUI);
        if (!go) return;
        go->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
        cell = go->GetComponent<Cell>();
        if (!cell) {
          LogMissingCell(go);
          return;
        }
        // A destroyed cell is replaced where it stood.
        if (i < cells.size())
          cells[i] = cell;
        else
          cells.emplace_back(cell);
      }
      if (grey)
        cell->SetFinalItemUI(entries[i], *grey, true);
      else
        cell->SetFinalItemUI(entries[i], true);
    }
    for (std::size_t i = entries.size(); i < cells.size(); ++i)
      if (Cell* spare = cells[i].get()) spare->gameObject()->SetActive(false);
    grid->Reposition();
  }
  static constexpr const char* kFinalItemUI = "FinalItemUI";
  // Logs the template without its cell component and drops the copy.
  static void LogMissingCell(engine::GameObject* go);
};

}  // namespace varnos
