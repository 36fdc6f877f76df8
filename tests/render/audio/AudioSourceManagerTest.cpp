/*
 * Plays music and sounds through a manager on a recording back end and compares the log of voice
 * events with expected lines. The manager hands music to a single source, one-shots to a shared
 * source and loops to a pool, while setting changes reach it through the GameSetting events. The
 * fixture turns source ids into names, so each test reads as a list of starts, changes and stops.
 * Take empties the log, which means that every comparison covers only what happened since the last
 * one or since an explicit clear.
 */
#include "render/audio/AudioSourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "data/team/ISoundPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "render/audio/AudioBGM.h"
#include "render/audio/AudioSound.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/base/WavFixture.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using engine::AudioSource;
using engine::RecordingAudioBackend;
using Kind = RecordingAudioBackend::Kind;

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings live in memory here, and this must come before the manager is added, because it
    // reads its volumes and mutes as it wakes. TearDown does the same again so that no setting
    // reaches the next test.
    engine::Prefs::UseMemory();
    for (const char* name : {"click", "page", "move", "caijiguocheng", "town", "dungeon", "boss"})
      assets.Write(std::string("Resources/Music/") + name + ".wav",
                   engine::testing::Wav(8000, 8000, 1));  // 1 s each
    host = engine::GameObject::Create("Audio");
    manager = host->AddComponent<AudioSourceManager>();
  }
  void TearDown() override { engine::Prefs::UseMemory(); }

  // Relies on the recording back end being the active one, since the pointer is dereferenced
  // without a check.
  RecordingAudioBackend& rec() { return *engine::AudioSystem::Get().recording(); }

  // Which source a voice is on: the music source, the shared one-shot source or loop <n>.
  std::string SourceName(std::int32_t id) {
    // Sources are matched by instance id. The music and shared sources may not exist yet, hence
    // the null checks, but the manager itself must be alive: after a test destroys it, neither
    // this nor the helpers that use it may be called on recorded voices.
    if (AudioSource* s = manager->bgm()->audioMusic(); s && s->GetInstanceID() == id) return "bgm";
    if (AudioSource* s = manager->sound()->sharedSource(); s && s->GetInstanceID() == id)
      return "fx";
    // The number is the slot in the pool, so "loop0" names the same source for as long as the pool
    // keeps it, whatever clip it plays.
    const auto& loops = manager->sound()->loopSources();
    for (std::size_t i = 0; i < loops.size(); ++i)
      if (loops[i] && loops[i]->GetInstanceID() == id) return "loop" + std::to_string(i);
    return "?";
  }
  // The log since the last call as "<kind> <source> <clip> <volume %>[ mute][ loop][ once]".
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    for (const auto& e : rec().events()) {
      std::string line = e.kind == Kind::Start    ? "start "
                         : e.kind == Kind::Change ? "change "
                                                  : "stop ";
      // Adding 0.5 before the cut to int rounds to the nearest percent, so a float just under 0.3
      // still reads 30. A muted one-shot at 0.8 comes out as "start fx click 80 mute once".
      line += SourceName(e.sourceId) + " " + e.clip + " " +
              std::to_string(static_cast<int>(e.state.volume * 100 + 0.5f));
      if (e.state.mute) line += " mute";
      if (e.state.loop) line += " loop";
      if (e.oneShot) line += " once";
      out.push_back(line);
    }
    rec().ClearEvents();
    return out;
  }
  // The voices sounding now, as "<source> <clip>".
  std::vector<std::string> Sounding() {
    std::vector<std::string> out;
    for (const auto& v : rec().voices()) out.push_back(SourceName(v.sourceId) + " " + v.clip);
    return out;
  }

  engine::testing::World world;
  engine::testing::TempAssets assets;
  engine::GameObject* host = nullptr;
  AudioSourceManager* manager = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(SoundManagerTest, WakesWithTheStoredSettingsAndStandsAsTheSoundPlayer) {
  EXPECT_EQ(AudioSourceManager::Instance(), manager);
  EXPECT_EQ(ISoundPlayer::current(), manager);
  EXPECT_FLOAT_EQ(manager->bgm()->volume, 0.8f);
  EXPECT_FALSE(manager->bgm()->mute);
  EXPECT_FLOAT_EQ(manager->sound()->volume, 0.8f);
  ASSERT_TRUE(manager->bgm()->gameObject());
  EXPECT_EQ(manager->bgm()->gameObject()->name(), "AudioBGM");
  EXPECT_EQ(manager->sound()->gameObject()->name(), "AudioSound");
  EXPECT_EQ(manager->sound()->gameObject()->transform()->parent(), host->transform());

  // Destroying the host has to clear both the instance and the sound player, or callers would be
  // left with a pointer to a freed manager.
  engine::Object::DestroyImmediate(host);
  EXPECT_EQ(AudioSourceManager::Instance(), nullptr);
  EXPECT_EQ(ISoundPlayer::current(), nullptr);
}

TEST_F(SoundManagerTest, StoredVolumesAndMutesApplyOnWake) {
  // The fixture's manager goes first, so the values below cannot arrive through change events. The
  // new manager has to read them from the store when it wakes.
  engine::Object::DestroyImmediate(host);
  GameSetting::SetBGMVolume(0.3f);
  GameSetting::SetSoundEffectMute(true);
  manager = engine::GameObject::Create("Audio2")->AddComponent<AudioSourceManager>();
  EXPECT_FLOAT_EQ(manager->bgm()->volume, 0.3f);
  EXPECT_FALSE(manager->bgm()->mute);
  EXPECT_TRUE(manager->sound()->mute);
  rec().ClearEvents();
  manager->PlaySound("click", false);
  manager->PlayBGM("town", false, true);
  // Mute is a flag beside the volume: the muted sound still starts a voice and keeps its 80
  // percent.
  EXPECT_EQ(Take(), (Lines{"start fx click 80 mute once", "start bgm town 30 loop"}));
}

TEST_F(SoundManagerTest, MusicSequences) {
  struct Step {
    const char* call;  // "main <clip>", "play <clip>", "stop <clip>", "off"
    Lines log;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // A stop counts only if it names the current track, and it then falls back to the main track if
  // there is one. In the last case "nosuch" becomes current while town goes on sounding, so "stop
  // town" does nothing and "stop nosuch" restarts town.
  const std::vector<Case> cases = {
      {"main track ignores loop off and still loops",
       {{"main-noloop town", {"start bgm town 80 loop"}}}},
      {"stopping the current track goes back to the main one from its start",
       {{"main town", {"start bgm town 80 loop"}},
        {"play boss", {"stop bgm town 80 loop", "start bgm boss 80 loop"}},
        {"stop town", {}},
        {"stop boss", {"stop bgm boss 80 loop", "start bgm town 80 loop"}}}},
      {"stopping the main track itself restarts it",
       {{"main town", {"start bgm town 80 loop"}},
        {"stop town", {"stop bgm town 80 loop", "start bgm town 80 loop"}}}},
      {"without a main track a stop silences the music",
       {{"play boss", {"start bgm boss 80 loop"}}, {"stop boss", {"stop bgm boss 80 loop"}}}},
      {"after turning off nothing is remembered",
       {{"main town", {"start bgm town 80 loop"}},
        {"off", {"stop bgm town 80 loop"}},
        {"stop town", {}},
        {"play boss", {"start bgm boss 80 loop"}},
        {"stop boss", {"stop bgm boss 80 loop"}}}},
      {"an empty name changes nothing and keeps the main track",
       {{"main town", {"start bgm town 80 loop"}},
        {"main ", {}},
        {"play boss", {"stop bgm town 80 loop", "start bgm boss 80 loop"}},
        {"stop boss", {"stop bgm boss 80 loop", "start bgm town 80 loop"}}}},
      {"a missing track keeps the old one playing but becomes current",
       {{"main town", {"start bgm town 80 loop"}},
        {"play nosuch", {}},
        {"stop town", {}},
        {"stop nosuch", {"stop bgm town 80 loop", "start bgm town 80 loop"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one manager, so each starts from silence and an empty log. The main track is
    // cleared directly because playing an empty name leaves it as it is.
    manager->TurnOff();
    manager->bgm()->SetMainBGM("");
    rec().ClearEvents();
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.call);
      std::string call = step.call;
      // The call is split at its first space. "off" has none, so the whole word is the verb and
      // the clip is empty; "main " has a space but nothing after it, which is how the empty name
      // is passed.
      std::string verb = call.substr(0, call.find(' '));
      std::string clip = call.find(' ') == std::string::npos ? "" : call.substr(call.find(' ') + 1);
      if (verb == "main") manager->PlayBGM(clip, true, true);
      // The last argument asks for no looping, yet the expected log says "loop": being the main
      // track outweighs it.
      if (verb == "main-noloop") manager->PlayBGM(clip, true, false);
      if (verb == "play") manager->PlayBGM(clip, false, true);
      if (verb == "stop") manager->StopBGM(clip);
      if (verb == "off") manager->TurnOff();
      EXPECT_EQ(Take(), step.log);
    }
  }
}

TEST_F(SoundManagerTest, OneShotsShareOneSourceAndAreNotStoppedByName) {
  manager->PlaySound("click", false);
  manager->PlaySound("click", false);
  manager->PlaySound("page", false);
  EXPECT_EQ(Take(),
            (Lines{"start fx click 80 once", "start fx click 80 once", "start fx page 80 once"}));
  // Stopping by name looks at loops only. All three one-shots go on, including the two overlapping
  // voices of the same clip.
  manager->Stop(AudioLayer::Sound, "click");
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(Sounding().size(), 3u);
  EXPECT_TRUE(manager->sound()->loopSources().empty());
  // The one-shots end with their clip.
  world.Steps(70);
  // The clips last one second, and 70 frames are enough for them to run out by themselves.
  EXPECT_EQ(Sounding(), Lines{});
}

TEST_F(SoundManagerTest, LoopsArePooledAndStartedOnce) {
  manager->PlaySound("move", true);
  // The clip is already looping, so this call adds neither a voice nor a source, and the log holds
  // a single start.
  manager->PlaySound("move", true);
  EXPECT_EQ(Take(), (Lines{"start loop0 move 80 loop"}));
  EXPECT_TRUE(manager->sound()->IsClipPlaying("move"));

  manager->PlaySound("caijiguocheng", true);
  EXPECT_EQ(Take(), (Lines{"start loop1 caijiguocheng 80 loop"}));

  // Stopping disables the source but leaves it in its slot, ready to be taken by the next loop.
  manager->Stop(AudioLayer::Sound, "move");
  EXPECT_EQ(Take(), (Lines{"stop loop0 move 80 loop"}));
  EXPECT_FALSE(manager->sound()->IsClipPlaying("move"));
  EXPECT_FALSE(manager->sound()->loopSources()[0]->enabled());

  // The freed source serves the next loop of any clip; the list never shrinks.
  manager->PlaySound("page", true);
  EXPECT_EQ(Take(), (Lines{"start loop0 page 80 loop"}));
  EXPECT_EQ(manager->sound()->loopSources().size(), 2u);

  // A missing clip takes no source.
  manager->PlaySound("nosuch", true);
  manager->PlaySound("nosuch", false);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(manager->sound()->loopSources().size(), 2u);
  // The shared source is made when a one-shot really plays. Only loops and a missing clip have
  // been asked for so far, so there is none yet.
  EXPECT_EQ(manager->sound()->sharedSource(), nullptr);

  // Loops run on for many passes and survive turning the effects off.
  world.Steps(200);
  // Gives TurnOff something to end: the one-shot is gone afterwards, while both loops sound on.
  // They are listed in the order they started, so loop1 comes before loop0, which was started anew
  // for "page".
  manager->PlaySound("click", false);
  manager->TurnOff();
  EXPECT_EQ(Sounding(), (Lines{"loop1 caijiguocheng", "loop0 page"}));
}

TEST_F(SoundManagerTest, SettingChangesReachTheirLayer) {
  manager->PlaySound("move", true);
  manager->PlaySound("click", false);
  manager->PlayBGM("town", true, true);
  rec().ClearEvents();

  GameSetting::SetSoundEffectVolume(0.5f);
  // The one-shot source changes at once, the running loop keeps its volume.
  EXPECT_EQ(Take(), (Lines{"change fx click 50 once"}));
  EXPECT_FLOAT_EQ(manager->sound()->loopSources()[0]->volume(), 0.8f);
  // A running loop keeps the volume it started with. Stopping and starting it again is what makes
  // it take the new 50 percent.
  manager->Stop(AudioLayer::Sound, "move");
  manager->PlaySound("move", true);
  EXPECT_EQ(Take(), (Lines{"stop loop0 move 80 loop", "start loop0 move 50 loop"}));

  // Muting changes the running music in place. A stop and start in the log would mean that the
  // track had jumped back to its beginning.
  GameSetting::SetBGMMute(true);
  EXPECT_EQ(Take(), (Lines{"change bgm town 80 mute loop"}));
  // Unchanged values raise nothing.
  GameSetting::SetBGMMute(true);
  // Equal to the value set earlier in this test, so no event may be raised and the log has to stay
  // empty.
  GameSetting::SetSoundEffectVolume(0.5f);
  EXPECT_EQ(Take(), Lines{});

  GameSetting::SetBGMVolume(0.2f);
  GameSetting::SetSoundEffectMute(true);
  // Both levels are checked: the value kept on the layer, used for what starts later, and the
  // source that is playing now.
  EXPECT_FLOAT_EQ(manager->bgm()->volume, 0.2f);
  EXPECT_TRUE(manager->sound()->mute);
  EXPECT_FLOAT_EQ(manager->bgm()->audioMusic()->volume(), 0.2f);
}

TEST_F(SoundManagerTest, DestroyedManagerLeavesTheSettingsEvents) {
  // A count of one shows that the manager subscribed exactly once; after it is destroyed all four
  // lists must be empty again.
  EXPECT_EQ(GameSetting::soundEffectChange.size(), 1u);
  EXPECT_EQ(GameSetting::BGMMuteChange.size(), 1u);
  engine::Object::DestroyImmediate(host);
  manager = nullptr;
  EXPECT_TRUE(GameSetting::soundEffectChange.empty());
  EXPECT_TRUE(GameSetting::musicBGMChange.empty());
  EXPECT_TRUE(GameSetting::soundEffectMuteChange.empty());
  EXPECT_TRUE(GameSetting::BGMMuteChange.empty());
  // A change after the manager went reaches nothing (and nothing freed).
  GameSetting::SetSoundEffectVolume(0.1f);
  // With handlers left behind, these two setters would call into the destroyed manager.
  GameSetting::SetBGMMute(true);
}

TEST_F(SoundManagerTest, ManagerWideCalls) {
  manager->PlayBGM("town", true, true);
  manager->PlaySound("click", false);
  rec().ClearEvents();
  manager->SetMute(true);
  EXPECT_TRUE(manager->bgm()->mute);
  EXPECT_TRUE(manager->sound()->mute);
  manager->SetVolume(0.4f);
  // Each call reaches the music first and the shared source second, so two calls give four lines.
  // Mute is already set when the volume drops to 40, and it stays set.
  EXPECT_EQ(Take(), (Lines{"change bgm town 80 mute loop", "change fx click 80 mute once",
                           "change bgm town 40 mute loop", "change fx click 40 mute once"}));
  // A layer value outside the enumeration plays nothing.
  manager->Play(static_cast<AudioLayer>(7), "click", false);
  EXPECT_EQ(Take(), Lines{});
}

}  // namespace
}  // namespace varnos
