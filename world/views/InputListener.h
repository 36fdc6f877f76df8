#pragma once

#include <memory>

#include "core/events/EventListener.h"

namespace varnos {

class ISceneObjMap;

// A plain object of the map stage that looks at the player's taps on the map itself (not on
// windows). The stage sets the map after construction, steps it every frame and ends it with its
// scene.
class InputListener {
 public:
  InputListener() { InputListener::OnInit(); }
  InputListener(const InputListener&) = delete;
  InputListener& operator=(const InputListener&) = delete;
  virtual ~InputListener() = default;

  ISceneObjMap* tileMapMng = nullptr;

  virtual void OnInit() {}
  virtual void Update() {}
  virtual void OnDestroy() { UnRegisterEvent(); }
  void UnRegisterEvent();
  void RegisterEvent(GeneratorType type, EventCallback handler);

 protected:
  std::unique_ptr<EventListener> mEventListener;
};

}  // namespace varnos
