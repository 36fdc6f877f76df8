/*
 * Drives the object world through one frame at a time and owns its end. Frame advances the clock,
 * then runs the phases in a fixed order, from posted callbacks and Start through updates, routines
 * and late updates to destruction and the scene switch. Components stand in slot lists and
 * remember their own index, so they can join or leave while a pass is running. Callbacks go
 * through Guard, and buried objects keep their memory until the frame is over.
 */
#include "platform/objects/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Application.h"
#include "platform/base/FrameWake.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"

namespace engine {

Runtime::Runtime(std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<SteadyClock>()) {
  if (current_) throw std::logic_error("a runtime exists already");
  current_ = this;
  Time::s_ = Time::State{};
  // Both times begin at the same reading, so the first frame's delta is the time since
  // construction.
  startReal_ = lastReal_ = clock_->Now();
}

Runtime::~Runtime() {
  // Objects go first, while the services they may use still exist; the current runtime is cleared
  // last, because code run during the teardown may call Require.
  Shutdown();
  // The systems are services: no frame runs them any more.
  systems_.clear();
  services_.Shutdown();
  // Objects that a service made while it ended.
  Shutdown();
  routines_.Clear();
  current_ = nullptr;
}

Runtime& Runtime::Require() {
  if (!current_) throw std::logic_error("no runtime: create an engine::Runtime first");
  return *current_;
}

void Runtime::LogFailure(std::string_view what, std::exception_ptr e) { Log::Exception(e, what); }

void Runtime::LogFailure(const Component& c, const char* callback, std::exception_ptr e) {
  std::string what(c.TypeName());
  what += '.';
  what += callback;
  what += " on '";
  what += c.name();
  what += "'";
  Log::Exception(e, what);
}

// ---- slot lists: O(1) add and remove, holes compacted between passes ----

void Runtime::SlotAdd(SlotList& list, Component* c, std::int32_t Component::*slot) {
  c->*slot = static_cast<std::int32_t>(list.items.size());
  list.items.push_back(c);
}

void Runtime::SlotRemove(SlotList& list, Component* c, std::int32_t Component::*slot) {
  std::int32_t i = c->*slot;
  // Update and late lists come in pairs that share one slot field, and Unenroll tries both.
  // Comparing the entry with the component makes the wrong list ignore the call. Leaving a null
  // instead of erasing keeps the indices of a running pass valid.
  if (i < 0 || static_cast<std::size_t>(i) >= list.items.size() || list.items[i] != c) return;
  list.items[static_cast<std::size_t>(i)] = nullptr;
  ++list.holes;
  c->*slot = -1;
}

void Runtime::SlotCompact(SlotList& list, std::int32_t Component::*slot) {
  // Closes the gaps in order and rewrites the slots: A, null, B becomes A, B, and B's slot goes
  // from 2 to 1. It must not run while the list is being walked.
  if (list.holes == 0) return;
  std::size_t out = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    c->*slot = static_cast<std::int32_t>(out);
    list.items[out++] = c;
  }
  list.items.resize(out);
  list.holes = 0;
}

bool Runtime::IsRootComponent(const Component* c) const {
  return rootObject_ && c->gameObject() == rootObject_;
}

void Runtime::QueueStart(Component* c) {
  if (c->startSlot_ < 0) SlotAdd(starts_, c, &Component::startSlot_);
}

void Runtime::Enroll(Component* c) {
  bool root = IsRootComponent(c);
  // A slot of zero or more means the component is listed already, so enrolling twice adds nothing.
  if (c->hasUpdate_ && c->updateSlot_ < 0)
    SlotAdd(root ? rootUpdates_ : updates_, c, &Component::updateSlot_);
  if (c->hasLateUpdate_ && c->lateSlot_ < 0)
    SlotAdd(root ? rootLates_ : lates_, c, &Component::lateSlot_);
}

void Runtime::Unenroll(Component* c) {
  SlotRemove(starts_, c, &Component::startSlot_);
  SlotRemove(rootUpdates_, c, &Component::updateSlot_);
  SlotRemove(updates_, c, &Component::updateSlot_);
  SlotRemove(rootLates_, c, &Component::lateSlot_);
  SlotRemove(lates_, c, &Component::lateSlot_);
}

void Runtime::Forget(Component* c) { Unenroll(c); }

void Runtime::SetRootObject(GameObject* root) {
  // Collected before any list changes. A component with both callbacks may appear twice, which
  // does no harm: the second Unenroll finds no slot and the second Enroll finds them taken.
  std::vector<Component*> moved;
  for (SlotList* l : {&rootUpdates_, &rootLates_})
    for (Component* c : l->items)
      if (c) moved.push_back(c);
  if (root)
    for (Component* c : root->components_)
      if (c->updateSlot_ >= 0 || c->lateSlot_ >= 0) moved.push_back(c);
  for (Component* c : moved) Unenroll(c);
  rootObject_ = root;
  for (Component* c : moved)
    if (c->enabledCalled_ && c->started_) Enroll(c);
}

std::size_t Runtime::updateCount() const {
  return rootUpdates_.items.size() - rootUpdates_.holes + updates_.items.size() - updates_.holes;
}

void Runtime::QueueDestroy(Object* o) {
  // This flag makes Object::Destroy ignore further requests for the same object.
  o->destroyQueued_ = true;
  pendingDestroy_.emplace_back(o);
}

void Runtime::Bury(Object* o) {
  // During a frame, passes may still hold raw pointers to the object, so its deletion waits for
  // the end of Frame.
  if (inFrame()) {
    graveyard_.push_back(o);
  } else {
    delete o;
  }
}

// ---- the frame ----

void Runtime::Frame() {
  // The clock moves once, before the phases, so they all see the same frame count and delta.
  AdvanceClock();
  phase_ = FramePhase::Inbox;
  DrainInbox();
  phase_ = FramePhase::Start;
  RunStarts();
  phase_ = FramePhase::Physics;
  RunSystems(FramePhase::Physics);
  phase_ = FramePhase::Update;
  RunUpdates(rootUpdates_, updates_, false);
  phase_ = FramePhase::Routines;
  routines_.ResumeFrame();
  phase_ = FramePhase::Poll;
  RunPolls();
  phase_ = FramePhase::Animation;
  RunSystems(FramePhase::Animation);
  phase_ = FramePhase::LateUpdate;
  RunUpdates(rootLates_, lates_, true);
  phase_ = FramePhase::Render;
  RunSystems(FramePhase::Render);
  phase_ = FramePhase::EndOfFrame;
  routines_.ResumeEndOfFrame();
  phase_ = FramePhase::Destroy;
  RunDestroys();
  phase_ = FramePhase::SceneSwitch;
  RunSceneSwitch();
  phase_ = FramePhase::Idle;
  std::vector<Object*> dead;
  // Swapped out first, so a destructor that buries another object cannot disturb the loop.
  dead.swap(graveyard_);
  for (Object* o : dead) delete o;
}

void Runtime::RunSystems(FramePhase phase) {
  // By index: a system may make another while it runs.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    RuntimeSystem* system = systems_[i].system;
    Guard(systems_[i].name, [system, phase] { system->OnFrame(phase); });
  }
}

void Runtime::AdvanceClock() {
  double now = clock_->Now();
  // A clock that steps back counts as no time passed.
  double unscaled = std::max(0.0, now - lastReal_);
  lastReal_ = now;
  Time::State& t = Time::s_;
  t.realtime = now - startReal_;
  t.unscaledDeltaTime = static_cast<float>(unscaled);
  t.unscaledTime += unscaled;
  // The cap applies before the scale: after a stall of 2 seconds, with a cap of 0.1 and a scale of
  // 0.5, game time moves by 0.05 while unscaled time moves by 2.
  double capped = std::min(unscaled, static_cast<double>(t.maximumDeltaTime));
  t.deltaTime = static_cast<float>(capped * t.timeScale);
  t.time += capped * t.timeScale;
  ++t.frameCount;
}

void Runtime::Post(std::function<void()> fn) {
  {
    std::lock_guard lock(inboxMutex_);
    inbox_.push_back(std::move(fn));
  }
  FrameWake::Raise();
}

void Runtime::DrainInbox() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(inboxMutex_);
    // Only the swap happens under the lock. A callback may therefore call Post without deadlock,
    // and what it posts runs in the next frame.
    batch.swap(inbox_);
  }
  for (auto& fn : batch) Guard("platform inbox", fn);
}

void Runtime::RunStarts() {
  std::size_t n = starts_.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = starts_.items[i];
    if (!c) continue;
    // The slot is freed before Start runs, leaving no stale index behind.
    starts_.items[i] = nullptr;
    c->startSlot_ = -1;
    if (!c->enabledCalled_ || c->started_) continue;
    c->started_ = true;
    Guard(*c, "Start", [c] { c->Start(); });
    // Start may have disabled or destroyed its own component, which then must not receive updates.
    if (c->enabledCalled_ && !c->destroying_) Enroll(c);
  }
  // Components queued by these Starts wait for the next frame.
  starts_.items.erase(starts_.items.begin(),
                      starts_.items.begin() + static_cast<std::ptrdiff_t>(n));
  starts_.holes = 0;
  // The remaining entries moved down by n, so their slots are rewritten and the holes counted
  // again: with n = 3, the entry at 4 is now at 1.
  for (std::size_t i = 0; i < starts_.items.size(); ++i) {
    if (Component* c = starts_.items[i]) {
      c->startSlot_ = static_cast<std::int32_t>(i);
    } else {
      ++starts_.holes;
    }
  }
}

void Runtime::RunUpdates(SlotList& rootList, SlotList& list, bool late) {
  std::int32_t Component::*slot = late ? &Component::lateSlot_ : &Component::updateSlot_;
  for (SlotList* l : {&rootList, &list}) {
    SlotCompact(*l, slot);
    // The size is read on each turn, so a component added to this list during the pass is reached
    // as well.
    for (std::size_t i = 0; i < l->items.size(); ++i) {
      Component* c = l->items[i];
      if (!c) continue;
      if (late) {
        Guard(*c, "LateUpdate", [c] { c->LateUpdate(); });
      } else {
        Guard(*c, "Update", [c] { c->Update(); });
      }
    }
  }
}

Runtime::PollToken Runtime::AddPoll(std::function<void()> fn) {
  PollToken t = nextPoll_++;
  // An empty function still gets a token, but its entry is dropped by the next RunPolls.
  polls_.push_back(
      {t, fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr});
  return t;
}

void Runtime::RemovePoll(PollToken token) {
  for (Poll& p : polls_)
    if (p.token == token) p.fn.reset();
}

void Runtime::RunPolls() {
  for (std::size_t i = 0; i < polls_.size(); ++i) {
    if (!polls_[i].fn) continue;
    // Held while it runs, since the poll may remove itself; sharing it copies no callable.
    std::shared_ptr<const std::function<void()>> fn = polls_[i].fn;
    Guard("frame poll", [&fn] { (*fn)(); });
  }
  std::erase_if(polls_, [](const Poll& p) { return !p.fn; });
}

void Runtime::RunDestroys() {
  // Destroys requested by OnDestroy callbacks run in the same pass, within reason.
  for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
    std::vector<Ref<Object>> batch;
    batch.swap(pendingDestroy_);
    for (const Ref<Object>& r : batch) {
      // An object that died earlier in the batch, perhaps with its parent's tree, gives null here
      // and is skipped.
      if (Object* o = r.get()) Object::DestroyImmediate(o);
    }
  }
}

void Runtime::RequestSceneSwitch(std::function<void()> load) {
  if (sceneSwitchRequested_)
    Log::Warning("A scene switch replaces another requested in the same frame");
  sceneLoad_ = std::move(load);
  sceneSwitchRequested_ = true;
}

void Runtime::RunSceneSwitch() {
  if (!sceneSwitchRequested_) return;
  sceneSwitchRequested_ = false;
  // Gathered as handles first, since DestroyTree changes the root list and one teardown may
  // destroy another doomed root.
  std::vector<Ref<GameObject>> doomed;
  for (GameObject* go : roots_)
    if (!go->surviveSceneLoad()) doomed.emplace_back(go);
  for (const Ref<GameObject>& r : doomed)
    if (r) r->DestroyTree();
  // Taken out before it runs, so a load that requests another switch leaves it standing for the
  // next frame.
  auto load = std::move(sceneLoad_);
  sceneLoad_ = nullptr;
  if (load) Guard("scene load", load);
}

void Runtime::ForEachActiveComponent(const std::function<void(Component*)>& fn) {
  // Handles are collected before the first call, so callbacks may destroy components or change the
  // tree.
  std::vector<Ref<Component>> all;
  // Pushed in reverse so the stack yields natural order: roots A and B, with A1 under A, are
  // visited as A, A1, B.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (!go->activeInHierarchy()) continue;
    for (Component* c : go->components_)
      if (c != go->transform_ && c->awoken_) all.emplace_back(c);
    const auto& kids = go->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  for (const Ref<Component>& c : all)
    if (c) fn(c.get());
}

void Runtime::SetApplicationPause(bool paused) {
  Application::SetPaused(paused);
  ForEachActiveComponent([paused](Component* c) {
    Guard(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  });
}

void Runtime::Quit() {
  ForEachActiveComponent(
      [](Component* c) { Guard(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
  Application::Quit();
}

RoutineId Runtime::StartRoutine(Routine routine) {
  return routines_.Start(std::move(routine), nullptr);
}

void Runtime::Shutdown() {
  pendingDestroy_.clear();
  // Bounds the teardown when OnDestroy callbacks keep making new roots: 10 roots allow 1044
  // rounds.
  std::size_t budget = roots_.size() * 2 + 1024;
  while (!roots_.empty() && budget-- > 0) roots_.front()->DestroyTree();
  if (!roots_.empty()) Log::Error("Objects keep being created while the world shuts down");
  // Routines without an owner do not end with any component, so they are ended here.
  routines_.Clear();
  for (Object* o : graveyard_) delete o;
  graveyard_.clear();
}

}  // namespace engine
