#pragma once

namespace engine {

class Collider;

// A component on a collider's object told by each frame's overlap pass when another collider
// starts, goes on or stops overlapping one of the pair that is a trigger.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace engine
