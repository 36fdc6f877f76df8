/*
 * Checks the static GameSetting: how it derives defaults from the device, keeps values in Prefs,
 * raises change events and resets values after a version update. Each test starts from an
 * in-memory Prefs store and sets the device values it needs, so nothing depends on the machine.
 * Several getters also write: the first read of the quality level, a volume or the main version
 * stores a value, so the order of reads matters in these tests.
 */
#include "core/GameSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/Prefs.h"
#include "platform/base/QualitySettings.h"
#include "platform/base/SystemInfo.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using engine::Prefs;
using engine::SystemInfo;

// One imitated device. The frequency is text, because the setting has to parse it and the cases
// include blanks, an empty text and one with a unit.
struct Device {
  int memory;
  int graphicsMemory;
  const char* processor;
  const char* frequency;
  int cores;
  const char* graphics;
};

// The overrides are global and stay until ResetOverrides in TearDown.
void Imitate(const Device& d) {
  SystemInfo::SetSystemMemorySize(d.memory);
  SystemInfo::SetGraphicsMemorySize(d.graphicsMemory);
  SystemInfo::SetProcessorType(d.processor);
  SystemInfo::SetMaxCpuFrequencyText(d.frequency);
  SystemInfo::SetProcessorCount(d.cores);
  SystemInfo::SetGraphicsDeviceVersion(d.graphics);
}

class GameSettingTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::UseMemory(); }
  // Prefs, the system values and the language outlive the test object, so they are put back here
  // for the next test.
  void TearDown() override {
    Prefs::UseMemory();
    SystemInfo::ResetOverrides();
    engine::Application::SetSystemLanguage("English");
  }
  // The change events' subscribers belong to this world.
  engine::testing::World world;
  engine::testing::LogCapture log;
};

TEST_F(GameSettingTest, DeviceDefaultQuality) {
  struct Case {
    Device device;
    int level;
  };
  // The rows probe the limits one by one. System and graphics memory are added: 1024 + 512 = 1536
  // reaches level 2, while 1024 alone gives 0. At 1025 two cores give level 1 and one core gives
  // 0. With 1536, level 2 also needs a frequency of at least 2000000, four cores, OpenGL ES 3 and
  // a processor that is not the MediaTek one; missing any of these gives 1.
  const std::vector<Case> cases = {
      {{3072, 0, "Snapdragon", "2200000", 8, "OpenGL ES 3.0 V@1"}, 2},
      {{1024, 512, "Snapdragon", "2200000", 8, "OpenGL ES 3.0"}, 2},  // graphics memory counts
      {{1024, 0, "Snapdragon", "2200000", 8, "OpenGL ES 3.0"}, 0},
      {{1025, 0, "Snapdragon", "1000000", 2, "OpenGL ES 2.0"}, 1},
      {{1025, 0, "Snapdragon", "1000000", 1, "OpenGL ES 2.0"}, 0},
      {{1536, 0, "MediaTek MT6765", "2200000", 8, "OpenGL ES 3.0"}, 1},
      {{1536, 0, "Snapdragon", "1999999", 8, "OpenGL ES 3.0"}, 1},
      {{1536, 0, "Snapdragon", "2000000", 3, "OpenGL ES 3.0"}, 1},
      {{1536, 0, "Snapdragon", "2000000", 4, "OpenGL ES 2.0"}, 1},
      {{1536, 0, "Snapdragon", " 2000000\n", 4, "OpenGL ES 3.0"}, 2},
      // an unknown frequency is no fast processor, and no failure
      {{4096, 0, "Snapdragon", "", 8, "OpenGL ES 3.0"}, 1},
      {{4096, 0, "Snapdragon", "2.2 GHz", 8, "OpenGL ES 3.0"}, 1},
      {{4096, 0, "Snapdragon", "99999999999", 1, "OpenGL ES 3.0"}, 0},
  };
  for (const Case& c : cases) {
    Imitate(c.device);
    EXPECT_EQ(GameSetting::DefaultQulityLevel(), c.level)
        << c.device.memory << " MB, " << c.device.processor << ", " << c.device.frequency << ", "
        << c.device.cores << " cores, " << c.device.graphics;
  }
  // The frequencies that could not be read leave a message in the log.
  EXPECT_TRUE(log.Mentions("processor frequency"));
}

TEST_F(GameSettingTest, QualityIsStoredOnFirstReadAndAppliedOnChange) {
  Imitate({3072, 0, "Snapdragon", "2200000", 8, "OpenGL ES 3.0"});
  std::vector<int> raised;
  GameSetting::qualityLevelChange.Add([&](int level) { raised.push_back(level); });

  EXPECT_FALSE(Prefs::HasKey("QualityLevel"));
  // The first read finds no stored level, takes the device default and stores it.
  EXPECT_EQ(GameSetting::qulityLevel(), 2);
  EXPECT_EQ(Prefs::GetInt("QualityLevel", -1), 2);
  // By itself this weak device would get level 0.
  Imitate({512, 0, "x", "1", 1, "x"});  // the stored level holds from now on
  EXPECT_EQ(GameSetting::qulityLevel(), 2);

  GameSetting::SetQulityLevel(2);
  // Setting the level that is already held raises no event.
  EXPECT_TRUE(raised.empty());
  GameSetting::SetQulityLevel(1);
  EXPECT_EQ(raised, std::vector<int>{1});
  // The change also reached the engine: these are the values of level 1.
  EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 1);
  EXPECT_EQ(engine::QualitySettings::shadowCascades(), 2);
  EXPECT_EQ(engine::QualitySettings::shadowProjection(), engine::ShadowProjection::StableFit);
  EXPECT_EQ(engine::QualitySettings::shadowDistance(), 20.0f);
}

TEST_F(GameSettingTest, QualityLevelsSetTheEngine) {
  struct Row {
    int level, lights, cascades;
    engine::ShadowProjection projection;
    float distance;
  };
  using engine::QualitySettings;
  using engine::ShadowProjection;
  for (const Row& r : {Row{0, 0, 0, ShadowProjection::StableFit, 0.0f},
                       Row{1, 1, 2, ShadowProjection::StableFit, 20.0f},
                       Row{2, 2, 4, ShadowProjection::CloseFit, 20.0f}}) {
    // Applies a level to the engine without storing it. The check further down that the key is
    // still absent relies on this.
    GameSetting::SetQualityLevel(r.level);
    EXPECT_EQ(QualitySettings::pixelLightCount(), r.lights) << r.level;
    EXPECT_EQ(QualitySettings::shadowCascades(), r.cascades) << r.level;
    EXPECT_EQ(QualitySettings::shadowProjection(), r.projection) << r.level;
    EXPECT_EQ(QualitySettings::shadowDistance(), r.distance) << r.level;
  }
  GameSetting::SetQualityLevel(3);  // changes nothing
  EXPECT_EQ(QualitySettings::pixelLightCount(), 2);
  EXPECT_EQ(QualitySettings::shadowCascades(), 4);

  // The initial level: the stored one, else the device default, which is not stored.
  Imitate({512, 0, "x", "1", 4, "x"});
  GameSetting::SetInitQulity();
  // The device default is 0 here, so the lights drop from the 2 left by the loop.
  EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
  EXPECT_FALSE(Prefs::HasKey("QualityLevel"));
  Prefs::SetInt("QualityLevel", 1);
  GameSetting::SetInitQulity();
  EXPECT_EQ(QualitySettings::pixelLightCount(), 1);
}

TEST_F(GameSettingTest, VolumesAndMutes) {
  EXPECT_FLOAT_EQ(GameSetting::soundEffectVolume(), 0.8f);
  // Reading the volume stored its default.
  EXPECT_TRUE(Prefs::HasKey("soundEffectVolume"));
  EXPECT_FLOAT_EQ(GameSetting::BGMVolume(), 0.8f);
  EXPECT_TRUE(Prefs::HasKey("BGMVolume"));

  std::vector<float> effects, music;
  GameSetting::soundEffectChange.Add([&](float v) { effects.push_back(v); });
  GameSetting::musicBGMChange.Add([&](float v) { music.push_back(v); });
  GameSetting::SetSoundEffectVolume(0.5f);
  GameSetting::SetSoundEffectVolume(0.5f);
  GameSetting::SetBGMVolume(0.8f);  // the default it already holds
  // Two equal writes raised one event, as the second changed nothing.
  EXPECT_EQ(effects, std::vector<float>{0.5f});
  EXPECT_TRUE(music.empty());
  EXPECT_FLOAT_EQ(GameSetting::soundEffectVolume(), 0.5f);

  EXPECT_FALSE(GameSetting::soundEffectMute());
  // Reading the mute flag stores its default too, as 0.
  EXPECT_EQ(Prefs::GetInt("soundEffectMute", -1), 0);
  std::vector<bool> mutes;
  GameSetting::BGMMuteChange.Add([&](bool m) { mutes.push_back(m); });
  GameSetting::SetBGMMute(true);
  GameSetting::SetBGMMute(true);
  GameSetting::SetBGMMute(false);
  EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
  EXPECT_EQ(Prefs::GetInt("BGMMute", -1), 0);

  // Only a stored 1 counts as muted; another number such as 2 reads as not muted.
  Prefs::SetInt("soundEffectMute", 2);
  EXPECT_FALSE(GameSetting::soundEffectMute());
  Prefs::SetInt("soundEffectMute", 1);
  EXPECT_TRUE(GameSetting::soundEffectMute());
}

TEST_F(GameSettingTest, VoiceMaskAndLanguage) {
  EXPECT_EQ(GameSetting::autoVoiceMask(), 0x7fffffff);
  // Unlike the volumes, the default mask is returned without being stored.
  EXPECT_FALSE(Prefs::HasKey("AutoVoice"));
  GameSetting::SetAutoVoiceMask(5);
  EXPECT_EQ(GameSetting::autoVoiceMask(), 5);

  std::vector<LanguageType> chosen;
  GameSetting::actionDefaultLanguageChange.Add([&](LanguageType l) { chosen.push_back(l); });
  GameSetting::SetLanguagePackage(LanguageType::Chinese);
  // Chinese is the package already in use, so choosing it stores nothing and raises no event.
  EXPECT_FALSE(Prefs::HasKey("DefineLanguage"));
  GameSetting::SetLanguagePackage(LanguageType::English);
  EXPECT_EQ(Prefs::GetInt("DefineLanguage", 0), 3);
  EXPECT_EQ(chosen, std::vector<LanguageType>{LanguageType::English});
  // The choice is stored and announced, but the package in use stays Chinese.
  EXPECT_EQ(GameSetting::languagePackage(), LanguageType::Chinese);

  engine::Application::SetSystemLanguage("ChineseTraditional");
  EXPECT_EQ(GameSetting::DefaultLanguagePack(), LanguageType::ChineseTraditional);
  engine::Application::SetSystemLanguage("English");
  // A system language of English gives Chinese as the default package, while traditional Chinese
  // gets its own.
  EXPECT_EQ(GameSetting::DefaultLanguagePack(), LanguageType::Chinese);
}

TEST_F(GameSettingTest, VersionsOnAFreshInstall) {
  // This read stores the main version, while reading the sub version below stores nothing.
  EXPECT_EQ(GameSetting::mainVersion(), 107);
  EXPECT_EQ(Prefs::GetInt("VarnoskelmarMainVersion", 0), 107);
  EXPECT_EQ(GameSetting::subVersion(), 0);
  EXPECT_FALSE(Prefs::HasKey("VarnoskelmarSubVersion"));
  // The main version counts in thousands and the sub version is added: 107 * 1000 + 0. In the text
  // 107 becomes 1.7.
  EXPECT_EQ(GameSetting::gameVersion(), 107000);
  EXPECT_EQ(GameSetting::gameVersionStr(), "ver:1.7.0");
}

TEST_F(GameSettingTest, AnUpdatedClientResetsSubVersionAndVolumes) {
  Prefs::SetInt("VarnoskelmarMainVersion", 106);
  Prefs::SetInt("VarnoskelmarSubVersion", 12);
  Prefs::SetFloat("BGMVolume", 0.3f);
  Prefs::SetFloat("soundEffectVolume", 0.2f);
  Prefs::SetInt("AdsTime", 99);
  Prefs::SetInt("QualityLevel", 1);

  // This read does the update: it sees the stored 106, writes 107 and clears the values tied to
  // the earlier client. The checks below depend on it coming first.
  EXPECT_EQ(GameSetting::mainVersion(), 107);
  EXPECT_EQ(Prefs::GetInt("VarnoskelmarMainVersion", 0), 107);
  EXPECT_EQ(GameSetting::subVersion(), 0);
  EXPECT_FALSE(Prefs::HasKey("BGMVolume"));
  EXPECT_FALSE(Prefs::HasKey("soundEffectVolume"));
  EXPECT_FALSE(Prefs::HasKey("AdsTime"));
  // The quality level is the player's setting that survives the update.
  EXPECT_TRUE(Prefs::HasKey("QualityLevel"));
  EXPECT_EQ(GameSetting::gameVersionStr(), "ver:1.7.0");
  EXPECT_FLOAT_EQ(GameSetting::BGMVolume(), 0.8f);

  // Only once: the stored main version is current now.
  Prefs::SetInt("VarnoskelmarSubVersion", 3);
  // The sub version written after the update is kept: 107 * 1000 + 3.
  EXPECT_EQ(GameSetting::gameVersion(), 107003);
}

TEST_F(GameSettingTest, SubVersionWritesResetVolumesOnlyOnChange) {
  Prefs::SetInt("VarnoskelmarSubVersion", 12);
  Prefs::SetFloat("BGMVolume", 0.3f);
  // Writing the stored value again is no change, so the volume stays. Writing 13 over 12 removes
  // it.
  GameSetting::SetSubVersion(12);
  EXPECT_TRUE(Prefs::HasKey("BGMVolume"));
  GameSetting::SetSubVersion(13);
  EXPECT_FALSE(Prefs::HasKey("BGMVolume"));
  EXPECT_EQ(GameSetting::subVersion(), 13);
  EXPECT_EQ(GameSetting::gameVersionStr(), "ver:1.7.13");

  Prefs::DeleteKey("VarnoskelmarSubVersion");
  Prefs::SetFloat("BGMVolume", 0.3f);
  GameSetting::SetSubVersion(0);  // absent reads as 0: no change
  EXPECT_TRUE(Prefs::HasKey("BGMVolume"));
  EXPECT_FALSE(Prefs::HasKey("VarnoskelmarSubVersion"));
}

}  // namespace
}  // namespace varnos
