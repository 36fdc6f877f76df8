#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/SceneObjType.h"
#include "core/base/RingQueue.h"
#include "platform/objects/Runtime.h"
#include "world/objects/SceneObj.h"

namespace varnos {

// The one factory and recycling store of scene objects. Each kind registers the factory of its
// SceneObjType once (SCENE_OBJ_KIND in the kind's source file); a request reuses the oldest
// released object of the kind, else makes one. Released objects wait per kind, first in first
// out, without limit, for the whole run (the current runtime). Actors (Mob, NPC, Player,
// Partner) are never taken back: handing one back ends it at the end of the frame, so that a
// release from inside the actor's own call finishes before it goes. Main thread only.
class SceneObjPool {
 public:
  using Factory = std::function<std::unique_ptr<SceneObj>()>;

  // Registers (or replaces) the factory of a kind. A type without a factory makes nothing.
  static void Register(SceneObjType type, Factory factory);
  static bool IsRegistered(SceneObjType type);
  // False for the actor kinds.
  static bool IsPooled(SceneObjType type);

  // A released object of the kind, unchanged since its release, or a new one with its
  // sceneObjType written; nullptr for a kind that makes nothing.
  static std::unique_ptr<SceneObj> GetSceneObj(SceneObjType type);
  // Takes a released object back: its release runs (again) and it waits for reuse. Objects of
  // kinds that are not pooled are not kept; nullptr is ignored.
  static void ReplacePool(std::unique_ptr<SceneObj> obj);
  // Objects waiting, over all kinds.
  static int GetSceneObjCount();
  using Store = std::map<SceneObjType, RingQueue<std::unique_ptr<SceneObj>>>;
  static const Store& GetSceneDic();

 private:
  static std::map<SceneObjType, Factory>& Kinds();

  // The current runtime's store, and the objects ended at its next render step.
  struct State : engine::RuntimeSystem {
    Store sceneObjPools;
    std::vector<std::unique_ptr<SceneObj>> ending;
    void OnFrame(engine::FramePhase phase) override;
  };
  static State& S();
};

// Registers a kind's class under its SceneObjType member at start-up.
#define SCENE_OBJ_KIND(Member, Class)                                           \
  static const bool kSceneObjKind_##Class = [] {                                \
    ::varnos::SceneObjPool::Register(::varnos::SceneObjType::Member,            \
                                     [] { return std::make_unique<Class>(); }); \
    return true;                                                                \
  }()

}  // namespace varnos
