#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"

namespace varnos {

// Moves its object clockwise around the border of the widgets' rectangle of a target at Speed
// units a second (game time): up the left edge, right along the top, down the right edge and
// back along the bottom, one edge a frame. The rectangle is measured when the target is set and
// again whenever the target moves, which restarts the point at the lower-left corner.
class StraightAround : public engine::Component {
  ENGINE_COMPONENT(StraightAround, engine::Component)

 public:
  float Speed = 200;
  engine::Ref<engine::Transform> mTarget;
  engine::Vector3 leftBottom;
  engine::Vector3 rightTop;
  engine::Vector3 currentPoint;
  engine::Vector3 targetPos;

  void SetTarget(engine::Transform* target);
  // One frame of `deltaTime` seconds (Update steps by the frame's game time).
  void Step(float deltaTime);

  void Reflect(engine::Fields& f) override;

 protected:
  void Update() override;

 private:
  // A target set in the template is measured on the first frame, also at the world origin.
  bool measured_ = false;
};

}  // namespace varnos
