#include "platform/base/JsonFilePrefs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

// The shortest text that reads back as the same float, so 0.8f is stored as 0.8 rather than
// 0.800000011920929.
double FloatAsJsonNumber(float value) {
  char text[64];
  auto written = std::to_chars(text, text + sizeof text, value);
  double out = value;
  std::from_chars(text, written.ptr, out);
  return out;
}

std::optional<PrefValue> FromJson(const nlohmann::json& item) {
  if (item.is_number_unsigned()) {
    auto n = item.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return PrefValue(static_cast<int>(n));
  }
  if (item.is_number_integer()) {
    auto n = item.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return PrefValue(static_cast<int>(n));
  }
  if (item.is_number_float()) {
    auto d = item.get<double>();
    constexpr float kMax = std::numeric_limits<float>::max();
    // The shortest text of the largest float reads back slightly above it; anything below the
    // halfway point to 2^128 still rounds to it.
    constexpr double kRoundsToMax = 0x1p128 - 0x1p103;
    if (!std::isfinite(d) || std::fabs(d) >= kRoundsToMax) return std::nullopt;
    if (std::fabs(d) > kMax) return PrefValue(d > 0 ? kMax : -kMax);
    return PrefValue(static_cast<float>(d));
  }
  if (item.is_string()) return PrefValue(item.get<std::string>());
  return std::nullopt;
}

nlohmann::json ToJson(const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) return FloatAsJsonNumber(*f);
  return std::get<std::string>(value);
}

// Why the file could not hold the entry, or empty when it can. A key that cannot be encoded
// would make every later write of the file fail, not only this one.
std::string Unstorable(const std::string& key, const PrefValue& value) {
  if (!JsonText::Encodable(key)) return "the key is not UTF-8 text";
  if (const float* f = std::get_if<float>(&value)) {
    return std::isfinite(*f) ? std::string() : "not a finite number";
  }
  if (const std::string* s = std::get_if<std::string>(&value)) {
    if (!JsonText::Encodable(*s)) return "not UTF-8 text";
  }
  return {};
}

}  // namespace

JsonFilePrefs::JsonFilePrefs(std::filesystem::path file) : file_(std::move(file), 0644, "Prefs") {}

void JsonFilePrefs::Load() {
  if (loaded_) return;
  loaded_ = true;
  nlohmann::json document = file_.Load();
  for (const auto& [key, item] : document.items()) {
    std::optional<PrefValue> value = FromJson(item);
    if (value) {
      values_.insert_or_assign(key, std::move(*value));
    } else {
      Log::Error("Prefs: skipping '" + key + "' in '" + file_.path().string() +
                 "': not a 32-bit int, float or string");
      file_.Skipped(key);
    }
  }
}

void JsonFilePrefs::Save() {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values_) document[key] = ToJson(value);
  file_.Save(document);
}

std::optional<PrefValue> JsonFilePrefs::Get(const std::string& key) {
  Load();
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void JsonFilePrefs::Set(const std::string& key, PrefValue value) {
  Load();
  if (std::string why = Unstorable(key, value); !why.empty()) {
    Log::Error("Prefs: not storing '" + key + "': " + why);
    return;
  }
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_.insert_or_assign(key, std::move(value));
  Save();
}

bool JsonFilePrefs::Has(const std::string& key) {
  Load();
  return values_.contains(key);
}

void JsonFilePrefs::Delete(const std::string& key) {
  Load();
  if (values_.erase(key) > 0) Save();
}

void JsonFilePrefs::DeleteAll() {
  Load();
  values_.clear();
  Save();
}

}  // namespace engine
