/*
 * Hands out scene objects and takes them back, using two stores: a process-wide table of factories
 * filled by Register, and the current runtime's State with the waiting objects. A request tries
 * the kind's queue before its factory. A return either queues the object or parks it in ending,
 * which the next Render phase empties, destroying what it holds.
 */
#include "world/objects/SceneObjPool.h"

#include <utility>

namespace varnos {

// Built on first use, so kinds can register from static initialisers whatever order the source
// files start in.
std::map<SceneObjType, SceneObjPool::Factory>& SceneObjPool::Kinds() {
  static std::map<SceneObjType, Factory> kinds;
  return kinds;
}

SceneObjPool::State& SceneObjPool::S() { return engine::Runtime::Require().System<State>(); }

void SceneObjPool::State::OnFrame(engine::FramePhase phase) {
  if (phase == engine::FramePhase::Render && !ending.empty()) ending.clear();
}

void SceneObjPool::Register(SceneObjType type, Factory factory) {
  Kinds()[type] = std::move(factory);
}

bool SceneObjPool::IsRegistered(SceneObjType type) {
  auto it = Kinds().find(type);
  return it != Kinds().end() && it->second;
}

bool SceneObjPool::IsPooled(SceneObjType type) {
  switch (type) {
    case SceneObjType::NPC:
    case SceneObjType::Mob:
    case SceneObjType::Player:
    case SceneObjType::Partner:
      return false;
    default:
      return true;
  }
}

std::unique_ptr<SceneObj> SceneObjPool::GetSceneObj(SceneObjType type) {
  State& s = S();
  if (auto it = s.sceneObjPools.find(type); it != s.sceneObjPools.end() && !it->second.empty())
    return it->second.pop_front();
  auto kind = Kinds().find(type);
  if (kind == Kinds().end() || !kind->second) return nullptr;
  std::unique_ptr<SceneObj> obj = kind->second();
  if (obj) obj->sceneObjType = type;
  return obj;
}

void SceneObjPool::ReplacePool(std::unique_ptr<SceneObj> obj) {
  if (!obj) return;
  State& s = S();
  if (!IsPooled(obj->sceneObjType)) {
    s.ending.push_back(std::move(obj));
    return;
  }
  auto& list = s.sceneObjPools[obj->sceneObjType];
  // The queue is picked by sceneObjType before this release runs, and the object joins it only
  // afterwards, so nothing unreleased waits there.
  obj->OnDestroy();
  list.push_back(std::move(obj));
}

int SceneObjPool::GetSceneObjCount() {
  int count = 0;
  for (const auto& [type, list] : S().sceneObjPools) count += static_cast<int>(list.size());
  return count;
}

const SceneObjPool::Store& SceneObjPool::GetSceneDic() { return S().sceneObjPools; }

}  // namespace varnos
