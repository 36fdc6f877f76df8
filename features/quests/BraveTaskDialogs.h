#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/team/MsgBraveTask.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Toggle;
class WidgetGrid;
}  // namespace engine

namespace varnos {

class FinalItemUI;
class ItemInfo;
class LabelWidget;
class SpriteWidget;

// A published brave task in full, from which the player takes it. Parameter: the board entry
// (a copy).
class BraveTaskDetailWindow : public MyWindow {
  ENGINE_COMPONENT(BraveTaskDetailWindow, MyWindow)

 public:
  static constexpr std::int32_t kAcceptFull = 111, kNoGold = 3;
  static constexpr std::int32_t kPlainAction = 135, kRareAction = 136;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabReleaser;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabAction;
  engine::Ref<engine::WidgetGrid> mGrid;

  const MsgBraveTask& entry() const { return mMsg; }
  void OnClickAccept();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override { mbIndependent = true; }
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
  MsgBraveTask mMsg;
};

// One of the two release items: its name, icon and how many the bag holds; its toggle is the
// choice between the two.
class BraveTaskReleaseUI : public engine::Component {
  ENGINE_COMPONENT(BraveTaskReleaseUI, engine::Component)

 public:
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabCount;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<engine::Toggle> mToggle;

  const std::shared_ptr<ItemInfo>& itemInfo() const { return mItemInfo; }
  bool isSelect() const;
  void SetInfo(std::int32_t itemId);
  void OnClickChoose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 private:
  std::shared_ptr<ItemInfo> mItemInfo;
};

// Spends a release item to put a new brave task on the board ("cReleaseTask"); stays open.
class BraveTaskReleaseWindow : public MyWindow {
  ENGINE_COMPONENT(BraveTaskReleaseWindow, MyWindow)

 public:
  static constexpr std::int32_t kPlainItem = 40114, kRareItem = 40115;
  static constexpr std::int32_t kReleaseFull = 110, kNoItem = 1;

  std::vector<engine::Ref<BraveTaskReleaseUI>> mListReleaseUI;

  void OnRefreshUI();
  void OnClickRelease();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override { OnRefreshUI(); }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void OnItemChange(std::shared_ptr<ItemInfo> item, std::int32_t count);
};

// What the server put on the board for a release: the task, its time left there and the
// release award. Parameters: (the task row id, the release time in server seconds), copied from
// the answer, which the dispatcher reuses.
class BraveTaskReleaseSuccessWindow : public MyWindow {
  ENGINE_COMPONENT(BraveTaskReleaseSuccessWindow, MyWindow)

 public:
  static constexpr float kRewardScale = 0.9f;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabTime;
  engine::Ref<engine::WidgetGrid> mGrid;

  std::int32_t taskConfig() const { return mTaskConfig; }
  std::int64_t releaseTime() const { return mReleaseTime; }
  float secondsLeft() const { return mSecondsLeft; }
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override { mbIndependent = true; }
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnUpdate() override;

 private:
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
  std::int32_t mTaskConfig = 0;
  std::int64_t mReleaseTime = 0;
  // Left on the board when the dialog opened; the clock takes it down from there.
  std::int64_t mEnd = 0;
  float mSecondsLeft = 0;
  bool mShown = false;
};

}  // namespace varnos
