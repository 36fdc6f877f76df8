#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

// The default back end: a log of what started, changed and ended, when and at what volume
// (tests and headless runs), and the voices sounding now. The log keeps its latest kMaxEvents.
class RecordingAudioBackend final : public AudioBackend {
 public:
  static constexpr std::size_t kMaxEvents = 4096;

  enum class Kind : std::uint8_t { Start, Change, End };
  struct Event {
    Kind kind;
    AudioVoiceId voice;
    std::int32_t sourceId;
    std::string clip;
    AudioVoiceState state;
    bool oneShot = false;
    AudioVoiceEnd end = AudioVoiceEnd::Stopped;
    double time = 0;
  };
  struct Voice {
    AudioVoiceId voice;
    std::int32_t sourceId;
    std::string clip;
    AudioVoiceState state;
    bool oneShot;
  };

  void Start(const AudioVoiceStart& start) override;
  void Change(AudioVoiceId voice, const AudioVoiceState& state, double time) override;
  void End(AudioVoiceId voice, AudioVoiceEnd how, double time) override;
  void Update(std::uint64_t frame, double time) override;

  const std::deque<Event>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  const std::vector<Voice>& voices() const { return voices_; }
  std::uint64_t updates() const { return updates_; }

 private:
  void Push(Event e);
  std::deque<Event> events_;
  std::vector<Voice> voices_;
  std::uint64_t updates_ = 0;
};

}  // namespace engine
