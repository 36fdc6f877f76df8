#pragma once

#include <string>

namespace engine {

// What every texture has: a size in pixels and a name.
class Texture {
 public:
  virtual ~Texture() = default;
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 protected:
  Texture() = default;
  Texture(int width, int height) : width_(width), height_(height) {}
  int width_ = 0;
  int height_ = 0;
  std::string name_;
};

}  // namespace engine
