#pragma once

#include <cstdint>

#include "platform/objects/PerRuntime.h"

namespace varnos {

// The bonuses of learned technologies that the team state and the shared rules read. The
// technology manager implements it; without one every bonus is 0. Main thread only.
class ITechnology {
 public:
  virtual ~ITechnology() = default;
  // The bonus of a learned technology, 0 while it is not learned.
  virtual std::int32_t GetTechnologyNumById(std::int32_t technologyId) const = 0;
  // The fishing-time reduction in milliseconds.
  virtual std::int32_t GetTechnologyFishTime() const = 0;

  // The current runtime's one, or nullptr.
  static const ITechnology* current() {
    const ITechnology* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(const ITechnology* technology) { current_ = technology; }

  static std::int32_t NumById(std::int32_t technologyId) {
    const ITechnology* technology = current();
    return technology ? technology->GetTechnologyNumById(technologyId) : 0;
  }
  static std::int32_t FishTime() {
    const ITechnology* technology = current();
    return technology ? technology->GetTechnologyFishTime() : 0;
  }

 private:
  static inline engine::PerRuntime<const ITechnology*> current_;
};

}  // namespace varnos
