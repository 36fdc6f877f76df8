#include "data/team/ItemInfo.h"

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"

namespace varnos {

std::shared_ptr<ItemInfo> ItemInfo::NewItemInfo(std::int32_t configID) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<BagItemData>(configID) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the itemid = " + std::to_string(configID));
    return nullptr;
  }
  return std::make_shared<ItemInfo>(std::move(row));
}

std::shared_ptr<ItemInfo> ItemInfo::NewItemInfo(std::int32_t configID, std::int32_t count) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<BagItemData>(configID) : nullptr;
  if (!row) {
    Debuger::LogError(std::to_string(configID) +
                      "  _configID con not find the item id = " + std::to_string(count));
    return nullptr;
  }
  auto item = std::make_shared<ItemInfo>(std::move(row));
  item->mCount = count;
  return item;
}

std::string ItemInfo::name() const {
  return LanguageManager::Instance().GetLanguage(row_->nameLid);
}

}  // namespace varnos
