/*
 * Tweens an actor's canvas scale linearly from its present value to the requested one; the tween's
 * completion ends the node.
 */
#include "abilities/ScaleChangeNode.h"

#include "core/curves/Curve.h"

namespace varnos {

ScaleChangeNode::ScaleChangeNode() : curveId_(Curve::GenerInstanceID()) {}

void ScaleChangeNode::SetScale(Actor* actor, float scale) {
  actor_ = actor;
  scale_ = scale;
}

void ScaleChangeNode::ResetData() {
  PerformNode::ResetData();
  // A tween of the earlier use stops with it.
  Curve::RemoverCurveQuiet(curveId_);
  actor_.reset();
  scale_ = 0;
}

void ScaleChangeNode::OnEnter() {
  Actor* actor = actor_.get();
  ActorCanvas* canvas = actor ? actor->actorCanvas.get() : nullptr;
  // Without a canvas the tween runs from scale_ to scale_, so the node still takes kTime.
  float from = canvas ? canvas->scale() : scale_;
  SceneObjRef<Actor> held = actor_;
  Curve::StartCurve(
      curveId_, Ease::Type::Linear, from, scale_, kTime,
      [held](float value) {
        // The actor and its canvas are looked up again at each step, since either may go while the
        // tween runs.
        Actor* a = held.get();
        if (ActorCanvas* c = a ? a->actorCanvas.get() : nullptr) c->SetScale(value);
      },
      MakeCompletion());
}

}  // namespace varnos
