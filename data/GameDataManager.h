#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/OrderedMap.h"
#include "data/save/IGameData.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// The registry of the per-connection managers and the driver of the local save.
//
// Managers join through RegisterGameData with their place in the order of registration (the
// team state is 1 and the feature unlocks 12; the other subsystems take theirs when they start);
// InitGameData makes a new one of each, in that order, at every game connection.
//
// The save: on every fourth frame Tick runs the guide and advert steps and, while a map is
// built (canSave), saves every 120 seconds of game time or at once after TrySaveData. A save
// queues the current map's record, the current-scene record and the pending purchases through
// the hooks their owners install, commits them together and, only after a commit that put every
// record in place, tells the server with "cLocalSave" and the current scene's save counter.
// Main thread only.
class GameDataManager {
 public:
  using Factory = std::function<std::shared_ptr<IGameData>()>;
  static constexpr float kSavePeriod = 120.0f;

  // Joins the current runtime's registration list (a later registration of the same name
  // replaces it). Every runtime starts with the data layer's own.
  static void RegisterGameData(int order, std::string fullName, Factory factory);
  // Drops every registration but the data layer's own.
  static void ResetRegistrations();

  // Installed (for the current runtime) by the managers that own the save's records; a failure
  // throws with its reason.
  static inline engine::PerRuntime<std::function<void()>> saveTileMap;
  static inline engine::PerRuntime<std::function<void()>> saveCurScene;
  static inline engine::PerRuntime<std::function<void()>> saveCurPurchase;
  // The current scene's save counter, sent with "cLocalSave".
  static inline engine::PerRuntime<std::function<std::int64_t()>> curSceneHashIndex;
  // The guide's and the advert manager's periodic steps, while those managers exist.
  static inline engine::PerRuntime<std::function<void()>> guideUpdate;
  static inline engine::PerRuntime<std::function<void()>> adsUpdate;

  // Creates the current runtime's registry (ending the one before) and makes it the instance;
  // it ends with the runtime.
  static GameDataManager* NewManager();
  static GameDataManager* Instance() {
    const std::unique_ptr<GameDataManager>* found = instance_.find();
    return found ? found->get() : nullptr;
  }

  bool canSave = false;
  float mSaveTime = 0;
  bool mbTrySave = false;

  // Empties the registry (without Clear), then makes and initialises every registered manager
  // in order. One that cannot be made, or whose Init fails, is logged; the rest go on.
  void InitGameData();
  // Clear on every manager in order, then empties the registry.
  void ClearGameData();
  template <class T>
  std::shared_ptr<T> GetData() const {
    const auto* found = mListGameData.Find(T::kFullName);
    return found ? std::dynamic_pointer_cast<T>(*found) : nullptr;
  }
  const OrderedMap<std::string, std::shared_ptr<IGameData>>& gameData() const {
    return mListGameData;
  }

  void TrySaveData() { mbTrySave = true; }
  void Tick();
  // Writes the local save now when allowed; true when it was committed and reported.
  bool SaveData();

 private:
  struct Registration {
    int order = 0;
    std::string fullName;
    Factory factory;
  };
  // The current runtime's list, made with the data layer's own registrations.
  struct RegistrationList {
    RegistrationList();
    std::vector<Registration> list;
  };
  static std::vector<Registration>& Registrations();

  static inline engine::PerRuntime<std::unique_ptr<GameDataManager>> instance_;
  OrderedMap<std::string, std::shared_ptr<IGameData>> mListGameData;
};

}  // namespace varnos
