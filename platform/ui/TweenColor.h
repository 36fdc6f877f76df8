#pragma once

#include "platform/base/Color.h"
#include "platform/ui/Tweener.h"
namespace engine {

// Tints the widget on the object (or the renderer's material colour, when it has no widget).
class TweenColor : public Tweener {
  ENGINE_COMPONENT(TweenColor, Tweener)
 public:
  Color from = Color::white();
  Color to = Color::white();

  Color value() const;
  void SetValue(const Color& v);
  static TweenColor* Begin(GameObject* go, float duration, const Color& target);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void Reflect(Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
