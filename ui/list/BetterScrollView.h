#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/team/ICellList.h"
#include "platform/base/Bounds.h"
#include "platform/base/Delegate.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Plane.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventHandler.h"
#include "ui/list/BetterScrollObject.h"

namespace engine {
class ScrollBar;
class WidgetPanel;
}  // namespace engine

namespace varnos {

class UICenterBetterOnChild;

// A list of any length shown through a pool of at most MAX_CELL_COUNT copies of a template
// cell, laid out in columns (Vertical), rows (Horizontal) or a grid, on the object of a
// clipping panel. Scrolling moves this object while the panel's clip offset moves the other way;
// each frame the cells are rebound when the first visible line changed. The content drags with
// momentum, springs back at its ends, takes the wheel, and drives optional scroll bars.
class BetterScrollView : public engine::Component, public ICellList {
  ENGINE_COMPONENT(BetterScrollView, engine::Component)

 public:
  ENGINE_NESTED_ENUM(Movement, std::uint8_t, Horizontal = 0, Vertical = 1, Unrestricted = 2,
                     Custom = 3)
  ENGINE_NESTED_ENUM(SaveRefreshType, std::uint8_t, none = 0, toEnd = 1, toObject = 2)
  ENGINE_NESTED_ENUM(DragEffect, std::uint8_t, None = 0, Momentum = 1, MomentumAndSpring = 2)
  ENGINE_NESTED_ENUM(ShowCondition, std::uint8_t, Always = 0, OnlyIfNeeded = 1, WhenDragging = 2)

  using BetterScrollCallBack = std::function<void(const std::vector<BetterScrollObject*>&)>;
  using CalculationHandle = std::function<float(const void*)>;

  struct SaveRefreshData {
    SaveRefreshType type = SaveRefreshType::none;
    const void* obj = nullptr;
  };

  static constexpr std::int32_t MAX_CELL_COUNT = 100;
  static constexpr std::int32_t preInstNum = 20;
  static constexpr std::int32_t kNoDrag = -10;

  // Layout settings.
  Movement movement = Movement::Horizontal;
  engine::Vector2 customMovement{1, 0};
  engine::Vector3 scale{1, 0, 0};
  engine::Vector2 relativePositionOnReset{0, 0};
  // Raised when a drag or a coast ends and whenever the bounds are recomputed.
  engine::Action<> onDragFinished;
  std::vector<engine::EventHandler> onDragFinishedHandlers;
  engine::Ref<BetterScrollObject> TargetCell;
  float CellWidth = 200;
  float CellHeight = 60;
  std::int32_t MaxPerNum = 0;
  BetterScrollCallBack OnScrollInitFinish;
  CalculationHandle OnCalculationLength;
  engine::Ref<UICenterBetterOnChild> centerOnChild;

  // Motion settings.
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = true;
  bool smoothDragStart = true;
  bool iOSDragEmulation = true;
  float scrollWheelFactor = 0.25f;
  float momentumAmount = 35;
  engine::Ref<engine::ScrollBar> horizontalScrollBar;
  engine::Ref<engine::ScrollBar> verticalScrollBar;
  ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;

  engine::Vector3 BeginPosition;

  ~BetterScrollView() override;

  // Filling and positioning.
  void AddItem(const void* item);
  // A null list appends nothing but still refreshes.
  void AddItemList(const std::vector<const void*>* list);
  template <class T>
  void AddItemList(const std::vector<T*>& list) {
    std::vector<const void*> items(list.begin(), list.end());
    AddItemList(&items);
  }
  void ClearData();
  void ResetPosition();
  void RefreshCurrent();
  void MoveTo(const void* item);
  void ToEnd();
  // The i-th pooled cell's transform (a place in the pool, not a data index).
  engine::Transform* GetTransByIndex(int i) const override;
  // The cell that shows the item-th entry of the data list, or nullptr when none shows it now.
  engine::Transform* GetTransByItem(int item) const;
  // Destroys the pool and starts building it again over the next frames.
  void ReSetCells();

  engine::WidgetPanel* panel() const;
  std::int32_t MaxCellCount() const { return mMaxCellCount; }
  void SetMaxCellCount(std::int32_t count);
  // The content rectangle in this object's space, cached until marked stale.
  const engine::Bounds& bounds();
  const std::vector<const void*>& dataList() const { return mDataList; }
  const std::vector<BetterScrollObject*>& cells() const { return mScrollBase; }
  bool isBuilding() const { return mbReSetIng; }
  std::int32_t rowNum() const { return mRowNum; }
  std::int32_t colNum() const { return mColNum; }

  // Motion.
  virtual bool shouldMoveHorizontally();
  virtual bool shouldMoveVertically();
  virtual bool shouldMove();
  virtual void UpdateScrollbars(bool recalculateBounds);
  virtual void SetDragAmount(float x, float y, bool updateScrollbars);
  virtual void MoveRelative(const engine::Vector3& relative);
  void MoveAbsolute(const engine::Vector3& absolute);
  bool RestrictWithinBounds(bool instant);
  bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
  void DisableSpring();
  void OnPanelChange() { UpdateScrollbars(true); }
  void OnHorizontalBar();
  void OnVerticalBar();

  // Input from the drag forwarder.
  void Press(bool pressed);
  void Drag();
  void Scroll(float delta);

  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  const engine::Vector3& currentMomentum() const { return mMomentum; }
  void SetCurrentMomentum(const engine::Vector3& momentum);
  bool isPressed() const { return mPressed; }
  bool isShouldMove() const { return mShouldMove; }
  float scrollAmount() const { return mScroll; }
  // Rebinds done since the view was made (each first-visible-line change counts once).
  std::uint64_t rebindCount() const { return mRebindCount; }

  // The per-frame and after-frame steps (Update and LateUpdate), callable directly.
  void FrameStep();
  void AfterFrame(float deltaTime);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void UpdateInst();
  void UpdateRowCol();
  void UpdateCell();
  int BinarySearch(float key) const;
  void RaiseDragFinished();
  void UnsubscribeBars();
  float ScrollBarAlphaStep(engine::ScrollBar* bar, bool needed, float deltaTime);
  float CellW() const;
  float CellH() const;

  engine::Transform* mTrans = nullptr;
  engine::Ref<engine::WidgetPanel> mPanel;
  std::vector<const void*> mDataList;
  std::vector<BetterScrollObject*> mScrollBase;
  std::vector<engine::Ref<BetterScrollObject>> mScrollRefs;
  std::int32_t mMaxCellCount = 0;
  bool mbReSetIng = false;
  SaveRefreshData mSaveReData;
  std::int32_t mRowNum = 0;
  std::int32_t mColNum = 0;
  std::int32_t mLastX = -1;
  std::int32_t mLastY = -1;
  engine::Vector3 mLastLocalPos{-1, -1, -1};
  std::vector<float> mListCalculationLen;
  engine::Bounds mBounds;
  bool mCalculatedBounds = false;
  bool mBoundsKnown = false;

  bool mShouldMove = false;
  bool mPressed = false;
  engine::Vector3 mMomentum;
  float mScroll = 0;
  engine::Plane mPlane;
  engine::Vector3 mLastPos;
  std::int32_t mDragID = kNoDrag;
  engine::Vector2 mDragStartOffset;
  bool mDragStarted = false;
  bool mIgnoreCallbacks = false;

  engine::Ref<engine::ScrollBar> mSubscribedH;
  engine::Ref<engine::ScrollBar> mSubscribedV;
  engine::DelegateToken mTokenH = 0;
  engine::DelegateToken mTokenV = 0;
  std::uint64_t mRebindCount = 0;
};

}  // namespace varnos
