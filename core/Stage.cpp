/*
 * Creates stages, runs their state machine, loads their scenes and replaces one stage by the next.
 * Entering "start" runs OnInitScene, whose completion queues the run event that leads to
 * "mainloop"; a change request then leads to "changeStage", where the old stage is destroyed and
 * its successor made. Scene loading is a routine spread over many frames, so its late callbacks
 * hold a Ref to the stage and do nothing once it is gone. Steps that should not wait for the paced
 * frame time raise FrameWake.
 */
#include "core/Stage.h"

#include <algorithm>

#include "core/IRootServices.h"
#include "core/fsm/FsmEventTransition.h"
#include "core/fsm/FsmMachine.h"
#include "core/fsm/FsmState.h"
#include "core/timers/TimerManager.h"
#include "platform/base/FrameWake.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Template.h"

namespace varnos {

namespace {

IRootServices* Services() { return IRootServices::current(); }

}  // namespace

Stage* Stage::CreateStage(std::string_view stageName) {
  const std::string name(stageName);
  auto stored = engine::Resources::Load<engine::Template>(kStageFolder + name);
  if (!stored) {
    engine::Log::Error("Stage: there is no stage object " + std::string(kStageFolder) + name);
    return nullptr;
  }
  engine::GameObject* object = stored->Instantiate();
  if (!object) {
    engine::Log::Error("Stage: the stage object " + name + " cannot be made");
    return nullptr;
  }
  object->SetName(name);
  // The stage object may already carry its component; otherwise one is added by class name. The
  // cast gives null for a component that is not a Stage, and the object is then destroyed again.
  Stage* stage = dynamic_cast<Stage*>(object->GetComponent(name));
  if (!stage) stage = dynamic_cast<Stage*>(object->AddComponent(name));
  if (!stage) {
    engine::Log::Error("Stage: " + name + " is not a stage");
    engine::Object::Destroy(object);
    return nullptr;
  }
  // Set only after all checks, so a failed creation leaves the current stage as it was.
  curstage_ = engine::Ref<Stage>(stage);
  // It starts in the next frame.
  engine::FrameWake::Raise();
  return stage;
}

StageType Stage::GetCurStageType() {
  Stage* stage = curstage();
  return stage ? stage->stageType() : StageType::None;
}

void Stage::Awake() {
  FSMBase::Awake();
  gameObject()->DontDestroyOnLoad();
  // A class whose name is not a member of StageType gets None.
  mSagetype = engine::EnumParse<StageType>(TypeName()).value_or(StageType::None);
}

void Stage::Start() {
  // An OnInitStage that returns false leaves the machine unstarted, so "start" is not entered from
  // here.
  if (OnInitStage() && stateMachine()) stateMachine()->Start();
}

void Stage::Update() {
  if (wakeFrames_ > 0) {
    --wakeFrames_;
    engine::FrameWake::Raise();
  }
  if (stateMachine()) stateMachine()->Update();
}

void Stage::WakeNextFrames(int count) {
  if (count <= 0) return;
  engine::FrameWake::Raise();
  // The first frame is raised at once and Update raises the rest: a count of 2 stores 1, which the
  // next Update uses up. The larger value wins, so a short request cannot cut a longer one.
  wakeFrames_ = std::max(wakeFrames_, count - 1);
}

void Stage::OnDestroy() {
  // When stages change, the next one may already be current by the time this one is destroyed, and
  // it must not be cleared.
  if (curstage_.get() == this) curstage_.reset();
}

void Stage::InitStateMachine() {
  fsm::Machine* machine = stateMachine();
  // The handlers are pointers to virtual members, so a subclass override is the one that runs.
  auto bind = [this](fsm::State& state, auto enter, auto exit, auto update) {
    state.onEnter = [this, enter](fsm::State* from, fsm::State* to, fsm::Event& event) {
      (this->*enter)(from, to, event);
    };
    state.onExit = [this, exit](fsm::State* from, fsm::State* to, fsm::Event& event) {
      (this->*exit)(from, to, event);
    };
    state.onAction = [this, update](fsm::State* current) { (this->*update)(current); };
  };
  auto start = fsm::State::Make("start", machine);
  bind(*start, &Stage::EnterStartState, &Stage::ExitStartState, &Stage::UpdateStartState);
  auto run = fsm::State::Make("mainloop", machine);
  bind(*run, &Stage::EnterRunState, &Stage::ExitRunState, &Stage::UpdateRunState);
  auto change = fsm::State::Make("changeStage", machine);
  bind(*change, &Stage::EnterChangeStageState, &Stage::ExitChangeStageState,
       &Stage::UpdateChangeStageState);
  mainloop_ = run.get();
  start->Add<fsm::EventTransition>(run.get(), kRunEvent);
  run->Add<fsm::EventTransition>(change.get(), kChangeStageEvent);
  change->Add<fsm::EventTransition>(run.get(), kRunEvent);
}

// A queued event is handled in the stage's next update: that frame need not wait for its turn.
void Stage::Send(std::int32_t eventId) {
  if (!stateMachine()) return;
  stateMachine()->Send(eventId);
  engine::FrameWake::Raise();
}

void Stage::ChangeStage(StageType type, std::string tileMapName, EventArgsPtr stageArgs) {
  // Runs at once, before the machine handles the queued request; its result is not used.
  OnResetScene();
  if (stateMachine()) {
    stateMachine()->Send(
        std::make_shared<ChangeStageState>(std::move(tileMapName), type, std::move(stageArgs)));
    engine::FrameWake::Raise();
  }
}

void Stage::RunState() {
  // OnInitScene may complete many frames later, when this stage can already be gone.
  OnInitScene([ref = engine::Ref<Stage>(this)] {
    if (Stage* stage = ref.get()) stage->Send(kRunEvent);
  });
}

void Stage::EnterStartState(fsm::State*, fsm::State*, fsm::Event&) { RunState(); }

void Stage::EnterChangeStageState(fsm::State*, fsm::State*, fsm::Event& event) {
  // Only a ChangeStageState carries a target. Entered with another event, the stage lives on, and
  // a run event takes it back to "mainloop".
  auto* change = dynamic_cast<ChangeStageState*>(&event);
  if (!change) return;
  ReplaceStage(change->stageType, change->tileMapName, change->stageArgs);
}

void Stage::ReplaceStage(StageType type, std::string tileMapName, EventArgsPtr stageArgs) {
  // The callback owns its copies of the arguments, so OnDestroyStage can clear stageArgs_ without
  // taking them from the next stage.
  OnDestroyStage(false, [ref = engine::Ref<Stage>(this), type, tileMapName = std::move(tileMapName),
                         stageArgs = std::move(stageArgs)] {
    Stage* self = ref.get();
    if (!self) return;
    engine::Object::Destroy(self->gameObject());
    const StageType last = self->stageType();
    const std::string lastScene = self->sceneName();
    Stage* next = CreateStage(engine::EnumName(type));
    if (!next) return;
    // The new stage starts only in the next frame, so these values are in place when its Start
    // runs.
    next->SetLastSceneName(lastScene);
    next->lastStage = last;
    next->SetStageArgs(stageArgs);
    next->SetTileMapName(tileMapName);
  });
}

void Stage::OnDestroyStage(bool, std::function<void()> completion) {
  stageArgs_.reset();
  if (completion) completion();
}

void Stage::PreLoading(std::function<void(float)> progress, std::function<void()> completion) {
  if (progress) progress(1.0f);
  if (completion) completion();
}

// Records are kept per stage type and outside the stage, so a later stage of the same type can
// fetch them. A second record for a type replaces the first.
void Stage::AddRecord(EventArgsPtr args) { (*recordArgs_)[mSagetype] = std::move(args); }

// Moves the record out and erases its entry, so it is handed over once. PopRecord with the wrong
// type returns null and the record is used up all the same.
EventArgsPtr Stage::TakeRecord() {
  auto& records = *recordArgs_;
  auto it = records.find(mSagetype);
  if (it == records.end()) return nullptr;
  EventArgsPtr record = std::move(it->second);
  records.erase(it);
  return record;
}

void Stage::LoadScene(const std::string& sceneName, std::function<void()> completion) {
  // ReplaceStage passes this name on as the next stage's lastSceneName_, by which the routine
  // recognises a scene that is already loaded.
  sceneName_ = sceneName;
  StartRoutine(LoadSceneRoutine(sceneName, std::move(completion)));
}

// Takes one of three ways: the same scene again, a built-in scene, or a scene from a bundle. All
// end in OnBuildScene with FinalStep; a failure goes to SceneFailed instead, and the completion
// does not run. The name is taken by value because the routine outlives the call that started it.
engine::Routine Stage::LoadSceneRoutine(std::string name, std::function<void()> completion) {
  IRootServices* services = Services();
  if (services) services->OpenWindow(kLoadingWindow);
  if (name == lastSceneName_) {
    // Already loaded: only the release of what nothing uses any more.
    OnReleaseScene();
    // A named awaiter: GCC destroys a temporary one holding a shared_ptr twice.
    engine::WaitOperation release{engine::Resources::UnloadUnusedAssets()};
    co_await release;
    OnBuildScene(FinalStep(std::move(completion)));
    co_return;
  }
  if (engine::SceneManager::IsBuiltInScene(name)) {
    auto load = engine::SceneManager::LoadSceneAsync(name);
    while (!load->isDone()) {
      // Looked up anew on each pass, since the services may have changed while the routine was
      // suspended.
      if ((services = Services())) services->SetLoadingProgress(load->progress());
      WakeNextFrames(1);
      co_await engine::NextFrame{};
    }
    if (!load->error().empty()) {
      SceneFailed("the scene " + name + " cannot be loaded: " + load->error());
      co_return;
    }
    OnChangeSceneComplete();
    // Two wakes for the two frame waits that follow.
    WakeNextFrames(2);
    co_await engine::NextFrame{};
    engine::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};
    OnBuildScene(FinalStep(std::move(completion)));
    co_return;
  }
  // A scene of its own bundle.
  auto answered = std::make_shared<int>(0);  // 0 waiting, 1 had, 2 failed
  // For a scene named "A" this is "Scene/A.bundle".
  const std::string bundle = kSceneFolder + name + kBundleExtension;
  if (services) {
    // The flag is shared, so an answer that arrives after the routine has ended still writes to
    // live memory. Without services the download counts as failed at once.
    services->DownloadSceneBundle(bundle, [answered](bool ok) { *answered = ok ? 1 : 2; });
  } else {
    *answered = 2;
  }
  while (*answered == 0) co_await engine::NextFrame{};
  if (*answered != 1) {
    SceneFailed("the scene bundle " + bundle + " cannot be had");
    co_return;
  }
  auto preloaded = std::make_shared<bool>(false);
  // The base PreLoading completes inside this call, so the wait below ends at once; an override
  // may take several frames.
  PreLoading(nullptr, [preloaded] { *preloaded = true; });
  while (!*preloaded) co_await engine::NextFrame{};
  auto load = engine::SceneManager::LoadSceneAsync(name);
  while (!load->isDone()) {
    WakeNextFrames(1);
    co_await engine::NextFrame{};
  }
  if (!load->error().empty()) {
    SceneFailed("the scene " + name + " cannot be loaded: " + load->error());
    co_return;
  }
  OnChangeSceneComplete();
  engine::WaitOperation release{engine::Resources::UnloadUnusedAssets()};
  co_await release;
  OnBuildScene(FinalStep(std::move(completion)));
}

std::function<void()> Stage::FinalStep(std::function<void()> completion) {
  return [ref = engine::Ref<Stage>(this), completion = std::move(completion)] {
    if (Stage* stage = ref.get()) stage->FinishLoad(completion);
  };
}

void Stage::FinishLoad(const std::function<void()>& completion) {
  WakeNextFrames(1);
  // The window goes one frame after the completion has run. The callback captures nothing of the
  // stage, so it also works if the stage is gone by then.
  TimerManager::StartFramer(1, TimeMode::Once, [] {
    if (IRootServices* services = Services()) services->DestroyWindow(kLoadingWindow);
  });
  if (completion) completion();
}

void Stage::SceneFailed(const std::string& why) {
  engine::Log::Error("Stage: " + why);
  IRootServices* services = Services();
  if (services) {
    services->DestroyWindow(kLoadingWindow);
    services->ShowNotice(kSceneFailedNotice);
  }
  // Without its scene the stage cannot go on; the login stage needs none of its own.
  if (mSagetype == StageType::LoginStage) return;
  ReplaceStage(StageType::LoginStage, "", nullptr);
}

}  // namespace varnos
