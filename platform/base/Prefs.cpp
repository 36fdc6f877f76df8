/*
 * Routes the static preference calls to one process-wide backend. The getters share a template
 * that turns both a missing key and a value of another type into the caller's default. Choosing a
 * backend replaces the one in the slot and destroys it, so values held only in memory are lost and
 * later calls go to the new one.
 */
#include "platform/base/Prefs.h"

#include <utility>

#include "platform/base/Application.h"
#include "platform/base/JsonFilePrefs.h"
#include "platform/base/MemoryPrefs.h"

namespace engine {
namespace {

std::unique_ptr<PrefsBackend>& Slot() {
  static std::unique_ptr<PrefsBackend> backend;
  return backend;
}

PrefsBackend& Backend() {
  auto& backend = Slot();
  // Created on first use, so choosing a backend beforehand keeps the default file from being
  // opened.
  if (!backend) {
    backend = std::make_unique<JsonFilePrefs>(
        std::filesystem::path(Application::persistentDataPath()) / "prefs.json");
  }
  return *backend;
}

template <typename T>
T GetTyped(const std::string& key, T defaultValue) {
  std::optional<PrefValue> value = Backend().Get(key);
  if (!value) return defaultValue;
  // Types are not converted: after SetInt(key, 3), GetFloat gives its default rather than 3.0. The
  // move is allowed because value is a local copy.
  if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
  return defaultValue;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) { return GetTyped(key, defaultValue); }
void Prefs::SetInt(const std::string& key, int value) { Backend().Set(key, value); }

float Prefs::GetFloat(const std::string& key, float defaultValue) {
  return GetTyped(key, defaultValue);
}
void Prefs::SetFloat(const std::string& key, float value) { Backend().Set(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetTyped(key, defaultValue);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  Backend().Set(key, value);
}

bool Prefs::HasKey(const std::string& key) { return Backend().Has(key); }
void Prefs::DeleteKey(const std::string& key) { Backend().Delete(key); }
void Prefs::DeleteAll() { Backend().DeleteAll(); }

void Prefs::SetBackend(std::unique_ptr<PrefsBackend> backend) { Slot() = std::move(backend); }
void Prefs::UseFile(const std::filesystem::path& file) {
  SetBackend(std::make_unique<JsonFilePrefs>(file));
}
void Prefs::UseMemory() { SetBackend(std::make_unique<MemoryPrefs>()); }

}  // namespace engine
