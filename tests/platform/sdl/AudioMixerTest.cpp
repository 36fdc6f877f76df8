#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/File.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

// A clip holding one level (left and right may differ) for `frames` frames.
std::shared_ptr<AudioClip> Level(int frames, std::int16_t left, std::int16_t right,
                                 int channels = 2, int rate = kRate) {
  std::vector<std::int16_t> data;
  for (int i = 0; i < frames; ++i) {
    data.push_back(left);
    if (channels == 2) data.push_back(right);
  }
  return std::make_shared<AudioClip>("level", channels, rate, std::move(data));
}

// The highest and lowest level of one channel over frames [from, to).
std::pair<int, int> Range(const std::vector<std::int16_t>& out, int from, int to, int channel) {
  int hi = -40000, lo = 40000;
  for (int f = from; f < to; ++f) {
    hi = std::max<int>(hi, out[static_cast<std::size_t>(f) * 2 + channel]);
    lo = std::min<int>(lo, out[static_cast<std::size_t>(f) * 2 + channel]);
  }
  return {hi, lo};
}

// Two one-shots overlapping and a quieter loop under them: the sum while all sound, then each
// alone as the one-shots run out, the loop going on.
TEST(AudioMixerTest, MixesOverlappingOneShotsAndALoop) {
  auto a = Level(1000, 8000, 8000, 1);
  auto b = Level(500, 4000, -4000);
  auto loop = Level(300, 2000, 2000);
  AudioMixer mixer(kRate);
  mixer.Start(1, *a, {1, false, false});
  mixer.Start(2, *b, {1, false, false});
  mixer.Start(3, *loop, {0.5f, false, true});
  std::vector<std::int16_t> out(2000 * 2);
  // In uneven pieces, as a device asks for them.
  std::size_t at = 0;
  for (std::size_t piece : {334u, 1024u, 2642u}) {
    mixer.Mix(std::span(out).subspan(at, piece));
    at += piece;
  }
  ASSERT_EQ(at, out.size());
  struct Span {
    int from, to, left, right;
  };
  for (const Span& s :
       {Span{0, 500, 13000, 5000}, Span{500, 1000, 9000, 9000}, Span{1000, 2000, 1000, 1000}}) {
    SCOPED_TRACE(s.from);
    EXPECT_EQ(Range(out, s.from, s.to, 0), std::make_pair(s.left, s.left));
    EXPECT_EQ(Range(out, s.from, s.to, 1), std::make_pair(s.right, s.right));
  }
  EXPECT_EQ(mixer.soundingCount(), 1u);
  EXPECT_EQ(mixer.voiceCount(), 3u);  // ended only when told
  mixer.End(3);
  mixer.Mix(out);
  EXPECT_EQ(Range(out, 0, 2000, 0), std::make_pair(0, 0));
}

TEST(AudioMixerTest, VolumeMuteLoopAndRateApplyAsTheVoiceRuns) {
  struct Case {
    const char* what;
    AudioVoiceState start;
    AudioVoiceState later;  // from frame 100 on
    int clipFrames;
    int clipRate;
    int frames;       // mixed in all
    int expectFirst;  // level over frames [0, 100)
    int expectLater;  // level over frames [100, soundEnd)
    int soundEnd;     // from here on, silence
  };
  const Case cases[] = {
      {"volume", {0.5f, false, false}, {0.25f, false, false}, 400, kRate, 500, 5000, 2500, 400},
      {"mute runs on", {1, true, false}, {1, false, false}, 200, kRate, 300, 0, 10000, 200},
      {"loop off ends the pass",
       {1, false, true},
       {1, false, false},
       60,
       kRate,
       300,
       10000,
       10000,
       120},
      {"half rate lasts twice as long",
       {1, false, false},
       {1, false, false},
       100,
       kRate / 2,
       300,
       10000,
       10000,
       200},
      {"louder than full is full",
       {2, false, false},
       {2, false, false},
       200,
       kRate,
       200,
       10000,
       10000,
       200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = Level(c.clipFrames, 10000, 10000, 2, c.clipRate);
    AudioMixer mixer(kRate);
    mixer.Start(7, *clip, c.start);
    std::vector<std::int16_t> out(static_cast<std::size_t>(c.frames) * 2);
    mixer.Mix(std::span(out).first(200));
    mixer.Change(7, c.later);
    mixer.Mix(std::span(out).subspan(200));
    EXPECT_EQ(Range(out, 0, 100, 0), std::make_pair(c.expectFirst, c.expectFirst));
    EXPECT_EQ(Range(out, 100, c.soundEnd - 1, 0), std::make_pair(c.expectLater, c.expectLater));
    if (c.soundEnd < c.frames) {
      EXPECT_EQ(Range(out, c.soundEnd, c.frames, 0), std::make_pair(0, 0));
    }
  }
}

TEST(AudioMixerTest, SumsBeyondSixteenBitsSaturate) {
  auto loud = Level(100, 30000, -30000);
  AudioMixer mixer(kRate);
  mixer.Start(1, *loud, {1, false, false});
  mixer.Start(2, *loud, {1, false, false});
  std::vector<std::int16_t> out(100 * 2);
  mixer.Mix(out);
  EXPECT_EQ(Range(out, 0, 100, 0), std::make_pair(32767, 32767));
  EXPECT_EQ(Range(out, 0, 100, 1), std::make_pair(-32768, -32768));
}

// The device back end through the runtime's audio sources, on SDL's disk driver: what the
// device was given lands in a file of raw 16-bit stereo frames.
TEST(SdlAudioBackendTest, PlaysTheSourcesVoicesOnTheDevice) {
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("varnos-sdl-audio-" + std::to_string(getpid()));
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    testing::World world;
    auto backend = SdlAudioBackend::Open();
    if (!backend) GTEST_SKIP() << "SDL's disk audio driver is not available";
    ASSERT_EQ(backend->frequency(), kRate);
    SdlAudioBackend* device = backend.get();
    AudioSystem::Get().SetBackend(std::move(backend));
    auto a = Level(4410, 8000, 8000, 1);
    auto b = Level(2205, 4000, -4000);
    auto hum = Level(300, 2000, 2000);
    GameObject* go = GameObject::Create("Speaker");
    auto* shots = go->AddComponent<AudioSource>();
    auto* loop = go->AddComponent<AudioSource>();
    loop->SetClip(hum);
    loop->SetLoop(true);
    loop->SetVolume(0.5f);
    // Under one lock each, so the device may start between them: the levels are checked, not
    // where they begin.
    shots->PlayOneShot(a);
    shots->PlayOneShot(b);
    loop->Play();
    EXPECT_EQ(device->voiceCount(), 3u);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    loop->Stop();
    EXPECT_EQ(device->voiceCount(), 2u);
  }
  ::unsetenv("SDL_AUDIODRIVER");
  ::unsetenv("SDL_DISKAUDIOFILE");
  auto bytes = File::ReadAll(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_EQ(bytes->size() % 4, 0u);
  std::vector<std::int16_t> out(bytes->size() / 2);
  std::memcpy(out.data(), bytes->data(), bytes->size());
  int frames = static_cast<int>(out.size() / 2);
  ASSERT_GE(frames, 4410);  // 0.4 s of sound at least took the longest one-shot
  auto [leftHi, leftLo] = Range(out, 0, frames, 0);
  auto [rightHi, rightLo] = Range(out, 0, frames, 1);
  EXPECT_EQ(leftHi, 13000);  // both one-shots and the half-loud loop at once
  EXPECT_EQ(rightHi, 9000);  // the first one-shot and the loop (the second is negative there)
  EXPECT_GE(leftLo, 0);
  EXPECT_GE(rightLo, 0);
}

}  // namespace
}  // namespace engine
