#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/AsyncOperation.h"

namespace engine {

class SceneSource;

// Scenes: templates of root objects ("X.scene.json"), built in (the "Scenes" folder of the
// packaged assets) or found by a registered source (a loaded bundle). A load reads and checks the
// scene at once; the switch happens at the end of a frame: every root object not marked to survive
// is destroyed, then the scene's objects are made. Loads requested together switch one after the
// other, one per frame. Main thread only.
class SceneManager {
 public:
  static constexpr const char* kFolder = "Scenes";

  class LoadOperation : public AsyncOperation {
   public:
    explicit LoadOperation(std::string scene) : sceneName_(std::move(scene)) {}
    const std::string& sceneName() const { return sceneName_; }
    // Empty unless the scene could not be loaded (then the operation is done at once and the
    // world is left as it was).
    const std::string& error() const { return error_; }

   private:
    friend class SceneManager;
    std::string sceneName_;
    std::string error_;
  };

  static bool IsBuiltInScene(std::string_view name);
  // Progress 0.9 once the scene is read, 1 and done after its switch. Never nullptr.
  static std::shared_ptr<LoadOperation> LoadSceneAsync(std::string_view name);

  // A source is asked for scenes that are not built in while it lives and until it is removed;
  // sources are asked in the order they were added.
  static void AddSource(std::weak_ptr<SceneSource> source);
  static void RemoveSource(const SceneSource* source);
};

}  // namespace engine
