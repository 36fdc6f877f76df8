#pragma once

#include <functional>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/objects/Fields.h"
#include "ui/window/TweenParam.h"

namespace varnos {

// Plays a flat list of parameter sets together, beside an optional custom animation supplied by
// code, and calls back once both the sets and the custom animation have ended. Without a custom
// animation only the sets are waited for. The count and the flags belong to the runner: a new
// opening or closing started before the last one ended resets them, and the earlier play's
// completions then count towards the new one.
class UITweenControl {
 public:
  using Callback = std::function<void()>;
  using Animation = std::function<void(Callback)>;

  std::vector<TweenParam> tweenList;
  Animation openAnimation;
  Animation closeAnimation;
  int playCount = 0;
  bool customOpenCurve = false;
  bool custonCloseCurve = false;

  bool HasTween() const { return !tweenList.empty(); }
  void Open(Callback callback);
  void Close(Callback callback);
  void ImmediateToValue();

  void Reflect(engine::Fields& f);

 private:
  void Run(bool open, Callback callback);
  // Completions that arrive after the runner is gone are dropped.
  engine::Weakable life_;
};

}  // namespace varnos
