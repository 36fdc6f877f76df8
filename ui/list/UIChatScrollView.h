#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Plane.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "ui/list/ChatObjData.h"

namespace engine {
class WidgetPanel;
}

namespace varnos {

class ChatScrollObj;

// A chat-style list of entries of different sizes, each shown by a cell from a template the
// entry names. Entries are measured when they get a cell and placed one after the other from an
// edge of the clipping panel on the same object; only those that meet the visible area have
// cells (pooled per template, never destroyed). Positions are kept relative to the neighbouring
// entry, so the view jumps to an end by composing again from it. Scrolling moves this object
// while the panel's clip offset moves the other way. A press grabs content that does not fit,
// a drag moves it, a release coasts with decaying momentum, and content past an end meets
// resistance and springs back.
class UIChatScrollView : public engine::Component {
  ENGINE_COMPONENT(UIChatScrollView, engine::Component)

 public:
  ENGINE_NESTED_ENUM(Movement, std::uint8_t, Horizontal = 0, Vertical = 1)
  ENGINE_NESTED_ENUM(HorizontalPivot, std::uint8_t, Left = 0, Right = 1)
  ENGINE_NESTED_ENUM(VerticalPivot, std::uint8_t, Up = 0, Down = 1)

  // The template path of the cell that shows an item.
  using PrefabPath = std::function<std::string(const void* item)>;
  static constexpr std::int32_t kNoDrag = -10;
  // Where pooled cells wait.
  static constexpr float kParked = 1000000;

  Movement movement = Movement::Horizontal;
  float momentumAmount = 35;
  HorizontalPivot horizontalPivot = HorizontalPivot::Left;
  VerticalPivot verticalPivot = VerticalPivot::Up;
  float space = 0;
  float scrollWheelFactor = 0.25f;
  float dampenStrength = 9;
  std::function<void(bool)> toEndNotif;
  // Every newly made cell (not pooled cells taken again).
  std::function<void(ChatScrollObj*)> createScrollobj;
  bool smoothDragStart = true;
  float offset = 0;

  // Adding and clearing.
  void AddObj(const void* item, const PrefabPath& prefabPath);
  void AddObjList(const std::vector<const void*>& items, const PrefabPath& prefabPath);
  void AddToEnd(const void* item, const PrefabPath& prefabPath);
  void AddToEnds(const std::vector<const void*>& items, const PrefabPath& prefabPath);
  void Clear();

  // Jumping and resizing.
  void ToTop();
  void ToLow();
  void MoveToEnd(bool inside);
  void MoveToStart(bool inside);
  void SetViewHeight(float height);
  void SetViewWidth(float width);
  void ForwardComposing(int index, std::int32_t& counter);

  // Moving and composing.
  void MoveRelative(const engine::Vector3& relative);
  void MoveAbsolute(const engine::Vector3& absolute);
  bool LegalMove(const engine::Vector3& relative) const;
  bool CalculateShouldMove() const;
  void ForwardAddScrollObj(const engine::Vector3& minBounds, const engine::Vector3& maxBounds,
                           int index, float pivot, std::int32_t& counter,
                           std::optional<float> lastPostionXY);
  void BackwardsAddScrollObj(const engine::Vector3& minBounds, const engine::Vector3& maxBounds,
                             int index, float pivot, std::int32_t& counter,
                             std::int32_t& curIndexOut, std::optional<float> lastPostionXY);
  bool CreateScrollObj(const engine::Vector3& minBounds, const engine::Vector3& maxBounds,
                       int index, float pivot, float curPostionXY, bool forward,
                       engine::Bounds& bounds);
  void RefreshPostion(ChatObjData& entry, bool forward, float pivot, float position,
                      engine::Bounds& bounds);
  void RecycleObj();
  void RecycleObj(int index);
  float GetPivot(const engine::Vector3& minBounds, const engine::Vector3& maxBounds) const;
  float GetViewLength(const engine::Vector3& minBounds, const engine::Vector3& maxBounds) const;
  float GetViewStartPos(const engine::Vector3& minBounds, const engine::Vector3& maxBounds) const;
  // The viewport's corners in this object's space, taken now.
  void GetViewport(engine::Vector3& minBounds, engine::Vector3& maxBounds) const;

  // State.
  void ToEndNotif();
  bool isToEnd() const { return mIsToEnd; }
  void SetIsToEnd(bool toEnd);
  engine::WidgetPanel* panel() const;
  engine::Vector2 size() const;
  const std::vector<ChatObjData>& entries() const { return chatObjData; }
  std::int32_t curIndex() const { return mCurIndex; }
  std::int32_t showCount() const { return mShowCount; }
  bool canMove() const { return mCanMove; }
  // Cells waiting in the pool of a template.
  std::size_t pooledCount(const std::string& prefabPath) const;

  // Motion.
  void Press(bool pressed);
  void Drag();
  void Scroll(float delta);
  engine::Vector3 CalculateConstrainOffset() const;
  bool isPressed() const { return mPressed; }
  bool isShouldMove() const { return mShouldMove; }
  bool isSpringing() const { return startSprint; }
  const engine::Vector3& momentum() const { return mMomentum; }
  float scrollAmount() const { return mScroll; }
  // The spring-back step (Update) and the coasting step (LateUpdate), by real frame time.
  void SpringStep(float deltaTime);
  void CoastStep(float deltaTime);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool Vertical() const { return movement == Movement::Vertical; }
  float Leading(const engine::Vector3& min, const engine::Vector3& max) const;
  float Far(const engine::Vector3& min, const engine::Vector3& max) const;
  // The entry's extent along the axis plus the gap.
  float Advance(const engine::Bounds& b) const;
  void Append(const void* item, const PrefabPath& prefabPath);
  void StopMotion();
  ChatScrollObj* TakeCell(const ChatObjData& entry);

  engine::Transform* mTrans = nullptr;
  engine::Ref<engine::WidgetPanel> mPanel;
  std::vector<ChatObjData> chatObjData;
  std::map<std::string, std::vector<engine::Ref<ChatScrollObj>>, std::less<>> chatScrollObj;
  std::int32_t mCurIndex = 0;
  std::int32_t mShowCount = 0;
  bool mCanMove = false;
  bool mIsToEnd = true;

  bool mPressed = false;
  std::int32_t mDragID = kNoDrag;
  engine::Plane mPlane;
  engine::Vector3 mLastPos;
  bool mDragStarted = false;
  engine::Vector2 mDragStartOffset;
  float mScroll = 0;
  engine::Vector3 mMomentum;
  engine::Vector3 mSpring;
  engine::Vector3 mTragetSpring;
  bool startSprint = false;
  bool mShouldMove = false;
};

}  // namespace varnos
