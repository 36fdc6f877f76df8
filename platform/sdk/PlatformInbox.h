#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

namespace engine {

class Component;
class Runtime;

// Visitor over the methods a receiver offers the platform, each taking one text argument:
// `m("OnBuySuccess", [this](const std::string& text) { OnBuySuccess(text); });`.
class PlatformMethods {
 public:
  using Call = std::function<void(const std::string&)>;
  virtual ~PlatformMethods() = default;
  virtual void Method(std::string_view name, const Call& call) = 0;
  void operator()(std::string_view name, const Call& call) { Method(name, call); }
};

// A component that the platform's services call back by method name. It lists itself with the
// inbox when it wakes (Listen) and leaves when it goes (Forget); its address is the name the
// platform side uses for its engine object.
class PlatformReceiver {
 public:
  virtual ~PlatformReceiver() = default;
  virtual std::string PlatformAddress() const = 0;
  virtual void ReflectPlatformMethods(PlatformMethods& m) = 0;
};

// The platform's way into the game: its services (stores, payment apps, advert and key-chain
// services) answer from threads of their own with a message of one text argument, addressed by
// method name to an engine object. SendMessage may be called from any thread; the message is
// delivered on the main thread in the next frame's inbox step, to every listed receiver of that
// address that offers the method, each in a guard. A message nobody takes is logged and dropped.
// One inbox per runtime, made on the main thread.
class PlatformInbox {
 public:
  PlatformInbox();
  PlatformInbox(const PlatformInbox&) = delete;
  PlatformInbox& operator=(const PlatformInbox&) = delete;

  // The current runtime's inbox, made on first use (main thread).
  static PlatformInbox& Current();

  // Thread-safe.
  void SendMessage(std::string address, std::string method, std::string text);

  // Main thread.
  void Listen(Component& component, PlatformReceiver& receiver);
  void Forget(const PlatformReceiver& receiver);
  // Delivers at once; false (logged) when no receiver took it.
  bool Deliver(std::string_view address, std::string_view method, const std::string& text);

 private:
  Runtime* runtime_;
  std::vector<std::pair<Ref<Component>, PlatformReceiver*>> receivers_;
};

}  // namespace engine
