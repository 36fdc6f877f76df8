/*
 * Carries platform messages to the components that listen for them. SendMessage touches no
 * receiver; it posts a closure to the runtime, and Deliver later matches the address first and the
 * method name second. The names are not stored: each receiver is asked to recite its methods to a
 * finder at every delivery.
 */
#include "platform/sdk/PlatformInbox.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/Runtime.h"

namespace engine {
namespace {

// Keeps the first method offered under the name; later ones with the same name are ignored. The
// name is a view, so its text must outlive the finder.
class MethodFinder : public PlatformMethods {
 public:
  explicit MethodFinder(std::string_view name) : name_(name) {}
  void Method(std::string_view name, const Call& call) override {
    if (!found && name == name_) found = call;
  }
  Call found;

 private:
  std::string_view name_;
};

}  // namespace

PlatformInbox::PlatformInbox() : runtime_(&Runtime::Require()) {}

PlatformInbox& PlatformInbox::Current() { return Runtime::Service<PlatformInbox>(); }

void PlatformInbox::SendMessage(std::string address, std::string method, std::string text) {
  // The inbox is one of the runtime's services: it lives as long as the runtime that drains it.
  runtime_->Post([this, address = std::move(address), method = std::move(method),
                  text = std::move(text)] { Deliver(address, method, text); });
}

void PlatformInbox::Listen(Component& component, PlatformReceiver& receiver) {
  // Listing again replaces the old entry, so a receiver never gets one message twice.
  Forget(receiver);
  receivers_.emplace_back(Ref<Component>(&component), &receiver);
}

void PlatformInbox::Forget(const PlatformReceiver& receiver) {
  std::erase_if(receivers_, [&receiver](const auto& entry) {
    // Entries whose component has gone are swept out along the way.
    return entry.second == &receiver || !entry.first;
  });
}

bool PlatformInbox::Deliver(std::string_view address, std::string_view method,
                            const std::string& text) {
  // A copy: a receiver may list or forget others while it runs.
  const auto receivers = receivers_;
  bool taken = false;
  for (const auto& [component, receiver] : receivers) {
    Component* c = component.get();
    // An earlier receiver in this loop may have destroyed this component. The reference is tested
    // first because the receiver beside it is a raw pointer.
    if (!c || receiver->PlatformAddress() != address) continue;
    MethodFinder finder(method);
    receiver->ReflectPlatformMethods(finder);
    if (!finder.found) continue;
    // Set before the handler runs: a message counts as taken once a method is found, however the
    // call ends.
    taken = true;
    Runtime::Guard(*c, "platform message", [&] { finder.found(text); });
  }
  if (!taken)
    Log::Warning("PlatformInbox: nobody at '" + std::string(address) + "' takes '" +
                 std::string(method) + "'; the message is dropped");
  return taken;
}

}  // namespace engine
