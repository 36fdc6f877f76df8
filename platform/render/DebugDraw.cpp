/*
 * Records debug lines, labels and toggles in the current runtime's DebugDraw system and hands them
 * back through lines() and items(). Writers reach the system through System, readers through
 * FindSystem. Without a runtime the writers do nothing and the readers return a static empty
 * vector.
 */
#include "platform/render/DebugDraw.h"

#include <algorithm>

namespace engine {

DebugDraw* DebugDraw::Find() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->System<DebugDraw>() : nullptr;
}

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color) {
  if (DebugDraw* draw = Find()) draw->lines_.push_back({start, end, color});
}

void DebugDraw::Label(const std::string& text, const Color& color, const TextStyle& style) {
  if (DebugDraw* draw = Find())
    draw->items_.push_back({Item::Kind::Label, text, color, style.fontSize, false});
}

bool DebugDraw::Toggle(bool value, const std::string& text) {
  DebugDraw* draw = Find();
  if (!draw) return value;
  // Only the first match is erased, so each Toggle call uses up one press: two waiting presses of
  // one text flip false to true in the first call and back in the second.
  auto press = std::find(draw->presses_.begin(), draw->presses_.end(), text);
  if (press != draw->presses_.end()) {
    draw->presses_.erase(press);
    value = !value;
  }
  draw->items_.push_back({Item::Kind::Toggle, text, Color::white(), 0, value});
  return value;
}

void DebugDraw::PressToggle(const std::string& text) {
  if (DebugDraw* draw = Find()) draw->presses_.push_back(text);
}

const std::vector<DebugDraw::Line>& DebugDraw::lines() {
  static const std::vector<Line> none;
  Runtime* runtime = Runtime::Current();
  DebugDraw* draw = runtime ? runtime->FindSystem<DebugDraw>() : nullptr;
  return draw ? draw->lines_ : none;
}

const std::vector<DebugDraw::Item>& DebugDraw::items() {
  static const std::vector<Item> none;
  Runtime* runtime = Runtime::Current();
  DebugDraw* draw = runtime ? runtime->FindSystem<DebugDraw>() : nullptr;
  return draw ? draw->items_ : none;
}

void DebugDraw::OnFrame(FramePhase phase) {
  // The first phase a system hears, before the updates that draw.
  if (phase != FramePhase::Physics) return;
  // The waiting presses are kept, so one made between frames still reaches the next Toggle call.
  lines_.clear();
  items_.clear();
}

}  // namespace engine
