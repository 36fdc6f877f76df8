#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Ref.h"
#include "platform/objects/Object.h"
#include "platform/objects/Runtime.h"

namespace varnos {

class ObjectPoolBase;

struct PoolRecord {
  std::string poolType;
  std::string path;
};

// Remembers which pool and path every handed-out object came from, so that any code can give
// an object back without knowing its pool. The records and the pools by name belong to the
// current runtime.
class PoolCtrl {
 public:
  // An object that is already recorded keeps its first record.
  static void RecordPool(engine::Object* object, std::string_view poolType, std::string_view path);
  // Gives the object back to the pool and path recorded for it; the record goes.
  static void Revert(engine::Object* object);
  // The record of a live object, or nullptr.
  static const PoolRecord* FindRecord(const engine::Object* object);

  static void RegisterPool(ObjectPoolBase* pool);
  static void UnregisterPool(ObjectPoolBase* pool);
  static ObjectPoolBase* FindPool(std::string_view poolName);

  // Forgets every record.
  static void Clear();

 private:
  struct Entry {
    engine::Ref<engine::Object> object;
    PoolRecord record;
  };
  static Entry* Find(const engine::Object* object);
  static void DropDeadRecords();

  struct State {
    // Keyed by instance id, never reused while the program runs; the weak handle tells a
    // record of a destroyed object from a live one.
    std::unordered_map<std::int32_t, Entry> poolRecord;
    std::size_t sweepAt_ = 1024;
    std::unordered_map<std::string, ObjectPoolBase*> pools;
  };
  static State& S() { return engine::Runtime::Service<State>(); }
};

}  // namespace varnos
