#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Template;

// Somewhere scenes that are not built in can come from (a loaded bundle). A source registers
// itself with SceneManager::AddSource while it holds scenes; the scene layer asks the live
// sources in the order they came and never learns what they are.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // The scene named `name` (a safe bare name, no folder), or nullptr when this source has none.
  virtual std::shared_ptr<const Template> FindScene(std::string_view name) = 0;
};

}  // namespace engine
