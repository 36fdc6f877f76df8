/*
 * Keeps the list of sounding voices and reports their starts, changes and ends to the back end.
 * Sources call Start, Refresh and the stop methods, while OnFrame ends the voices whose clip ran
 * out; both ways of ending go through EndAt. A source has at most one main voice beside its
 * one-shots, and voices_ stays in start order because new voices are appended.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/objects/Time.h"

namespace engine {

AudioSystem::AudioSystem() { SetBackend(nullptr); }

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() { return Runtime::Require().System<AudioSystem>(); }

AudioSystem* AudioSystem::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->FindSystem<AudioSystem>() : nullptr;
}

// Voices keep their ids and start times across the swap: a 3-second clip swapped after 1 second is
// started on the new back end and, unless it loops, still ends 2 seconds later.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (backend_) {
    double now = Time::realtimeAsDouble();
    for (const Voice& v : voices_) backend_->End(v.id, AudioVoiceEnd::Stopped, now);
  }
  if (!backend) {
    auto rec = std::make_unique<RecordingAudioBackend>();
    recording_ = rec.get();
    backend_ = std::move(rec);
  } else {
    recording_ = dynamic_cast<RecordingAudioBackend*>(backend.get());
    backend_ = std::move(backend);
  }
  double now = Time::realtimeAsDouble();
  for (const Voice& v : voices_)
    backend_->Start({v.id, v.source, v.clip.get(), StateOf(v), v.oneShot, now});
}

AudioVoiceState AudioSystem::StateOf(const Voice& v) const {
  // A one-shot scaled by 0.5 on a source at 0.8 sounds at 0.4, and it does not loop even when the
  // source does.
  return {v.source->volume() * v.scale, v.source->mute(), !v.oneShot && v.source->loop()};
}

AudioVoiceId AudioSystem::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                bool oneShot, float volumeScale) {
  // Done before the new voice is added, or that one would be stopped too.
  if (!oneShot) StopMain(source);
  Voice v{nextVoice_++, &source, std::move(clip), Time::realtimeAsDouble(), volumeScale, oneShot};
  voices_.push_back(v);
  backend_->Start({v.id, v.source, v.clip.get(), StateOf(v), oneShot, v.start});
  return v.id;
}

void AudioSystem::EndAt(std::size_t index, AudioVoiceEnd how) {
  // Moved out before the erase, so that the clip stays alive until the back end has been told of
  // the end.
  Voice v = std::move(voices_[index]);
  voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
  double now = Time::realtimeAsDouble();
  // A clip that ran out ended when its last frame played, not when the frame noticed.
  double at = how == AudioVoiceEnd::Finished
                  ? std::min(now, v.start + static_cast<double>(v.clip->length()))
                  : now;
  backend_->End(v.id, how, at);
}

void AudioSystem::StopAll(const AudioSource& source) {
  // After EndAt the index stays put, as the next voice has moved into the freed slot.
  for (std::size_t i = 0; i < voices_.size();) {
    if (voices_[i].source == &source)
      EndAt(i, AudioVoiceEnd::Stopped);
    else
      ++i;
  }
}

void AudioSystem::StopMain(const AudioSource& source) {
  for (std::size_t i = 0; i < voices_.size();) {
    if (voices_[i].source == &source && !voices_[i].oneShot)
      EndAt(i, AudioVoiceEnd::Stopped);
    else
      ++i;
  }
}

void AudioSystem::Refresh(const AudioSource& source) {
  double now = Time::realtimeAsDouble();
  for (Voice& v : voices_) {
    if (v.source != &source) continue;
    // A loop turned off finishes the pass it is in.
    double length = v.clip->length();
    // With length 2, start 10 and the loop turned off at 15, the pass is 1 second old: start
    // becomes 14 and the voice runs out at 16.
    if (!v.oneShot && !source.loop() && length > 0 && now - v.start >= length)
      v.start = now - std::fmod(now - v.start, length);
    backend_->Change(v.id, StateOf(v), now);
  }
}

bool AudioSystem::IsSounding(const AudioSource& source) const {
  for (const Voice& v : voices_)
    if (v.source == &source) return true;
  return false;
}

void AudioSystem::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Render) return;
  double now = Time::realtimeAsDouble();
  // In start order, so that the back end hears the ends as the clips ran out.
  for (std::size_t i = 0; i < voices_.size();) {
    const Voice& v = voices_[i];
    bool looping = !v.oneShot && v.source->loop();
    // A looping voice stays until it is stopped or its loop is turned off, however often its
    // length has passed.
    if (!looping && now - v.start >= static_cast<double>(v.clip->length())) {
      EndAt(i, AudioVoiceEnd::Finished);
      continue;
    }
    ++i;
  }
  backend_->Update(++frame_, now);
}

}  // namespace engine
