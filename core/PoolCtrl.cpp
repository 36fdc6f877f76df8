/*
 * Keeps a table of handed-out objects by instance id and a second one of living pools by name. A
 * pool enters itself on construction and leaves on destruction. RecordPool notes the pool and path
 * an object belongs to, and Revert uses that note to send it back. Object lookups go through Find,
 * which also removes an entry that no longer matches.
 */
#include "core/PoolCtrl.h"

#include "core/ObjectPoolBase.h"

namespace varnos {

ObjectPoolBase::ObjectPoolBase(std::string poolName) : poolName_(std::move(poolName)) {
  PoolCtrl::RegisterPool(this);
}

ObjectPoolBase::~ObjectPoolBase() { PoolCtrl::UnregisterPool(this); }

PoolCtrl::Entry* PoolCtrl::Find(const engine::Object* object) {
  if (!object) return nullptr;
  auto it = poolRecord.find(object->GetInstanceID());
  if (it == poolRecord.end()) return nullptr;
  // The id matches but the recorded object is gone or another one; kept, the entry would send this
  // object to the wrong pool.
  if (it->second.object.get() != object) {
    poolRecord.erase(it);
    return nullptr;
  }
  return &it->second;
}

const PoolRecord* PoolCtrl::FindRecord(const engine::Object* object) {
  Entry* e = Find(object);
  return e ? &e->record : nullptr;
}

void PoolCtrl::DropDeadRecords() {
  for (auto it = poolRecord.begin(); it != poolRecord.end();) {
    if (!it->second.object) {
      it = poolRecord.erase(it);
    } else {
      ++it;
    }
  }
  // The limit grows with the table, so sweeps stay rare: with 100 records left the next one comes
  // at 1224.
  sweepAt_ = poolRecord.size() * 2 + 1024;
}

void PoolCtrl::RecordPool(engine::Object* object, std::string_view poolType,
                          std::string_view path) {
  if (!object || Find(object)) return;
  // Objects destroyed while handed out leave records behind; clear them out now and then.
  if (poolRecord.size() >= sweepAt_) DropDeadRecords();
  poolRecord[object->GetInstanceID()] = Entry{engine::Ref<engine::Object>(object),
                                              PoolRecord{std::string(poolType), std::string(path)}};
}

void PoolCtrl::Revert(engine::Object* object) {
  if (!object || object->destroyed()) return;
  Entry* e = Find(object);
  if (!e) return;
  PoolRecord record = std::move(e->record);
  // Erased before the pool is called, so a second Revert of the same object finds no record and
  // does nothing.
  poolRecord.erase(object->GetInstanceID());
  if (record.poolType.empty()) return;
  ObjectPoolBase* pool = FindPool(record.poolType);
  if (!pool) return;
  pool->RevertEngineObject(record.path, object, true);
}

std::unordered_map<std::string, ObjectPoolBase*>& PoolCtrl::Pools() {
  // Never deleted, so pools destroyed at program exit can still unregister.
  static auto* pools = new std::unordered_map<std::string, ObjectPoolBase*>();
  return *pools;
}

void PoolCtrl::RegisterPool(ObjectPoolBase* pool) { Pools()[pool->poolName()] = pool; }

void PoolCtrl::UnregisterPool(ObjectPoolBase* pool) {
  auto& pools = Pools();
  auto it = pools.find(pool->poolName());
  // A later pool of the same name may have taken this one's place in the table and must stay
  // there.
  if (it != pools.end() && it->second == pool) pools.erase(it);
}

ObjectPoolBase* PoolCtrl::FindPool(std::string_view poolName) {
  auto& pools = Pools();
  auto it = pools.find(std::string(poolName));
  return it == pools.end() ? nullptr : it->second;
}

void PoolCtrl::Clear() { poolRecord.clear(); }

}  // namespace varnos
