/*
 * Lists the columns of the town rows for the Fields visitor and holds the parsing that two of the
 * rows need. Each Reflect passes its fields under quoted names, which are separate from the C++
 * member names. LiveSkillData::Init turns the raw property text into typed pairs, so it has to run
 * after that text is filled in. TreeLevelData::GetDetail keeps no result and works its text out
 * from the row at each call.
 */
#include "data/tables/TownRows.h"

#include <cctype>

#include "core/base/Format.h"
#include "core/base/Parse.h"
#include "core/text/SharesUtil.h"
#include "data/tables/RowParse.h"

namespace varnos {
namespace {

// The result is a view into the caller's text, so it lives no longer than that text; input of
// nothing but blanks gives an empty view. The casts matter because isspace is undefined for
// negative char values.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Equal lengths let the loop index b by a's positions.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// An attribute by member name (letter case ignored) or by number; None is no attribute.
std::optional<PropertyType> AttributeOf(std::string_view text) {
  text = TrimBlanks(text);
  // Text that parses as a number is compared by value only and never tried as a name, so a number
  // without a member ends in nullopt.
  std::optional<std::int64_t> number = Parse::Int32(text);
  for (const engine::EnumMember& m : engine::EnumInfoOf<PropertyType>().members()) {
    // Skipping None here rejects both its name and its number.
    if (m.value == static_cast<std::int64_t>(PropertyType::None)) continue;
    if (number ? m.value == *number : EqualsIgnoreCase(m.name, text))
      return static_cast<PropertyType>(m.value);
  }
  return std::nullopt;
}

}  // namespace

void TreeData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("icon", icon);
  f("maxLevel", maxLevel);
}

std::optional<std::string> TreeLevelData::GetDetail(std::optional<std::string_view> name) const {
  if (!name) return std::nullopt;
  if (*name == "intParam") {
    // The technologies 1400 to 1499 count in thousandths.
    if (id >= 1400 && id <= 1499) return Format::Number(static_cast<float>(intParam) / 1000.0f, "");
    return std::to_string(intParam);
  }
  // Whole-number division drops the remainder: 1250 gives "12". No percent sign is added.
  if (*name == "probability") return std::to_string(probability / 100);
  return std::string(*name);
}

void TreeLevelData::Reflect(engine::Fields& f) {
  f("id", id);
  f("intParam", intParam);
  f("probability", probability);
  f("cost", cost);
  f("needCondition", needCondition);
}

// protectNeedMoney is left out because Init derives it from needMoney.
void ScienceData::Reflect(engine::Fields& f) {
  f("id", id);
  f("icon", icon);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("needMoney", needMoney);
  f("needChangeID", needChangeID);
  f("frontScience", frontScience);
  f("number", number);
  f("addKorbaneShopCount", addKorbaneShopCount);
  f("addHangUpTime", addHangUpTime);
}

void HangUpData::Reflect(engine::Fields& f) {
  f("id", id);
  f("needChallengeID", needChallengeID);
  f("needLiveSkill", needLiveSkill);
  f("itemID", itemID);
  f("cd", cd);
  f("rangeID", rangeID);
}

void HangUpRangeData::Reflect(engine::Fields& f) {
  f("id", id);
  f("startValue", startValue);
  f("endValue", endValue);
  f("minCount", minCount);
  f("maxCount", maxCount);
  f("permillage", permillage);
}

void MercenaryData::Reflect(engine::Fields& f) {
  f("id", id);
  f("needOpen", needOpen);
  f("nameLid", nameLid);
  f("reward", reward);
  f("oneTime", oneTime);
  f("eightTime", eightTime);
  f("needChapter", needChapter);
  f("needAchieve", needAchieve);
  f("tipLid", tipLid);
  f("tipOneLid", tipOneLid);
  f("tipTwoLid", tipTwoLid);
  f("battleEffectiveness", battleEffectiveness);
}

// All or nothing: pairs gather in a local list that replaces mListProperty only once the whole
// text has parsed. One bad pair is reported and leaves the list empty, since the old content was
// cleared first.
void LiveSkillData::Init() {
  mListProperty.clear();
  std::vector<std::pair<PropertyType, std::int32_t>> parsed;
  for (const auto& [name, percent] : SharesUtil::GetStringDic(
           property, SharesUtil::defineSemicolonSplitChar, SharesUtil::defineCommaSplitChar)) {
    std::optional<PropertyType> type = AttributeOf(name);
    std::optional<std::int32_t> value = Parse::Int32(percent);
    // When both halves of a pair are bad, the report names the attribute.
    if (!type || !value) {
      RowParse::Report(
          "LiveSkillData", id, "property", property,
          !type ? "\"" + name + "\" is no attribute" : "\"" + percent + "\" is no percent");
      return;
    }
    parsed.emplace_back(*type, *value);
  }
  mListProperty = std::move(parsed);
}

void LiveSkillData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("cdLid", cdLid);
  f("property", property);
  f("icon", icon);
}

void LiveSkillLevelData::Reflect(engine::Fields& f) {
  f("id", id);
  f("famu", famu);
  f("caiji", caiji);
  f("wakuang", wakuang);
}

}  // namespace varnos
