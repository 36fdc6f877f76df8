#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/ObjectPool.h"
#include "platform/objects/GameObject.h"

namespace varnos {

// The pool of plain engine objects loaded from resources by path.
class GameObjectPool final : public ObjectPool<engine::GameObject> {
 public:
  // Makes a new instance of the resource at a path, or nullptr when there is none. Without one,
  // the template at that resource path is instantiated; tests set their own.
  using Loader = std::function<engine::GameObject*(std::string_view path)>;
  static inline Loader loader;

  // The single pool, made on first use.
  static GameObjectPool& Instance();
  // Drops the pool (and its holder with the parked objects): for tests and shutdown.
  static void DestroyInstance();

 protected:
  engine::GameObject* OnCreateObject(std::string_view path) override;
  void OnResumeObject(engine::GameObject* object) override;
  void OnRevertObject(engine::GameObject* object) override;
  void OnDestoryObject(engine::GameObject* object) override;

 private:
  GameObjectPool() : ObjectPool("GameObjectPool") {}
  static inline std::unique_ptr<GameObjectPool> mInstance;
};

}  // namespace varnos
