#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Runtime.h"

namespace engine {

// The look a caller gives its debug labels; the recorder keeps it with each one.
struct DebugTextStyle {
  int fontSize = 0;
};

// What code draws for a developer's eyes only: debug lines (which the engine shows in its
// editor, never in the game's picture) and the items of the immediate-mode debug interface
// (labels and toggles). Kept as the current frame's state, emptied before the next frame's
// updates, so that a run or a test can read what was drawn; no back end draws them. Main thread
// only.
class DebugDraw final : public RuntimeSystem {
 public:
  struct Line {
    Vector3 start;
    Vector3 end;
    Color color;
  };
  using TextStyle = DebugTextStyle;
  struct Item {
    enum class Kind { Label, Toggle };
    Kind kind = Kind::Label;
    std::string text;
    Color color;
    int fontSize = 0;
    // A toggle's value after this frame's press, if any.
    bool value = false;
  };

  static void DrawLine(const Vector3& start, const Vector3& end, const Color& color);
  static void Label(const std::string& text, const Color& color, const TextStyle& style = {});
  // The toggle's new value: flipped when a press is waiting for a toggle of that text.
  static bool Toggle(bool value, const std::string& text);
  // A tap on the toggle of that text, taken by the next Toggle call with it.
  static void PressToggle(const std::string& text);

  // This frame's drawing; empty outside a runtime.
  static const std::vector<Line>& lines();
  static const std::vector<Item>& items();

  void OnFrame(FramePhase phase) override;

 private:
  static DebugDraw* Find();

  std::vector<Line> lines_;
  std::vector<Item> items_;
  std::vector<std::string> presses_;
};

}  // namespace engine
