/*
 * Keeps a table of handed-out objects and another of pools by name, both in one state service per
 * runtime. A pool enters its name from its base constructor; RecordPool then notes where an object
 * came from, and Revert uses that note to find the pool and pass the object back. Records hold
 * weak handles, so those of destroyed objects are dropped when looked up or in an occasional
 * sweep.
 */
#include "core/pools/PoolCtrl.h"

#include "core/pools/ObjectPoolBase.h"

namespace varnos {

ObjectPoolBase::ObjectPoolBase(std::string poolName) : poolName_(std::move(poolName)) {
  PoolCtrl::RegisterPool(this);
}

ObjectPoolBase::~ObjectPoolBase() { PoolCtrl::UnregisterPool(this); }

// The returned pointer lasts only until its record is erased, and a lookup may itself erase a
// stale record.
PoolCtrl::Entry* PoolCtrl::Find(const engine::Object* object) {
  State& s = S();
  if (!object) return nullptr;
  auto it = s.poolRecord.find(object->GetInstanceID());
  if (it == s.poolRecord.end()) return nullptr;
  if (it->second.object.get() != object) {
    s.poolRecord.erase(it);
    return nullptr;
  }
  return &it->second;
}

const PoolRecord* PoolCtrl::FindRecord(const engine::Object* object) {
  Entry* e = Find(object);
  return e ? &e->record : nullptr;
}

void PoolCtrl::DropDeadRecords() {
  State& s = S();
  for (auto it = s.poolRecord.begin(); it != s.poolRecord.end();) {
    if (!it->second.object) {
      it = s.poolRecord.erase(it);
    } else {
      ++it;
    }
  }
  // The threshold grows with the survivors, so sweeps stay rare: 500 records left put the next one
  // at 2024.
  s.sweepAt_ = s.poolRecord.size() * 2 + 1024;
}

void PoolCtrl::RecordPool(engine::Object* object, std::string_view poolType,
                          std::string_view path) {
  State& s = S();
  if (!object || Find(object)) return;
  // Objects destroyed while handed out leave records behind; clear them out now and then.
  if (s.poolRecord.size() >= s.sweepAt_) DropDeadRecords();
  s.poolRecord[object->GetInstanceID()] = Entry{
      engine::Ref<engine::Object>(object), PoolRecord{std::string(poolType), std::string(path)}};
}

void PoolCtrl::Revert(engine::Object* object) {
  State& s = S();
  if (!object || object->destroyed()) return;
  Entry* e = Find(object);
  if (!e) return;
  PoolRecord record = std::move(e->record);
  // The record goes before the pool is called, so a second Revert of the same object finds none
  // and does nothing.
  s.poolRecord.erase(object->GetInstanceID());
  if (record.poolType.empty()) return;
  ObjectPoolBase* pool = FindPool(record.poolType);
  if (!pool) return;
  pool->RevertEngineObject(record.path, object, true);
}

void PoolCtrl::RegisterPool(ObjectPoolBase* pool) { S().pools[pool->poolName()] = pool; }

void PoolCtrl::UnregisterPool(ObjectPoolBase* pool) {
  // A pool that outlives its runtime has nothing left to leave.
  State* s = engine::Runtime::FindService<State>();
  if (!s) return;
  auto it = s->pools.find(pool->poolName());
  // A later pool of the same name replaces the entry, so only the pool still listed may remove it.
  if (it != s->pools.end() && it->second == pool) s->pools.erase(it);
}

ObjectPoolBase* PoolCtrl::FindPool(std::string_view poolName) {
  auto& pools = S().pools;
  auto it = pools.find(std::string(poolName));
  return it == pools.end() ? nullptr : it->second;
}

void PoolCtrl::Clear() {
  if (State* s = engine::Runtime::FindService<State>()) s->poolRecord.clear();
}

}  // namespace varnos
