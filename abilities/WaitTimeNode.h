#pragma once

#include "abilities/perform/PerformNode.h"

namespace varnos {

// Waits a time of real time from its entry, unaffected by pausing or scaling game time.
class WaitTimeNode : public PerformNode {
 public:
  void SetWaitTime(float time) { mTime = time; }
  float waitTime() const { return mTime; }

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override;

 private:
  float mTime = 0;
  double mStartTime = 0;
};

}  // namespace varnos
