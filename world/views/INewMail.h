#pragma once

#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// What the map screens ask of the mail box: whether unread mail waits, and a notice when that
// changes. The mail feature implements it and installs itself as the current one; without one
// there is no unread mail. Main thread only.
class INewMail {
 public:
  virtual ~INewMail() = default;
  virtual bool hasNewMail() const = 0;
  engine::Action<> actionNewMailChange;

  static INewMail* current() {
    INewMail* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(INewMail* mail) { current_ = mail; }

 private:
  static inline engine::PerRuntime<INewMail*> current_;
};

}  // namespace varnos
