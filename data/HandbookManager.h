#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "data/HandbookInfo.h"
#include "data/save/IGameData.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// The handbook: one entry per handbook row, locked until the server unlocks it. Unlocking
// reports the entry through actionHandbookOpen (the map turns it into the unlock pop-up). One
// of the per-connection managers. Main thread only.
class HandbookManager : public IGameData {
 public:
  static constexpr const char* kFullName = "HandbookManager";
  static constexpr int kRegistrationOrder = 8;

  static HandbookManager* Instance() {
    HandbookManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  // Joins the per-connection managers of the current runtime.
  static void Register();

  ~HandbookManager() override;
  // Makes the instance and one locked entry per handbook row.
  void Init() override;
  void Clear() override {}

  // The entry of an id, or nullptr.
  std::shared_ptr<HandbookInfo> GetHandbookInfo(std::int32_t configid) const;
  // Unlocks the entry and reports it; an id without an entry is ignored.
  void OpenHandBook(std::int32_t configid);

  engine::Action<HandbookInfo*> actionHandbookOpen;

 private:
  static inline engine::PerRuntime<HandbookManager*> instance_;
  std::map<std::int32_t, std::shared_ptr<HandbookInfo>> mDicHandBook;
};

}  // namespace varnos
