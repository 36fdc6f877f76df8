/*
 * Runs a chain of animation steps and joins their many completions into one callback. Play copies
 * the next nodes, runs the node's own step through CurvePlay and hands the copy to PlayList when
 * that step reports. The untyped CurvePlay handles missing targets and inactive nodes; the typed
 * one either calls the code-supplied animation or turns the node's fields into UITweenStep
 * settings. Resets use the same typed step with `reset` set.
 */
#include "ui/window/CurveNode.h"

#include <memory>
#include <string>

#include "core/base/Debuger.h"
#include "ui/window/UITweenStep.h"

namespace varnos {
namespace {

// Plays every node of a list owned by the play itself: later edits of the chain, or the
// chain's owner going away, cannot touch a running play.
void PlayList(const std::shared_ptr<std::vector<CurveNode>>& nodes, CurveNode::Done callback) {
  // Shared by the completions, so it outlives this call. With three nodes the first two reports
  // make it 1 and 2, and the third reaches `total` and passes the completion on. An empty list
  // would never report, so both callers test for that first.
  auto count = std::make_shared<std::size_t>(0);
  const std::size_t total = nodes->size();
  for (CurveNode& node : *nodes) {
    node.Play([count, total, nodes, callback] {
      if (++*count == total) UITweenStep::Report(callback);
    });
  }
}

UITweenStep::Settings SettingsOf(const CurveNode& n, TweenType type) {
  UITweenStep::Settings s;
  s.type = type;
  s.go = n.gameobject.get();
  s.duration = n.duration;
  s.customCurve = n.customCurve;
  // A pointer into the node, not a copy: the settings hold only while the node stays in place.
  s.curve = &n.animationCurve;
  s.method = n.method;
  s.start = {n.vecForm, n.colorForm, n.fForm};
  s.end = {n.vecTo, n.colorTo, n.fTo};
  return s;
}

}  // namespace

void CurveNode::Play(Done callback) {
  Done once = UITweenStep::Once(std::move(callback));
  if (nextTweenNode.empty()) {
    CurvePlay(once, false, false);
    return;
  }
  auto next = std::make_shared<std::vector<CurveNode>>(nextTweenNode);
  CurvePlay([next, once] { PlayList(next, once); }, false, false);
}

void CurveNode::PlayNextNode(Done callback) {
  if (nextTweenNode.empty()) return;
  PlayList(std::make_shared<std::vector<CurveNode>>(nextTweenNode),
           UITweenStep::Once(std::move(callback)));
}

void CurveNode::CurvePlay(Done callback, bool reverse, bool reset) {
  if (tweenType != TweenType::CustomTween && !gameobject) {
    // A play must still report without a target so that the chain goes on; a reset just ends.
    if (!reset) UITweenStep::Report(callback);
    return;
  }
  if (active) {
    CurvePlay(tweenType, std::move(callback), reverse, reset);
  } else {
    UITweenStep::Report(callback);
  }
}

void CurveNode::CurvePlay(TweenType type, Done callback, bool reverse, bool reset) {
  if (type == TweenType::CustomTween) {
    if (reset) {
      if (animationRestore) animationRestore(reverse ? CurveRestore::ToStar : CurveRestore::ToEnd);
    } else if (animationCallback) {
      // A custom animation is handed a callback even when its caller gave none.
      animationCallback(callback ? callback : Done([] {}));
    } else {
      UITweenStep::Report(callback);
    }
    return;
  }
  UITweenStep::Settings s = SettingsOf(*this, type);
  if (!reset) {
    UITweenStep::Play(s, reverse, callback);
    return;
  }
  if (!UITweenStep::HasTween(type)) {
    Debuger::LogError("UI tween: no tween of type " + engine::EnumName(type));
    return;
  }
  // With fForm 0 and fTo 1, a reverse reset lands on 0 and a forward one on 1.
  if (engine::Tweener* tween = UITweenStep::Jump(s, reverse ? s.start : s.end)) {
    tween->onFinished.clear();
    // Stopped, so that the jumped value is not held against later changes for `duration`.
    tween->SetEnabled(false);
  }
}

void CurveNode::ResetLevel(bool reverse) {
  auto resetOne = [reverse](CurveNode& n) {
    if (n.tweenType != TweenType::CustomTween && !n.gameobject) return;
    // Goes straight to the typed step, because the untyped overload would pass over an inactive
    // node.
    n.CurvePlay(n.tweenType, nullptr, reverse, true);
  };
  resetOne(*this);
  for (CurveNode& n : nextTweenNode) resetOne(n);
}

void CurveNode::ResetToEnd() { ResetLevel(false); }
void CurveNode::ResetToStar() { ResetLevel(true); }

void CurveNode::Reflect(engine::Fields& f) {
  f("animationCurve", animationCurve)("tweenType", tweenType)("active", active);
  f("gameobject", gameobject)("method", method)("duration", duration);
  f("customCurve", customCurve)("vecForm", vecForm)("vecTo", vecTo);
  f("colorForm", colorForm)("colorTo", colorTo)("fForm", fForm)("fTo", fTo);
}

}  // namespace varnos
