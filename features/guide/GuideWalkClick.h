#pragma once

#include <vector>

#include "features/guide/GuideMapStep.h"
#include "world/grid/XyNode.h"

namespace varnos {

// Leads the hero to one of the row's cells (pairs x, y; a trailing odd number is ignored) along
// the path to the first one; done when the hero stands on any of them.
class GuideWalkClick : public GuideMapStep {
 public:
  using GuideMapStep::GuideMapStep;

  void InitParam() override;
  bool CanShow() override { return MainScreenReady(); }
  bool CanClose() override { return false; }
  engine::Transform* GetGuideTransform() override;

  const std::vector<XyNode>& cells() const { return mListNode; }

 protected:
  void OnShow() override;
  void OnFinish() override;
  void OnPlayerCordinateChange(std::int32_t x, std::int32_t y) override;

 private:
  bool OnTarget(int x, int y) const;

  std::vector<XyNode> mListNode;
};

}  // namespace varnos
