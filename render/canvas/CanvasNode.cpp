/*
 * Keeps a tree of nodes in sibling order and hands out order numbers by walking it. The setters
 * ignore an unchanged value; otherwise they store it, refresh the cell if the position moved, and
 * then call the optional resetSort hook. The walk reads the child list that AddChildNode keeps
 * sorted, in which a node also stands for itself.
 */
#include "render/canvas/CanvasNode.h"

#include <algorithm>

#include "core/Utils.h"

namespace varnos {

// The node's own entry marks where it is numbered among its children; without it SortOrders would
// never reach SortOrderCurNode for this node.
void CanvasNode::Awake() { childNode.push_back(this); }

void CanvasNode::Changed() {
  if (resetSort) resetSort();
}

void CanvasNode::UpdateCell() { Utils::CoordinationToTileXY(mXPos, mYPos, x, y); }

void CanvasNode::SetLayer(std::int32_t v) {
  if (v == mLayer) return;
  mLayer = v;
  Changed();
}

void CanvasNode::SetXPos(std::int32_t v) {
  if (v == mXPos) return;
  mXPos = v;
  // The cell is refreshed before the hook runs, so a re-sort started by it compares the new x and
  // y.
  UpdateCell();
  Changed();
}

void CanvasNode::SetYPos(std::int32_t v) {
  if (v == mYPos) return;
  mYPos = v;
  UpdateCell();
  Changed();
}

void CanvasNode::SetPosWeight(std::int32_t v) {
  if (v == mPosWeight) return;
  mPosWeight = v;
  Changed();
}

void CanvasNode::SetChildSort(std::int32_t v) {
  if (v == mChildSort) return;
  mChildSort = v;
  Changed();
}

// Each node takes one number for itself and one more on leaving. A leaf entered with 5 returns 7;
// a node entered with 0 that has one leaf after it goes to 1, gets 3 back from the leaf and
// returns 4.
std::int32_t CanvasNode::SortOrders(std::int32_t lastOrders) {
  // A copy: a child's numbering may not change this list, but be safe against it.
  std::vector<CanvasNode*> children = childNode;
  for (CanvasNode* entry : children) {
    if (!entry) continue;
    if (entry != this)
      lastOrders = entry->SortOrders(lastOrders);
    else
      lastOrders = SortOrderCurNode(lastOrders) + 1;
  }
  return lastOrders + 1;
}

// Negative means this node sorts first: lower layer, then larger y, then larger x, then smaller
// weight. Nodes in the same cell are separated only by weight, even if their raw positions differ.
int CanvasNode::SortRule(const CanvasNode& target) const {
  if (&target == this) return 0;
  if (mLayer != target.mLayer) return mLayer < target.mLayer ? -1 : 1;
  if (y != target.y) return y > target.y ? -1 : 1;
  if (x != target.x) return x > target.x ? -1 : 1;
  if (mPosWeight != target.mPosWeight) return mPosWeight < target.mPosWeight ? -1 : 1;
  return 0;
}

void CanvasNode::SetCanvasParent(CanvasNode* /*parentNode*/) {}
void CanvasNode::ResetZValue() {}

void CanvasNode::AddChildNode(CanvasNode* child) {
  if (!child || std::find(childNode.begin(), childNode.end(), child) != childNode.end()) return;
  childNode.push_back(child);
  // The stable sort keeps insertion order among equal keys, so a child with the same key as this
  // node comes after the node's own entry.
  std::stable_sort(
      childNode.begin(), childNode.end(),
      [](const CanvasNode* a, const CanvasNode* b) { return a->mChildSort < b->mChildSort; });
}

void CanvasNode::RemoveChildNode(CanvasNode* child) {
  if (!child) return;
  auto it = std::find(childNode.begin(), childNode.end(), child);
  if (it != childNode.end()) childNode.erase(it);
}

std::int32_t CanvasNode::SortOrderCurNode(std::int32_t curOrders) { return curOrders; }

}  // namespace varnos
