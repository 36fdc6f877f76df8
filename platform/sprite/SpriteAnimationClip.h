/*
 * Plain data for sprite animations: clips made of frames, with the wrap modes that SpriteAnimator
 * turns into an order of frames.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/EnumInfo.h"
#include "platform/objects/Fields.h"

namespace engine {

ENGINE_ENUM(SpriteClipWrapMode, std::uint8_t, Loop = 0, LoopSection = 1, Once = 2, PingPong = 3,
            RandomFrame = 4, RandomLoop = 5, Single = 6)

// One frame of a clip: a sprite of a named collection, and an optional event.
struct SpriteAnimationFrame {
  // When empty, the frame uses the collection that the sprite already has.
  std::string collection;
  std::int32_t spriteId = 0;
  bool triggerEvent = false;
  std::string eventInfo;
  std::int32_t eventInt = 0;
  float eventFloat = 0;
  void Reflect(Fields& f) {
    f("collection", collection)("spriteId", spriteId)("triggerEvent", triggerEvent);
    f("eventInfo", eventInfo)("eventInt", eventInt)("eventFloat", eventFloat);
  }
};

struct SpriteAnimationClip {
  std::string name;
  float fps = 30;
  // The frame that LoopSection returns to; the other modes do not use it when playing.
  std::int32_t loopStart = 0;
  SpriteClipWrapMode wrapMode = SpriteClipWrapMode::Loop;
  std::vector<SpriteAnimationFrame> frames;

  bool empty() const { return name.empty() || frames.empty(); }
  // Seconds for one pass at the clip's own rate: 12 frames at 24 give 0.5.
  float duration() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0; }
  void Reflect(Fields& f) {
    f("name", name)("fps", fps)("loopStart", loopStart)("wrapMode", wrapMode)("frames", frames);
  }
};

}  // namespace engine
