#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace varnos {

// What PoolCtrl needs of a pool: its name and a way to give back an object of any type. Every
// pool registers itself under its name while it exists.
class ObjectPoolBase {
 public:
  explicit ObjectPoolBase(std::string poolName);
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;
  virtual ~ObjectPoolBase();

  // The pool's class name, as recorded by PoolCtrl.
  const std::string& poolName() const { return poolName_; }

  // Parks the object when it is of the pool's element type; anything else is dropped.
  virtual void RevertEngineObject(std::string_view path, engine::Object* object,
                                  bool checkLimit) = 0;

 private:
  std::string poolName_;
};

}  // namespace varnos
