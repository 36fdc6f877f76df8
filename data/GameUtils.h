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
#include "data/AttributeProtectSet.h"
#include "data/DamageValue.h"
#include "data/HurtText.h"
#include "data/ItemSubType.h"
#include "data/PropertyAtkType.h"
#include "data/PropertyName.h"
#include "data/PropertyType.h"
#include "platform/base/Color.h"

namespace varnos {

class BagItemData;
class BraveTaskData;
class CombinInfo;
class CombinUpData;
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

  // Tables filled by Init.
  static inline std::vector<PropertyType> showPropertyList;
  static inline std::map<PropertyType, std::int32_t> combatValueParam;
  static inline std::map<PropertyType, PropertyType> mDicRateProperType;
  static inline std::unordered_map<std::int32_t, std::string> mDicMap;
  static inline std::vector<std::string> detailOpStr;
  static inline std::vector<std::string> bagOpStr;
  static inline std::vector<std::string> romeNumberStr;
  static inline std::vector<std::int32_t> talkBurstDamage;

  // Fills the tables from the property-name and map tables, the language texts and the global
  // parameters. A property-name row that names no PropertyType is logged and skipped.
  static void Init();
  // Empties every table (tests, a new run).
  static void Reset();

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
  // The placeholder handler of the NPC dialog texts; nullopt for a missing name.
  static std::optional<std::string> DialogStringInfo(const std::optional<std::string>& name);
  static std::string GetColorFormatString(std::string_view text, const engine::Color& colour);
};

}  // namespace varnos
