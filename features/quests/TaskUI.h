#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace engine {
class GameObject;
}

namespace varnos {

class LabelWidget;
class TaskInfo;

// One task of the task window's list: its name, the main-task or branch-task icon (a daily task
// shows neither) and the selection mark. The window sets the choose callback and the selection
// predicate when the list builds its cells.
class TaskUI : public BetterScrollObject {
  ENGINE_COMPONENT(TaskUI, BetterScrollObject)

 public:
  engine::Ref<engine::GameObject> mGoSelect;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<engine::GameObject> mGoMain;
  engine::Ref<engine::GameObject> mGoBranch;
  std::function<void(const TaskInfo*)> actionChooseTaskInfo;
  std::function<bool(const TaskInfo*)> isSelectTask;

  // The bound task, or nullptr.
  const TaskInfo* nowTaskInfo() const { return DataAs<TaskInfo>(); }

  // An unbound cell is left as it is.
  void RefreshUI();
  // Plays "click" and hands the bound task to the choose callback.
  void OnClickChallenge();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
