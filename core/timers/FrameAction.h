#pragma once

#include <any>
#include <cstdint>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"

namespace varnos {

// Collapses a burst of requests into one run a frame later: however often FireAction is called
// meanwhile, the attached actions run once, one frame after the first call.
class FrameAction : public engine::Weakable {
 public:
  static inline std::int32_t waitFrame = 1;

  FrameAction() = default;
  FrameAction(const FrameAction&) = delete;
  FrameAction& operator=(const FrameAction&) = delete;
  ~FrameAction();

  // The owner's actions, called with this FrameAction in the order attached.
  engine::Action<FrameAction&> mianAction;
  // Free for the owner; nothing here reads it.
  std::any param;

  void FireAction();
  bool waiting() const { return mbWaiting; }

 private:
  bool mbWaiting = false;
  std::int64_t framerId_ = 0;
};

}  // namespace varnos
