#pragma once

#include <functional>
#include <string>

#include "core/base/OrderedMap.h"
#include "platform/objects/PerRuntime.h"

namespace engine {
class WebRequest;
}

namespace varnos {

// The account web server's form posts as the data layer uses them (the version check, the
// cloud-save queries). The networking layer's HTTP client implements it and installs itself as
// the current poster when it is created. Main thread only.
class IWebPoster {
 public:
  using Fields = OrderedMap<std::string, std::string>;
  // Called once: success with the finished request (its reply readable during the call), or
  // failure with the last try's request or nullptr.
  using Callback = std::function<void(bool success, const engine::WebRequest* www)>;

  virtual ~IWebPoster() = default;
  // Posts the fields to the server's base address + `head`. A post for a head still running is
  // dropped without a callback.
  virtual void Post(const std::string& head, const Fields& fields, Callback callback) = 0;

  // The current runtime's poster, or nullptr.
  static IWebPoster* current() {
    IWebPoster** poster = current_.find();
    return poster ? *poster : nullptr;
  }
  static void SetCurrent(IWebPoster* poster) { current_ = poster; }

 private:
  static inline engine::PerRuntime<IWebPoster*> current_;
};

}  // namespace varnos
