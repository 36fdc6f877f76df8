/*
 * Turns the bytes of a sound file into 16-bit frames in memory and ties clips to the asset and
 * field systems. Read derives name and path from the origin and calls Decode, which lets
 * libsndfile pull the bytes through the callbacks over a MemoryFile. The field table at the end
 * represents a clip by its resource path and loads it back from there.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/objects/Resources.h"

namespace engine {

namespace {

// libsndfile reads from memory through these callbacks.
struct MemoryFile {
  // Not owned: the bytes must stay in place until sf_close.
  std::string_view bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  auto size = static_cast<sf_count_t>(f->bytes.size());
  // With 100 bytes and at = 40, SEEK_CUR by 10 gives 50 and SEEK_END by -4 gives 96; a target of
  // 101 is refused and leaves at unchanged.
  sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->at + offset : size + offset;
  if (to < 0 || to > size) return -1;
  f->at = to;
  return to;
}

sf_count_t Read(void* ptr, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  if (count <= 0) return 0;
  // Cut to what is left: asking for 10 at 96 of 100 yields 4, and after that 0.
  sf_count_t n = std::min(count, static_cast<sf_count_t>(f->bytes.size()) - f->at);
  std::memcpy(ptr, f->bytes.data() + f->at, static_cast<std::size_t>(n));
  f->at += n;
  return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

}  // namespace

// samples_ and length_ are worked out before data is moved into the last member, so the
// declaration order in the class matters. 88200 values in 2 channels at 44100 Hz make 44100
// frames, or 1 second.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data)
    : name_(std::move(name)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)),
      samples_(static_cast<std::int64_t>(data.size()) / channels_),
      length_(static_cast<float>(static_cast<double>(samples_) / frequency_)),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, std::string_view origin,
                                             std::string name) {
  MemoryFile file{bytes};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info;
  // libsndfile expects the format field to be zero when opening a file to read.
  std::memset(&info, 0, sizeof info);
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sf) {
    Log::Error("Not a sound file: " + std::string(origin) + " (" + sf_strerror(nullptr) + ")");
    return nullptr;
  }
  const char* fault = nullptr;
  // Tested before memory for the frames is reserved; the rate test also keeps zero out of the
  // division below.
  if (info.channels < 1 || info.channels > kMaxChannels)
    fault = "unsupported channel count";
  else if (info.samplerate < 1 || info.samplerate > kMaxFrequency)
    fault = "unsupported sample rate";
  else if (info.frames <= 0)
    fault = "no sound in it";
  else if (static_cast<double>(info.frames) / info.samplerate > kMaxSeconds)
    fault = "too long";
  std::vector<std::int16_t> data;
  if (!fault) {
    data.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    // A file may hold fewer frames than its header claims: keep those that are there.
    sf_count_t got = sf_readf_short(sf, data.data(), info.frames);
    // got counts frames, not values: 600 stereo frames leave 1200 values.
    if (got <= 0)
      fault = "its frames cannot be read";
    else
      data.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
  }
  sf_close(sf);
  if (fault) {
    Log::Error("Sound skipped: " + std::string(origin) + ": " + fault);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), info.channels, info.samplerate,
                                     std::move(data));
}

std::shared_ptr<AudioClip> AssetTraits<AudioClip>::Read(const AssetSource& source) {
  std::string_view origin = source.origin;
  // The origin "Resources/Music/click" gives the name "click" and the path "Music/click"; outside
  // that folder the path stays empty.
  auto slash = origin.find_last_of("/:");
  std::string name(slash == std::string_view::npos ? origin : origin.substr(slash + 1));
  auto clip = AudioClip::Decode(source.bytes, source.origin, std::move(name));
  std::string_view folder = "Resources/";
  if (clip && origin.starts_with(folder)) clip->path_ = std::string(origin.substr(folder.size()));
  return clip;
}

const FieldOps FieldTraits<std::shared_ptr<const AudioClip>>::ops = [] {
  FieldOps o;
  o.typeName = "AudioClip";
  o.assetPath = [](const void* p) {
    const auto& c = *static_cast<const std::shared_ptr<const AudioClip>*>(p);
    return c ? c->path() : std::string();
  };
  // An empty path clears the field and succeeds; a failed load also leaves it null but returns
  // false.
  o.loadAsset = [](void* p, std::string_view path) {
    auto& c = *static_cast<std::shared_ptr<const AudioClip>*>(p);
    c = path.empty() ? nullptr : Resources::Load<AudioClip>(path);
    return path.empty() || c != nullptr;
  };
  o.assign = [](void* dst, const void* src) {
    *static_cast<std::shared_ptr<const AudioClip>*>(dst) =
        *static_cast<const std::shared_ptr<const AudioClip>*>(src);
  };
  return o;
}();

}  // namespace engine
