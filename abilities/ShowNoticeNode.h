#pragma once

#include <cstdint>

#include "abilities/perform/PerformNode.h"

namespace varnos {

// Shows a notice-table row without parameters, then finishes.
class ShowNoticeNode : public PerformNode {
 public:
  void SetNotice(std::int32_t configID) { mNoticeID = configID; }
  std::int32_t noticeID() const { return mNoticeID; }

 protected:
  ActionResult OnExcute() override;

 private:
  std::int32_t mNoticeID = 0;
};

}  // namespace varnos
