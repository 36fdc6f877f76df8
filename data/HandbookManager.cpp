#include "data/HandbookManager.h"

#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"

namespace varnos {

void HandbookManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<HandbookManager>(); });
}

HandbookManager::~HandbookManager() {
  if (HandbookManager** live = instance_.find(); live && *live == this) *live = nullptr;
}

void HandbookManager::Init() {
  instance_ = this;
  mDicHandBook.clear();
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<HandbookData>() : std::nullopt;
  if (!rows) return;
  for (const auto& row : *rows)
    if (row) mDicHandBook[row->id] = std::make_shared<HandbookInfo>(row);
}

std::shared_ptr<HandbookInfo> HandbookManager::GetHandbookInfo(std::int32_t configid) const {
  auto it = mDicHandBook.find(configid);
  return it == mDicHandBook.end() ? nullptr : it->second;
}

void HandbookManager::OpenHandBook(std::int32_t configid) {
  std::shared_ptr<HandbookInfo> entry = GetHandbookInfo(configid);
  if (!entry) return;
  entry->isOpen = true;
  actionHandbookOpen(entry.get());
}

}  // namespace varnos
