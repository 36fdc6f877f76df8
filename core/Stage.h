#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/StageType.h"
#include "core/events/EventArgs.h"
#include "core/fsm/FSMBase.h"
#include "core/fsm/FsmEvent.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Routine.h"
#include "platform/objects/RuntimeInstance.h"

namespace varnos {

class ITileMap;

// The client's top-level mode. Exactly one stage is current; it is made from the stage object
// "Stage/<class name>", survives scene loads and drives itself with its own state machine:
// "start" (loads what it needs, then RunState), "mainloop" (the subclasses' states hang below
// it) and "changeStage" (destroys itself and makes the next stage). Subclasses attach their
// behaviour through the virtual hooks. Main thread only.
class Stage : public FSMBase {
  ENGINE_COMPONENT(Stage, FSMBase)

 public:
  static constexpr std::int32_t kRunEvent = 1002;
  static constexpr std::int32_t kChangeStageEvent = 1003;
  // The notice shown when a scene cannot be had; the client then goes back to the login stage.
  static constexpr std::int32_t kSceneFailedNotice = 900007;
  static constexpr const char* kStageFolder = "Stage/";
  static constexpr const char* kSceneFolder = "Scene/";
  static constexpr const char* kBundleExtension = ".bundle";
  static constexpr const char* kLoadingWindow = "LoadingWindow";

  // The change request, queued to the stage's machine.
  struct ChangeStageState : fsm::Event {
    ChangeStageState(std::string map, StageType type, EventArgsPtr args)
        : fsm::Event(kChangeStageEvent),
          tileMapName(std::move(map)),
          stageType(type),
          stageArgs(std::move(args)) {}
    std::string tileMapName;
    StageType stageType;
    EventArgsPtr stageArgs;
  };

  // The current stage, or nullptr.
  static Stage* curstage() { return curstage_.get(); }
  // The live stage of a tile map, or nullptr: the map stage holds it from its creation to its
  // destruction, also while the next stage is already current.
  static Stage* mapStage() { return mapStage_.get(); }
  // Makes the stage of that class name and makes it current; nullptr (logged) when there is no
  // stage object for it or its object carries no stage.
  static Stage* CreateStage(std::string_view stageName);
  template <class T>
  static T* CreateStage() {
    return dynamic_cast<T*>(CreateStage(T::StaticTypeName()));
  }
  // Asks the current stage to change to the stage of class T; nothing without a current stage.
  // Returns the current stage as a T (the new one does not exist yet).
  template <class T>
  static T* ChangeStage(std::string tileMapName, EventArgsPtr stageArgs) {
    Stage* stage = curstage();
    if (!stage) return nullptr;
    if (auto type = engine::EnumParse<StageType>(T::StaticTypeName())) {
      stage->ChangeStage(*type, std::move(tileMapName), std::move(stageArgs));
    }
    return dynamic_cast<T*>(stage);
  }
  template <class T>
  static T* GetStage() {
    return dynamic_cast<T*>(curstage());
  }
  static StageType GetCurStageType();

  // OnResetScene, then the change event is queued (handled only in "mainloop").
  void ChangeStage(StageType type, std::string tileMapName, EventArgsPtr stageArgs);
  // OnInitScene, whose completion queues the run event.
  void RunState();
  // Loads a scene (built in, or from its bundle under "Scene/") behind the loading window, then
  // OnBuildScene; the completion runs after that, and the loading window goes one frame later.
  void LoadScene(const std::string& sceneName, std::function<void()> completion);

  void AddRecord(EventArgsPtr args);
  template <class T>
  std::shared_ptr<const T> PopRecord() {
    EventArgsPtr record = TakeRecord();
    return std::dynamic_pointer_cast<const T>(record);
  }

  StageType lastStage = StageType::None;
  const std::string& lastSceneName() const { return lastSceneName_; }
  void SetLastSceneName(std::string name) { lastSceneName_ = std::move(name); }
  const std::string& sceneName() const { return sceneName_; }
  void SetSceneName(std::string name) { sceneName_ = std::move(name); }
  const std::string& tileMapName() const { return tileMapName_; }
  void SetTileMapName(std::string name) { tileMapName_ = std::move(name); }
  const EventArgsPtr& stageArgs() const { return stageArgs_; }
  void SetStageArgs(EventArgsPtr args) { stageArgs_ = std::move(args); }
  StageType stageType() const { return mSagetype; }
  fsm::State* mainloop() const { return mainloop_; }
  // The tile map of the stage's loaded map; none for the stages without a map.
  virtual ITileMap* GetTileMap() const { return nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitStateMachine() override;
  virtual bool OnInitStage() { return true; }
  // Clears the stage arguments, then calls the completion when there is one.
  virtual void OnDestroyStage(bool restart, std::function<void()> completion);
  virtual void OnChangeSceneComplete() {}
  virtual void OnBuildScene(std::function<void()> completion) {
    if (completion) completion();
  }
  virtual void OnInitScene(std::function<void()> completion) {
    if (completion) completion();
  }
  virtual void OnRunStart() {}
  virtual bool OnResetScene() { return true; }
  // Reports progress 1, then calls the completion.
  virtual void PreLoading(std::function<void(float)> progress, std::function<void()> completion);
  // The release step of a reload of the same scene drops what the map stage holds of it.
  virtual void OnReleaseScene() {}

  virtual void EnterStartState(fsm::State* from, fsm::State* to, fsm::Event& event);
  virtual void ExitStartState(fsm::State*, fsm::State*, fsm::Event&) {}
  virtual void UpdateStartState(fsm::State*) {}
  virtual void EnterRunState(fsm::State*, fsm::State*, fsm::Event&) { OnRunStart(); }
  virtual void ExitRunState(fsm::State*, fsm::State*, fsm::Event&) {}
  virtual void UpdateRunState(fsm::State*) {}
  virtual void EnterChangeStageState(fsm::State* from, fsm::State* to, fsm::Event& event);
  virtual void ExitChangeStageState(fsm::State*, fsm::State*, fsm::Event&) {}
  virtual void UpdateChangeStageState(fsm::State*) {}

  // Ends this stage and makes the stage of that kind, as a change does once "changeStage" is
  // entered.
  void ReplaceStage(StageType type, std::string tileMapName, EventArgsPtr stageArgs);
  // Queues an event to this stage's machine.
  void Send(std::int32_t eventId);
  // The next `count` frames are steps of a load: each comes at once, not at its paced time.
  void WakeNextFrames(int count);
  // A map stage's claim on mapStage (made when it is created) and its release.
  void HoldMapStage() { mapStage_ = engine::Ref<Stage>(this); }
  void ReleaseMapStage() {
    if (mapStage_.get() == this) mapStage_.reset();
  }

 private:
  engine::Routine LoadSceneRoutine(std::string sceneName, std::function<void()> completion);
  std::function<void()> FinalStep(std::function<void()> completion);
  void FinishLoad(const std::function<void()>& completion);
  void SceneFailed(const std::string& why);
  EventArgsPtr TakeRecord();

  static inline engine::RuntimeInstance<Stage> curstage_;
  static inline engine::RuntimeInstance<Stage> mapStage_;
  static inline engine::PerRuntime<std::map<StageType, EventArgsPtr>> recordArgs_;

  std::string lastSceneName_;
  std::string sceneName_;
  std::string tileMapName_;
  EventArgsPtr stageArgs_;
  StageType mSagetype = StageType::None;
  fsm::State* mainloop_ = nullptr;
  int wakeFrames_ = 0;
};

}  // namespace varnos
