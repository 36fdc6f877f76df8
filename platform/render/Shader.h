#pragma once

#include <span>
#include <string_view>

namespace engine {

// One of the shaders the client knows by name. Materials name their shader; a drawing back end
// maps the name to its own program. The table is fixed: an unknown name finds nothing.
struct Shader {
  std::string_view name;
  int renderQueue;  // the queue of materials that do not set their own

  static const Shader* Find(std::string_view name);
  static std::span<const Shader> All();
};

}  // namespace engine
