#pragma once

namespace engine {

// A component on a renderer's object that wants to know when the renderer comes into or leaves
// every camera's view (told after each frame's render step, and when the renderer is disabled).
class VisibilityListener {
 public:
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  ~VisibilityListener() = default;
};

}  // namespace engine
