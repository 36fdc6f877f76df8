#pragma once

#include <utility>
#include <vector>

#include "core/events/GeneratorType.h"
#include "core/events/SGFireEventSet.h"

namespace varnos {

// An owner's bus subscriptions, dropped together by UnRegisterAll (also when the listener goes).
class EventListener {
 public:
  EventListener();
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;
  ~EventListener();

  void RegisterEvent(GeneratorType type, EventCallback handler);
  // Unsubscribes from the bus (whoever subscribed it), then forgets the first equal pair.
  void UnRegister(GeneratorType type, const EventCallback& handler);
  void UnRegisterAll();

  const std::vector<std::pair<GeneratorType, EventCallback>>& registerInfo() const {
    return registerInfo_;
  }

 private:
  SGFireEventSet* fireEvent_;
  std::vector<std::pair<GeneratorType, EventCallback>> registerInfo_;
};

}  // namespace varnos
