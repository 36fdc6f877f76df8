#pragma once

namespace engine {

class Material;
class RenderTexture;
class Texture;

// Drawing outside the cameras' pass, handed to the runtime's back end.
class Graphics {
 public:
  // Copies source into destination (nullptr: the screen), through material when given.
  static void Blit(const Texture* source, RenderTexture* destination,
                   const Material* material = nullptr);
};

}  // namespace engine
