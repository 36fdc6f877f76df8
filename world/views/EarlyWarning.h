#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/objects/RuntimeInstance.h"
#include "render/canvas/CanvasBase.h"
#include "render/canvas/SpriteCanvas.h"

namespace varnos {

// Blinking marks on the map cells a danger is about to hit (a bomb's blast, a mob's reach), in
// groups named by their source: every show of a group first clears it. The holder lives from
// its first use to the end of the run, across scene loads. Main thread only.
class EarlyWarning : public CanvasBase {
  ENGINE_COMPONENT(EarlyWarning, CanvasBase)
 public:
  static constexpr const char* kCollection = "newsence";
  static constexpr const char* kSprite = "warning";
  static constexpr float kBlink = 0.5f;

  static EarlyWarning* instance() { return instance_.get(); }

  std::int32_t sortOrder = 0;
  std::map<std::string, std::vector<engine::Ref<SpriteCanvas>>> spriteCanvas;

  static EarlyWarning* CreateEarlyWarning();
  // One mark on the cell in the group (made when missing).
  static void GreateSprite(const std::string& id, int x, int y);
  // Every mark of the group back to its pool; nothing for an unknown group.
  static void AllReplace(const std::string& id);
  static void HideWarning(const std::string& id) { AllReplace(id); }
  // The square of cells within range of (x, y).
  static void ShowWarningRange(const std::string& id, int x, int y, int range);
  // The diamond: cells whose distance from (x, y) is below the range.
  static void ShowWarning(const std::string& id, int x, int y, int range);
  // The cross: from the start along each of the four directions up to the range, every cell
  // the hero may enter (cells behind a blocked one are still tested; the start once per
  // direction).
  static void ShowWarning(const std::string& id, const engine::Vector2& start, int range);

  // The marks of a group, or 0.
  static int Count(const std::string& id);

  void RenderOrder(std::int32_t order) override;

 private:
  static inline engine::RuntimeInstance<EarlyWarning> instance_;
};

}  // namespace varnos
