#include "core/events/SGFireEventSet.h"

namespace varnos {

bool SGFireEventSet::RegisterEvent(std::int32_t key, EventCallback handler) {
  auto& list = eventList[key];
  if (!list) {
    list = std::make_shared<List>();
  } else if (list.use_count() > 1) {
    list = std::make_shared<List>(*list);
  }
  list->push_back(std::move(handler));
  return true;
}

bool SGFireEventSet::UnRegisterEvent(std::int32_t key, const EventCallback& handler) {
  auto it = eventList.find(key);
  if (it == eventList.end()) return false;
  auto& list = it->second;
  for (std::size_t i = list->size(); i-- > 0;) {
    if ((*list)[i] == handler) {
      if (list.use_count() > 1) list = std::make_shared<List>(*list);
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  if (list->empty()) eventList.erase(it);
  return true;
}

bool SGFireEventSet::FireEventImp(std::int32_t key, const EventArgs* record) {
  auto it = eventList.find(key);
  if (it == eventList.end()) return false;
  std::shared_ptr<const List> snapshot = it->second;
  for (const EventCallback& handler : *snapshot) handler(record);
  return true;
}

std::size_t SGFireEventSet::HandlerCount(GeneratorType key) const {
  auto it = eventList.find(static_cast<std::int32_t>(key));
  return it == eventList.end() ? 0 : it->second->size();
}

bool SGFireEventSet::Release() {
  eventList.clear();
  return true;
}

}  // namespace varnos
