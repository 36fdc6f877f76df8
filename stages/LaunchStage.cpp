/*
 * Leads the client from start to login through four states: version check, language, configuration
 * tables, and the change to the login stage. InitStateMachine links them with events, and the code
 * of each state sends the event that leads on. The version check and the download answer through
 * callbacks that hold a weak reference and a serial, so an answer for a destroyed stage or an
 * earlier attempt is dropped. The table state instead polls LoaderManager. A failed check or
 * download leads back to OnCheckVersion, a failed table load to StartLoadConfig, each after the
 * player confirms.
 */
#include "stages/LaunchStage.h"

#include "core/GameSetting.h"
#include "core/IRootServices.h"
#include "core/MainGame.h"
#include "core/base/Debuger.h"
#include "core/fsm/FsmEventTransition.h"
#include "core/fsm/FsmMachine.h"
#include "core/fsm/FsmState.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "net/transport/MsgManager.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "render/canvas/ParticlePool.h"
#include "stages/LoginStage.h"

namespace varnos {

namespace {

IRootServices* Services() { return IRootServices::current(); }

// The stages after which EnterStartState loads the empty scene before the launch states run.
bool BackFromMap(StageType last) {
  return last == StageType::CreateRoleStage || last == StageType::DungeonStage ||
         last == StageType::TownStage;
}

// The cancel action of each notice this stage shows.
void Quit() {
  engine::Log::Info("LaunchStage: the player chose to quit");
  engine::Application::Quit();
}

}  // namespace

bool LaunchStage::OnInitStage() {
  ParticlePool::Instance().PreloadLogin();
  Stage::OnInitStage();
  if (MainGame* root = MainGame::Instance()) {
    // On the root object the loader is found again if it is already there, so entering this stage
    // twice adds no second one. Without a root, the stage's own object carries it, unless an
    // instance exists elsewhere.
    root->gameObject()->GetOrAddComponent<LoaderManager>();
  } else if (!LoaderManager::Instance()) {
    gameObject()->AddComponent<LoaderManager>();
  }
  return true;
}

void LaunchStage::EnterStartState(fsm::State*, fsm::State*, fsm::Event&) {
  if (BackFromMap(lastStage)) {
    // RunState waits for the scene to finish loading; by then the stage may be gone, hence the
    // reference instead of a plain `this`.
    LoadScene("Empty", [ref = engine::Ref<LaunchStage>(this)] {
      if (LaunchStage* stage = ref.get()) stage->RunState();
    });
  } else {
    RunState();
  }
}

void LaunchStage::InitStateMachine() {
  Stage::InitStateMachine();
  fsm::State* loop = mainloop();
  auto check = fsm::State::Make("checkVersion", loop);
  check->onEnter = [this](fsm::State*, fsm::State*, fsm::Event&) { EnterCheckVersion(); };
  auto language = fsm::State::Make("LoadLanguageState", loop);
  language->onEnter = [this](fsm::State*, fsm::State*, fsm::Event&) { EnterLoadLanguageState(); };
  language->onAction = [this](fsm::State*) { UpdateLoadLanguageState(); };
  auto table = fsm::State::Make("LoadTableState", loop);
  table->onEnter = [this](fsm::State*, fsm::State*, fsm::Event&) { EnterLoadTableState(); };
  table->onAction = [this](fsm::State*) { UpdateLoadTableState(); };
  auto enter = fsm::State::Make("enterGame", loop);
  enter->onEnter = [this](fsm::State*, fsm::State*, fsm::Event&) { EnterEnterGameState(); };
  // Each event leads out of one of these states only, so among them a kLanguageLoading sent a
  // second time, after the table state is entered, has no transition to trigger.
  check->Add<fsm::EventTransition>(language.get(), kVersionSettled);
  language->Add<fsm::EventTransition>(table.get(), kLanguageLoading);
  table->Add<fsm::EventTransition>(enter.get(), kConfigLoaded);
}

void LaunchStage::EnterCheckVersion() {
  if (LoaderManager* loader = LoaderManager::Instance()) loader->LoadLoaclLanguage();
  if (IRootServices* services = Services()) services->OpenWindow(kLaunchWindow);
  OnCheckVersion();
}

// Kept apart from EnterCheckVersion so that a retry repeats only the check, without loading the
// local language or opening the window again.
void LaunchStage::OnCheckVersion() {
  AssetLoader* assets = AssetLoader::Instance();
  if (!assets) {
    engine::Log::Error("LaunchStage: there is no asset loader to check the version with");
    // A missing loader takes the same way as a failed check, so the player gets the retry notice.
    OnVersionChecked(VersionResult::Error, 0, {});
    return;
  }
  // Example: the first check has serial 1 and a retry makes it 2; if the answer to 1 arrives after
  // that, 1 no longer equals checkSerial_ and it is ignored.
  const std::uint64_t serial = ++checkSerial_;
  assets->UpdateAssetSize(
      [ref = engine::Ref<LaunchStage>(this), serial](VersionResult result, float size,
                                                     const std::vector<std::string>& paths) {
        LaunchStage* stage = ref.get();
        if (stage && stage->checkSerial_ == serial) stage->OnVersionChecked(result, size, paths);
      });
}

// Only an up-to-date client leaves the state from here. The other results put up a notice and the
// stage stays in the check until the player answers.
void LaunchStage::OnVersionChecked(VersionResult result, float sizeKB,
                                   const std::vector<std::string>& paths) {
  IRootServices* services = Services();
  auto ref = engine::Ref<LaunchStage>(this);
  auto recheck = [ref] {
    if (LaunchStage* stage = ref.get()) stage->OnCheckVersion();
  };
  switch (result) {
    case VersionResult::NoUpdate:
    case VersionResult::ResUpdate:
      // A resource update with no paths has nothing to fetch, so it is settled like NoUpdate: the
      // server's sub-version is stored and the stage moves on.
      if (result == VersionResult::NoUpdate || paths.empty()) {
        if (AssetLoader* assets = AssetLoader::Instance())
          GameSetting::SetSubVersion(assets->serverSubVersion);
        Send(kVersionSettled);
        return;
      }
      if (services) {
        const bool wifi = engine::Application::internetReachability() ==
                          engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        // The confirm may come long after this call has returned, so the lambda copies `paths` and
        // the size instead of referring to them.
        services->ShowConfirm(wifi ? kDownloadWifiNotice : kDownloadNotice,
                              [ref, paths, sizeKB] {
                                if (LaunchStage* stage = ref.get()) stage->Download(paths, sizeKB);
                              },
                              Quit, {AssetLoader::DownloadSizeText(sizeKB)});
      }
      return;
    case VersionResult::BinaryUpdate:
      if (services)
        services->ShowConfirm(kBinaryUpdateNotice, MainGame::GoAppStoreUpdate, Quit, {});
      return;
    case VersionResult::VersionError:
      if (services) services->ShowConfirm(kVersionErrorNotice, recheck, Quit, {});
      return;
    case VersionResult::Error:
    default:
      if (services) services->ShowConfirm(kRetryNotice, recheck, Quit, {});
      return;
  }
}

void LaunchStage::Download(const std::vector<std::string>& paths, float sizeKB) {
  AssetLoader* assets = AssetLoader::Instance();
  if (!assets) {
    OnDownloaded(AssetLoader::EResult::Failed);
    return;
  }
  const std::uint64_t serial = ++downloadSerial_;
  auto ref = engine::Ref<LaunchStage>(this);
  // The progress callback goes to the root object and needs no stage; only the result callback
  // checks reference and serial.
  assets->UpdateVersion(
      paths,
      [sizeKB](float progress) {
        if (MainGame* root = MainGame::Instance())
          root->OnLoadProgress(LoadProgressType::updateResProgress, progress, sizeKB);
      },
      [ref, serial](AssetLoader::EResult result) {
        LaunchStage* stage = ref.get();
        // The loader reports each failing bundle; the first result ends this download.
        if (!stage || stage->downloadSerial_ != serial) return;
        // Raised before the result is handled: a download with serial 1 leaves 2 here, so its
        // further results no longer match and cannot move the stage on or show a second notice.
        ++stage->downloadSerial_;
        stage->OnDownloaded(result);
      });
}

void LaunchStage::OnDownloaded(AssetLoader::EResult result) {
  Debuger::Log("UpdateVersion = " + engine::EnumName(result), 0);
  if (result != AssetLoader::EResult::Success) {
    // A retry goes back to the version check, not straight to the download, so the list of paths
    // is worked out anew.
    OfferRetry([ref = engine::Ref<LaunchStage>(this)] {
      if (LaunchStage* stage = ref.get()) stage->OnCheckVersion();
    });
    return;
  }
  // The sub-version is stored only after success; a failed download leaves the former number in
  // place.
  if (AssetLoader* assets = AssetLoader::Instance())
    GameSetting::SetSubVersion(assets->serverSubVersion);
  Send(kVersionSettled);
}

void LaunchStage::OfferRetry(std::function<void()> retry) {
  if (IRootServices* services = Services())
    services->ShowConfirm(kRetryNotice, std::move(retry), Quit, {});
}

void LaunchStage::EnterLoadLanguageState() {
  if (IRootServices* services = Services()) services->OpenWindow(kLaunchWindow);
  if (LoaderManager* loader = LoaderManager::Instance())
    loader->StartRoutine(loader->DownLoadLanguageResult());
  // Sent right after the routine is started, so a slow or failing language download does not hold
  // up the tables.
  Send(kLanguageLoading);
}

void LaunchStage::UpdateLoadLanguageState() {
  LoaderManager* loader = LoaderManager::Instance();
  if (loader && loader->languageComplete) Send(kLanguageLoading);
}

void LaunchStage::EnterLoadTableState() {
  if (MainGame* root = MainGame::Instance())
    root->OnLoadProgress(LoadProgressType::decompressionProgress, 0, 0);
  // Cleared before the load starts, so that a failure of this load is shown even if an earlier one
  // was.
  configFailureShown_ = false;
  if (LoaderManager* loader = LoaderManager::Instance()) {
    loader->StartLoadConfig();
    loader->SetLanguageText();
  } else {
    engine::Log::Error("LaunchStage: there is no configuration loader");
  }
}

// Polls the loader and passes its progress on before looking at completion, so the last value is
// still reported.
void LaunchStage::UpdateLoadTableState() {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader) return;
  if (MainGame* root = MainGame::Instance())
    root->OnLoadProgress(LoadProgressType::decompressionProgress, loader->loadTableProgress, 0);
  if (loader->configComplete) {
    Send(kConfigLoaded);
    return;
  }
  const AssetLoader::EResult result = loader->configResult;
  // Unknown and Success without configComplete both mean to keep waiting. The flag keeps a lasting
  // failure to one notice: the first update that sees it sets the flag, and later ones return
  // here.
  if (result == AssetLoader::EResult::Unknown || result == AssetLoader::EResult::Success ||
      configFailureShown_)
    return;
  // A failed load would leave the stage waiting for good: the player may load again or quit.
  configFailureShown_ = true;
  engine::Log::Error("LaunchStage: the configuration could not be loaded: " +
                     engine::EnumName(result));
  OfferRetry([ref = engine::Ref<LaunchStage>(this)] {
    LaunchStage* stage = ref.get();
    LoaderManager* again = LoaderManager::Instance();
    if (!stage || !again) return;
    // Lets a failure of the new attempt be shown again.
    stage->configFailureShown_ = false;
    again->StartLoadConfig();
  });
}

void LaunchStage::EnterEnterGameState() {
  // Message handlers and shared tables are set up before the change of stage, so the login stage
  // starts with both in place.
  MsgManager::Instance().InitMsg();
  GameUtils::Init();
  Stage::ChangeStage<LoginStage>("", nullptr);
}

void LaunchStage::OnDestroyStage(bool restart, std::function<void()> completion) {
  Stage::OnDestroyStage(restart, std::move(completion));
  // The window is destroyed one frame later by a timer. The lambda captures nothing of the stage,
  // so it can run after the stage is gone.
  TimerManager::StartFramer(1, TimeMode::Once, [] {
    if (IRootServices* services = Services()) services->DestroyWindow(kLaunchWindow);
  });
}

}  // namespace varnos
