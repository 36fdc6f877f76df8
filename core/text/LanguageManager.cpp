/*
 * Looks texts up through the registered source and returns copies, filled with arguments or split
 * into list items on request. The name getters build on these two paths. An unknown id is not an
 * error here: the caller gets a placeholder, a fallback or an empty optional.
 */
#include "core/text/LanguageManager.h"

#include "core/base/Debuger.h"
#include "core/base/Format.h"
#include "core/base/FormatError.h"
#include "platform/base/Text.h"
#include "platform/objects/Runtime.h"

namespace varnos {
namespace {

// The short names of the rank pages, "|"-separated by type.
constexpr std::int32_t kRankPageNames = 176;

}  // namespace

LanguageManager& LanguageManager::Instance() { return engine::Runtime::Service<LanguageManager>(); }

std::string LanguageManager::GetLanguage(std::int32_t id, std::span<const FormatArg> args) const {
  if (id == 0) return {};
  const std::string* text = Find(id);
  if (!text) return kMissingText + std::to_string(id);
  if (args.empty()) return *text;
  try {
    return Format::Composite(*text, args);
  } catch (const FormatError& e) {
    // A text that does not fit its arguments shows as written rather than not at all.
    Debuger::LogError("GetLanguage: language id = " + std::to_string(id) + ": " + e.what(), 5);
    return *text;
  }
}

std::optional<std::vector<std::string>> LanguageManager::GetLanguageBuf(std::int32_t id) const {
  const std::string* text = Find(id);
  if (!text) return std::nullopt;
  std::vector<std::string> items;
  for (std::string_view item : engine::Split(*text, "|")) items.emplace_back(item);
  return items;
}

std::string LanguageManager::GetRankPageName(int rankPageType) const {
  // Exactly 100 still goes to the list, as does a negative type, which ends in the empty fallback.
  if (rankPageType > 100) return GetLanguage(150);
  return ListItem(kRankPageNames, rankPageType);
}

std::string LanguageManager::GetEquipQualityName(int quality) const {
  // A quality outside its list gives an empty name, and the pattern is still filled with it.
  return GetLanguage(50, {GetQualityName(quality)});
}

std::string LanguageManager::ListItem(std::int32_t listId, int index, const char* fallback) const {
  auto items = GetLanguageBuf(listId);
  if (!items || index < 0 || static_cast<std::size_t>(index) >= items->size()) return fallback;
  return (*items)[static_cast<std::size_t>(index)];
}

}  // namespace varnos
