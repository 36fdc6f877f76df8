#include "core/events/EventListener.h"

#include "core/events/EventGenerator.h"

namespace varnos {

EventListener::EventListener() : fireEvent_(&EventGenerator::BindGenerator()) {}

EventListener::~EventListener() { UnRegisterAll(); }

void EventListener::RegisterEvent(GeneratorType type, EventCallback handler) {
  fireEvent_->RegisterEvent(type, handler);
  registerInfo_.emplace_back(type, std::move(handler));
}

void EventListener::UnRegister(GeneratorType type, const EventCallback& handler) {
  fireEvent_->UnRegisterEvent(type, handler);
  for (auto it = registerInfo_.begin(); it != registerInfo_.end(); ++it) {
    if (it->first == type && it->second == handler) {
      registerInfo_.erase(it);
      break;
    }
  }
}

void EventListener::UnRegisterAll() {
  std::vector<std::pair<GeneratorType, EventCallback>> pairs;
  pairs.swap(registerInfo_);
  for (const auto& [type, handler] : pairs) fireEvent_->UnRegisterEvent(type, handler);
}

}  // namespace varnos
