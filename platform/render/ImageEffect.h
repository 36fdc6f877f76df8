#pragma once

namespace engine {

class RenderTexture;

// A component on a camera's object that receives the camera's finished image each time the
// camera renders and writes the image to show into destination (nullptr: the screen).
class ImageEffect {
 public:
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;

 protected:
  ~ImageEffect() = default;
};

}  // namespace engine
