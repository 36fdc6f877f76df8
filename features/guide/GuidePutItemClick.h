#pragma once

#include <vector>

#include "features/guide/GuideItemStep.h"
#include "world/grid/XyNode.h"

namespace varnos {

// Leads the hero straight towards the first of the row's cells (pairs x, y after the item sub
// type) until it faces one of them, then points at the quick-bar cell of the item to put there.
class GuidePutItemClick : public GuideItemStep {
 public:
  using GuideItemStep::GuideItemStep;

  void InitParam() override;
  bool CanShow() override { return MainScreenReady(); }
  engine::Transform* GetGuideTransform() override;

  const std::vector<XyNode>& cells() const { return mListNode; }

 private:
  std::vector<XyNode> mListNode;
};

}  // namespace varnos
