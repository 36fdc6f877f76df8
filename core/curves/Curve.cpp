/*
 * Runs tweens through one record each, taken from CurvePool and filed by id in the runtime's
 * State. The typed overloads wrap endpoints and callback in a CurveValueAdapter and converge on
 * Start, which restarts an active record or draws a new one. Tick walks the table with curveLock
 * set, and meanwhile new ids and cancels go to waiting lists so that the table keeps its shape.
 * Cancels and finished tweens are settled right after the walk, new ids at the next Tick.
 */
#include "core/curves/Curve.h"

#include <algorithm>

#include "core/curves/CurvePool.h"

namespace varnos {

// Made first, so the pool outlives the active table.
Curve::State::State() { CurvePool::GetCount(); }

// Counts up from 1 in each runtime. Callers who choose their own ids draw from the same space, so
// an id equal to a generated one addresses that same tween.
std::int64_t Curve::GenerInstanceID() {
  State& s = S();
  return ++s.instanceID;
}

// ---- typed overloads: build the adapter and hand over ----

void Curve::StartCurve(std::int64_t id, std::string_view curveName, float from, float to,
                       float duration, FloatCallback callback, EndCallback end, float delay) {
  // A named curve travels with Linear as its easing type; the easing overloads pass an empty name
  // instead, so one record setup serves both forms.
  StartCurveImp(id, curveName, Ease::Type::Linear, duration,
                CurveValueAdapter::Of(from, to, std::move(callback)), std::move(end), delay);
}
void Curve::StartCurve(std::int64_t id, std::string_view curveName, engine::Vector3 from,
                       engine::Vector3 to, float duration, Vector3Callback callback,
                       EndCallback end, float delay) {
  StartCurveImp(id, curveName, Ease::Type::Linear, duration,
                CurveValueAdapter::Of(from, to, std::move(callback)), std::move(end), delay);
}
void Curve::StartCurve(std::int64_t id, std::string_view curveName, engine::Color from,
                       engine::Color to, float duration, ColorCallback callback, EndCallback end,
                       float delay) {
  StartCurveImp(id, curveName, Ease::Type::Linear, duration,
                CurveValueAdapter::Of(from, to, std::move(callback)), std::move(end), delay);
}
void Curve::StartCurve(std::int64_t id, Ease::Type type, float from, float to, float duration,
                       FloatCallback callback, EndCallback end, float delay) {
  StartCurveImp(id, {}, type, duration, CurveValueAdapter::Of(from, to, std::move(callback)),
                std::move(end), delay);
}
void Curve::StartCurve(std::int64_t id, Ease::Type type, engine::Vector3 from, engine::Vector3 to,
                       float duration, Vector3Callback callback, EndCallback end, float delay) {
  StartCurveImp(id, {}, type, duration, CurveValueAdapter::Of(from, to, std::move(callback)),
                std::move(end), delay);
}
void Curve::StartCurve(std::int64_t id, Ease::Type type, engine::Color from, engine::Color to,
                       float duration, ColorCallback callback, EndCallback end, float delay) {
  StartCurveImp(id, {}, type, duration, CurveValueAdapter::Of(from, to, std::move(callback)),
                std::move(end), delay);
}

// The generated id is not handed back, so a caller that may need to cancel takes one from
// GenerInstanceID and uses an overload with an id.
void Curve::StartCurve(std::string_view curveName, float from, float to, float duration,
                       FloatCallback callback, EndCallback end, float delay) {
  StartCurve(GenerInstanceID(), curveName, from, to, duration, std::move(callback), std::move(end),
             delay);
}
void Curve::StartCurve(std::string_view curveName, engine::Vector3 from, engine::Vector3 to,
                       float duration, Vector3Callback callback, EndCallback end, float delay) {
  StartCurve(GenerInstanceID(), curveName, from, to, duration, std::move(callback), std::move(end),
             delay);
}
void Curve::StartCurve(std::string_view curveName, engine::Color from, engine::Color to,
                       float duration, ColorCallback callback, EndCallback end, float delay) {
  StartCurve(GenerInstanceID(), curveName, from, to, duration, std::move(callback), std::move(end),
             delay);
}
void Curve::StartCurve(Ease::Type type, float from, float to, float duration,
                       FloatCallback callback, EndCallback end, float delay) {
  StartCurve(GenerInstanceID(), type, from, to, duration, std::move(callback), std::move(end),
             delay);
}
void Curve::StartCurve(Ease::Type type, engine::Vector3 from, engine::Vector3 to, float duration,
                       Vector3Callback callback, EndCallback end, float delay) {
  StartCurve(GenerInstanceID(), type, from, to, duration, std::move(callback), std::move(end),
             delay);
}
void Curve::StartCurve(Ease::Type type, engine::Color from, engine::Color to, float duration,
                       ColorCallback callback, EndCallback end, float delay) {
  StartCurve(GenerInstanceID(), type, from, to, duration, std::move(callback), std::move(end),
             delay);
}

void Curve::StartCurve(engine::GameObject* go, std::int64_t id, std::string_view curveName,
                       float from, float to, float duration, FloatCallback callback,
                       EndCallback end, float delay) {
  StartCurveImp(go, id, curveName, Ease::Type::Linear, duration,
                CurveValueAdapter::Of(from, to, std::move(callback)), std::move(end), delay);
}
void Curve::StartCurve(engine::GameObject* go, std::int64_t id, std::string_view curveName,
                       engine::Vector3 from, engine::Vector3 to, float duration,
                       Vector3Callback callback, EndCallback end, float delay) {
  StartCurveImp(go, id, curveName, Ease::Type::Linear, duration,
                CurveValueAdapter::Of(from, to, std::move(callback)), std::move(end), delay);
}
void Curve::StartCurve(engine::GameObject* go, std::int64_t id, std::string_view curveName,
                       engine::Color from, engine::Color to, float duration, ColorCallback callback,
                       EndCallback end, float delay) {
  StartCurveImp(go, id, curveName, Ease::Type::Linear, duration,
                CurveValueAdapter::Of(from, to, std::move(callback)), std::move(end), delay);
}
void Curve::StartCurve(engine::GameObject* go, std::int64_t id, Ease::Type type, float from,
                       float to, float duration, FloatCallback callback, EndCallback end,
                       float delay) {
  StartCurveImp(go, id, {}, type, duration, CurveValueAdapter::Of(from, to, std::move(callback)),
                std::move(end), delay);
}
void Curve::StartCurve(engine::GameObject* go, std::int64_t id, Ease::Type type,
                       engine::Vector3 from, engine::Vector3 to, float duration,
                       Vector3Callback callback, EndCallback end, float delay) {
  StartCurveImp(go, id, {}, type, duration, CurveValueAdapter::Of(from, to, std::move(callback)),
                std::move(end), delay);
}
void Curve::StartCurve(engine::GameObject* go, std::int64_t id, Ease::Type type, engine::Color from,
                       engine::Color to, float duration, ColorCallback callback, EndCallback end,
                       float delay) {
  StartCurveImp(go, id, {}, type, duration, CurveValueAdapter::Of(from, to, std::move(callback)),
                std::move(end), delay);
}

void Curve::StartCurve(engine::GameObject* go, std::string_view curveName, float from, float to,
                       float duration, FloatCallback callback, EndCallback end, float delay) {
  StartCurve(go, GenerInstanceID(), curveName, from, to, duration, std::move(callback),
             std::move(end), delay);
}
void Curve::StartCurve(engine::GameObject* go, std::string_view curveName, engine::Vector3 from,
                       engine::Vector3 to, float duration, Vector3Callback callback,
                       EndCallback end, float delay) {
  StartCurve(go, GenerInstanceID(), curveName, from, to, duration, std::move(callback),
             std::move(end), delay);
}
void Curve::StartCurve(engine::GameObject* go, std::string_view curveName, engine::Color from,
                       engine::Color to, float duration, ColorCallback callback, EndCallback end,
                       float delay) {
  StartCurve(go, GenerInstanceID(), curveName, from, to, duration, std::move(callback),
             std::move(end), delay);
}
void Curve::StartCurve(engine::GameObject* go, Ease::Type type, float from, float to,
                       float duration, FloatCallback callback, EndCallback end, float delay) {
  StartCurve(go, GenerInstanceID(), type, from, to, duration, std::move(callback), std::move(end),
             delay);
}
void Curve::StartCurve(engine::GameObject* go, Ease::Type type, engine::Vector3 from,
                       engine::Vector3 to, float duration, Vector3Callback callback,
                       EndCallback end, float delay) {
  StartCurve(go, GenerInstanceID(), type, from, to, duration, std::move(callback), std::move(end),
             delay);
}
void Curve::StartCurve(engine::GameObject* go, Ease::Type type, engine::Color from,
                       engine::Color to, float duration, ColorCallback callback, EndCallback end,
                       float delay) {
  StartCurve(go, GenerInstanceID(), type, from, to, duration, std::move(callback), std::move(end),
             delay);
}

// ---- the two start operations ----

void Curve::StartCurveImp(std::int64_t id, std::string_view curveName, Ease::Type type,
                          float duration, CurveValueAdapter adapter, EndCallback end, float delay) {
  Start(nullptr, false, id, curveName, type, duration, std::move(adapter), std::move(end), delay);
}

void Curve::StartCurveImp(engine::GameObject* go, std::int64_t id, std::string_view curveName,
                          Ease::Type type, float duration, CurveValueAdapter adapter,
                          EndCallback end, float delay) {
  // The flag stays true even for a null object: a new tween of that kind counts as orphaned and
  // ends silently at its first walk, whereas an unbound one runs on.
  Start(go, true, id, curveName, type, duration, std::move(adapter), std::move(end), delay);
}

// An id has at most one active tween. Starting an id that is in the table restarts its record with
// new values, curve, delay and callbacks. The object binding is written only to a fresh record, so
// a restart keeps the old binding.
void Curve::Start(engine::GameObject* go, bool bound, std::int64_t id, std::string_view curveName,
                  Ease::Type type, float duration, CurveValueAdapter adapter, EndCallback end,
                  float delay) {
  State& s = S();
  CurveValueInfo* info = s.curveList.Find(id);
  if (!info) {
    // Outside a tick a start goes straight into the table, so an older start of the same id
    // that still waits must not replace it at the next merge.
    if (!s.curveLock) DropPending(id);
    // The table and the waiting list hold plain pointers to pool records, so whatever takes a
    // record out of either must also give it back with ReplacePool.
    info = CurvePool::GetCurveValueInfo();
    info->id = id;
    if (bound) {
      info->hasGameObj = true;
      info->go = engine::Ref<engine::GameObject>(go);
    }
    // A new id met during the walk waits for the next Tick and gets its first step then. Two such
    // starts of one id both wait, since Find sees only the table.
    if (s.curveLock) {
      s.lockAddCurve.push_back(info);
    } else {
      s.curveList.Set(id, info);
    }
  }
  info->SetFloatAnimationDelegate(std::move(adapter));
  info->delay = delay;
  info->ResetValue(curveName, type, duration, std::move(end));
}

bool Curve::DropPending(std::int64_t id) {
  State& s = S();
  bool dropped = false;
  for (std::size_t i = 0; i < s.lockAddCurve.size();) {
    CurveValueInfo* info = s.lockAddCurve[i];
    if (info->id == id) {
      // The index stays put because the next element moves into this place. With waiting ids 5, 5,
      // 7 and id 5 to drop, both removals happen at index 0, then 7 is passed over.
      s.lockAddCurve.erase(s.lockAddCurve.begin() + static_cast<std::ptrdiff_t>(i));
      CurvePool::ReplacePool(info);
      dropped = true;
    } else {
      ++i;
    }
  }
  return dropped;
}

void Curve::RemoverCurve(std::int64_t id) {
  // Without a runtime, or before its first tween, there is nothing to cancel.
  State* found = engine::Runtime::FindService<State>();
  if (!found) return;
  State& s = *found;
  // A waiting start is not in the table and the walk does not read this list, so it can be dropped
  // at once even under the lock.
  if (!s.lockAddCurve.empty()) DropPending(id);
  CurveValueInfo* info = s.curveList.Find(id);
  if (!info) return;
  if (s.curveLock) {
    if (!info->cancelQueued_) {
      info->cancelQueued_ = true;
      // The generation notes which use of the pooled record is meant. Until the tick settles this
      // list the tween stays in the table, and it can be stepped once more if its slot comes
      // later.
      s.lockRemveCurve.push_back({info, info->poolGeneration()});
    }
    return;
  }
  // The table lets go first; otherwise it would point at a record the pool may hand to another
  // tween.
  s.curveList.Erase(id);
  CurvePool::ReplacePool(info);
}

void Curve::RemoverCurveQuiet(std::int64_t id) {
  State* s = engine::Runtime::FindService<State>();
  if (!s) return;
  // Inside a walk the record outlives the cancel, so its callbacks are emptied now. A start still
  // waiting is dropped whole by RemoverCurve below.
  if (CurveValueInfo* info = s->curveList.Find(id)) {
    info->SetFloatAnimationDelegate(CurveValueAdapter());
    info->endAnimationDelegate = nullptr;
  }
  RemoverCurve(id);
}

void Curve::RemoverCurve(const std::vector<std::int64_t>& ids) {
  for (std::int64_t id : ids) RemoverCurve(id);
}

// The generation rejects a record that was returned and reused, even under the same id; the table
// lookup rejects one that has left the table.
bool Curve::StillActive(const Listed& entry) {
  State& s = S();
  return entry.info->poolGeneration() == entry.generation &&
         s.curveList.Find(entry.info->id) == entry.info;
}

void Curve::Tick() {
  State& s = S();
  // 1. Admit the starts made during the last walk; a later start of an id replaces an earlier.
  for (CurveValueInfo* info : s.lockAddCurve) {
    // Set hands back the record it displaced. With two waiting starts of id 9, the second
    // displaces the first, which returns to the pool with its callbacks uncalled.
    CurveValueInfo* replaced = s.curveList.Set(info->id, info);
    if (replaced && replaced != info) CurvePool::ReplacePool(replaced);
  }
  s.lockAddCurve.clear();

  // 2. Step every tween once.
  if (!s.curveList.empty()) {
    s.curveLock = true;
    for (std::size_t slot = 0; slot < s.curveList.slotCount(); ++slot) {
      CurveValueInfo* info = s.curveList.at(slot);
      if (!info) continue;
      // This test comes before the step, so a bound tween reports no value in the tick that finds
      // its object gone.
      bool objectGone =
          info->hasGameObj && (!info->go || info->go->destroyed() || !info->go->activeSelf());
      // A tween whose named curve does not exist was reported when it started; it ends quietly.
      if (objectGone || !info->hasCurveData()) {
        // A callback may already have cancelled this tween earlier in the walk, and one listing is
        // enough.
        if (!info->cancelQueued_) {
          info->cancelQueued_ = true;
          s.lockRemveCurve.push_back({info, info->poolGeneration()});
        }
        continue;
      }
      info->Step();
      // Tested after the step, so the last value precedes the end callback. A tween cancelled by
      // its own step can land in both lists; the cancel wins because that list is settled first.
      if (info->IsTimeUp()) s.lockRemveCurveAndNotif.push_back({info, info->poolGeneration()});
    }
    s.curveLock = false;
  }

  // 3. Cancelled and orphaned tweens leave without their end callback.
  for (const Listed& entry : s.lockRemveCurve) {
    if (!StillActive(entry)) continue;
    s.curveList.Erase(entry.info->id);
    CurvePool::ReplacePool(entry.info);
  }
  s.lockRemveCurve.clear();

  // 4. Finished tweens leave, then get their end callback. The lock is released, so an end
  // callback may start a tween under the same id at once.
  for (std::size_t i = 0; i < s.lockRemveCurveAndNotif.size(); ++i) {
    Listed entry = s.lockRemveCurveAndNotif[i];
    // Checked for each entry because an earlier end callback can cancel this one. If A and B
    // finish together and A's callback removes B, B's end callback is not called.
    if (!StillActive(entry)) continue;
    // Erased before the callback, so that a start of the same id inside it finds no active record
    // and takes a fresh one.
    s.curveList.Erase(entry.info->id);
    // Returns the record when the iteration is left, even by an exception. Until then the pool
    // cannot give it to a tween that the end callback starts.
    struct GiveBack {
      CurveValueInfo* info;
      ~GiveBack() { CurvePool::ReplacePool(info); }
    } giveBack{entry.info};
    // The local keeps the callable alive while it runs. A moved-from callable need not be empty,
    // hence the explicit reset.
    EndCallback end = std::move(entry.info->endAnimationDelegate);
    entry.info->endAnimationDelegate = nullptr;
    if (end) end();
  }
  s.lockRemveCurveAndNotif.clear();
  // Runs last, once no loop depends on slot numbers.
  s.curveList.Compact();
}

}  // namespace varnos
