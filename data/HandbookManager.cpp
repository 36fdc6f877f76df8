/*
 * Builds the handbook entries from the configuration rows and applies the server's unlocks to
 * them. Init has to run after the configuration is loaded, since it reads the rows once;
 * LoadHandBook and OpenHandBook then open entries and raise their actions.
 */
#include "data/HandbookManager.h"

#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"

namespace varnos {

void HandbookManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<HandbookManager>(); });
}

HandbookManager::~HandbookManager() {
  // A newer manager may have taken the slot in Init, so an old one leaves it alone.
  if (HandbookManager** live = instance_.find(); live && *live == this) *live = nullptr;
}

void HandbookManager::Init() {
  instance_ = this;
  mDicHandBook.clear();
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<HandbookData>() : std::nullopt;
  // Without a loader or a table the handbook stays empty and lookups give nullptr.
  if (!rows) return;
  for (const auto& row : *rows)
    if (row) mDicHandBook[row->id] = std::make_shared<HandbookInfo>(row);
}

std::shared_ptr<HandbookInfo> HandbookManager::GetHandbookInfo(std::int32_t configid) const {
  auto it = mDicHandBook.find(configid);
  return it == mDicHandBook.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<HandbookInfo>> HandbookManager::GetHandbookInfoList() const {
  std::vector<std::shared_ptr<HandbookInfo>> list;
  list.reserve(mDicHandBook.size());
  for (const auto& [id, entry] : mDicHandBook) list.push_back(entry);
  return list;
}

bool HandbookManager::HasOpenHandBook(std::int32_t handbookID) const {
  std::shared_ptr<HandbookInfo> entry = GetHandbookInfo(handbookID);
  return entry && entry->isOpen;
}

void HandbookManager::LoadHandBook(const std::optional<std::vector<std::int32_t>>& list) {
  // Set before the action is raised, so listeners already see the list as loaded, even when it was
  // empty.
  hasLoadHandBook = true;
  if (list)
    for (std::int32_t id : *list)
      if (std::shared_ptr<HandbookInfo> entry = GetHandbookInfo(id)) entry->isOpen = true;
  actionHandbookUpdate();
}

void HandbookManager::OpenHandBook(std::int32_t configid) {
  std::shared_ptr<HandbookInfo> entry = GetHandbookInfo(configid);
  if (!entry) return;
  entry->isOpen = true;
  // Raised on each call, also for an entry that was open before.
  actionHandbookOpen(entry.get());
}

}  // namespace varnos
