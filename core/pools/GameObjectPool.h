#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// The pool of plain engine objects loaded from resources by path.
class GameObjectPool final : public ObjectPool<engine::GameObject> {
 public:
  // Makes a new instance of the resource at a path, or nullptr when there is none. Without one,
  // the template at that resource path is instantiated; tests set their own (for the current
  // runtime).
  using Loader = std::function<engine::GameObject*(std::string_view path)>;
  static inline engine::PerRuntime<Loader> loader;

  // The current runtime's pool, made on first use; it ends with the runtime.
  static GameObjectPool& Instance();
  // Drops the current runtime's pool (and its holder with the parked objects) before the
  // runtime ends.
  static void DestroyInstance();
  ~GameObjectPool() override;

 protected:
  engine::GameObject* OnCreateObject(std::string_view path) override;
  void OnResumeObject(engine::GameObject* object) override;
  void OnRevertObject(engine::GameObject* object) override;
  void OnDestoryObject(engine::GameObject* object) override;

 private:
  GameObjectPool() : ObjectPool("GameObjectPool") {}
  // The pool is the service; the handle lets DestroyInstance end it before the runtime does.
  struct Holder {
    std::unique_ptr<GameObjectPool> mInstance;
  };
};

}  // namespace varnos
