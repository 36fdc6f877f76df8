#pragma once

#include <cstdint>
#include <vector>

#include "abilities/perform/PerformNode.h"

namespace varnos {

// Opens one list of map tiles and closes another, ring by ring outward from the hero's cell,
// the closed ones vanishing. Finishes in its first step.
class OpenOrCloseAreaNode : public PerformNode {
 public:
  void SetArea(std::vector<std::int32_t> openArea, std::vector<std::int32_t> closeArea);
  const std::vector<std::int32_t>& openArea() const { return openArea_; }
  const std::vector<std::int32_t>& closeArea() const { return closeArea_; }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  std::vector<std::int32_t> openArea_;
  std::vector<std::int32_t> closeArea_;
};

}  // namespace varnos
