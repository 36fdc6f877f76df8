#pragma once

#include <functional>
#include <vector>

#include "core/curves/Ease.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/objects/AnimationCurve.h"
#include "platform/objects/Fields.h"
#include "platform/objects/GameObject.h"
#include "ui/window/CurveRestore.h"
#include "ui/window/TweenType.h"

namespace varnos {

// One step of a window's opening or closing animation: a toolkit tween of one property of one
// object, or an animation supplied by code (a custom node). When it has finished, its next nodes
// start together; it reports completion once every one of those chains has finished.
//
// Every play reports exactly once. A node that could never report (no target object, a
// duration of 0 or less, a custom node without an action, a tween that cannot be added) reports
// at once, so that its window never stays opening or closing. A play runs the chain as it stood
// when that play started; nodes edited or added meanwhile take part from the next play.
class CurveNode {
 public:
  using Done = std::function<void()>;
  // Starts a custom animation; it must call the done-callback once when it ends.
  using AnimationCallback = std::function<void(Done)>;
  using AnimationRestore = std::function<void(CurveRestore)>;

  // Empty: none. Used instead of `method` when `customCurve` is set (linear while empty).
  engine::AnimationCurve animationCurve;
  TweenType tweenType = TweenType::TweenPosition;
  bool active = true;
  engine::Ref<engine::GameObject> gameobject;
  Ease::Type method = Ease::Type::Linear;
  float duration = 0.5f;
  bool customCurve = false;
  // Position and scale; Euler angles in degrees for rotation.
  engine::Vector3 vecForm{0, 0, 0};
  engine::Vector3 vecTo{1, 1, 1};
  engine::Color colorForm = engine::Color::white();
  engine::Color colorTo = engine::Color::white();
  float fForm = 0;
  float fTo = 1;
  // Bound by code, never saved.
  AnimationCallback animationCallback;
  AnimationRestore animationRestore;
  // Built by code, never saved: templates hold root nodes only.
  std::vector<CurveNode> nextTweenNode;

  // Plays the node forward, then its next nodes; `callback` once the whole chain has finished.
  void Play(Done callback);
  // Plays every next node; `callback` once all of them have reported. Nothing without next
  // nodes.
  void PlayNextNode(Done callback);
  // The node's own step: an inactive node reports at once.
  void CurvePlay(Done callback, bool reverse, bool reset);
  // The step as the given kind, whatever the node's own.
  void CurvePlay(TweenType type, Done callback, bool reverse, bool reset);
  // Jump the node and its direct next nodes (not further down) to their end or start values,
  // active or not; no callback runs.
  void ResetToEnd();
  void ResetToStar();

  void Reflect(engine::Fields& f);

 private:
  void ResetLevel(bool reverse);
};

}  // namespace varnos
