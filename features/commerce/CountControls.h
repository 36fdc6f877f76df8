#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/base/Ref.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/TextInput.h"
#include "ui/list/LongPressHelper.h"

namespace varnos {

// The count controls of the shop and the sell input windows: plus and minus that repeat while
// held (a tap counts one, a hold 1, 2, 3, ... each 0.1 s), the count moved without passing the
// int range, and the count input written without hearing its own change (a window whose rule
// turns 0 into 1 and 1 into 0 would else answer itself without end).
class CountControls {
 public:
  static constexpr float kRepeatSpace = 0.1f;

  // Calls the window's OnClickIncreaseBtn and OnClickDecreaseBtn while it lives.
  template <class Window>
  static void Attach(Window* window, engine::GameObject* add, engine::GameObject* sub) {
    engine::Ref<Window> self(window);
    auto repeat = [&self](engine::GameObject* go,
                          void (Window::*handler)(engine::GameObject*, std::int32_t)) {
      if (!go) return;
      LongPressHelper::Get(
          go,
          [self, handler](engine::GameObject* g, std::int32_t n) {
            if (Window* w = self.get()) (w->*handler)(g, n);
          },
          kRepeatSpace, kRepeatSpace, 1);
    };
    repeat(add, &Window::OnClickIncreaseBtn);
    repeat(sub, &Window::OnClickDecreaseBtn);
  }

  static std::int32_t Moved(std::int32_t count, std::int64_t by) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{count} + by, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
  }

  // Writes the text into the input; its change handler asks `writing()` and stands aside.
  void Write(engine::TextInput* input, const std::string& text) {
    if (!input) return;
    writing_ = true;
    input->SetValue(text);
    writing_ = false;
  }
  bool writing() const { return writing_; }

 private:
  bool writing_ = false;
};

}  // namespace varnos
