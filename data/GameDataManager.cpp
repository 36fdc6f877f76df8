/*
 * Keeps the sorted list of registrations, builds the managers from it and drives the periodic
 * save. InitGameData fills the registry that GetData reads, and Tick decides when SaveData runs. A
 * failing step of one manager is logged and the others go on, whereas a failing save hook ends
 * that save.
 */
#include "data/GameDataManager.h"

#include <algorithm>
#include <exception>

#include "data/FunctionManager.h"
#include "data/save/GameDataBase.h"
#include "data/team/IGameRequests.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"

namespace varnos {

namespace {

// Runs a step of a manager; a failure is logged with the manager's name and reported as false.
template <class F>
bool Guarded(const std::string& what, const std::string& name, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("GameDataManager " + what + " " + name + ": " + e.what());
  } catch (...) {
    engine::Log::Error("GameDataManager " + what + " " + name + ": unknown failure");
  }
  return false;
}

// Runs a hook of the current runtime when one is installed.
template <class R>
void RunHook(const engine::PerRuntime<std::function<R()>>& hook) {
  // A null pointer and an empty std::function both count as no hook; calling an empty one would
  // throw std::bad_function_call.
  const std::function<R()>* f = hook.find();
  if (f && *f) (*f)();
}

}  // namespace

GameDataManager::RegistrationList::RegistrationList() {
  // Written in ascending order, 1 then 12, because RegisterGameData finds its place by a binary
  // search that needs a sorted list.
  list.push_back({1, TeamManager::kFullName, [] { return std::make_shared<TeamManager>(); }});
  list.push_back(
      {12, FunctionManager::kFullName, [] { return std::make_shared<FunctionManager>(); }});
}

std::vector<GameDataManager::Registration>& GameDataManager::Registrations() {
  return engine::Runtime::Service<RegistrationList>().list;
}

void GameDataManager::RegisterGameData(int order, std::string fullName, Factory factory) {
  auto& list = Registrations();
  std::erase_if(list, [&](const Registration& r) { return r.fullName == fullName; });
  Registration entry{order, std::move(fullName), std::move(factory)};
  // Entries of equal order keep the order they joined in: an 8 goes between 1 and 12, and a second
  // 8 behind the first.
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const Registration& r) { return o < r.order; });
  list.insert(at, std::move(entry));
}

void GameDataManager::ResetRegistrations() { Registrations() = RegistrationList().list; }

GameDataManager* GameDataManager::NewManager() {
  std::unique_ptr<GameDataManager>& slot = *instance_;
  // The old registry is destroyed here, so pointers taken earlier from Instance dangle.
  slot = std::make_unique<GameDataManager>();
  return slot.get();
}

void GameDataManager::InitGameData() {
  mListGameData.Clear();
  // A copy: a manager's Init may register another one for the next connection.
  std::vector<Registration> list = Registrations();
  for (const Registration& r : list) {
    std::shared_ptr<IGameData> manager;
    if (!Guarded("create", r.fullName, [&] { manager = r.factory ? r.factory() : nullptr; }))
      continue;
    if (!manager) {
      engine::Log::Error("GameDataManager create " + r.fullName + ": no manager");
      continue;
    }
    // Stored before Init, so a manager whose Init throws stays in the registry and GetData still
    // finds it.
    mListGameData.Set(r.fullName, manager);
    Guarded("Init", r.fullName, [&] { manager->Init(); });
  }
}

void GameDataManager::ClearGameData() {
  for (const auto& entry : mListGameData) {
    const auto& manager = entry.second;
    Guarded("Clear", entry.first, [&] { manager->Clear(); });
  }
  mListGameData.Clear();
}

void GameDataManager::Tick() {
  Guarded("tick", "GuideManager", [] { RunHook(guideUpdate); });
  Guarded("tick", "AdsManager", [] { RunHook(adsUpdate); });
  if (engine::Time::time() - mSaveTime >= kSavePeriod || mbTrySave) SaveData();
}

bool GameDataManager::SaveData() {
  // Leaves before the flag is lowered, so a TrySaveData made while saving is off stays pending
  // until canSave turns true.
  if (!canSave) return false;
  // Time and flag are reset before the work, so a failed save is not repeated on the next Tick but
  // after another period or TrySaveData.
  mSaveTime = engine::Time::time();
  mbTrySave = false;

  // A throw in one hook skips the hooks after it as well as the commit and the request.
  try {
    RunHook(saveTileMap);
    RunHook(saveCurScene);
    RunHook(saveCurPurchase);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return false;
  } catch (...) {
    engine::Log::Error("GameDataManager SaveData: unknown failure");
    return false;
  }

  // The server's save counter must not move ahead of the files on disk: no request unless every
  // record is in place.
  if (!GameDataBase::EndProtobuf()) {
    engine::Log::Error("GameDataManager SaveData: the commit failed, no cLocalSave");
    return false;
  }
  if (IGameRequests* requests = IGameRequests::current()) {
    const std::function<std::int64_t()>* counter = curSceneHashIndex.find();
    requests->SendLocalSave(counter && *counter ? (*counter)() : 0);
  }
  return true;
}

}  // namespace varnos
