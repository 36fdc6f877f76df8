/*
 * Settles which wrap mode applies, so that callers never get Default back.
 */
#include "platform/render/AnimationState.h"

namespace engine {

WrapMode AnimationState::wrapMode() const {
  if (wrapMode_ != WrapMode::Default) return wrapMode_;
  if (clip_->wrapMode != WrapMode::Default) return clip_->wrapMode;
  return WrapMode::Once;
}

}  // namespace engine
