#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/assets/LoaderManager.h"

namespace varnos {

// The configuration row of that id (or text key), or nullptr without a loader, table or row.
template <class Row>
std::shared_ptr<const Row> ConfigRow(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<Row>(id) : nullptr;
}
template <class Row>
std::shared_ptr<const Row> ConfigRowByKey(std::string_view key) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetStringConfigData<Row>(key) : nullptr;
}

}  // namespace varnos
