#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {

// Every toast and confirmation asked for, with its arguments; a confirmation's OK can be
// pressed afterwards.
class RecordingNotice : public FakeNotice {
 public:
  struct Shown {
    std::int32_t id;
    std::vector<std::string> args;
    bool confirm;
    std::function<void()> ok;
  };
  std::vector<Shown> shown;
  void ShowNotcie(std::int32_t id, const std::vector<std::string>& params) override {
    shown.push_back({id, params, false, nullptr});
  }
  void ShowConfrimWindow(std::int32_t id, std::function<void()> confirm,
                         std::function<void()> /*cancel*/,
                         const std::vector<std::string>& args) override {
    shown.push_back({id, args, true, std::move(confirm)});
  }
  std::vector<std::int32_t> ids() const {
    std::vector<std::int32_t> out;
    for (const Shown& s : shown) out.push_back(s.id);
    return out;
  }
};

}  // namespace varnos::testing
