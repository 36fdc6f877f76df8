#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/MoveDirection.h"
#include "core/events/EventListener.h"
#include "data/team/PropertyName.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "ui/window/MyWindow.h"

namespace engine {
class ProgressBar;
class Transform;
}  // namespace engine

namespace varnos {

class ButtonWidget;
class LabelWidget;
class MainPartnerUI;
class PartnerInfo;
class SpriteWidget;
struct EventArgs;

// The screen over the map in every town and dungeon: the walking pad, the attack and action
// buttons, the bag, the automatic-combat switch, the vitality bar, the task tracker and one cell
// per formation partner. It plays no turn itself: taps become the round's operations (a facing
// or a step through the team's direction action; the bus events Attack, TalkNpc and LiveSkill).
// A short tap on a walking button asks for one step; holding it kHoldTime or dragging from it
// turns the pad into a joystick that asks for a step in the finger's quadrant every frame.
class MainWindow : public MyWindow {
  ENGINE_COMPONENT(MainWindow, MyWindow)

 public:
  static constexpr float kHoldTime = 0.2f;
  // The interface's height in units, and the pad's half extent.
  static constexpr float kUiHeight = 720.0f;
  static constexpr float kPadHalf = 104.0f;

  engine::Ref<SpriteWidget> mSprPartnerBg;
  std::vector<engine::Ref<MainPartnerUI>> mListMainPartnerUI;
  engine::Ref<engine::ProgressBar> mSliVp;
  engine::Ref<engine::Transform> mTrBag;
  engine::Ref<engine::Transform> mTrLsOp;
  engine::Ref<SpriteWidget> mSprLsOp;
  engine::Ref<engine::Transform> mTrAttack;
  std::vector<engine::Ref<ButtonWidget>> mListButton;
  engine::Ref<engine::Transform> mWidgetWalk;
  engine::Ref<engine::Transform> mTrWalkCenter;
  engine::Ref<engine::Transform> mTrNewbieTask;
  engine::Ref<LabelWidget> mLabTaskName;
  engine::Ref<LabelWidget> mLabTaskCondition;
  engine::Ref<engine::Transform> mTrAoto;
  engine::Ref<LabelWidget> mLabAotoName;

  bool isPressMove() const { return mbPressMove; }
  void set_isPressMove(bool value);
  MoveDirection pressMoveDirection() const { return mPressMoveDirection; }
  void set_pressMoveDirection(MoveDirection dir);
  // The screen point the joystick measures from, fixed when hold mode begins.
  const engine::Vector3& holdCentre() const { return mTempMousePosition; }

  // The template's buttons.
  void OnClickWalk(int dir);
  void OnPressWalk(int dir, bool pressed);
  void OnDragStartWalk(int dir);
  void OnAttack();
  void OnLsOp();
  void OnClickBag();
  void OnClickAoto();
  void OnClickNewbie();
  // The vitality tips: now, maximum, used today, the daily limit and the title's bonus.
  void OnClickVpTips();
  // The vitality explanation in the tips window (the partner detail window shows it too).
  static void ShowVpTips();
  void OnClickPartner(const std::shared_ptr<PartnerInfo>& partner);

  // Layout for a screen of that size: the pad's anchor and the two buttons' x.
  void Layout(float width, float height);
  // Layout for the UI camera's screen: on opening and on every screen resize while open.
  void LayoutForScreen();
  void RefreshPartners();
  void RefreshVp();
  void RefreshAoto();
  void RefreshLsOp();
  // The first accepted task of the main line, else of a branch, else a daily one.
  void RefreshTask();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOperateRelatedWindow() override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;
  void OnUpdate() override;

 private:
  void OnCombatRound(const EventArgs* e);
  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void OnMoveDirectionChange(MoveDirection old, MoveDirection now);
  void OnTaskRefresh() { RefreshTask(); }
  void OnPartnerPropertyChange(PartnerInfo* partner, PropertyName name);
  void ShowButton(MoveDirection dir, bool pressed);
  engine::Vector3 WalkCentreOnScreen() const;

  bool mbPressMove = false;
  // Real time of a pending press (0: none).
  double mTempTimeMove = 0;
  engine::Vector3 mTempMousePosition;
  MoveDirection mPressMoveDirection = MoveDirection::Forward;
  bool mPointerWasDown = false;
  std::vector<bool> mDragging = std::vector<bool>(4, false);
  EventListener mEventListener;
  bool mSubscribed = false;
  bool mResizeSubscribed = false;
};

}  // namespace varnos
