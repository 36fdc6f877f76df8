/*
 * Reads and writes the player's settings in the stored preferences and picks engine quality values
 * to suit the device. Most setters read the old value, store the new one and then raise the
 * matching event if the two differ. Several reads also write: a missing volume, mute flag, quality
 * level or main version is stored with its default on first access. Reading the main version can
 * in turn reset the sub version and the volumes, so it is more than a plain getter.
 */
#include "core/GameSetting.h"

#include <cstdint>

#include "core/base/Parse.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/QualitySettings.h"
#include "platform/base/SystemInfo.h"

namespace varnos {
namespace {

using engine::Prefs;

constexpr float kDefaultVolume = 0.8f;
constexpr int kDefaultVoiceMask = 0x7fffffff;
constexpr const char* kAdsTimeKey = "AdsTime";

// The default is stored on the first read, so afterwards the key exists even if the player never
// touched the volume.
float ReadVolume(const char* key) {
  if (!Prefs::HasKey(key)) Prefs::SetFloat(key, kDefaultVolume);
  return Prefs::GetFloat(key, kDefaultVolume);
}

void WriteVolume(const char* key, float volume, const engine::RuntimeAction<float>& changed) {
  // The old value has to be read before the write, or the comparison would see the new one. The
  // event comes after the store, so a subscriber that reads the setting back gets the new volume.
  float old = ReadVolume(key);
  Prefs::SetFloat(key, volume);
  if (old != volume) changed(volume);
}

bool ReadMute(const char* key) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
  return Prefs::GetInt(key, 0) == 1;
}

// Compares as flags, not as stored numbers: writing false over a stored 5 replaces it with 0 but
// raises nothing, since 5 already read as not muted.
void WriteMute(const char* key, bool mute, const engine::RuntimeAction<bool>& changed) {
  bool old = ReadMute(key);
  Prefs::SetInt(key, mute ? 1 : 0);
  if (old != mute) changed(mute);
}

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

void GameSetting::SetLanguagePackage(LanguageType language) {
  if (language == languagePackage()) return;
  Prefs::SetInt(languageKey, static_cast<int>(language));
  actionDefaultLanguageChange(language);
}

// Any system language other than traditional Chinese, including those that are not Chinese at all,
// gives Chinese.
LanguageType GameSetting::DefaultLanguagePack() {
  return engine::Application::systemLanguage() == "ChineseTraditional"
             ? LanguageType::ChineseTraditional
             : LanguageType::Chinese;
}

int GameSetting::qulityLevel() {
  if (!Prefs::HasKey(qualityKey)) Prefs::SetInt(qualityKey, DefaultQulityLevel());
  return Prefs::GetInt(qualityKey, 0);
}

void GameSetting::SetQulityLevel(int level) {
  // With no stored level this read first stores the device default, so the new level is compared
  // with that default.
  int old = qulityLevel();
  Prefs::SetInt(qualityKey, level);
  if (old != level) {
    SetQualityLevel(level);
    qualityLevelChange(level);
  }
}

int GameSetting::DefaultQulityLevel() {
  using engine::SystemInfo;
  std::string frequencyText = SystemInfo::maxCpuFrequencyText();
  std::optional<std::int32_t> parsed = Parse::Int32(frequencyText);
  // An unknown frequency does not count as a fast processor.
  std::int32_t frequency = parsed.value_or(0);
  if (!parsed) {
    engine::Log::Warning("GameSetting: no processor frequency (\"" + frequencyText +
                         "\"); taken as 0 for the quality default");
  }
  // Widened to 64 bits before adding, so two large sizes cannot overflow the sum.
  std::int64_t memory =
      std::int64_t{SystemInfo::systemMemorySize()} + SystemInfo::graphicsMemorySize();
  int cores = SystemInfo::processorCount();
  // For example, a sum of 2560 with 8 cores, frequency 2400000 and an "OpenGL ES 3.0" device gives
  // 2. The same device with a "MediaTek" processor fails the inner test and falls through to the
  // last line, which gives 1. A sum of 1024 or less gives 0 whatever the processor is, and sums
  // from 1025 to 1535 are decided by the core count alone.
  if (memory >= 1536) {
    if (!Contains(SystemInfo::processorType(), "MediaTek") && frequency >= 2000000 && cores >= 4 &&
        Contains(SystemInfo::graphicsDeviceVersion(), "OpenGL ES 3.0")) {
      return 2;
    }
  } else if (memory <= 1024) {
    return 0;
  }
  return cores > 1 ? 1 : 0;
}

void GameSetting::SetQualityLevel(int level) {
  using engine::QualitySettings;
  using engine::ShadowProjection;
  struct Quality {
    int pixelLights;
    int cascades;
    ShadowProjection projection;
    float distance;
  };
  // The row number is the level, so the order of the rows matters.
  static constexpr Quality kLevels[] = {
      {0, 0, ShadowProjection::StableFit, 0.0f},
      {1, 2, ShadowProjection::StableFit, 20.0f},
      {2, 4, ShadowProjection::CloseFit, 20.0f},
  };
  // Keeps the index inside kLevels; the upper bound has to change along with the number of rows.
  if (level < 0 || level > 2) return;
  const Quality& q = kLevels[level];
  QualitySettings::SetPixelLightCount(q.pixelLights);
  QualitySettings::SetShadowCascades(q.cascades);
  QualitySettings::SetShadowProjection(q.projection);
  QualitySettings::SetShadowDistance(q.distance);
}

void GameSetting::SetInitQulity() {
  // Tests the key directly because qulityLevel() would store the default as a side effect.
  SetQualityLevel(Prefs::HasKey(qualityKey) ? Prefs::GetInt(qualityKey, 0) : DefaultQulityLevel());
}

float GameSetting::soundEffectVolume() { return ReadVolume(soundEffectVolumeKey); }
void GameSetting::SetSoundEffectVolume(float volume) {
  WriteVolume(soundEffectVolumeKey, volume, soundEffectChange);
}
float GameSetting::BGMVolume() { return ReadVolume(BGMVolumeKey); }
void GameSetting::SetBGMVolume(float volume) { WriteVolume(BGMVolumeKey, volume, musicBGMChange); }

bool GameSetting::soundEffectMute() { return ReadMute(soundEffectMuteKey); }
void GameSetting::SetSoundEffectMute(bool mute) {
  WriteMute(soundEffectMuteKey, mute, soundEffectMuteChange);
}
bool GameSetting::BGMMute() { return ReadMute(BGMMuteKey); }
void GameSetting::SetBGMMute(bool mute) { WriteMute(BGMMuteKey, mute, BGMMuteChange); }

// The default has the lower 31 bits set. Unlike the volumes, it is not stored by reading it.
int GameSetting::autoVoiceMask() { return Prefs::GetInt(autoVoiceKey, kDefaultVoiceMask); }
void GameSetting::SetAutoVoiceMask(int mask) { Prefs::SetInt(autoVoiceKey, mask); }

int GameSetting::mainVersion() {
  if (!Prefs::HasKey(gameMainVersionKey)) Prefs::SetInt(gameMainVersionKey, clientVersion);
  // With 106 stored and a client at 107, this stores 107, sets the sub version to 0 and drops the
  // volumes. A first run has just stored 107 and skips the block, as does a stored number above
  // 107.
  if (Prefs::GetInt(gameMainVersionKey, clientVersion) < clientVersion) {
    Prefs::SetInt(gameMainVersionKey, clientVersion);
    Prefs::SetInt(gameSubVersionKey, 0);
    OnVersionUpdate();
  }
  return clientVersion;
}

int GameSetting::subVersion() { return Prefs::GetInt(gameSubVersionKey, 0); }

void GameSetting::SetSubVersion(int version) {
  // A missing sub version reads as 0, so setting 0 on a new device stores nothing.
  if (version == subVersion()) return;
  Prefs::SetInt(gameSubVersionKey, version);
  OnVersionUpdate();
}

int GameSetting::gameVersion() {
  // Wraps like the 32-bit arithmetic it stands for; a huge stored sub version is not undefined.
  std::int64_t version = std::int64_t{mainVersion()} * 1000 + subVersion();
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(version)));
}

std::string GameSetting::gameVersionStr() {
  // Read before the sub version, so that a pending client update has already reset it to 0 when it
  // is printed.
  int main = mainVersion();
  return "ver:" + std::to_string(main / 100) + "." + std::to_string(main % 100) + "." +
         std::to_string(subVersion());
}

void GameSetting::OnVersionUpdate() {
  // The deleted volumes read as 0.8 again at their next access, and no change event is raised for
  // them here. The mute flags, quality level and language stay as they are.
  Prefs::DeleteKey(kAdsTimeKey);
  Prefs::DeleteKey(BGMVolumeKey);
  Prefs::DeleteKey(soundEffectVolumeKey);
}

}  // namespace varnos
