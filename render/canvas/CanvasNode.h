#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/objects/Component.h"

namespace varnos {

// A small sort tree beside the canvases: each node lists itself among its children, sorted by
// child sort, and numbers the tree depth first. It takes no part in the draw order.
class CanvasNode : public engine::Component {
  ENGINE_COMPONENT(CanvasNode, engine::Component)

 public:
  std::function<void()> resetSort;
  int x = 0;
  int y = 0;
  CanvasNode* parent = nullptr;
  std::vector<CanvasNode*> childNode;
  std::int32_t index = 0;
  std::int32_t slor = 0;

  virtual bool isActorCanves() const { return false; }

  std::int32_t layer() const { return mLayer; }
  void SetLayer(std::int32_t v);
  std::int32_t xPos() const { return mXPos; }
  void SetXPos(std::int32_t v);
  std::int32_t yPos() const { return mYPos; }
  void SetYPos(std::int32_t v);
  std::int32_t posWeight() const { return mPosWeight; }
  void SetPosWeight(std::int32_t v);
  std::int32_t childSort() const { return mChildSort; }
  void SetChildSort(std::int32_t v);
  std::int32_t topX() const { return mXPos; }
  std::int32_t bottomX() const { return mXPos; }
  std::int32_t topY() const { return mYPos; }
  std::int32_t bottomY() const { return mYPos; }

  std::int32_t SortOrders(std::int32_t lastOrders);
  int SortRule(const CanvasNode& target) const;
  virtual void SetCanvasParent(CanvasNode* parentNode);
  virtual void ResetZValue();
  virtual void AddChildNode(CanvasNode* child);
  virtual void RemoveChildNode(CanvasNode* child);
  virtual std::int32_t SortOrderCurNode(std::int32_t curOrders);
  void JoinCanvasRoot() {}
  void JoinCanvasRoot(int /*xPos*/, int /*yPos*/, int /*layer*/) {}

 protected:
  void Awake() override;

 private:
  void Changed();
  void UpdateCell();
  std::int32_t mLayer = 0;
  std::int32_t mXPos = 0;
  std::int32_t mYPos = 0;
  std::int32_t mPosWeight = 0;
  std::int32_t mChildSort = 0;
};

}  // namespace varnos
