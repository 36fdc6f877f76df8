#pragma once

#include <string>

#include "core/text/LanguageType.h"
#include "platform/objects/RuntimeAction.h"

namespace varnos {

// The per-device settings, kept in the stored preferences and read from them on every access
// (nothing is cached), and the client's version numbers. Main thread only.
class GameSetting {
 public:
  static constexpr const char* languageKey = "DefineLanguage";
  static constexpr const char* qualityKey = "QualityLevel";
  static constexpr const char* autoVoiceKey = "AutoVoice";
  static constexpr const char* soundEffectVolumeKey = "soundEffectVolume";
  static constexpr const char* BGMVolumeKey = "BGMVolume";
  static constexpr const char* soundEffectMuteKey = "soundEffectMute";
  static constexpr const char* BGMMuteKey = "BGMMute";
  static constexpr const char* gameMainVersionKey = "VarnoskelmarMainVersion";
  static constexpr const char* gameSubVersionKey = "VarnoskelmarSubVersion";

  // Raised with the new value, only when a write changes the stored one. The subscribers
  // belong to the current runtime.
  static inline const engine::RuntimeAction<int> qualityLevelChange;
  static inline const engine::RuntimeAction<float> soundEffectChange;
  static inline const engine::RuntimeAction<float> musicBGMChange;
  static inline const engine::RuntimeAction<bool> soundEffectMuteChange;
  static inline const engine::RuntimeAction<bool> BGMMuteChange;
  // Never raised.
  static inline const engine::RuntimeAction<> opDirectionTypeChange;
  static inline const engine::RuntimeAction<LanguageType> actionDefaultLanguageChange;

  // Sent to the web server as "paltform".
  static constexpr int clientPaltform = 1;
  // The built-in main version.
  static constexpr int clientVersion = 107;

  // The texts in use are always the Chinese ones; another choice is stored and announced only.
  static LanguageType languagePackage() { return LanguageType::Chinese; }
  static void SetLanguagePackage(LanguageType language);
  static LanguageType DefaultLanguagePack();

  // The stored level; the device default is stored first when none is.
  static int qulityLevel();
  static void SetQulityLevel(int level);
  // 0, 1 or 2 from the device's memory, processor and graphics.
  static int DefaultQulityLevel();
  // Applies the engine quality settings of level 0, 1 or 2; other levels change nothing.
  static void SetQualityLevel(int level);
  // Applies the stored level, or the device default without storing it.
  static void SetInitQulity();

  static float soundEffectVolume();
  static void SetSoundEffectVolume(float volume);
  static float BGMVolume();
  static void SetBGMVolume(float volume);
  // True only when the stored number is 1.
  static bool soundEffectMute();
  static void SetSoundEffectMute(bool mute);
  static bool BGMMute();
  static void SetBGMMute(bool mute);

  static int autoVoiceMask();
  static void SetAutoVoiceMask(int mask);

  // Always clientVersion; the first read after an update of the client resets the sub version
  // and the stored volumes.
  static int mainVersion();
  static int subVersion();
  // A different value is stored and runs OnVersionUpdate.
  static void SetSubVersion(int version);
  static int gameVersion();
  // "ver:1.7." followed by the sub version.
  static std::string gameVersionStr();
  // Forgets the advert timer and the volumes.
  static void OnVersionUpdate();
};

}  // namespace varnos
