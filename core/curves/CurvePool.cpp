/*
 * Hands out tween records and curve data from queues kept per runtime, and takes them back for
 * reuse. Records are allocated once into an owning list and then circulate as raw pointers, while
 * curve data moves as shared pointers through one queue per name. Curve data must come back under
 * the name it was taken with, or a later request for that name would get another curve.
 */
#include "core/curves/CurvePool.h"

#include "platform/base/Log.h"
#include "platform/objects/Resources.h"

namespace varnos {

CurveValueInfo* CurvePool::GetCurveValueInfo() {
  State& s = S();
  if (!s.curvePool.empty()) {
    CurveValueInfo* info = s.curvePool.pop_front();
    info->pooled_ = false;
    return info;
  }
  s.records_.push_back(std::make_unique<CurveValueInfo>());
  return s.records_.back().get();
}

void CurvePool::ReplacePool(CurveValueInfo* info) {
  State& s = S();
  // A record already in the queue is ignored, so returning it twice cannot hand it to two tweens
  // at once.
  if (!info || info->pooled_) return;
  info->ResetData();
  info->cancelQueued_ = false;
  ++info->poolGeneration_;
  info->pooled_ = true;
  s.curvePool.push_back(info);
}

RingQueue<std::shared_ptr<TimebasedCurveInfo>>& CurvePool::QueueOf(std::string_view name) {
  State& s = S();
  auto it = s.mDicTimebasedCurve.find(name);
  // The lookup works on the view itself; a string is built only when a name is first seen.
  if (it == s.mDicTimebasedCurve.end())
    it = s.mDicTimebasedCurve
             .emplace(std::string(name), RingQueue<std::shared_ptr<TimebasedCurveInfo>>{})
             .first;
  return it->second;
}

std::shared_ptr<TimebasedCurveInfo> CurvePool::GetTimebasedCurve(std::string_view name) {
  auto& queue = QueueOf(name);
  // Reused data keeps whatever settings its last user left, since nothing resets it on return.
  if (!queue.empty()) return queue.pop_front();
  if (name.empty()) return std::make_shared<TimebasedCurveInfo>();
  std::string path = "Curves/" + std::string(name);
  std::shared_ptr<TimebasedCurveInfo> data;
  if (const Loader* load = loader.find(); load && *load) {
    data = (*load)(path);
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

int CurvePool::GetCount() {
  State& s = S();
  return static_cast<int>(s.curvePool.size());
}

int CurvePool::GetTimebasedCurveInfoCount() {
  State& s = S();
  std::size_t n = 0;
  for (const auto& [name, queue] : s.mDicTimebasedCurve) n += queue.size();
  return static_cast<int>(n);
}

void CurvePool::Clear() {
  State& s = S();
  s.mDicTimebasedCurve.clear();
}

}  // namespace varnos
