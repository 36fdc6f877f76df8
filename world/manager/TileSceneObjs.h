#pragma once

#include <algorithm>
#include <vector>

#include "core/SceneObjType.h"

namespace varnos {

// The scene objects registered under one tile key, in registration order. The object class
// carries a `sceneObjType` field.
template <class Obj>
class TileSceneObjs {
 public:
  std::vector<Obj*> mListSceneObj;

  // False when the object is listed already.
  bool AddSceneObj(Obj* obj) {
    if (std::find(mListSceneObj.begin(), mListSceneObj.end(), obj) != mListSceneObj.end())
      return false;
    mListSceneObj.push_back(obj);
    return true;
  }
  // Whether it was listed.
  bool RemoveSceneObj(Obj* obj) {
    auto it = std::find(mListSceneObj.begin(), mListSceneObj.end(), obj);
    if (it == mListSceneObj.end()) return false;
    mListSceneObj.erase(it);
    return true;
  }
  Obj* GetOneSceneObj() const { return mListSceneObj.empty() ? nullptr : mListSceneObj.front(); }
  Obj* GetSceneObjByType(SceneObjType type) const {
    for (Obj* o : mListSceneObj)
      if (o && o->sceneObjType == type) return o;
    return nullptr;
  }
  const std::vector<Obj*>& sceneObjs() const { return mListSceneObj; }
  void Clear() { mListSceneObj.clear(); }
};

}  // namespace varnos
