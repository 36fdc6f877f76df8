#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace engine {

void RecordingAudioBackend::Push(Event e) {
  if (events_.size() >= kMaxEvents) events_.pop_front();
  events_.push_back(std::move(e));
}

void RecordingAudioBackend::Start(const AudioVoiceStart& start) {
  std::int32_t sourceId = start.source ? start.source->GetInstanceID() : 0;
  std::string clip = start.clip ? start.clip->name() : std::string();
  voices_.push_back({start.voice, sourceId, clip, start.state, start.oneShot});
  Push({Kind::Start, start.voice, sourceId, std::move(clip), start.state, start.oneShot,
        AudioVoiceEnd::Stopped, start.time});
}

void RecordingAudioBackend::Change(AudioVoiceId voice, const AudioVoiceState& state, double time) {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [voice](const Voice& v) { return v.voice == voice; });
  if (it == voices_.end()) return;
  it->state = state;
  Push({Kind::Change, voice, it->sourceId, it->clip, state, it->oneShot, AudioVoiceEnd::Stopped,
        time});
}

void RecordingAudioBackend::End(AudioVoiceId voice, AudioVoiceEnd how, double time) {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [voice](const Voice& v) { return v.voice == voice; });
  if (it == voices_.end()) return;
  Push({Kind::End, voice, it->sourceId, it->clip, it->state, it->oneShot, how, time});
  voices_.erase(it);
}

void RecordingAudioBackend::Update(std::uint64_t, double) { ++updates_; }

}  // namespace engine
