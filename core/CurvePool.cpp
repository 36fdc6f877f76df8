/*
 * Recycles two kinds of curve objects. Value records stay owned by records_ for good, and
 * curvePool only holds raw pointers to the idle ones; named curves are shared pointers queued by
 * name, loaded when their queue is empty. Callers return both kinds through the Replace methods
 * for reuse.
 */
#include "core/CurvePool.h"

#include "platform/base/Log.h"
#include "platform/objects/Resources.h"

namespace varnos {

CurveValueInfo* CurvePool::GetCurveValueInfo() {
  if (!curvePool.empty()) {
    CurveValueInfo* info = curvePool.pop_front();
    info->pooled_ = false;
    return info;
  }
  records_.push_back(std::make_unique<CurveValueInfo>());
  return records_.back().get();
}

// The pooled_ test stops a second return, which would queue one record twice and hand it to two
// users. The generation goes up on each return, so a holder that noted the number can tell its
// record was given back.
void CurvePool::ReplacePool(CurveValueInfo* info) {
  if (!info || info->pooled_) return;
  info->ResetData();
  info->cancelQueued_ = false;
  ++info->poolGeneration_;
  info->pooled_ = true;
  curvePool.push_back(info);
}

RingQueue<std::shared_ptr<TimebasedCurveInfo>>& CurvePool::QueueOf(std::string_view name) {
  auto it = mDicTimebasedCurve.find(name);
  if (it == mDicTimebasedCurve.end())
    it = mDicTimebasedCurve
             .emplace(std::string(name), RingQueue<std::shared_ptr<TimebasedCurveInfo>>{})
             .first;
  return it->second;
}

// An empty name gives a blank curve without loading; a set loader takes the place of Resources. A
// failed load is logged and returns null.
std::shared_ptr<TimebasedCurveInfo> CurvePool::GetTimebasedCurve(std::string_view name) {
  auto& queue = QueueOf(name);
  if (!queue.empty()) return queue.pop_front();
  if (name.empty()) return std::make_shared<TimebasedCurveInfo>();
  std::string path = "Curves/" + std::string(name);
  std::shared_ptr<TimebasedCurveInfo> data;
  if (loader) {
    data = loader(path);
  } else if (auto asset = engine::Resources::Load<TimebasedCurveInfo>(path)) {
    data = std::make_shared<TimebasedCurveInfo>(*asset);  // the pool's own copy of shared data
  }
  if (!data) engine::Log::Error("There is no " + std::string(name));
  return data;
}

void CurvePool::ReplaceTimebasedCurve(std::string_view name,
                                      std::shared_ptr<TimebasedCurveInfo> data) {
  if (!data) return;
  QueueOf(name).push_back(std::move(data));
}

int CurvePool::GetCount() { return static_cast<int>(curvePool.size()); }

int CurvePool::GetTimebasedCurveInfoCount() {
  std::size_t n = 0;
  for (const auto& [name, queue] : mDicTimebasedCurve) n += queue.size();
  return static_cast<int>(n);
}

// Drops the idle named curves only; value records stay.
void CurvePool::Clear() { mDicTimebasedCurve.clear(); }

}  // namespace varnos
