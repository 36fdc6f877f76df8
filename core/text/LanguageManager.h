#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/FormatArg.h"
#include "core/text/LanguageSource.h"
#include "core/text/LanguageType.h"

namespace engine {
class Services;
}

namespace varnos {

// Turns language ids into texts. The texts are the language rows of the configuration loader,
// reached through the LanguageSource it registers; without one every id is missing. One per
// runtime. Main thread only.
class LanguageManager {
 public:
  static constexpr const char* kMissingText = "can not find the language id = ";

  // The current runtime's manager.
  static LanguageManager& Instance();

  void Init() {}
  void Clear() {}

  void SetSource(const LanguageSource* source) { source_ = source; }
  const LanguageSource* source() const { return source_; }

  // The text of the id: "" for id 0 (nothing looked up), kMissingText and the id when there is
  // no row. With at least one argument the text is a composite pattern ("{0}", "{0:N0}", "{{")
  // filled with them; a pattern that does not fit its arguments is logged and the text comes
  // back as stored. Without arguments the text comes back as stored, braces and all.
  std::string GetLanguage(std::int32_t id, std::span<const FormatArg> args = {}) const;
  std::string GetLanguage(std::int32_t id, std::initializer_list<FormatArg> args) const {
    return GetLanguage(id, std::span<const FormatArg>(args.begin(), args.size()));
  }
  // The text split at every "|", empty items kept; nothing when there is no row (id 0 is
  // looked up like any other).
  std::optional<std::vector<std::string>> GetLanguageBuf(std::int32_t id) const;

  // Named lists: the item at the index of the list text, or the fallback ("", "??" for races)
  // when the list is missing or the index lies outside it.
  std::string GetQualityName(int quality) const { return ListItem(23, quality); }
  std::string GetItemTypeName(int type) const { return ListItem(194, type); }
  std::string GetPkStateName(int state) const { return ListItem(131, state); }
  std::string GetCombatPosName(int position) const { return ListItem(207, position); }
  std::string GetSkillTypeName(int groupId) const { return ListItem(336, groupId); }
  std::string GetItemSortTypeName(int sortType) const { return ListItem(434, sortType); }
  std::string GetItemSubTypeName(int subType) const { return ListItem(60, subType); }
  std::string GetWeaponTypeName(int weaponType) const { return ListItem(53, weaponType); }
  std::string GetLanguageName(LanguageType type) const {
    return ListItem(164, static_cast<int>(type) - 1);
  }
  std::string GetRankName(int serverRankType) const { return ListItem(49, serverRankType); }
  // Rank pages above 100 (the endless-mode ranks) all show the text of id 150; the others the
  // piece of list 176 (text 50 is the equipment quality pattern).
  std::string GetRankPageName(int rankPageType) const;
  std::string GetPropertyAtkTypeName(int propertyAtkType) const {
    return ListItem(88, propertyAtkType);
  }
  std::string GetRaceName(int race) const { return ListItem(108, race - 1, "??"); }
  // Text 50 filled with the quality's name.
  std::string GetEquipQualityName(int quality) const;

 private:
  friend class engine::Services;
  LanguageManager() = default;
  const std::string* Find(std::int32_t id) const {
    return source_ ? source_->FindLanguageText(id) : nullptr;
  }
  std::string ListItem(std::int32_t listId, int index, const char* fallback = "") const;

  const LanguageSource* source_ = nullptr;
};

}  // namespace varnos
