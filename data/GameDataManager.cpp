#include "data/GameDataManager.h"

#include <algorithm>
#include <exception>

#include "data/FunctionManager.h"
#include "data/GameDataBase.h"
#include "data/IGameRequests.h"
#include "data/TeamManager.h"
#include "platform/base/Log.h"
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

std::vector<std::pair<int, std::pair<std::string, GameDataManager::Factory>>> Defaults() {
  return {
      {1, {TeamManager::kFullName, [] { return std::make_shared<TeamManager>(); }}},
      {12, {FunctionManager::kFullName, [] { return std::make_shared<FunctionManager>(); }}},
  };
}

}  // namespace

std::vector<GameDataManager::Registration>& GameDataManager::Registrations() {
  static std::vector<Registration> list = [] {
    std::vector<Registration> l;
    for (auto& [order, entry] : Defaults()) l.push_back({order, entry.first, entry.second});
    return l;
  }();
  return list;
}

void GameDataManager::RegisterGameData(int order, std::string fullName, Factory factory) {
  auto& list = Registrations();
  std::erase_if(list, [&](const Registration& r) { return r.fullName == fullName; });
  Registration entry{order, std::move(fullName), std::move(factory)};
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const Registration& r) { return o < r.order; });
  list.insert(at, std::move(entry));
}

void GameDataManager::ResetRegistrations() {
  auto& list = Registrations();
  list.clear();
  for (auto& [order, entry] : Defaults()) list.push_back({order, entry.first, entry.second});
}

GameDataManager* GameDataManager::NewManager() {
  instance_ = std::make_unique<GameDataManager>();
  return instance_.get();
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
    mListGameData.Set(r.fullName, manager);
    Guarded("Init", r.fullName, [&] { manager->Init(); });
  }
}

void GameDataManager::ClearGameData() {
  for (const auto& [name, manager] : mListGameData)
    Guarded("Clear", name, [&] { manager->Clear(); });
  mListGameData.Clear();
}

void GameDataManager::Tick() {
  if (guideUpdate) Guarded("tick", "GuideManager", guideUpdate);
  if (adsUpdate) Guarded("tick", "AdsManager", adsUpdate);
  if (engine::Time::time() - mSaveTime >= kSavePeriod || mbTrySave) SaveData();
}

bool GameDataManager::SaveData() {
  if (!canSave) return false;
  mSaveTime = engine::Time::time();
  mbTrySave = false;

  try {
    if (saveTileMap) saveTileMap();
    if (saveCurScene) saveCurScene();
    if (saveCurPurchase) saveCurPurchase();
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
  if (IGameRequests* requests = IGameRequests::current())
    requests->SendLocalSave(curSceneHashIndex ? curSceneHashIndex() : 0);
  return true;
}

}  // namespace varnos
