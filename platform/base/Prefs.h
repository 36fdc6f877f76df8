#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/PrefsBackend.h"

namespace engine {

// The stored preferences by key. Values are typed: reading a key as another type than it holds
// gives the default. Until a backend is chosen, the first use opens "prefs.json" in the
// persistent data folder. Main thread only.
class Prefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Null returns to the default file on next use.
  static void SetBackend(std::unique_ptr<PrefsBackend> backend);
  static void UseFile(const std::filesystem::path& file);
  static void UseMemory();
};

}  // namespace engine
