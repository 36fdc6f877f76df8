/*
 * Slides an actor to a cell with a linear tween whose completion ends the node.
 */
#include "abilities/RepelNode.h"

#include "core/Utils.h"
#include "core/curves/Curve.h"

namespace varnos {

RepelNode::RepelNode() : curveId_(Curve::GenerInstanceID()) {}

void RepelNode::SetActor(Actor* hurter, std::int32_t x, std::int32_t y) {
  hurter_ = hurter;
  nextX = x;
  nextY = y;
}

void RepelNode::ResetData() {
  PerformNode::ResetData();
  // Stops a tween left from the earlier use, which runs under the same curve id.
  Curve::RemoverCurveQuiet(curveId_);
  hurter_.reset();
  nextX = 0;
  nextY = 0;
}

void RepelNode::OnEnter() {
  Actor* actor = hurter_.get();
  engine::Vector3 to = Utils::CoordinationToPoint(nextX, nextY);
  // Without an actor the tween runs from the target point to itself, so the node still lasts
  // kTime.
  engine::Vector3 from = actor ? actor->position() : to;
  Completion use = MakeCompletion();
  SceneObjRef<Actor> held = hurter_;
  Curve::StartCurve(
      curveId_, Ease::Type::Linear, from, to, kTime,
      [use, held](engine::Vector3 p) {
        Actor* a = held.get();
        // Steps that arrive outside the current use, or after the actor's life has ended, move
        // nothing.
        if (!use.current() || !a || !a->canvas) return;
        a->SetPosition(p);
        a->canvas->transform()->SetPosition(p);
      },
      use);
}

}  // namespace varnos
