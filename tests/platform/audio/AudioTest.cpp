/*
 * Tests audio clips, sources and the audio system without a sound device. Sources pass their
 * commands to the audio system, whose recording back end keeps starts, changes and ends as events.
 * The fixture writes short WAV files to temporary assets, and the tests play them on a manual
 * clock and compare the events as lines of text.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Template.h"
#include "platform/objects/Time.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/base/WavFixture.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using Kind = RecordingAudioBackend::Kind;

using testing::Wav;

class AudioWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("Resources/Music/click.wav", Wav(2000, 8000, 1));   // 0.25 s
    assets.Write("Resources/Music/theme.wav", Wav(16000, 8000, 2));  // 2 s
    // It begins like a WAV file, so it is found and opened and fails only while being decoded.
    assets.Write("Resources/Music/broken.wav", "RIFF....WAVEjunk");
  }
  std::shared_ptr<const AudioClip> Clip(const char* path) {
    return Resources::Load<AudioClip>(path);
  }
  AudioSource* Source(const char* name = "speaker") {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }
  // Usable only while the recording back end is in place: once another one is set, recording()
  // returns null.
  RecordingAudioBackend& rec() { return *AudioSystem::Get().recording(); }
  // The log as "<kind> <clip> <volume>[ mute][ loop][ once]" lines.
  std::vector<std::string> Log() {
    std::vector<std::string> out;
    for (const auto& e : rec().events()) {
      std::string line = e.kind == Kind::Start              ? "start "
                         : e.kind == Kind::Change           ? "change "
                         : e.end == AudioVoiceEnd::Finished ? "finish "
                                                            : "stop ";
      // Adding 0.5 before the cut rounds to the nearest percent, so a product such as 0.8 * 0.5
      // that lands just under 40 still prints as 40.
      line += e.clip + " " + std::to_string(static_cast<int>(e.state.volume * 100 + 0.5f));
      if (e.state.mute) line += " mute";
      if (e.state.loop) line += " loop";
      if (e.oneShot) line += " once";
      out.push_back(line);
    }
    return out;
  }

  testing::TempAssets assets;
  testing::World w;
};

TEST_F(AudioWorld, ClipsReadTheirFormatAndBadFilesAreLoggedAndSkipped) {
  auto click = Clip("Music/click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->name(), "click");
  EXPECT_EQ(click->path(), "Music/click");
  EXPECT_EQ(click->channels(), 1);
  EXPECT_EQ(click->frequency(), 8000);
  EXPECT_EQ(click->samples(), 2000);
  EXPECT_FLOAT_EQ(click->length(), 0.25f);
  EXPECT_EQ(click->data().size(), 2000u);
  auto theme = Clip("Music/theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->channels(), 2);
  // Samples are stored interleaved, so two channels of 16000 frames make 32000 values, while
  // samples() counts frames.
  EXPECT_EQ(theme->data().size(), 32000u);
  EXPECT_TRUE(w.errors.empty());

  EXPECT_EQ(Clip("Music/none"), nullptr);  // missing: not an error
  EXPECT_TRUE(w.errors.empty());
  EXPECT_EQ(Clip("Music/broken"), nullptr);
  ASSERT_EQ(w.errors.size(), 1u);
  EXPECT_NE(w.errors[0].find("Music/broken"), std::string::npos);
}

TEST_F(AudioWorld, ShapesNoMixerCouldPlayAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string truncated = Wav(100, 8000, 1);
  // A plain WAV header takes 44 bytes, so 40 end inside it.
  truncated.resize(40);
  // The last case has 8000 * 601 / 100 = 48080 frames, which at 80 Hz last 601 s. The low rate
  // makes a very long clip out of a small file.
  const Case cases[] = {
      {"empty", ""},
      {"no frames", Wav(0, 8000, 1)},
      {"too many channels", Wav(10, 8000, 9)},
      {"header cut short", truncated},
      {"too long", Wav(8000 * 601 / 100, 80, 1)},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the count of one belongs to this case alone.
    w.errors.clear();
    EXPECT_EQ(AudioClip::Decode(c.bytes, c.what, "x"), nullptr) << c.what;
    EXPECT_EQ(w.errors.size(), 1u) << c.what;
  }
}

TEST_F(AudioWorld, OggVorbisClipsReadLikeWav) {
  std::string file = (assets.assets() / "Resources/Music/loop.ogg").string();
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  // Writing Ogg Vorbis depends on how libsndfile was built. Without it there is no file to read,
  // and the test is skipped, not failed.
  if (!sf) GTEST_SKIP() << "this libsndfile writes no Ogg Vorbis";
  std::vector<short> frames(22050, 0);
  sf_writef_short(sf, frames.data(), static_cast<sf_count_t>(frames.size()));
  // Closing writes out what the encoder still holds, so it must come before the clip is loaded.
  sf_close(sf);
  auto clip = Clip("Music/loop");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frequency(), 22050);
  // A hundredth of a second, about 220 frames at this rate, is allowed for a lossy format.
  EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
}

TEST_F(AudioWorld, OneShotsOverlapAndVolumeReachesEveryVoice) {
  AudioSource* s = Source();
  s->SetVolume(0.5f);
  auto click = Clip("Music/click");
  s->PlayOneShot(click);
  s->PlayOneShot(click, 0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(rec().voices().size(), 2u);
  // Each voice keeps its own scale, and the source's volume is multiplied with it: at 0.5 the
  // voices start at 50 and 25, at 0.8 they change to 80 and 40.
  s->SetVolume(0.8f);
  s->SetMute(true);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  // Each setter reports one change for each voice, in the order the voices started. Stop ends the
  // one-shots too.
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"start click 50 once", "start click 25 once",
                                      "change click 80 once", "change click 40 once",
                                      "change click 80 mute once", "change click 40 mute once",
                                      "stop click 80 mute once", "stop click 40 mute once"}));
  EXPECT_TRUE(rec().voices().empty());
}

TEST_F(AudioWorld, PlayReplacesItsOwnVoiceButNotTheOneShots) {
  AudioSource* s = Source();
  s->SetClip(Clip("Music/theme"));
  s->SetLoop(true);
  s->Play();
  s->PlayOneShot(Clip("Music/click"));
  s->Play();                        // the theme starts again; the click goes on
  s->SetClip(Clip("Music/click"));  // another clip stops the theme
  // The click starts without loop although its source loops, and no line stops it: neither Play
  // nor SetClip touches one-shots.
  EXPECT_EQ(Log(), (std::vector<std::string>{"start theme 100 loop", "start click 100 once",
                                             "stop theme 100 loop", "start theme 100 loop",
                                             "stop theme 100 loop"}));
  EXPECT_TRUE(s->isPlaying());  // the one-shot
}

TEST_F(AudioWorld, ClipsEndByRealTimeAndLoopsDoNot) {
  AudioSource* once = Source("once");
  AudioSource* looped = Source("looped");
  once->SetClip(Clip("Music/click"));
  looped->SetClip(Clip("Music/click"));
  looped->SetLoop(true);
  Time::SetTimeScale(0);  // a paused game does not hold the sound
  once->Play();
  looped->Play();
  // 0.2 s is still inside the clip's 0.25 s; the next step brings it to 0.3 s.
  w.Step(0.2);
  EXPECT_TRUE(once->isPlaying());
  w.Step(0.1);
  EXPECT_FALSE(once->isPlaying());
  const auto& end = rec().events().back();
  EXPECT_EQ(end.kind, Kind::End);
  EXPECT_EQ(end.end, AudioVoiceEnd::Finished);
  // The end is stamped 0.25 s after the start, not 0.3 s, when the frame noticed it.
  EXPECT_NEAR(end.time - rec().events()[0].time, 0.25, 1e-6);  // when the clip ran out
  w.Steps(10, 0.1);
  EXPECT_TRUE(looped->isPlaying());
  // Turned off, the loop finishes the pass it is in: 1.3 s played, 0.2 s of this pass left.
  looped->SetLoop(false);
  // Five passes take 1.25 s, so the sixth ends at 1.5 s: still playing at 1.4 s and over after the
  // second step.
  w.Step(0.1);
  EXPECT_TRUE(looped->isPlaying());
  w.Step(0.1);
  EXPECT_FALSE(looped->isPlaying());
  // The time scale is static, so it is set back for the tests that follow.
  Time::SetTimeScale(1);
}

TEST_F(AudioWorld, DisabledSourcesStayQuietAndStopWhenDisabledOrDestroyed) {
  AudioSource* s = Source();
  s->SetClip(Clip("Music/theme"));
  s->SetEnabled(false);
  s->Play();
  // Play and PlayOneShot on a disabled source start nothing and leave no event.
  s->PlayOneShot(Clip("Music/click"));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(rec().events().empty());
  s->SetEnabled(true);
  s->Play();
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);
  s->Play();
  // Turning off the whole object silences the source just as disabling the component does.
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->gameObject()->SetActive(true);
  s->Play();
  s->PlayOneShot(Clip("Music/click"));
  // Both the theme and the click sound here and must end with their owner. The pointer s is
  // invalid from this line until it is given a new source.
  Object::DestroyImmediate(s->gameObject());
  EXPECT_EQ(AudioSystem::Get().voiceCount(), 0u);
  EXPECT_TRUE(rec().voices().empty());
  s = Source();
  s->Play();  // no clip: nothing
  s->PlayOneShot(nullptr);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioWorld, ABackEndPlugsInAndTakesOverWhatSounds) {
  // Counts the calls only, which is enough to show which back end is being driven.
  struct Counting final : AudioBackend {
    int starts = 0, ends = 0, updates = 0;
    void Start(const AudioVoiceStart&) override { ++starts; }
    void Change(AudioVoiceId, const AudioVoiceState&, double) override {}
    void End(AudioVoiceId, AudioVoiceEnd, double) override { ++ends; }
    void Update(std::uint64_t, double) override { ++updates; }
  };
  AudioSource* s = Source();
  s->SetClip(Clip("Music/theme"));
  s->SetLoop(true);
  s->Play();
  auto counting = std::make_unique<Counting>();
  // The system takes ownership of the back end, so the plain pointer is taken before the move and
  // is good only while that back end stays installed.
  Counting* c = counting.get();
  AudioSystem::Get().SetBackend(std::move(counting));
  EXPECT_EQ(AudioSystem::Get().recording(), nullptr);
  // Setting a back end starts the voices that are already sounding on the new one, so it gets a
  // Start without a new Play.
  EXPECT_EQ(c->starts, 1);  // the theme goes on there
  w.Steps(3);
  // One update for each frame stepped.
  EXPECT_EQ(c->updates, 3);
  s->Stop();
  EXPECT_EQ(c->ends, 1);
}

TEST_F(AudioWorld, TemplatesNameClipsByPath) {
  auto t = Template::Parse(R"({"name": "Speaker", "components": [{"type": "AudioSource",
      "fields": {"clip": "Music/theme", "volume": 0.5, "loop": true}}]})",
                           "speaker");
  ASSERT_NE(t, nullptr);
  // The clip is named by its resource path in the JSON, and it must already be loaded when the
  // instance is made.
  auto* s = t->Instantiate()->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->clip(), nullptr);
  EXPECT_EQ(s->clip()->name(), "theme");
  EXPECT_TRUE(s->loop());
  s->Play();
  // The volume of 0.5 and the loop flag from the template reach the voice.
  EXPECT_EQ(Log(), (std::vector<std::string>{"start theme 50 loop"}));
  EXPECT_TRUE(w.errors.empty());
}

TEST_F(AudioWorld, ClonesKeepTheirClip) {
  AudioSource* s = Source();
  s->SetClip(Clip("Music/theme"));
  s->SetVolume(0.3f);
  GameObject* copy = GameObject::Instantiate(s->gameObject());
  auto* t = copy->GetComponent<AudioSource>();
  ASSERT_NE(t, nullptr);
  // The same clip object is shared, so cloning a source does not copy its samples.
  EXPECT_EQ(t->clip(), s->clip());
  EXPECT_FLOAT_EQ(t->volume(), 0.3f);
}

}  // namespace
}  // namespace engine
