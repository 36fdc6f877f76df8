#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class AtlasSprite;
class TextLabel;
}  // namespace engine

namespace varnos {

// One toast line of the notice window: a text over a background, faded out by its own tween.
class NoticeNodeUI : public engine::Component {
  ENGINE_COMPONENT(NoticeNodeUI, engine::Component)

 public:
  using FadeEnd = std::function<void(NoticeNodeUI*)>;

  static constexpr float kFadeSeconds = 1.5f;

  engine::Ref<engine::TextLabel> mLabInfo;
  engine::Ref<engine::AtlasSprite> mSprBk;
  // The running fade's tween id; 0 before the first.
  std::int64_t mCurveID = 0;

  // Fades the line from opaque to clear and then hands it to `callback`.
  void ShowNormalAni(FadeEnd callback);
  void ShowPopAni(FadeEnd callback) { ShowNormalAni(std::move(callback)); }
  // Stops the fade without its end callback.
  void RemoveShow();

  void Reflect(engine::Fields& f) override;

 private:
  void SetLineAlpha(float alpha);
};

}  // namespace varnos
