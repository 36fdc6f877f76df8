/*
 * Suspends coroutines on a wait and resumes them from the frame loop. Each awaitable writes its
 * condition into the promise's Wait; the scheduler tests it in Ready and runs the coroutine on in
 * Step. The scheduler owns a coroutine's handle from Start until Finish or Clear destroys it.
 * Stopping or failing travels along parent and child links, so a routine can end while others are
 * being stepped.
 */
#include "platform/objects/Routine.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"

namespace engine {
namespace {

detail::Wait& Reset(Routine::Handle h, detail::WaitKind kind) {
  // Starting from an empty Wait drops the predicate, operation or child of the previous wait.
  detail::Wait& w = h.promise().wait;
  w = detail::Wait{};
  w.kind = kind;
  w.frame = Time::frameCount();
  return w;
}

}  // namespace

void WaitFrames::await_suspend(Routine::Handle h) const {
  // At least one frame passes: a wait of 0 frames made in frame 10 resumes in frame 11, just as a
  // wait of 1 does.
  Reset(h, detail::WaitKind::Frames).frame = Time::frameCount() + std::max(1, frames);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Reset(h, detail::WaitKind::GameTime).until = Time::timeAsDouble() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  Reset(h, detail::WaitKind::RealTime).until = Time::realtimeAsDouble() + seconds;
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  Runtime* rt = Runtime::Current();
  // Asked for in an earlier phase of frame 10, the wait ends in frame 10; asked for during or
  // after the end-of-frame phase, it ends in frame 11.
  bool beforeEndOfFrame = rt && rt->inFrame() && rt->phase() < FramePhase::EndOfFrame;
  Reset(h, detail::WaitKind::EndOfFrame).frame = Time::frameCount() + (beforeEndOfFrame ? 0 : 1);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  Reset(h, detail::WaitKind::Predicate).predicate = std::move(predicate);
}

void WaitOperation::await_suspend(Routine::Handle h) {
  Reset(h, detail::WaitKind::Operation).op = std::move(op);
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineScheduler& sched = Runtime::Require().routines();
  RoutineId parentId = parent.promise().id;
  RoutineId childId = sched.Start(std::move(child), nullptr, parentId);
  // The parent is still inside its own Step here, so the stop is only marked. Suspending returns
  // control to that Step, which then finishes the parent.
  if (!sched.IsRunning(parentId)) return true;  // the child failed and stopped us
  Reset(parent, detail::WaitKind::Child).child = childId;
  // A child that finished at once lets the parent go on without a frame's pause.
  return sched.IsRunning(childId);
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Routine routine, Component* owner, RoutineId parent) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  RoutineId id = nextId_++;
  h.promise().id = id;
  // A child takes its parent's owner, so StopOwned on that component reaches it too.
  if (!owner && parent) {
    auto it = records_.find(parent);
    if (it != records_.end()) owner = it->second->owner;
  }
  auto rec = std::make_unique<Record>(Record{id, h, owner, parent});
  // The record sits behind a pointer, so this reference survives a rehash when the first step
  // starts further routines. After Step the record may be gone; only the id is used.
  Record& r = *rec;
  records_.emplace(id, std::move(rec));
  order_.push_back(id);
  if (owner) owner->routines_.push_back(id);
  Step(r);
  return id;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  auto it = records_.find(id);
  return it != records_.end() && !it->second->stopRequested;
}

void RoutineScheduler::Stop(RoutineId id) {
  auto it = records_.find(id);
  if (it == records_.end()) return;
  // A coroutine that is executing must not be destroyed, so it is marked and Step finishes it once
  // it suspends.
  if (it->second->running) {
    it->second->stopRequested = true;
  } else {
    Finish(id, false);
  }
}

void RoutineScheduler::StopOwned(Component* owner) {
  if (!owner || owner->routines_.empty()) return;
  std::vector<RoutineId> ids;
  // The list is taken away and each owner cleared first, because Finish would otherwise erase from
  // the list being walked.
  ids.swap(owner->routines_);
  for (RoutineId id : ids) {
    auto it = records_.find(id);
    if (it == records_.end()) continue;
    it->second->owner = nullptr;
    Stop(id);
  }
}

void RoutineScheduler::Step(Record& r) {
  r.running = true;
  r.handle.resume();
  r.running = false;
  Routine::promise_type& p = r.handle.promise();
  if (p.error) {
    std::string what = "Routine";
    if (r.owner) {
      what += " of ";
      what += r.owner->TypeName();
      what += " on '";
      what += r.owner->name();
      what += "'";
    }
    Log::Exception(p.error, what);
    Finish(r.id, true);
  } else if (r.handle.done() || r.stopRequested) {
    Finish(r.id, false);
  }
}

void RoutineScheduler::Finish(RoutineId id, bool failed) {
  auto it = records_.find(id);
  if (it == records_.end()) return;
  // The record leaves the map before anything else is stopped, so a nested Stop or Finish for the
  // same id finds nothing and the handle is destroyed once.
  std::unique_ptr<Record> rec = std::move(it->second);
  records_.erase(it);
  if (rec->owner) std::erase(rec->owner->routines_, id);
  const detail::Wait& w = rec->handle.promise().wait;
  // A routine ended while waiting for a child takes the child with it; if the child is already
  // gone, Stop does nothing.
  if (w.kind == detail::WaitKind::Child && !rec->handle.done()) Stop(w.child);
  if (failed && rec->parent) Stop(rec->parent);
  rec->handle.destroy();
}

bool RoutineScheduler::Ready(Record& r, bool endOfFrame) {
  detail::Wait& w = r.handle.promise().wait;
  std::int64_t f = Time::frameCount();
  if (endOfFrame) return w.kind == detail::WaitKind::EndOfFrame && f >= w.frame;
  switch (w.kind) {
    case detail::WaitKind::None:
      return true;
    case detail::WaitKind::Frames:
      return f >= w.frame;
    case detail::WaitKind::GameTime:
      // Comparing with the frame of suspension keeps even a wait of zero seconds from resuming in
      // the frame it began.
      return f > w.frame && Time::timeAsDouble() >= w.until;
    case detail::WaitKind::RealTime:
      return f > w.frame && Time::realtimeAsDouble() >= w.until;
    case detail::WaitKind::EndOfFrame:
      return false;
    case detail::WaitKind::Operation:
      return f > w.frame && (!w.op || w.op->isDone());
    case detail::WaitKind::Child:
      return !IsRunning(w.child);
    case detail::WaitKind::Predicate: {
      if (f <= w.frame) return false;
      bool ok = false;
      if (!Runtime::Guard("routine wait condition", [&] { ok = !w.predicate || w.predicate(); })) {
        // A throwing condition ends the routine and frees its record, so false is returned to keep
        // Resume from touching it.
        Finish(r.id, true);
        return false;
      }
      return ok;
    }
  }
  return false;
}

void RoutineScheduler::ResumeFrame() {
  // Ids of finished routines are dropped only here, before the pass, since Resume walks the list
  // by index.
  std::erase_if(order_, [this](RoutineId id) { return !records_.contains(id); });
  Resume(false);
}

void RoutineScheduler::ResumeEndOfFrame() { Resume(true); }

void RoutineScheduler::Resume(bool endOfFrame) {
  // Routines started during this pass have run their first step already.
  std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto it = records_.find(order_[i]);
    if (it == records_.end()) continue;
    Record& r = *it->second;
    if (r.running || r.stopRequested || !Ready(r, endOfFrame)) continue;
    Step(r);
  }
}

void RoutineScheduler::Clear() {
  // The records are moved out first, so code run by the destructors of a coroutine's locals finds
  // no routine to stop.
  auto all = std::move(records_);
  records_.clear();
  order_.clear();
  for (auto& [id, rec] : all) rec->handle.destroy();
}

}  // namespace engine
