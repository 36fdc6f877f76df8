#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/HandbookInfo.h"
#include "data/save/IGameData.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// The handbook: one entry per handbook row, locked until the server unlocks it. The server's
// list arrives once (at login or when the handbook window asks) and reports through
// actionHandbookUpdate; a single unlock reports the entry through actionHandbookOpen (the map
// turns it into the unlock pop-up). One of the per-connection managers. Main thread only.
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
  // Forgets that the list arrived; the entries keep their state.
  void Clear() override { hasLoadHandBook = false; }

  // The entry of an id, or nullptr.
  std::shared_ptr<HandbookInfo> GetHandbookInfo(std::int32_t configid) const;
  // Every entry, locked ones included, by id.
  std::vector<std::shared_ptr<HandbookInfo>> GetHandbookInfoList() const;
  bool HasOpenHandBook(std::int32_t handbookID) const;
  std::int32_t GetHandBookCount() const { return static_cast<std::int32_t>(mDicHandBook.size()); }
  // Unlocks the entry and reports it; an id without an entry is ignored.
  void OpenHandBook(std::int32_t configid);
  // The server's list (none for an empty one): unlocks the entries listed (unknown ids are
  // skipped, others stay as they are), then reports the update.
  void LoadHandBook(const std::optional<std::vector<std::int32_t>>& list);

  bool hasLoadHandBook = false;
  engine::Action<> actionHandbookUpdate;
  engine::Action<HandbookInfo*> actionHandbookOpen;

 private:
  static inline engine::PerRuntime<HandbookManager*> instance_;
  std::map<std::int32_t, std::shared_ptr<HandbookInfo>> mDicHandBook;
};

}  // namespace varnos
