/*
 * Shared helpers for the game's rules and screens: combat value and damage, texts built from table
 * rows, colours, work on widget trees and a few actions on the team. Init copies weights, rate
 * pairs, scene names and text lists out of the loaded configuration, and the lookups read those
 * copies later, so it has to run after the tables are loaded and before the lookups are used. The
 * other texts and rows are fetched at the time of the call. Where a row or a manager is missing,
 * the text functions fall back to something printable, such as the id in digits, and the actions
 * do nothing. The sound and social login helpers remember when they last ran and drop calls that
 * come too soon.
 */
#include "data/team/GameUtils.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/curves/Curve.h"
#include "core/text/LanguageManager.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TextRows.h"
#include "data/tables/TownRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameEventInfo.h"
#include "data/team/IBagCounts.h"
#include "data/team/ICellList.h"
#include "data/team/IGameNotice.h"
#include "data/team/IGameRequests.h"
#include "data/team/IGreyWidget.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/IStageChanger.h"
#include "data/team/ITallyBook.h"
#include "data/team/ITechnology.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/objects/ComponentRegistry.h"
#include "platform/objects/Time.h"
#include "platform/sdk/SocialGameSDK.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/ButtonColors.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/Tweener.h"

namespace varnos {

namespace {

// 32-bit products wrap like the game's arithmetic instead of overflowing.
std::int32_t Mul(std::int32_t a, std::int32_t b) {
  // Unsigned arithmetic wraps by definition, where signed overflow would be undefined behaviour;
  // the cast back keeps the low 32 bits. 65536 * 32768 comes out as INT32_MIN.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// Truncating division; INT32_MIN / -1 gives INT32_MIN as the 32-bit instruction would wrap.
std::int32_t Div(std::int32_t a, std::int32_t b) {
  if (b == -1) return Sub(0, a);
  // b must not be 0. The callers here pass a constant, a divisor raised to at least 1, or a qParam
  // tested beforehand.
  return a / b;
}

// An absent loader reads like a missing row, so callers need a single null check for both.
template <class Row>
std::shared_ptr<const Row> Row_(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<Row>(id) : nullptr;
}

// These rows are keyed by the property's name, so a caller that has an enum value turns it into
// its name first.
std::shared_ptr<const PropertyNameData> NameRow(std::string_view property) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetStringConfigData<PropertyNameData>(property) : nullptr;
}

std::string Text(std::int32_t id) { return LanguageManager::Instance().GetLanguage(id); }

// Folds ASCII letters by hand, so the result does not depend on the locale: "maxhp" finds MaxHp.
// The lengths are compared first, which keeps the index loop inside both strings. Text that
// matches no member gives nullopt.
std::optional<PropertyType> ParseIgnoringCase(std::string_view text) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  for (const auto& m : engine::EnumInfoOf<PropertyType>().members()) {
    if (m.name.size() != text.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < text.size() && same; ++i) same = lower(m.name[i]) == lower(text[i]);
    if (same) return static_cast<PropertyType>(m.value);
  }
  return std::nullopt;
}

std::vector<std::string> TextList(std::int32_t id) {
  // A missing list becomes an empty one, so readers have to check the size before they index.
  return LanguageManager::Instance().GetLanguageBuf(id).value_or(std::vector<std::string>{});
}

}  // namespace

const std::array<ItemSubType, 8> GameUtils::equipItemSubTypes = {
    ItemSubType::Weapon,   ItemSubType::Sarmour, ItemSubType::Helmet, ItemSubType::Glove,
    ItemSubType::LegArmor, ItemSubType::Boots,   ItemSubType::Ring,   ItemSubType::Necklace};
const std::array<const char*, 3> GameUtils::timeFlag = {".", "..", "..."};
// Indexed by quality, 0 to 6; 0 and 1 are both white. GetQualityColor does the range check.
const std::array<engine::Color, 7> GameUtils::qualityColor = {
    engine::Color(1, 1, 1),
    engine::Color(1, 1, 1),
    engine::Color(0, 1, 0),
    engine::Color(53 / 255.0f, 138 / 255.0f, 1),
    engine::Color(191 / 255.0f, 50 / 255.0f, 185 / 255.0f),
    engine::Color(1, 181 / 255.0f, 69 / 255.0f),
    engine::Color(238 / 255.0f, 55 / 255.0f, 25 / 255.0f)};
const engine::Color GameUtils::minMapMaskColor = engine::Color(0, 0, 0);
const engine::Color GameUtils::maxMapMaskColor = engine::Color(0.84f, 0.67f, 0.45f);

// Can run again: the property list and the weights are cleared first, so no property is listed
// twice, and the scene names are overwritten id by id.
void GameUtils::Init() {
  std::vector<PropertyType>& shown = *showPropertyList;
  std::map<PropertyType, std::int32_t>& weights = *combatValueParam;
  shown.clear();
  weights.clear();
  if (LoaderManager* loader = LoaderManager::Instance()) {
    if (auto rows = loader->GetAllStringConfigData<PropertyNameData>()) {
      for (const auto& row : *rows) {
        auto type = ParseIgnoringCase(row->property);
        if (!type) {
          // A bad row must not end the launch before the login: it is left out.
          engine::Log::Error("PropertyNameData property = " + row->property +
                             " names no PropertyType");
          continue;
        }
        // One row can feed both tables. The shown list keeps the order of the rows; a property
        // whose combatValue is 0 or less gets no weight and so adds nothing in GetCombatValue.
        if (row->show > 0) shown.push_back(*type);
        if (row->combatValue > 0) weights[*type] = row->combatValue;
      }
    }
    if (auto maps = loader->GetAllStringConfigData<MapData>()) {
      for (const auto& map : *maps) (*mDicMap)[map->id] = map->scene;
    }
  }
  // Pairs a flat property with the one that raises it by a rate. A type without an entry has no
  // such partner, and GetRateWinAttribute answers None for it.
  mDicRateProperType = std::map<PropertyType, PropertyType>{
      {PropertyType::MaxHp, PropertyType::MaxHpRate},
      {PropertyType::MaxMp, PropertyType::MaxMpRate},
      {PropertyType::PhysicalAttack, PropertyType::PhysicalAttackRate},
      {PropertyType::PhysicalDefense, PropertyType::PhysicalDefenseRate},
      {PropertyType::FireAttack, PropertyType::FireAttackRate},
      {PropertyType::FireDefense, PropertyType::FireDefenseRate},
      {PropertyType::ThunderAttack, PropertyType::ThunderAttackRate},
      {PropertyType::ThunderDefense, PropertyType::ThunderDefenseRate},
      {PropertyType::PoisonAttack, PropertyType::PoisonAttackRate},
      {PropertyType::PoisonDefense, PropertyType::PoisonDefenseRate},
      {PropertyType::IceAttack, PropertyType::IceAttackRate},
      {PropertyType::IceDefense, PropertyType::IceDefenseRate}};
  // These three lists are copied here, unlike the texts fetched on use, so a change of language
  // reaches them only when they are filled again.
  detailOpStr = TextList(3);
  bagOpStr = TextList(4);
  romeNumberStr = TextList(22);
  // Cleared up front, so that without a parameter row the list stays empty and GetTalkBurstDamage
  // answers 100 for any index.
  talkBurstDamage->clear();
  if (GameParamData::Instance)
    talkBurstDamage = SharesUtil::GetIntListByComma(GameParamData::Instance->talkBurstDamage);
}

// --- properties and combat value --------------------------------------------------------------

std::int32_t GameUtils::GetCombatValue(const AttributeProtectSet& set) {
  // Weights count in ten-thousandths. Each property's share is truncated before it is added, so
  // dividing once at the end would change the result: weight 15000 on a value of 3 gives 45000 /
  // 10000 = 4, and two such properties give 8, not 9.
  std::int32_t sum = 0;
  for (const auto& [type, weight] : Read(combatValueParam))
    sum = Add(sum, Div(Mul(weight, set.GetAttributeValue(type)), 10000));
  return sum;
}

bool GameUtils::hasRateWinAttribute(PropertyType type) {
  return Read(mDicRateProperType).contains(type);
}

PropertyType GameUtils::GetRateWinAttribute(PropertyType type) {
  const auto& rates = Read(mDicRateProperType);
  auto it = rates.find(type);
  return it == rates.end() ? PropertyType::None : it->second;
}

std::shared_ptr<const AttributeProtectSet> GameUtils::GetPropertyAttributeSet(std::int32_t id,
                                                                              bool copy) {
  auto row = Row_<PropertyData>(id);
  if (!row) return nullptr;
  // A copy belongs to the caller alone and is detached from the table row.
  if (copy) return std::make_shared<AttributeProtectSet>(row->attributeSet);
  // Points at the set inside the row but shares the row's reference count, so the row lives at
  // least as long as this pointer. No set is copied.
  return std::shared_ptr<const AttributeProtectSet>(row, &row->attributeSet);
}

std::int32_t GameUtils::GetShowPropertyValue(PropertyType type, std::int32_t value) {
  auto row = NameRow(engine::EnumName(type));
  if (!row) return value;
  // perRate is the number of raw points per shown point: with 100, a value of 250 shows as 2. The
  // max keeps a perRate of 0 from dividing by zero. Without a row the raw value is shown.
  return Div(value, std::max(1, row->perRate));
}

std::string GameUtils::GetPropertyCnName(PropertyType type) {
  std::string name = engine::EnumName(type);
  auto row = NameRow(name);
  // A property without a row shows its enum name, so the label is still readable.
  return row ? Text(row->nameLid) : name;
}

std::string GameUtils::GetPropertyName(PropertyName name) {
  switch (name) {
    case PropertyName::level:
      return Text(25);
    case PropertyName::money:
      return Text(26);
    case PropertyName::gold:
      return Text(27);
    case PropertyName::exp:
    case PropertyName::maxExp:
      return Text(28);
    case PropertyName::honor:
      return Text(29);
    case PropertyName::durable_pool:
      return Text(118);
    case PropertyName::rune_point:
      return Text(157);
    // Names without a text of their own show as the enum name.
    default:
      return engine::EnumName(name);
  }
}

std::string GameUtils::GetPropertyIcon(PropertyName name) {
  switch (name) {
    case PropertyName::money:
      return "Money";
    case PropertyName::gold:
      return "Gold";
    case PropertyName::exp:
      return "Exp";
    case PropertyName::rune_point:
      return "Rune";
    case PropertyName::dreamland_score:
      return "cl99";
    default:
      return "";
  }
}

std::string GameUtils::GetPropertyNameIcon(PropertyName name) {
  if (name == PropertyName::money) return "lansezuanshi";
  if (name == PropertyName::gold) return "coin";
  return "";
}

PropertyType GameUtils::GetPropertyType(PropertyAtkType atkType) {
  switch (atkType) {
    case PropertyAtkType::Physical:
      return PropertyType::PhysicalAttack;
    case PropertyAtkType::Fire:
      return PropertyType::FireAttack;
    case PropertyAtkType::Thunder:
      return PropertyType::ThunderAttack;
    case PropertyAtkType::Poison:
      return PropertyType::PoisonAttack;
    // Ice lands here together with any value not listed, while GetPropertyTypeColor sends unlisted
    // values to the physical colour.
    default:
      return PropertyType::IceAttack;
  }
}

HurtText::TextColorType GameUtils::GetPropertyTypeColor(PropertyAtkType atkType) {
  switch (atkType) {
    case PropertyAtkType::Fire:
      return HurtText::TextColorType::fir;
    case PropertyAtkType::Thunder:
      return HurtText::TextColorType::thu;
    case PropertyAtkType::Poison:
      return HurtText::TextColorType::poi;
    case PropertyAtkType::Ice:
      return HurtText::TextColorType::ice;
    default:
      return HurtText::TextColorType::phy;
  }
}

engine::Color GameUtils::GetQualityColor(int quality) {
  // A quality outside the table shows white instead of reading past the array.
  if (quality < 0 || quality >= static_cast<int>(qualityColor.size())) return qualityColor[0];
  return qualityColor[static_cast<std::size_t>(quality)];
}

// --- names and lookups --------------------------------------------------------------------------

std::string GameUtils::GetPartnerName(std::int32_t configID) {
  // Goes from the partner row to its model row to the name text; a gap anywhere in that chain
  // gives the id in digits. The name is escaped, so brackets in it are not read as label markup.
  auto partner = Row_<PartnerData>(configID);
  auto model = partner ? Row_<ModelData>(partner->modelID) : nullptr;
  return model ? EscapeMarkup(Text(model->nameLid)) : std::to_string(configID);
}

// The same chain as GetPartnerName, but the text comes back unescaped.
std::string GameUtils::GetMobName(std::int32_t configID) {
  auto mob = Row_<MobData>(configID);
  auto model = mob ? Row_<ModelData>(mob->modelID) : nullptr;
  return model ? Text(model->nameLid) : std::to_string(configID);
}

// The names lie at consecutive text ids: difficulty 1 reads text 200, difficulty 2 reads text 201.
std::string GameUtils::GetChapterTypeName(int difficulty) { return Text(difficulty + 199); }

std::string GameUtils::GetRomeNumber(int n) {
  const auto& numbers = Read(romeNumberStr);
  // n counts from 1, the list from 0. Zero, negative numbers and numbers beyond the list give an
  // empty string, as does a list that was not loaded.
  if (n < 1 || n > static_cast<int>(numbers.size())) return "";
  return numbers[static_cast<std::size_t>(n - 1)];
}

// Reads the map that Init filled; nullopt tells an unknown id apart from a map whose scene name is
// empty.
std::optional<std::string> GameUtils::GetSceneByConfigID(std::int32_t id) {
  const auto& scenes = Read(mDicMap);
  auto it = scenes.find(id);
  if (it == scenes.end()) return std::nullopt;
  return it->second;
}

std::int32_t GameUtils::GetTalkBurstDamage(int index) {
  const auto& ratios = Read(talkBurstDamage);
  // An index outside the configured list gives 100 instead of reading past its end.
  if (index < 0 || index >= static_cast<int>(ratios.size())) return 100;
  return ratios[static_cast<std::size_t>(index)];
}

// A case-sensitive substring test, so a listed word also matches inside a longer one. The table
// must hold no empty word, because an empty string is found in every name. Without a loader or a
// table no name is masked.
bool GameUtils::IsMaskWord(std::string_view name) {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader) return false;
  auto words = loader->GetAllConfigData<MaskWordData>();
  if (!words) return false;
  for (const auto& w : *words)
    if (name.find(w->word) != std::string_view::npos) return true;
  return false;
}

bool GameUtils::IsOpen(const StoryData& storyData) {
  TeamManager* team = TeamManager::Instance();
  // The event that opens a story has the id story * 1000 + 1: story 3 is open once event 3001 is
  // finished. Without a team the story counts as closed.
  return team && team->HasFinishGameEvent(Add(Mul(storyData.id, 1000), 1));
}

// A missing team and an unknown matID both give nullptr and the same log line, so callers have to
// check the result.
std::shared_ptr<CombinInfo> GameUtils::GetCombinInfo(const BagItemData& bagItemData) {
  TeamManager* team = TeamManager::Instance();
  auto info = team ? team->GetCombinInfo(bagItemData.matID) : nullptr;
  if (!info)
    Debuger::LogError("BagItemData id = " + std::to_string(bagItemData.id) +
                      " matid = " + std::to_string(bagItemData.matID) + " can not find!!");
  return info;
}

SceneObjType GameUtils::GetSceneObjType(ItemSubType subType) {
  switch (subType) {
    case ItemSubType::Bomb:
      return SceneObjType::Bomb;
    case ItemSubType::Summon:
      return SceneObjType::Mob;
    case ItemSubType::Floor:
      return SceneObjType::Floor;
    case ItemSubType::Wall:
      return SceneObjType::Wall;
    case ItemSubType::WaterM:
      return SceneObjType::Water;
    case ItemSubType::IceTrap:
    case ItemSubType::DuTrap:
      return SceneObjType::Trap;
    case ItemSubType::FireWall:
      return SceneObjType::FireWall;
    default:
      return SceneObjType::None;
  }
}

int GameUtils::GetSceneObjLayer(SceneObjType type) {
  switch (type) {
    case SceneObjType::Floor:
    case SceneObjType::Water:
      return 1;
    case SceneObjType::Trap:
    case SceneObjType::FireWall:
      return 2;
    // Types not listed, such as Bomb, Wall, Mob and None, share layer 3.
    default:
      return 3;
  }
}

int GameUtils::Random(int min, int max) { return engine::Random::Range(min, max); }

std::int64_t GameUtils::nowTime() {
  // Ticks from 0001-01-01 to 1970-01-01.
  constexpr std::int64_t kEpochTicks = 621355968000000000LL;
  // Both the microseconds and the zone offset come from this one reading of the clock, so they
  // belong to the same moment.
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  // A tick is 100 ns, hence microseconds times 10. The zone offset in seconds is added first,
  // which makes this local wall-clock time: at UTC+8 it adds 28800 * 1000000 * 10 = 288000000000
  // ticks. The value jumps when the clock or daylight saving changes, so it does not suit
  // measuring short spans.
  return kEpochTicks + (micros + static_cast<std::int64_t>(local.tm_gmtoff) * 1000000) * 10;
}

// --- facing and side rules ----------------------------------------------------------------------

MoveDirection GameUtils::GetMoveDir(int nowx, int nowy, int tarx, int tary) {
  return Utils::GetOffMoveDirection(nowx, nowy, tarx, tary);
}

// Steps one cell from b in the direction b faces and tests whether a stands there; which way a
// faces plays no part. With b at (2, 3) facing Right, a has to be at (3, 3). A direction outside
// the four cases leaves b's own cell, so then both must share a cell.
bool GameUtils::IsFaceToFace(int ax, int ay, int bx, int by, MoveDirection bDir) {
  switch (bDir) {
    case MoveDirection::Forward:
      ++by;
      break;
    case MoveDirection::Right:
      ++bx;
      break;
    case MoveDirection::Backward:
      --by;
      break;
    case MoveDirection::Left:
      --bx;
      break;
  }
  return ax == bx && ay == by;
}

HurtText::MoveType GameUtils::GetHeadDir(float attackerX, float attackerY, float hurtX,
                                         float hurtY) {
  // A lower coordinate on either axis is enough for Left: an attacker at (5, 5) and a target at
  // (6, 4) give Left because of y. Equal positions give Right.
  if (hurtX < attackerX) return HurtText::MoveType::Left;
  if (hurtY < attackerY) return HurtText::MoveType::Left;
  return HurtText::MoveType::Right;
}

// --- damage -----------------------------------------------------------------------------------

DamageValue GameUtils::DamageCalculate(std::int32_t level, PropertyAtkType atkType,
                                       const ITallyBook& attackBook, const ITallyBook& defenseBook,
                                       std::int32_t hurtRatio, std::int32_t addhurt) {
  // The critical chance counts in ten-thousandths: Critical 3000 against KangBao 1000 leaves 2000,
  // which is 20 percent. The roll starts at 0, so a chance of 0 or less gives no critical hit.
  std::int32_t chance = Sub(attackBook.GetProperty(PropertyType::Critical),
                            defenseBook.GetProperty(PropertyType::KangBao));
  bool critical = engine::Random::Range(0, 10000) < chance;

  std::int32_t atk = attackBook.GetAtk(atkType);
  std::int32_t def = defenseBook.GetDef(atkType);
  std::int32_t pen = attackBook.GetPoJia(atkType);
  // Penetration removes its share of the defence, in ten-thousandths, before the defence is
  // subtracted. Attack 500, defence 300 and penetration 2000 leave 8000 * 300 / 10000 = 240 of
  // defence and a base of 260.
  std::int32_t base = Sub(atk, Div(Mul(Sub(10000, pen), def), 10000));
  // Held at 1 before the ratio is applied, so a defence above the attack does not turn into
  // negative damage.
  if (base < 1) base = 1;
  // hurtRatio is a percentage and does not scale addhurt, while a critical hit scales both. Base
  // 260, ratio 150 and addhurt 10 give 10 + 390 = 400; CriticalDamage 5000 then makes it 400 *
  // 15000 / 10000 = 600.
  std::int32_t damage = Add(addhurt, Div(Mul(hurtRatio, base), 100));
  if (critical)
    damage =
        Div(Mul(damage, Add(10000, attackBook.GetProperty(PropertyType::CriticalDamage))), 10000);

  std::int32_t kParam = GameParamData::Instance ? GameParamData::Instance->kParam : 0;
  std::int32_t qParam = GameParamData::Instance ? GameParamData::Instance->qParam : 0;
  // The parameter row refuses a qParam of 0; without a row the floor is the least damage.
  std::int32_t floor = qParam != 0 ? Div(Mul(atk, Sub(kParam, level)), qParam) : 1;
  // The floor grows with attack and shrinks with level: attack 500, kParam 200, level 50 and
  // qParam 1000 give 500 * 150 / 1000 = 75. With positive parameters a level at or above kParam
  // leaves 1. It is applied after the critical step, so it bounds the final number.
  if (floor < 1) floor = 1;
  if (damage < floor) damage = floor;
  return DamageValue{atkType, critical, damage};
}

// --- time and description texts ---------------------------------------------------------------

std::string GameUtils::GetFormatTime(std::int32_t seconds) {
  // Seconds appear only below one minute and are dropped above it: 45 shows seconds, 3725 shows 1
  // hour and 2 minutes, 3600 shows the hour alone.
  if (seconds < 60) return std::to_string(seconds) + Text(15);
  std::string out;
  std::int32_t hours = seconds / 3600;
  if (hours >= 1) out += std::to_string(hours) + Text(13);
  std::int32_t rest = seconds % 3600;
  if (rest >= 60) out += std::to_string(rest / 60) + Text(14);
  return out;
}

std::string GameUtils::GetCompleteTime(std::int32_t seconds) {
  std::string out;
  std::int32_t hours = seconds / 3600;
  if (hours >= 1) out += std::to_string(hours) + Text(13);
  // The minutes are shown in every case and are at least 1, so 30 seconds read as 1 minute and
  // 3600 as 1 hour and 1 minute. In between they round down.
  out += std::to_string(std::max(1, seconds % 3600 / 60)) + Text(14);
  return out;
}

std::string GameUtils::GetLongTime(std::int32_t seconds) {
  std::string out;
  std::int32_t days = seconds / 86400;
  if (days >= 1) out += std::to_string(days) + Text(12);
  // The same rule one unit up, with hours of at least 1: 1800 seconds read as 1 hour, 90000 as 1
  // day and 1 hour.
  out += std::to_string(std::max(1, seconds % 86400 / 3600)) + Text(13);
  return out;
}

double GameUtils::GetCD(const ResourcesData& resource) {
  TeamManager* team = TeamManager::Instance();
  // The row and both reductions count in milliseconds and the result in seconds: 60000 less 15000
  // gives 45.0. The technology's reduction applies to live skill 3 only and comes on top of the
  // team's.
  std::int32_t cd = resource.cd;
  if (team) cd = Sub(cd, team->GetReduceLiveSkillCD(resource.liveSkill));
  if (resource.liveSkill == 3) cd = Sub(cd, ITechnology::FishTime());
  return cd / 1000.0;
}

std::string GameUtils::GetResourcesName(const ResourcesData& resource) {
  return Text(resource.nameLid);
}

std::string GameUtils::GetResourcesDes(const ResourcesData& resource) {
  // The callback receives a placeholder name and returns the text for it. A name it does not know
  // comes back unchanged, so a mistake in the table stays visible on screen. The other description
  // functions below work the same way.
  return Utils::GetFormatStr(Text(resource.desLid), [&resource](const std::string& name) {
    if (name == "liveSkill") {
      if (auto skill = Row_<LiveSkillData>(resource.liveSkill)) return Text(skill->nameLid);
      Debuger::LogError("Can not find the liveSkill = " + std::to_string(resource.liveSkill) +
                        " in ResourcesData id = " + std::to_string(resource.id));
      return name;
    }
    if (name == "liveValue") return std::to_string(resource.liveValue);
    return name;
  });
}

std::string GameUtils::GetSceneName(const MapData& map) {
  return Utils::GetFormatStr(Text(map.nameLid), [&map](const std::string& name) {
    if (name == "groupname") {
      auto group = Row_<MapGroupData>(map.mapGroup);
      return group ? Text(group->nameLid) : std::string("??");
    }
    if (name == "maplevel") return std::to_string(map.mapLevel);
    return name;
  });
}

std::string GameUtils::GetBraveTaskDes(const BraveTaskData& task) {
  return Utils::GetFormatStr(Text(task.desLid), [&task](const std::string& name) {
    if (name == "count") return std::to_string(task.conditionCount);
    if (name == "itemname") {
      auto item = Row_<BagItemData>(task.conditionTarget);
      return item ? Text(item->nameLid) : std::string();
    }
    return name;
  });
}

std::string GameUtils::GetCombinUpDes(const CombinUpData& upgrade) {
  return Utils::GetFormatStr(Text(upgrade.desLid), [&upgrade](const std::string& name) {
    if (name == "intParam") return std::to_string(upgrade.intParam);
    if (name == "rateParam") return std::to_string(upgrade.rateParam);
    if (name == "probability") return std::to_string(upgrade.probability);
    // Looked up after the names that need no buff. From here on a name is either one of the two
    // buff fields or the name of a property in the buff's property set.
    auto buff = Row_<BuffData>(upgrade.buffID);
    if (name == "buffRoundCount") return buff ? std::to_string(buff->roundCount) : "??";
    if (name == "buffMaxOverlay") return buff ? std::to_string(buff->maxOverlay) : "??";
    if (!buff) return name;
    auto set = GetPropertyAttributeSet(buff->propertyId, false);
    auto row = NameRow(name);
    auto type = engine::EnumParse<PropertyType>(name);
    // The set holds the value, the row tells how to show it, and the type is the key into the set;
    // if one of them is missing the placeholder name stays in the text.
    if (!set || !row || !type) return name;
    // Scaled like GetShowPropertyValue: a value of 1250 with perRate 100 shows as 12, or as 12%
    // when the row marks it as a rate.
    std::string value =
        std::to_string(Div(set->GetAttributeValue(*type), std::max(1, row->perRate)));
    if (row->isRateProperty >= 1) value += "%";
    return value;
  });
}

std::optional<std::string> GameUtils::DialogStringInfo(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  TeamManager* team = TeamManager::Instance();
  const std::string& n = *name;
  // Without a team these names fall through to the end and come back as their own text.
  if (team) {
    if (n == "sleepgold") return std::to_string(team->sleepGold());
    if (n == "sleepcount") return std::to_string(team->sleep_count());
    if (n == "freesleepcount") return std::to_string(team->sleep_free_count());
    if (n == "repairgold") return std::to_string(team->GetRepairEquipCost());
    if (n == "wishcount") return std::to_string(team->wish_count());
    if (n == "xuyuangold") return std::to_string(team->xuyuanGold());
    if (n == "dailytaskcount") return std::to_string(team->dailyTaskCount());
    // The bracketed note appears only while dreamland_count is 0; otherwise the placeholder
    // vanishes from the dialog.
    if (n == "freedreamland")
      return team->dreamland_count() != 0 ? std::string() : "(" + EscapeMarkup(Text(119)) + ")";
  }
  if (n == "dailytaskmax" && GameParamData::Instance)
    return std::to_string(GameParamData::Instance->dailyTaskMax);
  // Any other name is taken as literal text, escaped so that brackets in it do not act as markup.
  return EscapeMarkup(n);
}

void GameUtils::OnStartGameEvent(const GameEventInfo& info) {
  if (info.hasFinish) return;
  // A needItem of 0 or less means the event costs nothing. When the bag holds too few, the player
  // gets a notice and no request is sent.
  if (info.needItem() > 0 && IBagCounts::BagCount(info.needItem()) < info.needItemCount()) {
    if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(kLackItemNotice, {});
    return;
  }
  // Only sends the request: hasFinish is not touched here, so a second call before that flag
  // changes sends it again.
  if (IGameRequests* requests = IGameRequests::current()) requests->SendGameEvent(info.eventID());
}

std::string GameUtils::GetColorFormatString(std::string_view text, const engine::Color& colour) {
  auto hex = [](float channel) {
    char buf[16];
    // Scales to 0 to 255, truncates and writes two hex digits: 0.5 gives 127, which is 7f.
    // Channels have to lie within 0 to 1, since 2.0 would give 510, three digits, and break the
    // six-digit tag.
    std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned>(static_cast<int>(channel * 255)));
    return std::string(buf);
  };
  // The text goes in as it is, so the caller escapes it first; a [-] inside it would end the
  // colour early.
  return "[" + hex(colour.r) + hex(colour.g) + hex(colour.b) + "]" + std::string(text) + "[-]";
}

std::string GameUtils::GetItemDes(const IComonIconInfo& entry, std::int32_t count) {
  std::string text =
      GetColorFormatString(EscapeMarkup(entry.name()), GetQualityColor(entry.quality()));
  bool item = entry.commonType() == ComonIconInfoType::item ||
              entry.commonType() == ComonIconInfoType::equip;
  // A single item or piece of equipment shows no count; entries of other kinds show theirs even
  // when it is 1.
  if (!item || count > 1) text += "x" + std::to_string(count);
  return text;
}

std::string GameUtils::EscapeMarkup(std::string_view text) {
  // Markup starts with a bracket, so text without one needs no decoding.
  if (text.find('[') == std::string_view::npos) return std::string(text);
  // Decoded so that the loop steps over whole characters and not over the bytes of one.
  std::u32string decoded = engine::TextLayout::Decode(text);
  std::u32string out;
  out.reserve(decoded.size() + 4);
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    out.push_back(decoded[i]);
    // A zero-width space behind the opening bracket breaks the tag without showing: [-] still
    // looks the same but no longer closes a colour. The parser reads the untouched input and not
    // the output, so the inserted characters do not shift i.
    if (engine::TextLayout::ParseSymbol(decoded, i) > 0) out.push_back(U'\u200B');
  }
  return engine::TextLayout::Encode(out);
}

// --- widgets ------------------------------------------------------------------------------------

namespace {
template <class Kind>
void GreyAll(engine::GameObject* go, bool grey) {
  // Widgets are found by class, but greying is an interface that a class may or may not implement;
  // the cast leaves out those that do not.
  for (Kind* widget : go->GetComponentsInChildren<Kind>(false))
    if (auto* greyable = dynamic_cast<IGreyWidget*>(widget)) greyable->SetGrey(grey);
}
}  // namespace

void GameUtils::SetActive(engine::Widget* widget, bool active) {
  if (widget) widget->gameObject()->SetActive(active);
}

void GameUtils::SetGrey(engine::Transform* t, bool grey) {
  if (!t) return;
  engine::GameObject* go = t->gameObject();
  // The search goes by class, so each kind that can turn grey needs its own pass; a new kind has
  // to be added here.
  GreyAll<engine::AtlasSprite>(go, grey);
  GreyAll<engine::TextLabel>(go, grey);
  GreyAll<engine::TextureImage>(go, grey);
  GreyAll<engine::ButtonColors>(go, grey);
}

void GameUtils::SetAlpa(engine::Transform* t, float alpha) {
  if (!t) return;
  for (engine::Widget* w : t->gameObject()->GetComponentsInChildren<engine::Widget>(false))
    w->SetAlpha(alpha);
}

void GameUtils::RePlayForward(engine::Transform* t) {
  if (!t) return;
  for (engine::Tweener* tween : t->gameObject()->GetComponentsInChildren<engine::Tweener>(true)) {
    // Rewound first, so that a tween that has already ended plays again from its start.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void GameUtils::ClearChildList(engine::WidgetGrid* grid) {
  if (!grid) return;
  for (engine::Transform* child : grid->GetChildList())
    engine::Object::DestroyImmediate(child->gameObject());
}

// Adds up local positions from t towards the root and stops before the first object that carries a
// window, so the window's own position is left out. An object at (10, 0) inside a panel at (5, 20)
// gives (15, 20). Scale and rotation of the parents are not taken into account.
engine::Vector3 GameUtils::GetOffGuiBasePosition(const engine::Transform* t) {
  engine::Vector3 sum;
  for (const engine::Transform* at = t; at; at = at->parent()) {
    bool window = false;
    for (engine::Component* c : at->gameObject()->components())
      if (engine::ComponentRegistry::IsA(c->TypeName(), "MyWindow")) window = true;
    if (window) break;
    sum = sum + at->localPosition();
  }
  return sum;
}

// Follows a path such as a/b/c down from t, one element per level. Below a cell list an element
// ending in a digit picks a cell by index; any other element picks the first direct child of that
// name. A step that finds nothing gives nullptr, and an empty path gives t itself.
engine::Transform* GameUtils::FindChildTrans(engine::Transform* t, std::string_view path) {
  engine::Transform* at = t;
  int position = 0;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    std::size_t cut = path.find('/', start);
    std::string_view element =
        path.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
    // After the last element start is set past the end, which stops the loop. Empty elements from
    // doubled or trailing slashes are skipped and do not count towards position.
    start = cut == std::string_view::npos ? path.size() + 1 : cut + 1;
    if (element.empty()) continue;
    ICellList* list = nullptr;
    for (engine::Component* c : at->gameObject()->components())
      if ((list = dynamic_cast<ICellList*>(c))) break;
    auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (list && digit(element.back())) {
      int index = element.back() - '0';
      // Two digits are read only from the third element of the path on: there item12 means index
      // 12, while as first or second element it means index 2. Digits further left are ignored.
      if (position >= 2 && element.size() >= 2 && digit(element[element.size() - 2]))
        index += 10 * (element[element.size() - 2] - '0');
      at = list->GetTransByIndex(index);
    } else {
      engine::Transform* next = nullptr;
      for (engine::Transform* child : at->children())
        if (child->gameObject()->name() == element) {
          next = child;
          break;
        }
      at = next;
    }
    ++position;
  }
  return at;
}

engine::GameObject* GameUtils::NewUIObject(engine::Transform* parent, std::string_view name) {
  // Made under the parent, so that its widgets wake into the parent's panel.
  engine::GameObject* go = LoaderManager::InstantiateUIPrefab(name, parent);
  if (!go) {
    Debuger::LogError("can not find the UI template = " + std::string(name));
    return nullptr;
  }
  Utils::SetTransParent(go, parent);
  return go;
}

// Also disposes of the object, so the caller must not go on using go.
void GameUtils::LogMissingCell(engine::GameObject* go) {
  Debuger::LogError(std::string("the UI template ") + kFinalItemUI + " has no item cell");
  engine::Object::Destroy(go);
}

void GameUtils::TweenScaleOnce(engine::GameObject* go) {
  if (!go) return;
  // The callbacks run later, when the object may be gone. The reference then yields nullptr, where
  // a captured raw pointer would dangle.
  engine::Ref<engine::GameObject> ref(go);
  FloatCallback scale = [ref](float v) {
    if (engine::GameObject* target = ref.get())
      target->transform()->SetLocalScale(engine::Vector3(v, v, v));
  };
  // Grows to 1.2 and, from the end callback, shrinks back to 1, so the two halves run one after
  // the other and the object ends at its normal scale.
  Curve::StartCurve(
      go, Ease::Type::Smooth, 1.0f, 1.2f, 0.1f, scale,
      [ref, scale] {
        if (engine::GameObject* target = ref.get())
          Curve::StartCurve(target, Ease::Type::Smooth, 1.2f, 1.0f, 0.1f, scale);
      },
      0.2f);
}

void GameUtils::PlaySoundWithSpace(const std::string& name) {
  auto& times = lastSoundTime.get();
  float now = engine::Time::realtimeSinceStartup();
  auto found = times.find(name);
  // A name without an entry counts as played at time 0, so nothing sounds in the first half second
  // on this clock.
  float last = found == times.end() ? 0.0f : found->second;
  // The gap is kept per name, so different sounds do not block each other. A refused call leaves
  // the stored time alone; otherwise a sound requested constantly would stay silent after its
  // first play.
  if (now - last < 0.5f) return;
  times[name] = now;
  if (ISoundPlayer* player = ISoundPlayer::current()) player->PlaySound(name, false);
}

// ---- shared actions ---------------------------------------------------------------------------

void GameUtils::BackTown() {
  TeamManager* team = TeamManager::Instance();
  IStageChanger* changer = IStageChanger::current();
  if (!team || !team->nowSceneName || !changer) {
    engine::Log::Warning("GameUtils::BackTown: no current scene to go back to");
    return;
  }
  // Enters the team's current scene again with default parameters; the check above has made sure
  // that a scene name is set.
  changer->ChangeStage(*team->nowSceneName, StageParam{});
}

void GameUtils::LoginSocialGame() {
  const double now = engine::Time::realtimeAsDouble();
  double& last = lastLoginTime.get();
  // A stored time of 0 means no attempt so far, so the first call passes however early it comes.
  if (last > 0 && now - last <= kSocialLoginSpacing) return;
  // Noted before the attempt, so a login that fails also has to wait out the spacing.
  last = now;
  OnLoginSocialGame();
}

void GameUtils::OnLoginSocialGame() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  engine::SocialGameSDK* sdk = engine::SocialGameSDK::Instance();
  if (!sdk) {
    engine::Log::Warning("GameUtils::OnLoginSocialGame: no social-gaming service");
    return;
  }
  // Copied into the callback, because the answer comes later: it is compared with the name the
  // team had when the login was sent.
  const std::string name = team->name().value_or("");
  sdk->Login(std::to_string(team->id),
             [name](const std::optional<engine::SocialGameSDK::User>& user) {
               // Fetched again and not captured, since the service may be gone by the time the
               // answer arrives. A login without a user ends here without a message.
               engine::SocialGameSDK* service = engine::SocialGameSDK::Instance();
               if (!user || !service) return;
               if (user->nickname == name) {
                 service->ShowWindow();
                 return;
               }
               // Reached only when the nickname differs from the team's name. The window is opened
               // once the update has answered, whether it succeeded or not.
               service->UpdateProfile(name, "", 0, [](bool) {
                 if (engine::SocialGameSDK* now = engine::SocialGameSDK::Instance())
                   now->ShowWindow();
               });
             });
}

}  // namespace varnos
