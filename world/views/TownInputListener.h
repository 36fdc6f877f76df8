#pragma once

#include <array>
#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "world/objects/SceneObj.h"
#include "world/views/InputListener.h"

namespace varnos {

// The map input of every map, town or dungeon: a press on the map (not on a window) opens the
// tips of the actor or the resource tapped, found through the follow camera.
class TownInputListener : public InputListener {
 public:
  static constexpr float kRayLength = 100;
  static constexpr const char* kIndicatorEffect = "Prefabs/Effect/Indicator";
  static constexpr float kIndicatorTime = 0.8f;

  explicit TownInputListener(SceneObj* hero) : player(hero) {}

  engine::Ref<SceneObj> player;

  // Each frame: looks at a press made since the last step.
  void Update() override;
  // Takes every press made so far as seen: one made while the map was not stepped (the button
  // of a window over a reconnection) is no tap on the map when it runs again.
  void ForgetPresses();
  // The tap-target effect on a cell the hero may enter (not its own).
  void Indicator(int x, int y);

 private:
  // Whether a touch was pressed since the last look (finger 0, else the mouse): where, and
  // whether the press landed on a window's widget.
  bool NewPress(engine::Vector2& at, bool& onWindow);
  void OnTap(const engine::Vector2& at);
  // The touches' press counts at the last look: finger 0 and the mouse.
  std::array<std::uint32_t, 2> seenPresses_{};
};

}  // namespace varnos
