#pragma once

#include <functional>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace engine {
class GameObject;
class WidgetGrid;
}  // namespace engine

namespace varnos {

class BraveTaskInfo;
class FinalItemUI;
class LabelWidget;
struct MsgBraveTask;

// One published brave task on the board: its name in its quality's colour, who released it, the
// gold it takes and how many wait for it. A tap opens its detail dialog.
class PubItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(PubItemUI, BetterScrollObject)

 public:
  static constexpr std::int32_t kWaitingText = 155;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabReleaser;
  engine::Ref<LabelWidget> mLabGold;
  engine::Ref<LabelWidget> mLabWaiting;

  const MsgBraveTask* nowMsg() const { return DataAs<MsgBraveTask>(); }
  void RefreshUI();
  void OnClickChallenge();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

// One of the player's brave tasks: name, description, finish award, the selection mark and the
// time left, redrawn every frame while bound.
class BraveTasktemUI : public BetterScrollObject {
  ENGINE_COMPONENT(BraveTasktemUI, BetterScrollObject)

 public:
  static constexpr std::int32_t kFinishPrefix = 137, kWaitPrefix = 138, kWaitingDes = 139;
  static constexpr float kRewardScale = 0.9f;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabTime;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<engine::GameObject> mGoSelect;
  engine::Ref<engine::WidgetGrid> mGrid;
  std::function<void(const BraveTaskInfo*)> actionChooseBraveTaskInfo;
  std::function<bool(const BraveTaskInfo*)> isSelectTask;

  const BraveTaskInfo* nowTask() const { return DataAs<BraveTaskInfo>(); }
  // The time text of a task: the wait, nothing for a finished one, or the time to finish.
  static std::string TimeText(const BraveTaskInfo& task);
  void RefreshUI();
  void OnClickChallenge();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
  void Update() override;

 private:
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
};

}  // namespace varnos
