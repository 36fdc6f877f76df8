#pragma once

#include <cstdint>

#include "abilities/perform/PerformNode.h"

namespace varnos {

// Summons a mob on a cell: whatever stands on the cell's actor layer is removed first, and the
// floor there shows "zhaohuan" unless told not to. Finishes in its first step.
class CallMobNode : public PerformNode {
 public:
  static constexpr const char* kEffect = "zhaohuan";

  void SetInfo(std::int32_t x, std::int32_t y, std::int32_t modid, bool showeffect);

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;
  std::int32_t mobid = 0;
  bool showEffect = true;
};

}  // namespace varnos
